/*
 * Keeps an OLE frame as four corner points together with its width and height percentages and some
 * plain settings. Position and transform act on the corners directly. The two scale setters resize
 * the corners by the ratio of the new percentage to the stored one, with the upper left corner
 * fixed, and then store the new percentage for the next call to measure against.
 */
#include "DbOle2Frame.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbOle2Frame, OdDbEntity)

namespace {
bool finite(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
// The factor of a new percentage against the stored one; from a stored one within 1e-10 of 0 the current size
// counts as 100.
double factor(double stored, double percent) {
  // From a stored 50, a request for 100 gives 2; from a stored 0, a request for 150 gives 1.5. The
  // tolerance also keeps the division away from zero.
  return std::fabs(stored) <= 1e-10 ? percent / 100.0 : percent / stored;
}
}  // namespace

void OdDbOle2Frame::position(OdRectangle3d& corners) const {
  assertReadEnabled();
  corners = m_corners;
}

void OdDbOle2Frame::setPosition(const OdRectangle3d& c) {
  assertWriteEnabled();
  if (!finite(c.upLeft) || !finite(c.upRight) || !finite(c.lowLeft) || !finite(c.lowRight))
    throw OdError(eInvalidInput, "setPosition");
  traceCall("setPosition");
  m_corners = c;
}

OdResult OdDbOle2Frame::transformBy(const OdGeMatrix3d& m) {
  assertWriteEnabled();
  traceCall("transformBy");
  // The stored percentages do not change, so a later scale call starts from the transformed
  // corners.
  for (OdGePoint3d* p : {&m_corners.upLeft, &m_corners.upRight, &m_corners.lowLeft, &m_corners.lowRight})
    p->transformBy(m);
  return eOk;
}

void OdDbOle2Frame::setScaleWidth(double percent) {
  assertWriteEnabled();
  if (!std::isfinite(percent)) throw OdError(eInvalidInput, "setScaleWidth");
  traceCall("setScaleWidth");
  // The factor must be taken before m_scaleWidth is overwritten. Going from 50 to 100 turns a top
  // edge of length 10 into 20.
  const OdGeVector3d edge = (m_corners.upRight - m_corners.upLeft) * factor(m_scaleWidth, percent);
  const OdGeVector3d down = m_corners.lowLeft - m_corners.upLeft;
  m_corners.upRight = m_corners.upLeft + edge;
  // Rebuilt from both edges, so the frame comes out as a parallelogram whatever the fourth corner
  // was.
  m_corners.lowRight = m_corners.upLeft + edge + down;
  m_scaleWidth = percent;
}

void OdDbOle2Frame::setScaleHeight(double percent) {
  assertWriteEnabled();
  if (!std::isfinite(percent)) throw OdError(eInvalidInput, "setScaleHeight");
  traceCall("setScaleHeight");
  const OdGeVector3d edge = m_corners.upRight - m_corners.upLeft;
  const OdGeVector3d down = (m_corners.lowLeft - m_corners.upLeft) * factor(m_scaleHeight, percent);
  m_corners.lowLeft = m_corners.upLeft + down;
  m_corners.lowRight = m_corners.upLeft + edge + down;
  m_scaleHeight = percent;
}

void OdDbOle2Frame::setLockAspect(bool on) {
  writeValue("setLockAspect", m_lockAspect, on);
}
void OdDbOle2Frame::setType(int type) {
  writeEnum("setType", m_type, type, 0, 3);
}
void OdDbOle2Frame::setUserType(const OdString& text) {
  writeValue("setUserType", m_userType, text);
}
void OdDbOle2Frame::setOutputQuality(PlotQuality quality) {
  // The upper bound is given as the number 3 cast to the enum.
  writeEnum("setOutputQuality", m_quality, quality, kMonochrome, static_cast<PlotQuality>(3));
}
void OdDbOle2Frame::setRotation(double radians) {
  writeFinite("setRotation", m_rotation, radians);
}
