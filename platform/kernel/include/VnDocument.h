#pragma once
#include <cstdint>

// The host's documents: the active drawing and its working plane.
#include "DbDatabase.h"
#include "Ge.h"
#include "RxObject.h"
#include "VnKernel.h"
#include "VnString.h"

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
  // The number of the viewport the user works through (1: paper space itself).
  std::uint16_t GetCurrentViewportNumber() const;
  // The block the user works in: model space while the model tab is current or a layout viewport is active,
  // otherwise the current layout's sheet.
  OdDbObjectId GetActiveBlockId() const;
  bool IsTileMode() const;
  // The drawing's current annotation scale by name; a name the drawing has no scale of is refused (false).
  CVnString GetCurrentAnnotationScale() const;
  bool SetCurrentAnnotationScale(const CVnString& name);

 private:
  OdDbDatabase* m_db;
};

// The document's display; the stand-in counts its redraws and records them in the SDK trace.
class VN_KERNEL_API CVnDisplayDevice {
 public:
  void Redraw();
  int redraws() const { return m_redraws; }

 private:
  int m_redraws = 0;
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
  // Null while the document shows nothing.
  CVnDisplayDevice* GetVnDisplayDevice() { return m_hasDisplay ? &m_display : nullptr; }
  void SetHasDisplay(bool on) { m_hasDisplay = on; }

 private:
  OdDbDatabase* m_db;
  WorkingPlaneManager m_wpm;
  CVnDatabase m_vnDb;
  CVnView m_view;
  bool m_tileForm = false;
  CVnDisplayDevice m_display;
  bool m_hasDisplay = true;
};

// The layer-state service: saves the current layer state for undoing a change of layers; recorded in the trace.
class VN_KERNEL_API CVnLayErpHandler {
 public:
  static void SaveCurrentLayerState(CVnDocument* document);
};

// The host makes a document active; null when none is.
VN_KERNEL_API CVnDocument* vnActiveDocument();
VN_KERNEL_API void vnSetActiveDocument(CVnDocument* doc);
#define ACTIVE_DOCUMENT() vnActiveDocument()
