// Per served class: the palette of one object (the host's request, then every getter), the host's palette of
// selections of 1, 100, 10,000 and 100,000 objects, the listing of one object, and a baseline that reads the same
// values straight from the stand-in object; and the host's palette of 100,000 objects of every served class in turn.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"
#include "DbArcAlignedText.h"
#include "DbArcDimension.h"
#include "DbAttributeDefinition.h"
#include "DbDiametricDimension.h"
#include "DbDimension.h"
#include "DbGroup.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbOrdinateDimension.h"
#include "DbPoint.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"
#include "DbText.h"
#include "SdkInit.h"
#include "VnHost.h"
#include "VnSamples.h"
#include "WorkingPlaneConverter.h"

namespace {

vnhost::Host* g_host = nullptr;

// A drawing with a selection of n objects made of copies of sample objects.
struct Selection {
  vnhost::Drawing drawing;
  OdDbObjectIdArray ids;
};

// The sample drawing with n objects added, copies of the first sample object of each class in turn.
std::unique_ptr<Selection> drawingOf(const std::vector<std::string>& classes, int n) {
  vnhost::Json doc = vnhost::sampleDrawingDocument();
  std::vector<vnhost::Json> samples;
  for (const std::string& cls : classes)
    for (const auto& o : doc["objects"])
      if (o.value("class", "") == cls) {
        vnhost::Json sample = o;
        sample.erase("handle");
        // Sub-objects of the copies take handles of their own.
        if (sample.contains("vertices"))
          for (auto& v : sample["vertices"])
            if (v.is_object()) v.erase("handle");
        samples.push_back(sample);
        break;
      }
  for (int i = 0; i < n; ++i) doc["objects"].push_back(samples[static_cast<size_t>(i) % samples.size()]);
  auto s = std::make_unique<Selection>();
  s->drawing = vnhost::loadDrawingJson(doc.dump(), "bench");
  const auto& all = s->drawing.objects;
  for (unsigned i = all.size() - static_cast<unsigned>(n); i < all.size(); ++i) s->ids.append(all[i]);
  return s;
}

// The drawing of one class and size at a time: the large ones do not all fit in memory at once.
std::pair<std::vector<std::string>, int> g_currentKey;
std::unique_ptr<Selection> g_current;

Selection& selectionOf(const std::vector<std::string>& classes, int n) {
  if (!g_current || g_currentKey != std::make_pair(classes, n)) {
    g_current.reset();
    g_current = drawingOf(classes, n);
    g_currentKey = {classes, n};
  }
  return *g_current;
}

std::vector<std::string> g_served;
// The served classes of entities: a selection of them shares the entity's rows. A group or a record in a
// selection leaves no row common to all.
std::vector<std::string> g_servedEntities;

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
  Selection& s = selectionOf({cls}, 1);
  OdDbObjectPtr o = s.ids[0].openObject();
  for (auto _ : state) palette(o.get());
  state.SetItemsProcessed(state.iterations());
}

// The host's palette of the whole selection; cls empty: every served entity class in turn.
void BM_Selection(benchmark::State& state, std::string cls) {
  const int n = static_cast<int>(state.range(0));
  Selection& s = selectionOf(cls.empty() ? g_servedEntities : std::vector<std::string>{cls}, n);
  g_host->setDrawing(&s.drawing);
  size_t rows = 0;
  for (auto _ : state) rows = g_host->selectionPalette(s.ids).rows.size();
  state.counters["rows"] = static_cast<double>(rows);
  g_host->setDrawing(nullptr);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Listing(benchmark::State& state, std::string cls) {
  Selection& s = selectionOf({cls}, 1);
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

// The dimension base's values as they are stored: no lists, no lookups of arrow blocks or styles.
void baselineDimension(OdDbObject* o) {
  OdDbDimensionPtr d = OdDbDimension::cast(o);
  WorkingPlaneConverter wp(d->database());
  readCommon(d.get());
  benchmark::DoNotOptimize(CVnVariant(d->dimensionStyle()));
  benchmark::DoNotOptimize(CVnVariant(d->dimtxsty()));
  benchmark::DoNotOptimize(CVnVariant(d->dimclrt()));
  benchmark::DoNotOptimize(CVnVariant(d->dimtfillclr()));
  for (double v : {d->dimasz(), d->dimtxt(), d->dimgap(), d->textRotation(), d->dimscale(), d->dimrnd(), d->dimtm(),
                   d->dimtp(), d->dimtfac()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(d->dimtmove()), int(d->dimdsep()), int(d->dimzin()), int(d->dimtzin()), int(d->dimtolj()),
                int(d->dimtdec()), int(d->inspectionFrame()), d->inspection() ? 1 : 0})
    benchmark::DoNotOptimize(CVnVariant(v));
  for (const OdString& t : {d->dimensionText(), d->dimpost(), d->inspectionLabel(), d->inspectionRate()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  readPoint3(d->textPosition(), wp);
}

// A linear kind: the base's values, the two-arrow and linear rows' variables.
template <class K>
void baselineLinear(OdDbObject* o) {
  baselineDimension(o);
  OdSmartPtr<K> d = K::cast(o);
  for (OdDbObjectId id : {d->dimblk(), d->dimblk1(), d->dimblk2(), d->dimltype(), d->dimltex1(), d->dimltex2()})
    benchmark::DoNotOptimize(CVnVariant(id));
  for (double v :
       {d->getMeasurement(), d->dimlfac(), d->dimaltrnd(), d->dimaltf(), d->dimexe(), d->dimexo(), d->dimfxl()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(d->dimlwd()), int(d->dimlwe()), int(d->dimjust()), int(d->dimtad()), int(d->dimatfit()),
                int(d->dimfrac()), int(d->dimlunit()), int(d->dimdec()), int(d->dimaltu()), int(d->dimaltd()),
                int(d->dimaltz()), int(d->dimalttz()), int(d->dimalttd())})
    benchmark::DoNotOptimize(CVnVariant(v));
  for (bool b : {d->dimsd1(), d->dimsd2(), d->dimse1(), d->dimse2(), d->dimfxlon(), d->dimtoh(), d->dimtih(),
                 d->dimtofl(), d->dimsoxd(), d->dimtix(), d->dimalt()})
    benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(CVnString(d->dimapost())));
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
    {"OdDbArcAlignedText", baselineArcAlignedText},
    {"OdDbDimension", baselineDimension},
    {"OdDbAlignedDimension", baselineLinear<OdDbAlignedDimension>},
    {"OdDbRotatedDimension", baselineLinear<OdDbRotatedDimension>},
    {"OdDbArcDimension", baselineLinear<OdDbArcDimension>},
    {"OdDbOrdinateDimension", baselineLinear<OdDbOrdinateDimension>},
    {"OdDbDiametricDimension", baselineLinear<OdDbDiametricDimension>},
    {"OdDbRadialDimension", baselineLinear<OdDbRadialDimension>},
    {"OdDbRadialDimensionLarge", baselineLinear<OdDbRadialDimensionLarge>},
    {"OdDb2LineAngularDimension", baselineLinear<OdDb2LineAngularDimension>},
    {"OdDb3PointAngularDimension", baselineLinear<OdDb3PointAngularDimension>}};

void BM_Baseline(benchmark::State& state, std::string cls) {
  Selection& s = selectionOf({cls}, 1);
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
    // With repetitions the median stands for the run: the machine may be busy with other work.
    for (const auto& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      double items = r.counters.count("items_per_second") ? double(r.counters.at("items_per_second")) : 0.0;
      if (items > 0) m_nsPerObject[r.run_name.str()] = 1e9 / items;
    }
  }
  void Table(const std::vector<std::string>& classes) const {
    auto at = [&](const std::string& name) {
      auto it = m_nsPerObject.find(name);
      return it == m_nsPerObject.end() ? -1.0 : it->second;
    };
    auto cell = [](double v, const char* format = "%12.0f") {
      char buf[32];
      if (v < 0)
        std::snprintf(buf, sizeof buf, "%12s", "-");
      else
        std::snprintf(buf, sizeof buf, format, v);
      return std::string(buf);
    };
    std::printf("\nns per object%25s%12s%12s%12s%12s%12s%12s%12s\n", "palette", "sel 1", "sel 100", "sel 10000",
                "sel 100000", "listing", "baseline", "ratio");
    for (const auto& c : classes) {
      double palette = at("palette/" + c), base = at("baseline/" + c);
      std::string sel;
      for (const char* n : {"1", "100", "10000", "100000"}) sel += cell(at("selection/" + c + "/" + n));
      std::printf("%-26s%s%s%s%s%s\n", c.c_str(), cell(palette).c_str(), sel.c_str(), cell(at("listing/" + c)).c_str(),
                  cell(base).c_str(), cell(base > 0 ? palette / base : -1.0, "%12.1f").c_str());
    }
    std::printf("%-26s%s%s%s%s%s%s%s%s\n", "mixed", cell(-1).c_str(), cell(-1).c_str(), cell(-1).c_str(),
                cell(-1).c_str(), cell(at("selection/mixed/100000")).c_str(), cell(-1).c_str(), cell(-1).c_str(),
                cell(-1).c_str());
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
  for (const auto& id : samples.objects) {
    OdDbObjectPtr o = id.openObject();
    CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
    std::string cls = o->isA()->name().toUtf8();
    // Classes without an extension of their own show the entity's rows only.
    if (!pe || std::count(g_served.begin(), g_served.end(), cls) ||
        pe->isA() == odrxClassDictionary().getAt(L"CVnEntityPE"))
      continue;
    g_served.push_back(cls);
    if (o->isKindOf(OdDbEntity::desc())) g_servedEntities.push_back(cls);
  }
  for (const auto& cls : g_served) {
    benchmark::RegisterBenchmark(("palette/" + cls).c_str(), BM_Palette, cls);
    benchmark::RegisterBenchmark(("selection/" + cls).c_str(), BM_Selection, cls)
        ->Arg(1)
        ->Arg(100)
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("listing/" + cls).c_str(), BM_Listing, cls);
    if (kBaselines.count(cls)) benchmark::RegisterBenchmark(("baseline/" + cls).c_str(), BM_Baseline, cls);
  }
  benchmark::RegisterBenchmark("selection/mixed", BM_Selection, std::string())
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond);
  // Three repetitions of a tenth of a second each unless the command line says otherwise.
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=3", minTime = "--benchmark_min_time=0.1",
              aggregates = "--benchmark_display_aggregates_only=true";
  for (std::string* a : {&repetitions, &minTime, &aggregates}) args.push_back(a->data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.Table(g_served);
  benchmark::Shutdown();
  g_current.reset();
  host.unloadModule();
  return 0;
}
