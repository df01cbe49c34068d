#pragma once
// DGN underlays: the underlay rows with "Model Name", and the listing of placement, flags and the corners of the
// underlay's full extents.
#include "DbUnderlayReference.h"
#include "module/VnEntityPE.h"

class CVnDgnReferencePE : public VnPropertyPE<CVnDgnReferencePE, CVnEntityPE, OdDbDgnReference> {
  OD_RX_DECLARE_MEMBERS(CVnDgnReferencePE);

 public:
  static constexpr const char* kClassKey = "DGN Underlay";
  static VnRowTable rows();
};

class CVnDgnReferenceInfo : public VnPrinter<CVnDgnReferenceInfo, OdDbDgnReference> {
 public:
  void printBody(OdDbDgnReference* underlay, VnPrintOut& out);
  // Appends the four corners of the item's extents placed, scaled and turned as the underlay is: 5100, or -5001
  // while the underlay has no definition or its file is not loaded.
  int getNonClippedDGNVertices(const OdSmartPtr<OdDbDgnReference>& underlay, OdArray<OdGePoint3d>& corners);
};
