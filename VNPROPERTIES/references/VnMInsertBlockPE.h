#pragma once
// Multiple inserts: one block placed in a grid of rows and columns, its scales shown in the block's own units.
// Their listing is the block reference's printer.
#include "DbBlockReference.h"
#include "module/VnEntityPE.h"
#include "module/VnLinetypeScaleLock.h"

class CVnMInsertBlockPE : public VnPropertyPE<CVnMInsertBlockPE, CVnEntityPE, OdDbMInsertBlock> {
  OD_RX_DECLARE_MEMBERS(CVnMInsertBlockPE);

 public:
  static constexpr const char* kClassKey = "BlockN";
  static VnRowTable rows();

  // Also keeps the common linetype scale writable for multiple inserts, whichever class took the row before.
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override;

  // The read-only test installed on the common linetype-scale row: multiple inserts are writable; every other
  // object is handed to the test found there.
  static bool IsLinetypeScaleReadOnlyTest(OdDbObject* object, CVnPropertyDescription* description);
  // This class's link in the chain of tests on that row, with the test it replaced.
  static inline VnLinetypeScaleChain m_LinetypeScale_original;
};
