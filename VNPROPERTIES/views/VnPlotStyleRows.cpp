/*
 * Reads and writes the plot-style state of a drawing and its current layout for an object whose
 * only part is to lead to that drawing. The getters answer an empty variant unless the object is
 * of the served class and open for read. The setters ask for write access, change the drawing or
 * the layout, and end with invalidatePlotStyles. Layout values go through the host's plot settings
 * when there are some, and otherwise through the layout or the plot-style service. getTable and
 * setTable share tableList, so a name is accepted by the same list that offered it.
 */
#include "views/VnPlotStyleRows.h"

#include "DbLayout.h"
#include "VnDocument.h"
#include "VnPlotSettings.h"

namespace vnplotstyle {
namespace {
// The object's drawing, or the active document's for an object that belongs to none.
OdDbDatabase* drawingOf(const OdDbObject* o) {
  if (o && o->database()) return o->database();
  CVnDocument* doc = ACTIVE_DOCUMENT();
  return doc ? doc->GetDatabase() : nullptr;
}

// Without a drawing, or when the id opens to no layout, the result is null, so callers test the
// pointer and need no error code.
OdDbLayoutPtr currentLayout(const OdDbDatabase* db, OdDb::OpenMode mode) {
  if (!db) return OdDbLayoutPtr();
  OdDbObjectPtr opened = db->currentLayoutId().openObject(mode);
  return OdDbLayout::cast(opened.get());
}

// A null result tells the caller to fall back on what the layout itself holds.
CVnPlotSettingsPtr hostSettings(const OdDbLayout* layout) {
  CVnPlotSettingsManager* manager = CVnPlotSettingsManager::GetManager();
  return manager && layout ? manager->GetPlotSettings(layout->objectId()) : CVnPlotSettingsPtr();
}

// Records the change for undo and refreshes the display.
void invalidatePlotStyles(OdDbObject* o) {
  if (o && o->isWriteEnabled()) o->assertWriteEnabled();
  CVnDocument* doc = ACTIVE_DOCUMENT();
  if (CVnDisplayDevice* device = doc ? doc->GetVnDisplayDevice() : nullptr) device->Redraw();
}

bool readable(const OdDbObject* o, const OdRxClass* served) {
  return o && o->isKindOf(served) && o->isReadEnabled();
}

// Unlike reading, writing needs the object to have a drawing of its own: the setters use
// o->database() and never turn to the active document.
bool writable(const OdDbObject* o, const OdRxClass* served) {
  return o && o->isKindOf(served) && o->isWriteEnabled() && o->database();
}

// The extension of a table name: the part between its first and second full stop.
QString extensionOf(const QString& name) {
  const int first = name.indexOf('.');
  if (first < 0) return QString();
  // "a.ctb" and "a.ctb.old" both give "ctb"; a name without a full stop gives an empty string.
  const int second = name.indexOf('.', first + 1);
  return second < 0 ? name.mid(first + 1) : name.mid(first + 1, second - first - 1);
}

// The empty name a layout stores and the translated word a user picks count as the same choice.
bool isNone(const QString& name) {
  return name.isEmpty() || name.compare(vnTr("property_values", "None").toQString(), Qt::CaseInsensitive) == 0;
}

// "None", the tables of the drawing's kind, then the current name when it is none of them.
CVnVariantCollection tableList(OdDbDatabase* db) {
  CVnVariantCollection list;
  list.SetCurrentIndex(-1);
  OdArray<OdString> names;
  GetVnSystemServices()->GetHostApplication()->GetPlotStyleService()->GetPlotStyleTables(names);
  OdDbLayoutPtr layout = currentLayout(db, OdDb::kForRead);
  CVnPlotSettingsPtr host = hostSettings(layout.get());
  // With neither host settings nor a layout the name is empty, which selects "None" below.
  const QString current = host              ? host->GetStyleSheet().toQString()
                          : layout.isNull() ? QString()
                                            : CVnString(layout->getCurrentStyleSheet()).toQString();
  list.Add(CVnVariant(vnTr("property_values", "None")), CVnVariant(0));
  if (isNone(current)) list.SetCurrentIndex(0);
  // A drawing with a nonzero PSTYLEMODE lists ctb tables; zero, or no drawing, lists stb tables.
  const QString kind = db && db->getPSTYLEMODE() ? QStringLiteral("ctb") : QStringLiteral("stb");
  int tag = 1;
  for (const OdString& n : names) {
    const QString name = CVnString(n).toQString();
    if (extensionOf(name) != kind) continue;
    // The count before Add is the index the entry is about to take: with "None" and two tables in
    // the list, a match becomes entry 3. The test for a negative index keeps the first match.
    if (list.GetCurrentIndex() < 0 && name.compare(current, Qt::CaseInsensitive) == 0)
      list.SetCurrentIndex(list.GetCount());
    list.Add(CVnVariant(CVnString(name)), CVnVariant(tag++));
  }
  // A current table that is not listed still has to be shown as current. After three listed tables
  // with tags 1 to 3 it gets tag 4.
  if (list.GetCurrentIndex() < 0) {
    list.SetCurrentIndex(list.GetCount());
    list.Add(CVnVariant(CVnString(current)), CVnVariant(tag));
  }
  return list;
}

// The tags double as the flag: setDisplay takes 1 as on and 0 as off.
const VnChoice kDisplayEntries[] = {{"Yes", 1}, {"No", 0}};
const VnChoiceList kDisplay = vnChoices(kDisplayEntries);
}  // namespace

CVnVariant getStyle(OdDbObject* o, const OdRxClass* served) {
  OdDbDatabase* db = readable(o, served) ? drawingOf(o) : nullptr;
  return db ? CVnVariant(CVnString(db->getCPLOTSTYLE())) : CVnVariant();
}

bool isStyleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  // Colour-dependent plot styles leave nothing to choose.
  const OdDbDatabase* db = drawingOf(o);
  return !db || db->getPSTYLEMODE();
}

int setStyle(OdDbObject* o, const OdRxClass* served, const CVnVariant& v) {
  if (!writable(o, served) || v.GetType() != CVnVariant::kString) return kVnSetRefused;
  // The drawing can turn the name down; the display is then left as it is.
  if (o->database()->setCPLOTSTYLE(v.GetString().toOdString()) != eOk) return kVnSetRefused;
  invalidatePlotStyles(o);
  return kVnSetOk;
}

CVnVariant getTable(OdDbObject* o, const OdRxClass* served) {
  OdDbDatabase* db = readable(o, served) ? drawingOf(o) : nullptr;
  return db ? CVnVariant(tableList(db)) : CVnVariant();
}

// Only "None" or a table the list offers: any other name would reach the host as a file to open.
int setTable(OdDbObject* o, const OdRxClass* served, const CVnVariant& v) {
  if (!writable(o, served) || v.GetType() != CVnVariant::kCollectionElement) return kVnSetRefused;
  const QString name = v.GetCollectionElement().GetValue().GetString().toQString();
  OdDbDatabase* db = o->database();
  bool offered = isNone(name);
  const CVnVariantCollection list = tableList(db);
  // Entry 0 is "None", which isNone has already accepted, so the search starts at 1.
  for (int i = 1; i < list.GetCount() && !offered; ++i)
    offered = list.GetAt(i).GetValue().GetString().toQString() == name;
  if (!offered) return kVnSetRefused;
  // tableList has released its own read access to this layout by now, so the two openings do not
  // overlap.
  OdDbLayoutPtr layout = currentLayout(db, OdDb::kForWrite);
  if (layout.isNull()) return kVnSetRefused;
  const CVnString chosen(isNone(name) ? QString() : name);
  if (CVnPlotSettingsPtr host = hostSettings(layout.get()))
    host->SetStyleSheet(chosen);
  else if (!GetVnSystemServices()->GetHostApplication()->GetPlotStyleService()->SetCurrentPlotStyleTable(
               layout->objectId(), chosen.toOdString()))
    return kVnSetRefused;
  invalidatePlotStyles(o);
  return kVnSetOk;
}

CVnVariant getType(OdDbObject* o, const OdRxClass* served) {
  if (!readable(o, served)) return CVnVariant();
  OdDbDatabase* db = drawingOf(o);
  if (!db || !tableList(db).HasVaries()) return CVnVariant(vnTr("property_values", "None"));
  return CVnVariant(vnTr("property_values", db->getPSTYLEMODE() ? "ByColor" : "Named without translation table"));
}

CVnVariant getDisplay(OdDbObject* o, const OdRxClass* served) {
  if (!readable(o, served)) return CVnVariant();
  // No active document steps in here: an object without a drawing gets an empty value.
  OdDbLayoutPtr layout = currentLayout(o->database(), OdDb::kForRead);
  if (layout.isNull() || !layout->isReadEnabled()) return CVnVariant();
  CVnPlotSettingsPtr host = hostSettings(layout.get());
  return vnChoiceList(kDisplay, (host ? host->GetShowPlotStyles() : layout->showPlotStyles()) ? 1 : 0);
}

int setDisplay(OdDbObject* o, const OdRxClass* served, const CVnVariant& v) {
  int tag = 0;
  if (!writable(o, served) || !vnChosenTag(v, tag) || !kDisplay.holds(tag)) return kVnSetRefused;
  OdDbLayoutPtr layout = currentLayout(o->database(), OdDb::kForWrite);
  if (layout.isNull() || !layout->isWriteEnabled()) return kVnSetRefused;
  // The write goes to the same place getDisplay reads from, host settings first, so the row shows
  // what was set.
  if (CVnPlotSettingsPtr host = hostSettings(layout.get()))
    host->SetShowPlotStyles(tag == 1);
  else
    layout->setShowPlotStyles(tag == 1);
  invalidatePlotStyles(o);
  return kVnSetOk;
}
}  // namespace vnplotstyle
