// The shared frame: the once-built class-wide rows, the requested-class cut, and what every table holds.
#include <algorithm>
#include <map>
#include <set>

#include "DbCamera.h"
#include "DbLine.h"
#include "VnServedList.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

OdRxClass* rxClass(const wchar_t* name) {
  return odrxClassDictionary().getAt(name);
}

class Frame : public ModuleTest {
 protected:
  // A fresh module: no class has built its rows yet.
  void SetUp() override {
    unloadModule();
    ModuleTest::SetUp();
    auto line = OdDbLine::createObject();
    lineId = addEntity(db.get(), line.get());
  }
  Rows request(const OdDbObjectId& id, const OdRxClass* requested, bool flag) {
    OdDbObjectPtr o = id.openObject();
    return requestRows(o.get(), requested, flag);
  }
  OdDbObjectId lineId;
};

TEST_F(Frame, FirstRequestBuildsAndAddsEvenWithTheFlag) {
  EXPECT_EQ(request(lineId, nullptr, true).count(), 20);
  // Built now: the flag keeps every level from adding its rows again.
  EXPECT_EQ(request(lineId, nullptr, true).count(), 0);
  Rows all = request(lineId, nullptr, false);
  ASSERT_EQ(all.count(), 20);
  // The container holds the class-wide descriptions themselves.
  EXPECT_EQ(all.at(0), request(lineId, nullptr, false).at(0));
}

TEST_F(Frame, ARequestedBaseClassCutsTheLevelsBelowIt) {
  Rows base = request(lineId, rxClass(L"CVnEntityPE"), false);
  EXPECT_EQ(base.count(), 8);
  // The line's level was not reached, so its rows are still unbuilt: this request builds and adds them.
  Rows rest = request(lineId, nullptr, true);
  ASSERT_EQ(rest.count(), 12);
  EXPECT_EQ(rest.at(0)->GetName(), CVnString(L"Thickness"));
  EXPECT_EQ(request(lineId, rxClass(L"CVnLinePE"), false).count(), 20);
}

TEST_F(Frame, ARequestForAnotherObjectClassBuildsWithoutAdding) {
  auto camera = OdDbCamera::createObject();
  OdDbObjectId cameraId = addEntity(db.get(), camera.get());
  camera.release();
  OdDbObjectPtr cam = cameraId.openObject();
  CVnPropertyPEImpl* linePE = dynamic_cast<CVnPropertyPEImpl*>(OdDbLine::desc()->getX(CVnPropertyBase::desc()).get());
  ASSERT_NE(linePE, nullptr);
  CVnPropertiesContainer* c = nullptr;
  linePE->GetPropertyNames(cam.get(), c, cam->isA(), nullptr, false);
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  EXPECT_EQ(c->GetCount(), 8);
  // The line's rows were built by that call, so the flag now keeps them out.
  EXPECT_EQ(request(lineId, nullptr, true).count(), 0);
}

TEST_F(Frame, AnEntityClassWithoutItsOwnExtensionShowsTheGeneralRows) {
  auto camera = OdDbCamera::createObject();
  OdDbObjectId id = addEntity(db.get(), camera.get());
  camera.release();
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"Entity"));
  EXPECT_EQ(requestRows(o.get()).names(),
            (std::vector<std::string>{"LineColor", "Layer", "LineStyle", "LineScale", "PrintStyle", "LineWeight",
                                      "Hyperlink", "Transparency"}));
  EXPECT_EQ(printerOf(o.get())->isA(), CVnPrintObjectInfoPE::desc());
}

// Icons whose dark icon the bundle keeps outside the rule.
const std::multimap<QString, QString> kDarkIconsOutsideTheRule = {
    {":/Misc/InspectionDim_On_20.png", ":/Misc/svg_icons/Misc/InspectionDim_On.svg"},
    {":/Misc/InspectionDimFrame_20.png", ":/Misc/svg_icons/Misc/InspectionDimFrame.svg"},
    {":/Misc/InspectionLabel.png", ":/Misc/svg_icons/InspectionLabel.svg"},
    {":/Misc/InspectionRate.png", ":/Misc/svg_icons/InspectionRate.svg"},
    {":/Misc/Misc_Closed.png", ":/Mleader/svg_icons/Mleader/mld_LeaderExtension.svg"},
};

// Every attached extension's table: a getter on every row, no repeated category and name, icons by the
// bundle's rule, visibility bit 4 only where the rows carry it.
TEST(Tables, EveryRegisteredTableIsWellFormed) {
  loadedModule();
  std::set<std::string> visited;
  for (const auto& name : odrxClassDictionary().names()) {
    OdRxClass* cls = odrxClassDictionary().getAt(name);
    if (!cls->isDerivedFrom(OdDbObject::desc())) continue;
    OdRxObjectPtr x = cls->getX(CVnPropertyBase::desc());
    auto* pe = dynamic_cast<CVnPropertyPEImpl*>(x.get());
    if (!pe) continue;
    visited.insert(name.toUtf8());
    CVnPropertiesContainer* c = nullptr;
    pe->GetPropertyNames(nullptr, c, cls, nullptr, false);
    std::unique_ptr<CVnPropertiesContainer> owner(c);
    ASSERT_NE(c, nullptr) << name.toUtf8();
    std::set<std::pair<std::wstring, std::wstring>> seen;
    for (int i = 0; i < c->GetCount(); ++i) {
      CVnPropertyDescription* d = c->GetAt(i);
      std::string where = name.toUtf8() + " row " + d->GetName().toUtf8();
      EXPECT_NE(d->GetGetMethod(), nullptr) << where;
      EXPECT_TRUE(seen.insert({d->GetCategory().str(), d->GetName().str()}).second) << where << " repeated";
      bool matchProp = d->GetCategory() == CVnString(L"MATCHPROP");
      if (matchProp) {
        EXPECT_EQ(d->GetVisibility(), 4) << where;
        continue;
      }
      EXPECT_NE(d->GetIsReadOnlyMethod(), nullptr) << where;
      EXPECT_TRUE(d->GetVisibility() == 0 || d->GetVisibility() == 4) << where;
      EXPECT_TRUE(d->GetLightIcon().isEmpty()) << where;
      QString icon = d->GetIcon().toQString();
      if (icon.isEmpty()) continue;
      // A listed pair, or else the rule (a listed icon may also stand with its ruled SVG elsewhere).
      auto listed = kDarkIconsOutsideTheRule.equal_range(icon);
      if (std::any_of(listed.first, listed.second,
                      [&](const auto& p) { return d->GetDarkIcon().toQString() == p.second; }))
        continue;
      QString folder = icon.section(QLatin1Char('/'), 1, 1);
      EXPECT_TRUE(icon.startsWith(":/" + folder + "/") && icon.endsWith(".png")) << where;
      QString file = icon.section(QLatin1Char('/'), 2).chopped(4);
      EXPECT_EQ(d->GetDarkIcon().toQString(), ":/" + folder + "/svg_icons/" + folder + "/" + file + ".svg") << where;
    }
  }
  for (const VnServedEntry& e : vnServedList())
    if (e.underPropertyBase()) {
      EXPECT_TRUE(visited.count(e.sdk)) << e.sdk << "'s table was not checked";
    }
}

}  // namespace
