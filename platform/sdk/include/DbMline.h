#pragma once
// Multilines: vertices in world coordinates drawn in a multiline style, with a justification and a scale.
#include "DbEntity.h"
#include "GePoint3dArray.h"

namespace Mline {
// Stored as a signed 8-bit value; a drawing may hold one outside the three.
enum MlineJustification : signed char { kTop = 0, kZero = 1, kBottom = 2 };
}  // namespace Mline

class OD_SDK_API OdDbMline : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbMline);

 public:
  static OdSmartPtr<OdDbMline> createObject() { return odCreateObject<OdDbMline>(); }
  // The multiline style; a new multiline in a drawing takes the drawing's current one.
  OdDbObjectId style() const { return m_style; }
  void setStyle(const OdDbObjectId& id);
  Mline::MlineJustification justification() const { return m_justification; }
  void setJustification(Mline::MlineJustification justification);
  double scale() const { return m_scale; }
  void setScale(double scale);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  int numVertices() const { return static_cast<int>(m_vertices.size()); }
  // Raise OdError_InvalidIndex outside 0..numVertices()-1.
  OdGePoint3d vertexAt(int index) const;
  void moveVertexAt(int index, const OdGePoint3d& point);
  void appendSeg(const OdGePoint3d& point);
  void removeLastSeg(OdGePoint3d& lastPoint);

 private:
  OdDbObjectId m_style;
  Mline::MlineJustification m_justification = Mline::kTop;
  double m_scale = 1.0;
  OdGeVector3d m_normal{0, 0, 1};
  OdGePoint3dArray m_vertices;
};
using OdDbMlinePtr = OdSmartPtr<OdDbMline>;
