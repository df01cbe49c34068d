// The rows of block references: the two row lists and their dispatch, the linetype-scale chain, the block unit
// factor, position, rotation and scale with the attributes and xdata they carry along.
#include <algorithm>
#include <cmath>
#include <limits>

#include "BlockReferenceFixture.h"
#include "DbLine.h"
#include "DbTable.h"
#include "VnTestCatalogue.h"

namespace {
using namespace vnreftest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const std::vector<const char*> kOrdinary = {"Position X",  "Position Y",       "Position Z", "Scale X",
                                            "Scale Y",     "Scale Z",          "Name",       "Rotation",
                                            "Block Units", "Block Unit Scale", "Annotative"};
const std::vector<const char*> kCloud = {"Shape",   "Radius",  "Position X", "Position Y", "Position Z",
                                         "Scale X", "Scale Y", "Scale Z",    "Annotative"};

// The list of each mode, its categories and class name; a row of one mode reaches nothing on the other.
TEST_F(BlockReferenceTest, TwoModesAndTheirDispatch) {
  OdDbObjectId plain = addReference(addBlock({L"Door", 0, 1})), cloud = addCloud();
  OdDbObjectId external = addReference(addBlock({L"Plan", 0, 0, true}));
  setCloud(external, {style(L"Freehand"), radius(1)});
  struct Case {
    OdDbObjectId id;
    std::vector<const char*> keys;
    const char* className;
    std::vector<const char*> categories;
  };
  const Case cases[] = {
      {plain,
       kOrdinary,
       "Block",
       {"Geometry", "Geometry", "Geometry", "Geometry", "Geometry", "Geometry", "Misc", "Misc", "Misc", "Misc",
        "Misc"}},
      {cloud,
       kCloud,
       "Cloud",
       {"Cloud Settings", "Cloud Settings", "Geometry", "Geometry", "Geometry", "Geometry", "Geometry", "Geometry",
        "Misc"}},
      // An external reference with a cloud record is named a reference and lists the cloud rows, but none of the
      // annotative ones.
      {external, {kCloud.begin(), kCloud.end() - 1}, "Reference", {}},
  };
  for (const Case& c : cases) {
    OdDbObjectPtr o = c.id.openObject();
    EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()).toUtf8(), tr("entity_types", c.className));
    Rows rows = requestRows(o.get());
    EXPECT_EQ(rows.namesFrom(), trAll("property_types", c.keys));
    // The skip flag leaves out the shared rows only.
    EXPECT_EQ(requestRows(o.get(), nullptr, true).dynamicNames(), trAll("property_types", c.keys));
    for (size_t i = 0; i < c.categories.size(); ++i)
      EXPECT_EQ(rows.at(kGeneralRows + i)->GetCategory().toUtf8(), tr("property_groups", c.categories[i]));
  }
  // "Shape", "Name" and the block-unit rows have no setter; the cloud's scales are all writable.
  EXPECT_TRUE(readOnly(cloud, "Shape"));
  EXPECT_FALSE(readOnly(cloud, "Scale Y"));
  EXPECT_TRUE(readOnly(plain, "Scale Y"));
  for (const char* key : {"Name", "Block Units", "Block Unit Scale"})
    EXPECT_EQ(write(plain, key, CVnVariant(CVnString(L"x"))), kVnSetRefused) << key;
  EXPECT_EQ(write(cloud, "Shape", CVnVariant(CVnString(L"x"))), kVnSetRefused);

  // The plain reference's "Name" row handed the cloud, and the cloud's "Radius" handed the plain one.
  Rows plainRows = requestRows(plain.openObject().get());
  Rows cloudRows = requestRows(cloud.openObject().get());
  CVnPropertyDescription* name = plainRows.byKey("Name");
  CVnPropertyDescription* radiusRow = cloudRows.byKey("Radius");
  OdDbObjectPtr c = cloud.openObject(OdDb::kForWrite), p = plain.openObject(OdDb::kForWrite);
  EXPECT_EQ(get(c.get(), name).GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(set(c.get(), name, CVnVariant(CVnString(L"x"))), kVnSetRefused);
  EXPECT_FALSE(name->GetIsReadOnlyMethod()(c.get(), name));
  EXPECT_EQ(get(p.get(), radiusRow).GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(set(p.get(), radiusRow, CVnVariant(2.0, true)), kVnSetRefused);
}

// Whichever of block references and tables is listed first after the module loads, block references but multiple
// inserts and tables keep their linetype scale; lines and multiple inserts edit theirs.
TEST_F(BlockReferenceTest, LinetypeScaleChainInEveryOrder) {
  std::vector<std::string> order = {"multiple insert", "reference", "table"};
  do {
    SCOPED_TRACE(order[0] + ", " + order[1] + ", " + order[2]);
    CatalogueScope fresh(false);
    db = newDrawing();
    document = std::make_unique<CVnDocument>(db.get());
    vnSetActiveDocument(document.get());
    OdDbObjectId block = addBlock();
    OdDbObjectId ref = addReference(block);
    auto m = OdDbMInsertBlock::createObject();
    m->setBlockTableRecord(block);
    OdDbObjectId minsert = addEntity(db.get(), m.get());
    auto t = OdDbTable::createObject();
    OdDbObjectId table = addEntity(db.get(), t.get());
    auto l = OdDbLine::createObject();
    OdDbObjectId line = addEntity(db.get(), l.get());
    std::map<std::string, OdDbObjectId> ids = {{"reference", ref}, {"table", table}, {"multiple insert", minsert}};
    for (const std::string& first : order) requestRows(ids[first].openObject().get());
    struct Answer {
      OdDbObjectId id;
      bool readOnly;
    };
    for (const Answer& a : {Answer{ref, true}, Answer{minsert, false}, Answer{table, true}, Answer{line, false}})
      EXPECT_EQ(readOnly(a.id, "LineScale", "General"), a.readOnly) << a.id.getHandle().ascii().toUtf8();
  } while (std::next_permutation(order.begin(), order.end()));
  db = newDrawing();
}

// f is the number of drawing units in a block unit: the scale rows show the stored factors divided by it.
TEST_F(BlockReferenceTest, BlockUnitFactor) {
  struct Case {
    int blockUnits, drawingUnits;
    bool definition;
    double f;
    const char* units;
  };
  const Case cases[] = {
      {4, 1, true, 1.0 / 25.4, "Millimeters"},
      {0, 1, true, 1.0, "Unitless"},
      {4, 0, true, 1.0, "Millimeters"},
      {1, 1, true, 1.0, "Inches"},
      {4, 1, false, 1.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockUnits);
    db->setINSUNITS(c.drawingUnits);
    OdDbObjectId block = addBlock({L"B", c.blockUnits});
    OdDbObjectId id = addReference(block, OdGePoint3d(), 0.0, OdGeScale3d(c.f));
    if (!c.definition) open<OdDbBlockTableRecord>(block, OdDb::kForWrite)->erase();
    EXPECT_NEAR(read(id, "Block Unit Scale").GetDouble(), c.f, 1e-15);
    EXPECT_EQ(read(id, "Block Units").GetString().toUtf8(), c.units);
    // Inserted at its natural size the block shows 1; typing 2 stores twice f.
    EXPECT_NEAR(read(id, "Scale X").GetDouble(), c.definition ? 1.0 : c.f, 1e-12);
    ASSERT_EQ(write(id, "Scale X", CVnVariant(2.0, true)), kVnSetOk);
    EXPECT_NEAR(reference(id)->scaleFactors().sx, 2 * (c.definition ? c.f : 1.0), 1e-15);
  }
}

// Refusals leave the reference as it was; a negative factor mirrors an ordinary reference.
TEST_F(BlockReferenceTest, ScaleRefusalsAndMessages) {
  const std::string cloudText =
      tr("CVnCommandScale", "Value must be positive and nonzero.") + " / " + tr("errors", "Error");
  const std::string zeroText = tr("errors", "Value must be non-zero") + " / " + tr("errors", "Error");
  struct Case {
    bool cloud;
    CVnVariant value;
    int result;
    std::string message;
  };
  const Case cases[] = {
      {false, CVnVariant(0.0, true), kVnSetRefused, zeroText},
      {false, CVnVariant(-1.0, true), kVnSetOk, ""},
      {true, CVnVariant(-1.0, true), kVnSetRefused, cloudText},
      {true, CVnVariant(0.0, true), kVnSetRefused, cloudText},
      {false, CVnVariant(kNaN, true), kVnSetRefused, ""},
      {true, CVnVariant(kInf, true), kVnSetRefused, ""},
      {false, CVnVariant(1e300, true), kVnSetOk, ""},
      {false, CVnVariant(CVnString(L"2")), kVnSetRefused, ""},
      {false, CVnVariant(2), kVnSetRefused, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.GetDouble());
    OdDbObjectId id = c.cloud ? addCloud() : addReference(addBlock({L"B"}));
    messageBoxes();
    const auto before = db->writeCount(id);
    EXPECT_EQ(write(id, "Scale X", c.value), c.result);
    std::vector<std::string> boxes = messageBoxes();
    EXPECT_EQ(boxes, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (c.result == kVnSetRefused) {
      EXPECT_EQ(db->writeCount(id), before);  // nothing written
    }
  }
  // Uniform scaling sets all three; the current value writes nothing.
  OdDbObjectId uniform = addReference(addBlock({L"U", 0, 1}));
  ASSERT_EQ(write(uniform, "Scale X", CVnVariant(3.0, true)), kVnSetOk);
  EXPECT_EQ(reference(uniform)->scaleFactors(), OdGeScale3d(3.0));
  EXPECT_TRUE(tracedDuring([&] { EXPECT_EQ(write(uniform, "Scale X", CVnVariant(3.0, true)), kVnSetOk); }).empty());
}

// Attributes follow a new scale along the reference's own axes about its insertion point, a move by the same
// displacement (xdata too), and a turn about the normal through the insertion point.
TEST_F(BlockReferenceTest, AttributesFollowScaleMoveAndTurn) {
  const double q = OdaPI / 2;
  OdDbObjectId id = addReference(addBlock(), OdGePoint3d(10, 0, 0), q);
  OdDbObjectId a = addAttribute(id, L"A", L"1", OdGePoint3d(10, 1, 0));  // one unit along the reference's X
  addApp(L"VNTEST");
  OdResBufPtr data = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(L"VNTEST"));
  data->setNext(vertex(10, 1));
  open<OdDbBlockReference>(id, OdDb::kForWrite)->setXData(data);
  auto at = [&] { return open<OdDbAttribute>(a)->position(); };

  ASSERT_EQ(write(id, "Scale X", CVnVariant(2.0, true)), kVnSetOk);
  EXPECT_TRUE(at().isEqualTo(OdGePoint3d(10, 2, 0))) << at().x << "," << at().y;
  // The text runs along the world X axis, across the reference's: its height stretches, its direction stays.
  EXPECT_NEAR(open<OdDbAttribute>(a)->height(), 2.0, 1e-12);
  EXPECT_NEAR(open<OdDbAttribute>(a)->rotation(), 0.0, 1e-12);

  // Rotation: typed in radians; the attribute turns by the difference.
  ASSERT_EQ(write(id, "Rotation", CVnVariant(OdaPI, true)), kVnSetOk);
  EXPECT_TRUE(at().isEqualTo(OdGePoint3d(8, 0, 0))) << at().x << "," << at().y;
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), OdaPI, 1e-12);
  for (const CVnVariant& bad : {CVnVariant(kNaN, true), CVnVariant(1)})
    EXPECT_EQ(write(id, "Rotation", bad), kVnSetRefused);

  // Position: in the working plane; the world displacement moves the attribute and the xdata's world point.
  const OdGePoint3d before = reference(id)->position();
  const double x = read(id, "Position X").GetDouble();
  ASSERT_EQ(write(id, "Position X", CVnVariant(x + 10, true)), kVnSetOk);
  const OdGeVector3d moved = reference(id)->position() - before;
  EXPECT_NEAR(moved.length(), 10, 1e-9);
  EXPECT_TRUE(at().isEqualTo(OdGePoint3d(8, 0, 0) + moved));
  EXPECT_TRUE(reference(id)->xData(L"VNTEST")->next()->getPoint3d().isEqualTo(OdGePoint3d(10, 1, 0) + moved));
  EXPECT_TRUE(tracedDuring([&] { EXPECT_EQ(write(id, "Position X", CVnVariant(x + 10, true)), kVnSetOk); }).empty());
  for (const CVnVariant& bad : {CVnVariant(kNaN, true), CVnVariant(kInf, true), CVnVariant(1)})
    EXPECT_EQ(write(id, "Position X", bad), kVnSetRefused);
}

// A move or turn whose result the drawing cannot hold (an attribute or a cloud vertex carried out of range, a
// position of a working plane far out) writes nothing at all; a large one that stays in range is made.
TEST_F(BlockReferenceTest, AMoveOrTurnOutOfRangeWritesNothing) {
  const double q = OdaPI / 2;
  struct Case {
    const char* what;
    bool insert;  // a multiple insert rather than a block reference
    OdGePoint3d at, attribute;
    double cloudVertexX;  // the cloud record's far vertex; 0 for none
    double planeX;        // the working plane's origin, its axes the world's
    const char* row;
    double value;
    int result;
  };
  const Case cases[] = {
      {"attribute moved out", false, {0, 0, 0}, {1e308, 0, 0}, 0, 0, "Position X", 1e308, kVnSetRefused},
      {"attribute moved in", false, {0, 0, 0}, {1e308, 0, 0}, 0, 0, "Position X", -1e308, kVnSetOk},
      {"attribute turned out", false, {1e308, 0, 0}, {-1e308, 0, 0}, 0, 0, "Rotation", q, kVnSetRefused},
      {"attribute turned", false, {0, 0, 0}, {1e308, 0, 0}, 0, 0, "Rotation", q, kVnSetOk},
      {"cloud vertex moved out", false, {0, 0, 0}, {0, 0, 0}, 1e308, 0, "Position X", 1e308, kVnSetRefused},
      {"insert's attribute moved out", true, {0, 0, 0}, {1e308, 0, 0}, 0, 0, "Position X", 1e308, kVnSetRefused},
      {"insert's attribute turned out", true, {1e308, 0, 0}, {-1e308, 0, 0}, 0, 0, "Rotation", q, kVnSetRefused},
      {"plane far out", false, {0, 0, 0}, {1, 0, 0}, 10, 1e308, "Position X", 1e308, kVnSetRefused},
      {"insert in a plane far out", true, {0, 0, 0}, {1, 0, 0}, 0, 1e308, "Position X", 1e308, kVnSetRefused},
      {"plane far out, moved in range", false, {0, 0, 0}, {1, 0, 0}, 10, 1e308, "Position X", 0, kVnSetOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->setUCS(OdGePoint3d(c.planeX, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
    OdDbObjectId id;
    if (c.insert) {
      auto m = OdDbMInsertBlock::createObject();
      m->setBlockTableRecord(addBlock({L"Grid"}));
      m->setPosition(c.at);
      id = addEntity(db.get(), m.get());
    } else {
      id = addReference(addBlock({L"Tag"}), c.at);
    }
    OdDbObjectId a = addAttribute(id, L"A", L"1", c.attribute);
    if (c.cloudVertexX != 0) setCloud(id, {style(L"Freehand"), vertex(0, 0), vertex(c.cloudVertexX, 0), radius(0.5)});
    int result = 0;
    const auto writes = tracedDuring([&] { result = write(id, c.row, CVnVariant(c.value, true)); });
    EXPECT_EQ(result, c.result);
    if (c.result == kVnSetRefused) {
      EXPECT_EQ(writes, std::vector<std::string>{});
    } else {
      EXPECT_DOUBLE_EQ(read(id, c.row).GetDouble(), c.value);
      const OdGePoint3d p = open<OdDbAttribute>(a)->position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
  }
}

// An annotative reference stores the factor its attributes take, so the row shows what was typed; its block's
// rotation shows 0 and is read-only while the block follows the sheet.
TEST_F(BlockReferenceTest, AnnotativeScaleAndRotation) {
  db->setCANNOSCALE(L"1:2");
  OdDbObjectId block = addBlock({L"Tag", 0, 0, false, true, 1});
  OdDbObjectId id = addReference(block, OdGePoint3d(), -OdaPI / 2);
  id.objectUnopened()->setAnnotative(true);
  OdDbObjectId a = addAttribute(id, L"A", L"1", OdGePoint3d(0, 1, 0));
  EXPECT_NEAR(read(id, "Scale X").GetDouble(), 0.5, 1e-12);
  ASSERT_EQ(write(id, "Scale X", CVnVariant(2.0, true)), kVnSetOk);
  EXPECT_NEAR(reference(id)->scaleFactors().sx, 4.0, 1e-12);
  EXPECT_NEAR(read(id, "Scale X").GetDouble(), 2.0, 1e-12);
  EXPECT_TRUE(open<OdDbAttribute>(a)->position().isEqualTo(OdGePoint3d(0, 4, 0)));
  EXPECT_EQ(read(id, "Rotation").GetDouble(), 0.0);
  EXPECT_TRUE(readOnly(id, "Rotation"));
  // Without the sheet flag the stored angle shows, a negative one plus 2pi.
  OdDbObjectId plain = addReference(addBlock({L"Plain"}), OdGePoint3d(), -OdaPI / 2);
  EXPECT_DOUBLE_EQ(read(plain, "Rotation").GetDouble(), 3 * OdaPI / 2);
  EXPECT_FALSE(readOnly(plain, "Rotation"));
}

}  // namespace
