/*
 * Holds an entity's colour and its transparency as two small value types, each a method code plus
 * the data that code may need. Setting an index, an RGB triple or an alpha also sets the method,
 * while setting the method alone leaves the stored data as it was. Equality therefore looks at the
 * method first and compares only the data that this method uses.
 */
#pragma once
// Colours and transparencies of entities.
#include <cstdint>

#include "OdString.h"

#ifndef OD_SDK_API
// Default visibility keeps the classes exported from a shared library even when it is built with
// hidden symbols; a definition made earlier wins.
#define OD_SDK_API __attribute__((visibility("default")))
#endif

namespace OdCmEntityColor {
enum ColorMethod : std::uint8_t {
  kByLayer = 0xC0,
  kByBlock = 0xC1,
  kByColor = 0xC2,
  kByACI = 0xC3,
  kByPen = 0xC4,
  kForeground = 0xC5,
  kByDgnIndex = 0xC7,
  kNone = 0xC8,
};
}

class OD_SDK_API OdCmColor {
 public:
  OdCmColor() = default;
  explicit OdCmColor(OdCmEntityColor::ColorMethod m) : m_method(m) {}
  static OdCmColor fromIndex(int aci) {
    OdCmColor c;
    c.setColorIndex(aci);
    return c;
  }
  static OdCmColor fromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    OdCmColor c;
    c.setRGB(r, g, b);
    return c;
  }

  OdCmEntityColor::ColorMethod colorMethod() const { return m_method; }
  // Changes the method alone. Index and channels keep their values, so going back to kByColor
  // brings the former RGB back.
  void setColorMethod(OdCmEntityColor::ColorMethod m) { m_method = m; }
  bool isByLayer() const { return m_method == OdCmEntityColor::kByLayer; }
  bool isByBlock() const { return m_method == OdCmEntityColor::kByBlock; }
  bool isByACI() const { return m_method == OdCmEntityColor::kByACI; }
  bool isByColor() const { return m_method == OdCmEntityColor::kByColor; }
  bool isNone() const { return m_method == OdCmEntityColor::kNone; }
  bool isForeground() const { return m_method == OdCmEntityColor::kForeground; }
  std::int16_t colorIndex() const { return m_index; }
  // Index 257 is no colour at all.
  void setColorIndex(int aci) {
    // 257 gives kNone and any other number kByACI, 0 and 256 included; the index is stored in both
    // cases.
    m_method = aci == kACInone ? OdCmEntityColor::kNone : OdCmEntityColor::kByACI;
    m_index = static_cast<std::int16_t>(aci);
  }
  static constexpr int kACInone = 257;
  void setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    m_method = OdCmEntityColor::kByColor;
    m_r = r;
    m_g = g;
    m_b = b;
  }
  std::uint8_t red() const { return m_r; }
  std::uint8_t green() const { return m_g; }
  std::uint8_t blue() const { return m_b; }

  friend bool operator==(const OdCmColor& a, const OdCmColor& b) {
    // Leftover data does not count: a colour given index 1 and then switched to kByLayer equals a
    // default one, though their indexes are 1 and 256.
    if (a.m_method != b.m_method) return false;
    if (a.isByACI()) return a.m_index == b.m_index;
    if (a.isByColor()) return a.m_r == b.m_r && a.m_g == b.m_g && a.m_b == b.m_b;
    return true;
  }
  friend bool operator!=(const OdCmColor& a, const OdCmColor& b) { return !(a == b); }

 private:
  OdCmEntityColor::ColorMethod m_method = OdCmEntityColor::kByLayer;
  std::int16_t m_index = 256;
  std::uint8_t m_r = 0, m_g = 0, m_b = 0;
};

class OD_SDK_API OdCmTransparency {
 public:
  enum transparencyMethod { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };
  OdCmTransparency() = default;
  explicit OdCmTransparency(transparencyMethod m) : m_method(m) {}
  // A plain number lands here and an enumerator in the constructor above, so OdCmTransparency(2)
  // means alpha 2, not kByAlpha.
  explicit OdCmTransparency(std::uint8_t alpha) : m_method(kByAlpha), m_alpha(alpha) {}

  transparencyMethod method() const { return m_method; }
  // Leaves alpha alone: kByAlpha set on a default object gives alpha 255.
  void setMethod(transparencyMethod m) { m_method = m; }
  std::uint8_t alpha() const { return m_alpha; }
  void setAlpha(std::uint8_t a) {
    m_method = kByAlpha;
    m_alpha = a;
  }
  bool isByLayer() const { return m_method == kByLayer; }
  bool isByBlock() const { return m_method == kByBlock; }
  bool isByAlpha() const { return m_method == kByAlpha; }

  friend bool operator==(const OdCmTransparency& a, const OdCmTransparency& b) {
    return a.m_method == b.m_method && (a.m_method != kByAlpha || a.m_alpha == b.m_alpha);
  }
  friend bool operator!=(const OdCmTransparency& a, const OdCmTransparency& b) { return !(a == b); }

 private:
  transparencyMethod m_method = kByLayer;
  std::uint8_t m_alpha = 255;
};
