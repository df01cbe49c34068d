/*
 * Builds the palette rows of a spline and prints its full listing. Control points and fit points
 * share one set of templates, each instantiated with a PointList of member pointers that says how
 * to count, read and write that list. In the palette a point is picked by index, and the X, Y and
 * Z rows work on the point at that index. The printer collects the NURBS and fit data, then writes
 * a summary followed by knots, control points and fit points, stopping as soon as the context's
 * counter check fails.
 */
#include "curves/VnSplinePE_Prop.h"

#include <QString>

#include "GeNurbCurve3d.h"
#include "module/VnVertexSelector.h"

OD_RX_DEFINE_MEMBERS(CVnSplinePE_Prop, CVnEntityPE, "CVnSplinePE_Prop")

namespace {
using T = OdDbSpline;

// One of the spline's two point lists.
struct PointList {
  int (T::*count)() const;
  OdResult (T::*read)(int, OdGePoint3d&) const;
  OdResult (T::*write)(int, const OdGePoint3d&);
};
// The addresses of these two objects are template arguments below, so the choice of list is made
// at compile time and they must stay at namespace scope.
constexpr PointList kControl{&T::numControlPoints, &T::getControlPointAt, &T::setControlPointAt};
constexpr PointList kFit{&T::numFitPoints, &T::getFitPointAt, &T::setFitPointAt};

// The point of the list at the index, when the index names one.
template <const PointList* L>
bool readPoint(const T* s, int index, OdGePoint3d& point) {
  // An empty list has count 0, so no index passes. With 4 points the indexes 0 to 3 do.
  if (index < 0 || index >= (s->*L->count)()) return false;
  // Gives the point a defined value before the SDK call fills it.
  point = OdGePoint3d::kOrigin;
  (s->*L->read)(index, point);
  return true;
}
template <const PointList* L>
int writePoint(T* s, int index, const OdGePoint3d& point) {
  (s->*L->write)(index, point);
  return kVnSetOk;
}

// L picks the list and A the axis. The index comes from vnVertexIndex, and the editor identifier
// differs for each row.
template <const PointList* L, VnAxis A>
VnRow ordinateRow(const char* name, const wchar_t* icon, const wchar_t* editor) {
  return vnIndexedOrdinateRow<T, readPoint<L>, writePoint<L>, A, vnVertexIndex>("Data Points", name, icon, editor);
}

// The collection value is built from the count alone; the coordinates are read later by the
// ordinate rows.
CVnVariant getControlPoints(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* s) { return vnVertexList(s->numControlPoints()); });
}
// No list at all without fit points.
CVnVariant getFitPoints(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* s) { return s->numFitPoints() > 0 ? vnVertexList(s->numFitPoints()) : CVnVariant(); });
}

// Wraps a member that returns an int, so that both point counts can use one computed row function.
template <int (T::*Count)() const>
CVnVariant count(const T* s) {
  return CVnVariant((s->*Count)());
}
CVnVariant degree(const T* s) {
  return CVnVariant(s->degree());
}
CVnVariant closed(const T* s) {
  return CVnVariant(vnYesNoText(s->isClosed()));
}
CVnVariant planar(const T* s) {
  return CVnVariant(vnYesNoText(s->isPlanar()));
}
// The tangents as stored, in world coordinates; zero when the spline has none.
template <bool Start, VnAxis A>
CVnVariant tangent(const T* s) {
  // Both tangents are fetched in one call, and the template arguments pick the value shown:
  // tangent<false, kVnY> gives the Y of the end tangent.
  OdGeVector3d start, end;
  s->getFitTangents(start, end);
  return CVnVariant((Start ? start : end)[A], true);
}
CVnVariant area(const T* s) {
  double a = 0.0;
  // A failed area calculation gives an empty value, so it can't be mistaken for an area of 0.
  if (s->getArea(a) != eOk) return CVnVariant();
  return CVnVariant(a, true);
}

template <bool Start, VnAxis A>
VnRow tangentRow(const char* name, const wchar_t* icon) {
  return vnComputedRow<T, tangent<Start, A>>("Misc", name, icon).typed(kVnTypeDouble, vnframe::coordinateEditor(A));
}

// Each list has a count row, a pick row and three ordinate rows. The pick rows hand their value to
// vnKeepVertexPick rather than to a setter of the spline. Of the Misc rows, Fit tolerance alone
// has a setter, limited to values of zero or more.
const VnRow kRows[] = {
    vnComputedRow<T, count<&T::numControlPoints>>("Data Points", "Number of control points",
                                                  L":/Data_Points/Data_Points_NumberOfControlPoints.png"),
    vnRow("Data Points", "Control point", getControlPoints, vnKeepVertexPick,
          L":/Data_Points/Data_Points_ControlPoint.png")
        .typed(kVnTypeCollection, CVnPropertyType::kSplineControlPointGUID),
    ordinateRow<&kControl, kVnX>("Control point X", L":/Data_Points/Data_Points_ControlPointX.png",
                                 CVnPropertyType::kSplineControlPointXGUID),
    ordinateRow<&kControl, kVnY>("Control point Y", L":/Data_Points/Data_Points_ControlPointY.png",
                                 CVnPropertyType::kSplineControlPointYGUID),
    ordinateRow<&kControl, kVnZ>("Control point Z", L":/Data_Points/Data_Points_ControlPointZ.png",
                                 CVnPropertyType::kSplineControlPointZGUID),
    vnComputedRow<T, count<&T::numFitPoints>>("Data Points", "Number of fit points",
                                              L":/Data_Points/Data_Points_NumberOfFitPoints.png"),
    vnRow("Data Points", "Fit point", getFitPoints, vnKeepVertexPick, L":/Data_Points/Data_Points_FitPoint.png")
        .typed(kVnTypeCollection, CVnPropertyType::kSplineFitPointGUID),
    ordinateRow<&kFit, kVnX>("Fit point X", L":/Data_Points/Data_Points_FitPointX.png",
                             CVnPropertyType::kSplineFitPointXGUID),
    ordinateRow<&kFit, kVnY>("Fit point Y", L":/Data_Points/Data_Points_FitPointY.png",
                             CVnPropertyType::kSplineFitPointYGUID),
    ordinateRow<&kFit, kVnZ>("Fit point Z", L":/Data_Points/Data_Points_FitPointZ.png",
                             CVnPropertyType::kSplineFitPointZGUID),
    vnComputedRow<T, degree>("Misc", "Degree", L":/Misc/Misc_Degree.png"),
    vnComputedRow<T, closed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
    vnComputedRow<T, planar>("Misc", "Planar", L":/Misc/Misc_Planar.png"),
    tangentRow<true, kVnX>("Start tangent vector X", L":/Misc/Misc_StartTangentVectorX.png"),
    tangentRow<true, kVnY>("Start tangent vector Y", L":/Misc/Misc_StartTangentVectorY.png"),
    tangentRow<true, kVnZ>("Start tangent vector Z", L":/Misc/Misc_StartTangentVectorZ.png"),
    tangentRow<false, kVnX>("End tangent vector X", L":/Misc/Misc_EndTangentVectorX.png"),
    tangentRow<false, kVnY>("End tangent vector Y", L":/Misc/Misc_EndTangentVectorY.png"),
    tangentRow<false, kVnZ>("End tangent vector Z", L":/Misc/Misc_EndTangentVectorZ.png"),
    vnDoubleRow<T, &T::fitTolerance, &T::setFitTol, VnRange::kNonNegative>("Misc", "Fit tolerance",
                                                                           L":/Misc/Misc_FitTolerance.png"),
    vnComputedRow<T, area>("Misc", "Area", L":/Geometry/Geometry_Area.png"),
};

// The summary of the spline's form, its parts joined as they come.
CVnString summary(const T* s, bool closedFlag, bool periodic, bool rational, bool linear) {
  // The separators are part of the translation keys and the last part has none, so untranslated
  // text reads like "Open, Non-Periodic, Non-Rational, Planar, Linear". Changing a comma or space
  // here changes the key that is looked up.
  QString text;
  text += vnTr("info_values", closedFlag ? "Closed, " : "Open, ").toQString();
  text += vnTr("info_values", periodic ? "Periodic, " : "Non-Periodic, ").toQString();
  text += vnTr("info_values", rational ? "Rational, " : "Non-Rational, ").toQString();
  text += vnTr("info_values", s->isPlanar() ? "Planar, " : "Non-Planar, ").toQString();
  text += vnTr("info_values", linear ? "Linear" : "Non-Linear").toQString();
  return CVnString(text);
}
}  // namespace

VnRowTable CVnSplinePE_Prop::rows() {
  return vnRows(kRows);
}

void CVnSplineInfo::printBody(OdDbSpline* spline, VnPrintOut& out) {
  double end = 0.0, length = 0.0;
  // The length is the distance along the curve at its end parameter, so the parameter has to be
  // fetched first.
  spline->getEndParam(end);
  spline->getDistAtParam(end, length);

  int degree = 0;
  bool rational = false, closedFlag = false, periodic = false;
  OdGePoint3dArray control;
  OdGeDoubleArray knots, weights;
  double controlTol = 0.0, knotTol = 0.0;
  // This overload supplies the plain knot array and the two tolerances that are printed further
  // down.
  spline->getNurbsData(degree, rational, closedFlag, periodic, control, knots, weights, controlTol, knotTol);

  // The curve built below needs an OdGeKnotVector, not an array of doubles, hence the second
  // getNurbsData call. The 1e-9 is the knot vector's own tolerance.
  OdGeKnotVector knotVector(1e-9);
  {
    int d = 0;
    bool r = false, c = false, p = false;
    OdGePoint3dArray points;
    OdGeDoubleArray w;
    double tol = 0.0;
    spline->getNurbsData(d, r, c, p, points, knotVector, w, tol);
    // A temporary curve, made for its isLinear test; the spline itself is not changed.
    const OdGeNurbCurve3d curve(d, knotVector, points, p);
    out.dist("Length", length);
    // The order is one more than the degree, so a cubic spline prints 4.
    out.integer("Order", spline->degree() + 1);
    out.text("Properties", summary(spline, closedFlag, periodic, rational, curve.isLinear(OdGeTol(1e-10, 1e-10))));
  }

  OdGePoint3dArray fit;
  int fitDegree = 0;
  double fitTol = 0.0;
  bool tangents = false;
  OdGeVector3d startTangent, endTangent;
  // The fit variables start empty or zero, so a spline that supplies no fit data prints a count of
  // 0.
  spline->getFitData(fit, fitDegree, fitTol, tangents, startTangent, endTangent);

  CVnPrintInfoContext& ctx = out.context();
  // The count is printed even when it is 0; the values and their tolerance follow for a non-empty
  // array.
  out.integer("Number of konts", static_cast<int>(knots.size()));
  if (!knots.isEmpty()) {
    for (double k : knots) {
      out.dist("Knot value", k);
      // A false result ends the whole listing, not just this loop: the tolerance, the control
      // points and the fit points are skipped too.
      if (!ctx.CheckCounter()) return;
    }
    out.dist("Knot tolerance", knotTol);
  }
  out.integer("Number of control points", static_cast<int>(control.size()));
  if (!control.isEmpty()) {
    for (const OdGePoint3d& p : control) {
      out.point("Control point", p);
      if (!ctx.CheckCounter()) return;
    }
    // Comes after the loop, so it is printed once and after the last point has passed the counter
    // check.
    out.dist("Control Tolerance", controlTol);
  }
  out.integer("Number of Fit points", static_cast<int>(fit.size()));
  // The control points, not the fit points, decide whether the fit points are listed.
  if (control.isEmpty()) return;
  for (const OdGePoint3d& p : fit) {
    out.point("Fit point", p);
    if (!ctx.CheckCounter()) return;
  }
  // Also reached with no fit points, as long as there are control points; the loop above then does
  // nothing.
  out.dist("Fit Tolerance", fitTol);
}
