// Dimensions: the base every kind derives from, with its style and overrides, and its kinds.
#include <cmath>

#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDiametricDimension.h"
#include "DbDimension.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"
#include "DimVarJson.h"
#include "VnDbExtension.h"

namespace vnhost::json {
namespace {

using D = OdDbDimension;

// Computed from the defining points: saved for the reader, checked on load and not stored. Points far apart may
// measure more than a double holds; such a measurement is left out, so that the save loads again.
FieldBinding measurementKey() {
  // The setter ignores its dimension and looks only at the number, so a finite measurement that
  // disagrees with the defining points is accepted and dropped.
  FieldBinding f = real<D>("measurement", &D::getMeasurement, [](D&, double m) {
    if (!std::isfinite(m)) throw OdError(eInvalidInput, "non-finite measurement");
  });
  // The same test as the setter's. Change both together, or a save could write a value that the
  // load refuses.
  f.present = [](const OdRxObject& o) { return std::isfinite(static_cast<const D&>(o).getMeasurement()); };
  return f;
}

// withDimStyle puts the style and one key per dimension variable after this list. It numbers the
// variables apart from these keys, so a key added here does not shift which override each variable
// asks about.
const ClassRegistration kDimension{{
    "OdDbDimension",
    withDimStyle<D>({
        boolean<D>("isConstraintDynamic", &D::isConstraintDynamic, &D::setConstraintDynamic),
        boolean<D>("isConstraintObject", &D::isConstraintObject, &D::setConstraintObject),
        boolean<D>("inspection", &D::inspection, &D::setInspection),
        integer<D>("inspectionFrame", &D::inspectionFrame, &D::setInspectionFrame),
        text<D>("inspectionLabel", &D::inspectionLabel, &D::setInspectionLabel),
        text<D>("inspectionRate", &D::inspectionRate, &D::setInspectionRate),
        measurementKey(),
        point3d<D>("textPosition", &D::textPosition, &D::setTextPosition),
        text<D>("dimensionText", &D::dimensionText, &D::setDimensionText),
        real<D>("textRotation", &D::textRotation, &D::setTextRotation),
        vector3d<D>("normal", &D::normal, &D::setNormal),
    }),
}};

using A = OdDbAlignedDimension;

// No rotation key: an aligned dimension measures along the line between its two extension line
// points, so they give the direction.
const ClassRegistration kAlignedDimension{{
    "OdDbAlignedDimension",
    {
        point3d<A>("xLine1Point", &A::xLine1Point, &A::setXLine1Point),
        point3d<A>("xLine2Point", &A::xLine2Point, &A::setXLine2Point),
        point3d<A>("dimLinePoint", &A::dimLinePoint, &A::setDimLinePoint),
        real<A>("oblique", &A::oblique, &A::setOblique),
    },
}};

using R = OdDbRotatedDimension;

// The keys of the aligned dimension plus the rotation, which sets the direction measured. For
// points (0,0) and (3,4) an aligned dimension measures 5, a rotated one at rotation 0 measures 3.
const ClassRegistration kRotatedDimension{{
    "OdDbRotatedDimension",
    {
        point3d<R>("xLine1Point", &R::xLine1Point, &R::setXLine1Point),
        point3d<R>("xLine2Point", &R::xLine2Point, &R::setXLine2Point),
        point3d<R>("dimLinePoint", &R::dimLinePoint, &R::setDimLinePoint),
        real<R>("oblique", &R::oblique, &R::setOblique),
        real<R>("rotation", &R::rotation, &R::setRotation),
    },
}};

using Arc = OdDbArcDimension;

// The symbol type is bounded by the 16-bit range, -32768 to 32767, so 40000 lies outside it.
const ClassRegistration kArcDimension{{
    "OdDbArcDimension",
    {
        point3d<Arc>("xLine1Point", &Arc::xLine1Point, &Arc::setXLine1Point),
        point3d<Arc>("xLine2Point", &Arc::xLine2Point, &Arc::setXLine2Point),
        point3d<Arc>("centerPoint", &Arc::centerPoint, &Arc::setCenterPoint),
        point3d<Arc>("arcPoint", &Arc::arcPoint, &Arc::setArcPoint),
        integer<Arc>("arcSymbolType", &Arc::arcSymbolType, &Arc::setArcSymbolType, INT16_MIN, INT16_MAX),
    },
}};

using O = OdDbOrdinateDimension;

// Files written before the axis had a key measure along X when the leader runs more upright than level, else
// along Y: each point decides the axis anew as it loads, and "isUsingXAxis", loaded after both, overrides.
void axisByLeader(O& d) {
  // The axes come from the normal the dimension has at this moment; a normal set later does not by
  // itself bring the choice back here.
  OdGeVector3d x, y;
  odGeArbitraryAxes(d.normal(), x, y);
  const OdGeVector3d leader = d.leaderEndPoint() - d.definingPoint();
  // Absolute values make the leader's sense irrelevant. With x and y along the world axes, a
  // leader of (3,5) gives 5 > 3 and measures along X, while (5,3) measures along Y. A tie, or a
  // leader of no length, goes to Y.
  if (std::fabs(leader.dotProduct(y)) > std::fabs(leader.dotProduct(x)))
    d.useXAxis();
  else
    d.useYAxis();
}
// The SDK setter is a template argument, so each use is a plain function of a dimension and a
// point that a binding can take as its setter.
template <void (O::*Set)(const OdGePoint3d&)>
void setDecidingAxis(O& d, const OdGePoint3d& p) {
  (d.*Set)(p);
  // Must follow the set, or the axis would be chosen from the point's old value. After the first
  // of the two points the choice may rest on a stale other end; the call after the second settles
  // it.
  axisByLeader(d);
}

// Keep "isUsingXAxis" below both points: placed above them, its value would be overwritten by
// their setters. With a leader of (3,5) and the key false, the points choose X and the key then
// sets Y. The origin takes no part in the choice, so its setter is bound directly.
const ClassRegistration kOrdinateDimension{{
    "OdDbOrdinateDimension",
    {
        point3d<O>("definingPoint", &O::definingPoint, setDecidingAxis<&O::setDefiningPoint>),
        point3d<O>("leaderEndPoint", &O::leaderEndPoint, setDecidingAxis<&O::setLeaderEndPoint>),
        point3d<O>("origin", &O::origin, &O::setOrigin),
        boolean<O>("isUsingXAxis", &O::isUsingXAxis,
                   [](O& d, bool x) {
                     // False is an explicit choice of Y, which undoes an X taken from the leader.
                     if (x)
                       d.useXAxis();
                     else
                       d.useYAxis();
                   }),
    },
}};

using L2 = OdDb2LineAngularDimension;

// Each line is given by its two ends; the vertex has no key, being where the lines meet.
const ClassRegistration k2LineAngularDimension{{
    "OdDb2LineAngularDimension",
    {
        point3d<L2>("xLine1Start", &L2::xLine1Start, &L2::setXLine1Start),
        point3d<L2>("xLine1End", &L2::xLine1End, &L2::setXLine1End),
        point3d<L2>("xLine2Start", &L2::xLine2Start, &L2::setXLine2Start),
        point3d<L2>("xLine2End", &L2::xLine2End, &L2::setXLine2End),
        point3d<L2>("arcPoint", &L2::arcPoint, &L2::setArcPoint),
    },
}};

using P3 = OdDb3PointAngularDimension;

// Here the vertex is stored, as centerPoint, with one point on each side of the angle.
const ClassRegistration k3PointAngularDimension{{
    "OdDb3PointAngularDimension",
    {
        point3d<P3>("xLine1Point", &P3::xLine1Point, &P3::setXLine1Point),
        point3d<P3>("xLine2Point", &P3::xLine2Point, &P3::setXLine2Point),
        point3d<P3>("centerPoint", &P3::centerPoint, &P3::setCenterPoint),
        point3d<P3>("arcPoint", &P3::arcPoint, &P3::setArcPoint),
    },
}};

using Dia = OdDbDiametricDimension;

// The extension arc is written through the host library, as the palette writes it.
const ClassRegistration kDiametricDimension{{
    "OdDbDiametricDimension",
    {
        point3d<Dia>("farChordPoint", &Dia::farChordPoint, &Dia::setFarChordPoint),
        point3d<Dia>("chordPoint", &Dia::chordPoint, &Dia::setChordPoint),
        boolean<Dia>("extArcOn", &Dia::extArcOn,
                     [](Dia& d, bool on) { return vnDiametricDimensionSetExtArcOn(&d, on); }),
    },
}};

using Rad = OdDbRadialDimension;

// The flag is read from the dimension but written through the host extension. The extension is
// fetched at each set, not when this constant is built, so it has to exist by the time a drawing
// loads.
const ClassRegistration kRadialDimension{{
    "OdDbRadialDimension",
    {
        point3d<Rad>("center", &Rad::center, &Rad::setCenter),
        point3d<Rad>("chordPoint", &Rad::chordPoint, &Rad::setChordPoint),
        boolean<Rad>("extArcOn", &Rad::extArcOn,
                     [](Rad& d, bool on) { return GetVnDbExtension()->SetRadialExtArcOn(&d, on); }),
    },
}};

using Jog = OdDbRadialDimensionLarge;

const ClassRegistration kRadialDimensionLarge{{
    "OdDbRadialDimensionLarge",
    {
        point3d<Jog>("center", &Jog::center, &Jog::setCenter),
        point3d<Jog>("chordPoint", &Jog::chordPoint, &Jog::setChordPoint),
        point3d<Jog>("jogPoint", &Jog::jogPoint, &Jog::setJogPoint),
        point3d<Jog>("overrideCenter", &Jog::overrideCenter, &Jog::setOverrideCenter),
        real<Jog>("jogAngle", &Jog::jogAngle, &Jog::setJogAngle),
    },
}};

}  // namespace
}  // namespace vnhost::json
