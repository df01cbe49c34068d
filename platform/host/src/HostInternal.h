#pragma once
// What the host library's sources share.
#include "DbDatabase.h"

namespace vnhost {

// Registers the SDK's classes once per process; they stay registered while drawings may still exist.
void ensureSdk();

// The drawing's records that a file would list (the file's own and those made since, such as the default
// records), after those already in listed.
OdDbObjectIdArray recordsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed);
// The top-level objects: listed, then those added to model space since.
OdDbObjectIdArray objectsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed);

}  // namespace vnhost
