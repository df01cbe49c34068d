#pragma once
// Block references: an ordinary reference or a revision cloud (a reference with "PE_CLOUD" xdata), the parameters of
// a dynamic block, the attribute values and the annotative rows of the block, every row made per request; and the
// printer of block references, external references, clouds and multiple inserts.
#include "DbBlockReference.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

// What a dynamic-block parameter row stands for: the position of its property in the reference's property list.
struct VnDynBlockProperty {
  int property;
};
// What an attribute row stands for: the tag as read and its occurrence among the reference's attributes.
struct VnBlockAttribute {
  CVnString tag;
  unsigned index;
};
using CVnDynBlockDescription = VnDataDescription<VnDynBlockProperty>;
using CVnAttributeDescription = VnDataDescription<VnBlockAttribute>;

class CVnBlockReferencePE : public VnPropertyPE<CVnBlockReferencePE, CVnEntityPE, OdDbBlockReference> {
  OD_RX_DECLARE_MEMBERS(CVnBlockReferencePE);

 public:
  static constexpr const char* kClassKey = "Block";
  // Every row made per request, for a block reference only.
  static const VnDynamicTable& dynamicRows();
  // The common linetype scale is read-only for block references but multiple inserts.
  static VnAdjustmentTable adjustments();

  // "Reference" for a block of an external reference, "Cloud" for a revision cloud, else "Block".
  CVnString GetClassName(OdDbObject* object) override;
};

class CVnBlockReferenceInfo : public VnAnnotatedPrinter<CVnBlockReferenceInfo, OdDbBlockReference> {
 public:
  // "CLOUD", "EXTERNAL REFERENCE", "INSERT OF BLOCK" or "BLOCK REFERENCE", untranslated.
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbBlockReference* reference, VnPrintOut& out);
};
