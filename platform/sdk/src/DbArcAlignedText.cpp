#include "DbArcAlignedText.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbArcAlignedText, OdDbEntity)

namespace {
void requireFinite(double v) {
  if (!std::isfinite(v)) throw OdError(eInvalidInput, "non-finite value");
}
}  // namespace

#define OD_AAT_SETTER(Name, Type, member, check) \
  void OdDbArcAlignedText::Name(Type v) {        \
    assertWriteEnabled();                        \
    check;                                       \
    traceCall(#Name);                            \
    member = v;                                  \
  }

OD_AAT_SETTER(setTextString, const OdString&, m_text, (void)0)
OD_AAT_SETTER(setTextSize, double, m_size, requireFinite(v))
OD_AAT_SETTER(setXScale, double, m_xScale, requireFinite(v))
OD_AAT_SETTER(setCharSpacing, double, m_charSpacing, requireFinite(v))
OD_AAT_SETTER(setAlignment, int, m_alignment, (void)0)
OD_AAT_SETTER(setRadius, double, m_radius, requireFinite(v))
OD_AAT_SETTER(setStartAngle, double, m_start, requireFinite(v))
OD_AAT_SETTER(setEndAngle, double, m_end, requireFinite(v))
OD_AAT_SETTER(setOffsetFromArc, double, m_offset, requireFinite(v))
OD_AAT_SETTER(setLeftOffset, double, m_left, requireFinite(v))
OD_AAT_SETTER(setRightOffset, double, m_right, requireFinite(v))
#undef OD_AAT_SETTER

void OdDbArcAlignedText::setCenter(const OdGePoint3d& p) {
  assertWriteEnabled();
  requireFinite(p.x);
  requireFinite(p.y);
  requireFinite(p.z);
  traceCall("setCenter");
  m_center = p;
}

void OdDbArcAlignedText::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}
