#include "DbOrdinateDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbOrdinateDimension, OdDbDimension)
