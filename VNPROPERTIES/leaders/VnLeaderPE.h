#pragma once
// Leaders: the vertex selector with the chosen vertex's coordinates, style, type, arrowhead and the dimension
// variables a leader overrides, the annotative rows and match properties; and the printer.
#include "DbLeader.h"
#include "dimensions/VnDimensionPE.h"

struct CVnLeaderAnnotativeTraits : VnDimStyledAnnotativeTraits<OdDbLeader> {
  static constexpr const char* kContext = "CVnLeaderPE";
};

// How a leader or a tolerance frame (T) takes another dimension style: only a dimension-style record; the object
// takes its new style's annotativity, with DIMSCALE 0 under an annotative style and the current annotation
// scale's reciprocal when it stops being annotative. The null id keeps the style.
template <class T>
int vnSetAnnotatedDimStyle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                           const CVnVariant& extra);

class CVnLeaderPE : public VnPropertyPE<CVnLeaderPE, CVnEntityPE, OdDbLeader>,
                    public VnAnnotativeFamily<CVnLeaderAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnLeaderPE);

 public:
  static constexpr const char* kClassKey = "Leader";
  static VnRowTable rows();
  // "Annotative" and, while annotative, "Annotative Scale".
  using VnAnnotativeFamily<CVnLeaderAnnotativeTraits>::dynamicRows;
  // "DimStyle" takes its editor.
  static VnAdjustmentTable adjustments();
};

class CVnLeaderInfo : public VnAnnotatedPrinter<CVnLeaderInfo, OdDbLeader> {
 public:
  void printBody(OdDbLeader* leader, VnPrintOut& out);
  virtual void PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context);
};
