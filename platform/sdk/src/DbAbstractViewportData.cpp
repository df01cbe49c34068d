/*
 * Attaches two extension objects to the viewport class, one for icon settings and UCS name, one
 * for the view's field size. Both receive a plain OdRxObject and go through viewportOf(), so for
 * null or an object of another class getters give false, zero or a null id and setters do nothing.
 */
#include "DbAbstractViewportData.h"

#include "AbstractViewPE.h"
#include "DbViewport.h"

OD_RX_DEFINE_MEMBERS_NOCTOR(OdDbAbstractViewportData, OdRxObject, "OdDbAbstractViewportData")

namespace {
OdDbViewport* viewportOf(const OdRxObject* o) {
  // The const is cast away so that getters and setters can share this one helper.
  return o && o->isKindOf(OdDbViewport::desc()) ? static_cast<OdDbViewport*>(const_cast<OdRxObject*>(o)) : nullptr;
}

class ViewportData : public OdDbAbstractViewportData {
 public:
  // Reference counting does nothing because the instances are static objects that a release must
  // not delete.
  void addRef() override {}
  void release() override {}
  bool iconEnabled(const OdRxObject* v) const override { return viewportOf(v) && viewportOf(v)->iconEnabled(); }
  void setIconEnabled(OdRxObject* v, bool on) const override {
    if (viewportOf(v)) viewportOf(v)->setIconEnabled(on);
  }
  bool iconAtOrigin(const OdRxObject* v) const override { return viewportOf(v) && viewportOf(v)->iconAtOrigin(); }
  void setIconAtOrigin(OdRxObject* v, bool on) const override {
    if (viewportOf(v)) viewportOf(v)->setIconAtOrigin(on);
  }
  OdDbObjectId ucsName(const OdRxObject* v) const override {
    return viewportOf(v) ? viewportOf(v)->ucsName() : OdDbObjectId();
  }
};

// The view of a viewport: its view height, and the width in the entity's proportions.
class ViewportView : public OdAbstractViewPE {
 public:
  void addRef() override {}
  void release() override {}
  // Gives the world axes whatever object is passed.
  void getUcs(const OdRxObject*, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const override {
    origin = OdGePoint3d();
    xAxis = OdGeVector3d(1, 0, 0);
    yAxis = OdGeVector3d(0, 1, 0);
  }
  double fieldHeight(const OdRxObject* v) const override { return viewportOf(v) ? viewportOf(v)->viewHeight() : 0.0; }
  double fieldWidth(const OdRxObject* v) const override {
    const OdDbViewport* p = viewportOf(v);
    if (!p) return 0.0;
    // A viewport 8 wide and 4 high with view height 10 shows a width of 20. Without a positive
    // height the field is taken as square.
    return p->height() > 0.0 ? p->viewHeight() * p->width() / p->height() : p->viewHeight();
  }
};

ViewportData g_data;
ViewportView g_view;
}  // namespace

void odAttachViewportExtensions() {
  OdDbViewport::desc()->addX(OdDbAbstractViewportData::desc(), &g_data);
  OdDbViewport::desc()->addX(OdAbstractViewPE::desc(), &g_view);
}
// Undoes the attachment in reverse order; the static objects themselves live on.
void odDetachViewportExtensions() {
  OdDbViewport::desc()->delX(OdAbstractViewPE::desc());
  OdDbViewport::desc()->delX(OdDbAbstractViewportData::desc());
}
