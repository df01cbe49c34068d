#include "DbCurve.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbCurve, OdDbEntity)

OdResult OdDbCurve::getStartPoint(OdGePoint3d&) const {
  return eNotImplemented;
}
OdResult OdDbCurve::getEndPoint(OdGePoint3d&) const {
  return eNotImplemented;
}
