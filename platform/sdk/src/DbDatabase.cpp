/*
 * Holds the objects of a drawing and its current settings. An added object gets a stub, which
 * records its handle and address and which ids point to; the database keeps a counted reference to
 * the object until it is destroyed. Construction makes the symbol tables, the root dictionary and
 * the scale list, and ensureDefaultRecords then fills in the standard records. Getters for current
 * styles fall back on those records when the stored id is unusable, and the matching setters
 * accept only live objects of the right class from this drawing.
 */
#include "DbDatabase.h"

#include <cmath>
#include <limits>

#include "DbBlockTable.h"
#include "DbDictionary.h"
#include "DbDimStyleTable.h"
#include "DbDimStyleTableRecord.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbLinetypeTable.h"
#include "DbMLeaderStyle.h"
#include "DbMlineStyle.h"
#include "DbRegAppTable.h"
#include "DbSymbolTable.h"
#include "DbTableStyle.h"
#include "DbTextStyleTable.h"
#include "DbTextStyleTableRecord.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "DbViewportTable.h"

OD_RX_DEFINE_QUERYX(OdDbDatabase, OdRxObject)
OdRxObjectPtr OdDbDatabase::pseudoConstructor() {
  // Attaching takes over the reference the new object starts with; counting another would keep it
  // from ever being freed.
  return OdRxObjectPtr(static_cast<OdRxObject*>(new OdDbDatabase()), kOdRxObjAttach);
}
OD_RX_DEFINE_INIT(OdDbDatabase, OdRxObject, "OdDbDatabase", &OdDbDatabase::pseudoConstructor)

namespace {
// Handles below this are the tables' and dictionaries' own.
constexpr std::uint64_t kFirstFreeHandle = 0x20;

template <class T>
OdDbObjectId addTable(OdDbDatabase* db, std::uint64_t handle) {
  // The local pointer lets go on return; the reference taken by addOdDbObject keeps the table
  // alive.
  OdSmartPtr<T> t(new T(), kOdRxObjAttach);
  OdDbObjectId id = db->addOdDbObject(t.get(), OdDbObjectId(), OdDbHandle(handle));
  db->registerTable(id);
  return id;
}
}  // namespace

OdDbDatabase::OdDbDatabase() {
  // The handles are given explicitly, so the tables have the same ones in every drawing.
  // Registration order is also the search order of tableIdForRecordClass.
  m_blockTable = addTable<OdDbBlockTable>(this, 0x1);
  m_layerTable = addTable<OdDbLayerTable>(this, 0x2);
  m_textStyleTable = addTable<OdDbTextStyleTable>(this, 0x3);
  m_linetypeTable = addTable<OdDbLinetypeTable>(this, 0x5);
  m_viewTable = addTable<OdDbViewTable>(this, 0x6);
  m_ucsTable = addTable<OdDbUCSTable>(this, 0x7);
  m_viewportTable = addTable<OdDbViewportTable>(this, 0x8);
  m_regAppTable = addTable<OdDbRegAppTable>(this, 0x9);
  m_dimStyleTable = addTable<OdDbDimStyleTable>(this, 0xA);
  auto nod = OdDbDictionary::createObject();
  // Stored before the layout dictionary is made, because that one is added with this id as its
  // owner.
  m_nod = addOdDbObject(nod.get(), OdDbObjectId(), OdDbHandle(0xC));
  // Layouts are filed in a dictionary of the drawing's own, as the tables are.
  auto layouts = OdDbDictionary::createObject();
  nod->setAt(L"ACAD_LAYOUT", addOdDbObject(layouts.get(), m_nod, OdDbHandle(0xD)));
  const wchar_t* names[] = {L"1:1",  L"1:2",  L"1:4",   L"1:5", L"1:8", L"1:10", L"1:16", L"1:20", L"1:30",
                            L"1:40", L"1:50", L"1:100", L"2:1", L"4:1", L"8:1",  L"10:1", L"100:1"};
  for (const wchar_t* n : names) {
    OdString s(n);
    int colon = s.find(L":");
    OdDbScaleEntry e;
    e.name = s;
    // "1:50" splits into 1 paper unit and 50 drawing units, "100:1" into 100 and 1.
    e.paperUnits = std::stod(s.left(colon).str());
    e.drawingUnits = std::stod(s.mid(colon + 1).str());
    m_scales.push_back(e);
  }
}

OdDbDatabase::~OdDbDatabase() {
  // Objects may refer to each other only through ids, so the order does not matter.
  for (size_t i = 0; i < m_stubCount; ++i) {
    OdDbStub* s = stubAt(i);
    OdDbObject* o = s->object;
    // Cleared before the release, so an id used while the object is being destroyed finds no
    // object instead of a dying one.
    s->object = nullptr;
    if (o) {
      // Someone else may still hold the object after the release; detached, it has no pointer to a
      // stub that is about to be freed.
      o->attachStub(nullptr);
      o->release();
    }
  }
}

OdSmartPtr<OdDbDatabase> OdDbDatabase::createObject(bool withDefaults) {
  OdSmartPtr<OdDbDatabase> db(new OdDbDatabase(), kOdRxObjAttach);
  // Without defaults the tables exist, but the standard records made below are absent, and lookups
  // for them can return a null id.
  if (withDefaults) db->ensureDefaultRecords();
  return db;
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* obj, const OdDbObjectId& ownerId, const OdDbHandle& handle) {
  if (!obj) throw OdError(eNullPtr);
  // An object has one stub, so it can belong to one database at a time.
  if (obj->stub()) throw OdError(eInvalidInput, "object is already in a database");
  std::uint64_t h = handle;
  if (h == 0) {
    // The search starts at the seed but not below 0x20: after the constructor's last handle, 0xD,
    // a seed of 0xE still gives 0x20 as the first automatic handle.
    h = std::max<std::uint64_t>(m_handseed, kFirstFreeHandle);
    while (m_byHandle.count(h)) ++h;
  }
  // Where the handle goes, found once for the check and the insert: a load adds every object of the file.
  auto at = m_byHandle.lower_bound(h);
  // An automatic handle was already stepped past the used ones, so only a given handle can clash.
  // The throw comes before the object or the map is touched.
  if (handle != 0 && at != m_byHandle.end() && at->first == h)
    throw OdError(eDuplicateKey, OdDbHandle(h).ascii().toUtf8());
  // A new block is added when the existing ones are exactly full. Stubs stay where they are as the
  // drawing grows, which matters because ids, objects and the handle map hold their addresses.
  if (m_stubCount == m_stubBlocks.size() * kStubsPerBlock)
    m_stubBlocks.push_back(std::make_unique<OdDbStub[]>(kStubsPerBlock));
  OdDbStub* stub = stubAt(m_stubCount);
  *stub = OdDbStub();
  stub->db = this;
  stub->handle = OdDbHandle(h);
  stub->object = obj;
  // The database's own reference: the caller may drop its pointer after the call.
  obj->addRef();
  obj->attachStub(stub);
  obj->setOwnerId(ownerId);
  // A new object stays open for write until its creator lets go of it.
  obj->setOpenMode(OdDb::kForWrite);
  m_byHandle.emplace_hint(at, h, stub);
  noteWrite(stub);
  ++m_stubCount;
  // A given handle can lie far ahead: adding 0x2F0 moves the seed to 0x2F1, so later automatic
  // handles follow it. A handle below the seed leaves it alone.
  if (h >= m_handseed) m_handseed = OdDbHandle(h + 1);
  return OdDbObjectId(stub);
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& h) const {
  auto it = m_byHandle.find(h);
  // An unknown handle gives a null id, not an error.
  return it == m_byHandle.end() ? OdDbObjectId() : OdDbObjectId(it->second);
}

OdDbObjectIdArray OdDbDatabase::allObjectIds() const {
  OdDbObjectIdArray out;
  out.reserve(static_cast<OdDbObjectIdArray::size_type>(m_stubCount));
  for (size_t i = 0; i < m_stubCount; ++i) out.append(OdDbObjectId(stubAt(i)));
  return out;
}

OdDbObjectId OdDbDatabase::appendToModelSpace(OdDbObject* obj, const OdDbHandle& handle) {
  // Added without an owner; membership of model space is recorded by the list below, in order of
  // adding.
  OdDbObjectId id = addOdDbObject(obj, OdDbObjectId(), handle);
  m_modelSpace.append(id);
  return id;
}

void OdDbDatabase::registerTable(const OdDbObjectId& id) {
  m_tables.append(id);
}

OdDbObjectId OdDbDatabase::tableIdForRecordClass(const OdRxClass* recordClass) const {
  for (const auto& id : m_tables) {
    auto* t = static_cast<OdDbSymbolTable*>(id.objectUnopened());
    // A class derived from a table's record class matches as well. The first registered match
    // wins, and a null class matches nothing.
    if (t && recordClass && recordClass->isDerivedFrom(t->recordClass())) return id;
  }
  return OdDbObjectId();
}

namespace {
template <class R>
OdDbObjectId ensureRecord(OdDbDatabase* db, const OdDbObjectId& tableId, const wchar_t* name) {
  auto* t = static_cast<OdDbSymbolTable*>(tableId.objectUnopened());
  OdDbObjectId id = t->getAt(name);
  // An existing record is returned as it is, so repeated calls neither duplicate it nor reset its
  // properties.
  if (!id.isNull()) return id;
  OdSmartPtr<R> r(new R(), kOdRxObjAttach);
  r->setName(name);
  (void)db;
  return t->add(r.get());
}
}  // namespace

void OdDbDatabase::ensureDefaultRecords() {
  // May be called again on a filled drawing: what exists under a standard name is kept. The order
  // matters, since layers take up the linetypes, and the dimension and table styles refer to the
  // text style.
  ensureRecord<OdDbLayerTableRecord>(this, m_layerTable, L"0");
  ensureRecord<OdDbLinetypeTableRecord>(this, m_linetypeTable, L"ByBlock");
  ensureRecord<OdDbLinetypeTableRecord>(this, m_linetypeTable, L"ByLayer");
  ensureRecord<OdDbLinetypeTableRecord>(this, m_linetypeTable, L"Continuous");
  // Layers made before the drawing had its linetypes, layer "0" among them, take them now.
  for (const OdDbObjectId& id : static_cast<OdDbSymbolTable*>(m_layerTable.objectUnopened())->recordIds())
    if (auto* layer = static_cast<OdDbSymbolTableRecord*>(id.objectUnopened())) layer->setDatabaseDefaults(this);
  ensureRecord<OdDbRegAppTableRecord>(this, m_regAppTable, L"ACAD");
  const OdDbObjectId standardText = ensureRecord<OdDbTextStyleTableRecord>(this, m_textStyleTable, L"Standard");
  auto* dimStyles = static_cast<OdDbSymbolTable*>(m_dimStyleTable.objectUnopened());
  if (!dimStyles->has(L"Standard")) {
    // The default dimension style writes in the default text style.
    OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::createObject();
    r->setName(L"Standard");
    r->setDimtxsty(standardText);
    dimStyles->add(r.get());
  }
  // Used without a null test, so the getter has to create the dictionary when it is missing. The
  // same holds for the other style dictionaries below.
  auto* mlineStyles = static_cast<OdDbDictionary*>(getMLStyleDictionaryId().objectUnopened());
  if (!mlineStyles->has(L"Standard")) {
    // Two lines half a unit either side, in the entity's colour and linetype.
    OdDbMlineStylePtr s = OdDbMlineStyle::createObject();
    s->setName(L"Standard");
    s->addElement(0.5, OdCmColor(), getLinetypeByLayerId());
    s->addElement(-0.5, OdCmColor(), getLinetypeByLayerId());
    // The style enters the database with the dictionary as its owner, and the resulting id is then
    // filed under the name.
    mlineStyles->setAt(L"Standard", addOdDbObject(s.get(), mlineStyles->objectId()));
  }
  auto* mleaderStyles = static_cast<OdDbDictionary*>(getMLeaderStyleDictionaryId().objectUnopened());
  if (!mleaderStyles->has(L"Standard")) {
    OdDbMLeaderStylePtr s = OdDbMLeaderStyle::createObject();
    s->setName(L"Standard");
    mleaderStyles->setAt(L"Standard", addOdDbObject(s.get(), mleaderStyles->objectId()));
  }
  auto* layouts = static_cast<OdDbDictionary*>(getLayoutDictionaryId().objectUnopened());
  if (!layouts->has(L"Model")) {
    OdDbLayoutPtr model = OdDbLayout::createObject();
    model->setLayoutName(L"Model");
    layouts->setAt(L"Model", addOdDbObject(model.get(), layouts->objectId()));
  }
  auto* tableStyles = static_cast<OdDbDictionary*>(getTableStyleDictionaryId().objectUnopened());
  if (!tableStyles->has(L"Standard")) {
    // A title, a header and data rows, written in the default text style.
    OdDbTableStylePtr s = OdDbTableStyle::createObject();
    s->setName(L"Standard");
    std::vector<OdDbTableCellStyle> cells(3);
    const wchar_t* names[] = {L"_TITLE", L"_HEADER", L"_DATA"};
    for (size_t i = 0; i < cells.size(); ++i) {
      cells[i].name = names[i];
      cells[i].textStyle = standardText;
      // The title gets alignment 5 and height 0.25, the header 5 and 0.18, the data rows 2 and
      // 0.18.
      cells[i].alignment = i == 2 ? 2 : 5;
      cells[i].textHeight = i == 0 ? 0.25 : 0.18;
    }
    s->setCellStyles(cells);
    tableStyles->setAt(L"Standard", addOdDbObject(s.get(), tableStyles->objectId()));
  }
}

OdDbObjectId OdDbDatabase::getLayerZeroId() const {
  // Looked up by name at each call, so the answer follows the table; a missing record gives a null
  // id.
  return static_cast<OdDbSymbolTable*>(m_layerTable.objectUnopened())->getAt(L"0");
}
OdDbObjectId OdDbDatabase::getLinetypeContinuousId() const {
  return static_cast<OdDbSymbolTable*>(m_linetypeTable.objectUnopened())->getAt(L"Continuous");
}
OdDbObjectId OdDbDatabase::getLinetypeByLayerId() const {
  return static_cast<OdDbSymbolTable*>(m_linetypeTable.objectUnopened())->getAt(L"ByLayer");
}
OdDbObjectId OdDbDatabase::getLinetypeByBlockId() const {
  return static_cast<OdDbSymbolTable*>(m_linetypeTable.objectUnopened())->getAt(L"ByBlock");
}
OdDbObjectId OdDbDatabase::getTextStyleStandardId() const {
  return static_cast<OdDbSymbolTable*>(m_textStyleTable.objectUnopened())->getAt(L"Standard");
}
OdDbObjectId OdDbDatabase::getDimStyleStandardId() const {
  return static_cast<OdDbSymbolTable*>(m_dimStyleTable.objectUnopened())->getAt(L"Standard");
}

namespace {
// The standard is looked up only when the current one is unusable: new entities ask for several per object.
template <class Standard>
OdDbObjectId currentOr(const OdDbObjectId& id, Standard standard) {
  // The standard is passed as a callable so that its lookup can be skipped. The stored id is not
  // overwritten: if the current layer is erased, layer "0" stands in, and the layer is current
  // again once it is restored.
  return id.isNull() || id.isErased() || !id.objectUnopened() ? standard() : id;
}
void checkStyle(const OdDbDatabase* db, const OdDbObjectId& id, OdRxClass* cls, const char* what) {
  // The object is tested for null before its class is asked for. Comparing databases keeps out an
  // id from another drawing, whose stub would vanish with that drawing.
  OdDbObject* o = id.objectUnopened();
  if (!o || id.isErased() || id.database() != db || !o->isKindOf(cls)) throw OdError(eInvalidInput, what);
}
}  // namespace

OdDbObjectId OdDbDatabase::getTEXTSTYLE() const {
  return currentOr(m_textStyle, [this] { return getTextStyleStandardId(); });
}
void OdDbDatabase::setTEXTSTYLE(const OdDbObjectId& id) {
  noteWrite();
  // Throws before the assignment, so a refused id leaves the former style current; the other style
  // setters work the same way.
  checkStyle(this, id, OdDbTextStyleTableRecord::desc(), "not a text style of this drawing");
  m_textStyle = id;
}
OdDbObjectId OdDbDatabase::getCLAYER() const {
  return currentOr(m_clayer, [this] { return getLayerZeroId(); });
}
void OdDbDatabase::setCLAYER(const OdDbObjectId& id) {
  noteWrite();
  checkStyle(this, id, OdDbLayerTableRecord::desc(), "not a layer of this drawing");
  m_clayer = id;
}
OdDbObjectId OdDbDatabase::getCELTYPE() const {
  return currentOr(m_celtype, [this] { return getLinetypeByLayerId(); });
}
void OdDbDatabase::setCELTYPE(const OdDbObjectId& id) {
  noteWrite();
  checkStyle(this, id, OdDbLinetypeTableRecord::desc(), "not a linetype of this drawing");
  m_celtype = id;
}
void OdDbDatabase::setCELWEIGHT(OdDb::LineWeight w) {
  if (!OdDb::isValidLineWeight(w)) throw OdError(eInvalidInput, "lineweight");
  noteWrite();
  m_celweight = w;
}
void OdDbDatabase::setCELTSCALE(double s) {
  // The negated comparison catches NaN, zero and negative values; infinity needs the second test.
  if (!(s > 0.0) || !std::isfinite(s)) throw OdError(eInvalidInput, "linetype scale");
  noteWrite();
  m_celtscale = s;
}
OdDbObjectId OdDbDatabase::getDIMSTYLE() const {
  return currentOr(m_dimStyle, [this] { return getDimStyleStandardId(); });
}
void OdDbDatabase::setDIMSTYLE(const OdDbObjectId& id) {
  noteWrite();
  checkStyle(this, id, OdDbDimStyleTableRecord::desc(), "not a dimension style of this drawing");
  m_dimStyle = id;
}

OdDbObjectId OdDbDatabase::getMLStyleDictionaryId(bool createIfNotFound) {
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  OdDbObjectId id = nod->getAt(L"ACAD_MLINESTYLE");
  // With creation turned off, a missing dictionary gives a null id and the drawing stays
  // unchanged.
  if (!id.isNull() || !createIfNotFound) return id;
  OdDbDictionaryPtr dict = OdDbDictionary::createObject();
  // The root dictionary is both the owner of the new one and the place where it is filed; the
  // other dictionary getters follow the same pattern.
  return nod->setAt(L"ACAD_MLINESTYLE", addOdDbObject(dict.get(), m_nod));
}
OdDbObjectId OdDbDatabase::getCMLSTYLE() const {
  return currentOr(m_mlineStyle, [this] {
    auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
    // Being const, this reads the entry directly instead of calling the getter that can create the
    // dictionary. A missing entry becomes a null pointer and then a null id.
    auto* dict = static_cast<OdDbDictionary*>(nod->getAt(L"ACAD_MLINESTYLE").objectUnopened());
    return dict ? dict->getAt(L"Standard") : OdDbObjectId();
  });
}
void OdDbDatabase::setCMLSTYLE(const OdDbObjectId& id) {
  noteWrite();
  checkStyle(this, id, OdDbMlineStyle::desc(), "not a multiline style of this drawing");
  m_mlineStyle = id;
}

OdDbObjectId OdDbDatabase::getMLeaderStyleDictionaryId(bool createIfNotFound) {
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  OdDbObjectId id = nod->getAt(L"ACAD_MLEADERSTYLE");
  if (!id.isNull() || !createIfNotFound) return id;
  OdDbDictionaryPtr dict = OdDbDictionary::createObject();
  return nod->setAt(L"ACAD_MLEADERSTYLE", addOdDbObject(dict.get(), m_nod));
}
OdDbObjectId OdDbDatabase::getCMLEADERSTYLE() const {
  // No stored setting is consulted: the result is the style named "Standard", or a null id if it
  // or its dictionary is missing.
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  auto* dict = static_cast<OdDbDictionary*>(nod->getAt(L"ACAD_MLEADERSTYLE").objectUnopened());
  return dict ? dict->getAt(L"Standard") : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getTableStyleDictionaryId(bool createIfNotFound) {
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  OdDbObjectId id = nod->getAt(L"ACAD_TABLESTYLE");
  if (!id.isNull() || !createIfNotFound) return id;
  OdDbDictionaryPtr dict = OdDbDictionary::createObject();
  return nod->setAt(L"ACAD_TABLESTYLE", addOdDbObject(dict.get(), m_nod));
}
OdDbObjectId OdDbDatabase::tablestyle() const {
  // As with multileaders, the table style is found by its standard name and not from a stored id.
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  auto* dict = static_cast<OdDbDictionary*>(nod->getAt(L"ACAD_TABLESTYLE").objectUnopened());
  return dict ? dict->getAt(L"Standard") : OdDbObjectId();
}

bool OdDbDatabase::isKnownPlotStyleName(const OdString& name) const {
  // Made once: every entity's plot style is checked here.
  static const OdString byLayer(L"ByLayer"), byBlock(L"ByBlock");
  // These two names are accepted in any letter case without being in the drawing's list.
  if (name.iCompare(byLayer) == 0 || name.iCompare(byBlock) == 0) return true;
  for (const auto& n : m_plotStyles)
    if (n.iCompare(name) == 0) return true;
  return false;
}

void OdDbDatabase::setUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
  noteWrite();
  auto finite = [](double a, double b, double c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); };
  // Computed ahead of the checks; for a zero or non-finite axis the result is discarded by the
  // throw below, before any member is set.
  OdGeVector3d x = xAxis.normal();
  // Parallel is judged on the unit axes, so that short axes are not taken for parallel ones.
  OdGeVector3d z = x.crossProduct(yAxis.normal());
  if (!finite(origin.x, origin.y, origin.z) || !finite(xAxis.x, xAxis.y, xAxis.z) ||
      !finite(yAxis.x, yAxis.y, yAxis.z) || xAxis.isZeroLength() || yAxis.isZeroLength() || z.isZeroLength())
    throw OdError(eInvalidInput, "working plane axes must be finite, non-zero and not parallel");
  // The cross product of two unit axes is shorter than one unless they are perpendicular, so it is
  // made unit length before y is built from it.
  z = z.normal();
  m_ucsOrg = origin;
  m_ucsX = x;
  // A y axis that is already a unit vector perpendicular to x, to rounding, stays as given: made again from the
  // axes it would drift in the last digit at every load of a saved plane.
  const double eps = std::numeric_limits<double>::epsilon();
  // Both tests allow four machine epsilons, about 9e-16: enough for rounding, far too little to
  // let a skewed axis through.
  const bool orthonormal =
      std::fabs(yAxis.lengthSqrd() - 1.0) <= 4.0 * eps && std::fabs(x.dotProduct(yAxis)) <= 4.0 * eps;
  // Otherwise y is rebuilt in the plane of the given axes: x (2,0,0) and y (1,1,0) give unit x
  // (1,0,0), z (0,0,1) and y (0,1,0). The x direction is kept and y gives way.
  m_ucsY = orthonormal ? yAxis : z.crossProduct(x).normal();
}

const OdDbScaleEntry* OdDbDatabase::findScale(const OdString& name) const {
  // The result points into the scale vector, so it must not be kept across an addition to the
  // list. An unknown name gives null.
  for (const auto& s : m_scales)
    if (s.name == name) return &s;
  return nullptr;
}

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool createIfNotFound) {
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  OdDbObjectId id = nod->getAt(L"ACAD_LAYOUT");
  // The constructor already files a layout dictionary, so creation is needed just when that entry
  // has gone.
  if (!id.isNull() || !createIfNotFound) return id;
  OdDbDictionaryPtr dict = OdDbDictionary::createObject();
  return nod->setAt(L"ACAD_LAYOUT", addOdDbObject(dict.get(), m_nod));
}
OdDbObjectId OdDbDatabase::findLayoutNamed(const OdString& name) const {
  auto* nod = static_cast<OdDbDictionary*>(m_nod.objectUnopened());
  auto* dict = static_cast<OdDbDictionary*>(nod->getAt(L"ACAD_LAYOUT").objectUnopened());
  // A null id stands for both a missing dictionary and an unknown name.
  return dict ? dict->getAt(name) : OdDbObjectId();
}
OdDbObjectId OdDbDatabase::currentLayoutId() const {
  // If the current layout is unset or erased, the "Model" layout takes its place.
  return currentOr(m_currentLayout, [this] { return findLayoutNamed(L"Model"); });
}
void OdDbDatabase::setCurrentLayout(const OdDbObjectId& id) {
  noteWrite();
  checkStyle(this, id, OdDbLayout::desc(), "not a layout of this drawing");
  m_currentLayout = id;
}
OdDbObjectId OdDbDatabase::activeViewportId() const {
  // With tile mode off, the active viewport belongs to the current layout; with it on, it is the
  // "*Active" record of the viewport table. A null id means that there is no such layout or
  // record.
  if (!m_tilemode) {
    auto* layout = static_cast<OdDbLayout*>(currentLayoutId().objectUnopened());
    return layout ? layout->activeViewportId() : OdDbObjectId();
  }
  auto* tiles = static_cast<OdDbSymbolTable*>(m_viewportTable.objectUnopened());
  return tiles ? tiles->getAt(L"*Active") : OdDbObjectId();
}
