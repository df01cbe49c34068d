/*
 * Runs one vnhost command: run picks the handler from the first word, parseArgs sorts the other
 * words into options and positional arguments, and the handler turns handles into object ids,
 * calls the host and prints. The streamed commands write each object from inside the host's
 * callback, while set, action and matchprop build a whole string that run then writes. Handlers
 * check argument counts and resolve handles and values before their first write, because text
 * already sent to m_out cannot be taken back.
 */
#include "Cli.h"

#include <memory>

#include "TextOutput.h"
#include "VnHostJson.h"
#include "VnHostText.h"

namespace vnhostcli {

using vnhost::BadInput;
using vnhost::Json;

namespace {
// Texts that are not UTF-8 are mended rather than refused.
std::string dump(const Json& j) {
  // The -1 asks for no indentation, which keeps a document on one line. The replace handler puts
  // U+FFFD in place of invalid bytes; the library's default would throw, possibly in the middle of
  // a streamed array.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One document a line.
std::string line(const Json& j) {
  return dump(j) + "\n";
}

// A document {"KEY":[ITEM,...]} written one item at a time, as dump writes the whole document.
class JsonArrayOut {
 public:
  // The opening goes out at construction, so build this only once the input has been checked. The
  // key is written without escaping and has to be plain text.
  JsonArrayOut(std::ostream& out, const char* key) : m_out(out) { m_out << "{\"" << key << "\":["; }
  void add(const Json& item) { addText(dump(item)); }
  void addText(const std::string& item) {
    m_out << (m_first ? "" : ",") << item;
    m_first = false;
  }
  // The palette of one object, written without its document.
  void add(const vnhost::PaletteObject& object) {
    // One buffer serves all objects, and it must start empty so that nothing of the previous item
    // is left in the next.
    m_text.clear();
    vnhost::writePaletteObjectJson(m_text, object);
    addText(m_text);
  }
  // The listing of one object, written the same way.
  void add(const vnhost::ListedObject& object) {
    m_text.clear();
    vnhost::writeListedObjectJson(m_text, object);
    addText(m_text);
  }
  // No newline here, since demo nests two of these arrays in a larger document. The destructor
  // does not close the array, so the caller must.
  void close() { m_out << "]}"; }

 private:
  std::ostream& m_out;
  bool m_first = true;
  std::string m_text;
};

// The handles of objects the demo does not show one by one, on one line, grouped by class.
class FoldedLine {
 public:
  explicit FoldedLine(std::string title) : m_title(std::move(title)) {}
  void add(const std::string& sdkClass, const std::string& handle) {
    // A linear search keeps the classes in order of first appearance: adding (A, 1), (B, 2), (A,
    // 3) gives "A 1 3, B 2".
    for (auto& [cls, handles] : m_byClass)
      if (cls == sdkClass) {
        handles += " " + handle;
        return;
      }
    m_byClass.emplace_back(sdkClass, handle);
  }
  // Wrapped to a terminal's width, the continuation lines indented.
  void write(std::ostream& out) const {
    if (m_byClass.empty()) return;
    std::string text = m_title + ":";
    const char* sep = " ";
    for (const auto& [cls, handles] : m_byClass) {
      text += sep + cls + " " + handles;
      sep = ", ";
    }
    const size_t width = 118;
    size_t start = 0;
    // Each piece is cut at the last space no more than 118 bytes on; with the indent of two, a
    // continuation line then takes at most 120.
    while (text.size() - start > width) {
      size_t cut = text.rfind(' ', start + width);
      // No space inside the window means a word longer than the width. It stays whole, and the cut
      // moves to the next space after it.
      if (cut == std::string::npos || cut <= start) cut = text.find(' ', start + width);
      if (cut == std::string::npos) break;
      out << text.substr(start, cut - start) << "\n  ";
      start = cut + 1;
    }
    out << text.substr(start) << "\n";
  }

 private:
  std::string m_title;
  std::vector<std::pair<std::string, std::string>> m_byClass;
};

// Gives empty text when the id yields no object or the object no class, so callers need no check
// of their own.
std::string classOf(const OdDbObjectId& id) {
  const OdDbObject* o = id.objectUnopened();
  return o && o->isA() ? o->isA()->name().toUtf8() : std::string();
}
}  // namespace

void Cli::run(const std::vector<std::string>& words, const OutputOptions& o) {
  std::string command = words.empty() ? "demo" : words[0];
  // Bad input is found before anything is printed: the streamed commands check every handle first, the others
  // print once they have run.
  if (command == "demo") {
    // Called only for its checks: it throws on a stray argument or option, and the result has
    // nothing demo could use.
    parseArgs(words, false, false);
    demo(o);
  } else if (command == "objects") {
    parseArgs(words, false, false);
    objects(o);
  } else if (command == "props") {
    props(parseArgs(words, true, false), o);
  } else if (command == "set") {
    // The string is complete before anything reaches the stream, so an exception from set prints
    // nothing.
    m_out << set(parseArgs(words, true, true), o);
  } else if (command == "action") {
    m_out << action(parseArgs(words, false, true), o);
  } else if (command == "list") {
    list(parseArgs(words, false, false), o);
  } else if (command == "matchprop") {
    m_out << matchprop(parseArgs(words, false, false), o);
  } else {
    throw BadInput("unknown command \"" + vnhost::shownValue(command) + "\"");
  }
  m_out.flush();
}

Cli::Args Cli::parseArgs(const std::vector<std::string>& words, bool allowExtra, bool allowCategory) const {
  Args a;
  // The conditional yields a temporary string, whose life the reference extends to the end of the
  // function.
  const std::string& command = words.empty() ? std::string("demo") : words[0];
  bool optionsEnded = false;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Moves the loop's own index, so the value is not read again as an argument. The next word is
    // taken whatever it looks like: "--extra --x" makes "--x" the value.
    auto value = [&](const char* option) {
      if (i + 1 >= words.size()) throw BadInput(command + ": " + option + " needs a value");
      return words[++i];
    };
    // After a bare "--" all words are positional, which lets a value begin with two dashes. A
    // single dash, as in "-5", needs no such help.
    if (!optionsEnded && w == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && w == "--extra" && allowExtra) {
      a.extra = value("--extra");
      // The flag tells an option given with an empty value from one not given. When an option is
      // repeated, the last value wins.
      a.hasExtra = true;
    } else if (!optionsEnded && w == "--category" && allowCategory) {
      a.category = value("--category");
      a.hasCategory = true;
    } else if (!optionsEnded && w.size() > 2 && w.compare(0, 2, "--") == 0) {
      // Options known to other commands end up here too when this one does not allow them, such as
      // --extra with list.
      throw BadInput(command + ": unknown option \"" + vnhost::shownValue(w) + "\"");
    } else {
      a.positional.push_back(w);
    }
  }
  bool takesNone = command == "demo" || command == "objects";
  // Only these two commands are checked here; the others count their positional arguments
  // themselves.
  if (takesNone && !a.positional.empty())
    throw BadInput(command + ": unexpected argument \"" + vnhost::shownValue(a.positional.front()) + "\"");
  return a;
}

// Keeps order and duplicates; matchprop relies on the first id belonging to the first handle.
OdDbObjectIdArray Cli::ids(const std::vector<std::string>& handles) const {
  OdDbObjectIdArray out;
  for (const auto& h : handles) out.append(vnhost::findObject(m_drawing, h));
  return out;
}

CVnVariant Cli::extraOf(const Args& a) const {
  return a.hasExtra ? vnhost::parseValue(a.extra, m_drawing.db.get(), CVnVariant()) : CVnVariant();
}

// Splits the ids once, then prints palettes and listings from the same selection. The JSON form
// leaves erased objects out, while the text form names them under both headings.
void Cli::demo(const OutputOptions& o) {
  OdDbObjectIdArray shown;
  FoldedLine erased("Erased, not shown");
  for (const auto& id : vnhost::drawingObjectIds(m_drawing)) {
    if (id.isErased())
      erased.add(classOf(id), vnhost::handleText(id));
    else
      shown.append(id);
  }
  const OdDbDatabase* db = m_drawing.db.get();
  if (o.json) {
    // Each object alone, as the palette shows a selection of one.
    m_out << "{\"props\":";
    // The writer adds its own braces, so the result is
    // {"props":{"objects":[...]},"list":{"objects":[...]}}. The first array must be closed before
    // the second is begun.
    JsonArrayOut props(m_out, "objects");
    for (const auto& id : shown)
      m_host.palette(OdDbObjectIdArray{id}, CVnVariant(), [&](const vnhost::PaletteObject& p) { props.add(p); });
    props.close();
    m_out << ",\"list\":";
    JsonArrayOut listing(m_out, "objects");
    m_host.list(shown, o.ucsOutput, [&](const vnhost::ListedObject& l) { listing.add(l); });
    listing.close();
    m_out << "}\n";
    return;
  }
  m_out << drawingBanner(db, m_drawingName) << "\nPalette\n\n";
  // An object with the display class and the rows of one shown before is named, not shown again.
  FoldedLine noExtension("No property extension");
  // shapes holds the handle and shape of each object printed in full; alike holds the folded
  // lines, keyed by the handle of the object they refer to.
  std::vector<std::pair<std::string, std::string>> shapes;
  std::vector<std::pair<std::string, std::unique_ptr<FoldedLine>>> alike;
  for (const auto& id : shown)
    m_host.palette(OdDbObjectIdArray{id}, CVnVariant(), [&](const vnhost::PaletteObject& p) {
      std::string cls = p.sdkClass.toUtf8(), handle = vnhost::handleText(p.id);
      // An object that raised an SDK error is not folded, here or below, because a folded line has
      // no place for the error text.
      if (p.displayClass.isEmpty() && !p.sdkError.raised) return noExtension.add(cls, handle);
      std::string shape = p.displayClass.toUtf8();
      // The shape is the display class plus the category and name of each row, in order. Values
      // are left out, so objects that differ only in their values still fold together.
      for (const auto& r : p.rows) shape += "\n" + r.category.toUtf8() + "/" + r.name.toUtf8();
      for (auto& [firstHandle, firstShape] : shapes)
        if (firstShape == shape && !p.sdkError.raised) {
          for (auto& [h, folded] : alike)
            if (h == firstHandle) return folded->add(cls, handle);
          // The first repeat of a shape creates its line; later ones find it in the loop above.
          alike.emplace_back(
              firstHandle, std::make_unique<FoldedLine>(p.displayClass.toUtf8() + " with the rows of " + firstHandle));
          return alike.back().second->add(cls, handle);
        }
      shapes.emplace_back(handle, shape);
      paletteText(m_out, db, p);
    });
  // Folded lines can only be written after the loop, as any later object may still add a handle to
  // them.
  for (const auto& [h, folded] : alike) folded->write(m_out);
  noExtension.write(m_out);
  erased.write(m_out);
  m_out << "\nListing\n\n";
  FoldedLine noListing("No listing");
  m_host.list(shown, o.ucsOutput, [&](const vnhost::ListedObject& l) {
    if (l.lines.empty() && !l.sdkError.raised) return noListing.add(classOf(l.id), vnhost::handleText(l.id));
    listingText(m_out, db, l);
  });
  noListing.write(m_out);
  erased.write(m_out);
}

void Cli::objects(const OutputOptions& o) {
  std::unique_ptr<JsonArrayOut> json;
  // Created in JSON mode only, because constructing it already prints.
  if (o.json) json = std::make_unique<JsonArrayOut>(m_out, "objects");
  for (const auto& id : vnhost::drawingObjectIds(m_drawing)) {
    std::string cls = classOf(id), handle = vnhost::handleText(id);
    // An erased object has no palette; it is named all the same.
    bool erased = id.isErased();
    std::string display = erased ? std::string() : m_host.displayClassName(id).toUtf8();
    if (json) {
      Json j{{"handle", handle}, {"class", cls}, {"displayClass", display}};
      // The key is present only on erased objects. Without it, an empty displayClass means there
      // is no extension.
      if (erased) j["isErased"] = true;
      json->add(j);
    } else {
      m_out << handle << "  " << cls << "  "
            << (erased            ? "(erased)"
                : display.empty() ? "(no extension)"
                                  : display)
            << "\n";
    }
  }
  if (json) {
    json->close();
    m_out << "\n";
  }
}

void Cli::props(const Args& a, const OutputOptions& o) {
  if (a.positional.empty()) throw BadInput("props: give at least one handle");
  // Handles and the extra value are resolved before the JSON opening is written, so bad input
  // leaves the output empty. Unlike demo, the whole selection goes to the host in one call.
  OdDbObjectIdArray selection = ids(a.positional);
  CVnVariant extra = extraOf(a);
  const OdDbDatabase* db = m_drawing.db.get();
  if (!o.json) {
    m_host.palette(selection, extra, [&](const vnhost::PaletteObject& p) { paletteText(m_out, db, p); });
    return;
  }
  JsonArrayOut out(m_out, "objects");
  m_host.palette(selection, extra, [&](const vnhost::PaletteObject& p) { out.add(p); });
  out.close();
  m_out << "\n";
}

std::string Cli::set(const Args& a, const OutputOptions& o) {
  if (a.positional.size() != 3) throw BadInput("set: give HANDLE NAME VALUE");
  OdDbObjectId id = ids({a.positional[0]})[0];
  CVnString name(OdString::fromUtf8(a.positional[1]));
  CVnString category(OdString::fromUtf8(a.category));
  // A null pointer means no category was given, which is not the same as an empty name.
  const CVnString* cat = a.hasCategory ? &category : nullptr;
  CVnVariant extra = extraOf(a);
  const std::string& valueText = a.positional[2];
  // tag: and item: pick from the list the row shows now.
  CVnVariant current;
  // rfind with position 0 tests only the start of the text. The row is looked up with the same
  // category and extra value that the set call below uses.
  if (valueText.rfind("tag:", 0) == 0 || valueText.rfind("item:", 0) == 0)
    current = m_host.findRow(id, name, cat, extra).value;
  CVnVariant value = vnhost::parseValue(valueText, m_drawing.db.get(), current);
  vnhost::SetOutcome outcome = m_host.set(id, name, cat, value, extra);
  return o.json ? line(vnhost::setOutcomeToJson(outcome)) : setText(m_drawing.db.get(), outcome);
}

std::string Cli::action(const Args& a, const OutputOptions& o) {
  if (a.positional.size() < 2) throw BadInput("action: give HANDLE... NAME");
  // The last argument is the action's name and those before it are handles: "1F 2A NAME" acts on
  // 1F and 2A. The count check above makes sure that at least one handle remains.
  std::vector<std::string> handles(a.positional.begin(), a.positional.end() - 1);
  CVnString name(OdString::fromUtf8(a.positional.back()));
  CVnString category(OdString::fromUtf8(a.category));
  vnhost::ActionOutcome outcome = m_host.action(ids(handles), name, a.hasCategory ? &category : nullptr);
  return o.json ? line(vnhost::actionOutcomeToJson(outcome)) : actionText(m_drawing.db.get(), outcome);
}

void Cli::list(const Args& a, const OutputOptions& o) {
  if (a.positional.empty()) throw BadInput("list: give at least one handle");
  // Resolved before either output form starts, as in props.
  OdDbObjectIdArray selection = ids(a.positional);
  const OdDbDatabase* db = m_drawing.db.get();
  if (!o.json) {
    m_host.list(selection, o.ucsOutput, [&](const vnhost::ListedObject& l) { listingText(m_out, db, l); });
    return;
  }
  JsonArrayOut out(m_out, "objects");
  m_host.list(selection, o.ucsOutput, [&](const vnhost::ListedObject& l) { out.add(l); });
  out.close();
  m_out << "\n";
}

std::string Cli::matchprop(const Args& a, const OutputOptions& o) {
  if (a.positional.size() < 2) throw BadInput("matchprop: give SOURCE TARGET...");
  OdDbObjectIdArray all = ids(a.positional);
  OdDbObjectIdArray targets;
  // Index 0 is the source, so the targets start at 1 and keep the order in which they were given.
  for (unsigned i = 1; i < all.size(); ++i) targets.append(all[i]);
  auto outcome = m_host.matchprop(all[0], targets);
  return o.json ? line(vnhost::matchpropToJson(outcome)) : matchpropText(outcome);
}

}  // namespace vnhostcli
