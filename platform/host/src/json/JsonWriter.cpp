/*
 * Appends JSON text to the end of the caller's string, leaving what is already there. Text is
 * checked first: valid UTF-8 is escaped byte by byte, while anything else is wrapped in a Json
 * value and dumped. Finite numbers go through the JSON library's digit formatter, and the array
 * form only puts brackets and commas around them.
 */
#include "JsonWriter.h"

#include <cmath>

namespace vnhost {

namespace {

const char* const kHex = "0123456789abcdef";

bool validUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned char c = *p;
    // n is the count of continuation bytes the lead byte calls for, 4 marking a byte that cannot
    // lead. C3 gives 1, so C3 A9 decodes to (3 << 6) | 0x29 = 0xE9.
    size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
    if (n == 4 || static_cast<size_t>(end - p) <= n) return false;
    unsigned long cp = n == 0 ? c : c & (0x3F >> n);
    for (size_t k = 1; k <= n; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[k] & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    static const unsigned long kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    p += n + 1;
  }
  return true;
}

}  // namespace

void writeJsonText(std::string& out, std::string_view s) {
  // Texts that are not valid UTF-8 go through dump itself, which mends them.
  if (!validUtf8(s)) {
    writeJson(out, Json(std::string(s)));
    return;
  }
  out += '"';
  for (char ch : s) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the c < 0x20 test below.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void writeJsonNumber(std::string& out, double d) {
  if (std::isnan(d)) {
    out += "\"nan\"";
  } else if (std::isinf(d)) {
    out += d > 0 ? "\"inf\"" : "\"-inf\"";
  } else {
    // dump's own formatter, so that every digit is the same.
    char digits[64];
    // The result has no terminating zero, so the length comes from end.
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, d);
    out.append(digits, static_cast<std::size_t>(end - digits));
  }
}

void writeJsonNumbers(std::string& out, std::initializer_list<double> numbers) {
  out += '[';
  for (const double* d = numbers.begin(); d != numbers.end(); ++d) {
    if (d != numbers.begin()) out += ',';
    writeJsonNumber(out, *d);
  }
  out += ']';
}

void writeJson(std::string& out, const Json& j) {
  // Indent -1 keeps the text on one line, and false leaves non-ASCII characters unescaped, as
  // writeJsonText does.
  out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vnhost
