/*
 * Turns a stored value into text, using the decimal places its format string asks for, and
 * forwards wide-character scanning to the C library.
 */
#include "OdValue.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

OdString OdValue::format(FormatOption) const {
  if (m_type == kString) return m_string;
  if (m_type != kDouble) return OdString();
  char buf[64];
  // Stays -1 when no precision is given. "%pr2" sets 2, so 3.14159 becomes "3.14"; one digit is
  // read.
  int places = -1;
  int at = m_format.find(L"%pr");
  if (at >= 0 && at + 3 < m_format.getLength()) {
    wchar_t d = m_format.getAt(at + 3);
    if (d >= L'0' && d <= L'9') places = d - L'0';
  }
  if (places >= 0) {
    std::snprintf(buf, sizeof buf, "%.*f", places, m_double);
  } else {
    // The shortest form that reads back the same number.
    for (int p = 1; p <= 17; ++p) {
      std::snprintf(buf, sizeof buf, "%.*g", p, m_double);
      // NaN never equals itself, so it needs its own way out.
      if (std::strtod(buf, nullptr) == m_double || std::isnan(m_double)) break;
    }
  }
  return OdString(buf);
}

int Od_vswscanfV(const wchar_t* buffer, const wchar_t* format, va_list args) {
  if (!buffer || !format) return -1;
  return std::vswscanf(buffer, format, args);
}
