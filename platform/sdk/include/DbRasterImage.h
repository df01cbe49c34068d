#pragma once
// Raster images and their definitions, and wipeouts, which the SDK models as images without a picture.
#include <cstdint>

#include "DbEntity.h"

// The picture an image shows: its file, its size in pixels and its resolution.
class OD_SDK_API OdDbRasterImageDef : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbRasterImageDef);

 public:
  static OdSmartPtr<OdDbRasterImageDef> createObject() { return odCreateObject<OdDbRasterImageDef>(); }

  OdString sourceFileName() const { return m_source; }
  void setSourceFileName(const OdString& path);
  // Width and height in pixels.
  OdGeVector2d size() const { return m_size; }
  void setSize(const OdGeVector2d& pixels);
  // Millimetres per pixel across and up.
  OdGeVector2d resolutionMMPerPixel() const { return m_mmPerPixel; }
  void setResolutionMMPerPixel(const OdGeVector2d& mm);
  // 0: the picture has no resolution units.
  int resolutionUnits() const { return m_units; }
  void setResolutionUnits(int units);

 private:
  OdString m_source;
  OdGeVector2d m_size{1, 1};
  OdGeVector2d m_mmPerPixel{1, 1};
  int m_units = 0;
};
using OdDbRasterImageDefPtr = OdSmartPtr<OdDbRasterImageDef>;

class OD_SDK_API OdDbRasterImage : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbRasterImage);

 public:
  enum ImageDisplayOpt : int { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };

  static OdSmartPtr<OdDbRasterImage> createObject() { return odCreateObject<OdDbRasterImage>(); }

  // World coordinates: the corner the image is placed at, its width along u and its height along v.
  void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;
  // Raises OdError(eInvalidInput) for a non-finite value or a zero u or v.
  void setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v);

  OdDbObjectId imageDefId() const { return m_def; }
  void setImageDefId(const OdDbObjectId& id);

  std::int8_t brightness() const { return m_brightness; }
  void setBrightness(std::int8_t value);
  std::int8_t contrast() const { return m_contrast; }
  void setContrast(std::int8_t value);
  std::int8_t fade() const { return m_fade; }
  void setFade(std::int8_t value);

  bool isSetDisplayOpt(ImageDisplayOpt option) const { return (m_options & option) != 0; }
  void setDisplayOpt(ImageDisplayOpt option, bool on);

 private:
  OdGePoint3d m_origin;
  OdGeVector3d m_u{1, 0, 0}, m_v{0, 1, 0};
  OdDbObjectId m_def;
  std::int8_t m_brightness = 50, m_contrast = 50, m_fade = 0;
  int m_options = kShow;
};
using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;

class OD_SDK_API OdDbWipeout : public OdDbRasterImage {
  OD_RX_DECLARE_MEMBERS(OdDbWipeout);

 public:
  static OdSmartPtr<OdDbWipeout> createObject() { return odCreateObject<OdDbWipeout>(); }
};
using OdDbWipeoutPtr = OdSmartPtr<OdDbWipeout>;
