// Multiple inserts: their rows, the moves, turns and scalings that carry the attributes along, the block unit
// factor, the uniform-scaling lock, the grid counts and their refusals, and the writable linetype scale.
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbLine.h"
#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"
#include "VnSystemServices.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kPi = 3.14159265358979323846;

std::string tr(const char* context, const char* key) {
  return vnTestTr(context, key).toUtf8();
}
// A double as the palette hands it to a setter.
CVnVariant number(double v) {
  return CVnVariant(v, true);
}
std::string box(const char* text) {
  return tr("errors", text) + " / " + tr("errors", "Error");
}

class MInsertBlockTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    GetVnSystemServices()->clearRecords();
  }
  void TearDown() override { GetVnSystemServices()->clearRecords(); }

  // Blocks named "Tile", "Tile1", ... in the order made.
  OdDbObjectId addBlock(int insertUnits = 0, int scaling = 0) {
    auto block = OdDbBlockTableRecord::createObject();
    block->setName(OdString((L"Tile" + (m_blocks ? std::to_wstring(m_blocks) : std::wstring())).c_str()));
    ++m_blocks;
    block->setBlockInsertUnits(insertUnits);
    block->setBlockScaling(scaling);
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite).get());
    return blocks->add(block.get());
  }
  OdDbObjectId addInsert(const OdDbObjectId& block, const OdGePoint3d& at = OdGePoint3d(1, 2, 3),
                         const OdGeScale3d& scale = OdGeScale3d(1.0), double rotation = 0.0) {
    auto m = OdDbMInsertBlock::createObject();
    m->setBlockTableRecord(block);
    m->setPosition(at);
    m->setScaleFactors(scale);
    m->setRotation(rotation);
    m->setColumns(2);
    m->setRows(3);
    m->setColumnSpacing(4);
    m->setRowSpacing(5);
    return addEntity(db.get(), m.get());
  }
  OdDbObjectId addAttribute(const OdDbObjectId& insert, const OdGePoint3d& at) {
    auto a = OdDbAttribute::createObject();
    OdDbObjectId id = OdDbMInsertBlock::cast(insert.safeOpenObject(OdDb::kForWrite).get())->appendAttribute(a.get());
    a->setTag(L"MARK");
    a->setTextString(L"T1");
    a->setPosition(at);
    a->setHeight(1.0);
    return id;
  }
  void addWorldPointXData(const OdDbObjectId& id, const OdGePoint3d& p) {
    OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForWrite).get());
    if (!apps->has(L"VNTEST")) {
      auto app = OdDbRegAppTableRecord::createObject();
      app->setName(L"VNTEST");
      apps->add(app.get());
    }
    OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(L"VNTEST"));
    head->setNext(OdResBuf::newRb(OdResBuf::kDxfXdWorldXCoord, p));
    id.safeOpenObject(OdDb::kForWrite)->setXData(head);
  }
  static OdGePoint3d xDataPoint(const OdDbObjectId& id) {
    OdResBufPtr rb = id.safeOpenObject()->xData(L"VNTEST");
    return rb->next()->getPoint3d();
  }
  static OdDbMInsertBlockPtr insert(const OdDbObjectId& id) {
    return OdDbMInsertBlock::cast(id.safeOpenObject().get());
  }
  static OdGePoint3d attributePosition(const OdDbObjectId& id) {
    return OdDbAttribute::cast(id.safeOpenObject().get())->position();
  }
  static double value(const CVnVariant& v) { return v.GetDouble(); }

 private:
  int m_blocks = 0;
};

void expectNear(const OdGePoint3d& a, const OdGePoint3d& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// The fourteen rows after the general ones: names, categories, icons, declared types and editors, which are
// read-only; the class name.
TEST_F(MInsertBlockTest, RowsOfAMultipleInsert) {
  OdDbObjectId id = addInsert(addBlock(1, 0));
  OdDbObjectPtr o = id.safeOpenObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()).toUtf8(), tr("entity_types", "BlockN"));
  EXPECT_FALSE(extensionOf(o.get())->HasDynamicProperties());
  struct Row {
    const char* category;
    const char* name;
    int type;
    const wchar_t* editor;
    const char* icon;
    bool readOnly;
  };
  const int kU = CVnVariant::kUnspecified, kD = CVnVariant::kDouble;
  const Row expected[] = {
      {"Geometry", "Position X", kD, CVnPropertyType::kCoordinateXGUID, "Geometry/Geometry_InsertionPointX", false},
      {"Geometry", "Position Y", kD, CVnPropertyType::kCoordinateYGUID, "Geometry/Geometry_InsertionPointY", false},
      {"Geometry", "Position Z", kD, CVnPropertyType::kCoordinateZGUID, "Geometry/Geometry_InsertionPointZ", false},
      {"Geometry", "Scale X", kD, L"", "Geometry/Geometry_ScaleX", false},
      {"Geometry", "Scale Y", kD, L"", "Geometry/Geometry_ScaleY", false},
      {"Geometry", "Scale Z", kD, L"", "Geometry/Geometry_ScaleZ", false},
      {"Misc", "Name", kU, L"", "Misc/Misc_Name", true},
      {"Misc", "Rotation", kD, CVnPropertyType::kAngleGUID, "Misc/Misc_Rotation", false},
      {"Misc", "Columns", kU, L"", "Misc/Misc_Columns", false},
      {"Misc", "Column spacing", kU, L"", "Misc/Misc_ColumnSpacing", false},
      {"Misc", "Rows", kU, L"", "Misc/Misc_Rows", false},
      {"Misc", "Row spacing", kU, L"", "Misc/Misc_RowSpacing", false},
      {"Misc", "Block UnitSystem", CVnVariant::kString, L"", "Misc/Misc_BlockUnit", true},
      {"Misc", "Block UnitScale", kD, L"", "Misc/Misc_UnitFactor", true},
  };
  Rows rows = requestRows(o.get());
  ASSERT_EQ(rows.count(), kGeneralRows + 14);
  EXPECT_TRUE(rows.dynamicNames().empty());
  for (int i = 0; i < 14; ++i) {
    const Row& r = expected[i];
    SCOPED_TRACE(r.name);
    CVnPropertyDescription* d = rows.at(kGeneralRows + i);
    EXPECT_EQ(d->GetName().toUtf8(), tr("property_types", r.name));
    EXPECT_EQ(d->GetCategory().toUtf8(), tr("property_groups", r.category));
    EXPECT_EQ(d->GetType().GetTypeCode(), r.type);
    EXPECT_EQ(d->GetType().GetEditor(), CVnString(r.editor));
    const std::string stem(r.icon), folder = stem.substr(0, stem.find('/'));
    EXPECT_EQ(d->GetIcon().toUtf8(), ":/" + stem + ".png");
    EXPECT_EQ(d->GetDarkIcon().toUtf8(), ":/" + folder + "/svg_icons/" + stem + ".svg");
    EXPECT_TRUE(d->GetLightIcon().isEmpty());
    EXPECT_TRUE(d->GetDescription().isEmpty());
    EXPECT_EQ(d->GetVisibility(), 0);
    EXPECT_EQ(d->GetGroupActionMethod(), nullptr);
    EXPECT_EQ(d->GetIsReadOnlyMethod()(o.get(), d), r.readOnly);
  }
  // Values as the palette gets them: counts as 32-bit integers, spacings and positions flagged, scales not.
  EXPECT_EQ(read(id, "Name").GetString().toUtf8(), "Tile");
  EXPECT_EQ(read(id, "Columns"), CVnVariant(2));
  EXPECT_EQ(read(id, "Rows"), CVnVariant(3));
  EXPECT_EQ(read(id, "Column spacing"), CVnVariant(4.0, true));
  EXPECT_EQ(read(id, "Row spacing"), CVnVariant(5.0, true));
  EXPECT_FALSE(read(id, "Scale X").GetDoubleFlag());
  EXPECT_TRUE(read(id, "Position Z").GetDoubleFlag());
  EXPECT_EQ(read(id, "Block UnitSystem").GetString().toUtf8(), "Inches");
}

// An object of another class handed to the rows: every getter answers empty, every setter refuses, the Scale Y
// and Z tests answer read-only.
TEST_F(MInsertBlockTest, AnotherClassReachesNothing) {
  OdDbObjectPtr m = addInsert(addBlock()).safeOpenObject();
  Rows rows = requestRows(m.get());
  auto line = OdDbLine::createObject();
  OdDbObjectPtr other = addEntity(db.get(), line.get()).safeOpenObject(OdDb::kForWrite);
  const CVnVariant values[] = {number(1.0), CVnVariant(2), CVnVariant(CVnString(L"x"))};
  for (int i = kGeneralRows; i < rows.count(); ++i) {
    CVnPropertyDescription* d = rows.at(i);
    SCOPED_TRACE(d->GetName().toUtf8());
    EXPECT_TRUE(get(other.get(), d).IsEmpty());
    EXPECT_TRUE(get(nullptr, d).IsEmpty());
    if (d->GetSetMethod()) {
      for (const CVnVariant& v : values) EXPECT_EQ(set(other.get(), d, v), kVnSetRefused);
    }
  }
  for (const char* key : {"Scale Y", "Scale Z"}) {
    CVnPropertyDescription* d = rows.byKey(key);
    EXPECT_TRUE(d->GetIsReadOnlyMethod()(other.get(), d));
    EXPECT_TRUE(d->GetIsReadOnlyMethod()(nullptr, d));
  }
}

// Position rows move the insert along the working plane's axes (X is world Y, Y is world -X here); its attributes
// and xdata move by the same world displacement; the shown value typed again writes nothing.
TEST_F(MInsertBlockTest, PositionCarriesAttributesAndXData) {
  OdDbObjectId id = addInsert(addBlock());
  OdDbObjectId attribute = addAttribute(id, OdGePoint3d(2, 3, 3));
  addWorldPointXData(id, OdGePoint3d(5, 5, 5));
  // World (1, 2, 3) in the plane with origin (10, 20, 5): x = 2 - 20, y = -(1 - 10), z = 3 - 5.
  EXPECT_NEAR(value(read(id, "Position X")), -18.0, 1e-12);
  EXPECT_NEAR(value(read(id, "Position Y")), 9.0, 1e-12);
  EXPECT_TRUE(tracedDuring([&] { EXPECT_EQ(write(id, "Position Y", read(id, "Position Y")), kVnSetOk); }).empty());

  struct Case {
    const char* key;
    double value;
    OdGePoint3d position;
  };
  const Case cases[] = {
      {"Position Y", 4.0, OdGePoint3d(6, 2, 3)},
      {"Position X", -10.0, OdGePoint3d(6, 10, 3)},
      {"Position Z", 0.0, OdGePoint3d(6, 10, 5)},
  };
  OdGePoint3d before = insert(id)->position();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const OdGePoint3d attributeBefore = attributePosition(attribute), xdataBefore = xDataPoint(id);
    EXPECT_EQ(write(id, c.key, number(c.value)), kVnSetOk);
    expectNear(insert(id)->position(), c.position);
    const OdGeVector3d moved = c.position - before;
    expectNear(attributePosition(attribute), attributeBefore + moved);
    expectNear(xDataPoint(id), xdataBefore + moved);
    before = c.position;
  }
}

// f converts block units into drawing units: the scale rows show the stored factors divided by it.
TEST_F(MInsertBlockTest, ScalesInBlockUnits) {
  struct Case {
    int blockUnits, drawingUnits;
    double f;
    const char* units;
  };
  const Case cases[] = {
      {1, 4, 25.4, "Inches"},
      {0, 4, 1.0, "Unitless"},
      {1, 0, 1.0, "Inches"},
      {4, 4, 1.0, "Millimeters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    db->setINSUNITS(c.drawingUnits);
    OdDbObjectId id = addInsert(addBlock(c.blockUnits), OdGePoint3d(), OdGeScale3d(2 * c.f, 3 * c.f, -c.f));
    EXPECT_NEAR(value(read(id, "Block UnitScale")), c.f, 1e-12);
    EXPECT_TRUE(read(id, "Block UnitScale").GetDoubleFlag());
    EXPECT_EQ(read(id, "Block UnitSystem").GetString().toUtf8(), c.units);
    EXPECT_NEAR(value(read(id, "Scale X")), 2.0, 1e-12);
    EXPECT_NEAR(value(read(id, "Scale Y")), 3.0, 1e-12);
    EXPECT_NEAR(value(read(id, "Scale Z")), -1.0, 1e-12);
    // The shown value typed again writes nothing; a new one is stored times f.
    EXPECT_TRUE(tracedDuring([&] { EXPECT_EQ(write(id, "Scale X", read(id, "Scale X")), kVnSetOk); }).empty());
    EXPECT_EQ(write(id, "Scale Y", number(2.0)), kVnSetOk);
    EXPECT_NEAR(insert(id)->scaleFactors().sy, 2 * c.f, 1e-12);
    EXPECT_NEAR(insert(id)->scaleFactors().sx, 2 * c.f, 1e-12);
  }
}

// A block record that does not open: no name and no units, f is 1 and the scales are not locked.
TEST_F(MInsertBlockTest, BlockThatDoesNotOpen) {
  db->setINSUNITS(4);
  OdDbObjectId block = addBlock(1, 1);
  OdDbObjectId id = addInsert(block, OdGePoint3d(), OdGeScale3d(2.0));
  block.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_TRUE(read(id, "Name").IsEmpty());
  EXPECT_TRUE(read(id, "Block UnitSystem").IsEmpty());
  EXPECT_EQ(read(id, "Block UnitScale"), CVnVariant(1.0, true));
  EXPECT_EQ(read(id, "Scale X"), CVnVariant(2.0, false));
  EXPECT_FALSE(readOnly(id, "Scale Y"));
  EXPECT_EQ(write(id, "Scale Y", number(3.0)), kVnSetOk);
  EXPECT_EQ(insert(id)->scaleFactors().sx, 2.0);
  EXPECT_EQ(insert(id)->scaleFactors().sy, 3.0);
}

// A uniformly scaled block locks Scale Y and Z, and Scale X sets all three; the attributes follow about the
// insertion point along the insert's own axes. A freely scaled block changes one axis.
TEST_F(MInsertBlockTest, UniformAndFreeScaling) {
  db->setINSUNITS(4);
  const double f = 25.4;
  struct Case {
    int scaling;
    const char* key;
    OdGeScale3d stored;
    OdGePoint3d attribute;  // from (2, 1, 1) relative to the insertion point, the insert turned by pi/2
  };
  const Case cases[] = {
      {1, "Scale X", OdGeScale3d(3 * f), OdGePoint3d(6, 3, 3)},
      {0, "Scale Y", OdGeScale3d(f, 3 * f, f), OdGePoint3d(6, 1, 1)},
      {0, "Scale X", OdGeScale3d(3 * f, f, f), OdGePoint3d(2, 3, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.scaling ? " uniform" : " free"));
    OdDbObjectId id = addInsert(addBlock(1, c.scaling), OdGePoint3d(0, 0, 0), OdGeScale3d(f), kPi / 2);
    OdDbObjectId attribute = addAttribute(id, OdGePoint3d(2, 1, 1));
    EXPECT_EQ(readOnly(id, "Scale Y"), c.scaling != 0);
    EXPECT_EQ(readOnly(id, "Scale Z"), c.scaling != 0);
    EXPECT_FALSE(readOnly(id, "Scale X"));
    EXPECT_EQ(write(id, c.key, number(3.0)), kVnSetOk);
    const OdGeScale3d s = insert(id)->scaleFactors();
    EXPECT_NEAR(s.sx, c.stored.sx, 1e-9);
    EXPECT_NEAR(s.sy, c.stored.sy, 1e-9);
    EXPECT_NEAR(s.sz, c.stored.sz, 1e-9);
    expectNear(attributePosition(attribute), c.attribute);
  }
}

// Turning: the attributes turn about the insertion point; a negative angle is stored as typed and shown plus 2pi.
TEST_F(MInsertBlockTest, RotationTurnsAttributes) {
  OdDbObjectId id = addInsert(addBlock(), OdGePoint3d(1, 1, 0));
  OdDbObjectId attribute = addAttribute(id, OdGePoint3d(3, 1, 0));
  EXPECT_EQ(write(id, "Rotation", number(-kPi / 2)), kVnSetOk);
  EXPECT_DOUBLE_EQ(insert(id)->rotation(), -kPi / 2);
  EXPECT_NEAR(value(read(id, "Rotation")), 3 * kPi / 2, 1e-12);
  EXPECT_TRUE(read(id, "Rotation").GetDoubleFlag());
  expectNear(attributePosition(attribute), OdGePoint3d(1, -1, 0));
}

// Values the rows refuse leave the insert as it was, with the row's message where it has one; what they take.
TEST_F(MInsertBlockTest, RefusalsAndAcceptedEdges) {
  db->setINSUNITS(4);
  OdDbObjectId id = addInsert(addBlock(1), OdGePoint3d(), OdGeScale3d(25.4));
  struct Case {
    const char* key;
    CVnVariant value;
    int result;
    const char* message;  // null: none
  };
  const Case cases[] = {
      {"Scale X", number(0.0), kVnSetRefused, "Value must be non-zero"},
      {"Scale Y", number(kNaN), kVnSetRefused, "Value must be non-zero"},
      {"Scale Z", number(kInf), kVnSetRefused, "Value must be non-zero"},
      {"Scale X", number(1e308), kVnSetRefused, nullptr},
      {"Scale X", CVnVariant(2), kVnSetRefused, nullptr},
      {"Columns", CVnVariant(0), kVnSetRefused, "Invalid value for property Columns"},
      {"Columns", CVnVariant(-3), kVnSetRefused, "Invalid value for property Columns"},
      {"Columns", CVnVariant(65536), kVnSetRefused, "Invalid value for property Columns"},
      {"Columns", number(2.0), kVnSetRefused, nullptr},
      {"Rows", CVnVariant(0), kVnSetRefused, "Invalid value for property Rows"},
      {"Rows", CVnVariant(70000), kVnSetRefused, "Invalid value for property Rows"},
      {"Column spacing", number(kNaN), kVnSetRefused, nullptr},
      {"Row spacing", number(-kInf), kVnSetRefused, nullptr},
      {"Row spacing", CVnVariant(1), kVnSetRefused, nullptr},
      {"Rotation", number(kNaN), kVnSetRefused, nullptr},
      {"Position X", number(kInf), kVnSetRefused, nullptr},
      {"Position Y", number(kNaN), kVnSetRefused, nullptr},
      // Accepted: mirroring, the count bounds, any finite spacing.
      {"Scale X", number(-1.0), kVnSetOk, nullptr},
      {"Columns", CVnVariant(1), kVnSetOk, nullptr},
      {"Rows", CVnVariant(65535), kVnSetOk, nullptr},
      {"Column spacing", number(0.0), kVnSetOk, nullptr},
      {"Row spacing", number(-5.0), kVnSetOk, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    messageBoxes();
    std::vector<std::string> writes = tracedDuring([&] { EXPECT_EQ(write(id, c.key, c.value), c.result); });
    EXPECT_EQ(messageBoxes(), c.message ? std::vector<std::string>{box(c.message)} : std::vector<std::string>{});
    if (c.result == kVnSetRefused) {
      EXPECT_TRUE(writes.empty());
    }
  }
  OdDbMInsertBlockPtr m = insert(id);
  EXPECT_DOUBLE_EQ(m->scaleFactors().sx, -25.4);
  EXPECT_EQ(m->columns(), 1);
  EXPECT_EQ(m->rows(), 65535);
  EXPECT_EQ(m->columnSpacing(), 0.0);
  EXPECT_EQ(m->rowSpacing(), -5.0);
}

// Whichever of block references and multiple inserts is listed first after the module loads, the multiple insert
// keeps its linetype scale writable and the block reference's stays read-only. A first request that does not admit
// the class builds nothing; the next that does builds the rows and takes over the row.
TEST_F(MInsertBlockTest, LinetypeScaleWritableInEveryOrder) {
  const std::vector<std::vector<const char*>> orders = {
      {"reference", "multiple insert"}, {"multiple insert", "reference"}, {"line", "multiple insert"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(std::string(order[0]) + " first");
    CatalogueScope fresh(false);
    db = newDrawing();
    OdDbObjectId block = addBlock();
    auto r = OdDbBlockReference::createObject();
    r->setBlockTableRecord(block);
    OdDbObjectId reference = addEntity(db.get(), r.get());
    OdDbObjectId minsert = addInsert(block);
    auto l = OdDbLine::createObject();
    OdDbObjectId line = addEntity(db.get(), l.get());
    std::map<std::string, OdDbObjectId> ids = {{"reference", reference}, {"multiple insert", minsert}, {"line", line}};
    if (std::string(order[0]) == "line") {
      // Asked for the entity extension's rows only: this class is not reached and builds nothing.
      OdDbObjectPtr m = minsert.safeOpenObject();
      EXPECT_EQ(requestRows(m.get(), odrxClassDictionary().getAt(L"CVnEntityPE")).count(), kGeneralRows);
    }
    for (const char* first : order) requestRows(ids[first].openObject().get());
    EXPECT_FALSE(readOnly(minsert, "LineScale", "General"));
    EXPECT_TRUE(readOnly(reference, "LineScale", "General"));
    EXPECT_FALSE(readOnly(line, "LineScale", "General"));
    EXPECT_EQ(write(minsert, "LineScale", CVnVariant(0.25, false), "General"), kVnSetOk);
    EXPECT_EQ(insert(minsert)->linetypeScale(), 0.25);
  }
  db = newDrawing();
}

}  // namespace
