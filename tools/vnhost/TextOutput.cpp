#include "TextOutput.h"

#include <algorithm>
#include <sstream>

#include "VnHostText.h"

namespace vnhostcli {

using namespace vnhost;

namespace {

// Widths count characters, not UTF-8 bytes.
size_t charCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string pad(const std::string& s, size_t width) {
  size_t n = charCount(s);
  return s + std::string(width > n ? width - n : 0, ' ');
}

std::string rowFlags(const PaletteRow& r) {
  std::string f;
  if (r.readOnly) f += " [read-only]";
  if (r.dynamic) f += " [dynamic]";
  if (r.hasGroupAction) f += " [action]";
  return f;
}

std::string rowLine(const PaletteRow& r) {
  return r.category.toUtf8() + " / " + r.name.toUtf8() + " = " + formatVariant(r.value) + rowFlags(r);
}

void messagesText(std::ostringstream& out, const std::vector<VnMessageRecord>& messages,
                  const std::vector<CVnString>& commandLine) {
  for (const auto& m : messages) out << "message box [" << m.caption.toUtf8() << "]: " << m.text.toUtf8() << "\n";
  for (const auto& l : commandLine) out << "command line: " << l.toUtf8() << "\n";
}

}  // namespace

std::string sdkErrorText(const SdkErrorInfo& e) {
  return e.raised ? "SDK error " + std::to_string(e.code) + ": " + e.text + "\n" : std::string();
}

std::string paletteText(const std::vector<PaletteObject>& objects) {
  std::ostringstream out;
  for (const auto& o : objects) {
    out << handleText(o.id) << "  " << o.sdkClass.toUtf8() << "  "
        << (o.displayClass.isEmpty() ? std::string("(no extension)") : o.displayClass.toUtf8()) << "\n";
    size_t nameWidth = 0, valueWidth = 0;
    std::vector<std::string> categories;
    for (const auto& r : o.rows) {
      nameWidth = std::max(nameWidth, charCount(r.name.toUtf8()));
      valueWidth = std::max(valueWidth, charCount(formatVariant(r.value)));
      if (std::find(categories.begin(), categories.end(), r.category.toUtf8()) == categories.end())
        categories.push_back(r.category.toUtf8());
    }
    for (const auto& category : categories) {
      out << "  " << category << "\n";
      for (const auto& r : o.rows) {
        if (r.category.toUtf8() != category) continue;
        std::string flags = rowFlags(r);
        std::string value = formatVariant(r.value);
        out << "    " << pad(r.name.toUtf8(), nameWidth) << "  " << (flags.empty() ? value : pad(value, valueWidth))
            << flags << "\n";
      }
    }
    if (o.sdkError.raised) out << "  " << sdkErrorText(o.sdkError);
  }
  return out.str();
}

std::string listingText(const OdDbDatabase* db, const std::vector<ListedObject>& objects) {
  std::ostringstream out;
  for (const auto& o : objects) {
    size_t width = 0;
    for (const auto& l : o.lines)
      if (l.op != CVnPrintLine::kHeader) width = std::max(width, charCount(l.label.toUtf8()));
    if (o.lines.empty()) out << handleText(o.id) << "  (no listing)\n";
    for (const auto& l : o.lines) {
      if (l.op == CVnPrintLine::kHeader)
        out << l.label.toUtf8() << "  Handle = " << formatPrintValue(db, l) << "\n";
      else
        out << "  " << pad(l.label.toUtf8(), width) << "  " << formatPrintValue(db, l) << "\n";
    }
    if (o.sdkError.raised) out << "  " << sdkErrorText(o.sdkError);
  }
  return out.str();
}

std::string setText(const SetOutcome& s) {
  std::ostringstream out;
  out << "result: " << s.result << "\n";
  messagesText(out, s.messages, s.commandLine);
  out << "row: " << (s.hasRow ? rowLine(s.row) : std::string("(no longer shown)")) << "\n";
  out << sdkErrorText(s.sdkError);
  return out.str();
}

std::string actionText(const ActionOutcome& a) {
  std::ostringstream out;
  out << "result: " << formatVariant(a.result) << "\n";
  messagesText(out, a.messages, a.commandLine);
  out << sdkErrorText(a.sdkError);
  return out.str();
}

std::string matchpropText(const std::vector<MatchTarget>& targets) {
  std::ostringstream out;
  for (const auto& t : targets) {
    out << handleText(t.id) << (t.rows.empty() ? "  (no match-properties rows)" : "") << "\n";
    for (const auto& r : t.rows) out << "  " << r.name.toUtf8() << "  " << r.result << "\n";
    if (t.sdkError.raised) out << "  " << sdkErrorText(t.sdkError);
  }
  return out.str();
}

}  // namespace vnhostcli
