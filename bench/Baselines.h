// The benchmark's baselines: per served class, the values its palette shows, read straight from the stand-in object
// and put in variants the same way. Each subsystem's file adds the reads of its classes to the one list, and shares
// the reads below.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "DbEntity.h"
#include "VnVariant.h"
#include "WorkingPlaneConverter.h"

namespace vnbench {

using Baseline = void (*)(OdDbObject*);
// By class name, or by a class and the kind of its recorded primitive ("OdDb3dSolid:sphere").
using Baselines = std::map<std::string, Baseline>;

// The palette of the table the host's table editor has in edit, with the editor's cells in edit on its copy.
inline constexpr char kTableCells[] = "OdDbTable:cells";

// One per folder of the module, each adding the baselines of the classes the folder serves.
void addModuleBaselines(Baselines& all);
void addTextBaselines(Baselines& all);
void addPolylinesBaselines(Baselines& all);
void addCurvesBaselines(Baselines& all);
void addDimensionsBaselines(Baselines& all);
void addDimensionKindsBaselines(Baselines& all);
void addLeadersBaselines(Baselines& all);
void addTablesBaselines(Baselines& all);
void addReferencesBaselines(Baselines& all);
void addSolidsBaselines(Baselines& all);
void addViewsBaselines(Baselines& all);

// The dimension base's read, which each dimension kind's read starts with.
void baselineDimension(OdDbObject* o);

// The values the palette shows, read straight from the object and put in variants the same way.
inline void readCommon(OdDbEntity* e) {
  benchmark::DoNotOptimize(CVnVariant(e->color()));
  benchmark::DoNotOptimize(CVnVariant(e->layerId()));
  benchmark::DoNotOptimize(CVnVariant(e->linetypeId()));
  benchmark::DoNotOptimize(CVnVariant(e->linetypeScale(), false));
  benchmark::DoNotOptimize(CVnVariant(CVnString(e->plotStyleName())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(e->lineWeight())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(e->hyperlink())));
  benchmark::DoNotOptimize(CVnVariant(e->transparency()));
}

inline void readPoint3(const OdGePoint3d& world, const WorkingPlaneConverter& wp) {
  OdGePoint3d p = world;
  wp.ToWorkingPlane(p);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
}

inline void baselineEntity(OdDbObject* o) {
  readCommon(OdDbEntity::cast(o).get());
}

// A value list of n texts or of the numbers 1 to n, as the palette's lists and vertex lists are.
inline void readList(int n, bool numbers = false) {
  CVnVariantCollection list;
  for (int i = 1; i <= n; ++i) list.Add(numbers ? CVnVariant(i) : CVnVariant(CVnString(L"choice")), CVnVariant(i));
  benchmark::DoNotOptimize(CVnVariant(list));
}

inline void readVector3(const OdGeVector3d& world, const WorkingPlaneConverter& wp) {
  OdGeVector3d v = world;
  wp.ToWorkingPlane(v);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(v[a], true));
}

}  // namespace vnbench
