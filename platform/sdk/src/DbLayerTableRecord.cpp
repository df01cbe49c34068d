/*
 * Resolves a layer's properties for a given viewport and guards the layer against erasure. Each
 * property getter looks up the viewport's override entry with overrideFor and lets pick choose
 * between that entry's value and the layer's own.
 */
#include "DbLayerTableRecord.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord)

void OdDbLayerTableRecord::setDatabaseDefaults(OdDbDatabase* db) {
  // Only a null linetype is filled in, so one chosen earlier survives. A null database leaves the
  // record unchanged.
  if (db && m_ltype.isNull()) m_ltype = db->getLinetypeContinuousId();
}

OdResult OdDbLayerTableRecord::subErase(bool erasing) {
  const OdDbDatabase* db = database();
  // Layer "0" and the database's current layer must stay. Unerasing is let through, and so is a
  // record that has no database yet.
  if (erasing && db && (getName() == L"0" || db->getCLAYER() == objectId())) return eCannotBeErasedByCaller;
  return eOk;
}

// Returns the first entry for the viewport, or null if it has none. The pointer leads into
// m_overrides, so use it before that list changes.
const OdDbLayerTableRecord::ViewportOverride* OdDbLayerTableRecord::overrideFor(const OdDbObjectId& viewport) const {
  for (const auto& o : m_overrides)
    if (o.viewport == viewport) return &o;
  return nullptr;
}

namespace {
// Reads one property through two member pointers, a "has" flag and its value, so a single override
// can cover some properties and not others. With hasColor set and hasLinetype clear, the viewport
// gets its own colour but the layer's linetype. isOverride may be null when the caller doesn't
// need the answer.
template <class V>
V pick(const OdDbLayerTableRecord::ViewportOverride* o, bool OdDbLayerTableRecord::ViewportOverride::*has,
       V OdDbLayerTableRecord::ViewportOverride::*value, const V& own, bool* isOverride) {
  const bool overridden = o && o->*has;
  if (isOverride) *isOverride = overridden;
  return overridden ? o->*value : own;
}
}  // namespace

using VO = OdDbLayerTableRecord::ViewportOverride;
OdCmColor OdDbLayerTableRecord::color(const OdDbObjectId& vp, bool* isOverride) const {
  return pick(overrideFor(vp), &VO::hasColor, &VO::color, m_color, isOverride);
}
OdDbObjectId OdDbLayerTableRecord::linetypeObjectId(const OdDbObjectId& vp, bool* isOverride) const {
  return pick(overrideFor(vp), &VO::hasLinetype, &VO::linetype, m_ltype, isOverride);
}
OdDb::LineWeight OdDbLayerTableRecord::lineWeight(const OdDbObjectId& vp, bool* isOverride) const {
  return pick(overrideFor(vp), &VO::hasLineWeight, &VO::lineWeight, m_lw, isOverride);
}
OdString OdDbLayerTableRecord::plotStyleName(const OdDbObjectId& vp, bool* isOverride) const {
  return pick(overrideFor(vp), &VO::hasPlotStyle, &VO::plotStyle, m_plotStyle, isOverride);
}
OdCmTransparency OdDbLayerTableRecord::transparency(const OdDbObjectId& vp, bool* isOverride) const {
  return pick(overrideFor(vp), &VO::hasTransparency, &VO::transparency, m_transparency, isOverride);
}
