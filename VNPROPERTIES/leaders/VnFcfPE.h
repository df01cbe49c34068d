#pragma once
// Geometric-tolerance frames: the insertion point in the working plane, style, text settings, overall scale and
// dimension-line colour, the annotative rows and match properties; and the printer.
#include "DbFcf.h"
#include "leaders/VnLeaderPE.h"

struct CVnFcfAnnotativeTraits : VnDimStyledAnnotativeTraits<OdDbFcf> {
  static constexpr const char* kContext = "CVnFcfPE";
  static constexpr const char* kStyleRow = "TextStyle";
  static constexpr const char* kStyleCategory = "Text";
};

class CVnFcfPE : public VnPropertyPE<CVnFcfPE, CVnEntityPE, OdDbFcf>,
                 public VnAnnotativeFamily<CVnFcfAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnFcfPE);

 public:
  static constexpr const char* kClassKey = "Tolerance";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // Gives "Dim style" and "TextStyle" their editors and adds the annotative rows.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
};

class CVnFcfInfo : public VnAnnotatedPrinter<CVnFcfInfo, OdDbFcf> {
 public:
  void printBody(OdDbFcf* frame, VnPrintOut& out);
  virtual void PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context);
};
