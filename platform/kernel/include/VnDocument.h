#pragma once
// The host's documents: the active drawing and its working plane.
#include "DbDatabase.h"
#include "Ge.h"
#include "RxObject.h"
#include "VnKernel.h"

class VN_KERNEL_API WorkingPlaneManager {
 public:
  explicit WorkingPlaneManager(OdDbDatabase* db) : m_db(db) {}
  // The drawing's current working plane.
  OdGePlane GetWorkingPlane() const;

 private:
  OdDbDatabase* m_db;
};

// The document's active view. Its coordinate system is the drawing's working plane unless one of its own is set;
// it answers it through the view extension OdAbstractViewPE, which x() hands out.
class VN_KERNEL_API CVnView : public OdRxObject {
 public:
  explicit CVnView(OdDbDatabase* db) : m_db(db) {}
  void addRef() override {}
  void release() override {}
  OdRxObject* x(const OdRxClass* pClass) const override;

  void GetUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  void SetUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  // Back to the drawing's working plane.
  void ClearUcs() { m_own = false; }
  // The view's coordinate system as a matrix from its own coordinates to the world's.
  OdGeMatrix3d GetCoordinateSystemMatrix() const;

 private:
  OdDbDatabase* m_db;
  bool m_own = false;
  OdGePoint3d m_origin;
  OdGeVector3d m_x{1, 0, 0}, m_y{0, 1, 0};
};

using DocumentView = CVnView;

class VN_KERNEL_API CVnDatabase {
 public:
  explicit CVnDatabase(OdDbDatabase* db) : m_db(db) {}
  OdDbDatabase* GetOdDbDatabase() const { return m_db; }

 private:
  OdDbDatabase* m_db;
};

class VN_KERNEL_API CVnDocument {
 public:
  explicit CVnDocument(OdDbDatabase* db) : m_db(db), m_wpm(db), m_vnDb(db), m_view(db) {}
  OdDbDatabase* GetDatabase() const { return m_db; }
  CVnDatabase* GetVnDatabase() { return &m_vnDb; }
  WorkingPlaneManager* GetWorkingPlaneManager() { return &m_wpm; }
  // The view the document shows.
  CVnView* GetActiveView() { return &m_view; }
  // Whether the palette shows the document in tile form.
  bool IsTileForm() const { return m_tileForm; }
  void SetTileForm(bool on) { m_tileForm = on; }

 private:
  OdDbDatabase* m_db;
  WorkingPlaneManager m_wpm;
  CVnDatabase m_vnDb;
  CVnView m_view;
  bool m_tileForm = false;
};

// The host makes a document active; null when none is.
VN_KERNEL_API CVnDocument* vnActiveDocument();
VN_KERNEL_API void vnSetActiveDocument(CVnDocument* doc);
#define ACTIVE_DOCUMENT() vnActiveDocument()
