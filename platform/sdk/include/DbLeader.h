#pragma once
// Leaders: a line of vertices with an arrowhead, drawn in a dimension style.
#include "DbCurve.h"
#include "DbDimStyledEntity.h"

class OD_SDK_API OdDbLeader : public OdDbDimStyledEntity<OdDbCurve> {
  OD_RX_DECLARE_MEMBERS(OdDbLeader);

 public:
  static OdSmartPtr<OdDbLeader> createObject() { return odCreateObject<OdDbLeader>(); }

  int numVertices() const { return static_cast<int>(m_vertices.size()); }
  // World points; index accessors raise OdError_InvalidIndex outside 0..numVertices()-1.
  OdGePoint3d vertexAt(int index) const;
  bool setVertexAt(int index, const OdGePoint3d& p);
  bool appendVertex(const OdGePoint3d& p);
  void removeLastVertex();
  OdGePoint3d firstVertex() const { return vertexAt(0); }
  OdGePoint3d lastVertex() const { return vertexAt(numVertices() - 1); }

  bool hasArrowHead() const { return m_arrowHead; }
  void enableArrowHead();
  void disableArrowHead();
  bool isSplined() const { return m_splined; }
  void setToSplineLeader();
  void setToStraightLeader();
  // The hook line at the end next to the annotation.
  bool hasHookLine() const { return m_hookLine; }
  void setHasHookLine(bool on);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // The horizontal direction the leader keeps for its annotation; raises OdError(eInvalidInput) for a zero vector.
  OdGeVector3d direction() const { return m_direction; }
  void setDirection(const OdGeVector3d& d);

  // The text, block or tolerance frame the leader points from; null for none.
  OdDbObjectId annotationObjId() const { return m_annotation; }
  void attachAnnotation(const OdDbObjectId& id);
  void detachAnnotation();

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;

 private:
  OdArray<OdGePoint3d> m_vertices;
  bool m_arrowHead = true, m_splined = false, m_hookLine = false;
  OdGeVector3d m_normal{0, 0, 1}, m_direction{1, 0, 0};
  OdDbObjectId m_annotation;
};
using OdDbLeaderPtr = OdSmartPtr<OdDbLeader>;
