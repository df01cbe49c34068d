// The baselines of images and wipeouts, underlays, embedded frames, block references and multiple inserts.
#include "Baselines.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbOle2Frame.h"
#include "DbRasterImage.h"
#include "DbUnderlayReference.h"

namespace vnbench {

namespace {

// An image's values as stored: the orientation read once, the natural size from the definition, the file's name
// and path as stored.
void baselineRasterImage(OdDbObject* o) {
  OdDbRasterImagePtr r = OdDbRasterImage::cast(o);
  // Built from the image's own database before the first point is read, because readPoint3 takes
  // the converter along with the point.
  WorkingPlaneConverter wp(r->database());
  readCommon(r.get());
  // DoNotOptimize keeps the compiler from dropping a value that is otherwise unused; without it
  // the reads and the building of the variants could vanish from the measured time.
  for (int v : {r->brightness(), r->contrast(), r->fade()}) benchmark::DoNotOptimize(CVnVariant(v));
  OdGePoint3d origin;
  OdGeVector3d u, v;
  // One call fills all three. The vectors u and v span the whole picture, so their lengths are its
  // width and height in drawing units, not the size of a pixel.
  r->getOrientation(origin, u, v);
  readPoint3(origin, wp);
  // Stays 1.0 when the definition cannot be opened, which keeps the division below defined; the
  // scale row then equals the plain width.
  double natural = 1.0;
  OdDbObjectPtr d = r->imageDefId().openObject();
  OdDbRasterImageDefPtr def = OdDbRasterImageDef::cast(d.get());
  // Pixels across times millimetres per pixel: 1000 pixels at 0.5 give a natural width of 500. An
  // image drawn 250 wide then gets a scale of 0.5.
  if (!def.isNull()) natural = def->size().x * def->resolutionMMPerPixel().x;
  // The angle drops the z of u and is measured in the XY plane, while both lengths use the full
  // vectors. For u = (3, 4, 0) the angle is about 0.927 radians and the width 5.
  for (double x : {OdGeVector2d(u.x, u.y).angle(), u.length(), v.length()})
    benchmark::DoNotOptimize(CVnVariant(x, true));
  benchmark::DoNotOptimize(CVnVariant(u.length() / natural, false));
  readList(2);
  readList(2);
  readList(2);
  // Wipeouts come through this function too, since their class derives from the raster image; they
  // skip the two file rows even when a definition opens.
  if (!def.isNull() && !o->isKindOf(OdDbWipeout::desc())) {
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->sourceFileName())));
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->sourceFileName())));
  }
}

// An underlay's values as stored: the definition opened for the size, the name found in its dictionary.
template <class Def>
void baselineUnderlay(OdDbObject* o) {
  // The reference is read through its base class, so the template parameter matters only for the
  // definition, whose class differs between the underlay kinds.
  OdSmartPtr<OdDbUnderlayReference> u = OdDbUnderlayReference::cast(o);
  WorkingPlaneConverter wp(u->database());
  readCommon(u.get());
  for (int v : {static_cast<int>(u->contrast()), static_cast<int>(u->fade())}) benchmark::DoNotOptimize(CVnVariant(v));
  readList(2);
  readList(2);
  readPoint3(u->position(), wp);
  benchmark::DoNotOptimize(CVnVariant(u->rotation(), true));
  OdDbObjectPtr d = u->definitionId().openObject();
  OdSmartPtr<Def> def = Def::cast(d.get());
  // Both points start at the origin, so without a definition or a loaded item the width and height
  // below come out as 0 instead of being skipped.
  OdGePoint2d min, max;
  if (!def.isNull() && def->getUnderlayItem()) def->getUnderlayItem()->getExtents(min, max);
  // The item's own extent times the reference's factor: extents from 0 to 8.5 with a factor of 2
  // give a width of 17. The height does the same with the y values.
  benchmark::DoNotOptimize(CVnVariant((max.x - min.x) * u->scaleFactors().sx, true));
  benchmark::DoNotOptimize(CVnVariant((max.y - min.y) * u->scaleFactors().sy, true));
  benchmark::DoNotOptimize(CVnVariant(u->scaleFactors().sx, false));
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"name")));
  if (!def.isNull()) {
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->getItemName())));
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->getSourceFileName())));
  }
  readList(2);
  readList(2);
  benchmark::DoNotOptimize(CVnVariant(CVnString(u->underlayLayerCount() ? L"Applied" : L"None")));
}

// The size is not read directly but taken from the corners of the frame's rectangle: lowLeft (2,
// 3), lowRight (10, 3) and upLeft (2, 7) give 8 by 4. This measures along the x and y axes only.
void baselineOle2Frame(OdDbObject* o) {
  OdDbOle2FramePtr f = OdDbOle2Frame::cast(o);
  WorkingPlaneConverter wp(f->database());
  readCommon(f.get());
  OdRectangle3d r;
  f->position(r);
  readPoint3(r.lowLeft, wp);
  for (double d : {r.lowRight.x - r.lowLeft.x, r.upLeft.y - r.lowLeft.y, f->scaleWidth(), f->scaleHeight()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readList(2);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Link")));
  readList(3);
  benchmark::DoNotOptimize(CVnVariant(CVnString(f->getUserType())));
}

// A block reference's values as stored: position, factors, rotation and its block's name and units, and each
// attribute's text.
void baselineBlockReference(OdDbObject* o) {
  OdDbBlockReferencePtr r = OdDbBlockReference::cast(o);
  WorkingPlaneConverter wp(r->database());
  readCommon(r.get());
  readPoint3(r->position(), wp);
  const OdGeScale3d s = r->scaleFactors();
  for (double v : {s.sx, s.sy, s.sz}) benchmark::DoNotOptimize(CVnVariant(v, false));
  // The opened object is a temporary that ends with this statement; the smart pointer returned by
  // the cast keeps the block open for the name and units below.
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(r->blockTableRecord().openObject().get());
  // A block that cannot be opened yields an empty name here and units of 0 below, so the number of
  // values built does not depend on it.
  benchmark::DoNotOptimize(CVnVariant(CVnString(block.isNull() ? OdString() : block->getName())));
  benchmark::DoNotOptimize(CVnVariant(r->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(block.isNull() ? 0 : block->blockInsertUnits()));
  // A fixed value: this row costs the building of a variant but no read from the drawing.
  benchmark::DoNotOptimize(CVnVariant(1.0, true));
  // The iterator hands out ids only, so the attributes are opened one at a time, for reading. One
  // that does not open is skipped, and the work grows with the number of attributes.
  for (OdDbObjectIteratorPtr it = r->attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr a = r->openAttribute(it->objectId(), OdDb::kForRead);
    if (!a.isNull()) benchmark::DoNotOptimize(CVnVariant(CVnString(a->textString())));
  }
}

// A multiple insert's values as stored: position, factors, rotation, the grid, and its block's name, units and
// scaling mode read once.
void baselineMInsertBlock(OdDbObject* o) {
  OdDbMInsertBlockPtr m = OdDbMInsertBlock::cast(o);
  WorkingPlaneConverter wp(m->database());
  readCommon(m.get());
  readPoint3(m->position(), wp);
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(m->blockTableRecord().openObject().get());
  const OdGeScale3d s = m->scaleFactors();
  for (double v : {s.sx, s.sy, s.sz}) benchmark::DoNotOptimize(CVnVariant(v, false));
  // The null test comes first, so the scaling mode is asked only of an opened block; a missing
  // block counts as true. The plain bool is consumed without a variant.
  benchmark::DoNotOptimize(block.isNull() || block->blockScaling() != 0);
  benchmark::DoNotOptimize(CVnVariant(CVnString(block.isNull() ? OdString() : block->getName())));
  benchmark::DoNotOptimize(CVnVariant(m->rotation(), true));
  for (int n : {m->columns(), m->rows()}) benchmark::DoNotOptimize(CVnVariant(n));
  for (double d : {m->columnSpacing(), m->rowSpacing()}) benchmark::DoNotOptimize(CVnVariant(d, true));
  benchmark::DoNotOptimize(CVnVariant(block.isNull() ? 0 : block->blockInsertUnits()));
  // The drawing's insertion units come from the database, not from the block, and are cast to
  // double for the two-argument form of the variant.
  benchmark::DoNotOptimize(CVnVariant(double(m->database()->getINSUNITS()), true));
}

}  // namespace

// Ties class names to the functions above. Wipeouts share the image baseline, and the two underlay
// kinds share one template, each with its own definition class. A function that gets no entry here
// is not reachable through the collection.
void addReferencesBaselines(Baselines& all) {
  all.insert({
      {"OdDbBlockReference", baselineBlockReference},
      {"OdDbRasterImage", baselineRasterImage},
      {"OdDbWipeout", baselineRasterImage},
      {"OdDbDgnReference", baselineUnderlay<OdDbDgnDefinition>},
      {"OdDbPdfReference", baselineUnderlay<OdDbPdfDefinition>},
      {"OdDbOle2Frame", baselineOle2Frame},
      {"OdDbMInsertBlock", baselineMInsertBlock},
  });
}

}  // namespace vnbench
