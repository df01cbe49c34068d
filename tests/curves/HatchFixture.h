#pragma once
// Hatches and gradients in a drawing, with the module loaded under no catalogue or under the test catalogue, and a
// pattern service that records what it is asked.
#include <optional>
#include <string>
#include <vector>

#include "DbHatch.h"
#include "HostApplication.h"
#include "VnSystemServices.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vntest {

// Answers from a catalogue of its own and records every call as "names 1 0" or "lines 1 ANSI31 0".
class RecordingPatterns : public HatchPatternService {
 public:
  int GetPatternNames(int type, int measurement, OdArray<OdString>& names) override {
    calls.push_back("names " + std::to_string(type) + " " + std::to_string(measurement));
    return HatchPatternService::GetPatternNames(type, measurement, names);
  }
  int GetPatternLines(int type, const OdString& name, int measurement, OdHatchPattern& lines) override {
    calls.push_back("lines " + std::to_string(type) + " " + name.toUtf8() + " " + std::to_string(measurement));
    return HatchPatternService::GetPatternLines(type, name, measurement, lines);
  }
  // Imperial predefined and custom patterns of these names, each of one line.
  void offer(std::vector<const wchar_t*> predefined, std::vector<const wchar_t*> custom = {}) {
    Catalogue c;
    auto list = [](const std::vector<const wchar_t*>& names) {
      std::vector<Pattern> out;
      for (const wchar_t* n : names) out.push_back(Pattern{n, OdHatchPattern{OdHatchPatternLine()}});
      return out;
    };
    c[{0, 1}] = list(predefined);
    if (!custom.empty()) c[{0, 2}] = list(custom);
    setCatalogue(c);
  }
  std::vector<std::string> calls;
};

class HatchTest : public ModuleTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    catalogue.emplace(GetParam());
    ModuleTest::SetUp();
    db->setCANNOSCALE(L"1:2");
    patterns.offer({L"ANSI31", L"ACAD_ISO02W100", L"BRICK"}, {L"VN_TILES"});
    application()->setHatchPatternService(&patterns);
    GetVnSystemServices()->clearRecords();
  }
  void TearDown() override {
    application()->setHatchPatternService(nullptr);
    GetVnSystemServices()->clearRecords();
    catalogue.reset();
  }
  static HostApplication* application() { return GetVnSystemServices()->GetHostApplication(); }

  // A polyline loop through the corners.
  static void addPolylineLoop(OdDbHatch* h, std::vector<OdGePoint2d> corners, int type = OdDbHatch::kExternal,
                              std::vector<double> bulges = {}) {
    OdGePoint2dArray v;
    OdGeDoubleArray b;
    for (const OdGePoint2d& p : corners) v.append(p);
    for (double x : bulges) b.append(x);
    h->appendLoop(type, v, b);
  }
  static std::vector<OdGePoint2d> square(double x, double y, double size) {
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  }
  // A pattern hatch over a square, in model space.
  OdDbObjectId addHatch(double x = 0, double y = 0, double size = 10, const wchar_t* name = L"ANSI31",
                        OdDbHatch::HatchPatternType type = OdDbHatch::kPreDefined) {
    auto h = OdDbHatch::createObject();
    h->setPattern(type, name);
    addPolylineLoop(h.get(), square(x, y, size));
    return addEntity(db.get(), h.get());
  }
  OdDbObjectId addGradient() {
    auto h = OdDbHatch::createObject();
    h->setHatchObjectType(OdDbHatch::kGradientObject);
    const OdCmColor colors[] = {OdCmColor::fromIndex(1), OdCmColor::fromIndex(5)};
    const double values[] = {0.0, 1.0};
    h->setGradientColors(2, colors, values);
    addPolylineLoop(h.get(), square(0, 0, 4));
    return addEntity(db.get(), h.get());
  }
  // The "Additive area" group action on a selection, as the host runs it.
  CVnVariant additiveArea(const OdDbObjectIdArray& ids) {
    if (m_areaRowOwner.isNull()) m_areaRowOwner = addHatch(1000, 1000, 1);
    OdDbObjectPtr o = m_areaRowOwner.openObject();
    Rows rows = requestRows(o.get());
    CVnPropertyDescription* d = rows.byKey("Additive area");
    return d->GetGroupActionMethod()(ids, d, CVnVariant(), CVnVariant());
  }
  // The match-properties command: the target's hidden row given the source's id.
  int matchProp(const OdDbObjectId& target, const CVnVariant& source) {
    OdDbObjectPtr o = target.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), rows.find(CVnString(L"MATCHPROP_Hatch")), source);
  }
  // The hatch open for write while the pointer lives.
  static OdDbHatchPtr hatch(const OdDbObjectId& id) { return OdDbHatch::cast(id.openObject(OdDb::kForWrite).get()); }
  static CVnString tr(const char* ctx, const char* key) { return vnTestTr(ctx, key); }
  static std::vector<std::string> commandLine() {
    std::vector<std::string> out;
    for (const CVnString& s : GetVnSystemServices()->commandLine()) out.push_back(s.toUtf8());
    return out;
  }
  // The SDK trace during f: every write, "OdDbHatch::setOriginPoint() 2A", and every annotation-service call.
  template <class F>
  static std::vector<std::string> writesDuring(F f) {
    odTraceLog().clear();
    odTraceEnable(true);
    f();
    odTraceEnable(false);
    return odTraceLog();
  }
  std::optional<CatalogueScope> catalogue;
  RecordingPatterns patterns;
  OdDbObjectId m_areaRowOwner;
};

}  // namespace vntest
