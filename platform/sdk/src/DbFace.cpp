/*
 * Gives access by index to a face's corners and to the visibility of its edges. The setters check
 * the index first, so a bad one returns eInvalidIndex before the write helper runs.
 */
#include "DbFace.h"

#include "CornerList.h"

OD_DB_DEFINE_MEMBERS(OdDbFace, OdDbEntity)

OdResult OdDbFace::getVertexAt(int index, OdGePoint3d& point) const {
  return odCornerAt(m_corners, index, point);
}

OdResult OdDbFace::setVertexAt(int index, const OdGePoint3d& point) {
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  writePoint("setVertexAt", m_corners[index], point);
  return eOk;
}

OdResult OdDbFace::isEdgeVisibleAt(int index, bool& visible) const {
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  // The index is valid here; for a refused one, visible keeps the caller's value.
  visible = m_visible[index];
  return eOk;
}

OdResult OdDbFace::makeEdgeVisibleAt(int index) {
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  writeValue("makeEdgeVisibleAt", m_visible[index], true);
  return eOk;
}

OdResult OdDbFace::makeEdgeInvisibleAt(int index) {
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  writeValue("makeEdgeInvisibleAt", m_visible[index], false);
  return eOk;
}
