#pragma once
// Single-line text: its rows, justification, annotative rows, and its printer.
#include "DbText.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

struct CVnTextAnnotativeTraits : VnAnnotativeDefaults<OdDbText> {
  using Sdk = OdDbText;
  static constexpr const char* kContext = "CVnTextPE";
  static constexpr const char* kCategory = "Text";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = true;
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
  static VnRowTable rows();
  using VnAnnotativeFamily<CVnTextAnnotativeTraits>::dynamicRows;
  // The style row's editor; the height is the model height while annotative.
  static VnAdjustmentTable adjustments();
};

class CVnTextInfo : public VnAnnotatedPrinter<CVnTextInfo, OdDbText> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbText* text, VnPrintOut& out);
};
