#pragma once
// The 2D polyline: its selectable vertices one at a time in the working plane, segment and global widths,
// elevation, area, length, fit type, closure and linetype generation; and its printer.
#include "Db2dPolyline.h"
#include "module/VnEntityPE.h"

class CVn2dPolylinePE : public VnPropertyPE<CVn2dPolylinePE, CVnEntityPE, OdDb2dPolyline> {
  OD_RX_DECLARE_MEMBERS(CVn2dPolylinePE);

 public:
  static constexpr const char* kClassKey = "2D PolyLine";
  static VnRowTable rows();

  static CVnVariant GetVertexX(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetVertexX(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                        const CVnVariant& extra);
  static CVnVariant GetVertexY(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetVertexY(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                        const CVnVariant& extra);
  static bool IsVertexXReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static bool IsVertexYReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetStartSegmentWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetStartSegmentWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                  const CVnVariant& extra);
  static CVnVariant GetEndSegmentWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetEndSegmentWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                const CVnVariant& extra);
  static CVnVariant GetGlobalWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetGlobalWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                            const CVnVariant& extra);
  static int SetFitSmooth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
};

class CVn2dPolylineInfo : public VnPrinter<CVn2dPolylineInfo, OdDb2dPolyline> {
 public:
  void printBody(OdDb2dPolyline* pline, VnPrintOut& out);
};
