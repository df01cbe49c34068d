/*
 * Supplies the layout class's macro-defined members, with OdDbObject as its base.
 */
#include "DbLayout.h"

OD_DB_DEFINE_MEMBERS(OdDbLayout, OdDbObject)
