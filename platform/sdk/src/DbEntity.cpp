#include "DbEntity.h"

#include <cmath>
#include <sstream>

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbEntity, OdDbObject)
OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbCurve, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbLine, OdDbCurve)
OD_DB_DEFINE_MEMBERS(OdDbCamera, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity)

namespace {
std::string subents(bool on) { return on ? "doSubents=1" : "doSubents=0"; }
bool finite3(const OdGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

OdString OdDbEntity::layer() const {
  auto* r = static_cast<OdDbSymbolTableRecord*>(m_layer.objectUnopened());
  return r ? r->getName() : OdString();
}

bool OdDbEntity::isOnLockedLayer() const {
  OdDbObject* o = m_layer.objectUnopened();
  auto* r = o && o->isKindOf(OdDbLayerTableRecord::desc()) ? static_cast<OdDbLayerTableRecord*>(o) : nullptr;
  return r && r->isLocked();
}

OdResult OdDbEntity::checkLayerUnlocked(const char* what, bool doSubents) const {
  assertWriteEnabled();
  traceCall(what, subents(doSubents));
  return isOnLockedLayer() ? eOnLockedLayer : eOk;
}

OdResult OdDbEntity::setColor(const OdCmColor& c, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setColor", doSubents)) return r;
  m_color = c;
  return eOk;
}

OdResult OdDbEntity::setLayer(const OdDbObjectId& id, bool doSubents, bool allowHiddenLayer) {
  if (OdResult r = checkLayerUnlocked("setLayer", doSubents)) return r;
  OdDbObjectPtr o = id.openObject();
  if (o.isNull()) return eNullObjectId;
  OdSmartPtr<OdDbLayerTableRecord> layer(o);  // raises for another class
  if (!allowHiddenLayer && layer->isFrozen()) return eInvalidLayer;
  m_layer = id;
  return eOk;
}

OdResult OdDbEntity::setLinetype(const OdDbObjectId& id, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setLinetype", doSubents)) return r;
  OdDbObjectPtr o = id.openObject();
  if (o.isNull()) return eNullObjectId;
  if (!o->isKindOf(OdDbLinetypeTableRecord::desc())) return eNotThatKindOfClass;
  m_linetype = id;
  return eOk;
}

OdResult OdDbEntity::setLinetypeScale(double scale, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setLinetypeScale", doSubents)) return r;
  if (!(scale > 0.0) || !std::isfinite(scale)) return eInvalidInput;
  m_ltScale = scale;
  return eOk;
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setPlotStyleName", doSubents)) return r;
  OdDbDatabase* db = database();
  if (db && !db->isKnownPlotStyleName(name)) return eKeyNotFound;
  m_plotStyle = name;
  return eOk;
}

OdResult OdDbEntity::setLineWeight(OdDb::LineWeight lw, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setLineWeight", doSubents)) return r;
  if (!OdDb::isValidLineWeight(lw)) return eInvalidInput;
  m_lineWeight = lw;
  return eOk;
}

OdResult OdDbEntity::setTransparency(const OdCmTransparency& t, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setTransparency", doSubents)) return r;
  if (t.method() == OdCmTransparency::kErrorValue) return eInvalidInput;
  m_transparency = t;
  return eOk;
}

OdResult OdDbEntity::setHyperlink(const OdString& url) {
  if (OdResult r = checkLayerUnlocked("setHyperlink", true)) return r;
  m_hyperlink = url;
  return eOk;
}

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* db) {
  if (!db) return;
  m_layer = db->getLayerZeroId();
  m_linetype = db->getLinetypeByLayerId();
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity* source) {
  assertWriteEnabled();
  if (!source) return;
  m_color = source->m_color;
  m_layer = source->m_layer;
  m_linetype = source->m_linetype;
  m_ltScale = source->m_ltScale;
  m_plotStyle = source->m_plotStyle;
  m_lineWeight = source->m_lineWeight;
  m_transparency = source->m_transparency;
  m_hyperlink = source->m_hyperlink;
}

OdResult OdDbCurve::getStartPoint(OdGePoint3d&) const { return eNotImplemented; }
OdResult OdDbCurve::getEndPoint(OdGePoint3d&) const { return eNotImplemented; }
OdResult OdDbCurve::getArea(double&) const { return eNotImplemented; }
OdResult OdDbCurve::getEndParam(double&) const { return eNotImplemented; }
OdResult OdDbCurve::getDistAtParam(double, double&) const { return eNotImplemented; }

void OdDbLine::setStartPoint(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!finite3(p)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setStartPoint");
  m_start = p;
}

void OdDbLine::setEndPoint(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!finite3(p)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setEndPoint");
  m_end = p;
}

void OdDbLine::setThickness(double t) {
  assertWriteEnabled();
  traceCall("setThickness");
  m_thickness = t;
}

void OdDbLine::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  m_normal = n.normal();
}

OdResult OdDbLine::getStartPoint(OdGePoint3d& p) const {
  p = m_start;
  return eOk;
}

OdResult OdDbLine::getEndPoint(OdGePoint3d& p) const {
  p = m_end;
  return eOk;
}
