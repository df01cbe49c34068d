#pragma once
// Attribute definitions: the static rows, the single-line and multiline rows, the annotative rows, and the
// printer.
#include "DbAttributeDefinition.h"
#include "DbText.h"
#include "VnAnnotativeRows.h"
#include "VnEntityPE.h"

struct CVnAttributeDefinitionAnnotativeTraits {
  using Sdk = OdDbAttributeDefinition;
  static constexpr const char* kContext = "CVnAttributeDefinitionPE";
  static constexpr const char* kCategory = "Text";
  static constexpr const char* kStyleRow = "TextStyle";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static const VnAnnotativeRename* renames(size_t& n);
  static double storedHeight(const OdDbAttributeDefinition* a) { return a->height(); }
  static double definedWidth(const OdDbAttributeDefinition*) { return 0.0; }
  // Aligned and Fit definitions size themselves between their points.
  static bool refusesSwitch(const OdDbAttributeDefinition* a) {
    return a->horizontalMode() == 3 || a->horizontalMode() == 5;
  }
};

class CVnAttributeDefinitionPE : public VnPropertyPE<CVnAttributeDefinitionPE, CVnEntityPE, OdDbAttributeDefinition>,
                                 public VnAnnotativeFamily<CVnAttributeDefinitionAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnAttributeDefinitionPE);

 public:
  static constexpr const char* kClassKey = "BlockAttributeDef";
  static constexpr bool kHasDynamic = true;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

  // The seven single-line and multiline rows, then the annotative rows.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
  static void GetAnnotativeScalingPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container);

#define VN_ATTDEF_GETSET(Name)                                                                            \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra); \
  static int Set##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,         \
                       const CVnVariant& extra);
#define VN_ATTDEF_READONLY(Name) static bool Is##Name##ReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  // Static rows.
  VN_ATTDEF_GETSET(Thickness)
  VN_ATTDEF_GETSET(Tag)
  VN_ATTDEF_GETSET(Prompt)
  VN_ATTDEF_GETSET(Value)
  VN_ATTDEF_GETSET(Style)
  VN_ATTDEF_GETSET(Height)
  VN_ATTDEF_GETSET(Rotation)
  VN_ATTDEF_GETSET(TextAligmentX)
  VN_ATTDEF_GETSET(TextAligmentY)
  VN_ATTDEF_GETSET(TextAligmentZ)
  VN_ATTDEF_GETSET(PositionX)
  VN_ATTDEF_GETSET(PositionY)
  VN_ATTDEF_GETSET(PositionZ)
  VN_ATTDEF_GETSET(Invisible)
  VN_ATTDEF_GETSET(Constant)
  VN_ATTDEF_GETSET(Verify)
  VN_ATTDEF_GETSET(Preset)
  VN_ATTDEF_GETSET(LockPosition)
  VN_ATTDEF_READONLY(Rotation)
  VN_ATTDEF_READONLY(TextAligmentX)
  VN_ATTDEF_READONLY(TextAligmentY)
  VN_ATTDEF_READONLY(TextAligmentZ)
  VN_ATTDEF_READONLY(PositionX)
  VN_ATTDEF_READONLY(PositionY)
  VN_ATTDEF_READONLY(PositionZ)

  // The one accessor trio of the seven dynamic rows, passing each call on by the row's name.
  VN_ATTDEF_GETSET(DynamicPropertyAttMultilines)
  VN_ATTDEF_READONLY(DynamicPropertyAttMultilines)
  VN_ATTDEF_GETSET(DynamicPropertyJustify)
  VN_ATTDEF_GETSET(WidthFactor)
  VN_ATTDEF_GETSET(Obliquing)
  VN_ATTDEF_GETSET(UpsideDown)
  VN_ATTDEF_GETSET(Backward)
  VN_ATTDEF_GETSET(Multilines)
  VN_ATTDEF_GETSET(MtextWidth)
  VN_ATTDEF_READONLY(DynamicPropertyJustify)
  VN_ATTDEF_READONLY(WidthFactor)
  VN_ATTDEF_READONLY(Obliquing)
  VN_ATTDEF_READONLY(UpsideDown)
  VN_ATTDEF_READONLY(Backward)
  VN_ATTDEF_READONLY(Multilines)
  VN_ATTDEF_READONLY(MtextWidth)
#undef VN_ATTDEF_GETSET
#undef VN_ATTDEF_READONLY
};

class CVnAttributeDefinitionInfo : public CVnPrintObjectInfoPE {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
  virtual void PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);
};
