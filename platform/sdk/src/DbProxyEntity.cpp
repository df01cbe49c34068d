/*
 * Supplies the macro-defined members of the proxy entity, based on OdDbEntity.
 */
#include "DbProxyEntity.h"

OD_DB_DEFINE_MEMBERS(OdDbProxyEntity, OdDbEntity)
