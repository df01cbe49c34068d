#pragma once
// Handles: the ids objects keep across saves.
#include <cstdint>

#include "OdString.h"

class OD_SDK_API OdDbHandle {
 public:
  OdDbHandle() = default;
  OdDbHandle(std::uint64_t v) : m_v(v) {}
  // Hexadecimal digits, upper case, no leading zeros.
  OdString ascii() const;
  static bool fromAscii(const OdString& s, OdDbHandle& out);
  bool isNull() const { return m_v == 0; }
  operator std::uint64_t() const { return m_v; }

 private:
  std::uint64_t m_v = 0;
};
