#pragma once
// Wipeouts: the raster image's rows without the picture file's Name and Path.
#include "references/VnRasterImagePE.h"

class CVnWipeoutPE : public VnPropertyPE<CVnWipeoutPE, CVnRasterImagePE, OdDbWipeout> {
  OD_RX_DECLARE_MEMBERS(CVnWipeoutPE);

 public:
  static constexpr const char* kClassKey = "Mask";
  static constexpr bool kHasDynamic = true;

  // The image's rows, then Name and Path taken out again for whatever object reached this class.
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override;
};
