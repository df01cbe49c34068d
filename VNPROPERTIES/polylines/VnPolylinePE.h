#pragma once
// The lightweight polyline: its vertices one at a time in the working plane, segment and global widths,
// elevation, area as unit text, length, closure and linetype generation; and its printer.
#include "DbPolyline.h"
#include "module/VnEntityPE.h"

class CVnPolylinePE : public VnPropertyPE<CVnPolylinePE, CVnEntityPE, OdDbPolyline> {
  OD_RX_DECLARE_MEMBERS(CVnPolylinePE);

 public:
  static constexpr const char* kClassKey = "PolyLine";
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
  static CVnVariant GetArea(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
};

class CVnPolylineInfo : public VnPrinter<CVnPolylineInfo, OdDbPolyline> {
 public:
  void printBody(OdDbPolyline* pline, VnPrintOut& out);
};
