// Per served class: the palette of one object (the host's request, then every getter), the host's palette of
// selections of 1, 100, 10,000 and 100,000 objects, the listing of one object, and a baseline that reads the same
// values straight from the stand-in object (the baselines, in one file per folder of the module: Baselines.h); and
// the host's palette of 100,000 objects of every served class in turn.
// With --instructions the program instead runs each class's palette and baselines a fixed number of times, each
// run between two callgrind client requests, for scripts/bench-instructions.sh to count.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "Baselines.h"
#include "DbLight.h"
#include "JsonBinding.h"
#include "SdkInit.h"
#include "VnHost.h"
#include "VnSamples.h"
#include "VnTableUtils.h"
#include "WorkingPlaneConverter.h"

namespace {

using vnbench::kTableCells;

vnhost::Host* g_host = nullptr;

// A drawing with a selection of n objects made of copies of sample objects.
struct Selection {
  vnhost::Drawing drawing;
  OdDbObjectIdArray ids;
};

// Whether a sample object is of the class, or of a class and the kind of its recorded primitive
// ("OdDb3dSolid:sphere"), or is the table the drawing's table editor names.
bool isSampleOf(const vnhost::Json& o, const std::string& name, const vnhost::Json& doc) {
  if (name == kTableCells) {
    const vnhost::Json& editor = doc["host"]["tableEditor"];
    return o.value("class", "") == "OdDbTable" && editor.is_object() &&
           o.value("handle", "") == editor.value("table", "");
  }
  const size_t colon = name.find(':');
  if (colon == std::string::npos) return o.value("class", "") == name;
  return o.value("class", "") == name.substr(0, colon) && o.contains("shape") &&
         o["shape"].value("kind", "") == name.substr(colon + 1);
}

// The sample drawing's document with n objects added, copies of the first sample object of each class in turn.
vnhost::Json documentOf(const std::vector<std::string>& classes, int n) {
  vnhost::Json doc = vnhost::sampleDrawingDocument();
  std::vector<vnhost::Json> samples;
  for (const std::string& cls : classes)
    for (const auto& o : doc["objects"])
      if (isSampleOf(o, cls, doc)) {
        vnhost::Json sample = o;
        sample.erase("handle");
        // Sub-objects of the copies take handles of their own.
        for (const char* key : {"vertices", "faces", "attributes"})
          if (sample.contains(key))
            for (auto& v : sample[key])
              if (v.is_object()) v.erase("handle");
        samples.push_back(sample);
        break;
      }
  for (int i = 0; i < n; ++i) doc["objects"].push_back(samples[static_cast<size_t>(i) % samples.size()]);
  return doc;
}

// The sample drawing with n objects added, as documentOf makes them, and the added objects selected.
std::unique_ptr<Selection> drawingOf(const std::vector<std::string>& classes, int n) {
  auto s = std::make_unique<Selection>();
  s->drawing = vnhost::loadDrawingJson(documentOf(classes, n).dump(), "bench");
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

// The sample drawing's records: a record's palette, listing and reads are of the sample's own first record of its
// class; a selection of records is not made.
vnhost::Drawing* g_records = nullptr;
OdDbObjectId recordOf(const std::string& cls) {
  if (g_records)
    for (const auto& id : g_records->records)
      if (OdDbObjectPtr o = id.openObject(); !o.isNull() && o->isA()->name().toUtf8() == cls) return id;
  return OdDbObjectId();
}
// The first copy of the class's sample object, or its first sample record.
OdDbObjectPtr sampleOf(const std::string& cls) {
  OdDbObjectId record = recordOf(cls);
  return record.isNull() ? selectionOf({cls}, 1).ids[0].openObject() : record.openObject();
}

// While alive, for "OdDbTable:cells": the host's table editor has the drawing's editor cells in edit on the copy;
// the editor's state before comes back after.
class CellEdit {
 public:
  CellEdit(const std::string& cls, const OdDbObject* o)
      : m_on(cls == kTableCells), m_table(CVnTableUtils::EditedTable()), m_cells(CVnTableUtils::EditedCells()) {
    if (m_on) CVnTableUtils::SetEditSelection(o->objectId(), selectionOf({cls}, 1).drawing.host.tableEditorCells);
  }
  ~CellEdit() {
    if (m_on) CVnTableUtils::SetEditSelection(m_table, m_cells);
  }
  CellEdit(const CellEdit&) = delete;
  CellEdit& operator=(const CellEdit&) = delete;

 private:
  bool m_on;
  OdDbObjectId m_table;
  std::vector<std::pair<int, int>> m_cells;
};

std::vector<std::string> g_served;
// The served classes of entities: a selection of them shares the entity's rows. A group or a record in a
// selection leaves no row common to all.
std::vector<std::string> g_servedEntities;

// Each request asks for the override first and releases it, as the host does.
void palette(CVnPropertyPEImpl* pe, OdDbObject* o) {
  CVnPropertyPEImpl* chosen = pe->GetPropertyPEOverride(o);
  {
    CVnPropertiesContainer* c = nullptr;
    (chosen ? chosen : pe)->GetPropertyNames(o, c, o->isA(), nullptr, false);
    std::unique_ptr<CVnPropertiesContainer> owner(c);
    for (int i = 0; i < c->GetCount(); ++i) {
      CVnPropertyDescription* d = c->GetAt(i);
      benchmark::DoNotOptimize(d->GetGetMethod()(o, d, CVnVariant()));
      if (d->GetIsReadOnlyMethod()) benchmark::DoNotOptimize(d->GetIsReadOnlyMethod()(o, d));
    }
  }
  if (chosen) chosen->release();
}

void BM_Palette(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  // The extension is found outside the loop: the SDK's lookup along the class tree is not the module's work.
  CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
  CellEdit edit(cls, o.get());
  for (auto _ : state) palette(pe, o.get());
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
  OdDbObjectPtr o = sampleOf(cls);
  CVnPrintObjectInfoPE* printer = vnhost::Host::printerOf(o.get());
  OdGeMatrix3d m = vnWorldToWorkingPlane(o->database());
  for (auto _ : state) {
    CVnPrintInfoContext ctx(true, m);
    if (printer) printer->PrintObjectInfo(o.get(), ctx);
    benchmark::DoNotOptimize(ctx.lines().size());
  }
  state.SetItemsProcessed(state.iterations());
}

// Every subsystem's baselines, in the one list.
vnbench::Baselines allBaselines() {
  vnbench::Baselines all;
  vnbench::addModuleBaselines(all);
  vnbench::addTextBaselines(all);
  vnbench::addPolylinesBaselines(all);
  vnbench::addCurvesBaselines(all);
  vnbench::addDimensionsBaselines(all);
  vnbench::addDimensionKindsBaselines(all);
  vnbench::addLeadersBaselines(all);
  vnbench::addTablesBaselines(all);
  vnbench::addReferencesBaselines(all);
  vnbench::addSolidsBaselines(all);
  vnbench::addViewsBaselines(all);
  return all;
}
const vnbench::Baselines kBaselines = allBaselines();

// Every key the drawing file binds for the object's class chain, read as the saver reads it: one copy of each class's
// stored values, written once, in the binding.
struct KeyReader {
  std::vector<const vnhost::json::FieldBinding*> fields;
  explicit KeyReader(const OdDbObject* o) {
    for (const auto* b : vnhost::json::chainOf(o->isA()))
      for (const auto& f : b->fields) fields.push_back(&f);
  }
  void read(const OdDbObject* o) const {
    vnhost::json::SaveContext ctx(o->database());
    for (const auto* f : fields)
      if (!f->present || f->present(*o)) benchmark::DoNotOptimize(f->save(*o, ctx));
  }
};

void BM_Keys(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  KeyReader keys(o.get());
  for (auto _ : state) keys.read(o.get());
  state.SetItemsProcessed(state.iterations());
}

void BM_Baseline(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  auto read = kBaselines.at(cls);
  CellEdit edit(cls, o.get());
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

// The copies in a counted selection: the dump counts them all, scripts/bench-instructions.sh gives it per object.
constexpr int kCountedSelection = 100;

// Runs of a fixed count per class, each counted by callgrind from its zeroing to its dump, named
// "<run>/<class>". The first call of each run is outside the count: it fills the caches a palette keeps.
void countInstructions(const std::vector<std::string>& classes, int count) {
  auto counted = [&](const std::string& name, const std::function<void()>& once) {
    once();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < count; ++i) once();
    CALLGRIND_DUMP_STATS_AT(name.c_str());
  };
  for (const auto& cls : classes) {
    {
      OdDbObjectPtr o = sampleOf(cls);
      CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
      CellEdit edit(cls, o.get());
      counted("palette/" + cls, [&] { palette(pe, o.get()); });
      if (kBaselines.count(cls)) counted("baseline/" + cls, [&] { kBaselines.at(cls)(o.get()); });
      KeyReader keys(o.get());
      counted("keys/" + cls, [&] { keys.read(o.get()); });
    }
    // The host's palette of a selection of copies, right after the class's palette, so that both are counted in
    // much the same state of the heap; its drawing replaces the sample's. Records and the table's cells have none.
    if (!recordOf(cls).isNull() || cls == kTableCells) continue;
    Selection& s = selectionOf({cls}, kCountedSelection);
    g_host->setDrawing(&s.drawing);
    counted("selection/" + cls, [&] { benchmark::DoNotOptimize(g_host->selectionPalette(s.ids).rows.size()); });
    g_host->setDrawing(nullptr);
  }
}

// Costs that must grow with the drawing and no faster, each counted once at a size n and at 4n (growth/CASE/N),
// and the drawing file's load and save of a saved drawing of every served class (file/load/N, file/save/N) with
// the bytes of its text, printed as "bytes NAME COUNT" for scripts/bench-instructions.sh to divide by.
std::string polylineOf(int vertices) {
  std::string text = R"({"objects":[{"class":"OdDbPolyline","vertices":[)";
  for (int i = 0; i < vertices; ++i)
    text +=
        (i ? "," : "") + std::string(R"({"point":[)") + std::to_string(i) + R"(,0],"startWidth":0.5,"endWidth":0.5})";
  return text + "]}]}";
}

std::string layersOf(int layers) {
  std::string text = R"({"records":[)";
  for (int i = 0; i < layers; ++i)
    text += (i ? "," : "") + std::string(R"({"class":"OdDbLayerTableRecord","name":"Layer )") + std::to_string(i) +
            R"(","color":)" + std::to_string(1 + i % 255) + "}";
  return text + "]}";
}

// A title block: one reference with n attributes of tags of their own.
std::string titleBlockOf(int attributes) {
  std::string text = R"({"objects":[{"class":"OdDbBlockReference","position":[0,0,0],"attributes":[)";
  for (int i = 0; i < attributes; ++i)
    text += (i ? "," : "") + std::string(R"({"tag":"FIELD)") + std::to_string(i) + R"(","textString":"Value )" +
            std::to_string(i) + R"(","height":2.5,"position":[0,)" + std::to_string(-3 * i) + ",0]}";
  return text + "]}]}";
}

void countGrowth() {
  auto counted = [](const std::string& name, const std::function<void()>& once) {
    CALLGRIND_ZERO_STATS;
    once();
    CALLGRIND_DUMP_STATS_AT(name.c_str());
  };
  for (int n : {25000, 100000}) {
    const std::string text = polylineOf(n);
    vnhost::Drawing d;
    counted("growth/polyline vertices, load/" + std::to_string(n), [&] { d = vnhost::loadDrawingJson(text, "bench"); });
  }
  for (int n : {1000, 4000}) {
    const std::string text = layersOf(n);
    vnhost::Drawing d;
    counted("growth/layers, load/" + std::to_string(n), [&] { d = vnhost::loadDrawingJson(text, "bench"); });
  }
  for (int n : {50, 1000, 4000}) {
    vnhost::Drawing d = vnhost::loadDrawingJson(titleBlockOf(n), "bench");
    OdDbObjectPtr o = d.objects[0].openObject();
    CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
    palette(pe, o.get());
    counted("growth/attributes, palette/" + std::to_string(n), [&] { palette(pe, o.get()); });
  }
  for (int n : {2500, 10000}) {
    const std::string text = vnhost::saveDrawingJson(vnhost::loadDrawingJson(documentOf(g_served, n).dump()));
    vnhost::Drawing d;
    counted("file/load/" + std::to_string(n), [&] { d = vnhost::loadDrawingJson(text, "bench"); });
    std::string saved;
    counted("file/save/" + std::to_string(n), [&] { saved = vnhost::saveDrawingJson(d); });
    std::printf("bytes file/load/%d %zu\nbytes file/save/%d %zu\n", n, text.size(), n, saved.size());
  }
}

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
  g_records = &samples;
  OdDbObjectIdArray sampleIds = samples.records;
  sampleIds.append(samples.objects);
  for (const auto& id : sampleIds) {
    OdDbObjectPtr o = id.openObject();
    CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
    std::string cls = o->isA()->name().toUtf8();
    // Classes without an extension of their own show the entity's rows only.
    if (!pe || std::count(g_served.begin(), g_served.end(), cls) ||
        pe->isA() == odrxClassDictionary().getAt(L"CVnEntityPE"))
      continue;
    g_served.push_back(cls);
    // A light shows no entity rows: a selection with it shares none.
    if (o->isKindOf(OdDbEntity::desc()) && !o->isKindOf(OdDbLight::desc())) g_servedEntities.push_back(cls);
  }
  // A solid's primitive kinds with extensions of their own are measured on their first sample each, after the class's
  // first sample.
  for (const char* kind : {"pyramid", "sphere", "torus", "wedge", "revolve", "sweep", "loft"})
    g_served.push_back(std::string("OdDb3dSolid:") + kind);
  g_served.push_back(kTableCells);
  // --classes=A,B counts only those classes, for a profile of one of them.
  std::vector<std::string> counted = g_served;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--classes=", 0) == 0) {
      counted.clear();
      std::string list = std::strchr(argv[i], '=') + 1;
      for (size_t at = 0; at <= list.size();) {
        size_t end = std::min(list.find(',', at), list.size());
        if (end > at) counted.push_back(list.substr(at, end - at));
        at = end + 1;
      }
    }
  bool growthOnly = false;
  for (int i = 1; i < argc; ++i) growthOnly = growthOnly || std::string(argv[i]) == "--growth";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--instructions", 0) == 0) {
      const char* n = std::strchr(argv[i], '=');
      // The growth cases run in a full count, or alone with --growth.
      if (!growthOnly) countInstructions(counted, n ? std::atoi(n + 1) : 20);
      if (growthOnly || counted == g_served) countGrowth();
      g_current.reset();
      g_records = nullptr;
      host.unloadModule();
      return 0;
    }
  for (const auto& cls : g_served) {
    benchmark::RegisterBenchmark(("palette/" + cls).c_str(), BM_Palette, cls);
    if (!recordOf(cls).isNull() || cls == kTableCells) {
      // A record has no selection of copies; the host's editor keeps the sample table itself in edit, not copies.
    } else
      benchmark::RegisterBenchmark(("selection/" + cls).c_str(), BM_Selection, cls)
          ->Arg(1)
          ->Arg(100)
          ->Arg(10000)
          ->Arg(100000)
          ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("listing/" + cls).c_str(), BM_Listing, cls);
    if (kBaselines.count(cls)) benchmark::RegisterBenchmark(("baseline/" + cls).c_str(), BM_Baseline, cls);
    benchmark::RegisterBenchmark(("keys/" + cls).c_str(), BM_Keys, cls);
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
  g_records = nullptr;
  host.unloadModule();
  return 0;
}
