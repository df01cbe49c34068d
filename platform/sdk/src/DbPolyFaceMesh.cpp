#include "DbPolyFaceMesh.h"

OD_DB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity)
