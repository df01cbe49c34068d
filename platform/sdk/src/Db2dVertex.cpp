/*
 * Setters of a 2D polyline vertex, each passing its member and new value to a shared write helper;
 * the vertex type is limited to k2dVertex through k2dCurveFitVertex.
 */
#include "Db2dVertex.h"

OD_DB_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex)

void OdDb2dVertex::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDb2dVertex::setStartWidth(double w) {
  writeValue("setStartWidth", m_startWidth, w);
}
void OdDb2dVertex::setEndWidth(double w) {
  writeValue("setEndWidth", m_endWidth, w);
}
void OdDb2dVertex::setBulge(double b) {
  writeValue("setBulge", m_bulge, b);
}
void OdDb2dVertex::setVertexType(OdDb::Vertex2dType t) {
  writeEnum("setVertexType", m_type, t, OdDb::k2dVertex, OdDb::k2dCurveFitVertex);
}
