#pragma once
// 3D solids. The body itself is not modelled: a solid carries only the recorded primitive that the host's
// drawing-database library keeps with it (Vn3dSolidShape.h), or none.
#include "DbEntity.h"

class OD_SDK_API OdDb3dSolid : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDb3dSolid);

 public:
  static OdSmartPtr<OdDb3dSolid> createObject() { return odCreateObject<OdDb3dSolid>(); }

  // The recorded primitive as the library keeps it (a CVn3dSolidShape), or null; read through
  // CVn3dSolidShapePE::GetShape. Set by the host when it builds the solid.
  const OdRxObjectPtr& recordedShape() const { return m_shape; }
  void setRecordedShape(const OdRxObjectPtr& shape) { m_shape = shape; }

 private:
  OdRxObjectPtr m_shape;
};
using OdDb3dSolidPtr = OdSmartPtr<OdDb3dSolid>;
