#pragma once
// Values written straight as the compact text Json::dump gives them (texts not UTF-8 mended as dump's replace
// mends them), without a JSON value made of them: the drawing file's save and the --json listings write this way.
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "VnHostJson.h"

namespace vnhost {

// A text as a JSON string.
void writeJsonText(std::string& out, std::string_view utf8);
// A double as doubleToJson(d) dumps: the shortest digits that read back, "nan", "inf" and "-inf" as strings.
void writeJsonNumber(std::string& out, double d);
// An array of numbers, each as writeJsonNumber writes it.
void writeJsonNumbers(std::string& out, std::initializer_list<double> numbers);
inline void writeJsonInteger(std::string& out, long long v) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}
inline void writeJsonBool(std::string& out, bool b) {
  out += b ? "true" : "false";
}
// An object's key and its colon; the key is plain ASCII that needs no escape.
inline void writeJsonKey(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}
// As colorToJson and transparencyToJson dump.
void writeJsonColor(std::string& out, const OdCmColor& color);
void writeJsonTransparency(std::string& out, const OdCmTransparency& t);
// Any value, through dump.
void writeJson(std::string& out, const Json& j);

}  // namespace vnhost
