/*
 * Turns single values into listing text, one overload per type, with no state between calls.
 */
#include "VnToString.h"

#include <cmath>
#include <cstdio>
#include <string>

CVnString toString(int value) {
  return CVnString(std::to_wstring(value));
}

CVnString toString(double value) {
  // NaN never equals itself, so the search below could not succeed for it.
  if (std::isnan(value)) return CVnString(L"nan");
  if (std::isinf(value)) return CVnString(value < 0 ? L"-inf" : L"inf");
  char buf[32];
  // Stops at the first precision that reads back unchanged: 0.25 fails as 0.2 with one digit and
  // passes with two. Seventeen digits are enough for any double, so the buffer always ends with a
  // faithful text.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return CVnString(QString::fromLatin1(buf));
}

CVnString toString(bool value) {
  return CVnString(value ? L"true" : L"false");
}

CVnString toString(const OdString& value) {
  return CVnString(value);
}

CVnString toString(const OdCmColor& value) {
  switch (value.colorMethod()) {
    case OdCmEntityColor::kByLayer:
      return CVnString(L"ByLayer");
    case OdCmEntityColor::kByBlock:
      return CVnString(L"ByBlock");
    case OdCmEntityColor::kNone:
      return CVnString(L"None");
    case OdCmEntityColor::kForeground:
      return CVnString(L"Foreground");
    case OdCmEntityColor::kByColor:
      return CVnString(std::to_wstring(value.red()) + L"," + std::to_wstring(value.green()) + L"," +
                       std::to_wstring(value.blue()));
    default:
      // The cast selects the int overload, so the index prints as a plain number.
      return toString(static_cast<int>(value.colorIndex()));
  }
}

CVnString toString(OdDbObjectId value) {
  return value.isNull() ? CVnString(L"0") : CVnString(value.getHandle().ascii());
}
