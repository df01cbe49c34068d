// The sample drawing and the demo made from it: what they hold, and that their file form loads back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Db2dPolyline.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbField.h"
#include "DbGroup.h"
#include "DbLeader.h"
#include "DbMLeader.h"
#include "DbText.h"
#include "VnHost.h"
#include "VnHostJson.h"
#include "VnSamples.h"

namespace {

using vnhost::Drawing;
using vnhost::Json;

// Every value given is in saved, nested objects and arrays element by element; saved may hold more keys.
void expectGiven(const Json& given, const Json& saved, const std::string& at) {
  // Walks down both values together and builds the path for the failure message, such as
  // objects.position[1]. A failed ASSERT returns from the current call only, so the caller goes on
  // to compare the remaining siblings.
  if (given.is_object()) {
    ASSERT_TRUE(saved.is_object()) << at;
    for (const auto& item : given.items()) {
      ASSERT_TRUE(saved.contains(item.key())) << at << "." << item.key();
      expectGiven(item.value(), saved.at(item.key()), at + "." + item.key());
    }
  } else if (given.is_array()) {
    ASSERT_TRUE(saved.is_array()) << at;
    // Elements are matched by position, so the lengths must agree, and this has to be known before
    // saved[i] is read.
    ASSERT_EQ(given.size(), saved.size()) << at;
    for (size_t i = 0; i < given.size(); ++i) expectGiven(given[i], saved[i], at + "[" + std::to_string(i) + "]");
  } else {
    // JSON numbers compare by value across integer and floating types, so 20 in the given document
    // matches 20.0 in the save.
    EXPECT_EQ(given, saved) << at;
  }
}

// A linear search that returns a reference into the list, so the list must outlive the result. A
// missing handle throws, which ends a test that needs the object and is what the demo test relies
// on to find absent group members.
const Json& byHandle(const Json& list, const std::string& handle) {
  for (const Json& o : list)
    if (o.at("handle") == handle) return o;
  throw std::runtime_error("no object " + handle);
}

// Tests name their objects by the handles of the sample document. Read access is enough, since the
// drawing is shared between tests and must stay as it was made.
template <class T>
OdSmartPtr<T> open(const Drawing& d, const char* handle) {
  return OdSmartPtr<T>(vnhost::findObject(d, handle).openObject(OdDb::kForRead, true));
}

// Making the sample drawing once for the suite saves building it for each test. The tests get it
// as const and should only read it; a change made in one would reach those that run after it.
class SampleDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_drawing = new Drawing(vnhost::makeSampleDrawing()); }
  static void TearDownTestSuite() {
    delete s_drawing;
    s_drawing = nullptr;
  }
  const Drawing& d() const { return *s_drawing; }
  static Drawing* s_drawing;
};
Drawing* SampleDrawing::s_drawing = nullptr;

TEST_F(SampleDrawing, SavedDrawingLoadsBackTheSame) {
  // The second save is compared with the first as text, so a value that loads differently from how
  // it was written shows up, and so does a changed order of objects or keys.
  std::string saved = vnhost::saveDrawingJson(d());
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
}

// The fast reader and the checked parse it falls back on load every class alike: a top-level key written with an
// escape leaves the whole text to the checked parse.
TEST_F(SampleDrawing, CheckedParseLoadsTheSameAsTheFastReader) {
  const std::string saved = vnhost::saveDrawingJson(d());
  std::string escaped = saved;
  const std::size_t at = escaped.find("\"header\"");
  ASSERT_NE(at, std::string::npos);
  escaped.replace(at, 8, "\"h\\u0065ader\"");
  // The expected text is the unescaped save, so both ways of reading are held to one result.
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(escaped, "escaped")), saved);
}

TEST_F(SampleDrawing, SavingKeepsEveryValueTheFileGives) {
  // The document is the source the sample drawing is made from. Objects are paired by handle and
  // not by position, so the order of the save does not matter here.
  Json doc = vnhost::sampleDrawingDocument();
  Json saved = Json::parse(vnhost::saveDrawingJson(d()));
  for (const char* section : {"records", "objects"})
    for (const Json& o : doc[section]) {
      SCOPED_TRACE(o.at("handle").get<std::string>());
      expectGiven(o, byHandle(saved[section], o.at("handle")), section);
    }
  // The loop covers records and objects only, so the header's annotation scale is checked on its
  // own.
  EXPECT_EQ(saved["header"]["cannoscale"], "1:2");
}

TEST_F(SampleDrawing, CoversEveryClassOfTheFile) {
  std::vector<std::string> covered = vnhost::sampleClasses();
  // The classes the file form supports are held against those the sample contains. A class added
  // to drawingClasses() without a sample object fails here.
  for (const auto& c : vnhost::drawingClasses()) {
    EXPECT_NE(std::find(covered.begin(), covered.end(), c.name), covered.end()) << c.name;
  }
  auto has = [&](const char* c) { return std::find(covered.begin(), covered.end(), c) != covered.end(); };
  EXPECT_TRUE(has("OdDb2dVertex")) << "the vertices nested in a polyline";
  // Fields and dictionaries are no class of the file.
  EXPECT_FALSE(has("OdDbField"));
  EXPECT_FALSE(has("OdDbDictionary"));
  // A set drops duplicates, so equal sizes mean that no class is listed twice.
  std::set<std::string> unique(covered.begin(), covered.end());
  EXPECT_EQ(unique.size(), covered.size()) << "each class once";
}

TEST_F(SampleDrawing, WorkingPlaneAndScaleAreAwayFromTheDefaults) {
  OdDbDatabase* db = d().db.get();
  EXPECT_EQ(db->getUCSORG(), OdGePoint3d(100, 50, 0));
  // The x axis is turned by 30 degrees (pi / 6). With the origin moved as well, code that ignores
  // the working plane gives results that differ from those of the default plane.
  EXPECT_NEAR(db->getUCSXDIR().angleTo(OdGeVector3d::kXAxis), OdaPI / 6.0, 1e-12);
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:2"));
  ASSERT_NE(db->findScale(L"1:2"), nullptr);
  // The factor is paper units over drawing units: 1:2 gives 1 / 2 = 0.5.
  EXPECT_DOUBLE_EQ(db->findScale(L"1:2")->factor(), 0.5);
}

struct LockCase {
  const char* handle;
  bool locked;
};

TEST_F(SampleDrawing, SomeEntitiesAreOnALockedLayer) {
  // Both answers occur, so a method that gives the same one for every entity cannot pass.
  const LockCase cases[] = {{"2C", true}, {"32", true}, {"2A", false}, {"30", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handle);
    EXPECT_EQ(open<OdDbEntity>(d(), c.handle)->isOnLockedLayer(), c.locked);
  }
}

TEST_F(SampleDrawing, JustifiedTextsHoldTheirAlignmentPoints) {
  for (const char* h : {"30", "31", "32", "34"}) {
    SCOPED_TRACE(h);
    auto text = open<OdDbText>(d(), h);
    // Justified text is placed from its alignment point, which is what the adjustment below works
    // from. A text with default alignment would not put that to the test.
    ASSERT_FALSE(text->isDefaultAlignment());
    // The adjustment is made on a new text that is not added to the drawing, so the shared sample
    // stays unchanged. The settings are copied first, because the position is worked out from the
    // string, height, modes and alignment point together.
    OdDbTextPtr copy = OdDbText::createObject();
    copy->setTextString(text->textString());
    copy->setHeight(text->height());
    copy->setRotation(text->rotation());
    copy->setWidthFactor(text->widthFactor());
    copy->setHorizontalMode(text->horizontalMode());
    copy->setVerticalMode(text->verticalMode());
    copy->setPosition(text->position());
    copy->setAlignmentPoint(text->alignmentPoint());
    copy->adjustAlignment();
    // The position is computed anew in floating point, so it is compared within a tolerance and
    // not exactly.
    EXPECT_TRUE(copy->position().isEqualTo(text->position(), OdGeTol(1e-9))) << "a fresh adjustment moves nothing";
    EXPECT_NEAR(copy->rotation(), text->rotation(), 1e-12);
  }
  auto annotative = open<OdDbText>(d(), "30");
  EXPECT_TRUE(annotative->isAnnotative());
  EXPECT_EQ(annotative->textStyle(), vnhost::findObject(d(), "27"));
}

TEST_F(SampleDrawing, ATextShowsItsFieldsValues) {
  auto text = open<OdDbText>(d(), "31");
  // The text leads to its TEXT field, and that field to one child. Ownership runs back the same
  // way: the child names the field as its owner, and the field names the text. The field's
  // evaluated text must equal the string the text holds.
  OdSmartPtr<OdDbField> field(text->getField(L"TEXT").openObject());
  ASSERT_FALSE(field.isNull());
  EXPECT_EQ(field->ownerId(), text->objectId());
  ASSERT_EQ(field->childCount(), 1u);
  EXPECT_EQ(field->getChild(0, OdDb::kForRead)->ownerId(), field->objectId());
  EXPECT_EQ(field->getFieldCode(OdDbField::kEvaluatedText), text->textString());
  EXPECT_EQ(text->fieldNames(), OdArray<OdString>{OdString(L"TEXT")});
}

TEST_F(SampleDrawing, AGroupHoldsEntitiesOfTheDrawing) {
  auto group = open<OdDbGroup>(d(), "2F");
  EXPECT_EQ(group->name(), OdString(L"Fixtures"));
  EXPECT_FALSE(group->isSelectable());
  // The arrays are compared in order, so the group must also keep its members in the sequence 2A,
  // 2D.
  EXPECT_EQ(group->allEntityIds(), (OdDbObjectIdArray{vnhost::findObject(d(), "2A"), vnhost::findObject(d(), "2D")}));
}

TEST_F(SampleDrawing, TwoDPolylineVerticesAreObjectsItOwns) {
  auto pl = open<OdDb2dPolyline>(d(), "3A");
  ASSERT_EQ(pl->vertexIds().size(), 4u);
  // Vertices take handles of their own, in vertex order. Each is checked to have the polyline as
  // its owner and to lie on the polyline's layer.
  const std::uint64_t handles[] = {0x100, 0x101, 0x102, 0x103};
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pl->vertexIds()[i].getHandle(), OdDbHandle(handles[i]));
    auto v = OdDb2dVertex::cast(pl->vertexIds()[i].openObject().get());
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(v->ownerId(), pl->objectId());
    EXPECT_EQ(v->layerId(), pl->layerId());
  }
  // A bulge is the tangent of a quarter of the arc's angle, so 0.5 makes the segment from the
  // second vertex an arc of about 106 degrees (4 * atan 0.5).
  EXPECT_DOUBLE_EQ(OdDb2dVertex::cast(pl->vertexIds()[1].openObject().get())->bulge(), 0.5);
  EXPECT_TRUE(pl->isLinetypeGenerationOn());
  auto spline = open<OdDb2dPolyline>(d(), "3B");
  EXPECT_EQ(spline->polyType(), OdDb::k2dCubicSplinePoly);
  EXPECT_TRUE(spline->isClosed());
  // Vertices are not top-level objects, but the host finds them by handle.
  OdDbObjectIdArray listed = vnhost::drawingObjectIds(d());
  EXPECT_FALSE(listed.contains(vnhost::findObject(d(), "104")));
}

// A row with overridden false expects the value from the object's style, and one with true the
// object's own. The value type holds numbers, booleans, ids, colours and strings alike.
struct DimVarCase {
  const char* handle;
  const char* var;
  bool overridden;
  OdDbDimVarValue value;
};

TEST_F(SampleDrawing, StyledObjectsOverrideSomeVariablesOfTheirStyle) {
  OdDbObjectId titles = vnhost::findObject(d(), "28");
  // Overridden and inherited variables are mixed on the same object. 3D has its own dimasz of 0.25
  // but takes dimscale 2.0 from its style, while 3E does the reverse, with its own dimscale of 4.0
  // and an inherited dimasz of 2.5.
  const DimVarCase cases[] = {
      {"3D", "dimasz", true, 0.25},
      {"3D", "dimscale", false, 2.0},
      {"3D", "dimtxsty", true, titles},
      {"3D", "dimtih", true, true},
      {"3D", "dimdsep", true, 46},
      {"3E", "dimscale", true, 4.0},
      {"3E", "dimasz", false, 2.5},
      {"3F", "dimclrd", true, OdCmColor::fromIndex(5)},
      {"3F", "dimpost", false, L"<> mm"},
      {"40", "dimgap", true, 0.1},
      {"40", "dimclre", false, OdCmColor::fromIndex(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.handle) + " " + c.var);
    OdDbObjectPtr o = vnhost::findObject(d(), c.handle).openObject();
    OdDbDimVarValue value;
    bool overridden = false;
    // Dimension, leader and tolerance frame offer the same two calls, so the cast that succeeds
    // picks the one to ask. An object that is none of the three stops the test in the last branch.
    if (auto dim = OdDbDimension::cast(o.get()); !dim.isNull()) {
      value = dim->getDimVar(OdString::fromUtf8(c.var));
      overridden = dim->isDimVarOverridden(OdString::fromUtf8(c.var));
    } else if (auto leader = OdDbLeader::cast(o.get()); !leader.isNull()) {
      value = leader->getDimVar(OdString::fromUtf8(c.var));
      overridden = leader->isDimVarOverridden(OdString::fromUtf8(c.var));
    } else {
      auto fcf = OdDbFcf::cast(o.get());
      ASSERT_FALSE(fcf.isNull());
      value = fcf->getDimVar(OdString::fromUtf8(c.var));
      overridden = fcf->isDimVarOverridden(OdString::fromUtf8(c.var));
    }
    EXPECT_EQ(overridden, c.overridden);
    EXPECT_TRUE(value == c.value);
  }
}

TEST_F(SampleDrawing, MultileadersHoldTextOrBlockContent) {
  auto text = open<OdDbMLeader>(d(), "41");
  ASSERT_FALSE(text->mtext().isNull());
  // The string holds a backslash and a P, the paragraph break of multiline text, so the contents
  // come back with their format codes and not as two lines.
  EXPECT_EQ(text->mtext()->contents(), OdString(L"Check\\Pclearance"));
  EXPECT_EQ(text->MLeaderStyle(), vnhost::findObject(d(), "61"));
  EXPECT_EQ(text->textAttachmentType(OdDbMLeaderStyle::kBottomLeader), OdDbMLeaderStyle::kAttachmentLinedCenter);
  auto block = open<OdDbMLeader>(d(), "42");
  EXPECT_EQ(block->contentType(), OdDbMLeaderStyle::kBlockContent);
  // A multileader with block content gives a null mtext, so code has to check for that before
  // using it.
  EXPECT_TRUE(block->mtext().isNull());
  EXPECT_EQ(block->blockScale(), OdGeScale3d(2, 3, 1));
  EXPECT_EQ(block->blockContentId(), vnhost::findObject(d(), "6F"));
  EXPECT_TRUE(block->isOverride(OdDbMLeader::kBlockColor));
  // Leaders 0 and 2, two lines on the first; line 2 is gone with its leader.
  OdArray<int> leaders, lines;
  // Indexes are lasting names and not positions: after leader 1 is removed, the third leader is
  // still 2 and its line is still 3. Code must go through these lists and not count from zero.
  text->getLeaderIndexes(leaders);
  EXPECT_EQ(std::vector<int>(leaders.begin(), leaders.end()), (std::vector<int>{0, 2}));
  text->getLeaderLineIndexes(0, lines);
  EXPECT_EQ(std::vector<int>(lines.begin(), lines.end()), (std::vector<int>{0, 1}));
  // The array still holds 0 and 1 from the call before. Getting just 3 shows that the call
  // replaces the contents and does not append.
  text->getLeaderLineIndexes(2, lines);
  EXPECT_EQ(std::vector<int>(lines.begin(), lines.end()), (std::vector<int>{3}));
  EXPECT_EQ(text->doglegLength(2), 0.75);
  EXPECT_EQ(open<OdDbMLeader>(d(), "77")->contentType(), OdDbMLeaderStyle::kNoneContent);
  auto tolerance = open<OdDbMLeader>(d(), "78");
  EXPECT_EQ(tolerance->contentType(), OdDbMLeaderStyle::kToleranceContent);
  // Besides its content type, a tolerance multileader has extended data under this application
  // name.
  EXPECT_FALSE(tolerance->xData(L"AcDbMLeaderContent").isNull());
  // The style is filed in the named-objects dictionary under its name.
  OdSmartPtr<OdDbDictionary> nod(d().db->getNamedObjectsDictionaryId().openObject());
  OdSmartPtr<OdDbDictionary> styles(nod->getAt(L"ACAD_MLEADERSTYLE").openObject());
  ASSERT_FALSE(styles.isNull());
  EXPECT_EQ(styles->getAt(L"Callouts"), vnhost::findObject(d(), "61"));
}

// The demo is the sample drawing cut down: each of its objects is saved as the sample drawing saves it.
TEST(DemoDrawing, IsMadeOfSampleObjects) {
  // Both drawings are compared in their saved form, so a difference in any saved value of a shared
  // object shows.
  Json demo = Json::parse(vnhost::saveDrawingJson(vnhost::makeDemoDrawing()));
  Json samples = Json::parse(vnhost::saveDrawingJson(vnhost::makeSampleDrawing()));
  EXPECT_EQ(demo["header"], samples["header"]);
  // The default records take the handles after the highest one each file gives.
  const Json doc = vnhost::sampleDrawingDocument();
  // The handles come from the source document, which leaves the default records out. Those are
  // numbered after the highest handle given, so they can differ between the two drawings.
  for (const Json& r : doc["records"]) {
    SCOPED_TRACE(r.at("handle").get<std::string>());
    EXPECT_EQ(byHandle(demo["records"], r.at("handle")), byHandle(samples["records"], r.at("handle")));
  }
  std::set<std::string> classes;
  for (const Json& o : demo["objects"]) {
    SCOPED_TRACE(o.at("handle").get<std::string>());
    // The loop runs over the demo, as the smaller set. Running it over the samples would fail for
    // the objects the demo leaves out.
    EXPECT_EQ(o, byHandle(samples["objects"], o.at("handle")));
    classes.insert(o.at("class").get<std::string>());
  }
  EXPECT_LT(demo["objects"].size(), samples["objects"].size());
  for (const char* c : {"OdDbLine", "OdDbCamera", "OdDbPoint", "OdDbText", "OdDbGroup"})
    EXPECT_TRUE(classes.count(c)) << c;
  // The group's members came along with it.
  for (const Json& member : byHandle(demo["objects"], "2F")["allEntityIds"]) {
    // The lookup throws when a member is absent, so a group that refers to an entity the demo
    // lacks fails here.
    EXPECT_NO_THROW(byHandle(demo["objects"], member.get<std::string>())) << member;
  }
}

}  // namespace
