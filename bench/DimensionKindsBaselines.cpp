// The baselines of the dimension kinds: linear, angular, arc, ordinate, diametric and radial.
#include "Baselines.h"
#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDiametricDimension.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"

namespace vnbench {

namespace {

// A linear kind: the base's values, the two-arrow and linear rows' variables.
template <class K>
void baselineLinear(OdDbObject* o) {
  // Runs first and does its own cast to OdDbDimension, so the object is cast again below for the
  // reads made through K. The common entity values come from there too and must not be repeated
  // here.
  baselineDimension(o);
  OdSmartPtr<K> d = K::cast(o);
  // The ids go in as stored; no block or linetype is opened to find its name.
  for (OdDbObjectId id : {d->dimblk(), d->dimblk1(), d->dimblk2(), d->dimltype(), d->dimltex1(), d->dimltex2()})
    benchmark::DoNotOptimize(CVnVariant(id));
  for (double v :
       {d->getMeasurement(), d->dimlfac(), d->dimaltrnd(), d->dimaltf(), d->dimexe(), d->dimexo(), d->dimfxl()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  // The casts are needed because these variables come as enums and integers of different widths,
  // and a braced list in a range-based loop must have a single element type.
  for (int v : {int(d->dimlwd()), int(d->dimlwe()), int(d->dimjust()), int(d->dimtad()), int(d->dimatfit()),
                int(d->dimfrac()), int(d->dimlunit()), int(d->dimdec()), int(d->dimaltu()), int(d->dimaltd()),
                int(d->dimaltz()), int(d->dimalttz()), int(d->dimalttd())})
    benchmark::DoNotOptimize(CVnVariant(v));
  // Flags become the numbers 1 and 0, not Yes and No texts.
  for (bool b : {d->dimsd1(), d->dimsd2(), d->dimse1(), d->dimse2(), d->dimfxlon(), d->dimtoh(), d->dimtih(),
                 d->dimtofl(), d->dimsoxd(), d->dimtix(), d->dimalt()})
    benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(CVnString(d->dimapost())));
}

}  // namespace

void addDimensionKindsBaselines(Baselines& all) {
  // Every kind here uses the same template, so the angular and radial ones read the linear list as
  // well. A new kind needs its exact class name as the key and the same variables on its class.
  all.insert({
      {"OdDbAlignedDimension", baselineLinear<OdDbAlignedDimension>},
      {"OdDbRotatedDimension", baselineLinear<OdDbRotatedDimension>},
      {"OdDbArcDimension", baselineLinear<OdDbArcDimension>},
      {"OdDbOrdinateDimension", baselineLinear<OdDbOrdinateDimension>},
      {"OdDbDiametricDimension", baselineLinear<OdDbDiametricDimension>},
      {"OdDbRadialDimension", baselineLinear<OdDbRadialDimension>},
      {"OdDbRadialDimensionLarge", baselineLinear<OdDbRadialDimensionLarge>},
      {"OdDb2LineAngularDimension", baselineLinear<OdDb2LineAngularDimension>},
      {"OdDb3PointAngularDimension", baselineLinear<OdDb3PointAngularDimension>},
  });
}

}  // namespace vnbench
