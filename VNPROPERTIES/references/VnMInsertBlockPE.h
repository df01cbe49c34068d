#pragma once
// Multiple inserts: one block placed in a grid of rows and columns, its scales shown in the block's own units.
// Their listing is the block reference's printer.
#include "DbBlockReference.h"
#include "module/VnEntityPE.h"

class CVnMInsertBlockPE : public VnPropertyPE<CVnMInsertBlockPE, CVnEntityPE, OdDbMInsertBlock> {
  OD_RX_DECLARE_MEMBERS(CVnMInsertBlockPE);

 public:
  static constexpr const char* kClassKey = "BlockN";
  static VnRowTable rows();
  // The common linetype scale stays writable for multiple inserts, whichever class answers for it before.
  static VnAdjustmentTable adjustments();
};
