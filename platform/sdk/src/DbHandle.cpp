#include "DbHandle.h"

#include <cstdint>
#include <string>

OdString OdDbHandle::ascii() const {
  // Upper-case hexadecimal without leading zeros, written straight into the wide string: lists of members and
  // the palette's handle rows ask for it per object.
  wchar_t buf[17];
  wchar_t* end = buf + 16;
  wchar_t* at = end;
  std::uint64_t v = m_v;
  do {
    *--at = L"0123456789ABCDEF"[v & 0xF];
    v >>= 4;
  } while (v);
  return OdString(std::wstring(at, end));
}

bool OdDbHandle::fromAscii(const OdString& s, OdDbHandle& out) {
  if (s.isEmpty() || s.getLength() > 16) return false;
  std::uint64_t v = 0;
  for (wchar_t c : s.str()) {
    int d;
    if (c >= L'0' && c <= L'9')
      d = c - L'0';
    else if (c >= L'a' && c <= L'f')
      d = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F')
      d = c - L'A' + 10;
    else
      return false;
    v = v * 16 + static_cast<std::uint64_t>(d);
  }
  out = OdDbHandle(v);
  return true;
}
