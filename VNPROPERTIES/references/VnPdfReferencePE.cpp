/*
 * Supplies the PDF kind to the shared underlay templates: rows() returns their table for PdfKind,
 * which names the SDK classes, the definitions dictionary and the item row.
 */
#include "references/VnPdfReferencePE.h"

#include "references/VnUnderlayRows.h"

OD_RX_DEFINE_MEMBERS(CVnPdfReferencePE, CVnEntityPE, "CVnPdfReferencePE")

namespace {
struct PdfKind {
  using Ref = OdDbPdfReference;
  using Def = OdDbPdfDefinition;
  static constexpr const wchar_t* kDictionary = L"ACAD_PDFDEFINITIONS";
  static constexpr const char* kItemRow = "Page Number";
  static constexpr const wchar_t* kItemIcon = L":/Misc/Misc_PageNumber.png";
};
}  // namespace

VnRowTable CVnPdfReferencePE::rows() {
  return vnUnderlayRows<PdfKind>();
}
