/*
 * Splits an underlay into a definition, which names the source file and item and carries the load
 * state, and a reference, which places it in the drawing with its own display settings and layer
 * list. A reference points to its definition by object id. Bad scale, contrast and fade values
 * throw, whereas a bad layer index comes back as a result code.
 */
#include "DbUnderlayReference.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbUnderlayDefinition, OdDbObject)
OD_DB_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition)
OD_DB_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition)
OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbUnderlayReference, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbDgnReference, OdDbUnderlayReference)
OD_DB_DEFINE_MEMBERS(OdDbPdfReference, OdDbUnderlayReference)

void OdDbUnderlayDefinition::setItemName(const OdString& name) {
  writeValue("setItemName", m_itemName, name);
}
void OdDbUnderlayDefinition::setSourceFileName(const OdString& path) {
  writeValue("setSourceFileName", m_source, path);
}
void OdDbUnderlayDefinition::setLoadedExtents(const OdGePoint2d& min, const OdGePoint2d& max) {
  // Traced as "load". The item is stored before the flag is raised, so a write that throws does
  // not mark the definition as loaded.
  writeValue("load", m_item, OdDbUnderlayItem(min, max));
  m_loaded = true;
}
void OdDbUnderlayDefinition::unload() {
  // Only the flag drops; m_item keeps the extents of the last load.
  writeValue("unload", m_loaded, false);
}

void OdDbUnderlayReference::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbUnderlayReference::setScaleFactors(const OdGeScale3d& s) {
  assertWriteEnabled();
  // All three factors are checked before the scale is stored, so it is never half replaced.
  // Negative factors pass, while zero, infinite and NaN ones throw.
  for (double f : {s.sx, s.sy, s.sz})
    if (!std::isfinite(f) || f == 0.0) throw OdError(eInvalidInput, "setScaleFactors");
  traceCall("setScaleFactors");
  m_scale = s;
}
void OdDbUnderlayReference::setRotation(double radians) {
  writeFinite("setRotation", m_rotation, radians);
}
void OdDbUnderlayReference::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
void OdDbUnderlayReference::setDefinitionId(const OdDbObjectId& id) {
  writeValue("setDefinitionId", m_definition, id);
}
void OdDbUnderlayReference::setContrast(std::uint8_t value) {
  // The type is unsigned, so only the upper bound needs a test; 100 itself is accepted.
  if (value > 100) throw OdError(eInvalidInput, "setContrast");
  writeValue("setContrast", m_contrast, value);
}
void OdDbUnderlayReference::setFade(std::uint8_t value) {
  if (value > 100) throw OdError(eInvalidInput, "setFade");
  writeValue("setFade", m_fade, value);
}
void OdDbUnderlayReference::setIsMonochrome(bool on) {
  writeValue("setIsMonochrome", m_monochrome, on);
}
void OdDbUnderlayReference::setIsAdjustedForBackground(bool on) {
  writeValue("setIsAdjustedForBackground", m_adjusted, on);
}
void OdDbUnderlayReference::setIsOn(bool on) {
  writeValue("setIsOn", m_on, on);
}
void OdDbUnderlayReference::setIsClipped(bool on) {
  writeValue("setIsClipped", m_clipped, on);
}

OdResult OdDbUnderlayReference::getUnderlayLayer(int index, OdUnderlayLayer& layer) const {
  assertReadEnabled();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. On failure the caller's layer is left untouched.
  if (index < 0 || static_cast<size_t>(index) >= m_layers.size()) return eInvalidInput;
  layer = m_layers[static_cast<size_t>(index)];
  return eOk;
}
OdResult OdDbUnderlayReference::setUnderlayLayer(int index, const OdUnderlayLayer& layer) {
  assertWriteEnabled();
  // Overwrites an existing entry and cannot extend the list: with 3 layers, index 3 is refused.
  // Use setUnderlayLayers to change the count. The trace entry follows this test, so refused calls
  // leave none.
  if (index < 0 || static_cast<size_t>(index) >= m_layers.size()) return eInvalidInput;
  traceCall("setUnderlayLayer");
  m_layers[static_cast<size_t>(index)] = layer;
  return eOk;
}
void OdDbUnderlayReference::setUnderlayLayers(const std::vector<OdUnderlayLayer>& layers) {
  writeValue("setUnderlayLayers", m_layers, layers);
}
