#pragma once
// The host's view of dynamic blocks.
#include "DbBlockReference.h"
#include "DbObjectId.h"
#include "VnString.h"

// The views are reference counted (made through OdRxObjectImpl) and released by the caller's smart pointer.

// The dynamic view of one block reference.
class VN_KERNEL_API CVnDynBlockReference : public OdRxObject {
 public:
  explicit CVnDynBlockReference(const OdDbBlockReference* reference) : m_reference(reference) {}
  // Whether the reference places a dynamic block.
  bool isDynamicBlock() const;
  // Its properties, hidden ones included, in the view's order.
  void getBlockProperties(OdArray<OdDbDynBlockReferencePropertyPtr>& properties) const;

 private:
  const OdDbBlockReference* m_reference;
};

using CVnDynBlockReferencePtr = OdSmartPtr<CVnDynBlockReference>;

// The view of one property; every question of a view of no property answers nothing.
class VN_KERNEL_API CVnDynBlockReferenceProperty : public OdRxObject {
 public:
  explicit CVnDynBlockReferenceProperty(const OdDbDynBlockReferencePropertyPtr& p) : m_p(p) {}
  bool isNull() const { return m_p.isNull(); }
  OdString propertyName() const;
  bool readOnly() const;
  bool show() const;
  OdString description() const;
  int unitsType() const;
  void getAllowedValues(OdArray<OdResBufPtr>& values) const;
  OdResBufPtr value() const;
  bool setValue(const OdResBuf& item);
  OdDbBlockParameterPtr blockParameter() const;

 private:
  OdDbDynBlockReferencePropertyPtr m_p;
};

class VN_KERNEL_API CVnBlockParameter : public OdRxObject {
 public:
  explicit CVnBlockParameter(const OdDbBlockParameterPtr& p) : m_p(p) {}
  bool hasParameter() const { return !m_p.isNull(); }
  bool isKindOf(const OdRxClass* c) const { return !m_p.isNull() && m_p->isKindOf(c); }

 private:
  OdDbBlockParameterPtr m_p;
};

using CVnDynBlockReferencePropertyPtr = OdSmartPtr<CVnDynBlockReferenceProperty>;
using CVnBlockParameterPtr = OdSmartPtr<CVnBlockParameter>;

// The dynamic-block services of block references and their definitions.
class VN_KERNEL_API CVnDbDynBlockReferenceWrapper {
 public:
  virtual ~CVnDbDynBlockReferenceWrapper() = default;
  // Whether the block-table record of this id is a dynamic block.
  virtual bool IsDynamicBlock(const OdDbObjectId& blockRecordId) const;
};

class VN_KERNEL_API CVnModuleDynBlocks {
 public:
  static CVnModuleDynBlocks* instance();
  CVnDbDynBlockReferenceWrapper* DbDynBlockReference_wrapper() { return &m_wrapper; }
  OdSmartPtr<CVnDynBlockReference> DbDynBlockReference_wrapper(const OdDbBlockReference* reference);
  OdSmartPtr<CVnDynBlockReferenceProperty> DbDynBlockReferenceProperty_wrapper(
      const OdDbDynBlockReferencePropertyPtr& property);
  OdSmartPtr<CVnBlockParameter> DbBlockParameter_wrapper(const OdDbBlockParameterPtr& parameter);
  // The class of flip parameters.
  OdRxClass* DbBlockFlipParameter_wrapper();

 private:
  CVnDbDynBlockReferenceWrapper m_wrapper;
};
