#include "DbHandle.h"

#include <cstdio>

OdString OdDbHandle::ascii() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(m_v));
  return OdString(buf);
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
