/*
 * Keeps the state of a viewport: its frame, the view shown in it, scale, frozen layers, clipping,
 * and the UCS icon, snap and grid settings. Paired setters such as setOn and setOff write opposite
 * values to one shared flag but are traced under separate names. The annotation scale is kept as a
 * name and resolved through the owning database when asked for.
 */
#include "DbViewport.h"

#include <algorithm>

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbViewport, OdDbEntity)

void OdDbViewport::setCenterPoint(const OdGePoint3d& p) {
  writePoint("setCenterPoint", m_center, p);
}
void OdDbViewport::setHeight(double h) {
  writeFinite("setHeight", m_height, h);
}
void OdDbViewport::setWidth(double w) {
  writeFinite("setWidth", m_width, w);
}
void OdDbViewport::setNumber(std::int16_t n) {
  writeValue("setNumber", m_number, n);
}
void OdDbViewport::setViewCenter(const OdGePoint2d& p) {
  // Tests both coordinates before the write, so a bad point leaves the old centre in place.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw OdError(eInvalidInput, "non-finite point");
  writeValue("setViewCenter", m_viewCenter, p);
}
void OdDbViewport::setViewTarget(const OdGePoint3d& p) {
  writePoint("setViewTarget", m_viewTarget, p);
}
void OdDbViewport::setViewHeight(double h) {
  // Written as a negated comparison so that NaN is refused along with zero and negative heights.
  // Infinity gets past this test and is left to writeFinite.
  if (!(h > 0.0)) throw OdError(eInvalidInput, "view height");
  writeFinite("setViewHeight", m_viewHeight, h);
}
void OdDbViewport::setOn() {
  writeValue("setOn", m_on, true);
}
void OdDbViewport::setOff() {
  writeValue("setOff", m_on, false);
}
void OdDbViewport::setLocked() {
  writeValue("setLocked", m_locked, true);
}
void OdDbViewport::setUnlocked() {
  writeValue("setUnlocked", m_locked, false);
}
void OdDbViewport::setCustomScale(double s) {
  if (!(s > 0.0)) throw OdError(eInvalidInput, "custom scale");
  writeFinite("setCustomScale", m_customScale, s);
  // Set after the factor is written, so a factor that throws leaves the previous standard scale in
  // force.
  m_standardScale = kCustomScale;
}
void OdDbViewport::setStandardScale(StandardScaleType t) {
  // Changes the scale type alone; m_customScale keeps its last value.
  writeEnum("setStandardScale", m_standardScale, t, kScaleToFit, k100_1);
}
OdResult OdDbViewport::setShadePlot(ShadePlotType t) {
  // Out-of-range types are reported by result code here, before writeEnum sees them.
  if (t < kAsDisplayed || t > kRendered) return eInvalidInput;
  writeEnum("setShadePlot", m_shadePlot, t, kAsDisplayed, kRendered);
  return eOk;
}
void OdDbViewport::setUcsPerViewport(bool on) {
  writeValue("setUcsPerViewport", m_ucsPerViewport, on);
}

OdDbAnnotationScalePtr OdDbViewport::annotationScale() const {
  // Looked up afresh on each call, so the answer follows the database's current scales. Without a
  // database, or when the name is not found, the result is a null pointer.
  const OdDbScaleEntry* s = database() ? database()->findScale(m_annoScale) : nullptr;
  if (!s) return OdDbAnnotationScalePtr();
  // Builds a new object from the entry, so changing it does not alter the viewport.
  return OdRxObjectImpl<OdDbAnnotationScale>::createObject(s->name, s->factor());
}
OdResult OdDbViewport::setAnnotationScale(const OdDbAnnotationScale* scale) {
  if (!scale) return eNullPtr;
  OdString name;
  scale->getName(name);
  // Accepts a scale by name only if the database knows it; the factor carried by the argument is
  // not compared.
  if (!database() || !database()->findScale(name)) return eInvalidInput;
  writeValue("setAnnotationScale", m_annoScale, name);
  return eOk;
}
void OdDbViewport::setAnnotationScaleName(const OdString& name) {
  // Stores the name without a lookup, which also works before the viewport has a database.
  // annotationScale returns null until the name can be found. The trace name is the same as for
  // setAnnotationScale.
  writeValue("setAnnotationScale", m_annoScale, name);
}

void OdDbViewport::setNonRectClipEntityId(const OdDbObjectId& id) {
  writeValue("setNonRectClipEntityId", m_clipEntity, id);
}
void OdDbViewport::setNonRectClipOn(bool on) {
  writeValue("setNonRectClipOn", m_clipOn, on);
}

void OdDbViewport::freezeLayersInViewport(const OdDbObjectIdArray& ids) {
  assertWriteEnabled();
  // Records the number of ids requested, not the number newly frozen.
  traceCall("freezeLayersInViewport", std::to_string(ids.size()));
  // Keeps the list free of duplicates, including repeats within ids: with A frozen, passing A, B,
  // B appends a single B.
  for (const auto& id : ids)
    if (!isLayerFrozenInViewport(id)) m_frozen.append(id);
}
void OdDbViewport::thawAllLayersInViewport() {
  assertWriteEnabled();
  traceCall("thawAllLayersInViewport");
  m_frozen.clear();
}
bool OdDbViewport::isLayerFrozenInViewport(const OdDbObjectId& layer) const {
  // A linear search, so freezing many layers costs time proportional to the list for each id.
  return std::find(m_frozen.begin(), m_frozen.end(), layer) != m_frozen.end();
}

void OdDbViewport::setUcsIconVisible() {
  writeValue("setUcsIconVisible", m_ucsIconVisible, true);
}
void OdDbViewport::setUcsIconInvisible() {
  writeValue("setUcsIconInvisible", m_ucsIconVisible, false);
}
void OdDbViewport::setIconEnabled(bool on) {
  writeValue("setIconEnabled", m_iconEnabled, on);
}
void OdDbViewport::setIconAtOrigin(bool on) {
  writeValue("setIconAtOrigin", m_iconAtOrigin, on);
}
void OdDbViewport::setUcsName(const OdDbObjectId& id) {
  writeValue("setUcsName", m_ucsName, id);
}

void OdDbViewport::setSnapOn() {
  writeValue("setSnapOn", m_snapOn, true);
}
void OdDbViewport::setSnapOff() {
  writeValue("setSnapOff", m_snapOn, false);
}
void OdDbViewport::setSnapIsometric() {
  // Isometric and standard snap are two values of one flag, separate from whether snap is on.
  writeValue("setSnapIsometric", m_snapIso, true);
}
void OdDbViewport::setSnapStandard() {
  writeValue("setSnapStandard", m_snapIso, false);
}
void OdDbViewport::setSnapAngle(double a) {
  writeFinite("setSnapAngle", m_snapAngle, a);
}
void OdDbViewport::setSnapBasePoint(const OdGePoint2d& p) {
  writeValue("setSnapBasePoint", m_snapBase, p);
}
void OdDbViewport::setSnapIncrement(const OdGeVector2d& v) {
  writeValue("setSnapIncrement", m_snapIncrement, v);
}
void OdDbViewport::setSnapIsoPair(std::uint16_t n) {
  writeValue("setSnapIsoPair", m_snapIsoPair, n);
}
void OdDbViewport::setGridOn() {
  writeValue("setGridOn", m_gridOn, true);
}
void OdDbViewport::setGridOff() {
  writeValue("setGridOff", m_gridOn, false);
}
void OdDbViewport::setGridAdaptive(bool on) {
  writeValue("setGridAdaptive", m_gridAdaptive, on);
}
void OdDbViewport::setGridBoundToLimits(bool on) {
  writeValue("setGridBoundToLimits", m_gridBound, on);
}
void OdDbViewport::setGridFollow(bool on) {
  writeValue("setGridFollow", m_gridFollow, on);
}
void OdDbViewport::setGridIncrement(const OdGeVector2d& v) {
  writeValue("setGridIncrement", m_gridIncrement, v);
}
void OdDbViewport::setGridMajor(std::uint16_t n) {
  writeValue("setGridMajor", m_gridMajor, n);
}
