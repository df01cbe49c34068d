// The baselines of solids and their primitive kinds, surfaces, regions and bodies.
#include <cmath>
#include <initializer_list>

#include "Baselines.h"
#include "Db3dSolid.h"
#include "DbRegion.h"
#include "DbSurface.h"
#include "Vn3dSolidShape.h"

namespace vnbench {

namespace {

// The solid's record read through the same shape extension: kind, position and the box's values.
void baseline3dSolid(OdDbObject* o) {
  // The cast returns a temporary smart pointer that lives until the end of the statement, so the
  // raw pointer stays valid for the whole of readCommon.
  readCommon(OdDbEntity::cast(o).get());
  // x() returns the extension with a reference already counted for the caller. Attaching takes
  // over that reference without adding one, so it is released exactly once at the end of the
  // scope; a plain assignment would add a second.
  OdSmartPtr<CVn3dSolidShapePE> pe(static_cast<CVn3dSolidShapePE*>(o->x(CVn3dSolidShapePE::desc())), kOdRxObjAttach);
  CVn3dSolidShapePtr shape = pe->GetShape(OdDb3dSolidPtr(o), 0);
  // The cast gives null for any other kind of shape and the result is used directly below, so the
  // solid passed in must be a box. Other kinds have their own functions and keys.
  OdSmartPtr<CVnBox> box = CVnBox::cast(shape.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Box")));
  const OdGePoint3d p = shape->GetPosition();
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
  // The rotation is the direction of the shape's transformed x axis in the XY plane, turned from
  // radians to degrees: pi / 2 becomes 90.
  for (double d : {box->GetLength(), box->GetWidth(), box->GetHeight(),
                   shape->GetTransform().getCsXAxis().angleOnPlane(OdGePlane::kXYPlane) * 180.0 / OdaPI})
    benchmark::DoNotOptimize(CVnVariant(d, true));
}

// A solid's record of a kind, read through the shape extension as the palette reads it; the common rows, the kind's
// text and, for a placed kind, the position read with it.
template <class Kind>
OdSmartPtr<Kind> readRecord(OdDbObject* o, const wchar_t* text, bool placed) {
  // Shared start of the baselines for the kinds with a record of their own. It runs before their
  // specific values, so callers must not read the common rows again.
  readCommon(OdDbEntity::cast(o).get());
  OdSmartPtr<CVn3dSolidShapePE> pe(static_cast<CVn3dSolidShapePE*>(o->x(CVn3dSolidShapePE::desc())), kOdRxObjAttach);
  CVn3dSolidShapePtr shape = pe->GetShape(OdDb3dSolidPtr(o), 0);
  benchmark::DoNotOptimize(CVnVariant(CVnString(text)));
  // Revolve, sweep and loft pass false: no position is asked for them, and the revolve reads its
  // axis point instead.
  if (placed) {
    const OdGePoint3d p = shape->GetPosition();
    for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
  }
  // Null when the record is not of the requested kind. The callers use the result at once, so the
  // solid must match the function chosen. The returned pointer keeps the record alive after shape
  // goes out of scope.
  return Kind::cast(shape.get());
}
double degreesOf(double radians) {
  return radians * 180.0 / OdaPI;
}
// Takes a plain pointer and keeps no reference; the caller's smart pointer must hold the shape
// during the call. A shape turned a quarter turn about z gives 90.
double rotationOf(const CVn3dSolidShape* s) {
  return degreesOf(s->GetTransform().getCsXAxis().angleOnPlane(OdGePlane::kXYPlane));
}
// The list holds doubles only, so integer values such as the number of sides go to a variant of
// their own instead of being converted on the way.
void readDoubles(std::initializer_list<double> values) {
  for (double d : values) benchmark::DoNotOptimize(CVnVariant(d, true));
}
// A value list of n entries with its current one.
void readList(int n, int current) {
  CVnVariantCollection list;
  // Tags run from 0 to n - 1 and equal the positions, so current must lie in the same range:
  // readList(4, 3) makes the last of four entries current.
  for (int tag = 0; tag < n; ++tag) list.Add(CVnVariant(CVnString(L"Entry")), CVnVariant(tag));
  list.SetCurrentIndex(current);
  benchmark::DoNotOptimize(CVnVariant(list));
}

void baselinePyramid(OdDbObject* o) {
  OdSmartPtr<CVnPyramid> p = readRecord<CVnPyramid>(o, L"Pyramid", true);
  readList(2, 1);
  // The record holds the radius to the corners; times the cosine of pi / sides it becomes the
  // distance to the middle of a side. With 4 sides and a radius of 10 this is about 7.07. The same
  // factor serves the base and the top.
  const double side = std::cos(OdaPI / p->GetNumberOfSides());
  readDoubles({p->GetBaseRadius() * side, p->GetTopRadius() * side});
  benchmark::DoNotOptimize(CVnVariant(p->GetNumberOfSides()));
  readDoubles({p->GetHeight(), rotationOf(p.get())});
}
// The record is asked for the radius only; the diameter is twice that, so a radius of 5 gives the
// values 5 and 10.
void baselineSphere(OdDbObject* o) {
  OdSmartPtr<CVnSphere> s = readRecord<CVnSphere>(o, L"Sphere", true);
  readDoubles({s->GetRadius(), 2.0 * s->GetRadius()});
}
void baselineTorus(OdDbObject* o) {
  OdSmartPtr<CVnTorus> t = readRecord<CVnTorus>(o, L"Torus", true);
  readDoubles({t->GetTorusRadius(), t->GetTubeRadius()});
}
void baselineWedge(OdDbObject* o) {
  OdSmartPtr<CVnWedge> w = readRecord<CVnWedge>(o, L"Wedge", true);
  readDoubles({w->GetLength(), w->GetWidth(), w->GetHeight(), rotationOf(w.get())});
}
// Only the angle is converted to degrees. The axis point and direction go out as the record gives
// them, without the working plane converter that baselineRevolvedSurface uses.
void baselineRevolve(OdDbObject* o) {
  OdSmartPtr<CVnRevolve> r = readRecord<CVnRevolve>(o, L"Revolve", false);
  const OdGePoint3d p = r->GetAxisPoint();
  const OdGeVector3d d = r->GetAxisDirection();
  readDoubles({degreesOf(r->GetRevolveAngle()), p.x, p.y, p.z, d.x, d.y, d.z});
}
void baselineSweep(OdDbObject* o) {
  OdSmartPtr<CVnSweep> s = readRecord<CVnSweep>(o, L"Sweep", false);
  // Profile rotation and twist are angles and become degrees; the scale between them is a plain
  // factor and must not be converted.
  readDoubles({degreesOf(s->GetProfileRotation()), s->GetScale(), degreesOf(s->GetTwist())});
  // Filled by the call below and used only for the bank flag, so the cost of fetching the full
  // options is part of this baseline.
  OdDbSweepOptions options;
  s->GetSweepOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(options.bank() ? L"Yes" : L"No")));
  readDoubles({0.0});
}
void baselineLoft(OdDbObject* o) {
  OdSmartPtr<CVnLoft> l = readRecord<CVnLoft>(o, L"Loft with guide curves", false);
  benchmark::DoNotOptimize(CVnVariant(l->GetNumberOfCrossSections()));
  // The guide curve row exists only when there are guide curves, so a loft without them builds one
  // value fewer. The lofted surface below reads its count without this test.
  if (l->GetNumberOfGuideCurves() > 0) benchmark::DoNotOptimize(CVnVariant(l->GetNumberOfGuideCurves()));
  OdDbLoftOptions options;
  l->GetLoftOptions(options);
  readList(4, 3);
  // The normal option decides the closing rows. With draft angles these are four numbers, the two
  // angles in degrees and the two magnitudes as stored; with any other option they are one list of
  // four entries with the first current.
  if (options.normal() == OdDbLoftOptions::kUseDraftAngles)
    readDoubles({degreesOf(l->GetStartDraftAngle()), degreesOf(l->GetEndDraftAngle()), l->GetStartMagnitude(),
                 l->GetEndMagnitude()});
  else
    readList(4, 0);
}

// Common start of the surface baselines: it reads the common rows itself, so the functions that
// call it must not. The densities are cast to int to choose the integer form of the variant.
void readIsolines(OdDbSurface* s) {
  readCommon(s);
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(s->uIsolineDensity())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(s->vIsolineDensity())));
}

void baselineSurface(OdDbObject* o) {
  readIsolines(OdDbSurface::cast(o).get());
}

// Differs from the general surface only by one fixed text; no property of the plane itself is
// read.
void baselinePlaneSurface(OdDbObject* o) {
  readIsolines(OdDbSurface::cast(o).get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Planar")));
}

// The values come from two places: the draft angle from the sweep options, the height and the
// sweep vector from the surface. The vector goes through the working plane converter, the height
// does not.
void baselineExtrudedSurface(OdDbObject* o) {
  OdSmartPtr<OdDbExtrudedSurface> s = OdDbExtrudedSurface::cast(o);
  WorkingPlaneConverter wp(s->database());
  readIsolines(s.get());
  OdDbSweepOptions options;
  s->getSweepOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Extruded")));
  benchmark::DoNotOptimize(CVnVariant(s->getHeight(), true));
  benchmark::DoNotOptimize(CVnVariant(options.draftAngle(), true));
  readVector3(s->getSweepVec(), wp);
}

void baselineLoftedSurface(OdDbObject* o) {
  OdSmartPtr<OdDbLoftedSurface> s = OdDbLoftedSurface::cast(o);
  readIsolines(s.get());
  OdDbLoftOptions options;
  s->getLoftOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Loft with guide curves")));
  benchmark::DoNotOptimize(CVnVariant(s->numCrossSections()));
  benchmark::DoNotOptimize(CVnVariant(s->numGuideCurves()));
  CVnVariantCollection normals;
  for (int tag = 0; tag < 7; ++tag) normals.Add(CVnVariant(CVnString(L"Normal")), CVnVariant(tag));
  // Ruled takes position 0, which shifts the normal options up by one: an option of 2 selects
  // entry 3. Ruled wins over whatever normal option is stored. The seven entries leave room for
  // option values 0 to 5.
  normals.SetCurrentIndex(options.ruled() ? 0 : static_cast<int>(options.normal()) + 1);
  benchmark::DoNotOptimize(CVnVariant(normals));
  benchmark::DoNotOptimize(CVnVariant(CVnString(options.closed() ? L"Yes" : L"No")));
}

// The angle stays in radians as stored, unlike the solid's revolve record. The axis point and the
// axis vector go through different helpers because a direction must not be shifted by the plane's
// origin.
void baselineRevolvedSurface(OdDbObject* o) {
  OdSmartPtr<OdDbRevolvedSurface> s = OdDbRevolvedSurface::cast(o);
  WorkingPlaneConverter wp(s->database());
  readIsolines(s.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Revolve")));
  benchmark::DoNotOptimize(CVnVariant(s->getRevolveAngle(), true));
  readPoint3(s->getAxisPnt(), wp);
  readVector3(s->getAxisVec(), wp);
}

// Align and twist angles are passed on as the options hold them, with no conversion to degrees,
// whereas baselineSweep converts its angles. The scale factor differs from them in the variant's
// second argument.
void baselineSweptSurface(OdDbObject* o) {
  OdSmartPtr<OdDbSweptSurface> s = OdDbSweptSurface::cast(o);
  readIsolines(s.get());
  OdDbSweepOptions options;
  s->getSweepOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Sweep")));
  benchmark::DoNotOptimize(CVnVariant(options.alignAngle(), true));
  benchmark::DoNotOptimize(CVnVariant(options.scaleFactor(), false));
  benchmark::DoNotOptimize(CVnVariant(options.twistAngle(), true));
  benchmark::DoNotOptimize(CVnVariant(CVnString(options.bank() ? L"Yes" : L"No")));
}

void baselineRegion(OdDbObject* o) {
  OdDbRegionPtr r = OdDbRegion::cast(o);
  readCommon(r.get());
  // Both calls write through a reference and their results are not looked at; starting from zero
  // gives a defined value if a call sets nothing.
  double area = 0.0, perimeter = 0.0;
  r->getArea(area);
  r->getPerimeter(perimeter);
  // The area goes through the converter's formatting, the perimeter straight into a variant. A
  // temporary converter is enough, since a region has no points to convert here.
  benchmark::DoNotOptimize(CVnVariant(WorkingPlaneConverter(r->database()).FormatValue(area, -1, -1, -1)));
  benchmark::DoNotOptimize(CVnVariant(perimeter, true));
}

}  // namespace

// The plain solid key stands for the box; the other solid kinds add a suffix after a colon,
// because they share one class and the class name alone could not tell them apart. Bodies use the
// general entity baseline.
void addSolidsBaselines(Baselines& all) {
  all.insert({
      {"OdDb3dSolid", baseline3dSolid},
      {"OdDb3dSolid:pyramid", baselinePyramid},
      {"OdDb3dSolid:sphere", baselineSphere},
      {"OdDb3dSolid:torus", baselineTorus},
      {"OdDb3dSolid:wedge", baselineWedge},
      {"OdDb3dSolid:revolve", baselineRevolve},
      {"OdDb3dSolid:sweep", baselineSweep},
      {"OdDb3dSolid:loft", baselineLoft},
      {"OdDbSurface", baselineSurface},
      {"OdDbExtrudedSurface", baselineExtrudedSurface},
      {"OdDbLoftedSurface", baselineLoftedSurface},
      {"OdDbPlaneSurface", baselinePlaneSurface},
      {"OdDbRevolvedSurface", baselineRevolvedSurface},
      {"OdDbSweptSurface", baselineSweptSurface},
      {"OdDbRegion", baselineRegion},
      {"OdDbBody", baselineEntity},
  });
}

}  // namespace vnbench
