#pragma once
// Multileaders: style, arrowhead and leader-line rows, the rows of the present content (block, text or
// tolerance), landing and annotative rows, match properties; and the printer.
#include "DbMLeader.h"
#include "leaders/VnLeaderPE.h"

struct CVnMLeaderAnnotativeTraits : VnDimStyledAnnotativeTraits<OdDbMLeader> {
  static constexpr const char* kContext = "CVnMLeaderPE";
};

class CVnMLeaderPE : public VnPropertyPE<CVnMLeaderPE, CVnEntityPE, OdDbMLeader>,
                     public VnAnnotativeFamily<CVnMLeaderAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnMLeaderPE);

 public:
  static constexpr const char* kClassKey = "MultiLeader";
  static VnRowTable rows();
  // The general rows and the rows of the content.
  static const VnDynamicTable& dynamicRows();
  // "Multi leader Style" takes its editor.
  static VnAdjustmentTable adjustments();
};

class CVnMLeaderInfo : public VnAnnotatedPrinter<CVnMLeaderInfo, OdDbMLeader> {
 public:
  void printBody(OdDbMLeader* leader, VnPrintOut& out);
};
