#pragma once
// The 3D polyline: its vertices but the fit ones, one at a time in the working plane, its length, fit type and
// closure; and its printer.
#include "Db3dPolyline.h"
#include "module/VnEntityPE.h"

class CVn3dPolylinePE : public VnPropertyPE<CVn3dPolylinePE, CVnEntityPE, OdDb3dPolyline> {
  OD_RX_DECLARE_MEMBERS(CVn3dPolylinePE);

 public:
  static constexpr const char* kClassKey = "3D PolyLine";
  static VnRowTable rows();

  static int SetFitSmooth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
};

class CVn3dPolylineInfo : public VnPrinter<CVn3dPolylineInfo, OdDb3dPolyline> {
 public:
  void printBody(OdDb3dPolyline* pline, VnPrintOut& out);
};
