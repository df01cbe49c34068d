#include "DbFcf.h"

#include <cmath>
#include <limits>

OD_DB_DEFINE_MEMBERS(OdDbFcf, OdDbEntity)

OdString OdDbFcf::text(int lineNo) const {
  if (lineNo < 0) return m_text;
  int start = 0;
  for (int line = 0;; ++line) {
    const int end = m_text.find(L"^J", start);
    if (line == lineNo) return m_text.mid(start, end < 0 ? -1 : end - start);
    if (end < 0) return OdString();
    start = end + 2;
  }
}

void OdDbFcf::setText(const OdString& s) {
  assertWriteEnabled();
  traceCall("setText");
  m_text = s;
}

void OdDbFcf::setLocation(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
    throw OdError(eInvalidInput, "non-finite point");
  traceCall("setLocation");
  m_location = p;
}

void OdDbFcf::setOrientation(const OdGeVector3d& normal, const OdGeVector3d& direction) {
  assertWriteEnabled();
  if (normal.isZeroLength() || direction.isZeroLength() || normal.isParallelTo(direction))
    throw OdError(eInvalidInput, "frame orientation");
  traceCall("setOrientation");
  m_normal = normal.normal();
  // The direction is kept in the frame's plane. A unit direction already in it stays as it is: turned again, it
  // would move in its last digits. One turn leaves a direction far out of the plane a little off it, so a second
  // one may follow.
  constexpr double kInPlane = 16.0 * std::numeric_limits<double>::epsilon();
  OdGeVector3d d = direction.normal();
  for (int turn = 0; turn < 3 && std::fabs(d.dotProduct(m_normal)) > kInPlane; ++turn)
    d = (d - m_normal * d.dotProduct(m_normal)).normal();
  m_direction = d;
}
