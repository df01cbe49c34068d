// The baselines of views, linetypes, lights, viewports, viewport records and layers.
#include "Baselines.h"
#include "DbLayerTableRecord.h"
#include "DbLight.h"
#include "DbLinetypeTableRecord.h"
#include "DbViewTableRecord.h"
#include "DbViewport.h"
#include "DbViewportTableRecord.h"

namespace vnbench {

namespace {

void baselineViewRecord(OdDbObject* o) {
  OdDbViewTableRecordPtr r = OdDbViewTableRecord::cast(o);
  const OdGePoint2d c = r->centerPoint();
  CVnVariantCollection corners;
  // The record holds a centre and a size, so the corners are derived by half the size each way. A
  // centre of (10, 5) with width 8 and height 4 gives (6, 3) under tag 0 and (14, 7) under tag 1.
  corners.Add(CVnVariant(OdGePoint2d(c.x - 0.5 * r->width(), c.y - 0.5 * r->height())), CVnVariant(0));
  corners.Add(CVnVariant(OdGePoint2d(c.x + 0.5 * r->width(), c.y + 0.5 * r->height())), CVnVariant(1));
  benchmark::DoNotOptimize(CVnVariant(corners));
  for (const OdString& t : {r->getName(), r->getCategoryName()}) benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  benchmark::DoNotOptimize(CVnVariant(r->isPaperspaceView() ? 1 : 0));
}

// Only the two texts are read; the dashes of the pattern are not touched, so the cost does not
// grow with the pattern's complexity.
void baselineLinetype(OdDbObject* o) {
  OdDbLinetypeTableRecordPtr r = OdDbLinetypeTableRecord::cast(o);
  for (const OdString& t : {r->getName(), r->comments()}) benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
}

// A light's stored values, one per row, the lists as their current index; the targeting record not looked up.
void baselineLight(OdDbObject* o) {
  OdDbLightPtr l = OdDbLight::cast(o);
  WorkingPlaneConverter wp(l->database());
  // Shadow parameters and attenuation are fetched once and used by both loops below, instead of
  // calling the getters again for each value.
  const OdGiShadowParameters& s = l->shadowParameters();
  const OdGiLightAttenuation& a = l->lightAttenuation();
  benchmark::DoNotOptimize(CVnVariant(CVnString(l->name())));
  // Flags and enumerations are turned into int one by one because a braced list in a loop needs a
  // single element type. The order mixes the three sources and is the order of the values built.
  for (int v : {int(l->lightType()), l->isOn() ? 1 : 0, s.shadowsOn() ? 1 : 0, l->isPlottable() ? 1 : 0,
                int(a.attenuationType()), a.useLimits() ? 1 : 0, int(s.shadowType()), int(s.shadowMapSize()),
                int(s.shadowSoftness())})
    benchmark::DoNotOptimize(CVnVariant(v));
  // The limits are read even when useLimits is off, so the number of values is the same for every
  // light.
  for (double v : {l->intensity(), a.startLimit(), a.endLimit()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  benchmark::DoNotOptimize(CVnVariant(l->lightColor()));
  readPoint3(l->position(), wp);
  readPoint3(l->targetLocation(), wp);
}

// A two-state row's list, straight from its flag.
void readFlag(bool on) {
  CVnVariantCollection list;
  list.Add(CVnVariant(L"Yes"), CVnVariant(1));
  list.Add(CVnVariant(L"No"), CVnVariant(0));
  // The index is a position and runs against the tags: on selects position 0, whose tag is 1, and
  // off selects position 1, whose tag is 0.
  list.SetCurrentIndex(on ? 0 : 1);
  benchmark::DoNotOptimize(CVnVariant(list));
}
// The drawing's scale names as a list, the named one current.
void readScales(const OdDbDatabase* db, const OdString& current) {
  CVnVariantCollection list;
  int i = 0;
  for (const OdDbScaleEntry& e : db->scales()) {
    // At this point i is the position the entry takes on the next line, where it also becomes the
    // tag and is then raised. If no scale has the wanted name, no current entry is set; if several
    // had it, the last would win.
    if (e.name == current) list.SetCurrentIndex(i);
    list.Add(CVnVariant(CVnString(e.name)), CVnVariant(i++));
  }
  benchmark::DoNotOptimize(CVnVariant(list));
}

void baselineViewport(OdDbObject* o) {
  OdDbViewportPtr v = OdDbViewport::cast(o);
  WorkingPlaneConverter wp(v->database());
  readCommon(v.get());
  readPoint3(v->centerPoint(), wp);
  benchmark::DoNotOptimize(CVnVariant(v->height(), true));
  benchmark::DoNotOptimize(CVnVariant(v->width(), true));
  // Each flag builds a full two-entry list through readFlag, so these four rows cost more than a
  // plain integer each.
  for (bool b : {v->isOn(), v->isNonRectClipOn(), v->isLocked(), v->isUcsSavedWithViewport()}) readFlag(b);
  CVnVariantCollection standard;
  standard.Add(CVnVariant(L"Scaled to fit"), CVnVariant(0));
  standard.Add(CVnVariant(L"Custom scale"), CVnVariant(1));
  // The tag is the count before the entry is added, so the drawing's scales follow the two fixed
  // entries: the first gets tag 2, the next 3. No entry is made current here; the scale itself is
  // the number read below.
  for (const OdDbScaleEntry& e : v->database()->scales())
    standard.Add(CVnVariant(CVnString(e.name)), CVnVariant(static_cast<int>(standard.GetCount())));
  benchmark::DoNotOptimize(CVnVariant(standard));
  benchmark::DoNotOptimize(CVnVariant(v->customScale(), false));
  CVnVariantCollection shade;
  for (int tag : {0, 1, 2, 3}) shade.Add(CVnVariant(L"S"), CVnVariant(tag));
  // Works as a position because the tags 0 to 3 were added in order. A further shade plot value
  // would need a further entry above.
  shade.SetCurrentIndex(v->shadePlot());
  benchmark::DoNotOptimize(CVnVariant(shade));
  // Walks the drawing's scales a second time, now comparing names, so the cost of a viewport grows
  // twice with the number of scales.
  readScales(v->database(), v->annotationScaleName());
}

void baselineViewportTableRecord(OdDbObject* o) {
  OdDbViewportTableRecordPtr t = OdDbViewportTableRecord::cast(o);
  // The current colour, layer, linetype and the other defaults belong to the drawing and are read
  // from the database; only the view values further down come from the record itself.
  const OdDbDatabase* db = t->database();
  benchmark::DoNotOptimize(CVnVariant(db->getCECOLOR()));
  benchmark::DoNotOptimize(CVnVariant(db->getCLAYER()));
  benchmark::DoNotOptimize(CVnVariant(db->getCELTYPE()));
  benchmark::DoNotOptimize(CVnVariant(db->getCELTSCALE(), false));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(db->getCELWEIGHT())));
  benchmark::DoNotOptimize(CVnVariant(CVnString()));
  benchmark::DoNotOptimize(CVnVariant(db->getCETRANSPARENCY()));
  benchmark::DoNotOptimize(CVnVariant(CVnString(db->getCPLOTSTYLE())));
  // The centre is stored relative to the target, so the two are added: centre (2, 3) and target
  // (10, 20) give 12 and 23. The third coordinate is a fixed 0.0 and reads nothing.
  benchmark::DoNotOptimize(CVnVariant(t->centerPoint().x + t->target().x, true));
  benchmark::DoNotOptimize(CVnVariant(t->centerPoint().y + t->target().y, true));
  benchmark::DoNotOptimize(CVnVariant(0.0, true));
  benchmark::DoNotOptimize(CVnVariant(t->height(), true));
  benchmark::DoNotOptimize(CVnVariant(t->width(), true));
  for (bool b : {t->iconEnabled(), t->iconAtOrigin(), t->isUcsSavedWithViewport()}) readFlag(b);
  // The annotation scale is given by name, which is why readScales searches by name and not by
  // index.
  readScales(db, db->getCANNOSCALE());
}

void baselineLayer(OdDbObject* o) {
  OdDbLayerTableRecordPtr r = OdDbLayerTableRecord::cast(o);
  for (const OdString& t : {r->getName(), r->description(), r->plotStyleName()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  benchmark::DoNotOptimize(CVnVariant(r->color()));
  // These four build two-entry lists, while the two flags in the next loop become a single text.
  // Moving a flag from one loop to the other changes what is measured.
  for (bool b : {r->isFrozen(), r->isLocked(), r->isPlottable(), r->isOff()}) readFlag(b);
  for (bool b : {r->isHidden(), r->VPDFLT()}) benchmark::DoNotOptimize(CVnVariant(CVnString(b ? L"Yes" : L"No")));
  benchmark::DoNotOptimize(CVnVariant(r->linetypeObjectId()));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(r->lineWeight())));
  // Alpha is a single byte; the cast passes it on as a number from 0 to 255 and not as a character
  // type. It is the raw value, not a percentage.
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(r->transparency().alpha())));
}

}  // namespace

// The keys are class names, so the viewport entity and the viewport table record stay apart
// although their names are close: one reads an entity with common rows, the other mostly settings
// of the drawing.
void addViewsBaselines(Baselines& all) {
  all.insert({
      {"OdDbViewTableRecord", baselineViewRecord},
      {"OdDbLinetypeTableRecord", baselineLinetype},
      {"OdDbLight", baselineLight},
      {"OdDbViewport", baselineViewport},
      {"OdDbViewportTableRecord", baselineViewportTableRecord},
      {"OdDbLayerTableRecord", baselineLayer},
  });
}

}  // namespace vnbench
