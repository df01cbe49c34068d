#pragma once
// A solid recorded as a cylinder or a cone, circular or elliptical: the rows of its shape at the moment, its
// radii in their major and minor roles, the cone's top, the height and an elliptical shape's rotation; the
// listing part of both kinds.
#include "solids/Vn3dSolidPE.h"

class CVnCylinderPE : public VnPrimitivePE<CVnCylinderPE> {
  OD_RX_DECLARE_MEMBERS(CVnCylinderPE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnCylinderInfo : public CVnPrintObjectInfoPE {
 public:
  static void PrintInfo(OdDbObject* object, CVnPrintInfoContext& context);
};
