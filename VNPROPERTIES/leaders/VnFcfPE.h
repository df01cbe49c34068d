#pragma once
// Geometric-tolerance frames: the insertion point in the working plane, style, text settings, overall scale and
// dimension-line colour, the annotative rows and match properties; and the printer.
#include "DbFcf.h"
#include "leaders/VnLeaderPE.h"

struct CVnFcfAnnotativeTraits : VnDimStyledAnnotativeTraits<OdDbFcf> {
  static constexpr const char* kContext = "CVnFcfPE";
};

class CVnFcfPE : public VnPropertyPE<CVnFcfPE, CVnEntityPE, OdDbFcf>,
                 public VnAnnotativeFamily<CVnFcfAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnFcfPE);

 public:
  static constexpr const char* kClassKey = "Tolerance";
  static VnRowTable rows();
  using VnAnnotativeFamily<CVnFcfAnnotativeTraits>::dynamicRows;
  // "Dim style" and "TextStyle" take their editors.
  static VnAdjustmentTable adjustments();
};

class CVnFcfInfo : public VnAnnotatedPrinter<CVnFcfInfo, OdDbFcf> {
 public:
  void printBody(OdDbFcf* frame, VnPrintOut& out);
  virtual void PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context);
};
