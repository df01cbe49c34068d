// Per served class: the palette of one object (the host's request, then every getter), selections of 1, 100
// and 10,000 objects, the listing of one object, and a baseline that reads the same values straight from the
// stand-in object.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "DbArcAlignedText.h"
#include "DbAttributeDefinition.h"
#include "DbGroup.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbPoint.h"
#include "DbText.h"
#include "SdkInit.h"
#include "VnHost.h"
#include "VnSamples.h"
#include "WorkingPlaneConverter.h"

namespace {

vnhost::Host* g_host = nullptr;

// One drawing per selection size, each with that many copies of the class's sample object.
struct Selection {
  vnhost::Drawing drawing;
  OdDbObjectIdArray ids;
};
struct ClassDrawings {
  std::map<int, std::unique_ptr<Selection>> bySize;
};
std::map<std::string, ClassDrawings> g_drawings;

// The sample drawing with copies of the class's first sample object added; the selection is n of them.

Selection drawingOf(const std::string& cls, int n) {
  vnhost::Json doc = vnhost::sampleDrawingDocument();
  vnhost::Json sample;
  for (const auto& o : doc["objects"])
    if (o.value("class", "") == cls) {
      sample = o;
      break;
    }
  sample.erase("handle");
  // Sub-objects of the copies take handles of their own.
  if (sample.contains("vertices"))
    for (auto& v : sample["vertices"])
      if (v.is_object()) v.erase("handle");
  for (int i = 0; i < n; ++i) doc["objects"].push_back(sample);
  Selection s{vnhost::loadDrawingJson(doc.dump(), "bench " + cls), {}};
  const auto& all = s.drawing.objects;
  for (unsigned i = all.size() - static_cast<unsigned>(n); i < all.size(); ++i) s.ids.append(all[i]);
  return s;
}

void palette(OdDbObject* o) {
  CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o);
  CVnPropertiesContainer* c = nullptr;
  pe->GetPropertyNames(o, c, o->isA(), nullptr, false);
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  for (int i = 0; i < c->GetCount(); ++i) {
    CVnPropertyDescription* d = c->GetAt(i);
    benchmark::DoNotOptimize(d->GetGetMethod()(o, d, CVnVariant()));
    if (d->GetIsReadOnlyMethod()) benchmark::DoNotOptimize(d->GetIsReadOnlyMethod()(o, d));
  }
}

void BM_Palette(benchmark::State& state, std::string cls) {
  Selection& s = *g_drawings[cls].bySize[1];
  OdDbObjectPtr o = s.ids[0].openObject();
  for (auto _ : state) palette(o.get());
  state.SetItemsProcessed(state.iterations());
}

void BM_Selection(benchmark::State& state, std::string cls) {
  const int n = static_cast<int>(state.range(0));
  Selection& s = *g_drawings[cls].bySize[n];
  g_host->setDrawing(&s.drawing);
  for (auto _ : state) benchmark::DoNotOptimize(g_host->palette(s.ids));
  g_host->setDrawing(nullptr);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Listing(benchmark::State& state, std::string cls) {
  Selection& s = *g_drawings[cls].bySize[1];
  OdDbObjectPtr o = s.ids[0].openObject();
  CVnPrintObjectInfoPE* printer = vnhost::Host::printerOf(o.get());
  OdGeMatrix3d m = vnWorldToWorkingPlane(s.drawing.db.get());
  for (auto _ : state) {
    CVnPrintInfoContext ctx(true, m);
    if (printer) printer->PrintObjectInfo(o.get(), ctx);
    benchmark::DoNotOptimize(ctx.lines().size());
  }
  state.SetItemsProcessed(state.iterations());
}

// The values the palette shows, read straight from the object and put in variants the same way.
void readCommon(OdDbEntity* e) {
  benchmark::DoNotOptimize(CVnVariant(e->color()));
  benchmark::DoNotOptimize(CVnVariant(e->layerId()));
  benchmark::DoNotOptimize(CVnVariant(e->linetypeId()));
  benchmark::DoNotOptimize(CVnVariant(e->linetypeScale(), false));
  benchmark::DoNotOptimize(CVnVariant(CVnString(e->plotStyleName())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(e->lineWeight())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(e->hyperlink())));
  benchmark::DoNotOptimize(CVnVariant(e->transparency()));
}

void readPoint3(const OdGePoint3d& world, const WorkingPlaneConverter& wp) {
  OdGePoint3d p = world;
  wp.ToWorkingPlane(p);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
}

void baselineLine(OdDbObject* o) {
  OdDbLinePtr l = OdDbLine::cast(o);
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  benchmark::DoNotOptimize(CVnVariant(l->thickness(), true));
  readPoint3(l->startPoint(), wp);
  readPoint3(l->endPoint(), wp);
  OdGePoint3d s = l->startPoint(), e = l->endPoint();
  wp.ToWorkingPlane(s);
  wp.ToWorkingPlane(e);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(e[a] - s[a], true));
  benchmark::DoNotOptimize(CVnVariant(l->endPoint().distanceTo(l->startPoint()), true));
  benchmark::DoNotOptimize(CVnVariant(OdGeVector2d(e.x - s.x, e.y - s.y).angle(), true));
}

void baselinePoint(OdDbObject* o) {
  OdDbPointPtr p = OdDbPoint::cast(o);
  WorkingPlaneConverter wp(p->database());
  readCommon(p.get());
  benchmark::DoNotOptimize(CVnVariant(p->thickness(), true));
  readPoint3(p->position(), wp);
}

void baselineText(OdDbObject* o) {
  OdDbTextPtr t = OdDbText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(t->thickness(), true));
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  benchmark::DoNotOptimize(CVnVariant(t->height(), true));
  benchmark::DoNotOptimize(CVnVariant(t->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(t->widthFactor(), true));
  benchmark::DoNotOptimize(CVnVariant(t->oblique(), true));
  readPoint3(t->alignmentPoint(), wp);
  readPoint3(t->position(), wp);
}

void baselineEntity(OdDbObject* o) {
  readCommon(OdDbEntity::cast(o).get());
}

void baselineGroup(OdDbObject* o) {
  OdDbGroupPtr g = OdDbGroup::cast(o);
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->name())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->description())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->isSelectable() ? L"Yes" : L"No")));
  CVnVariantCollection members;
  for (const OdDbObjectId& id : g->allEntityIds())
    members.Add(CVnVariant(CVnString(g->name())), CVnVariant(CVnString(id.getHandle().ascii())));
  benchmark::DoNotOptimize(CVnVariant(members));
}

void baselineAttributeDefinition(OdDbObject* o) {
  OdDbAttributeDefinitionPtr a = OdDbAttributeDefinition::cast(o);
  baselineText(o);
  benchmark::DoNotOptimize(CVnVariant(CVnString(a->tag())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(a->prompt())));
  for (bool flag : {a->isInvisible(), a->isConstant(), a->isVerifiable(), a->isPreset(), a->lockPositionInBlock(),
                    a->isMirroredInY(), a->isMirroredInX(), a->isMTextAttributeDefinition()})
    benchmark::DoNotOptimize(CVnVariant(flag ? 0 : 1));
}

void baselineMText(OdDbObject* o) {
  OdDbMTextPtr t = OdDbMText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->contents())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->attachment())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->flowDirection())));
  benchmark::DoNotOptimize(CVnVariant(t->width(), true));
  benchmark::DoNotOptimize(CVnVariant(t->textHeight(), true));
  benchmark::DoNotOptimize(CVnVariant(t->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(t->backgroundFillOn() ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(t->lineSpacingFactor(), true));
  benchmark::DoNotOptimize(CVnVariant(t->textHeight() * t->lineSpacingFactor() * 5.0 / 3.0, true));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->lineSpacingStyle())));
  readPoint3(t->location(), wp);
}

void baselineArcAlignedText(OdDbObject* o) {
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString())));
  for (double d : {t->textSize(), t->xScale(), t->charSpacing(), t->radius(), t->startAngle(), t->endAngle(),
                   t->offsetFromArc(), t->leftOffset(), t->rightOffset()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readPoint3(t->center(), wp);
  OdGeVector3d n = t->normal();
  wp.ToWorkingPlane(n);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(n[a], true));
}

const std::map<std::string, void (*)(OdDbObject*)> kBaselines = {
    {"OdDbLine", baselineLine},
    {"OdDbPoint", baselinePoint},
    {"OdDbProxyEntity", baselineEntity},
    {"OdDbGroup", baselineGroup},
    {"OdDbText", baselineText},
    {"OdDbAttributeDefinition", baselineAttributeDefinition},
    {"OdDbAttribute", baselineEntity},
    {"OdDbMText", baselineMText},
    {"OdDbArcAlignedText", baselineArcAlignedText}};

void BM_Baseline(benchmark::State& state, std::string cls) {
  Selection& s = *g_drawings[cls].bySize[1];
  OdDbObjectPtr o = s.ids[0].openObject();
  auto read = kBaselines.at(cls);
  for (auto _ : state) read(o.get());
  state.SetItemsProcessed(state.iterations());
}

// Keeps each run's time per object for the summary table.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      double items = r.counters.count("items_per_second") ? double(r.counters.at("items_per_second")) : 0.0;
      if (items > 0) m_nsPerObject[r.benchmark_name()] = 1e9 / items;
    }
  }
  void Table(const std::vector<std::string>& classes) const {
    auto at = [&](const std::string& name) {
      auto it = m_nsPerObject.find(name);
      return it == m_nsPerObject.end() ? -1.0 : it->second;
    };
    auto cell = [](double v) {
      char buf[32];
      if (v < 0)
        std::snprintf(buf, sizeof buf, "%12s", "-");
      else
        std::snprintf(buf, sizeof buf, "%12.0f", v);
      return std::string(buf);
    };
    std::printf("\nns per object%25s%12s%12s%12s%12s%12s%12s\n", "palette", "sel 1", "sel 100", "sel 10000", "listing",
                "baseline", "ratio");
    for (const auto& c : classes) {
      double palette = at("palette/" + c), base = at("baseline/" + c);
      std::string ratio = cell(-1);
      if (base > 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%12.1f", palette / base);
        ratio = buf;
      }
      std::printf("%-26s%12s%s%s%s%s%s%s\n", c.c_str(), cell(palette).c_str(),
                  cell(at("selection/" + c + "/1")).c_str(), cell(at("selection/" + c + "/100")).c_str(),
                  cell(at("selection/" + c + "/10000")).c_str(), cell(at("listing/" + c)).c_str(), cell(base).c_str(),
                  ratio.c_str());
    }
  }

 private:
  std::map<std::string, double> m_nsPerObject;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  odInitialize();
  vnhost::Host host;
  const char* env = std::getenv("VN_MODULE");
  host.loadModule(env && *env ? env : VN_MODULE_FILE);
  g_host = &host;

  // Served classes: those whose sample object has an extension of its own below the entity's.
  vnhost::Drawing samples = vnhost::makeSampleDrawing();
  std::vector<std::string> served;
  for (const auto& id : samples.objects) {
    OdDbObjectPtr o = id.openObject();
    CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
    std::string cls = o->isA()->name().toUtf8();
    // Classes without an extension of their own show the entity's rows only.
    if (!pe || g_drawings.count(cls) || pe->isA() == odrxClassDictionary().getAt(L"CVnEntityPE")) continue;
    g_drawings[cls];
    served.push_back(cls);
  }
  for (const auto& cls : served) {
    for (int n : {1, 100, 10000}) g_drawings[cls].bySize[n] = std::make_unique<Selection>(drawingOf(cls, n));
    benchmark::RegisterBenchmark(("palette/" + cls).c_str(), BM_Palette, cls);
    benchmark::RegisterBenchmark(("selection/" + cls).c_str(), BM_Selection, cls)
        ->Arg(1)
        ->Arg(100)
        ->Arg(10000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("listing/" + cls).c_str(), BM_Listing, cls);
    if (kBaselines.count(cls)) benchmark::RegisterBenchmark(("baseline/" + cls).c_str(), BM_Baseline, cls);
  }
  benchmark::Initialize(&argc, argv);
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.Table(served);
  benchmark::Shutdown();
  g_drawings.clear();
  host.unloadModule();
  return 0;
}
