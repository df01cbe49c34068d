#pragma once
// The lightweight polyline: its vertices are values it holds.
#include "DbCurve.h"
#include "GeCircArc2d.h"
#include "GeLineSeg2d.h"

class OD_SDK_API OdDbPolyline : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbPolyline);

 public:
  // What the segment that starts at a vertex is: the last vertex of an open polyline starts none.
  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };
  static OdSmartPtr<OdDbPolyline> createObject() { return odCreateObject<OdDbPolyline>(); }

  unsigned int numVerts() const { return m_verts.size(); }
  // Inserts before index (numVerts() appends). Negative widths take the constant width (0 without one).
  // Raises OdError_InvalidIndex for an index beyond numVerts().
  void addVertexAt(unsigned int index, const OdGePoint2d& pt, double bulge = 0.0, double startWidth = -1.0,
                   double endWidth = -1.0);
  void removeVertexAt(unsigned int index);
  // Vertex accessors raise OdError_InvalidIndex for an index outside 0..numVerts()-1.
  void getPointAt(unsigned int index, OdGePoint2d& pt) const;
  // The vertex in world, at the elevation in the plane of the normal.
  void getPointAt(unsigned int index, OdGePoint3d& pt) const;
  void setPointAt(unsigned int index, const OdGePoint2d& pt);
  double getBulgeAt(unsigned int index) const;
  void setBulgeAt(unsigned int index, double bulge);
  // The widths of the segment that starts at the vertex.
  void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  void setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // The one width of every vertex when all start and end widths are equal, else 0.
  double getConstantWidth() const;
  // Sets every vertex's start and end width.
  void setConstantWidth(double width);

  bool isClosed() const { return m_closed; }
  void setClosed(bool on);
  // Linetype generation runs the pattern along the whole polyline rather than segment by segment.
  bool hasPlinegen() const { return m_plinegen; }
  void setPlinegen(bool on);
  double elevation() const { return m_elevation; }
  void setElevation(double e);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  // Raise OdError_InvalidIndex outside 0..numVerts()-1. In the polyline's own plane.
  SegType segType(unsigned int index) const;
  void getLineSegAt(unsigned int index, OdGeLineSeg2d& line) const;
  void getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const;

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  // The parameter counts segments from 0 at the first vertex.
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  struct Vertex {
    OdGePoint2d point;
    double bulge, startWidth, endWidth;
  };
  // Whether v's widths both equal the first vertex's start width, which the constant width is measured against.
  bool sharesFirstWidth(const Vertex& v) const {
    const double w = m_verts[0].startWidth;
    return v.startWidth == w && v.endWidth == w;
  }
  void countOddWidths();
  OdArray<Vertex> m_verts;
  // The vertices that do not share the first one's start width: the width is constant when there are none.
  unsigned m_oddWidths = 0;
  bool m_closed = false, m_plinegen = false;
  double m_elevation = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbPolylinePtr = OdSmartPtr<OdDbPolyline>;
