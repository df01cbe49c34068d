/*
 * Formats the host's results as text for a terminal. paletteText and listingText write one object
 * to a stream, so callers can print objects as they arrive; the set, action and match-properties
 * texts and the banner are returned whole. Values are formatted against the database passed in,
 * and columns are aligned with charCount and pad. An SDK error comes after whatever rows or
 * messages were obtained, so partial results stay visible.
 */
#include "TextOutput.h"

#include <algorithm>
#include <sstream>

#include "VnHostText.h"

namespace vnhostcli {

using namespace vnhost;

namespace {

// Widths count characters, not UTF-8 bytes.
size_t charCount(const std::string& s) {
  // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): C3 A9 is two bytes
  // but one character.
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string pad(const std::string& s, size_t width) {
  // The comparison guards the unsigned subtraction, which would wrap for a text wider than the
  // column. Such a text is returned uncut.
  size_t n = charCount(s);
  return s + std::string(width > n ? width - n : 0, ' ');
}

// Each flag brings its own leading space, so the result can be appended directly. It is empty when
// no flag is set, which paletteText tests.
std::string rowFlags(const PaletteRow& r) {
  std::string f;
  if (r.readOnly) f += " [read-only]";
  if (r.dynamic) f += " [dynamic]";
  if (r.hasGroupAction) f += " [action]";
  return f;
}

std::string rowLine(const OdDbDatabase* db, const PaletteRow& r) {
  return r.category.toUtf8() + " / " + r.name.toUtf8() + " = " + formatVariant(r.value, db) + rowFlags(r);
}

void messagesText(std::ostringstream& out, const std::vector<VnMessageRecord>& messages,
                  const std::vector<CVnString>& commandLine) {
  for (const auto& m : messages) out << "message box [" << m.caption.toUtf8() << "]: " << m.text.toUtf8() << "\n";
  for (const auto& l : commandLine) out << "command line: " << l.toUtf8() << "\n";
}

// "X = 100.000  Y = 50.000  Z = 0.000" in the drawing's units.
std::string pointText(const OdDbDatabase* db, const OdGePoint3d& p) {
  // Borrows the listing's point format by filling a print line, so banner and listing write points
  // alike.
  CVnPrintLine line;
  line.op = CVnPrintLine::kPoint;
  line.value = p;
  return formatPrintValue(db, line);
}

}  // namespace

// Ends in a newline or is empty, so it can be appended without a test. Callers that indent it
// check raised first, or they would leave stray blanks.
std::string sdkErrorText(const SdkErrorInfo& e) {
  return e.raised ? "SDK error " + std::to_string(e.code) + ": " + e.text + "\n" : std::string();
}

void paletteText(std::ostream& out, const OdDbDatabase* db, const PaletteObject& o) {
  out << handleText(o.id) << "  " << utf8(o.sdkClass) << "  "
      << (o.displayClass.isEmpty() ? std::string("(no extension)") : utf8(o.displayClass)) << "\n";
  struct Shown {
    std::string category, name, value, flags;
  };
  // Each row is formatted once and kept, because both column widths must be known before the first
  // row is printed.
  std::vector<Shown> rows;
  rows.reserve(o.rows.size());
  size_t nameWidth = 0, valueWidth = 0;
  std::vector<std::string> categories;
  for (const auto& r : o.rows) {
    rows.push_back({utf8(r.category), utf8(r.name), formatVariant(r.value, db), rowFlags(r)});
    nameWidth = std::max(nameWidth, charCount(rows.back().name));
    valueWidth = std::max(valueWidth, charCount(rows.back().value));
    // Categories keep the order of their first row, and rows need not be adjacent: A, B, A prints
    // both A rows under one heading.
    if (std::find(categories.begin(), categories.end(), rows.back().category) == categories.end())
      categories.push_back(rows.back().category);
  }
  for (const auto& category : categories) {
    out << "  " << category << "\n";
    for (const auto& r : rows) {
      if (r.category != category) continue;
      // The value is padded only when flags follow, which lines the flags up and leaves no
      // trailing blanks on other rows.
      out << "    " << pad(r.name, nameWidth) << "  " << (r.flags.empty() ? r.value : pad(r.value, valueWidth))
          << r.flags << "\n";
    }
  }
  if (o.sdkError.raised) out << "  " << sdkErrorText(o.sdkError);
}

void listingText(std::ostream& out, const OdDbDatabase* db, const ListedObject& o) {
  size_t width = 0;
  // Header labels do not count towards the width, since header lines are printed outside the
  // aligned column.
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

std::string setText(const OdDbDatabase* db, const SetOutcome& s) {
  std::ostringstream out;
  out << "result: " << s.result << "\n";
  messagesText(out, s.messages, s.commandLine);
  // The row is read only when hasRow is set; after a change it may no longer be among those shown.
  out << "row: " << (s.hasRow ? rowLine(db, s.row) : std::string("(no longer shown)")) << "\n";
  out << sdkErrorText(s.sdkError);
  return out.str();
}

std::string actionText(const OdDbDatabase* db, const ActionOutcome& a) {
  std::ostringstream out;
  out << "result: " << formatVariant(a.result, db) << "\n";
  messagesText(out, a.messages, a.commandLine);
  out << sdkErrorText(a.sdkError);
  return out.str();
}

std::string matchpropText(const std::vector<MatchTarget>& targets) {
  std::ostringstream out;
  for (const auto& t : targets) {
    // A target without rows still gets its line, so each target can be found in the output.
    out << handleText(t.id) << (t.rows.empty() ? "  (no match-properties rows)" : "") << "\n";
    for (const auto& r : t.rows) out << "  " << r.name.toUtf8() << "  " << r.result << "\n";
    if (t.sdkError.raised) out << "  " << sdkErrorText(t.sdkError);
  }
  return out.str();
}

std::string drawingBanner(const OdDbDatabase* db, const std::string& name) {
  std::ostringstream out;
  if (name.empty())
    out << "The demo drawing: a sample object of every class the drawing file knows, with the records they use.\n";
  else
    out << "The drawing " << name << ".\n";
  // Without a database there is no working plane or scale to describe, so the first sentence is
  // all.
  if (!db) return out.str();
  OdGeVector3d x = db->getUCSXDIR(), y = db->getUCSYDIR();
  OdGeVector3d z = x.crossProduct(y);
  std::string plane = "origin " + pointText(db, db->getUCSORG());
  // The parallel test also accepts a normal pointing down, so the sign of z is checked as well.
  // Only with the normal up does one angle describe the plane.
  if (z.isParallelTo(OdGeVector3d::kZAxis) && z.z > 0) {
    // The result lies between -180 and 180: an X axis of (0, 1, 0) gives 90, one of (0, -1, 0)
    // gives -90.
    double degrees = std::atan2(x.y, x.x) * 180.0 / OdaPI;
    plane += ", X axis turned " + formatNumber(db, degrees) + " degrees about Z";
  } else {
    // Adding the origin turns a direction into a point with the same components, which is what
    // pointText takes.
    plane +=
        ", X axis " + pointText(db, OdGePoint3d::kOrigin + x) + ", Y axis " + pointText(db, OdGePoint3d::kOrigin + y);
  }
  out << "Working plane: " << plane << ".\n"
      << "The palette shows coordinates in the working plane, the listing in world coordinates (--ucs-output: in\n"
      << "the working plane too).\n"
      << "Annotation scale: " << db->getCANNOSCALE().toUtf8() << ". Palette numbers are rounded to the drawing's "
      << db->getLUPREC() << " decimals; --json gives them in full.\n";
  return out.str();
}

}  // namespace vnhostcli
