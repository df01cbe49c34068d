// The spline: each part of its NURBS data is a key of its own, written back through setNurbsData with the other
// parts as they stand, so that the keys load in any number; the fit data likewise.
#include "DbSpline.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using S = OdDbSpline;

// The parts getNurbsData hands out and setNurbsData takes back, one member each. Pointers to these
// members tell nurbsGet, nurbsSet and nurbsList which part a key stands for, so a new key needs
// only a member here and a place in both calls.
struct Nurbs {
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray control;
  OdGeDoubleArray knots, weights;
  double controlTol = 0, knotTol = 0;
};

// The spline gives its NURBS data only as a whole here, so even one key's read fetches every part,
// the arrays included.
Nurbs nurbsOf(const S& s) {
  Nurbs n;
  s.getNurbsData(n.degree, n.rational, n.closed, n.periodic, n.control, n.knots, n.weights, n.controlTol, n.knotTol);
  return n;
}

// A key of the NURBS data: reads its part and writes it with the others kept.
template <class V>
std::function<V(const S&)> nurbsGet(V Nurbs::*part) {
  return [part](const S& s) { return nurbsOf(s).*part; };
}
template <class V>
std::function<void(S&, const V&)> nurbsSet(V Nurbs::*part) {
  // A read, change and write of the whole set for each key. With controlPoints loaded before
  // knots, the first write pairs the new points with the old knots, so the counts may disagree
  // until the last key is in.
  return [part](S& s, const V& v) {
    Nurbs n = nurbsOf(s);
    n.*part = v;
    s.setNurbsData(n.degree, n.rational, n.closed, n.periodic, n.control, n.knots, n.weights, n.controlTol, n.knotTol);
  };
}
template <class T>
std::vector<T> toVector(const OdArray<T>& a) {
  return std::vector<T>(a.begin(), a.end());
}
template <class T>
OdArray<T> toArray(const std::vector<T>& v) {
  OdArray<T> a;
  for (const T& x : v) a.append(x);
  return a;
}
// An array part as a JSON list: doubles take DoubleCodec and every other element type takes
// Point3dCodec, so a list of a third type needs its own choice here.
template <class T>
FieldBinding nurbsList(const char* key, OdArray<T> Nurbs::*part) {
  using Codec = std::conditional_t<std::is_same_v<T, double>, DoubleCodec, Point3dCodec>;
  auto get = nurbsGet(part);
  auto set = nurbsSet(part);
  return sequence<S>(
      key, [get](const S& s) { return toVector(get(s)); }, [set](S& s, const std::vector<T>& v) { set(s, toArray(v)); },
      Codec{});
}

struct Fit {
  OdGePoint3dArray points;
  double tolerance = 0;
  bool hasTangents = false;
  OdGeVector3d start, end;
};
Fit fitOf(const S& s) {
  Fit f;
  // Needed only to fill getFitData's argument; the "degree" key reads the NURBS data instead.
  int degree = 0;
  s.getFitData(f.points, degree, f.tolerance, f.hasTangents, f.start, f.end);
  return f;
}

// Setting fitPoints passes the spline's present fit tolerance along, so the points alone do not
// change it. The fitTangents setter reads v[0] as the start and v[1] as the end, so its list must
// hold both.
const ClassRegistration kSpline{{
    "OdDbSpline",
    {
        integer<S>("degree", nurbsGet(&Nurbs::degree), nurbsSet(&Nurbs::degree), 1),
        boolean<S>("rational", nurbsGet(&Nurbs::rational), nurbsSet(&Nurbs::rational)),
        boolean<S>("closed", nurbsGet(&Nurbs::closed), nurbsSet(&Nurbs::closed)),
        boolean<S>("periodic", nurbsGet(&Nurbs::periodic), nurbsSet(&Nurbs::periodic)),
        nurbsList("controlPoints", &Nurbs::control),
        nurbsList("weights", &Nurbs::weights),
        nurbsList("knots", &Nurbs::knots),
        real<S>("controlPointTolerance", nurbsGet(&Nurbs::controlTol), nurbsSet(&Nurbs::controlTol)),
        real<S>("knotTolerance", nurbsGet(&Nurbs::knotTol), nurbsSet(&Nurbs::knotTol)),
        sequence<S>(
            "fitPoints", [](const S& s) { return toVector(fitOf(s).points); },
            [](S& s, const std::vector<OdGePoint3d>& v) { s.setFitData(toArray(v), s.fitTolerance()); },
            Point3dCodec{}),
        real<S>("fitTolerance", &S::fitTolerance, &S::setFitTol),
        [] {
          FieldBinding f = sequence<S>(
              "fitTangents",
              [](const S& s) {
                const Fit fit = fitOf(s);
                return std::vector<OdGeVector3d>{fit.start, fit.end};
              },
              [](S& s, const std::vector<OdGeVector3d>& v) { s.setFitTangents(v[0], v[1]); }, Vector3dCodec{}, 2);
          // The tangents count only when the spline says it has them; start and end are filled in
          // Fit either way.
          f.present = [](const OdRxObject& o) { return fitOf(static_cast<const S&>(o)).hasTangents; };
          return f;
        }(),
    },
}};

}  // namespace
}  // namespace vnhost::json
