#pragma once
// Wipeouts: the raster image's rows without the picture file's Name and Path.
#include "references/VnRasterImagePE.h"

class CVnWipeoutPE : public VnPropertyPE<CVnWipeoutPE, CVnRasterImagePE, OdDbWipeout> {
  OD_RX_DECLARE_MEMBERS(CVnWipeoutPE);

 public:
  static constexpr const char* kClassKey = "Mask";
  // The image's rows without Name and Path, for whatever object reached this class.
  static VnAdjustmentTable adjustments();
};
