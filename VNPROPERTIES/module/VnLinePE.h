#pragma once
// The line: thickness, end points in the working plane, deltas, length and angle; and its printer.
#include "DbLine.h"
#include "VnEntityPE.h"

class CVnLinePE : public VnPropertyPE<CVnLinePE, CVnEntityPE, OdDbLine> {
  OD_RX_DECLARE_MEMBERS(CVnLinePE);

 public:
  static constexpr const char* kClassKey = "Line";
  static constexpr bool kHasDynamic = false;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

#define VN_LINE_ACCESSORS(Name)                                                                           \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra); \
  static int Set##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,         \
                       const CVnVariant& extra);
  VN_LINE_ACCESSORS(Thickness)
  VN_LINE_ACCESSORS(StartX)
  VN_LINE_ACCESSORS(StartY)
  VN_LINE_ACCESSORS(StartZ)
  VN_LINE_ACCESSORS(EndX)
  VN_LINE_ACCESSORS(EndY)
  VN_LINE_ACCESSORS(EndZ)
#undef VN_LINE_ACCESSORS
  static CVnVariant GetDeltaX(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetDeltaY(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetDeltaZ(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetLength(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetAngle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
};

class CVnLineInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
};
