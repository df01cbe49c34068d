#pragma once
// Hatches and gradients: static rows, the pattern or gradient rows and the annotative rows rebuilt on every
// request, the additive area of several hatches, match properties, and the printer.
#include "DbHatch.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

class CVnHatchPE : public VnPropertyPE<CVnHatchPE, CVnEntityPE, OdDbHatch> {
  OD_RX_DECLARE_MEMBERS(CVnHatchPE);

 public:
  static constexpr const char* kClassKey = "Hatch";
  static VnRowTable rows();
  // The pattern or gradient rows, then the annotative rows and the additive area.
  static const VnDynamicTable& dynamicRows();

  CVnString GetClassName(OdDbObject* object) override;
};

class CVnHatchInfo : public VnAnnotatedPrinter<CVnHatchInfo, OdDbHatch> {
 public:
  void printBody(OdDbHatch* hatch, VnPrintOut& out);
};
