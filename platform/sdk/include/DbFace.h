#pragma once
// 3D faces: four corners in world coordinates and four edges, each visible or hidden.
#include "DbEntity.h"

class OD_SDK_API OdDbFace : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbFace);

 public:
  static OdSmartPtr<OdDbFace> createObject() { return odCreateObject<OdDbFace>(); }
  // Corners 0 to 3; eInvalidIndex for any other index.
  OdResult getVertexAt(int index, OdGePoint3d& point) const;
  OdResult setVertexAt(int index, const OdGePoint3d& point);
  // Edge n runs from corner n to corner n + 1; eInvalidIndex outside 0 to 3.
  OdResult isEdgeVisibleAt(int index, bool& visible) const;
  OdResult makeEdgeVisibleAt(int index);
  OdResult makeEdgeInvisibleAt(int index);

 private:
  OdGePoint3d m_corners[4];
  bool m_visible[4] = {true, true, true, true};
};
using OdDbFacePtr = OdSmartPtr<OdDbFace>;
