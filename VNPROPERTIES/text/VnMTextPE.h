#pragma once
// Multiline text: its rows (attachment kept in place, rotation in the working plane, line spacing), its
// annotative and sheet-size rows, and its printer.
#include "DbMText.h"
#include "VnAnnotativeRows.h"
#include "VnEntityPE.h"

struct CVnMTextAnnotativeTraits {
  using Sdk = OdDbMText;
  static constexpr const char* kContext = "CVnMTextPE";
  static constexpr const char* kCategory = "Text";
  static constexpr const char* kStyleRow = "Style";
  static constexpr bool kSheetWidth = true;
  static constexpr bool kMatchOrientation = true;
  // The height row first, then the width row.
  static const VnAnnotativeRename* renames(size_t& n);
  static double storedHeight(const OdDbMText* t) { return t->textHeight(); }
  static double definedWidth(const OdDbMText* t) { return t->width(); }
  // A multiline text can switch annotativity whatever its layout.
  static bool refusesSwitch(const OdDbMText*) { return false; }
};

class CVnMTextPE : public VnPropertyPE<CVnMTextPE, CVnEntityPE, OdDbMText>,
                   public VnAnnotativeFamily<CVnMTextAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnMTextPE);

 public:
  static constexpr const char* kClassKey = "Note";
  static constexpr bool kHasDynamic = true;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;

#define VN_MTEXT_GETSET(Name)                                                                            \
  static CVnVariant Get##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra); \
  static int Set##Name(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,       \
                       const CVnVariant& extra);
  VN_MTEXT_GETSET(Contents)
  VN_MTEXT_GETSET(Style)
  VN_MTEXT_GETSET(Justify)
  VN_MTEXT_GETSET(Direction)
  VN_MTEXT_GETSET(Width)
  VN_MTEXT_GETSET(TextHeight)
  VN_MTEXT_GETSET(Rotation)
  VN_MTEXT_GETSET(BackgroundMask)
  VN_MTEXT_GETSET(LineSpaceFactor)
  VN_MTEXT_GETSET(LineSpaceDist)
  VN_MTEXT_GETSET(LineSpaceStyle)
  VN_MTEXT_GETSET(PositionX)
  VN_MTEXT_GETSET(PositionY)
  VN_MTEXT_GETSET(PositionZ)
  VN_MTEXT_GETSET(MATCHPROP_Text)
#undef VN_MTEXT_GETSET
  static bool IsRotationReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};

class CVnMTextInfo : public CVnPrintObjectInfoPE {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
  virtual void PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);
};
