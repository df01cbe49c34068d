#pragma once
// The host's view of dynamic blocks.
#include "DbObjectId.h"
#include "VnString.h"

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

 private:
  CVnDbDynBlockReferenceWrapper m_wrapper;
};
