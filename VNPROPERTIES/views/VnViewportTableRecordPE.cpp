/*
 * Builds the palette rows for a model view tile and joins two sources behind one list. The
 * "General" rows with a current setting behind them act on the drawing through readCurrent and
 * writeCurrent, while the view and coordinate-system rows act on the tile itself. A getter with
 * nothing to show gives an empty variant, and a setter checks its value before it touches the
 * drawing, so a refusal leaves the settings unchanged. The fixed rows are handed out by rows();
 * the annotation scale sits in a separate dynamic table, because whether it can be edited depends
 * on the drawing's state at the time.
 */
#include "views/VnViewportTableRecordPE.h"

#include "DbLayerTableRecord.h"
#include "DbUCSTableRecord.h"
#include "VnDocument.h"
#include "module/VnColorRows.h"
#include "views/VnPlotStyleRows.h"
#include "views/VnViewRows.h"

OD_RX_DEFINE_MEMBERS(CVnViewportTableRecordPE, CVnPropertyBase, "CVnViewportTableRecordPE")

namespace {
using T = OdDbViewportTableRecord;

// The current settings rows read the tile's drawing, or the active document's for a tile of none, and write the
// tile's drawing.
OdDbDatabase* drawingOf(const OdDbObject* o) {
  // The tile's own drawing wins, so a tile of a drawing in the background doesn't show the
  // settings of the active one. With no drawing and no active document the result is null, which
  // readCurrent tests for.
  if (o && o->database()) return o->database();
  CVnDocument* doc = ACTIVE_DOCUMENT();
  return doc ? doc->GetDatabase() : nullptr;
}
// Only for a tile open for read, as every row reads.
template <class F>
CVnVariant readCurrent(const OdDbObject* o, F read) {
  // The null test must stay first, because the tests after it call through the pointer. If one
  // fails, or no drawing is found, read isn't called, so the getters' lambdas can use db without a
  // check.
  OdDbDatabase* db = o && o->isKindOf(T::desc()) && o->isReadEnabled() ? drawingOf(o) : nullptr;
  return db ? read(db) : CVnVariant();
}
// A tile open for write in a drawing, and a value of the type; then write(db).
template <class F>
int writeCurrent(OdDbObject* o, const CVnVariant& v, CVnVariant::Type type, F write) {
  // There is no fallback to the active document here, unlike in reading: a tile without a drawing
  // is refused, so an edit can't land in a drawing the tile doesn't belong to.
  return vnSet<T>(o, v, type, [&](T* tile) -> int {
    OdDbDatabase* db = tile->database();
    return db ? write(db) : kVnSetRefused;
  });
}

CVnVariant getColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readCurrent(o, [](OdDbDatabase* db) { return CVnVariant(db->getCECOLOR()); });
}
int setColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // The lambda takes the colour from v without testing it, relying on the type passed to
  // writeCurrent. The other setters pair their type and their Get call in the same way; change
  // both together.
  return writeCurrent(o, v, CVnVariant::kColor, [&](OdDbDatabase* db) {
    db->setCECOLOR(v.GetColor());
    return kVnSetOk;
  });
}

CVnVariant getLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readCurrent(o, [](OdDbDatabase* db) { return CVnVariant(db->getCLAYER()); });
}
void warn(const char* text) {
  // The text is translated under this class's context, and the box belongs to the host's main
  // window with the host's caption as its title.
  SystemServices* services = GetVnSystemServices();
  CVnMessageBox::warning(services->GetMainWindow(), CVnString(services->GetHostApplication()->GetCaption()),
                         vnTr("CVnViewportTableRecordPE", text), CVnMessageBox::Ok, CVnMessageBox::NoButton);
}
// Frozen and reference-dependent layers cannot be made current; an off one is, with a warning.
int setLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // All refusals come before setCLAYER. The order of the checks also decides what the user sees: a
  // frozen layer of another drawing brings up the warning, while a usable layer of another drawing
  // is refused silently.
  return writeCurrent(o, v, CVnVariant::kObjectId, [&](OdDbDatabase* db) -> int {
    OdDbObjectPtr opened = v.GetObjectId().openObject(OdDb::kForRead);
    // A null or erased id opens as a null pointer and is refused here, before the layer calls
    // below use it.
    if (opened.isNull()) return kVnSetRefused;
    // An id of another class raises, as the SDK's open as a layer does.
    OdDbLayerTableRecordPtr layer(opened);
    if (layer->isFrozen() || layer->isDependent()) {
      warn(
          "Specified layer cannot be made active.<br><br>The following layers cannot be made "
          "active:<ul><li>Reference-dependent layers</li><li>Frozen layers");
      return kVnSetRefused;
    }
    // CLAYER must name a layer of the same drawing, so an id from another database is turned down
    // even though it opened well.
    if (layer->database() != db) return kVnSetRefused;
    if (layer->isOff()) warn("The active layer is hidden.");
    // Called before setCLAYER, while the drawing still has its old current layer.
    CVnLayErpHandler::SaveCurrentLayerState(ACTIVE_DOCUMENT());
    db->setCLAYER(v.GetObjectId());
    return kVnSetOk;
  });
}

CVnVariant getLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readCurrent(o, [](OdDbDatabase* db) { return CVnVariant(db->getCELTYPE()); });
}
int setLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeCurrent(o, v, CVnVariant::kObjectId, [&](OdDbDatabase* db) {
    // The id is judged against the drawing about to be written, not just as a linetype of some
    // drawing.
    if (!vnIsLinetypeOf(db, v.GetObjectId())) return kVnSetRefused;
    db->setCELTYPE(v.GetObjectId());
    return kVnSetOk;
  });
}

CVnVariant getLinetypeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readCurrent(o, [](OdDbDatabase* db) { return CVnVariant(db->getCELTSCALE(), false); });
}
int setLinetypeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeCurrent(o, v, CVnVariant::kDouble, [&](OdDbDatabase* db) {
    // Zero, negative and non-finite scales are refused: 0.5 passes, 0 and -1 don't. Infinity would
    // pass the comparison with zero, so the finite test is needed as well.
    if (!vnIsFinite(v) || !(v.GetDouble() > 0.0)) return kVnSetRefused;
    db->setCELTSCALE(v.GetDouble());
    return kVnSetOk;
  });
}

CVnVariant getLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readCurrent(o, [](OdDbDatabase* db) { return CVnVariant(static_cast<int>(db->getCELWEIGHT())); });
}
int setLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeCurrent(o, v, CVnVariant::kInt32, [&](OdDbDatabase* db) {
    // Tested before the cast, because only certain numbers are members of the enum. Weights are in
    // hundredths of a millimetre, so 25 (0.25 mm) passes and 26 is refused.
    if (!OdDb::isValidLineWeight(v.GetInt32())) return kVnSetRefused;
    db->setCELWEIGHT(static_cast<OdDb::LineWeight>(v.GetInt32()));
    return kVnSetOk;
  });
}

// The current settings keep no hyperlink: the row shows an empty one and takes only that.
CVnVariant getHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T*) { return CVnVariant(CVnString()); });
}
int setHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // Clearing the row therefore succeeds and changes nothing, while a real link is refused rather
  // than silently lost.
  return vnSet<T>(o, v, CVnVariant::kString, [&](T*) { return v.GetString().isEmpty() ? kVnSetOk : kVnSetRefused; });
}

CVnVariant getTransparency(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readCurrent(o, [](OdDbDatabase* db) { return CVnVariant(db->getCETRANSPARENCY()); });
}
int setTransparency(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // The row is typed as a string in kRows, but the value accepted here is a transparency variant,
  // matching what getTransparency gives.
  return writeCurrent(o, v, CVnVariant::kTransparency, [&](OdDbDatabase* db) {
    db->setCETRANSPARENCY(v.GetTransparency());
    return kVnSetOk;
  });
}

// The view as stored, its centre taken from the target.
CVnVariant centerX(const T* t) {
  // A stored centre x of 10 with a target x of 100 shows 110.
  return CVnVariant(t->centerPoint().x + t->target().x, true);
}
CVnVariant centerY(const T* t) {
  return CVnVariant(t->centerPoint().y + t->target().y, true);
}
CVnVariant centerZ(const T*) {
  // The stored centre is a 2D point, so this row shows 0 whatever the target's z is.
  return CVnVariant(0.0, true);
}
CVnVariant height(const T* t) {
  return CVnVariant(t->height(), true);
}
CVnVariant width(const T* t) {
  return CVnVariant(t->width(), true);
}

CVnVariant ucsName(const T* t) {
  OdDbObjectPtr opened = t->ucsName().openObject(OdDb::kForRead);
  // The cast gives null for a null object or one of another class, so a tile without a named
  // coordinate system shows an empty value. Building the typed pointer straight from the opened
  // object would raise on a wrong class.
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::cast(opened.get());
  return ucs.isNull() ? CVnVariant() : CVnVariant(CVnString(ucs->getName()));
}

// The computed rows have a getter only, so the view values and the CCS name can't be edited here.
// The yes/no rows name the tile's own getter and setter as template arguments and need no
// functions above.
const VnRow kRows[] = {
    vnRow("General", "LineColor", getColor, setColor, L":/General/General_Color.png").typed(kVnTypeColor),
    vnRow("General", "Layer", getLayer, setLayer, L":/General/General_Layer.png")
        .typed(kVnTypeObjectId, CVnPropertyType::kLayerGUID),
    vnRow("General", "LineStyle", getLinetype, setLinetype, L":/General/General_Linetype.png")
        .typed(kVnTypeObjectId, CVnPropertyType::kLinetypeGUID),
    vnRow("General", "LineScale", getLinetypeScale, setLinetypeScale, L":/General/General_LinetypeScale.png")
        .typed(kVnTypeDouble),
    vnRow("General", "LineWeight", getLineweight, setLineweight, L":/General/General_Lineweight.png")
        .typed(kVnTypeInt32, CVnPropertyType::kLineweightGUID),
    vnRow("General", "Hyperlink", getHyperlink, setHyperlink, L":/General/General_Hyperlink.png")
        .typed(kVnTypeString, CVnPropertyType::kHyperlinkGUID),
    vnRow("General", "Transparency", getTransparency, setTransparency, L":/General/General_Transparency.png")
        .typed(kVnTypeString, CVnPropertyType::kTransparencyGUID),
    vnPlotStyleRow<T>(),
    vnPlotStyleTableRow<T>(),
    vnPlotTableTypeRow<T>(),
    vnDisplayPlotStyleRow<T>(),
    vnComputedRow<T, centerX>("View", "Center X", L":/View/View_CenterX.png", kVnTypeDouble)
        .typed(kVnTypeDouble, CVnPropertyType::kCoordinateXGUID),
    vnComputedRow<T, centerY>("View", "Center Y", L":/View/View_CenterY.png", kVnTypeDouble)
        .typed(kVnTypeDouble, CVnPropertyType::kCoordinateYGUID),
    vnComputedRow<T, centerZ>("View", "Center Z", L":/View/View_CenterZ.png", kVnTypeDouble)
        .typed(kVnTypeDouble, CVnPropertyType::kCoordinateZGUID),
    vnComputedRow<T, height>("View", "Height", L":/View/View_Height.png")
        .typed(kVnTypeUnspecified, CVnPropertyType::kHeightGUID),
    vnComputedRow<T, width>("View", "Width", L":/View/View_Width.png")
        .typed(kVnTypeUnspecified, CVnPropertyType::kWidthGUID),
    vnYesNoRow<T, &T::iconEnabled, &T::setIconEnabled>("Misc", "CS icon on", L":/Misc/Misc_UcsIconOn.png"),
    vnYesNoRow<T, &T::iconAtOrigin, &T::setIconAtOrigin>("Misc", "CS icon at origin",
                                                         L":/Misc/Misc_UcsIconAtOrigin.png"),
    vnYesNoRow<T, &T::isUcsSavedWithViewport, &T::setUcsPerViewport>("Misc", "CCS per View Tile",
                                                                     L":/Misc/Misc_UcsPerViewport.png"),
    vnComputedRow<T, ucsName>("Misc", "CCS name", L":/Misc/Misc_UcsName.png"),
};

// The drawing's current annotation scale.
CVnVariant getAnnotationScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  const OdDbDatabase* db = o ? o->database() : nullptr;
  // A current scale name that the drawing's scale list doesn't hold gives an empty value instead
  // of a list with no matching choice.
  if (!db || !db->findScale(db->getCANNOSCALE())) return CVnVariant();
  return vnAnnotationScaleNames(o->objectId(), CVnString(db->getCANNOSCALE()));
}
int setAnnotationScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeCurrent(o, v, CVnVariant::kCollectionElement, [&](OdDbDatabase* db) {
    // The value is the element picked from the getter's list, and its inner value is the scale's
    // name. A name the drawing can't make current is refused.
    return CVnDatabase(db).SetCurrentAnnotationScale(v.GetCollectionElement().GetValue().GetString()) ? kVnSetOk
                                                                                                      : kVnSetRefused;
  });
}
// Writable in the model tab, and in a layout while a layout viewport is active.
bool isAnnotationScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const CVnDatabase db(o ? o->database() : nullptr);
  if (db.IsTileMode()) return false;
  // In a layout, number 1 is the sheet itself, so the row is locked; 2 and above are viewports on
  // the sheet, and the row is open.
  return db.GetCurrentViewportNumber() == 1;
}

const VnDynamicRow kDynamicRows[] = {
    vnRow("Misc", "Annotation Scale", getAnnotationScale, setAnnotationScale, L":/Misc/Misc_annotative.png")
        .typed(kVnTypeCollection)
        .readOnlyWhen(isAnnotationScaleReadOnly),
};
}  // namespace

VnRowTable CVnViewportTableRecordPE::rows() {
  return vnRows(kRows);
}

const VnDynamicTable& CVnViewportTableRecordPE::dynamicRows() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid and later calls cost no rebuilding.
  static const VnDynamicTable table = vnDynamicTable<T>(kDynamicRows, kVnFixedRows);
  return table;
}
