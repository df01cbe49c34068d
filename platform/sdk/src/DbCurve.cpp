/*
 * Answers these curve queries with "not implemented" and leaves the output argument untouched, so
 * a concrete curve overrides those it can answer, as the circle does for area.
 */
#include "DbCurve.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbCurve, OdDbEntity)

OdResult OdDbCurve::getStartPoint(OdGePoint3d&) const {
  return eNotImplemented;
}
OdResult OdDbCurve::getEndPoint(OdGePoint3d&) const {
  return eNotImplemented;
}
OdResult OdDbCurve::getArea(double&) const {
  return eNotImplemented;
}
OdResult OdDbCurve::getEndParam(double&) const {
  return eNotImplemented;
}
OdResult OdDbCurve::getDistAtParam(double, double&) const {
  return eNotImplemented;
}
