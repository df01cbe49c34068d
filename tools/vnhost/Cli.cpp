#include "Cli.h"

#include "TextOutput.h"
#include "VnHostJson.h"
#include "VnHostText.h"

namespace vnhostcli {

using vnhost::BadInput;
using vnhost::Json;

namespace {
// One document a line; texts that are not UTF-8 are mended rather than refused.
std::string line(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}
}  // namespace

void Cli::run(const std::vector<std::string>& words, const OutputOptions& o) {
  std::string command = words.empty() ? "demo" : words[0];
  std::string text;
  if (command == "demo") {
    parseArgs(words, false, false);
    text = demo(o);
  } else if (command == "objects") {
    parseArgs(words, false, false);
    text = objects(o);
  } else if (command == "props") {
    text = props(parseArgs(words, true, false), o);
  } else if (command == "set") {
    text = set(parseArgs(words, true, true), o);
  } else if (command == "action") {
    text = action(parseArgs(words, false, true), o);
  } else if (command == "list") {
    text = list(parseArgs(words, false, false), o);
  } else if (command == "matchprop") {
    text = matchprop(parseArgs(words, false, false), o);
  } else {
    throw BadInput("unknown command \"" + vnhost::shownValue(command) + "\"");
  }
  // Printed only once the command has run, so bad input prints nothing.
  m_out << text;
  m_out.flush();
}

Cli::Args Cli::parseArgs(const std::vector<std::string>& words, bool allowExtra, bool allowCategory) const {
  Args a;
  const std::string& command = words.empty() ? std::string("demo") : words[0];
  bool optionsEnded = false;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    auto value = [&](const char* option) {
      if (i + 1 >= words.size()) throw BadInput(command + ": " + option + " needs a value");
      return words[++i];
    };
    if (!optionsEnded && w == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && w == "--extra" && allowExtra) {
      a.extra = value("--extra");
      a.hasExtra = true;
    } else if (!optionsEnded && w == "--category" && allowCategory) {
      a.category = value("--category");
      a.hasCategory = true;
    } else if (!optionsEnded && w.size() > 2 && w.compare(0, 2, "--") == 0) {
      throw BadInput(command + ": unknown option \"" + vnhost::shownValue(w) + "\"");
    } else {
      a.positional.push_back(w);
    }
  }
  bool takesNone = command == "demo" || command == "objects";
  if (takesNone && !a.positional.empty())
    throw BadInput(command + ": unexpected argument \"" + vnhost::shownValue(a.positional.front()) + "\"");
  return a;
}

OdDbObjectIdArray Cli::ids(const std::vector<std::string>& handles) const {
  OdDbObjectIdArray out;
  for (const auto& h : handles) out.append(vnhost::findObject(m_drawing, h));
  return out;
}

CVnVariant Cli::extraOf(const Args& a) const {
  return a.hasExtra ? vnhost::parseValue(a.extra, m_drawing.db.get(), CVnVariant()) : CVnVariant();
}

std::string Cli::demo(const OutputOptions& o) {
  OdDbObjectIdArray all = vnhost::drawingObjectIds(m_drawing);
  // Each object alone, as the palette shows a selection of one.
  std::vector<vnhost::PaletteObject> palette;
  for (const auto& id : all)
    for (auto& p : m_host.palette(OdDbObjectIdArray{id})) palette.push_back(std::move(p));
  std::vector<vnhost::ListedObject> listing = m_host.list(all, o.ucsOutput);
  if (o.json) return line(Json{{"props", vnhost::paletteToJson(palette)}, {"list", vnhost::listingToJson(listing)}});
  return "Palette\n\n" + paletteText(palette) + "\nListing\n\n" + listingText(m_drawing.db.get(), listing);
}

std::string Cli::objects(const OutputOptions& o) {
  Json list = Json::array();
  std::string text;
  for (const auto& id : vnhost::drawingObjectIds(m_drawing)) {
    std::string cls = id.objectUnopened()->isA()->name().toUtf8();
    std::string display = m_host.displayClassName(id).toUtf8();
    list.push_back(Json{{"handle", vnhost::handleText(id)}, {"class", cls}, {"displayClass", display}});
    text += vnhost::handleText(id) + "  " + cls + "  " + (display.empty() ? "(no extension)" : display) + "\n";
  }
  return o.json ? line(Json{{"objects", list}}) : text;
}

std::string Cli::props(const Args& a, const OutputOptions& o) {
  if (a.positional.empty()) throw BadInput("props: give at least one handle");
  auto palette = m_host.palette(ids(a.positional), extraOf(a));
  return o.json ? line(vnhost::paletteToJson(palette)) : paletteText(palette);
}

std::string Cli::set(const Args& a, const OutputOptions& o) {
  if (a.positional.size() != 3) throw BadInput("set: give HANDLE NAME VALUE");
  OdDbObjectId id = ids({a.positional[0]})[0];
  CVnString name(OdString::fromUtf8(a.positional[1]));
  CVnString category(OdString::fromUtf8(a.category));
  const CVnString* cat = a.hasCategory ? &category : nullptr;
  CVnVariant extra = extraOf(a);
  const std::string& valueText = a.positional[2];
  // tag: and item: pick from the list the row shows now.
  CVnVariant current;
  if (valueText.rfind("tag:", 0) == 0 || valueText.rfind("item:", 0) == 0)
    current = m_host.findRow(id, name, cat, extra).value;
  CVnVariant value = vnhost::parseValue(valueText, m_drawing.db.get(), current);
  vnhost::SetOutcome outcome = m_host.set(id, name, cat, value, extra);
  return o.json ? line(vnhost::setOutcomeToJson(outcome)) : setText(outcome);
}

std::string Cli::action(const Args& a, const OutputOptions& o) {
  if (a.positional.size() < 2) throw BadInput("action: give HANDLE... NAME");
  std::vector<std::string> handles(a.positional.begin(), a.positional.end() - 1);
  CVnString name(OdString::fromUtf8(a.positional.back()));
  CVnString category(OdString::fromUtf8(a.category));
  vnhost::ActionOutcome outcome = m_host.action(ids(handles), name, a.hasCategory ? &category : nullptr);
  return o.json ? line(vnhost::actionOutcomeToJson(outcome)) : actionText(outcome);
}

std::string Cli::list(const Args& a, const OutputOptions& o) {
  if (a.positional.empty()) throw BadInput("list: give at least one handle");
  auto listing = m_host.list(ids(a.positional), o.ucsOutput);
  return o.json ? line(vnhost::listingToJson(listing)) : listingText(m_drawing.db.get(), listing);
}

std::string Cli::matchprop(const Args& a, const OutputOptions& o) {
  if (a.positional.size() < 2) throw BadInput("matchprop: give SOURCE TARGET...");
  OdDbObjectIdArray all = ids(a.positional);
  OdDbObjectIdArray targets;
  for (unsigned i = 1; i < all.size(); ++i) targets.append(all[i]);
  auto outcome = m_host.matchprop(all[0], targets);
  return o.json ? line(vnhost::matchpropToJson(outcome)) : matchpropText(outcome);
}

}  // namespace vnhostcli
