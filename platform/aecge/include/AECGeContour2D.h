#pragma once
// A 2D contour: vertices joined by lines or, where a vertex has a bulge, by arcs; open or closed.
#include "AECGeGbl.h"
#include "GeCurve2d.h"

namespace AECGe {

enum ContourImplClass { kContourDefault = 0, kContourPolyline = 1 };

class AECGE_API Contour2D {
 public:
  Contour2D() = default;
  Contour2D(const Contour2D& other, ContourImplClass impl);

  unsigned int numVerts() const { return m_points.size(); }
  OdGePoint2d vertexAt(unsigned int index) const { return m_points[index]; }
  double bulgeAt(unsigned int index) const { return m_bulges[index]; }
  void appendVertices(const OdGePoint2dArray& points);
  void appendVertex(const OdGePoint2d& point, double bulge = 0.0, long id = 0, unsigned int flags = 0);
  // The segment that starts at the vertex becomes an arc of that bulge; raises OdError_InvalidIndex outside
  // the vertices.
  void setBulgeAt(unsigned int index, double bulge);

  bool isClosed() const { return m_closed; }
  void setClosed(bool closed) { m_closed = closed; }
  // The area enclosed as if closed: positive when the contour runs counter-clockwise.
  double signedArea() const;
  // Reverses the contour, arcs included, when it runs the other way.
  void makeCCW(bool ccw);
  // The closed contour in chords, without repeated points.
  OdGePoint2dArray ring(const OdGeTol& tol = AECGeGbl::gTol) const;

 private:
  OdGePoint2dArray m_points;
  OdGeDoubleArray m_bulges;
  bool m_closed = false;
};

}  // namespace AECGe
