/*
 * Setters for a family of surface entities: isoline densities on the base class, and sweep, loft
 * and revolve data on the derived ones. Nearly all of them pass the method name, the field and the
 * new value to a write helper. setSweepVec takes the steps itself: assert write access, check,
 * trace, store.
 */
#include "DbSurface.h"

OD_DB_DEFINE_MEMBERS(OdDbSurface, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbExtrudedSurface, OdDbSurface)
OD_DB_DEFINE_MEMBERS(OdDbLoftedSurface, OdDbSurface)
OD_DB_DEFINE_MEMBERS(OdDbPlaneSurface, OdDbSurface)
OD_DB_DEFINE_MEMBERS(OdDbRevolvedSurface, OdDbSurface)
OD_DB_DEFINE_MEMBERS(OdDbSweptSurface, OdDbSurface)

OdResult OdDbSurface::setUIsolineDensity(OdUInt16 n) {
  writeValue("setUIsolineDensity", m_u, n);
  return eOk;
}
OdResult OdDbSurface::setVIsolineDensity(OdUInt16 n) {
  writeValue("setVIsolineDensity", m_v, n);
  return eOk;
}

void OdDbExtrudedSurface::setHeight(double h) {
  writeFinite("setHeight", m_height, h);
}
OdResult OdDbExtrudedSurface::setSweepOptions(const OdDbSweepOptions& options) {
  writeValue("setSweepOptions", m_options, options);
  return eOk;
}
void OdDbExtrudedSurface::setSweepVec(const OdGeVector3d& v) {
  assertWriteEnabled();
  // A zero vector gives no direction to sweep along, so it is refused before the call is traced.
  // Other vectors are stored as given, with their length.
  if (v.isZeroLength()) throw OdError(eInvalidInput, "zero vector");
  traceCall("setSweepVec");
  m_sweepVec = v;
}

OdResult OdDbLoftedSurface::setLoftOptions(const OdDbLoftOptions& options) {
  writeValue("setLoftOptions", m_options, options);
  return eOk;
}

void OdDbRevolvedSurface::setRevolveAngle(double a) {
  writeFinite("setRevolveAngle", m_angle, a);
}
void OdDbRevolvedSurface::setAxisPnt(const OdGePoint3d& p) {
  writePoint("setAxisPnt", m_axisPnt, p);
}
void OdDbRevolvedSurface::setAxisVec(const OdGeVector3d& v) {
  writeNormal("setAxisVec", m_axisVec, v);
}

OdResult OdDbSweptSurface::setSweepOptions(const OdDbSweepOptions& options) {
  writeValue("setSweepOptions", m_options, options);
  return eOk;
}
