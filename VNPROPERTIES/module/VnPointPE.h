#pragma once
// The point: thickness and position in the working plane; and its printer.
#include "DbPoint.h"
#include "VnEntityPE.h"

class CVnPointPE : public VnPropertyPE<CVnPointPE, CVnEntityPE, OdDbPoint> {
  OD_RX_DECLARE_MEMBERS(CVnPointPE);

 public:
  static constexpr const char* kClassKey = "Point";
  static constexpr bool kHasDynamic = false;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

#define VN_POINT_ACCESSORS(Name)                                                                          \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra); \
  static int Set##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,         \
                       const CVnVariant& extra);
  VN_POINT_ACCESSORS(Thickness)
  VN_POINT_ACCESSORS(PositionX)
  VN_POINT_ACCESSORS(PositionY)
  VN_POINT_ACCESSORS(PositionZ)
#undef VN_POINT_ACCESSORS
};

class CVnPointInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
};
