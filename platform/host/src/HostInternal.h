#pragma once
// What the host library's sources share.
#include <signal.h>

#include <string>

#include "DbDatabase.h"
#include "VnHost.h"

namespace vnhost {

// Registers the SDK's classes once per process; they stay registered while drawings may still exist.
void ensureSdk();

// The drawing's records that a file would list (the file's own and those made since, such as the default
// records), after those already in listed.
OdDbObjectIdArray recordsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed);
// The top-level objects: listed, then those added to model space since.
OdDbObjectIdArray objectsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed);

// The drawing's text as saveDrawingJson gives it, each object's text dumped from a JSON value of its keys: the
// form the save writes straight, kept to check it against.
std::string saveDrawingJsonBuilt(const Drawing& drawing);

// While it lives, SIGINT and SIGTERM remove the file at path and then end the process as they would have, so that
// an interrupted save leaves no partly written temporary file. One save at a time.
class TemporaryFileGuard {
 public:
  explicit TemporaryFileGuard(const std::string& path);
  ~TemporaryFileGuard();
  TemporaryFileGuard(const TemporaryFileGuard&) = delete;
  TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
  // The file is renamed into place: a signal no longer removes it.
  void release();

 private:
  std::string m_path;
};

// While it lives, or until released, SIGINT and SIGTERM wait: made before a temporary file and released once its
// guard is in place, so that no interrupt comes between the two.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld() { release(); }
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;
  void release();

 private:
  sigset_t m_before{};
  bool m_held = true;
};

}  // namespace vnhost
