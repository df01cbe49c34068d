// Typed values of the command line.
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "VnHost.h"
#include "VnHostText.h"

namespace vnhost {

namespace {

// Turns one typed text, such as double:2.5 or list:int:1;int:2, into a variant, choosing the type
// by its prefix. The public entry point hands over to a recursive parser that tries the forms in
// turn; list elements and typed tags go back through it with a flag that stops further nesting.
// The tag and item forms build no new value: they look up an element in the row's current list. A
// refused text ends in BadInput that quotes it in shown form.
[[noreturn]] void bad(const std::string& text, const std::string& why) {
  throw BadInput("value \"" + shownValue(text) + "\": " + why);
}

// rest is written only on a match, so a failed test leaves it as it was for the next one.
bool startsWith(const std::string& s, const char* prefix, std::string& rest) {
  size_t n = std::char_traits<char>::length(prefix);
  if (s.compare(0, n, prefix) != 0) return false;
  rest = s.substr(n);
  return true;
}

bool iequals(const std::string& a, const char* b) {
  size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// from_chars takes no plus sign; one before a digit or point is allowed.
const char* skipPlus(const std::string& s) {
  // "+5" is read from the 5, while "+-5" keeps its plus and is refused later by from_chars.
  if (s.size() > 1 && s[0] == '+' && (std::isdigit(static_cast<unsigned char>(s[1])) || s[1] == '.'))
    return s.data() + 1;
  return s.data();
}

// The whole text as a number; from_chars reads the same in every locale.
bool toDouble(const std::string& s, double& out) {
  // These three spellings must match exactly. from_chars would also take forms such as "INF",
  // which the isfinite test below turns away.
  if (s == "nan" || s == "inf" || s == "-inf") {
    out = s == "nan" ? std::numeric_limits<double>::quiet_NaN() : (s == "inf" ? HUGE_VAL : -HUGE_VAL);
    return true;
  }
  const char* first = skipPlus(s);
  const char* last = s.data() + s.size();
  auto r = std::from_chars(first, last, out);
  // Requiring r.ptr == last refuses trailing text: "2.5x" stops at the x. out may have been
  // written even when the result is false.
  return first != last && r.ec == std::errc() && r.ptr == last && std::isfinite(out);
}

bool toLong(const std::string& s, long long& out) {
  const char* first = skipPlus(s);
  const char* last = s.data() + s.size();
  auto r = std::from_chars(first, last, out);
  // "12.0" stops at the point and is refused; a number too large for long long comes back as an
  // error code, not a wrapped value.
  return first != last && r.ec == std::errc() && r.ptr == last;
}

// Empty parts are kept: "1,,2" gives three parts and an empty text gives one, so the result has at
// least one element.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) return parts;
    start = p + 1;
  }
}

int byteIn(const std::string& text, const std::string& part, const char* what) {
  long long v = 0;
  // The range is tested on the wide value, so 256 is refused before the callers' cast to a byte
  // could turn it into 0.
  if (!toLong(part, v) || v < 0 || v > 255) bad(text, std::string(what) + " must be 0..255");
  return static_cast<int>(v);
}

CVnVariantCollection listOf(const CVnVariant& current, const std::string& text) {
  if (current.GetType() != CVnVariant::kCollection)
    bad(text, "tag: and item: pick from the row's list, and the row's value is not a list");
  return current.GetCollection();
}

// current matters only to tag: and item:. inList is true for list elements and typed tags, which
// keeps the recursion one level deep.
CVnVariant parse(const std::string& text, OdDbDatabase* db, const CVnVariant& current, bool inList) {
  std::string rest;
  if (text == "empty") return CVnVariant();
  double d = 0;
  if (text == "nan" || text == "inf" || text == "-inf") {
    toDouble(text, d);
    return CVnVariant(d, true);
  }
  if (startsWith(text, "double:", rest)) {
    if (!toDouble(rest, d)) bad(text, "expected a number (or nan, inf, -inf)");
    return CVnVariant(d, true);
  }
  if (startsWith(text, "int:", rest)) {
    long long v = 0;
    // The check comes before the cast to int: 2147483648 fits in v but is refused here.
    if (!toLong(rest, v) || v < INT32_MIN || v > INT32_MAX) bad(text, "expected a 32-bit integer");
    return CVnVariant(static_cast<int>(v));
  }
  if (startsWith(text, "string:", rest)) return CVnVariant(CVnString(OdString::fromUtf8(rest)));
  if (startsWith(text, "id:", rest)) {
    OdDbHandle h;
    if (!OdDbHandle::fromAscii(OdString::fromUtf8(rest), h)) bad(text, "expected a hexadecimal handle");
    // A null handle gives a null id without a lookup, because a null id from the lookup below
    // means an unknown handle. Without a database, any other handle is therefore refused.
    if (h.isNull()) return CVnVariant(OdDbObjectId());
    OdDbObjectId id = db ? db->getOdDbObjectId(h) : OdDbObjectId();
    if (id.isNull()) bad(text, "unknown handle \"" + shownValue(rest) + "\"");
    return CVnVariant(id);
  }
  if (startsWith(text, "color:", rest)) {
    if (iequals(rest, "bylayer")) return CVnVariant(OdCmColor(OdCmEntityColor::kByLayer));
    if (iequals(rest, "byblock")) return CVnVariant(OdCmColor(OdCmEntityColor::kByBlock));
    if (iequals(rest, "none")) return CVnVariant(OdCmColor(OdCmEntityColor::kNone));
    if (iequals(rest, "foreground")) return CVnVariant(OdCmColor(OdCmEntityColor::kForeground));
    std::vector<std::string> rgb = split(rest, ',');
    if (rgb.size() == 3)
      return CVnVariant(OdCmColor::fromRgb(static_cast<std::uint8_t>(byteIn(text, rgb[0], "red")),
                                           static_cast<std::uint8_t>(byteIn(text, rgb[1], "green")),
                                           static_cast<std::uint8_t>(byteIn(text, rgb[2], "blue"))));
    // One part is an index and three are r,g,b; "10,20" has two parts and ends in the error below.
    long long index = 0;
    if (rgb.size() != 1 || !toLong(rest, index) || index < 0 || index > 256)
      bad(text, "expected an index 0..256, r,g,b, bylayer, byblock, none or foreground");
    return CVnVariant(OdCmColor::fromIndex(static_cast<int>(index)));
  }
  if (startsWith(text, "transparency:", rest)) {
    if (iequals(rest, "bylayer")) return CVnVariant(OdCmTransparency(OdCmTransparency::kByLayer));
    if (iequals(rest, "byblock")) return CVnVariant(OdCmTransparency(OdCmTransparency::kByBlock));
    return CVnVariant(OdCmTransparency(static_cast<std::uint8_t>(byteIn(text, rest, "the alpha"))));
  }
  if (startsWith(text, "point:", rest)) {
    std::vector<std::string> parts = split(rest, ',');
    double c[3] = {0, 0, 0};
    // The count is checked before the loop because c has room for three coordinates.
    if (parts.size() < 2 || parts.size() > 3) bad(text, "expected X,Y or X,Y,Z");
    for (size_t i = 0; i < parts.size(); ++i)
      if (!toDouble(parts[i], c[i])) bad(text, "coordinate \"" + shownValue(parts[i]) + "\" is not a number");
    // The number of parts picks the type: "1,2" is a 2D point, "1,2,0" a 3D one even though its Z
    // is zero.
    if (parts.size() == 2) return CVnVariant(OdGePoint2d(c[0], c[1]));
    return CVnVariant(OdGePoint3d(c[0], c[1], c[2]));
  }
  // This must come before the list: branch, or "list:list:int:1" would nest.
  if (inList && (text.rfind("list:", 0) == 0 || text.rfind("tag:", 0) == 0 || text.rfind("item:", 0) == 0))
    bad(text, "a list element cannot be a list, tag: or item:");
  if (startsWith(text, "list:", rest)) {
    CVnVariantCollection list;
    // "list:" alone is an empty list. Splitting it would give one empty element, which has no
    // valid form; "list:int:1;" fails for that reason at element 1.
    if (!rest.empty()) {
      // The split comes before the elements are parsed, so a string: element cannot contain a
      // semicolon.
      std::vector<std::string> parts = split(rest, ';');
      for (size_t i = 0; i < parts.size(); ++i) {
        try {
          list.Add(parse(parts[i], db, CVnVariant(), true), CVnVariant(static_cast<int>(i)));
        } catch (const BadInput& e) {
          bad(text, "element " + std::to_string(i) + ": " + e.what());
        }
      }
    }
    // No element is selected in a new list; formatVariant shows such a list as "(none of 2)".
    list.SetCurrentIndex(-1);
    return CVnVariant(list);
  }
  if (startsWith(text, "tag:", rest)) {
    CVnVariantCollection list = listOf(current, text);
    // A bare number is an integer tag; any other typed value is compared as it stands.
    long long n = 0;
    CVnVariant tag = toLong(rest, n) && n >= INT32_MIN && n <= INT32_MAX ? CVnVariant(static_cast<int>(n))
                                                                         : parse(rest, db, CVnVariant(), true);
    // The first match wins if tags repeat, and the result is the whole element, tag included, not
    // its bare value.
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetAt(i).GetTag() == tag) return CVnVariant(list.GetAt(i));
    bad(text, "no element of the row's list has that tag");
  }
  if (startsWith(text, "item:", rest)) {
    CVnVariantCollection list = listOf(current, text);
    CVnString wanted(OdString::fromUtf8(rest));
    for (int i = 0; i < list.GetCount(); ++i) {
      const CVnVariant& v = list.GetAt(i).GetValue();
      // Only string elements can match: "item:5" does not find the integer 5.
      if (v.GetType() == CVnVariant::kString && v.GetString() == wanted) return CVnVariant(list.GetAt(i));
    }
    bad(text, "no element of the row's list shows that text");
  }
  bad(text,
      "unknown form (double:, int:, string:, id:, color:, transparency:, point:, list:, tag:, item:, "
      "nan, inf, -inf or empty)");
}

}  // namespace

CVnVariant parseValue(const std::string& text, OdDbDatabase* db, const CVnVariant& current) {
  return parse(text, db, current, false);
}

}  // namespace vnhost
