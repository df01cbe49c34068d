#pragma once
// PDF underlays: the underlay rows with "Page Number"; the listing is the header only.
#include "DbUnderlayReference.h"
#include "module/VnEntityPE.h"

class CVnPdfReferencePE : public VnPropertyPE<CVnPdfReferencePE, CVnEntityPE, OdDbPdfReference> {
  OD_RX_DECLARE_MEMBERS(CVnPdfReferencePE);

 public:
  static constexpr const char* kClassKey = "PDF Underlay";
  static VnRowTable rows();
};

class CVnPdfReferenceInfo : public CVnPrintObjectInfoPE {};
