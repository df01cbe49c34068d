#pragma once
// Multiline text: its rows (attachment kept in place, rotation in the working plane, line spacing), its
// annotative and sheet-size rows, and its printer.
#include "DbMText.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

struct CVnMTextAnnotativeTraits : VnAnnotativeDefaults<OdDbMText> {
  using Sdk = OdDbMText;
  static constexpr const char* kContext = "CVnMTextPE";
  static constexpr const char* kCategory = "Text";
  static constexpr bool kSheetWidth = true;
  static constexpr bool kMatchOrientation = true;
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
  static VnRowTable rows();
  using VnAnnotativeFamily<CVnMTextAnnotativeTraits>::dynamicRows;
  // The style row's editor; the height and width are the model ones while annotative.
  static VnAdjustmentTable adjustments();
};

class CVnMTextInfo : public VnAnnotatedPrinter<CVnMTextInfo, OdDbMText> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbMText* text, VnPrintOut& out);
};
