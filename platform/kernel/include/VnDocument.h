#pragma once
// The host's documents: the active drawing and its working plane.
#include "DbDatabase.h"
#include "Ge.h"
#include "VnKernel.h"

class VN_KERNEL_API WorkingPlaneManager {
 public:
  explicit WorkingPlaneManager(OdDbDatabase* db) : m_db(db) {}
  // The drawing's current working plane.
  OdGePlane GetWorkingPlane() const;

 private:
  OdDbDatabase* m_db;
};

class VN_KERNEL_API CVnDatabase {
 public:
  explicit CVnDatabase(OdDbDatabase* db) : m_db(db) {}
  OdDbDatabase* GetOdDbDatabase() const { return m_db; }

 private:
  OdDbDatabase* m_db;
};

class VN_KERNEL_API CVnDocument {
 public:
  explicit CVnDocument(OdDbDatabase* db) : m_db(db), m_wpm(db), m_vnDb(db) {}
  OdDbDatabase* GetDatabase() const { return m_db; }
  CVnDatabase* GetVnDatabase() { return &m_vnDb; }
  WorkingPlaneManager* GetWorkingPlaneManager() { return &m_wpm; }
  // Whether the palette shows the document in tile form.
  bool IsTileForm() const { return m_tileForm; }
  void SetTileForm(bool on) { m_tileForm = on; }

 private:
  OdDbDatabase* m_db;
  WorkingPlaneManager m_wpm;
  CVnDatabase m_vnDb;
  bool m_tileForm = false;
};

// The host makes a document active; null when none is.
VN_KERNEL_API CVnDocument* vnActiveDocument();
VN_KERNEL_API void vnSetActiveDocument(CVnDocument* doc);
#define ACTIVE_DOCUMENT() vnActiveDocument()
