#pragma once
// Block references: an ordinary reference or a revision cloud (a reference with "PE_CLOUD" xdata), the parameters of
// a dynamic block, the attribute values and the annotative rows of the block, every row made per request; and the
// printer of block references, external references, clouds and multiple inserts.
#include "DbBlockReference.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"
#include "module/VnLinetypeScaleLock.h"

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
  static constexpr bool kHasDynamic = true;

  // "Reference" for a block of an external reference, "Cloud" for a revision cloud, else "Block".
  CVnString GetClassName(OdDbObject* object) override;
  // Also makes the common linetype scale read-only for block references, once per load.
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override;
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;

  // The read-only test installed on the common linetype-scale row: block references but multiple inserts are
  // read-only; every other object is handed to the test found there.
  static bool IsLinetypeScaleReadOnlyTest(OdDbObject* object, CVnPropertyDescription* description);
  // This class's link in the chain of tests on that row, with the test it replaced.
  static inline VnLinetypeScaleChain m_LinetypeScale_original;
};

class CVnBlockReferenceInfo : public VnAnnotatedPrinter<CVnBlockReferenceInfo, OdDbBlockReference> {
 public:
  // "CLOUD", "EXTERNAL REFERENCE", "INSERT OF BLOCK" or "BLOCK REFERENCE", untranslated.
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbBlockReference* reference, VnPrintOut& out);
};
