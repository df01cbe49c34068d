/*
 * Expands the member definitions of the abstract vertex entity class.
 */
#include "DbVertex.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbVertex, OdDbEntity)
