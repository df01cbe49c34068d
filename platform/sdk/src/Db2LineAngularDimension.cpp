#include "Db2LineAngularDimension.h"

OD_DB_DEFINE_MEMBERS(OdDb2LineAngularDimension, OdDbDimension)
