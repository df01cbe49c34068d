#pragma once
// Multileaders: style, arrowhead and leader-line rows, the rows of the present content (block, text or
// tolerance), landing and annotative rows, match properties; and the printer.
#include "DbMLeader.h"
#include "leaders/VnLeaderPE.h"

struct CVnMLeaderAnnotativeTraits : VnDimStyledAnnotativeTraits<OdDbMLeader> {
  static constexpr const char* kContext = "CVnMLeaderPE";
  // The style row is retyped by the class itself: it takes the multileader-style editor.
  static constexpr const char* kStyleRow = nullptr;
};

class CVnMLeaderPE : public VnPropertyPE<CVnMLeaderPE, CVnEntityPE, OdDbMLeader>,
                     public VnAnnotativeFamily<CVnMLeaderAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnMLeaderPE);

 public:
  static constexpr const char* kClassKey = "MultiLeader";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // Gives "Multi leader Style" its editor and adds the general rows and the rows of the content.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
};

class CVnMLeaderInfo : public VnAnnotatedPrinter<CVnMLeaderInfo, OdDbMLeader> {
 public:
  void printBody(OdDbMLeader* leader, VnPrintOut& out);
};
