#pragma once
// The host's texts for a person: values in the drawing's units, and command lines split into words.
#include <string>
#include <vector>

#include "VnHost.h"

namespace vnhost {

// The text in UTF-8, as CVnString::toUtf8 gives it, without the round trip through a QString.
VN_HOST_API std::string utf8(const CVnString& s);
// A distance in the drawing's linear units and precision (LUNITS, LUPREC).
VN_HOST_API std::string formatDistance(const OdDbDatabase* db, double d);
// An angle given in radians, in the drawing's angular units and precision (AUNITS, AUPREC).
VN_HOST_API std::string formatAngle(const OdDbDatabase* db, double radians);
// A number with the precision given, independent of the C locale.
VN_HOST_API std::string formatFixed(double d, int precision);
// A number as a person reads it: the drawing's linear precision (LUPREC), without trailing zeros.
VN_HOST_API std::string formatNumber(const OdDbDatabase* db, double d);
// A palette value, as a short text; with a drawing, its numbers as formatNumber gives them.
VN_HOST_API std::string formatVariant(const CVnVariant& v, const OdDbDatabase* db = nullptr);
// The value of one listing line in the drawing's units.
VN_HOST_API std::string formatPrintValue(const OdDbDatabase* db, const CVnPrintLine& line);

// Whether the text is UTF-8: no overlong form, surrogate, code point above U+10FFFF or stray byte.
VN_HOST_API bool isValidUtf8(const std::string& text);
// A value as a message quotes it: cut after about 80 characters, with control characters, NUL and bytes that are
// not UTF-8 written as escapes (\n, \u0000, \xC0), so that a message is short and printable.
VN_HOST_API std::string shownValue(const std::string& text, size_t limit = 80);

// Splits a line into words as a POSIX shell does: blanks separate words, quotes group them, a backslash escapes,
// and a word starting with # begins a comment. BadInput for an unterminated quote.
VN_HOST_API std::vector<std::string> splitShellWords(const std::string& line);

}  // namespace vnhost
