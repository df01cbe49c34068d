#pragma once
// Arc-aligned text: contents, sizes and spacing, the arc and the offsets.
#include "DbArcAlignedText.h"
#include "VnEntityPE.h"

class CVnArcAlignedTextPE : public VnPropertyPE<CVnArcAlignedTextPE, CVnEntityPE, OdDbArcAlignedText> {
  OD_RX_DECLARE_MEMBERS(CVnArcAlignedTextPE);

 public:
  static constexpr const char* kClassKey = "ArcAlignedText";
  static constexpr bool kHasDynamic = false;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

#define VN_AAT_GET(Name) \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
#define VN_AAT_GETSET(Name)                                                                       \
  VN_AAT_GET(Name)                                                                                \
  static int Set##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value, \
                       const CVnVariant& extra);
  VN_AAT_GETSET(Contents)
  VN_AAT_GETSET(Height)
  VN_AAT_GETSET(WidthFactor)
  VN_AAT_GETSET(CharSpacing)
  VN_AAT_GETSET(CenterX)
  VN_AAT_GETSET(CenterY)
  VN_AAT_GETSET(CenterZ)
  VN_AAT_GET(NormalX)
  VN_AAT_GET(NormalY)
  VN_AAT_GET(NormalZ)
  VN_AAT_GET(Radius)
  VN_AAT_GETSET(StartAngle)
  VN_AAT_GETSET(EndAngle)
  VN_AAT_GETSET(ArcOffset)
  VN_AAT_GETSET(LeftOffset)
  VN_AAT_GETSET(RightOffset)
#undef VN_AAT_GET
#undef VN_AAT_GETSET
  static bool IsCharSpacingReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};
