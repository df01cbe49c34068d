#pragma once
// The protocol extension through which a view object answers its view settings.
#include "Ge.h"
#include "RxObject.h"

class OD_SDK_API OdAbstractViewPE : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdAbstractViewPE);

 public:
  // The user coordinate system of the view: its origin and X and Y axes.
  virtual void getUcs(const OdRxObject* view, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const = 0;
  // The width and height of the part of model space the view shows; 0 for a view that shows none.
  virtual double fieldWidth(const OdRxObject* view) const;
  virtual double fieldHeight(const OdRxObject* view) const;
};
using OdAbstractViewPEPtr = OdSmartPtr<OdAbstractViewPE>;
