// Texts for a person: values in the drawing's units, palette values, and shell-like word splitting.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "DbSymbolTableRecord.h"
#include "VnHostText.h"

namespace vnhost {

namespace {

// Turns drawing values into text for a person and cuts a command line into words. Distances and
// angles follow the drawing's unit and precision settings, or fixed defaults without a drawing;
// variants and print lines pick a formatter by their kind and mostly end in the same number
// helpers. Those helpers write infinities and NaN as words before any rounding to whole numbers,
// which has no result for them. Bytes of unknown quality are checked as UTF-8 and escaped where
// needed, so that messages can quote them.
std::string nonFinite(double d) {
  return std::isnan(d) ? "nan" : (d > 0 ? "inf" : "-inf");
}

// "-0.000" reads as zero.
std::string dropNegativeZero(std::string s) {
  // The minus goes only if nothing but zeros and points follow: "-0.001" keeps it.
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

std::string shortest(double d) {
  if (!std::isfinite(d)) return nonFinite(d);
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

std::string scientific(double d, int precision) {
  if (!std::isfinite(d)) return nonFinite(d);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, precision);
  std::string s(buf, r.ptr);
  // to_chars writes a small e. formatNumber looks for the capital to recognise this form, so the
  // two must stay in step.
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// value in whole units and a fraction of 2^precision parts, reduced.
struct Fraction {
  // With several units per whole, num runs over the whole and may exceed den: 14.5 inches at
  // precision 4 gives whole 1, num 40, den 16, which the caller splits into 2 inches and 8/16.
  long long whole, num, den;
};
Fraction fraction(double value, int precision, long long unitsPerWhole = 1) {
  // The precision is held to 0..8, so the finest part is 1/256 and the shift count cannot be
  // negative.
  long long den = 1LL << std::max(0, std::min(precision, 8));
  // Rounding comes before the split so that a carry reaches the whole: 11.999 inches at precision
  // 4 becomes 192 sixteenths, exactly one foot.
  long long total = std::llround(value * static_cast<double>(den));
  Fraction f{total / (den * unitsPerWhole), total % (den * unitsPerWhole), den};
  return f;
}

std::string fractionText(long long whole, long long num, long long den) {
  std::string s = std::to_string(whole);
  if (num == 0) return s;
  // The fraction is reduced here: 8/16 is written 1/2. A zero num has already returned the whole
  // alone.
  long long g = std::gcd(num, den);
  return s + " " + std::to_string(num / g) + "/" + std::to_string(den / g);
}

std::string degreesMinutesSeconds(double degrees, int precision) {
  std::string sign = degrees < 0 ? "-" : "";
  double a = std::fabs(degrees);
  // Precision picks the smallest unit shown: 0 degrees, 1 and 2 minutes, 3 and 4 whole seconds,
  // and from 5 on one more decimal of a second per step.
  if (precision <= 0) return sign + std::to_string(std::llround(a)) + "d";
  if (precision <= 2) {
    // Rounding the total in minutes avoids a 60: 29.9999 degrees is 1800 minutes, written 30d0'.
    long long minutes = std::llround(a * 60.0);
    return sign + std::to_string(minutes / 60) + "d" + std::to_string(minutes % 60) + "'";
  }
  int decimals = std::max(0, precision - 4);
  double scale = std::pow(10.0, decimals);
  // The angle is counted in the smallest shown part of a second. 10.5125 at precision 5 has scale
  // 10 and gives 378450 units: 10 degrees, 30 minutes and 450 units left, so 10d30'45.0".
  long long units = std::llround(a * 3600.0 * scale);
  long long perDegree = static_cast<long long>(3600.0 * scale), perMinute = static_cast<long long>(60.0 * scale);
  long long d = units / perDegree, m = (units % perDegree) / perMinute;
  double sec = static_cast<double>(units % perMinute) / scale;
  return sign + std::to_string(d) + "d" + std::to_string(m) + "'" + formatFixed(sec, decimals) + "\"";
}

std::string surveyor(double degrees, int precision) {
  // fmod keeps the sign of its argument, so a negative angle is lifted by one turn: -30 becomes
  // 330.
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  // Radians turned back into degrees miss the cardinal directions by a rounding error.
  auto at = [a](double d) { return std::fabs(a - d) < 1e-9; };
  // 360 is tested too, since a tiny negative angle lands there after the turn is added.
  if (at(0.0) || at(360.0)) return "E";
  if (at(90.0)) return "N";
  if (at(180.0)) return "W";
  if (at(270.0)) return "S";
  // The angle runs from east towards north, while a bearing starts at north or south: 30 becomes
  // "N 60d E" and 330 becomes "S 60d E" at precision 0.
  if (a < 90.0) return "N " + degreesMinutesSeconds(90.0 - a, precision) + " E";
  if (a < 180.0) return "N " + degreesMinutesSeconds(a - 90.0, precision) + " W";
  if (a < 270.0) return "S " + degreesMinutesSeconds(270.0 - a, precision) + " W";
  return "S " + degreesMinutesSeconds(a - 270.0, precision) + " E";
}

// At most three values may be passed, as kNames has three entries.
std::string coordinates(const OdDbDatabase* db, std::initializer_list<double> values) {
  static const char* const kNames[] = {"X", "Y", "Z"};
  std::string s;
  int i = 0;
  for (double v : values) {
    if (i) s += "  ";
    s += std::string(kNames[i]) + " = " + formatDistance(db, v);
    ++i;
  }
  return s;
}

}  // namespace

std::string utf8(const CVnString& s) {
  std::string out;
  out.reserve(s.str().size());
  for (wchar_t w : s.str()) {
    // Each wchar_t is taken as one code point and encoded by its size: 0xE9 becomes the bytes C3
    // A9. A surrogate or an out-of-range value drops the text built so far and converts the whole
    // string another way.
    const auto c = static_cast<std::uint32_t>(w);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000 && (c < 0xD800 || c > 0xDFFF)) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c >= 0x10000 && c <= 0x10FFFF) {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // What Qt makes of a surrogate or a value past Unicode is Qt's to say.
      return s.toUtf8();
    }
  }
  return out;
}

std::string formatFixed(double d, int precision) {
  if (!std::isfinite(d)) return nonFinite(d);
  // The largest double has 309 digits before the point, which leaves room here for a sign and many
  // decimals.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, std::max(0, precision));
  if (r.ec != std::errc()) return scientific(d, precision);
  // Rounding can leave a bare minus: -0.0004 at precision 3 prints as -0.000 and becomes 0.000.
  return dropNegativeZero(std::string(buf, r.ptr));
}

std::string formatDistance(const OdDbDatabase* db, double d) {
  // Without a drawing the default is plain decimals with four places.
  int units = db ? db->getLUNITS() : 2;
  int precision = db ? db->getLUPREC() : 4;
  if (!std::isfinite(d)) return nonFinite(d);
  std::string sign = d < 0 ? "-" : "";
  double a = std::fabs(d);
  switch (units) {
    case 1:
      return scientific(d, precision);
    case 3: {
      // Engineering: feet and decimal inches.
      double scale = std::pow(10.0, precision);
      // Rounding before the split keeps the inches below 12: 23.999 at precision 2 is 2400
      // hundredths, which gives 2'-0.00" and not 1'-12.00".
      long long scaled = std::llround(a * scale);
      long long perFoot = static_cast<long long>(12.0 * scale);
      long long feet = scaled / perFoot;
      double inches = static_cast<double>(scaled % perFoot) / scale;
      return dropNegativeZero(sign + std::to_string(feet) + "'-" + formatFixed(inches, precision) + "\"");
    }
    case 4: {
      // Architectural: feet and fractional inches.
      Fraction f = fraction(a, precision, 12);
      long long inches = f.num / f.den, num = f.num % f.den;
      std::string s = std::to_string(f.whole) + "'-" + fractionText(inches, num, f.den) + "\"";
      // The sign is added only if something is left after rounding: -0.01 at precision 4 reads
      // 0'-0".
      return f.whole == 0 && f.num == 0 ? s : sign + s;
    }
    case 5: {
      Fraction f = fraction(a, precision);
      std::string s = fractionText(f.whole, f.num, f.den);
      return f.whole == 0 && f.num == 0 ? s : sign + s;
    }
    default:
      return formatFixed(d, precision);
  }
}

std::string formatAngle(const OdDbDatabase* db, double radians) {
  int units = db ? db->getAUNITS() : 0;
  int precision = db ? db->getAUPREC() : 0;
  if (!std::isfinite(radians)) return nonFinite(radians);
  // Degrees serve the default, degrees-minutes-seconds and surveyor forms; grads and radians start
  // from the given value, so a quarter turn reads 100g at precision 0.
  double degrees = radians * 180.0 / OdaPI;
  switch (units) {
    case 1:
      return degreesMinutesSeconds(degrees, precision);
    case 2:
      return formatFixed(radians * 200.0 / OdaPI, precision) + "g";
    case 3:
      return formatFixed(radians, precision) + "r";
    case 4:
      return surveyor(degrees, precision);
    default:
      return formatFixed(degrees, precision);
  }
}

std::string formatNumber(const OdDbDatabase* db, double d) {
  std::string s = formatFixed(d, db ? std::max(0, std::min(db->getLUPREC(), 8)) : 4);
  // Trailing zeros go only after a decimal point, so 2.5000 becomes 2.5 and 3.0000 becomes 3,
  // while 100 at precision 0 stays whole. Scientific text is left alone because its last zeros may
  // belong to the exponent.
  if (s.find('.') != std::string::npos && s.find('E') == std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return dropNegativeZero(s);
}

std::string formatVariant(const CVnVariant& v, const OdDbDatabase* db) {
  // Without a drawing, numbers keep every digit.
  auto number = [db](double d) { return db ? formatNumber(db, d) : shortest(d); };
  switch (v.GetType()) {
    case CVnVariant::kUnspecified:
      return "(empty)";
    case CVnVariant::kDouble:
      return number(v.GetDouble());
    case CVnVariant::kString:
      return utf8(v.GetString());
    case CVnVariant::kInt32:
      return std::to_string(v.GetInt32());
    case CVnVariant::kColor: {
      // The named states are tested first; a colour that is none of them and not RGB is shown by
      // its index.
      OdCmColor c = v.GetColor();
      if (c.isByLayer()) return "ByLayer";
      if (c.isByBlock()) return "ByBlock";
      if (c.isNone()) return "None";
      if (c.isForeground()) return "Foreground";
      if (c.isByColor())
        return "RGB " + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
      return "ACI " + std::to_string(c.colorIndex());
    }
    case CVnVariant::kCollection: {
      CVnVariantCollection list = v.GetCollection();
      int i = list.GetCurrentIndex();
      std::string count = std::to_string(list.GetCount());
      // An index outside the list, such as the -1 of a newly parsed list, means no element is
      // current.
      if (i < 0 || i >= list.GetCount()) return "(none of " + count + ")";
      // The position is shown counting from 1: index 0 of three elements reads "(1 of 3)".
      return formatVariant(list.GetAt(i).GetValue(), db) + " (" + std::to_string(i + 1) + " of " + count + ")";
    }
    case CVnVariant::kCollectionElement: {
      CVnVariantCollectionElement e = v.GetCollectionElement();
      return formatVariant(e.GetValue(), db) + " (tag " + formatVariant(e.GetTag(), db) + ")";
    }
    case CVnVariant::kObjectId: {
      OdDbObjectId id = v.GetObjectId();
      std::string s = handleText(id);
      OdDbObject* o = id.objectUnopened();
      // The kind check must precede the static_cast; an object that is missing or of another kind
      // shows its handle text alone.
      if (o && o->isKindOf(OdDbSymbolTableRecord::desc()))
        s += " \"" + static_cast<OdDbSymbolTableRecord*>(o)->getName().toUtf8() + "\"";
      return s;
    }
    case CVnVariant::kTransparency: {
      OdCmTransparency t = v.GetTransparency();
      if (t.isByLayer()) return "ByLayer";
      if (t.isByBlock()) return "ByBlock";
      return "alpha " + std::to_string(t.alpha());
    }
    case CVnVariant::kPoint3d: {
      OdGePoint3d p = v.GetPoint3d();
      return number(p.x) + ", " + number(p.y) + ", " + number(p.z);
    }
    case CVnVariant::kPoint2d: {
      OdGePoint2d p = v.GetPoint2d();
      return number(p.x) + ", " + number(p.y);
    }
  }
  return "?";
}

std::string formatPrintValue(const OdDbDatabase* db, const CVnPrintLine& line) {
  const auto& v = line.value;
  int precision = db ? db->getLUPREC() : 4;
  // d is null when the line holds something other than a double. A value that does not fit its op
  // thus leaves the switch and gives an empty text rather than an exception.
  const double* d = std::get_if<double>(&v);
  switch (line.op) {
    case CVnPrintLine::kHeader:
    case CVnPrintLine::kString:
      if (const CVnString* s = std::get_if<CVnString>(&v)) return s->toUtf8();
      break;
    case CVnPrintLine::kPoint:
      if (const OdGePoint3d* p = std::get_if<OdGePoint3d>(&v)) return coordinates(db, {p->x, p->y, p->z});
      break;
    case CVnPrintLine::kPoint2d:
      if (const OdGePoint2d* p = std::get_if<OdGePoint2d>(&v)) return coordinates(db, {p->x, p->y});
      break;
    case CVnPrintLine::kDist:
    case CVnPrintLine::kWidth:
      if (d) return formatDistance(db, *d);
      break;
    case CVnPrintLine::kAngle:
      if (d) return formatAngle(db, *d);
      break;
    case CVnPrintLine::kArea:
      // Areas follow the drawing only in its scientific setting; with feet and inches they are
      // still plain decimals.
      if (d) return db && db->getLUNITS() == 1 ? scientific(*d, precision) : formatFixed(*d, precision);
      break;
    case CVnPrintLine::kScale:
      if (d) return shortest(*d);
      break;
    case CVnPrintLine::kInt:
      if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
      break;
    case CVnPrintLine::kBool:
      if (const bool* b = std::get_if<bool>(&v)) return *b ? "Yes" : "No";
      break;
    case CVnPrintLine::kVector3d:
      if (const OdGeVector3d* p = std::get_if<OdGeVector3d>(&v))
        return "X = " + formatFixed(p->x, precision) + "  Y = " + formatFixed(p->y, precision) +
               "  Z = " + formatFixed(p->z, precision);
      break;
  }
  return "";
}

namespace {
// The length of the UTF-8 sequence at p (1 to 4), or 0 where none starts.
size_t utf8Length(const unsigned char* p, const unsigned char* end) {
  // p must be before end, because the first byte is read without a check.
  unsigned c = *p;
  if (c < 0x80) return 1;
  // C0 and C1 could only start overlong two-byte forms, and F5 upwards would lie past U+10FFFF, so
  // none of them counts as a start.
  size_t n = c >= 0xC2 && c <= 0xDF ? 2 : (c >= 0xE0 && c <= 0xEF ? 3 : (c >= 0xF0 && c <= 0xF4 ? 4 : 0));
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (n == 0 || static_cast<size_t>(end - p) < n) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  // Overlong three- and four-byte forms, surrogates and code points above U+10FFFF.
  if (c == 0xE0 && p[1] < 0xA0) return 0;
  if (c == 0xED && p[1] >= 0xA0) return 0;
  if (c == 0xF0 && p[1] < 0x90) return 0;
  if (c == 0xF4 && p[1] >= 0x90) return 0;
  return n;
}
}  // namespace

bool isValidUtf8(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    size_t n = utf8Length(p, end);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

std::string shownValue(const std::string& text, size_t limit) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  for (size_t shown = 0; p < end; ++shown) {
    // limit counts shown characters or escapes, not bytes. The test runs only while text remains,
    // so with limit 3 "abc" stays whole and "abcd" becomes "abc...".
    if (shown == limit) return out + "...";
    size_t n = utf8Length(p, end);
    unsigned c = *p;
    if (n == 0) {
      // One bad byte is shown, such as \xFF, and the scan goes on at the very next byte, so valid
      // text after it is still readable.
      out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
      n = 1;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      out += std::string("\\u00") + kHex[c >> 4] + kHex[c & 15];
    } else {
      out.append(reinterpret_cast<const char*>(p), n);
    }
    p += n;
  }
  return out;
}

std::vector<std::string> splitShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  const size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    // A # starts a comment only where a word could begin: a#b is one word. The scan ends here, so
    // whatever follows is dropped.
    if (c == '#' && !inWord) break;
    // Set before the quotes are handled, so that '' yields an empty word instead of nothing.
    inWord = true;
    if (c == '\\') {
      // An escaped newline joins lines; a backslash at the very end stands for nothing.
      if (i + 1 < n && line[i + 1] != '\n') word += line[i + 1];
      ++i;
    } else if (c == '\'') {
      // Text in single quotes is taken as it stands, backslashes included, and joins its
      // neighbours: a'b c'd is the one word "ab cd".
      size_t close = line.find('\'', i + 1);
      if (close == std::string::npos) throw BadInput("unterminated single quote in: " + shownValue(line));
      word += line.substr(i + 1, close - i - 1);
      i = close;
    } else if (c == '"') {
      for (++i; i < n && line[i] != '"'; ++i) {
        // Inside double quotes a backslash escapes only these.
        if (line[i] == '\\' && i + 1 < n && std::strchr("$`\"\\\n", line[i + 1])) {
          ++i;
          if (line[i] != '\n') word += line[i];
        } else {
          word += line[i];
        }
      }
      // Reaching n means the loop found no closing quote; otherwise i is on that quote and the
      // outer loop steps past it.
      if (i >= n) throw BadInput("unterminated double quote in: " + shownValue(line));
    } else {
      word += c;
    }
  }
  // The last word has no blank after it to push it.
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace vnhost
