#pragma once
// OLE frames: the lower-left corner, the size and scale percentages, the aspect lock, type, print quality and
// source application; and the listing.
#include "DbOle2Frame.h"
#include "module/VnEntityPE.h"

class CVnOle2FramePE : public VnPropertyPE<CVnOle2FramePE, CVnEntityPE, OdDbOle2Frame> {
  OD_RX_DECLARE_MEMBERS(CVnOle2FramePE);

 public:
  static constexpr const char* kClassKey = "OLE";
  static VnRowTable rows();
};

class CVnOle2FrameInfo : public VnPrinter<CVnOle2FrameInfo, OdDbOle2Frame> {
 public:
  void printBody(OdDbOle2Frame* frame, VnPrintOut& out);
};
