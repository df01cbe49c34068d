#include "Db2LineAngularDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDb2LineAngularDimension, OdDbDimension)

// The angle between the two lines in the one of their four sectors that holds the arc point; 0 for parallel
// lines.
double OdDb2LineAngularDimension::getMeasurement() const {
  const OdGeVector3d n = normal();
  const OdGeVector2d d1 = odInPlane(m_xLine1End - m_xLine1Start, n), d2 = odInPlane(m_xLine2End - m_xLine2Start, n);
  const double cross = d1.x * d2.y - d1.y * d2.x;
  if (!(std::fabs(cross) > 1e-12 * d1.length() * d2.length())) return 0.0;
  const OdGeVector2d w = odInPlane(m_xLine2Start - m_xLine1Start, n);
  const double t = (w.x * d2.y - w.y * d2.x) / cross;
  const OdGePoint3d vertex = m_xLine1Start + (m_xLine1End - m_xLine1Start) * t;
  const OdGeVector2d through = odInPlane(m_arcPoint - vertex, n);
  const OdGeVector2d rays[] = {d1, d1 * -1.0, d2, d2 * -1.0};
  // Of the sectors from a ray of one line counter-clockwise to a ray of the other, less than half a turn each.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      if ((i < 2) == (j < 2)) continue;
      const double turn = odTurn(rays[i], rays[j]);
      if (turn <= OdaPI && odTurn(rays[i], through) <= turn) return turn;
    }
  return 0.0;
}
