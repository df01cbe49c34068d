// The contract sweep: every row of every served object of the sample drawing and every printer keep the frame's
// rules, under no catalogue and under the test catalogue, so a comparison with an untranslated text shows. One
// test per sample object, so the sweep runs in parallel and a failure names its object.
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "VnContract.h"
#include "VnSamples.h"
#include "VnServedList.h"
#include "VnTestSupport.h"

namespace {
using namespace vncontract;

// Stands for the served classes the sample drawing lacks, which the sweep adds with their defaults.
const char kAdded[] = "AddedDefaults";

std::string objectName(const OdDbObject* o) {
  return o->isA()->name().toUtf8() + "_" + o->getDbHandle().ascii().toUtf8();
}

class Catalogued {
 protected:
  void load(bool withCatalogue) { catalogue.emplace(withCatalogue); }
  void unload() { catalogue.reset(); }
  // Each distinct violation once, so one fault on many objects reads as one list.
  static void expectNone(const Checker& c) {
    std::set<std::string> seen;
    for (const std::string& v : c.violations)
      if (seen.insert(v).second) ADD_FAILURE() << v;
    int allowed = 0, exempted = 0;
    for (const auto& note : c.notes) allowed += note.second;
    for (const auto& used : c.exemptionsUsed) exempted += used.second;
    std::cout << c.gets << " getter calls, " << c.sets << " setter calls, " << c.readOnlyTests << " read-only tests, "
              << c.listings << " listings; " << allowed << " SDK errors reached the host where a row lets them; "
              << exempted << " answers exempted\n";
  }
  std::optional<vntest::CatalogueScope> catalogue;
};

class Rows : public Catalogued, public ::testing::TestWithParam<std::tuple<std::string, bool>> {
 protected:
  void SetUp() override { load(std::get<1>(GetParam())); }
  void TearDown() override { unload(); }
};

TEST_P(Rows, KeepTheFrameRules) {
  const std::string which = std::get<0>(GetParam());
  SweepDrawing d = makeSweepDrawing();
  Checker c(d);
  sweepRows(c, d, [&](const OdDbObject* o) {
    if (which != kAdded) return objectName(o) == which;
    return std::find(d.added.begin(), d.added.end(), o->isA()->name().toUtf8()) != d.added.end();
  });
  expectNone(c);
}

// One test per object of the sample drawing that the file lists, named by class and handle.
std::vector<std::string> sweptObjects() {
  std::vector<std::string> out;
  vnhost::Drawing sample = sampleDrawing();
  std::vector<std::string> listed = vnhost::sampleClasses();
  for (const OdDbObjectId& id : sample.db->allObjectIds()) {
    const OdDbObject* o = id.objectUnopened();
    if (o && std::find(listed.begin(), listed.end(), o->isA()->name().toUtf8()) != listed.end())
      out.push_back(objectName(o));
  }
  out.push_back(kAdded);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Sample, Rows, ::testing::Combine(::testing::ValuesIn(sweptObjects()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Rows::ParamType>& p) {
                           return std::get<0>(p.param) + (std::get<1>(p.param) ? "_TestCatalogue" : "");
                         });

class Printers : public Catalogued, public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { load(GetParam()); }
  void TearDown() override { unload(); }
};

TEST_P(Printers, PrintTheirClassAndOnlyTheHeaderOfAnother) {
  SweepDrawing d = makeSweepDrawing();
  Checker c(d);
  sweepPrinters(c, d);
  expectNone(c);
  std::set<std::string> swept, served;
  for (const Printer& p : printers()) swept.insert(p.served->name().toUtf8());
  for (const VnServedEntry& e : vnServedList())
    if (e.hasPrinter()) served.insert(e.sdk);
  EXPECT_EQ(swept, served);
}

// Entities and groups the sample lacks are added; every other served class needs an object in the sample.
TEST_P(Printers, EveryServedClassHasAnObjectToSweep) {
  SweepDrawing d = makeSweepDrawing();
  std::set<const OdRxClass*> present;
  for (const OdDbObjectId& id : d.objects)
    if (OdDbObject* o = id.objectUnopened()) present.insert(o->isA());
  for (OdRxClass* cls : servedClasses()) {
    if (cls->constructor()) {
      EXPECT_TRUE(present.count(cls)) << cls->name().toUtf8() << " has no object to sweep";
    }
  }
  for (const std::string& added : d.added) std::cout << "added a default " << added << "\n";
  std::set<std::string> found, served;
  for (OdRxClass* cls : servedClasses()) found.insert(cls->name().toUtf8());
  for (const VnServedEntry& e : vnServedList()) served.insert(e.sdk);
  EXPECT_EQ(found, served);
}

INSTANTIATE_TEST_SUITE_P(Sample, Printers, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
  return p.param ? "TestCatalogue" : "NoCatalogue";
});

// Each row and rule once in the exemption table, with an answer that fits the rule.
TEST(Exemptions, NameEachRowAndRuleOnce) {
  std::set<std::pair<std::string, int>> seen;
  for (const Exemption& e : exemptions()) {
    ASSERT_NE(e.name, nullptr);
    EXPECT_TRUE(
        seen.insert({std::string(e.category ? e.category : "") + "/" + e.name + "@" + (e.served ? e.served : ""),
                     int(e.rule)})
            .second)
        << e.name << " is exempted twice from " << ruleName(e.rule);
    bool getterRule =
        e.rule == Rule::kGetterMissing || e.rule == Rule::kGetterForeign || e.rule == Rule::kGetterUnopened;
    if (e.rule == Rule::kSetterOwnWrites || e.instead == Instead::kWritesTheDrawing)
      EXPECT_TRUE(e.rule == Rule::kSetterOwnWrites && e.instead == Instead::kWritesTheDrawing) << e.name;
    else
      EXPECT_EQ(getterRule, e.instead != Instead::kAnswersAndKeeps) << e.name << ": " << ruleName(e.rule);
  }
}

}  // namespace
