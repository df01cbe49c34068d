#pragma once
// A text style's settings, read-only and untranslated.
#include "DbTextStyleTableRecord.h"
#include "VnPropertyPE.h"

// No run-time class of its own: it answers to the key class.
class CVnTextStylePE : public VnPropertyPE<CVnTextStylePE, CVnPropertyPEImpl, OdDbTextStyleTableRecord> {
 public:
  static constexpr const char* kClassKey = "TextStyle";
  static constexpr bool kHasDynamic = false;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

#define VN_STYLE_GET(Name) \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  VN_STYLE_GET(Name)
  VN_STYLE_GET(Font)
  VN_STYLE_GET(Height)
  VN_STYLE_GET(BigFont)
  VN_STYLE_GET(Angle)
  VN_STYLE_GET(Spacing)
  VN_STYLE_GET(Vertical)
  VN_STYLE_GET(Backwards)
  VN_STYLE_GET(UpsideDown)
#undef VN_STYLE_GET
};
