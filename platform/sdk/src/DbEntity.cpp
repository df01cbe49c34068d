/*
 * Holds the properties shared by entities, such as layer, colour, linetype and plot style, and
 * fills them from the drawing's current settings when an object is added. The property setters
 * first pass checkLayerUnlocked, which asserts write access, traces the call and refuses a locked
 * layer; they then check their own argument and store it. setDatabaseDefaults and
 * setPropertiesFrom write the members directly and skip the lock test. Plot style names are held
 * as pointers into a set that lives as long as the process.
 */
#include "DbEntity.h"

#include <cmath>
#include <iterator>
#include <set>
#include <unordered_map>

#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbLayerTableRecord.h"
#include "DbLeader.h"
#include "DbLinetypeTableRecord.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbTable.h"
#include "DbText.h"
#include "TraceSuspended.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbEntity, OdDbObject)

namespace {
std::string subents(bool on) {
  return on ? "doSubents=1" : "doSubents=0";
}
}  // namespace

OdString OdDbEntity::layer() const {
  // An id that leads to no object gives an empty name.
  auto* r = static_cast<OdDbSymbolTableRecord*>(m_layer.objectUnopened());
  return r ? r->getName() : OdString();
}

bool OdDbEntity::isOnLockedLayer() const {
  OdDbObject* o = m_layer.objectUnopened();
  // The class is tested before the cast, and an object that is not a layer record counts as
  // unlocked.
  auto* r = o && o->isKindOf(OdDbLayerTableRecord::desc()) ? static_cast<OdDbLayerTableRecord*>(o) : nullptr;
  return r && r->isLocked();
}

OdResult OdDbEntity::checkLayerUnlocked(const char* what, bool doSubents) const {
  assertWriteEnabled();
  // The argument is made only for a trace: every setter of every entity passes here.
  if (odTraceEnabled()) traceCall(what, subents(doSubents));
  // The layer tested is the one the entity is on now, so setLayer cannot move an entity off a
  // locked layer.
  return isOnLockedLayer() ? eOnLockedLayer : eOk;
}

OdResult OdDbEntity::setColor(const OdCmColor& c, bool doSubents) {
  // This form relies on eOk converting to false: another result leaves the setter at once, after
  // the trace but before the member changes.
  if (OdResult r = checkLayerUnlocked("setColor", doSubents)) return r;
  m_color = c;
  return eOk;
}

OdResult OdDbEntity::setLayer(const OdDbObjectId& id, bool doSubents, bool allowHiddenLayer) {
  if (OdResult r = checkLayerUnlocked("setLayer", doSubents)) return r;
  OdDbObjectPtr o = id.openObject();
  if (o.isNull()) return eNullObjectId;
  OdSmartPtr<OdDbLayerTableRecord> layer(o);  // raises for another class
  // A frozen layer is refused unless the caller allows hidden layers; m_layer still holds the old
  // id then.
  if (!allowHiddenLayer && layer->isFrozen()) return eInvalidLayer;
  m_layer = id;
  return eOk;
}

OdResult OdDbEntity::setLinetype(const OdDbObjectId& id, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setLinetype", doSubents)) return r;
  OdDbObjectPtr o = id.openObject();
  if (o.isNull()) return eNullObjectId;
  // Unlike setLayer, which raises for an object of the wrong class, this returns an error code.
  if (!o->isKindOf(OdDbLinetypeTableRecord::desc())) return eNotThatKindOfClass;
  m_linetype = id;
  return eOk;
}

OdResult OdDbEntity::setLinetypeScale(double scale, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setLinetypeScale", doSubents)) return r;
  // Writing the test as not greater than zero also catches NaN; infinity needs the second test.
  if (!(scale > 0.0) || !std::isfinite(scale)) return eInvalidInput;
  m_ltScale = scale;
  return eOk;
}

const OdString* OdDbEntity::keptPlotStyleName(const OdString& name) {
  // Kept to the end of the process: a name once used stays at its address.
  static std::set<OdString>* const names = new std::set<OdString>();
  // Most entities name the name the last one named: its address is taken without a search of the set.
  static const OdString* last = nullptr;
  if (last && *last == name) return last;
  // insert returns the existing element for a known name, and std::set does not move its elements
  // when it grows, so the address handed out stays valid.
  last = &*names->insert(name).first;
  return last;
}

const OdString* OdDbEntity::byLayerPlotStyleName() {
  static const OdString* const byLayer = keptPlotStyleName(L"ByLayer");
  return byLayer;
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name, bool doSubents) {
  if (OdResult r = checkLayerUnlocked("setPlotStyleName", doSubents)) return r;
  OdDbDatabase* db = database();
  // Names are checked against the database when there is one; an entity outside a database takes
  // any name.
  if (db && !db->isKnownPlotStyleName(name)) return eKeyNotFound;
  m_plotStyle = keptPlotStyleName(name);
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
  // A transparency whose method is the error value is refused, so the old one stays.
  if (t.method() == OdCmTransparency::kErrorValue) return eInvalidInput;
  m_transparency = t;
  return eOk;
}

OdResult OdDbEntity::setHyperlink(const OdString& url) {
  if (OdResult r = checkLayerUnlocked("setHyperlink", true)) return r;
  m_hyperlink = url;
  return eOk;
}

namespace {
// The styles a new object takes from its drawing: its class, the drawing's current style of that kind, and the
// object's style getter and setter.
struct CurrentStyle {
  OdRxClass* (*cls)();
  OdDbObjectId (OdDbDatabase::*current)() const;
  OdDbObjectId (*get)(const OdDbEntity*);
  void (*set)(OdDbEntity*, const OdDbObjectId&);
};
// The functions in these entries cast without a check, so they may be called just for an entity
// whose class matches cls.
template <class T>
CurrentStyle textStyle() {
  return {&T::desc, &OdDbDatabase::getTEXTSTYLE,
          [](const OdDbEntity* e) { return static_cast<const T*>(e)->textStyle(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<T*>(e)->setTextStyle(id); }};
}
template <class T>
CurrentStyle dimensionStyle() {
  return {&T::desc, &OdDbDatabase::getDIMSTYLE,
          [](const OdDbEntity* e) { return static_cast<const T*>(e)->dimensionStyle(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<T*>(e)->setDimensionStyle(id); }};
}
// Multilines name their style through style().
CurrentStyle mlineStyle() {
  return {&OdDbMline::desc, &OdDbDatabase::getCMLSTYLE,
          [](const OdDbEntity* e) { return static_cast<const OdDbMline*>(e)->style(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<OdDbMline*>(e)->setStyle(id); }};
}
CurrentStyle mleaderStyle() {
  return {&OdDbMLeader::desc, &OdDbDatabase::getCMLEADERSTYLE,
          [](const OdDbEntity* e) { return static_cast<const OdDbMLeader*>(e)->MLeaderStyle(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<OdDbMLeader*>(e)->setMLeaderStyle(id); }};
}
CurrentStyle tableStyle() {
  return {&OdDbTable::desc, &OdDbDatabase::tablestyle,
          [](const OdDbEntity* e) { return static_cast<const OdDbTable*>(e)->tableStyle(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<OdDbTable*>(e)->setTableStyle(id); }};
}
// An entry's position is also its bit number in the mask kept by setDatabaseDefaults, so the table
// may not hold more entries than an unsigned has bits.
const CurrentStyle kCurrentStyles[] = {
    textStyle<OdDbText>(),
    textStyle<OdDbMText>(),
    dimensionStyle<OdDbDimension>(),
    dimensionStyle<OdDbLeader>(),
    dimensionStyle<OdDbFcf>(),
    mlineStyle(),
    mleaderStyle(),
    tableStyle(),
};
}  // namespace

// Part of adding the object, not setter calls of their own: nothing is traced.
void OdDbEntity::setDatabaseDefaults(OdDbDatabase* db) {
  // Without a database there is nothing to take defaults from, and the entity stays as it is.
  if (!db) return;
  assertWriteEnabled();
  // Tracing stays off until the function returns, which covers the style setters called in the
  // last loop.
  TraceSuspended quiet;
  // These values overwrite what the entity had, unlike the styles below, which are filled in where
  // they are null.
  m_layer = db->getCLAYER();
  m_linetype = db->getCELTYPE();
  m_color = db->getCECOLOR();
  m_lineWeight = db->getCELWEIGHT();
  m_ltScale = db->getCELTSCALE();
  m_transparency = db->getCETRANSPARENCY();
  m_plotStyle = keptPlotStyleName(db->getCPLOTSTYLE());
  // Which styles a class has, worked out once per class: every entity a drawing adds passes here.
  static std::unordered_map<const OdRxClass*, unsigned> stylesOfClass;
  // The mask starts at 0 and is filled on the first entity of a class. An OdDbDiametricDimension
  // is a kind of OdDbDimension, entry 2, so its mask is 1 << 2, or 4.
  auto [found, fresh] = stylesOfClass.try_emplace(isA(), 0u);
  if (fresh)
    for (unsigned i = 0; i < std::size(kCurrentStyles); ++i) {
      OdRxClass* cls = kCurrentStyles[i].cls();
      if (cls && isKindOf(cls)) found->second |= 1u << i;
    }
  // A style the object already names stays.
  for (unsigned i = 0; i < std::size(kCurrentStyles); ++i) {
    const CurrentStyle& s = kCurrentStyles[i];
    // The bit must be tested first, because it is what makes the casts inside get and set valid.
    if ((found->second >> i & 1u) && s.get(this).isNull()) s.set(this, (db->*s.current)());
  }
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity* source) {
  assertWriteEnabled();
  // A null source changes nothing, though write access has been asserted by then.
  if (!source) return;
  m_color = source->m_color;
  m_layer = source->m_layer;
  m_linetype = source->m_linetype;
  m_ltScale = source->m_ltScale;
  // Copying the pointer is enough, since the name it points to is kept for the whole process.
  m_plotStyle = source->m_plotStyle;
  m_lineWeight = source->m_lineWeight;
  m_transparency = source->m_transparency;
  m_hyperlink = source->m_hyperlink;
}

OdResult OdDbEntity::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  // Until setGeomExtents has stored a box, the caller gets eNotApplicable and its argument is left
  // alone.
  if (!m_hasExtents) return eNotApplicable;
  extents = m_extents;
  return eOk;
}

void OdDbEntity::setGeomExtents(const OdGeExtents3d& extents) {
  m_extents = extents;
  m_hasExtents = true;
}

OdResult OdDbEntity::transformBy(const OdGeMatrix3d&) {
  // The base class has no geometry to move, so it asserts write access and reports that the
  // transform does not apply.
  assertWriteEnabled();
  return eNotApplicable;
}
