// The baselines of circles, arcs, ellipses, helices, rays and construction lines, splines and hatches.
#include <cmath>

#include "Baselines.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbHelix.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbXline.h"

namespace vnbench {

namespace {

void baselineCircle(OdDbObject* o) {
  OdDbCirclePtr c = OdDbCircle::cast(o);
  // Made anew in each call from the object's own drawing, so the cost of setting up the conversion
  // is part of the baseline. The other curve reads do the same.
  WorkingPlaneConverter wp(c->database());
  readCommon(c.get());
  const double r = c->radius();
  // Thickness, radius, diameter and circumference: a radius of 2 gives 4 and about 12.57.
  for (double d : {c->thickness(), r, r + r, r * Oda2PI}) benchmark::DoNotOptimize(CVnVariant(d, true));
  // The area goes through the converter's formatting before it is put in a variant, unlike the
  // lengths above, which go in as numbers.
  benchmark::DoNotOptimize(CVnVariant(wp.FormatValue(OdaPI * r * r, -1, -1, -1)));
  readPoint3(c->center(), wp);
  readVector3(c->normal(), wp);
}

void baselineArc(OdDbObject* o) {
  OdDbArcPtr a = OdDbArc::cast(o);
  WorkingPlaneConverter wp(a->database());
  readCommon(a.get());
  OdGePoint3d s, e;
  a->getStartPoint(s);
  a->getEndPoint(e);
  readPoint3(s, wp);
  readPoint3(a->center(), wp);
  readPoint3(e, wp);
  // Adding a full turn first keeps the sweep positive when the arc passes angle zero. Start 3π/2
  // and end π/2 give π, which stays; start 0 and end π/2 give 5π/2, which the next line brings
  // down to π/2.
  double sweep = Oda2PI - a->startAngle() + a->endAngle();
  if (sweep >= Oda2PI) sweep -= Oda2PI;
  const double r = a->radius();
  // The last two values are the arc length and the area between arc and chord. Radius 2 and sweep
  // π give a length of 6.28 and an area of 0.5 · 4 · (π - 0) = 6.28, half the disc.
  for (double d :
       {a->thickness(), r, a->startAngle(), a->endAngle(), sweep, sweep * r, 0.5 * r * r * (sweep - std::sin(sweep))})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readVector3(a->normal(), wp);
}

void baselineEllipse(OdDbObject* o) {
  OdDbEllipsePtr e = OdDbEllipse::cast(o);
  WorkingPlaneConverter wp(e->database());
  readCommon(e.get());
  OdGePoint3d s, t;
  e->getStartPoint(s);
  e->getEndPoint(t);
  readPoint3(s, wp);
  readPoint3(e->center(), wp);
  readPoint3(t, wp);
  // The axis vectors run from the centre, so their lengths are the two radii, not the full axes.
  for (double d : {e->majorAxis().length(), e->minorAxis().length(), e->radiusRatio(), e->startAngle(), e->endAngle()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readVector3(e->majorAxis(), wp);
  readVector3(e->minorAxis(), wp);
}

void baselineHelix(OdDbObject* o) {
  OdDbHelixPtr h = OdDbHelix::cast(o);
  WorkingPlaneConverter wp(h->database());
  readCommon(h.get());
  readPoint3(h->axisPoint(), wp);
  // The entries all hold 0, so these two lists cost what building three and two keyed entries
  // costs but carry nothing of the helix's state.
  CVnVariantCollection constrain, twist;
  for (const wchar_t* key : {L"Pitch", L"Revolutions", L"Height"})
    constrain.Add(CVnVariant(CVnString(key)), CVnVariant(0));
  for (const wchar_t* key : {L"CCW", L"CW"}) twist.Add(CVnVariant(CVnString(key)), CVnVariant(0));
  benchmark::DoNotOptimize(CVnVariant(constrain));
  benchmark::DoNotOptimize(CVnVariant(twist));
  for (double d :
       {h->height(), h->turns(), h->turnHeight(), h->baseRadius(), h->topRadius(), h->turnSlope(), h->totalLength()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
}

template <class T>
void baselineRayLine(OdDbObject* o) {
  // T needs only cast, database, basePoint and unitDir beyond what readCommon takes, which lets
  // rays and construction lines share this read.
  OdSmartPtr<T> l = T::cast(o);
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  readPoint3(l->basePoint(), wp);
  // The second point lies one unit along the direction: base (1, 2, 0) and direction (1, 0, 0)
  // give (2, 2, 0). The sum is formed before the conversion to the working plane.
  readPoint3(l->basePoint() + l->unitDir(), wp);
  readVector3(l->unitDir(), wp);
}

void baselineSpline(OdDbObject* o) {
  OdDbSplinePtr s = OdDbSpline::cast(o);
  WorkingPlaneConverter wp(s->database());
  readCommon(s.get());
  for (int n : {s->numControlPoints(), s->numFitPoints(), s->degree()}) benchmark::DoNotOptimize(CVnVariant(n));
  // One list per kind of point, numbered from 1 to match a vertex picker; a spline without fit
  // points gives an empty list.
  for (int n : {s->numControlPoints(), s->numFitPoints()}) {
    CVnVariantCollection list;
    for (int k = 1; k <= n; ++k) list.Add(CVnVariant(k), CVnVariant(k));
    benchmark::DoNotOptimize(CVnVariant(list));
  }
  OdGePoint3d p;
  // Index 0 exists only when there is a point, hence the guards. Without fit points p keeps the
  // control point, so both conversions still run.
  if (s->numControlPoints() > 0) s->getControlPointAt(0, p);
  readPoint3(p, wp);
  if (s->numFitPoints() > 0) s->getFitPointAt(0, p);
  readPoint3(p, wp);
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->isClosed() ? L"Yes" : L"No")));
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->isPlanar() ? L"Yes" : L"No")));
  OdGeVector3d start, end;
  s->getFitTangents(start, end);
  // Adding the tangents uses both of them in three variants; the sums have no meaning of their
  // own.
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(start[a] + end[a], true));
  // The result of getArea isn't tested, so the start value of 0 is what goes on if the curve has
  // no area to give.
  double area = 0;
  s->getArea(area);
  for (double d : {s->fitTolerance(), area}) benchmark::DoNotOptimize(CVnVariant(d, true));
}

void baselineHatch(OdDbObject* o) {
  OdDbHatchPtr h = OdDbHatch::cast(o);
  WorkingPlaneConverter wp(h->database());
  readCommon(h.get());
  // The origin is stored in 2D, so the elevation supplies its z before the conversion, which can
  // mix all three axes. Only x and y are put in variants.
  OdGePoint3d origin(h->originPoint().x, h->originPoint().y, h->elevation());
  wp.ToWorkingPlane(origin);
  for (int a = 0; a < 2; ++a) benchmark::DoNotOptimize(CVnVariant(origin[a], true));
  // Here 0 stands for yes and 1 for no, as for the annotative flag below; the gradient shift
  // instead gives 0 when it is zero.
  benchmark::DoNotOptimize(CVnVariant(h->associative() ? 0 : 1));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(h->hatchStyle())));
  benchmark::DoNotOptimize(CVnVariant(h->elevation(), true));
  double area = 0.0;
  h->getArea(area);
  benchmark::DoNotOptimize(CVnVariant(area, true));
  benchmark::DoNotOptimize(CVnVariant(h->objectId()));
  // Pattern values and gradient values exclude each other, so a hatch pays for one branch only.
  if (h->isHatch()) {
    benchmark::DoNotOptimize(CVnVariant(static_cast<int>(h->patternType())));
    benchmark::DoNotOptimize(CVnVariant(CVnString(h->patternName())));
    benchmark::DoNotOptimize(CVnVariant(h->patternAngle(), true));
    benchmark::DoNotOptimize(CVnVariant(h->patternScale(), false));
    benchmark::DoNotOptimize(CVnVariant(h->patternSpace(), true));
  } else {
    OdCmColorArray colors;
    OdGeDoubleArray values;
    // Fills both arrays together; the colours are put in variants and the positions are left
    // unused.
    h->getGradientColors(colors, values);
    for (const OdCmColor& c : colors) benchmark::DoNotOptimize(CVnVariant(c));
    benchmark::DoNotOptimize(CVnVariant(h->gradientAngle(), true));
    benchmark::DoNotOptimize(CVnVariant(h->gradientShift() == 0.0 ? 0 : 1));
  }
  benchmark::DoNotOptimize(CVnVariant(h->isAnnotative() ? 0 : 1));
  benchmark::DoNotOptimize(CVnVariant(area, true));
}

}  // namespace

void addCurvesBaselines(Baselines& all) {
  // insert leaves an existing key alone, so if a class name were added twice, the first read would
  // stay.
  all.insert({
      {"OdDbCircle", baselineCircle},
      {"OdDbArc", baselineArc},
      {"OdDbEllipse", baselineEllipse},
      {"OdDbHelix", baselineHelix},
      {"OdDbRay", baselineRayLine<OdDbRay>},
      {"OdDbXline", baselineRayLine<OdDbXline>},
      {"OdDbSpline", baselineSpline},
      {"OdDbHatch", baselineHatch},
  });
}

}  // namespace vnbench
