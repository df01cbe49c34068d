/*
 * Gives a layout viewport its property rows, its match-properties routine and its line in a
 * listing. Which rows appear depends on the active document: its tile form brings the plot-style
 * and icon rows, and otherwise the on, lock, scale and shade rows are shown, while centre, size
 * and annotation scale belong to both. For centre and size, isCurrent decides between the frame on
 * the sheet and the view seen through it. The standard-scale getter and setter both build their
 * list with viewportScales, which is what lets a tag from one be understood by the other.
 */
#include "views/VnViewportPE.h"

#include <cmath>

#include "AbstractViewPE.h"
#include "DbAbstractViewportData.h"
#include "DbLayout.h"
#include "DbUCSTableRecord.h"
#include "VnAnnotationContext.h"
#include "VnDocument.h"
#include "views/VnPlotStyleRows.h"
#include "views/VnViewRows.h"

OD_RX_DEFINE_MEMBERS(CVnViewportPE, CVnEntityPE, "CVnViewportPE")

namespace {
using T = OdDbViewport;

// Null for anything but a viewport, so one test covers both a missing object and one of another
// class.
const T* viewportOf(const OdDbObject* o) {
  return o && o->isKindOf(T::desc()) ? static_cast<const T*>(o) : nullptr;
}

// Null for an object outside a drawing, which makes isOverall and isActive answer false for it.
OdDbLayoutPtr currentLayoutOf(const OdDbObject* o) {
  const OdDbDatabase* db = o ? o->database() : nullptr;
  if (!db) return OdDbLayoutPtr();
  OdDbObjectPtr opened = db->currentLayoutId().openObject(OdDb::kForRead);
  return OdDbLayout::cast(opened.get());
}

// The viewport the user works through shows its view, not its entity.
bool isCurrent(const T* v) {
  // Both numbers are compared as unsigned 16-bit values, so a viewport number of -1 counts as
  // 65535.
  return v->database() &&
         static_cast<std::uint16_t>(v->number()) == CVnDatabase(v->database()).GetCurrentViewportNumber();
}

bool isOverall(const T* v) {
  OdDbLayoutPtr layout = currentLayoutOf(v);
  return !layout.isNull() && layout->overallVportId() == v->objectId();
}

bool isActive(const T* v) {
  OdDbLayoutPtr layout = currentLayoutOf(v);
  return !layout.isNull() && layout->activeViewportId() == v->objectId();
}

// View rows.

template <VnAxis A>
CVnVariant getCenter(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* v) {
    if (!isCurrent(v)) return vnWorkingPlaneOrdinate(v, v->centerPoint(), A);
    // The view as stored, its centre taken from the target.
    const double at = A == kVnX   ? v->viewCenter().x + v->viewTarget().x
                      : A == kVnY ? v->viewCenter().y + v->viewTarget().y
                                  : 0.0;
    // A view centre of (3, 2) with a target at (10, 20, 5) reads as X 13 and Y 22; Z is 0 whatever
    // the target's height.
    return CVnVariant(at, true);
  });
}

template <bool Height>
CVnVariant getSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* v) {
    if (!isCurrent(v)) return CVnVariant(Height ? v->height() : v->width(), true);
    // The size of the current viewport's view comes from a protocol extension. Without that
    // extension the row stays empty and does not fall back on the frame's size.
    auto* view = static_cast<OdAbstractViewPE*>(v->x(OdAbstractViewPE::desc()));
    if (!view) return CVnVariant();
    return CVnVariant(Height ? view->fieldHeight(v) : view->fieldWidth(v), true);
  });
}

// The sheet's own viewport and viewports clipped by another entity keep their frame.
bool isViewReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* v = viewportOf(o);
  // The test for the sheet's own viewport comes last because it has to open the current layout.
  if (!v || !v->isReadEnabled() || !v->nonRectClipEntityId().isNull()) return true;
  return isOverall(v);
}

template <VnAxis A>
VnRow centerRow(const char* name, const wchar_t* icon) {
  // readBy puts getCenter in place of the plain getter, so that the current viewport can show its
  // view; the setter remains setCenterPoint.
  return vnOrdinateRow<T, &T::centerPoint, &T::setCenterPoint, A>("View", name, icon)
      .readBy(getCenter<A>)
      .readOnlyWhen(isViewReadOnly);
}
template <bool Height>
VnRow sizeRow() {
  const VnRow r =
      Height ? vnDoubleRow<T, &T::height, &T::setHeight, VnRange::kPositive, VnDouble::kDistance, &kVnInvalidInput>(
                   "View", "Height", L":/View/View_Height.png")
             : vnDoubleRow<T, &T::width, &T::setWidth, VnRange::kPositive, VnDouble::kDistance, &kVnInvalidInput>(
                   "View", "Width", L":/View/View_Width.png");
  return r.typed(kVnTypeDouble, Height ? CVnPropertyType::kHeightGUID : CVnPropertyType::kWidthGUID)
      .readBy(getSize<Height>)
      .readOnlyWhen(isViewReadOnly);
}

// Display rows.

void setOn(T* v, bool on) {
  // Joins two calls without arguments into the single setter with a flag that a yes/no row takes.
  on ? v->setOn() : v->setOff();
}
void setLocked(T* v, bool on) {
  on ? v->setLocked() : v->setUnlocked();
}
// Clipping follows the boundary entity: the row only shows it.
void keepClipping(T*, bool) {}

// Here "Yes" is tag 0 and "No" is tag 1, so a tag must not be read as a truth value. The rows that
// use this list name 0 as their tag for yes.
const VnChoice kIconYesNoEntries[] = {{"Yes", 0}, {"No", 1}};
const VnChoiceList kIconYesNo = vnChoices(kIconYesNoEntries);

// Null when the object has no such extension; what the rows then do is decided by the callers.
OdDbAbstractViewportData* viewportData(const OdDbObject* o) {
  return o ? static_cast<OdDbAbstractViewportData*>(o->x(OdDbAbstractViewportData::desc())) : nullptr;
}
// Needs the extension to be present. getIconFlag checks for it before calling here, which is why
// the icon rows replace their default reader with it.
bool iconOn(const T* v) {
  return viewportData(v)->iconEnabled(v);
}
OdResult setIconOn(T* v, bool on) {
  const OdDbAbstractViewportData* d = viewportData(v);
  // Reporting eNotApplicable lets the caller see that nothing was stored.
  if (!d) return eNotApplicable;
  d->setIconEnabled(v, on);
  return eOk;
}
bool iconAtOrigin(const T* v) {
  return viewportData(v)->iconAtOrigin(v);
}
OdResult setIconAtOrigin(T* v, bool on) {
  const OdDbAbstractViewportData* d = viewportData(v);
  if (!d) return eNotApplicable;
  d->setIconAtOrigin(v, on);
  return eOk;
}
// A viewport without the extension shows no icon settings.
template <bool (*Flag)(const T*)>
CVnVariant getIconFlag(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
  return viewportData(o) ? vnframe::getYesNo<T, Flag, &kIconYesNo, 0>(o, d, x) : CVnVariant();
}

CVnVariant ucsName(const T* v) {
  const OdDbAbstractViewportData* d = viewportData(v);
  if (!d) return CVnVariant();
  // The extension gives an id and no text, so the record must be opened for its name. An id that
  // opens to no UCS record leaves the row empty.
  OdDbObjectPtr opened = d->ucsName(v).openObject(OdDb::kForRead);
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::cast(opened.get());
  return ucs.isNull() ? CVnVariant() : CVnVariant(CVnString(ucs->getName()));
}

// The shade row maps these tags straight onto shadePlot and setShadePlot, so each number has to be
// the enumeration's own value for that mode.
const VnChoice kShadePlotEntries[] = {{"As displayed", 0}, {"Wireframe", 1}, {"Hidden", 2}, {"Rendered", 3}};
const VnChoiceList kShadePlot = vnChoices(kShadePlotEntries);

CVnVariant noValue(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant();
}
// A row that only shows its value: a viewport open for write takes any value and keeps it as it is.
int changeNothing(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  const T* v = viewportOf(o);
  return v && v->isWriteEnabled() ? kVnSetOk : kVnSetRefused;
}

// Scale rows.

bool isScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* v = viewportOf(o);
  // A lock holds the view, and a new factor would change it, so both scale rows are closed until
  // the viewport is unlocked.
  return !v || !v->isReadEnabled() || v->isLocked();
}

int setCustomScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* v) -> int {
    const double s = value.GetDouble();
    // A factor of 0 is refused without a word; a negative or non-finite one with the message.
    if (s == 0.0) return kVnSetRefused;
    // The finite test is needed as well as the sign test: NaN is neither equal to 0 nor less than
    // 0 and would pass the other two.
    if (!vnIsFinite(value) || s < 0.0) return vnRefuse(&kVnInvalidInput);
    v->setCustomScale(s);
    return kVnSetOk;
  });
}

double annotationFactor(const T* v) {
  // Stays 1.0 for a viewport without an annotation scale.
  double f = 1.0;
  if (OdDbAnnotationScalePtr s = v->annotationScale()) s->getScale(f);
  return f;
}

// The scales a viewport chooses from follow "Scaled to fit" (tag 0) and "Custom scale" (tag 1); each is tagged
// 2 + its place in the drawing's scale list.
constexpr int kFirstListedScale = 2;
// Built afresh at each call. A tag made by getStandardScale finds its scale again in
// setStandardScale as long as the drawing's scale list has not changed in between.
std::vector<CVnScaleList::Scale> viewportScales(const T* v) {
  CVnDatabase db(v->database());
  return CVnScaleList(&db, CVnObjectAnnotationContext::m_bXRefScales, false).GetScaleList(2);
}

CVnVariant getStandardScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* v) {
    CVnVariantCollection list;
    list.Add(CVnVariant(vnTr("property_values", "Scaled to fit")), CVnVariant(0));
    list.Add(CVnVariant(vnTr("property_values", "Custom scale")), CVnVariant(1));
    // "Custom scale" is current unless a listed scale matches below.
    list.SetCurrentIndex(1);
    const double custom = v->customScale();
    const double annotation = annotationFactor(v);
    OdString annotationName;
    if (OdDbAnnotationScalePtr s = v->annotationScale()) s->getName(annotationName);
    bool chosen = false;
    for (const CVnScaleList::Scale& s : viewportScales(v)) {
      // One paper unit to 50 drawing units is a factor of 0.02 and matches a custom scale of 0.02
      // to within 1e-6. Zero drawing units give an infinity or NaN, which fails the range test.
      const double d = s.paperUnits / s.drawingUnits - custom;
      // Of scales with the viewport's factor, the one named like its annotation scale when that has the factor too.
      if (!chosen && d >= -1e-6 && d <= 1e-6 &&
          (std::fabs(custom - annotation) > 1e-6 || s.name == CVnString(annotationName))) {
        chosen = true;
        // The count is taken before Add, so it is the index of the entry about to be added; the
        // first listed scale lands at 2. The tag is made from s.index and not from this position.
        list.SetCurrentIndex(list.GetCount());
      }
      list.Add(CVnVariant(s.name), CVnVariant(kFirstListedScale + s.index));
    }
    return CVnVariant(std::move(list));
  });
}

int setStandardScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSet<T>(o, value, CVnVariant::kCollectionElement, [&](T* v) -> int {
    int tag = 0;
    if (!vnChosenTag(value, tag) || tag < 0) return kVnSetRefused;
    // The two fixed entries correspond to standard scale types and need no look at the list.
    if (tag < kFirstListedScale) {
      v->setStandardScale(tag == 0 ? T::kScaleToFit : T::kCustomScale);
      return kVnSetOk;
    }
    // Tag 5, for instance, looks for the scale whose index is 3. A tag that no longer has a scale
    // falls through to the refusal at the end.
    for (const CVnScaleList::Scale& s : viewportScales(v))
      if (kFirstListedScale + s.index == tag) {
        const double factor = s.paperUnits / s.drawingUnits;
        // Zero drawing units would make the factor infinite or NaN, and a viewport needs a
        // positive one.
        if (!std::isfinite(factor) || factor <= 0.0) return kVnSetRefused;
        v->setCustomScale(factor);
        return kVnSetOk;
      }
    return kVnSetRefused;
  });
}

// Annotation scale: the active viewport of the current layout shows and sets the drawing's.

CVnVariant getAnnotationScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* v) {
    CVnString current;
    if (isActive(v)) {
      current = CVnDatabase(v->database()).GetCurrentAnnotationScale();
    } else if (OdDbAnnotationScalePtr s = v->annotationScale()) {
      OdString name;
      s->getName(name);
      current = CVnString(name);
    }
    return vnAnnotationScaleNames(v->objectId(), current);
  });
}

int setAnnotationScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSet<T>(o, value, CVnVariant::kCollectionElement, [&](T* v) -> int {
    // The name identifies the scale. The tag is no more than a position in the list shown and is
    // not used.
    const CVnString name = value.GetCollectionElement().GetValue().GetString();
    CVnAnnotationScalePtr scale = CVnObjectAnnotationContext::GetByName(v->database(), name);
    if (scale.isNull()) return kVnSetRefused;
    // For the active viewport the drawing's current scale is changed, and the steps below, which
    // write to the viewport, are skipped.
    if (isActive(v)) return CVnDatabase(v->database()).SetCurrentAnnotationScale(name) ? kVnSetOk : kVnSetRefused;
    const double factor = scale->GetScaleFactor();
    // The view follows its annotation scale: choosing one with the factor 0.02 also sets the
    // custom scale to 0.02. A locked viewport keeps its factor and takes only the annotation
    // scale.
    if (!v->isLocked() && std::isfinite(factor) && factor > 0.0) v->setCustomScale(factor);
    // The viewport takes a database annotation scale, not the object GetByName returned, so one is
    // made from the same name and factor.
    const OdDbAnnotationScalePtr given = OdRxObjectImpl<OdDbAnnotationScale>::createObject(name.toOdString(), factor);
    return vnResult(v->setAnnotationScale(given.get()));
  });
}

bool isAnnotationScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* v = viewportOf(o);
  if (!v || !v->isReadEnabled() || isOverall(v)) return true;
  // While model space is the active block, the lock does not close this row; elsewhere it does.
  if (CVnDatabase(v->database()).GetActiveBlockId() == v->database()->getModelSpaceId()) return false;
  return v->isLocked();
}

// The object plays no part; the parameter is there for vnShownWhen. Without an active document the
// answer is false, so the entity rows are the ones shown.
bool tileForm(const OdDbObject*) {
  CVnDocument* doc = ACTIVE_DOCUMENT();
  return doc && doc->IsTileForm();
}
bool entityForm(const OdDbObject* o) {
  return !tileForm(o);
}

// The shared plot-table type row comes without a setter; this one fills the place and refuses
// whatever it is given.
int refuseType(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnSetRefused;
}

// entityForm is the negation of tileForm, so rows of the two forms are never shown together; a row
// without vnShownWhen belongs to both. Rows that are only for display combine kVnReadOnly with a
// setter that leaves the viewport unchanged.
const VnDynamicRow kDynamicRows[] = {
    vnShownWhen(tileForm, vnPlotStyleRow<T>()),
    vnShownWhen(tileForm, vnPlotStyleTableRow<T>()),
    vnShownWhen(tileForm, vnPlotTableTypeRow<T>().writtenBy(refuseType).readOnlyWhen(kVnReadOnly)),
    vnShownWhen(tileForm, vnDisplayPlotStyleRow<T>()),
    centerRow<kVnX>("Center X", L":/View/View_CenterX.png"),
    centerRow<kVnY>("Center Y", L":/View/View_CenterY.png"),
    centerRow<kVnZ>("Center Z", L":/View/View_CenterZ.png"),
    sizeRow<true>(),
    sizeRow<false>(),
    vnShownWhen(tileForm,
                vnYesNoRow<T, iconOn, setIconOn, &kIconYesNo, 0>("Misc", "CS icon on", L":/Misc/Misc_UcsIconOn.png")
                    .readBy(getIconFlag<iconOn>)),
    vnShownWhen(tileForm, vnYesNoRow<T, iconAtOrigin, setIconAtOrigin, &kIconYesNo, 0>(
                              "Misc", "CS icon at origin", L":/Misc/Misc_UcsIconAtOrigin.png")
                              .readBy(getIconFlag<iconAtOrigin>)),
    vnShownWhen(entityForm, vnYesNoRow<T, &T::isOn, setOn>("Misc", "On", L":/Misc/Misc_On.png")),
    vnShownWhen(entityForm,
                vnYesNoRow<T, &T::isNonRectClipOn, keepClipping>("Misc", "Clipped", L":/Misc/Misc_Clipped.png")
                    .readOnlyWhen(kVnReadOnly)),
    vnShownWhen(entityForm,
                vnYesNoRow<T, &T::isLocked, setLocked>("Misc", "Display locked", L":/Misc/Misc_DisplayLocked.png")),
    vnShownWhen(entityForm,
                vnRow("Misc", "Standard scale", getStandardScale, setStandardScale, L":/Misc/Misc_StandardScale.png")
                    .readOnlyWhen(isScaleReadOnly)),
    vnShownWhen(entityForm, vnRow("Misc", "Custom scale", vnframe::getDouble<T, &T::customScale, VnDouble::kScale>,
                                  setCustomScale, L":/Misc/Misc_CustomScale.png")
                                .readOnlyWhen(isScaleReadOnly)),
    vnYesNoRow<T, &T::isUcsSavedWithViewport, &T::setUcsPerViewport>("Misc", "CCS per viewport",
                                                                     L":/Misc/Misc_UcsPerViewport.png"),
    vnShownWhen(tileForm, vnComputedRow<T, ucsName>("Misc", "CCS name", L":/Misc/Misc_UcsName.png")
                              .writtenBy(changeNothing)
                              .readOnlyWhen(kVnReadOnly)),
    vnShownWhen(entityForm, vnChoiceRow<T, &T::shadePlot, &T::setShadePlot, &kShadePlot>("Misc", "Shade print",
                                                                                         L":/Misc/Misc_ShadePlot.png")),
    vnShownWhen(entityForm,
                vnRow("Misc", "Linked to sheet view", noValue, changeNothing, L":/Misc/Misc_LinkedToSheetView.png")
                    .readOnlyWhen(kVnReadOnly)),
    vnRow("Misc", "Annotation Scale", getAnnotationScale, setAnnotationScale, L":/Misc/Misc_annotative.png")
        .typed(kVnTypeCollection)
        .readOnlyWhen(isAnnotationScaleReadOnly),
};

// Match properties: display, scale, snap, grid, icon and frozen layers; the frame and the view stay.
void matchViewport(OdSmartPtr<OdDbEntity> from, OdSmartPtr<OdDbEntity> to) {
  // Both entities have to be viewports, since the results of the casts are used at once.
  OdDbViewportPtr s = OdDbViewport::cast(from.get());
  OdDbViewportPtr t = OdDbViewport::cast(to.get());
  // Read before anything is written: source and target may be one viewport.
  const OdDbObjectIdArray frozen = s->frozenLayers();
  s->isOn() ? t->setOn() : t->setOff();
  s->isLocked() ? t->setLocked() : t->setUnlocked();
  // kCustomScale says only that the factor is free, so the factor itself has to be copied; other
  // scales are fully given by their enumeration value.
  if (s->standardScale() == T::kCustomScale)
    t->setCustomScale(s->customScale());
  else
    t->setStandardScale(s->standardScale());
  s->isSnapOn() ? t->setSnapOn() : t->setSnapOff();
  s->isSnapIsometric() ? t->setSnapIsometric() : t->setSnapStandard();
  t->setSnapAngle(s->snapAngle());
  t->setSnapBasePoint(s->snapBasePoint());
  t->setSnapIncrement(s->snapIncrement());
  t->setSnapIsoPair(s->snapIsoPair());
  t->setShadePlot(s->shadePlot());
  s->isGridOn() ? t->setGridOn() : t->setGridOff();
  t->setGridAdaptive(s->isGridAdaptive());
  t->setGridBoundToLimits(s->isGridBoundToLimits());
  t->setGridFollow(s->isGridFollow());
  t->setGridIncrement(s->gridIncrement());
  t->setGridMajor(s->gridMajor());
  s->isUcsIconVisible() ? t->setUcsIconVisible() : t->setUcsIconInvisible();
  // Thawing first makes the target's frozen layers equal to the source's. Without it, layers
  // already frozen in the target would stay frozen too.
  t->thawAllLayersInViewport();
  t->freezeLayersInViewport(frozen);
}

const VnRow kRows[] = {
    vnMatchPropRow<T, matchViewport, OdDbViewport>("MATCHPROP_Viewport"),
};
}  // namespace

VnRowTable CVnViewportPE::rows() {
  return vnRows(kRows);
}

const VnDynamicTable& CVnViewportPE::dynamicRows() {
  // Built once, on the first call. The active document's form can change later, which is why the
  // rows carry tileForm and entityForm as functions and not their answers.
  static const VnDynamicTable table = vnDynamicTable<T>(kDynamicRows, kVnFixedRows);
  return table;
}

void CVnViewportInfo::printBody(OdDbViewport* viewport, VnPrintOut& out) {
  OdString name;
  // Without an annotation scale the name stays empty, and the line is still printed.
  if (OdDbAnnotationScalePtr s = viewport->annotationScale()) s->getName(name);
  // Untranslated: the scale's own name.
  out.text("Annotative Scale", CVnString(name));
}
