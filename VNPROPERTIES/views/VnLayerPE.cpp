/*
 * Shows a layer's own settings and the values it takes in the active viewport, as rows without
 * setters. Settings that a member getter can supply are bound to it directly; the rest go through
 * small functions wrapped by computed(). The viewport rows share one path: the active document's
 * drawing gives the viewport id, and a reader asks the layer for its value there. Without an
 * active document those rows and "Activate" yield an empty value.
 */
#include "views/VnLayerPE.h"

#include "DbViewport.h"
#include "VnDocument.h"

OD_RX_DEFINE_MEMBERS(CVnLayerPE, CVnPropertyBase, "CVnLayerPE")

namespace {
using R = OdDbLayerTableRecord;

// Alpha 255 is opaque: 0 per cent; other methods than by alpha show 0.
int percentOf(const OdCmTransparency& t) {
  if (!t.isByAlpha()) return 0;
  // The fraction is cut off, not rounded: alpha 128 gives -50.2 + 100 = 49.8, shown as 49. Alpha 0
  // gives 100.
  return static_cast<int>(t.alpha() / -255.0 * 100.0 + 100.0);
}

CVnVariant transparency(const R* r) {
  return CVnVariant(percentOf(r->transparency()));
}
CVnVariant hidden(const R* r) {
  return CVnVariant(vnYesNoText(r->isHidden()));
}
CVnVariant frozenInNewViewports(const R* r) {
  return CVnVariant(vnYesNoText(r->VPDFLT()));
}

// The active document's drawing; null without an active document.
OdDbDatabase* activeDrawing() {
  CVnDocument* doc = ACTIVE_DOCUMENT();
  return doc ? doc->GetDatabase() : nullptr;
}

CVnVariant activate(const R* r) {
  OdDbDatabase* db = activeDrawing();
  if (!db) return CVnVariant();
  OdDbObjectPtr current = db->getCLAYER().openObject(OdDb::kForRead);
  // Compares object addresses, not names, so a layer from another drawing answers "No" even if it
  // has the current layer's name.
  return CVnVariant(vnYesNoText(current.get() == r));
}

// Rows of the active viewport: nothing without an active document.
template <class F>
CVnVariant inActiveViewport(F read) {
  // The reader runs only when there is a drawing, so it need not test for one. All its return
  // paths must give a CVnVariant, the type of the empty value here.
  OdDbDatabase* db = activeDrawing();
  return db ? read(db->activeViewportId()) : CVnVariant();
}

CVnVariant frozenInViewport(const R* r) {
  return inActiveViewport([r](const OdDbObjectId& id) {
    // Opened for read; in model space the active viewport is a tile, which has no frozen layers to show.
    OdDbObjectPtr opened = id.openObject(OdDb::kForRead);
    OdDbViewportPtr vp = OdDbViewport::cast(opened.get());
    if (vp.isNull()) return CVnVariant();
    return CVnVariant(vnYesNoText(vp->isLayerFrozenInViewport(r->objectId())));
  });
}
CVnVariant colorInViewport(const R* r) {
  // The null argument, here and in the readers below, leaves out the flag that tells an override
  // from the layer's own value, so the row does not show which of the two it is.
  return inActiveViewport([r](const OdDbObjectId& id) { return CVnVariant(r->color(id, nullptr)); });
}
CVnVariant plotStyleInViewport(const R* r) {
  return inActiveViewport([r](const OdDbObjectId& id) { return CVnVariant(CVnString(r->plotStyleName(id, nullptr))); });
}
CVnVariant linetypeInViewport(const R* r) {
  return inActiveViewport([r](const OdDbObjectId& id) { return CVnVariant(r->linetypeObjectId(id, nullptr)); });
}
CVnVariant lineweightInViewport(const R* r) {
  // The cast turns the enumeration into the integer that the row's type calls for: a weight of
  // 0.25 mm shows as 25.
  return inActiveViewport(
      [r](const OdDbObjectId& id) { return CVnVariant(static_cast<int>(r->lineWeight(id, nullptr))); });
}
CVnVariant transparencyInViewport(const R* r) {
  // Uses the same conversion as the layer's own transparency, so the two rows can be compared
  // directly.
  return inActiveViewport([r](const OdDbObjectId& id) { return CVnVariant(percentOf(r->transparency(id, nullptr))); });
}

VnRow plain(const VnRow& r, int type) {
  return r.typed(type).flagged(kVnRowUntranslated);
}
// The reader is a template argument, so a new computed row needs just a function from the layer to
// a variant, a name and a type.
template <CVnVariant (*F)(const R*)>
VnRow computed(const char* name, int type) {
  return plain(vnComputedRow<R, F>("General", name, nullptr), type);
}
// The casts on color, plotStyleName, linetypeObjectId and lineWeight pick the overload without
// arguments, which reads the layer's own value. The overloads taking a viewport id serve the rows
// at the end, and without a cast the name would be ambiguous.
const VnRow kRows[] = {
    plain(vnStringRow<R, &R::getName, nullptr>("General", "Name", nullptr), kVnTypeString),
    plain(vnRow("General", "Color", vnframe::getId<R, static_cast<OdCmColor (R::*)() const>(&R::color)>, nullptr,
                nullptr),
          kVnTypeColor),
    plain(vnStringRow<R, &R::description, nullptr>("General", "Description", nullptr), kVnTypeString),
    plain(vnYesNoRow<R, &R::isFrozen, nullptr>("General", "Frozen", nullptr), kVnTypeString),
    plain(vnYesNoRow<R, &R::isLocked, nullptr>("General", "Locked", nullptr), kVnTypeString),
    plain(vnYesNoRow<R, &R::isPlottable, nullptr>("General", "Printable", nullptr), kVnTypeString),
    computed<hidden>("Hidden", kVnTypeString),
    plain(vnStringRow<R, static_cast<OdString (R::*)() const>(&R::plotStyleName), nullptr>("General", "PrintStyle",
                                                                                           nullptr),
          kVnTypeString),
    plain(vnRow("General", "LineStyle",
                vnframe::getId<R, static_cast<OdDbObjectId (R::*)() const>(&R::linetypeObjectId)>, nullptr, nullptr),
          kVnTypeObjectId),
    plain(vnIntegerRow<R, static_cast<OdDb::LineWeight (R::*)() const>(&R::lineWeight), nullptr, 0, 0>(
              "General", "LineWeight", nullptr),
          kVnTypeInt32),
    computed<activate>("Activate", kVnTypeString),
    // The off flag itself: "Yes" for a layer that is off.
    plain(vnYesNoRow<R, &R::isOff, nullptr>("General", "Show", nullptr), kVnTypeString),
    computed<transparency>("Transparency", kVnTypeInt32),
    computed<frozenInNewViewports>("FrozenInNewViewport", kVnTypeString),
    computed<frozenInViewport>("FrozenInViewport", kVnTypeString),
    computed<colorInViewport>("ColorInViewport", kVnTypeColor),
    computed<plotStyleInViewport>("PrintStyleInViewport", kVnTypeString),
    computed<linetypeInViewport>("LinetypeInViewport", kVnTypeObjectId),
    computed<lineweightInViewport>("LineweightInViewport", kVnTypeInt32),
    computed<transparencyInViewport>("TransparencyInViewport", kVnTypeInt32),
};
}  // namespace

VnRowTable CVnLayerPE::rows() {
  return vnRows(kRows);
}
