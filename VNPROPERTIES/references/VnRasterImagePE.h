#pragma once
// Raster images: adjustments, placement and size against the picture's natural size, the display switches and,
// per object, the picture file's name and path; the header-only printer. The base of the wipeout.
#include "DbRasterImage.h"
#include "module/VnEntityPE.h"

class CVnRasterImagePE : public VnPropertyPE<CVnRasterImagePE, CVnEntityPE, OdDbRasterImage> {
  OD_RX_DECLARE_MEMBERS(CVnRasterImagePE);

 public:
  static constexpr const char* kClassKey = "Image";
  static VnRowTable rows();
  // Name and Path, for an image that is not a wipeout.
  static const VnDynamicTable& dynamicRows();
};

class CVnRasterImageInfo : public CVnPrintObjectInfoPE {};
