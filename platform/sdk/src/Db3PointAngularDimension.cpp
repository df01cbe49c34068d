#include "Db3PointAngularDimension.h"

OD_DB_DEFINE_MEMBERS(OdDb3PointAngularDimension, OdDbDimension)
