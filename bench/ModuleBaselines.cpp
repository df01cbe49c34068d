// The baselines of lines, points, proxy entities and groups.
#include "Baselines.h"
#include "DbGroup.h"
#include "DbLine.h"
#include "DbPoint.h"

namespace vnbench {

namespace {

void baselineLine(OdDbObject* o) {
  OdDbLinePtr l = OdDbLine::cast(o);
  // The converter is built anew in each call, inside the timed loop, so its cost is part of the
  // baseline.
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  benchmark::DoNotOptimize(CVnVariant(l->thickness(), true));
  readPoint3(l->startPoint(), wp);
  readPoint3(l->endPoint(), wp);
  // The deltas and the angle are taken between working-plane coordinates, so fresh copies of both
  // ends are converted in place first. From (1,2,0) to (4,6,0) in that plane the deltas are 3, 4
  // and 0.
  OdGePoint3d s = l->startPoint(), e = l->endPoint();
  wp.ToWorkingPlane(s);
  wp.ToWorkingPlane(e);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(e[a] - s[a], true));
  // The length is taken from the unconverted ends.
  benchmark::DoNotOptimize(CVnVariant(l->endPoint().distanceTo(l->startPoint()), true));
  // Only x and y count, so z is dropped: deltas of 3 and 4 give about 0.927 radians.
  benchmark::DoNotOptimize(CVnVariant(OdGeVector2d(e.x - s.x, e.y - s.y).angle(), true));
}

void baselinePoint(OdDbObject* o) {
  OdDbPointPtr p = OdDbPoint::cast(o);
  WorkingPlaneConverter wp(p->database());
  readCommon(p.get());
  benchmark::DoNotOptimize(CVnVariant(p->thickness(), true));
  readPoint3(p->position(), wp);
}

// A group is not an entity, so there is no readCommon here.
void baselineGroup(OdDbObject* o) {
  OdDbGroupPtr g = OdDbGroup::cast(o);
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->name())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->description())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->isSelectable() ? L"Yes" : L"No")));
  // Each member adds one entry, the group's name with the member's handle; an empty group leaves
  // the collection empty.
  CVnVariantCollection members;
  for (const OdDbObjectId& id : g->allEntityIds())
    members.Add(CVnVariant(CVnString(g->name())), CVnVariant(CVnString(id.getHandle().ascii())));
  benchmark::DoNotOptimize(CVnVariant(members));
}

}  // namespace

void addModuleBaselines(Baselines& all) {
  all.insert({
      {"OdDbLine", baselineLine},
      {"OdDbPoint", baselinePoint},
      {"OdDbProxyEntity", baselineEntity},
      {"OdDbGroup", baselineGroup},
  });
}

}  // namespace vnbench
