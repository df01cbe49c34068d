/*
 * Holds the setters of an image definition and of the image entity that refers to it by id. The
 * definition carries the source path, pixel size and resolution; the entity carries its placement,
 * display options and brightness, contrast and fade. Placement is an origin with two edge vectors,
 * checked and replaced as a set.
 */
#include "DbRasterImage.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject)
OD_DB_DEFINE_MEMBERS(OdDbRasterImage, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbWipeout, OdDbRasterImage)

void OdDbRasterImageDef::setSourceFileName(const OdString& path) {
  writeValue("setSourceFileName", m_source, path);
}
void OdDbRasterImageDef::setSize(const OdGeVector2d& pixels) {
  writeValue("setSize", m_size, pixels);
}
void OdDbRasterImageDef::setResolutionMMPerPixel(const OdGeVector2d& mm) {
  writeValue("setResolutionMMPerPixel", m_mmPerPixel, mm);
}
void OdDbRasterImageDef::setResolutionUnits(int units) {
  writeValue("setResolutionUnits", m_units, units);
}

namespace {
bool finite(const OdGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const {
  assertReadEnabled();
  origin = m_origin;
  u = m_u;
  v = m_v;
}

void OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v) {
  assertWriteEnabled();
  // All three are tested before any is stored, so a refused call cannot leave a mix of old and
  // new. A zero-length u or v would leave the image without extent in that direction.
  if (!finite(origin.asVector()) || !finite(u) || !finite(v) || u.length() == 0.0 || v.length() == 0.0)
    throw OdError(eInvalidInput, "setOrientation");
  traceCall("setOrientation");
  m_origin = origin;
  m_u = u;
  m_v = v;
}

void OdDbRasterImage::setImageDefId(const OdDbObjectId& id) {
  writeValue("setImageDefId", m_def, id);
}
void OdDbRasterImage::setBrightness(std::int8_t value) {
  writeValue("setBrightness", m_brightness, value);
}
void OdDbRasterImage::setContrast(std::int8_t value) {
  writeValue("setContrast", m_contrast, value);
}
void OdDbRasterImage::setFade(std::int8_t value) {
  writeValue("setFade", m_fade, value);
}
void OdDbRasterImage::setDisplayOpt(ImageDisplayOpt option, bool on) {
  assertWriteEnabled();
  traceCall("setDisplayOpt", std::to_string(static_cast<int>(option)) + (on ? ",1" : ",0"));
  // The options are bits in one mask, so the others survive: from a mask of 5, switching 4 off
  // leaves 1, and switching it on again gives 5.
  m_options = on ? (m_options | option) : (m_options & ~option);
}
