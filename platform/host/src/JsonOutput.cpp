/*
 * Turns the host's results (colours, transparencies, variants, palette rows, print lines, matched
 * properties) into JSON, and reads numbers, colours and transparencies back. Output takes two
 * routes: functions ending in ToJson build a Json value, while the write and append functions add
 * text straight to the caller's string without building a value for the common parts. Both routes
 * describe the same shapes, so a key, type number or order changed in one has to change in the
 * other. The readers return false for input they refuse and set their out argument just before
 * returning true.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwctype>
#include <initializer_list>

#include "VnHostJson.h"
#include "VnHostText.h"
#include "json/JsonWriter.h"

namespace vnhost {

// JSON has no literal for NaN or the infinities, and nlohmann would dump them as null, so they
// travel as words that doubleFromJson turns back. The sign of a NaN is not kept.
Json doubleToJson(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  return d;
}

bool doubleFromJson(const Json& j, double& out) {
  // Integers pass this test as well as fractions, so 3 is read as 3.0.
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  // These words must match doubleToJson's exactly, case included: "NaN" is refused.
  if (s == "nan")
    out = std::nan("");
  else if (s == "inf")
    out = HUGE_VAL;
  else if (s == "-inf")
    out = -HUGE_VAL;
  else
    return false;
  return true;
}

namespace {
// The word a colour is written as; null for one of components or an index.
const char* colorWord(const OdCmColor& c) {
  // The words returned are literals, so callers may keep the pointer. A null result is what sends
  // them on to the component or index form.
  switch (c.colorMethod()) {
    case OdCmEntityColor::kByLayer:
      return "ByLayer";
    case OdCmEntityColor::kByBlock:
      return "ByBlock";
    case OdCmEntityColor::kNone:
      return "None";
    case OdCmEntityColor::kForeground:
      return "Foreground";
    default:
      return nullptr;
  }
}
}  // namespace

// Gives one of three shapes that colorFromJson tells apart by JSON type: a word, an array such as
// [255,0,10] for red, green and blue, or a bare integer index.
Json colorToJson(const OdCmColor& c) {
  if (const char* word = colorWord(c)) return word;
  if (c.colorMethod() == OdCmEntityColor::kByColor) return Json::array({c.red(), c.green(), c.blue()});
  return c.colorIndex();
}

// The text form of colorToJson, testing the cases in the same order so that both choose the same
// shape.
void writeJsonColor(std::string& out, const OdCmColor& c) {
  if (const char* word = colorWord(c)) {
    writeJsonText(out, word);
  } else if (c.colorMethod() == OdCmEntityColor::kByColor) {
    out += '[';
    writeJsonInteger(out, c.red());
    out += ',';
    writeJsonInteger(out, c.green());
    out += ',';
    writeJsonInteger(out, c.blue());
    out += ']';
  } else {
    writeJsonInteger(out, c.colorIndex());
  }
}

namespace {
// Which of words (ASCII) the text is, in any case; -1 for none. Only a text beyond ASCII needs the wide
// compare, and the file's colours and transparencies are ASCII words.
int wordOf(const std::string& text, std::initializer_list<const char*> words) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
  // for ASCII.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const OdString wide = ascii ? OdString() : OdString::fromUtf8(text);
  int at = 0;
  for (const char* w : words) {
    // The exact match is tried first. The length test must come before std::equal, which walks the
    // whole of text and would otherwise read past the end of a shorter w. "BYLAYER" has the seven
    // characters of "ByLayer" and matches it letter by letter.
    const bool same = ascii ? text == w || (text.size() == std::strlen(w) &&
                                            std::equal(text.begin(), text.end(), w,
                                                       [](char a, char b) {
                                                         return std::towlower(static_cast<wint_t>(a)) ==
                                                                std::towlower(static_cast<wint_t>(b));
                                                       }))
                            : wide.iCompare(OdString(w)) == 0;
    // The result is the position in words, so the order of the caller's list is part of its
    // meaning.
    if (same) return at;
    ++at;
  }
  return -1;
}
}  // namespace

bool colorFromJson(const Json& j, OdCmColor& out) {
  if (j.is_string()) {
    // Must stay in the same order as the words passed to wordOf below, whose result indexes it:
    // "none" gives 2, hence kNone.
    static const OdCmEntityColor::ColorMethod kWords[] = {OdCmEntityColor::kByLayer, OdCmEntityColor::kByBlock,
                                                          OdCmEntityColor::kNone, OdCmEntityColor::kForeground};
    const int w = wordOf(j.get_ref<const std::string&>(), {"ByLayer", "ByBlock", "None", "Foreground"});
    if (w < 0) return false;
    out = OdCmColor(kWords[w]);
    return true;
  }
  // A number written with a fraction, such as 5.0, is not an integer to nlohmann and falls through
  // to the final refusal.
  if (j.is_number_integer()) {
    long long i = j.get<long long>();
    // Both ends are accepted: 256 passes, 257 does not. The test is made on the long long, before
    // the cast to int could cut a large number down into range.
    if (i < 0 || i > 256) return false;
    out = OdCmColor::fromIndex(static_cast<int>(i));
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
      // Compared as long long, so that 4294967296 is refused and not narrowed to 0. The components
      // gather in rgb first, so a bad third one leaves out as it was.
      if (!j[k].is_number_integer() || j[k].get<long long>() < 0 || j[k].get<long long>() > 255) return false;
      rgb[k] = j[k].get<int>();
    }
    out = OdCmColor::fromRgb(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                             static_cast<std::uint8_t>(rgb[2]));
    return true;
  }
  return false;
}

// A number here is always an alpha; the two inherited states are words, so they can't be confused
// with one.
Json transparencyToJson(const OdCmTransparency& t) {
  if (t.isByLayer()) return "ByLayer";
  if (t.isByBlock()) return "ByBlock";
  return t.alpha();
}

void writeJsonTransparency(std::string& out, const OdCmTransparency& t) {
  if (t.isByLayer())
    out += "\"ByLayer\"";
  else if (t.isByBlock())
    out += "\"ByBlock\"";
  else
    writeJsonInteger(out, t.alpha());
}

bool transparencyFromJson(const Json& j, OdCmTransparency& out) {
  if (j.is_string()) {
    const int w = wordOf(j.get_ref<const std::string&>(), {"ByLayer", "ByBlock"});
    if (w < 0) return false;
    // wordOf can give just 0 or 1 here, following the order of the two words above.
    out = OdCmTransparency(w == 0 ? OdCmTransparency::kByLayer : OdCmTransparency::kByBlock);
    return true;
  }
  // An alpha fills one byte, so 0 to 255 is accepted and the cast below loses nothing.
  if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() > 255) return false;
  out = OdCmTransparency(static_cast<std::uint8_t>(j.get<int>()));
  return true;
}

namespace {
// Coordinates go through doubleToJson one by one, so a point with a NaN in y comes out as
// [1.0,"nan",0.0] and keeps its length.
Json point(const OdGePoint3d& p) {
  return Json::array({doubleToJson(p.x), doubleToJson(p.y), doubleToJson(p.z)});
}
Json point(const OdGePoint2d& p) {
  return Json::array({doubleToJson(p.x), doubleToJson(p.y)});
}

Json messagesToJson(const std::vector<VnMessageRecord>& messages) {
  // Starts as an array and not as a default Json, so that no messages gives [] and not null.
  Json out = Json::array();
  for (const auto& m : messages) out.push_back(Json{{"caption", m.caption.toUtf8()}, {"text", m.text.toUtf8()}});
  return out;
}

Json linesToJson(const std::vector<CVnString>& lines) {
  Json out = Json::array();
  for (const auto& l : lines) out.push_back(l.toUtf8());
  return out;
}

void addSdkError(Json& j, const SdkErrorInfo& e) {
  // Without an error the key is left out altogether, so a reader tests for its presence, not for
  // null.
  if (e.raised) j["sdkError"] = sdkErrorToJson(e);
}
}  // namespace

// Wraps the value in an object whose type number tells a reader how to take value. Collections and
// their elements recurse through value and tag, so the depth of the JSON follows the nesting of
// the variant.
Json variantToJson(const CVnVariant& v) {
  Json j;
  switch (v.GetType()) {
    case CVnVariant::kUnspecified:
      // An unspecified variant is a bare null with no type around it, which is also how an element
      // without a tag appears.
      return nullptr;
    case CVnVariant::kDouble:
      return Json{{"type", 2}, {"value", doubleToJson(v.GetDouble())}, {"flag", v.GetDoubleFlag()}};
    case CVnVariant::kString:
      return Json{{"type", 3}, {"value", v.GetString().toUtf8()}};
    case CVnVariant::kInt32:
      return Json{{"type", 4}, {"value", v.GetInt32()}};
    case CVnVariant::kColor:
      return Json{{"type", 5}, {"value", colorToJson(v.GetColor())}};
    case CVnVariant::kCollection: {
      CVnVariantCollection c = v.GetCollection();
      Json items = Json::array();
      for (int i = 0; i < c.GetCount(); ++i)
        items.push_back(
            Json{{"value", variantToJson(c.GetAt(i).GetValue())}, {"tag", variantToJson(c.GetAt(i).GetTag())}});
      // current is the collection's own index, passed on as it is; items keep the order of GetAt,
      // so it can be applied to them.
      return Json{{"type", 6}, {"current", c.GetCurrentIndex()}, {"items", items}};
    }
    case CVnVariant::kCollectionElement: {
      CVnVariantCollectionElement e = v.GetCollectionElement();
      return Json{{"type", 7}, {"value", variantToJson(e.GetValue())}, {"tag", variantToJson(e.GetTag())}};
    }
    case CVnVariant::kObjectId:
      return Json{{"type", 8}, {"value", handleText(v.GetObjectId())}};
    case CVnVariant::kTransparency:
      return Json{{"type", 11}, {"value", transparencyToJson(v.GetTransparency())}};
    case CVnVariant::kPoint3d:
      return Json{{"type", 12}, {"value", point(v.GetPoint3d())}};
    case CVnVariant::kPoint2d:
      return Json{{"type", 13}, {"value", point(v.GetPoint2d())}};
  }
  // A type without a case above still reports its number, but has no value key.
  return Json{{"type", static_cast<int>(v.GetType())}};
}

Json sdkErrorToJson(const SdkErrorInfo& e) {
  // Leaves raised out; callers test it before they ask for this object.
  return Json{{"code", e.code}, {"text", e.text}};
}

Json rowToJson(const PaletteRow& r) {
  return Json{{"category", r.category.toUtf8()},
              {"name", r.name.toUtf8()},
              {"type", r.type},
              {"editor", r.editor.toUtf8()},
              {"description", r.description.toUtf8()},
              {"dynamic", r.dynamic},
              {"readOnly", r.readOnly},
              {"visibility", r.visibility},
              {"icon", r.icon.toUtf8()},
              {"darkIcon", r.darkIcon.toUtf8()},
              {"hasGroupAction", r.hasGroupAction},
              {"value", variantToJson(r.value)}};
}

namespace {

// The compact text nlohmann's dump gives, for the parts the palette repeats on every row.
void appendText(std::string& out, const std::string& s) {
  writeJsonText(out, s);
}

void appendText(std::string& out, const CVnString& s) {
  appendText(out, utf8(s));
}

void appendKey(std::string& out, const char* key) {
  writeJsonKey(out, key);
}

void appendBool(std::string& out, bool b) {
  writeJsonBool(out, b);
}

void appendValue(std::string& out, const CVnVariant& v) {
  // The frequent simple types are written by hand, with the type numbers of variantToJson. The
  // rest go through variantToJson itself, so colours, points and collections have one definition.
  switch (v.GetType()) {
    case CVnVariant::kUnspecified:
      out += "null";
      return;
    case CVnVariant::kDouble:
      out += "{\"type\":2,\"value\":";
      writeJsonNumber(out, v.GetDouble());
      out += ",\"flag\":";
      appendBool(out, v.GetDoubleFlag());
      out += '}';
      return;
    case CVnVariant::kString:
      out += "{\"type\":3,\"value\":";
      appendText(out, v.GetString());
      out += '}';
      return;
    case CVnVariant::kInt32:
      out += "{\"type\":4,\"value\":" + std::to_string(v.GetInt32()) + "}";
      return;
    case CVnVariant::kObjectId:
      // The handle goes between the quotes without escaping, which relies on handleText giving
      // nothing that JSON would need escaped.
      out += "{\"type\":8,\"value\":\"" + handleText(v.GetObjectId()) + "\"}";
      return;
    default:
      // An indent of -1 gives compact text to match the hand-written parts. The replace handler
      // puts U+FFFD for invalid UTF-8, where the default would throw.
      out += variantToJson(v).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

// One key of a row and its text, number or flag.
struct Member {
  // Holds a pointer to the row's string, not a copy, so a Member must not outlive its row. A null
  // text marks the number and flag kinds.
  Member(const char* k, const CVnString& t) : key(k), text(&t) {}
  Member(const char* k, int n) : key(k), number(n) {}
  // The overload follows the field's own type: a bool field lands here and is written as true or
  // false, where the int constructor would give 1 or 0.
  Member(const char* k, bool b) : key(k), number(b), isBool(true) {}
  const char* key;
  const CVnString* text = nullptr;
  int number = 0;
  bool isBool = false;
};

void appendSdkError(std::string& out, const SdkErrorInfo& e) {
  // Begins with a comma, so it must be called inside an object that already has a member and
  // before its closing brace.
  if (e.raised) out += ",\"sdkError\":" + sdkErrorToJson(e).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Appends the text of paletteObjectToJson's object to out, keeping what out already holds.
void writePaletteObjectJson(std::string& out, const PaletteObject& o) {
  out += "{\"handle\":\"" + handleText(o.id) + "\",\"class\":";
  appendText(out, o.sdkClass);
  out += ",\"displayClass\":";
  appendText(out, o.displayClass);
  out += ",\"rows\":[";
  for (size_t i = 0; i < o.rows.size(); ++i) {
    const PaletteRow& r = o.rows[i];
    // The keys of rowToJson, in its order.
    const Member members[] = {{"category", r.category},
                              {"name", r.name},
                              {"type", r.type},
                              {"editor", r.editor},
                              {"description", r.description},
                              {"dynamic", r.dynamic},
                              {"readOnly", r.readOnly},
                              {"visibility", r.visibility},
                              {"icon", r.icon},
                              {"darkIcon", r.darkIcon},
                              {"hasGroupAction", r.hasGroupAction}};
    // The first separator also opens the row's object: "{" for row 0, ",{" for later rows. It
    // becomes a plain comma after the first member, giving
    // [{"category":...,"name":...},{"category":...}].
    const char* sep = i ? ",{" : "{";
    for (const Member& m : members) {
      out += sep;
      appendKey(out, m.key);
      if (m.text)
        appendText(out, *m.text);
      else if (m.isBool)
        appendBool(out, m.number != 0);
      else
        out += std::to_string(m.number);
      sep = ",";
    }
    // The value comes last and outside the table, since it is a variant and not one of Member's
    // three kinds.
    out += ",\"value\":";
    appendValue(out, r.value);
    out += '}';
  }
  out += ']';
  appendSdkError(out, o.sdkError);
  out += '}';
}

Json paletteObjectToJson(const PaletteObject& o) {
  Json rows = Json::array();
  for (const auto& r : o.rows) rows.push_back(rowToJson(r));
  Json j{{"handle", handleText(o.id)},
         {"class", o.sdkClass.toUtf8()},
         {"displayClass", o.displayClass.toUtf8()},
         {"rows", rows}};
  addSdkError(j, o.sdkError);
  return j;
}

Json printValueToJson(const CVnPrintLine& line) {
  // The branch is chosen at compile time for each alternative the line's value can hold. decay_t
  // strips the const reference from v, without which no is_same_v test would match.
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<V, OdGePoint3d> || std::is_same_v<V, OdGePoint2d>)
          return point(v);
        else if constexpr (std::is_same_v<V, OdGeVector3d>)
          return Json::array({doubleToJson(v.x), doubleToJson(v.y), doubleToJson(v.z)});
        else if constexpr (std::is_same_v<V, double>)
          return doubleToJson(v);
        else if constexpr (std::is_same_v<V, CVnString>)
          return v.toUtf8();
        else
          return v;
      },
      line.value);
}

// The array sits under a key and not at the top level; no objects gives {"objects":[]}.
Json paletteToJson(const std::vector<PaletteObject>& objects) {
  Json out = Json::array();
  for (const auto& o : objects) out.push_back(paletteObjectToJson(o));
  return Json{{"objects", out}};
}

Json setOutcomeToJson(const SetOutcome& s) {
  // row is present even when there is none, as null, unlike sdkError, which is then missing.
  Json j{{"result", s.result},
         {"messages", messagesToJson(s.messages)},
         {"commandLine", linesToJson(s.commandLine)},
         {"row", s.hasRow ? rowToJson(s.row) : Json()}};
  addSdkError(j, s.sdkError);
  return j;
}

Json actionOutcomeToJson(const ActionOutcome& a) {
  // result is a whole variant here, so it is null or an object with a type, not a bare value.
  Json j{{"result", variantToJson(a.result)},
         {"messages", messagesToJson(a.messages)},
         {"commandLine", linesToJson(a.commandLine)}};
  addSdkError(j, a.sdkError);
  return j;
}

namespace {
void appendNumber(std::string& out, double d) {
  writeJsonNumber(out, d);
}

void appendPrintValue(std::string& out, const CVnPrintLine& line) {
  // The text counterpart of printValueToJson; an alternative handled in one needs the same shape
  // in the other.
  std::visit(
      [&out](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<V, OdGePoint2d>) {
          out += '[';
          appendNumber(out, v.x);
          out += ',';
          appendNumber(out, v.y);
          out += ']';
        } else if constexpr (std::is_same_v<V, OdGePoint3d> || std::is_same_v<V, OdGeVector3d>) {
          out += '[';
          appendNumber(out, v.x);
          out += ',';
          appendNumber(out, v.y);
          out += ',';
          appendNumber(out, v.z);
          out += ']';
        } else if constexpr (std::is_same_v<V, double>) {
          appendNumber(out, v);
        } else if constexpr (std::is_same_v<V, CVnString>) {
          appendText(out, v);
        } else if constexpr (std::is_same_v<V, bool>) {
          // Needs its own branch ahead of the last one: std::to_string would promote a bool and
          // write 1, where printValueToJson gives true.
          appendBool(out, v);
        } else {
          out += std::to_string(v);
        }
      },
      line.value);
}
}  // namespace

// Appends listedObjectToJson's object as text, with lines in their stored order and any SDK error
// after the closed array.
void writeListedObjectJson(std::string& out, const ListedObject& o) {
  out += "{\"handle\":\"" + handleText(o.id) + "\",\"lines\":[";
  for (size_t i = 0; i < o.lines.size(); ++i) {
    const CVnPrintLine& l = o.lines[i];
    // Lines after the first bring their own leading comma, so no trailing one has to be removed.
    out += i ? ",{\"op\":" : "{\"op\":";
    appendText(out, std::string(CVnPrintLine::opName(l.op)));
    out += ",\"label\":";
    appendText(out, l.label);
    out += ",\"value\":";
    appendPrintValue(out, l);
    out += '}';
  }
  out += ']';
  appendSdkError(out, o.sdkError);
  out += '}';
}

Json listedObjectToJson(const ListedObject& o) {
  Json lines = Json::array();
  for (const auto& l : o.lines)
    lines.push_back(
        Json{{"op", CVnPrintLine::opName(l.op)}, {"label", l.label.toUtf8()}, {"value", printValueToJson(l)}});
  Json j{{"handle", handleText(o.id)}, {"lines", lines}};
  addSdkError(j, o.sdkError);
  return j;
}

Json listingToJson(const std::vector<ListedObject>& objects) {
  Json out = Json::array();
  for (const auto& o : objects) out.push_back(listedObjectToJson(o));
  return Json{{"objects", out}};
}

// Groups the outcome by target: one entry per object, with the result of each property tried on it
// and that object's own SDK error, so a failure on one target stays apart from the others.
Json matchpropToJson(const std::vector<MatchTarget>& targets) {
  Json out = Json::array();
  for (const auto& t : targets) {
    Json rows = Json::array();
    for (const auto& r : t.rows) rows.push_back(Json{{"name", r.name.toUtf8()}, {"result", r.result}});
    Json j{{"handle", handleText(t.id)}, {"rows", rows}};
    addSdkError(j, t.sdkError);
    out.push_back(j);
  }
  return Json{{"targets", out}};
}

}  // namespace vnhost
