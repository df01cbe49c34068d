/*
 * Reads and changes the annotative state, the scales and the text heights of drawing objects. One
 * part works on the ids given to the constructor and takes the drawing from the first of them; the
 * other takes an object, entity or database as an argument and leaves m_ids alone. The methods
 * that change an object write a trace line, then test its kind and return false for one they
 * cannot handle. Text heights all end in applyHeight, and the scale queries read the entries that
 * the database holds.
 */
#include "VnAnnotationContext.h"

#include <cmath>

#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "VnDocument.h"

namespace {
void trace(const std::string& what, const OdDbObjectId& id, const std::string& args = std::string()) {
  odTrace("CVnObjectAnnotationContext::" + what + "(" + id.getHandle().ascii().toUtf8() +
          (args.empty() ? std::string() : ", " + args) + ")");
}

// Tries single-line text first, then multiline text, since the two have different setters for the
// height. False means the entity is neither, and nothing was changed.
bool applyHeight(OdDbEntity* e, double h) {
  if (OdDbTextPtr t = OdDbText::cast(e)) {
    t->setHeight(h);
    return true;
  }
  if (OdDbMTextPtr m = OdDbMText::cast(e)) {
    m->setTextHeight(h);
    return true;
  }
  return false;
}

// Falls back to 1.0 when there is no database or its current scale name is not among its scales,
// so that dividing by the result leaves a height as it was.
double currentFactor(OdDbDatabase* db) {
  if (!db) return 1.0;
  const OdDbScaleEntry* s = db->findScale(db->getCANNOSCALE());
  return s ? s->factor() : 1.0;
}
}  // namespace

CVnObjectAnnotationContext::CVnObjectAnnotationContext(const OdDbObjectId& id) {
  m_ids.append(id);
}
CVnObjectAnnotationContext::CVnObjectAnnotationContext(const OdDbObjectIdArray& ids) : m_ids(ids) {}

// Fills flag only when the object is annotative; in other cases the caller's value stays, so it
// should be initialised before the call.
bool CVnObjectAnnotationContext::IsAnnotative(const OdDbObjectId& id, bool* flag) {
  OdDbObject* o = id.objectUnopened();
  bool annotative = o && o->isAnnotative();
  if (flag && annotative) {
    OdResBufPtr rb = o->xData(L"AcadAnnoPO");
    // The first item of extended data is the application name, so the value is the one after it.
    // Missing data or a missing value gives false.
    OdResBufPtr value = rb.isNull() ? OdResBufPtr() : rb->next();
    *flag = !value.isNull() && value->getInt16() != 0;
  }
  return annotative;
}

bool CVnObjectAnnotationContext::SetAnnotative(const OdDbObjectId& id, bool on, bool byStyle) {
  trace("SetAnnotative", id, std::string(on ? "true" : "false") + (byStyle ? ", byStyle" : ""));
  OdDbObject* o = id.objectUnopened();
  if (!o) return false;
  o->setAnnotative(on);
  return true;
}

// Copies the annotative state of the object's dimension or multileader style to the object itself,
// which can turn it off as well as on.
bool CVnObjectAnnotationContext::SetAnnotativeByStyle(const OdDbObjectId& id) {
  trace("SetAnnotativeByStyle", id);
  OdDbObject* o = id.objectUnopened();
  OdDbObjectId styleId;
  // The && binds tighter than the ?:, so an id without an object yields nullptr here and in the
  // next branch, and the method ends at the return false before o is used.
  if (OdDbDimension* dim = o && o->isKindOf(OdDbDimension::desc()) ? static_cast<OdDbDimension*>(o) : nullptr)
    styleId = dim->dimensionStyle();
  else if (OdDbMLeader* m = o && o->isKindOf(OdDbMLeader::desc()) ? static_cast<OdDbMLeader*>(o) : nullptr)
    styleId = m->MLeaderStyle();
  else
    return false;
  // A style id that gives no object counts as not annotative; the object is then switched off and
  // the call still returns true.
  OdDbObject* style = styleId.objectUnopened();
  o->setAnnotative(style && style->isAnnotative());
  return true;
}

bool CVnObjectAnnotationContext::UpdateDimensionsOverrides(const OdDbObjectId& id, bool on) {
  trace("UpdateDimensionsOverrides", id, on ? "true" : "false");
  OdDbObject* o = id.objectUnopened();
  // The null test has to come first, because the kind tests call through o.
  if (!o || !(o->isKindOf(OdDbDimension::desc()) || o->isKindOf(OdDbLeader::desc()) || o->isKindOf(OdDbFcf::desc()) ||
              o->isKindOf(OdDbMLeader::desc())))
    return false;
  o->setAnnotative(on);
  return true;
}

// Returns a null pointer without a database or for a name it does not know. Otherwise each call
// creates a new object from the entry's own name and factor.
CVnAnnotationScalePtr CVnObjectAnnotationContext::GetByName(OdDbDatabase* db, const CVnString& name) {
  const OdDbScaleEntry* s = db ? db->findScale(name.toOdString()) : nullptr;
  if (!s) return CVnAnnotationScalePtr();
  return OdRxObjectImpl<CVnAnnotationScale>::createObject(CVnString(s->name), s->factor());
}

CVnString CVnObjectAnnotationContext::GetCurrentScale() const {
  OdDbDatabase* db = m_ids.isEmpty() ? nullptr : m_ids[0].database();
  return db ? CVnString(db->getCANNOSCALE()) : CVnString();
}

bool CVnObjectAnnotationContext::ShowAddRemoveUI() {
  std::string ids;
  for (const auto& id : m_ids) ids += (ids.empty() ? "" : " ") + id.getHandle().ascii().toUtf8();
  odTrace("CVnObjectAnnotationContext::ShowAddRemoveUI(" + ids + ")");
  return true;
}

bool CVnObjectAnnotationContext::UpdateAnnotativeTextHeight(const OdDbEntityPtr& entity, double height) {
  if (entity.isNull() || !std::isfinite(height) || height <= 0.0) return false;
  trace("UpdateAnnotativeTextHeight", entity->objectId(), std::to_string(height));
  // An annotative entity stores the height divided by the current scale's factor: with a factor of
  // 0.5, a height of 5 is stored as 10. A factor of 1e-10 or less would blow the result up, so the
  // height is then stored unscaled.
  double stored = height;
  if (entity->isAnnotative()) {
    double f = currentFactor(entity->database());
    if (f > 1e-10) stored = height / f;
  }
  return applyHeight(entity.get(), stored);
}

bool CVnObjectAnnotationContext::UpdateTextFromTextStyle(const OdDbEntityPtr& entity) {
  if (entity.isNull()) return false;
  trace("UpdateTextFromTextStyle", entity->objectId());
  OdDbObjectId styleId;
  if (OdDbTextPtr t = OdDbText::cast(entity.get()))
    styleId = t->textStyle();
  else if (OdDbMTextPtr m = OdDbMText::cast(entity.get()))
    styleId = m->textStyle();
  else
    return false;
  OdDbObjectPtr o = styleId.openObject(OdDb::kForRead);
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(o.get());
  // A style size of zero means that the height is free, so the entity keeps its own and the call
  // still succeeds.
  if (style.isNull()) return false;
  // A style with a fixed height imposes it.
  if (style->textSize() > 0.0) return applyHeight(entity.get(), style->textSize());
  return true;
}

bool CVnObjectAnnotationContext::m_bXRefScales = false;

OdArray<CVnString> CVnObjectAnnotationContext::GetScales(int) const {
  OdArray<CVnString> names;
  OdDbDatabase* db = m_ids.isEmpty() ? nullptr : m_ids[0].database();
  if (db)
    for (const OdDbScaleEntry& s : db->scales()) names.append(CVnString(s.name));
  return names;
}

CVnScaleList::CVnScaleList(CVnDatabase* db, bool, bool) : m_db(db) {}

std::vector<CVnScaleList::Scale> CVnScaleList::GetScaleList(int) const {
  std::vector<Scale> out;
  OdDbDatabase* db = m_db ? m_db->GetOdDbDatabase() : nullptr;
  if (!db) return out;
  // The index is the position in the database's own order, counted from 0, so it shifts when
  // scales before it are added or removed.
  int i = 0;
  for (const OdDbScaleEntry& s : db->scales())
    out.push_back(Scale{CVnString(s.name), s.paperUnits, s.drawingUnits, i++});
  return out;
}
