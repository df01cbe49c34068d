#pragma once
// Single-line text: its rows, justification, annotative rows, and its printer.
#include "DbText.h"
#include "VnAnnotativeRows.h"
#include "VnEntityPE.h"

struct CVnTextAnnotativeTraits {
  using Sdk = OdDbText;
  static constexpr const char* kContext = "CVnTextPE";
  static constexpr const char* kCategory = "Text";
  static constexpr const char* kStyleRow = "TextStyle";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = true;
  static const VnAnnotativeRename* renames(size_t& n);
  static double storedHeight(const OdDbText* t) { return t->height(); }
  static double definedWidth(const OdDbText*) { return 0.0; }
  // Aligned and Fit texts size themselves between their points.
  static bool refusesSwitch(const OdDbText* t) { return t->horizontalMode() == 3 || t->horizontalMode() == 5; }
};

class CVnTextPE : public VnPropertyPE<CVnTextPE, CVnEntityPE, OdDbText>,
                  public VnAnnotativeFamily<CVnTextAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnTextPE);

 public:
  static constexpr const char* kClassKey = "Simplenote";
  static constexpr bool kHasDynamic = true;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;

#define VN_TEXT_GETSET(Name)                                                                              \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra); \
  static int Set##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,         \
                       const CVnVariant& extra);
#define VN_TEXT_READONLY(Name) static bool Is##Name##ReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  VN_TEXT_GETSET(Thickness)
  VN_TEXT_GETSET(Contents)
  VN_TEXT_GETSET(Style)
  VN_TEXT_GETSET(Justify)
  VN_TEXT_GETSET(Height)
  VN_TEXT_GETSET(Rotation)
  VN_TEXT_GETSET(WidthFactor)
  VN_TEXT_GETSET(Obliquing)
  VN_TEXT_GETSET(TextAligmentX)
  VN_TEXT_GETSET(TextAligmentY)
  VN_TEXT_GETSET(TextAligmentZ)
  VN_TEXT_GETSET(PositionX)
  VN_TEXT_GETSET(PositionY)
  VN_TEXT_GETSET(PositionZ)
  VN_TEXT_GETSET(UpsideDown)
  VN_TEXT_GETSET(Backward)
  VN_TEXT_GETSET(MATCHPROP_Text)
  VN_TEXT_READONLY(Rotation)
  VN_TEXT_READONLY(TextAligmentX)
  VN_TEXT_READONLY(TextAligmentY)
  VN_TEXT_READONLY(TextAligmentZ)
  VN_TEXT_READONLY(PositionX)
  VN_TEXT_READONLY(PositionY)
  VN_TEXT_READONLY(PositionZ)
  VN_TEXT_READONLY(UpsideDown)
  VN_TEXT_READONLY(Backward)
#undef VN_TEXT_GETSET
#undef VN_TEXT_READONLY
};

// The annotation lines every annotative family's printer writes after the header.
void vnPrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);

class CVnTextInfo : public CVnPrintObjectInfoPE {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
  virtual void PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);
};
