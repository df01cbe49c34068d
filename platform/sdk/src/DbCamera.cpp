/*
 * Defines the run-time class members of the camera entity.
 */
#include "DbCamera.h"

OD_DB_DEFINE_MEMBERS(OdDbCamera, OdDbEntity)
