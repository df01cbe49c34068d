// The frame's dynamic rows through a fixture extension over lines, written as an extension class writes them:
// rows shown while a predicate holds, data rows named by the drawing, a group that fails, and rows built per
// request. The frame is compiled into this program, so the fixture's rows are served by it as the module's are.
#include <cstring>

#include "DbLine.h"
#include "DbSymbolTable.h"
#include "OdError.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"
#include "module/VnFrameDispatch.h"

namespace {
using namespace vntest;

bool thick(const OdDbObject* o) {
  OdDbLinePtr l = OdDbLine::cast(o);
  return !l.isNull() && l->thickness() > 0.0;
}
bool isLong(const OdDbObject* o) {
  OdDbLinePtr l = OdDbLine::cast(o);
  return !l.isNull() && l->startPoint().distanceTo(l->endPoint()) > 10.0;
}

// Each fixed row answers its own number, so a read shows which row the dispatch reached.
template <int N>
CVnVariant number(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant(N);
}
VnRow numbered(const char* name, VnGetMethod get) {
  return vnRow("Fixture", name, get, nullptr, nullptr);
}

// One data row per layer of the drawing: named by the layer, reading 1 while the line is on it, writing moves it.
struct OnLayer {
  OdDbObjectId layer;
};
CVnVariant getOnLayer(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant&) {
  const OnLayer* data = vnRowData<OnLayer>(d);
  return vnGet<OdDbLine>(o, [&](OdDbLine* l) { return CVnVariant(data && l->layerId() == data->layer ? 1 : 0); });
}
int setOnLayer(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant&) {
  const OnLayer* data = vnRowData<OnLayer>(d);
  return vnSet<OdDbLine>(o, v, CVnVariant::kInt32, [&](OdDbLine* l) {
    return data && v.GetInt32() == 1 ? vnResult(l->setLayer(data->layer)) : kVnSetRefused;
  });
}
const VnRow kLayerKind = vnRow("Layers", nullptr, getOnLayer, setOnLayer, nullptr);
void layerRows(OdDbObject* o, VnDataRows& rows) {
  OdDbSymbolTablePtr layers = OdDbSymbolTable::cast(o->database()->getLayerTableId().openObject().get());
  for (OdDbSymbolTableIteratorPtr it = layers->newIterator(); !it->done(); it->step())
    rows.add(kLayerKind, CVnString(it->getRecord()->getName()), OnLayer{it->getRecordId()});
}
// A group the drawing cannot finish: its first row stays, the rest of the table goes on.
void failingRows(OdDbObject*, VnDataRows& rows) {
  rows.add(kLayerKind, CVnString(L"Before the error"), OnLayer{});
  throw OdError(eInvalidInput);
}

const VnDynamicRow kRows[] = {
    numbered("Always", number<1>),
    vnShownWhen(thick, numbered("Thick", number<2>)),
    vnShownWhen(isLong, numbered("Long", number<3>)),
    vnShownWhen(thick, numbered("Thick again", number<4>)),
    vnRowGroup(layerRows),
    vnRowGroup(failingRows),
    vnShownWhen(isLong, numbered("After the groups", number<5>)),
};
const VnDynamicTable& fixtureRows() {
  static const VnDynamicTable table = vnDynamicTable<OdDbLine>(kRows, kVnReachOnlyShown);
  return table;
}

// A fixture extension: the root's rows, then the table's.
template <const VnDynamicTable& (*Table)()>
class FixturePE : public CVnPropertyPEImpl {
 public:
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requested, bool flag) override {
    CVnPropertyPEImpl::GetPropertyNames(object, container, objectClass, requested, flag);
    vnAddDynamicRows<Table>(object, container);
  }
};

class DynamicRows : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    QCoreApplication::installTranslator(&catalogue);
    walls = addLayer(db.get(), L"Walls");
  }
  void TearDown() override { QCoreApplication::removeTranslator(&catalogue); }
  OdDbObjectId addLine(double thickness, double length) {
    auto line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(length, 0, 0));
    line->setThickness(thickness);
    return addEntity(db.get(), line.get());
  }
  Rows request(OdDbObject* o) {
    Rows r;
    CVnPropertiesContainer* c = nullptr;
    pe.GetPropertyNames(o, c, o ? o->isA() : nullptr, nullptr, false);
    r.container.reset(c);
    return r;
  }
  static std::string shown(const char* key) { return vnTestTr("property_types", key).toUtf8(); }
  VnTestCatalogue catalogue;
  OdStaticRxObject<FixturePE<fixtureRows>> pe;
  OdDbObjectId walls;
};

TEST_F(DynamicRows, RowsAreAddedInTableOrderWhileTheirPredicateHolds) {
  struct Case {
    double thickness, length;
    std::vector<std::string> fixed;  // before the layer rows
    bool after;
  };
  const Case cases[] = {
      {0.0, 5.0, {"Always"}, false},
      {2.0, 5.0, {"Always", "Thick", "Thick again"}, false},
      {0.0, 20.0, {"Always", "Long"}, true},
      {2.0, 20.0, {"Always", "Thick", "Long", "Thick again"}, true},
  };
  for (const Case& c : cases) {
    OdDbObjectPtr o = addLine(c.thickness, c.length).openObject();
    std::vector<std::string> expected;
    for (const std::string& key : c.fixed) expected.push_back(shown(key.c_str()));
    // The data rows show the drawing's names as they are.
    expected.insert(expected.end(), {"0", "Walls", "Before the error"});
    if (c.after) expected.push_back(shown("After the groups"));
    Rows rows = request(o.get());
    EXPECT_EQ(rows.names(), expected) << c.thickness << " " << c.length;
    EXPECT_EQ(rows.dynamicNames(), expected);
  }
}

TEST_F(DynamicRows, DataRowsCarryTheirDataAndTheDispatchReachesEachRow) {
  OdDbObjectId id = addLine(2.0, 20.0);
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = request(o.get());
  CVnPropertyDescription* wallsRow = rows.find(CVnString(L"Walls"));
  EXPECT_EQ(wallsRow->GetCategory(), vnTestTr("property_groups", "Layers"));
  ASSERT_NE(vnRowData<OnLayer>(wallsRow), nullptr);
  EXPECT_EQ(vnRowData<OnLayer>(wallsRow)->layer, walls);
  EXPECT_EQ(vnRowData<OnLayer>(rows.find(vnTestTr("property_types", "Always"))), nullptr);

  const std::pair<const char*, int> fixed[] = {
      {"Always", 1}, {"Thick", 2}, {"Long", 3}, {"Thick again", 4}, {"After the groups", 5}};
  for (const auto& [key, n] : fixed) EXPECT_EQ(get(o.get(), rows.find(vnTestTr("property_types", key))).GetInt32(), n);
  // All rows share the table's one trio.
  for (int i = 1; i < rows.count(); ++i) EXPECT_EQ(rows.at(i)->GetGetMethod(), rows.at(0)->GetGetMethod());

  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"0"))).GetInt32(), 1);
  EXPECT_EQ(get(o.get(), wallsRow).GetInt32(), 0);
  EXPECT_EQ(set(o.get(), wallsRow, CVnVariant(1)), 5100);
  EXPECT_EQ(OdDbLine::cast(o.get())->layerId(), walls);
  EXPECT_EQ(get(o.get(), wallsRow).GetInt32(), 1);
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"0"))).GetInt32(), 0);
  // The failed group's row has no layer to move to.
  EXPECT_EQ(set(o.get(), rows.find(CVnString(L"Before the error")), CVnVariant(1)), -5001);
  EXPECT_EQ(OdDbLine::cast(o.get())->layerId(), walls);
}

TEST_F(DynamicRows, ADescriptionTheTableDidNotAddIsMatchedByNameAmongTheShownRows) {
  OdDbObjectPtr thickLine = addLine(2.0, 5.0).openObject(OdDb::kForWrite);
  OdDbObjectPtr thinLine = addLine(0.0, 5.0).openObject(OdDb::kForWrite);
  Rows rows = request(thickLine.get());
  CVnPropertyDescription* row = rows.find(vnTestTr("property_types", "Thick"));
  // A copy as the host might keep it, and a stray name.
  CVnPropertyDescriptionImpl copy(*static_cast<CVnPropertyDescriptionImpl*>(row)), stray;
  stray.SetName(CVnString(L"Nothing"));
  struct Case {
    OdDbObject* object;
    CVnPropertyDescription* desc;
    int value;  // 0: nothing read
    int setResult;
    bool readOnly;
  };
  const Case cases[] = {
      {thickLine.get(), row, 2, -5001, true},
      {thickLine.get(), &copy, 2, -5001, true},
      // Not shown for a thin line: the row is not reached.
      {thinLine.get(), row, 0, -5001, false},
      {thinLine.get(), &copy, 0, -5001, false},
      {thickLine.get(), &stray, 0, -5001, false},
      // An object of no served class.
      {nullptr, row, 0, -5001, true},
  };
  // Through the trio of the table's row, as the host calls it with whatever description it holds.
  for (const Case& c : cases) {
    CVnVariant v = row->GetGetMethod()(c.object, c.desc, CVnVariant());
    EXPECT_EQ(v.IsEmpty() ? 0 : v.GetInt32(), c.value);
    EXPECT_EQ(row->GetSetMethod()(c.object, c.desc, CVnVariant(1), CVnVariant()), c.setResult);
    EXPECT_EQ(row->GetIsReadOnlyMethod()(c.object, c.desc), c.readOnly);
  }
}

// Rows built per request, one after the other at one address, as a table the object's contents decide would be.
char g_key[32];
VnDynamicRow g_perRequest[] = {numbered(g_key, number<1>)};
const VnDynamicTable& perRequestRows() {
  static const VnDynamicTable table = vnDynamicTable<OdDbLine>(g_perRequest);
  return table;
}

TEST_F(DynamicRows, TheDescriptionCacheHoldsNoOtherRowsDescriptionAtTheSameAddress) {
  vnStartTranslationCache();
  OdDbObjectPtr o = addLine(0.0, 5.0).openObject();
  OdStaticRxObject<FixturePE<perRequestRows>> perRequest;
  struct Case {
    const char* key;  // written into the one key buffer
    VnGetMethod get;
    int type;
    const wchar_t* icon;
    int value;
  };
  const Case cases[] = {
      {"First", number<1>, kVnTypeUnspecified, nullptr, 1},
      {"First", number<1>, kVnTypeUnspecified, nullptr, 1},  // the same row again
      {"Second", number<2>, kVnTypeDouble, L":/Fixture/Second.png", 2},
      {"Second", number<3>, kVnTypeDouble, L":/Fixture/Second.png", 3},  // other accessors only
      {"First", number<1>, kVnTypeUnspecified, nullptr, 1},
  };
  for (const Case& c : cases) {
    std::strcpy(g_key, c.key);
    g_perRequest[0] = numbered(g_key, c.get).typed(c.type);
    g_perRequest[0].row.icon = c.icon;
    CVnPropertiesContainer* raw = nullptr;
    perRequest.GetPropertyNames(o.get(), raw, o->isA(), nullptr, false);
    Rows rows;
    rows.container.reset(raw);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0)->GetName().toUtf8(), vnTestTr("property_types", c.key).toUtf8());
    EXPECT_EQ(rows.at(0)->GetType().GetTypeCode(), c.type);
    EXPECT_EQ(rows.at(0)->GetIcon(), c.icon ? CVnString(c.icon) : CVnString());
    EXPECT_EQ(get(o.get(), rows.at(0)).GetInt32(), c.value) << c.key;
  }
  vnStopTranslationCache();
}

}  // namespace
