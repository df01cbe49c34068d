// The match-properties copy routines, driven as the hidden rows' setters drive them: the source open for read,
// the target open for write, every other object of the drawing closed.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Db2dPolyline.h"
#include "DbAlignedDimension.h"
#include "DbAttributeDefinition.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbLinetypeTableRecord.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbRotatedDimension.h"
#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "VnTestSupport.h"
#include "module/VnMatchPropHelper.h"

namespace {

using Routine = void (*)(OdSmartPtr<OdDbEntity>, OdSmartPtr<OdDbEntity>);
using Calls = std::vector<std::string>;

// Runs the four copy routines on pairs of entities and checks both the result and the exact setter
// calls. A test builds source and target in a new drawing through its fixture's add functions,
// lets them close, and hands their ids to match(), which opens them, records the traced calls
// while the routine runs and closes them again. The target is then reopened with read() and
// compared. Sources and targets are given different values wherever a copy has to show, and the
// trace log is shared by the whole program, so it must be emptied between uses.
class MatchProp : public ::testing::Test {
 protected:
  // The trace switch and log outlive the fixture. Resetting them here keeps a test that ends early
  // from leaving entries or an active trace to the next one.
  void TearDown() override {
    odTraceEnable(false);
    odTraceLog().clear();
  }

  // Adds the entity to the drawing; it closes when the caller lets go of it.
  OdDbObjectId add(OdDbEntity* e) { return vntest::addEntity(db.get(), e); }
  // Gives null when the object is of another class, which the polyline helpers use to tell the two
  // polyline kinds apart. The object stays open for as long as the returned pointer is held.
  template <class T>
  OdSmartPtr<T> read(const OdDbObjectId& id) {
    return T::cast(id.openObject().get());
  }
  // Works for any symbol table whose records have a name. Both the record and the table close on
  // return, so a caller that wants to change the record opens it again through the id.
  template <class R>
  OdDbObjectId addRecord(const OdDbObjectId& tableId, const wchar_t* name) {
    auto r = R::createObject();
    r->setName(name);
    OdDbSymbolTablePtr t = OdDbSymbolTable::cast(tableId.openObject(OdDb::kForWrite).get());
    return t->add(r.get());
  }

  // Runs the routine and answers the setter calls it made, as "Class::method", in order.
  Calls match(Routine routine, const OdDbObjectId& source, const OdDbObjectId& target) {
    // Both pointers are held until the function returns, so the routine finds the source readable
    // and the target writable throughout. Neither entity may still be open elsewhere when this is
    // called, which is why builders let go of their pointers first.
    OdDbEntityPtr s = OdDbEntity::cast(source.openObject(OdDb::kForRead).get());
    OdDbEntityPtr t = OdDbEntity::cast(target.openObject(OdDb::kForWrite).get());
    // Emptied before tracing starts, so the answer holds nothing but what the routine itself does.
    odTraceLog().clear();
    odTraceEnable(true);
    routine(s, t);
    odTraceEnable(false);
    Calls out;
    // Keeps the part before the opening bracket: an entry for setPlinegen with its argument
    // becomes "OdDbPolyline::setPlinegen". Values are therefore not compared here but on the
    // reopened target. An entry without a bracket is kept whole.
    for (const std::string& line : odTraceLog()) out.push_back(line.substr(0, line.find('(')));
    odTraceLog().clear();
    return out;
  }

  // The routines deal with polylines, text, multileaders and dimension-like objects, so a line
  // serves as the entity of a class that each of them has to ignore.
  OdDbObjectId addLine() {
    auto line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(1, 0, 0));
    return add(line.get());
  }

  // Created with the fixture object, so it already exists when a derived SetUp adds its styles and
  // records.
  OdDbDatabasePtr db = vntest::newDrawing();
};

// ---------------------------------------------------------------------------------------------------------------
// Polylines

struct VertexWidths {
  double start, end;
  // Has a default so that table rows can give the two widths alone. It is looked at for 2D
  // polylines only; the lightweight branch of addSource passes over it.
  bool erased = false;
};

// One source polyline together with the expected verdict. The width is what the target must
// receive, and it counts only when uniform is true; rows without a uniform width carry a 0 that is
// never compared.
struct PolylineSource {
  const char* name;
  bool lightweight;
  OdDb::Poly2dType type;  // 2D sources only
  bool closed;
  std::vector<VertexWidths> vertices;
  bool uniform;
  double width;
};

using WidthList = std::vector<std::pair<double, double>>;

// Builds sources and targets of both polyline classes and reads them back in one common form, so
// that a single test can run through all pairings.
class MatchPolyline : public MatchProp {
 protected:
  OdDbObjectId addSource(const PolylineSource& c, bool linetypeGeneration) {
    if (c.lightweight) {
      auto p = OdDbPolyline::createObject();
      // Positions step along X and alternate between 0 and 1 in Y, so neighbouring vertices never
      // coincide.
      for (unsigned i = 0; i < c.vertices.size(); ++i)
        p->addVertexAt(i, OdGePoint2d(i, i % 2), 0.0, c.vertices[i].start, c.vertices[i].end);
      p->setClosed(c.closed);
      p->setPlinegen(linetypeGeneration);
      return add(p.get());
    }
    auto p = OdDb2dPolyline::createObject();
    // The 2D polyline goes into the drawing before its vertices, which are objects with ids of
    // their own. It is still held open by p, so type, closing and vertices can be set afterwards.
    OdDbObjectId id = add(p.get());
    p->setPolyType(c.type);
    if (c.closed) p->makeClosed();
    linetypeGeneration ? p->setLinetypeGenerationOn() : p->setLinetypeGenerationOff();
    for (unsigned i = 0; i < c.vertices.size(); ++i) appendVertex(p.get(), i, c.vertices[i]);
    return id;
  }
  void appendVertex(OdDb2dPolyline* p, unsigned i, const VertexWidths& w) {
    auto v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(i, i % 2, 0));
    v->setStartWidth(w.start);
    v->setEndWidth(w.end);
    p->appendVertex(v.get());
    // Erased after appending, so the vertex keeps its place in the list of ids and the routine has
    // to step over it.
    if (w.erased) v->erase();
  }

  // Three vertices of unequal widths, so that any write shows.
  OdDbObjectId addLightweightTarget(bool linetypeGeneration) {
    auto p = OdDbPolyline::createObject();
    // The widths come out as 0 to 0.05, 0.1 to 0.15 and 0.2 to 0.25. No segment is even and no two
    // are alike, and none of these pairs equals a width the sources can hand over.
    for (unsigned i = 0; i < 3; ++i) p->addVertexAt(i, OdGePoint2d(i, 0), 0.25, 0.1 * i, 0.1 * i + 0.05);
    p->setPlinegen(linetypeGeneration);
    return add(p.get());
  }
  // Default widths 0.125 and 0.25 and three vertices of unequal widths, the middle one erased.
  OdDbObjectId add2dTarget(bool linetypeGeneration) {
    auto p = OdDb2dPolyline::createObject();
    OdDbObjectId id = add(p.get());
    // Set explicitly and unequal, so the test can tell untouched defaults from ones that were
    // written.
    p->setDefaultStartWidth(0.125);
    p->setDefaultEndWidth(0.25);
    linetypeGeneration ? p->setLinetypeGenerationOn() : p->setLinetypeGenerationOff();
    // Only the vertex at index 1 gets the erased mark. Its widths must survive the copy.
    for (unsigned i = 0; i < 3; ++i) appendVertex(p.get(), i, {0.1 * i, 0.1 * i + 0.05, i == 1});
    return id;
  }

  // Start and end width of each vertex in order, erased ones included.
  WidthList widthsOf(const OdDbObjectId& id) {
    WidthList out;
    if (OdDbPolylinePtr p = read<OdDbPolyline>(id)) {
      for (unsigned i = 0; i < p->numVerts(); ++i) {
        double s, e;
        p->getWidthsAt(i, s, e);
        out.emplace_back(s, e);
      }
    } else if (OdDb2dPolylinePtr p2 = read<OdDb2dPolyline>(id)) {
      for (const OdDbObjectId& v : p2->vertexIds()) {
        // The second argument allows erased vertices to be opened. Without it the middle vertex of
        // the 2D target could not be compared.
        OdDb2dVertexPtr vertex = OdDb2dVertex::cast(v.openObject(OdDb::kForRead, true).get());
        out.emplace_back(vertex->startWidth(), vertex->endWidth());
      }
    }
    return out;
  }
  bool linetypeGenerationOf(const OdDbObjectId& id) {
    if (OdDbPolylinePtr p = read<OdDbPolyline>(id)) return p->hasPlinegen();
    // Anything that is not a lightweight polyline is taken to be a 2D one, so the id must belong
    // to one of the two classes.
    return read<OdDb2dPolyline>(id)->isLinetypeGenerationOn();
  }
  // No vertex stays open after the routine.
  void expectVerticesClosed(const OdDbObjectId& id) {
    // Works on unopened pointers so that the check does not itself open a vertex. A lightweight
    // polyline has no vertex objects, so the cast gives null and there is nothing to check.
    OdDb2dPolyline* p = OdDb2dPolyline::cast(id.objectUnopened()).get();
    if (!p) return;
    for (const OdDbObjectId& v : p->vertexIds()) EXPECT_FALSE(v.objectUnopened()->isReadEnabled());
  }
};

// NaN is not equal even to itself, so a source full of NaN must not pass for one of uniform width.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr OdDb::Poly2dType kSimple = OdDb::k2dSimplePoly;

// The rows spell out which widths count. In a lightweight polyline each segment counts, and the
// last vertex starts one only if the polyline is closed. In a 2D simple or curve-fit polyline all
// vertices that are not erased count, the last one too. In a spline fit only the first start width
// and the last end width do: {2, 0.1}, {5, 7}, {0.3, 2} gives 2. With nothing left to count the
// answer is a uniform 0.
const PolylineSource kPolylineSources[] = {
    {"closed, every segment 0.5", true, kSimple, true, {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}, true, 0.5},
    {"open, both segments 0.5, last vertex other", true, kSimple, false, {{0.5, 0.5}, {0.5, 0.5}, {0, 0.2}}, true, 0.5},
    {"closed, closing segment other", true, kSimple, true, {{0.5, 0.5}, {0.5, 0.5}, {0, 0.2}}, false, 0},
    {"first segment tapers from 0 to 1", true, kSimple, false, {{0, 1}, {1, 1}, {1, 1}}, false, 0},
    {"second segment 0.7, first 0.5", true, kSimple, false, {{0.5, 0.5}, {0.7, 0.7}, {0.5, 0.5}}, false, 0},
    {"every segment 0", true, kSimple, false, {{0, 0}, {0, 0}, {0, 0}}, true, 0},
    {"single vertex, open: no segment", true, kSimple, false, {{0.3, 0.9}}, true, 0},
    {"single vertex, closed: one tapering segment", true, kSimple, true, {{0.3, 0.9}}, false, 0},
    {"no vertex, open", true, kSimple, false, {}, true, 0},
    {"no vertex, closed", true, kSimple, true, {}, true, 0},
    {"NaN widths", true, kSimple, false, {{kNaN, kNaN}, {kNaN, kNaN}}, false, 0},
    {"2D simple, every vertex 0.5", false, kSimple, false, {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}, true, 0.5},
    {"2D simple, last vertex tapers", false, kSimple, false, {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.7}}, false, 0},
    {"2D curve fit, middle vertex other",
     false,
     OdDb::k2dFitCurvePoly,
     false,
     {{0.5, 0.5}, {0.6, 0.6}, {0.5, 0.5}},
     false,
     0},
    {"2D cubic fit, ends 2, between anything",
     false,
     OdDb::k2dCubicSplinePoly,
     false,
     {{2, 0.1}, {5, 7}, {0.3, 2}},
     true,
     2},
    {"2D quadratic fit, last end 1.5", false, OdDb::k2dQuadSplinePoly, false, {{2, 2}, {2, 2}, {2, 1.5}}, false, 0},
    {"2D without vertices", false, kSimple, false, {}, true, 0},
    {"2D erased vertex passed over", false, kSimple, false, {{0.5, 0.5}, {9, 1, true}, {0.5, 0.5}}, true, 0.5},
    {"2D erased first vertex", false, kSimple, false, {{9, 1, true}, {0.4, 0.4}, {0.4, 0.4}}, true, 0.4},
    {"2D cubic fit, erased last vertex",
     false,
     OdDb::k2dCubicSplinePoly,
     false,
     {{2, 0}, {1, 2}, {7, 7, true}},
     true,
     2},
    {"2D only erased vertices", false, kSimple, false, {{1, 2, true}}, true, 0},
};

// Runs 21 sources against both target classes with linetype generation on and off, 84 combinations
// in all. Each one gets a fresh source and target, since the routine changes the target.
TEST_F(MatchPolyline, UniformWidthAndLinetypeGenerationInEveryPairing) {
  for (const PolylineSource& c : kPolylineSources)
    for (bool lightweightTarget : {true, false})
      for (bool ltgen : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + (lightweightTarget ? " -> lightweight" : " -> 2D") +
                     (ltgen ? ", linetype generation on" : ", linetype generation off"));
        OdDbObjectId source = addSource(c, ltgen);
        // The target starts with the opposite linetype generation, so a routine that forgets to
        // copy it cannot pass by luck.
        OdDbObjectId target = lightweightTarget ? addLightweightTarget(!ltgen) : add2dTarget(!ltgen);
        const WidthList before = widthsOf(target);

        Calls calls = match(&CVnMatchPropHelper::matchPolylineProps, source, target);

        EXPECT_EQ(linetypeGenerationOf(target), ltgen);
        // Starts from the target's own widths: without a uniform source width they must come
        // through untouched. With one, all vertices take it except the erased one at index 1 of a
        // 2D target.
        WidthList expected = before;
        if (c.uniform)
          for (unsigned i = 0; i < expected.size(); ++i)
            if (lightweightTarget || i != 1) expected[i] = {c.width, c.width};
        // Exact comparison is right here because widths are copied or left alone, never computed.
        // NaN does not get in the way, as that source is not uniform and leaves the target's
        // numbers in place.
        EXPECT_EQ(widthsOf(target), expected);
        expectVerticesClosed(source);
        expectVerticesClosed(target);
        if (lightweightTarget) {
          // Linetype generation is copied in all cases and comes first. The width follows as a
          // single call for the whole polyline, and is left out entirely when the source has no
          // uniform one.
          Calls want = {"OdDbPolyline::setPlinegen"};
          if (c.uniform) want.push_back("OdDbPolyline::setConstantWidth");
          EXPECT_EQ(calls, want);
        } else {
          OdDb2dPolylinePtr p = read<OdDb2dPolyline>(target);
          EXPECT_EQ(p->defaultStartWidth(), c.uniform ? c.width : 0.125);
          EXPECT_EQ(p->defaultEndWidth(), c.uniform ? c.width : 0.25);
          // A 2D target has to be written piece by piece: the two defaults, then start and end
          // width of each vertex. The pair appears twice because one of the three vertices is
          // erased.
          Calls want = {ltgen ? "OdDb2dPolyline::setLinetypeGenerationOn" : "OdDb2dPolyline::setLinetypeGenerationOff"};
          if (c.uniform)
            want.insert(want.end(), {"OdDb2dPolyline::setDefaultStartWidth", "OdDb2dPolyline::setDefaultEndWidth",
                                     "OdDb2dVertex::setStartWidth", "OdDb2dVertex::setEndWidth",
                                     "OdDb2dVertex::setStartWidth", "OdDb2dVertex::setEndWidth"});
          EXPECT_EQ(calls, want);
        }
      }
}

TEST_F(MatchPolyline, GeometryAndShapeStayTheTargets) {
  auto source = OdDbPolyline::createObject();
  source->addVertexAt(0, OdGePoint2d(0, 0), 1.0, 0.5, 0.5);
  source->addVertexAt(1, OdGePoint2d(4, 0), 0.0, 0.5, 0.5);
  // Closed state, elevation, thickness and normal are all given values a new polyline does not
  // have, so any of them leaking into the target is seen below.
  source->setClosed(true);
  source->setElevation(3);
  source->setThickness(2);
  source->setNormal(OdGeVector3d(0, 1, 0));
  OdDbObjectId sourceId = add(source.get());
  // Both polylines are released before match(), which needs to open them itself.
  source.release();

  auto target = OdDbPolyline::createObject();
  target->addVertexAt(0, OdGePoint2d(1, 1), 0.0);
  target->addVertexAt(1, OdGePoint2d(2, 5), -0.5);
  OdDbObjectId targetId = add(target.get());
  target.release();

  match(&CVnMatchPropHelper::matchPolylineProps, sourceId, targetId);

  OdDbPolylinePtr p = read<OdDbPolyline>(targetId);
  // Shows that the copy did take place; without this the checks for unchanged geometry would also
  // pass for a routine that does nothing.
  EXPECT_EQ(p->getConstantWidth(), 0.5);
  EXPECT_FALSE(p->isClosed());
  EXPECT_EQ(p->elevation(), 0.0);
  EXPECT_EQ(p->thickness(), 0.0);
  EXPECT_EQ(p->normal(), OdGeVector3d(0, 0, 1));
  OdGePoint2d pt;
  p->getPointAt(1, pt);
  EXPECT_EQ(pt, OdGePoint2d(2, 5));
  EXPECT_EQ(p->getBulgeAt(1), -0.5);
}

// Covers a foreign target and a foreign source, the latter against both polyline classes. The
// targets start with linetype generation on, so an empty call list also means that it was not
// switched off.
TEST_F(MatchPolyline, OtherClassesChangeNothing) {
  OdDbObjectId line = addLine();
  OdDbObjectId pline = addLightweightTarget(true);
  OdDbObjectId pline2d = add2dTarget(true);
  EXPECT_TRUE(match(&CVnMatchPropHelper::matchPolylineProps, pline, line).empty());
  EXPECT_TRUE(match(&CVnMatchPropHelper::matchPolylineProps, line, pline).empty());
  EXPECT_TRUE(match(&CVnMatchPropHelper::matchPolylineProps, line, pline2d).empty());
  EXPECT_TRUE(linetypeGenerationOf(pline));
}

// ---------------------------------------------------------------------------------------------------------------
// Text

class MatchText : public MatchProp {
 protected:
  // The two styles are kept apart so that a target's style tells which kind of source it came
  // from: tests use A for single-line and B for multiline sources.
  void SetUp() override {
    styleA = addRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), L"A");
    styleB = addRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), L"B");
  }

  // T may be any kind of single-line text with these setters. The values 0.3, 2.5, 0.2 and 0.8 are
  // the ones the tests later expect on the target, so a change here must be made there as well.
  template <class T = OdDbText>
  OdDbObjectId addTextSource(const OdDbObjectId& style) {
    auto t = T::createObject();
    t->setRotation(0.3);
    t->setHeight(2.5);
    t->setOblique(0.2);
    t->setWidthFactor(0.8);
    t->setTextString(L"source");
    // After the drawing's defaults, which give a text without style the current one.
    OdDbObjectId id = add(t.get());
    // The text is still open through t after being added. Passing a null id here is how the tests
    // get a text without a style.
    t->setTextStyle(style);
    return id;
  }
  OdDbObjectId addMTextSource(const OdDbObjectId& style, bool fill = true,
                              OdDbMText::AttachmentPoint a = OdDbMText::kMiddleCenter) {
    auto t = OdDbMText::createObject();
    t->setRotation(0.6);
    t->setTextHeight(3.5);
    t->setAttachment(a);
    // Colour and background flag are set below even when the fill is off, so a routine that reads
    // them from a source without a mask would be caught.
    t->setBackgroundFill(fill);
    t->setBackgroundFillColor(OdCmColor::fromIndex(1));
    t->setUseBackgroundColor(true);
    t->setContents(L"source");
    OdDbObjectId id = add(t.get());
    // Set after adding for the same reason as with single-line text: a null style has to stay
    // null.
    t->setTextStyle(style);
    return id;
  }
  // Each value that may be copied differs from the source's; rotation is left at its initial 0.
  // The string and the position are there to prove that content and place are not taken over.
  OdDbObjectId addTextTarget() {
    auto t = OdDbText::createObject();
    t->setTextStyle(db->getTextStyleStandardId());
    t->setHeight(1.0);
    t->setOblique(0.1);
    t->setWidthFactor(1.2);
    t->setTextString(L"keep");
    t->setPosition(OdGePoint3d(5, 5, 0));
    return add(t.get());
  }
  // The mask is on with colour 5 and without the background flag, the reverse of the source's
  // colour 1 with the flag, so each part of the mask can be followed separately.
  OdDbObjectId addMTextTarget(OdDbMText::AttachmentPoint a = OdDbMText::kBottomRight) {
    auto t = OdDbMText::createObject();
    t->setTextStyle(db->getTextStyleStandardId());
    t->setTextHeight(1.0);
    t->setAttachment(a);
    t->setBackgroundFill(true);
    t->setBackgroundFillColor(OdCmColor::fromIndex(5));
    t->setUseBackgroundColor(false);
    t->setContents(L"keep");
    t->setWidth(7.0);
    return add(t.get());
  }

  // The style and four numbers vary by test. String and position are fixed to what addTextTarget
  // gave, because no copy may change them.
  void expectText(const OdDbObjectId& id, const OdDbObjectId& style, double rotation, double height, double oblique,
                  double widthFactor) {
    OdDbTextPtr t = read<OdDbText>(id);
    EXPECT_EQ(t->textStyle(), style);
    EXPECT_EQ(t->rotation(), rotation);
    EXPECT_EQ(t->height(), height);
    EXPECT_EQ(t->oblique(), oblique);
    EXPECT_EQ(t->widthFactor(), widthFactor);
    EXPECT_EQ(t->textString(), OdString(L"keep"));
    EXPECT_EQ(t->position(), OdGePoint3d(5, 5, 0));
  }
  // The expected mask of a multiline target. The colour and the flag are compared even when the
  // mask is off, since switching it off must leave both as they were.
  struct Mask {
    bool on;
    int colorIndex;
    bool useBackground;
  };
  void expectMText(const OdDbObjectId& id, const OdDbObjectId& style, double rotation, double height, Mask mask,
                   OdDbMText::AttachmentPoint a) {
    OdDbMTextPtr t = read<OdDbMText>(id);
    EXPECT_EQ(t->textStyle(), style);
    EXPECT_EQ(t->rotation(), rotation);
    EXPECT_EQ(t->textHeight(), height);
    EXPECT_EQ(t->backgroundFillOn(), mask.on);
    EXPECT_EQ(t->getBackgroundFillColor(), OdCmColor::fromIndex(mask.colorIndex));
    EXPECT_EQ(t->useBackgroundColorOn(), mask.useBackground);
    EXPECT_EQ(t->attachment(), a);
    // Contents and width belong to the target in all cases, so they are compared with the values
    // from addMTextTarget instead of being passed in.
    EXPECT_EQ(t->contents(), OdString(L"keep"));
    EXPECT_EQ(t->width(), 7.0);
  }

  OdDbObjectId styleA, styleB;
};

// The full call list in its order, shared by both kinds of single-line source. The class named is
// the target's, so an attribute definition as source changes nothing in it.
const Calls kSingleOntoSingle = {"OdDbText::setTextStyle", "OdDbText::setRotation", "OdDbText::setOblique",
                                 "OdDbText::setWidthFactor", "OdDbText::setHeight"};

TEST_F(MatchText, SingleLineOntoSingleLineTakesObliqueAndWidthFactorToo) {
  struct Case {
    const char* name;
    OdDbObjectId source;
  } cases[] = {
      {"text", addTextSource(styleA)},
      // A kind of single-line text counts as one.
      {"attribute definition", addTextSource<OdDbAttributeDefinition>(styleA)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new target for each source; otherwise the second case would start with the values the
    // first one had already copied.
    OdDbObjectId target = addTextTarget();
    EXPECT_EQ(match(&CVnMatchPropHelper::matchTextProps, c.source, target), kSingleOntoSingle);
    expectText(target, styleA, 0.3, 2.5, 0.2, 0.8);
  }
}

TEST_F(MatchText, MultilineOntoSingleLineLeavesObliqueAndWidthFactor) {
  OdDbObjectId target = addTextTarget();
  EXPECT_EQ(match(&CVnMatchPropHelper::matchTextProps, addMTextSource(styleB), target),
            (Calls{"OdDbText::setTextStyle", "OdDbText::setRotation", "OdDbText::setHeight"}));
  // Rotation and height come from the multiline source, 0.6 and 3.5. Oblique 0.1 and width factor
  // 1.2 are the target's own, as the source has no counterpart to offer.
  expectText(target, styleB, 0.6, 3.5, 0.1, 1.2);
}

TEST_F(MatchText, SingleLineOntoMultilineSwitchesTheMaskOffAndKeepsTheAttachment) {
  OdDbObjectId target = addMTextTarget();
  EXPECT_EQ(match(&CVnMatchPropHelper::matchTextProps, addTextSource(styleA), target),
            (Calls{"OdDbMText::setTextStyle", "OdDbMText::setRotation", "OdDbMText::setTextHeight",
                   "OdDbMText::setBackgroundFill"}));
  // Only the switch changes. Colour 5 and the flag stay, as does the attachment, because
  // single-line text gives no value for them.
  expectMText(target, styleA, 0.3, 2.5, {false, 5, false}, OdDbMText::kBottomRight);
}

TEST_F(MatchText, MultilineOntoMultilineTakesMaskAndAttachment) {
  const Calls styleRotationHeight = {"OdDbMText::setTextStyle", "OdDbMText::setRotation", "OdDbMText::setTextHeight"};
  // Takes its argument by value and puts it behind the three calls that all cases share, so each
  // case below names just what is special to it.
  auto with = [&](Calls more) {
    Calls all = styleRotationHeight;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The second case has the target start with the source's attachment, and setAttachment is then
  // missing from the calls: an equal attachment is not written again. In the third case the mask
  // is switched off without touching its colour or flag.
  struct Case {
    const char* name;
    bool sourceFill;
    OdDbMText::AttachmentPoint targetAttachment;
    Calls calls;
    Mask mask;
  } cases[] = {
      {"mask on, other attachment",
       true,
       OdDbMText::kBottomRight,
       with({"OdDbMText::setBackgroundFillColor", "OdDbMText::setBackgroundFill", "OdDbMText::setUseBackgroundColor",
             "OdDbMText::setAttachment"}),
       {true, 1, true}},
      {"mask on, same attachment",
       true,
       OdDbMText::kMiddleCenter,
       with({"OdDbMText::setBackgroundFillColor", "OdDbMText::setBackgroundFill", "OdDbMText::setUseBackgroundColor"}),
       {true, 1, true}},
      // Colour and background flag of a source without mask are not read.
      {"mask off",
       false,
       OdDbMText::kBottomRight,
       with({"OdDbMText::setBackgroundFill", "OdDbMText::setAttachment"}),
       {false, 5, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId target = addMTextTarget(c.targetAttachment);
    EXPECT_EQ(match(&CVnMatchPropHelper::matchTextProps, addMTextSource(styleB, c.sourceFill), target), c.calls);
    // The attachment ends as the source's middle centre in all three cases, whether it was written
    // or already there.
    expectMText(target, styleB, 0.6, 3.5, c.mask, OdDbMText::kMiddleCenter);
  }
}

// A missing style stops the whole copy, not just the style: rotation and height could be read from
// those sources, yet no setter may be called.
TEST_F(MatchText, NoStyleOrNoTextChangesNothing) {
  struct Case {
    const char* name;
    OdDbObjectId source, target;
  } cases[] = {
      {"line source", addLine(), addTextTarget()},
      {"line source, multiline target", addLine(), addMTextTarget()},
      {"text without style", addTextSource(OdDbObjectId()), addTextTarget()},
      {"multiline text without style", addMTextSource(OdDbObjectId()), addMTextTarget()},
      {"line target", addTextSource(styleA), addLine()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(match(&CVnMatchPropHelper::matchTextProps, c.source, c.target).empty());
  }
  // Stands for the other cases by checking one target in full; rotation 0 and the rest are the
  // values it was built with.
  expectText(cases[0].target, db->getTextStyleStandardId(), 0.0, 1.0, 0.1, 1.2);
}

// ---------------------------------------------------------------------------------------------------------------
// Multileaders

// Everything the routine may copy, and the content text's own settings.
struct LeaderLook {
  // The looks below are filled by position, so a field that is added or moved here has to be added
  // or moved in both of them too.
  OdDbObjectId style, arrow, linetype;
  double scale, arrowSize;
  int lineColor;
  OdDbMLeaderStyle::LeaderType lineType;
  OdDb::LineWeight lineWeight;
  bool dogleg;
  double doglegLength;
  bool extendToText, landing;
  double landingGap;
  OdDbMLeaderStyle::TextAttachmentDirection direction;
  double textHeight;
  OdDbMLeaderStyle::TextAlignmentType alignment;
  // Indexed by leader direction counted from kLeftLeader, so entry 0 is the left one.
  OdDbMLeaderStyle::TextAttachmentType attachments[4];
  bool frame;
  double blockScale;
  int blockColor;
  // The content text.
  OdString contents;
  OdDbObjectId textStyle;
  bool fill;
  double spacing;
  OdDb::LineSpacingStyle spacingStyle;
  OdDbMText::FlowDirection flow;
  OdDbMText::AttachmentPoint textAttachment;
};

// Works with two complete looks, a and b. A test builds the source from one and the target from
// the other, and then says for each group of settings whose look the target must show.
class MatchMLeader : public MatchProp {
 protected:
  using S = OdDbMLeaderStyle;
  void SetUp() override {
    // The stand-in has no block table yet; any object stands in for an arrow block.
    auto objectId = [&] { return db->addOdDbObject(OdDbDictionary::createObject().get()); };
    // A separate style object is created for each call, so a and b end up with different style
    // ids.
    auto leaderStyle = [&] { return db->addOdDbObject(S::createObject().get()); };
    a = {leaderStyle(),
         objectId(),
         addRecord<OdDbLinetypeTableRecord>(db->getLinetypeTableId(), L"Dashed"),
         2.0,
         0.3,
         1,
         S::kSplineLeader,
         OdDb::kLnWt050,
         true,
         0.9,
         true,
         true,
         0.2,
         S::kAttachmentVertical,
         0.4,
         S::kCenterAlignment,
         {S::kAttachmentTopOfTop, S::kAttachmentBottomLine, S::kAttachmentLinedCenter, S::kAttachmentCenter},
         true,
         3.0,
         3,
         L"from A",
         addRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), L"A"),
         true,
         1.5,
         OdDb::kExactly,
         OdDbMText::kTtoB,
         OdDbMText::kBottomLeft};
    // Each field differs from its counterpart in a, down to the four attachments. That is what
    // lets a comparison tell copied settings from kept ones, and it must remain so when values are
    // changed.
    b = {leaderStyle(),
         objectId(),
         addRecord<OdDbLinetypeTableRecord>(db->getLinetypeTableId(), L"Hidden"),
         0.5,
         0.1,
         4,
         S::kStraightLeader,
         OdDb::kLnWt013,
         false,
         0.4,
         false,
         false,
         0.05,
         S::kAttachmentHorizontal,
         0.1,
         S::kRightAlignment,
         {S::kAttachmentMiddle, S::kAttachmentAllLine, S::kAttachmentCenter, S::kAttachmentLinedCenter},
         false,
         0.5,
         6,
         L"from B",
         db->getTextStyleStandardId(),
         false,
         1.0,
         OdDb::kAtLeast,
         OdDbMText::kLtoR,
         OdDbMText::kTopRight};
  }

  // Sets the whole look whatever the content type is, so even a block multileader carries text
  // settings and a content text. Tests can thus check that settings which do not fit the content
  // pair were left alone.
  OdDbObjectId addMLeader(S::ContentType content, const LeaderLook& l) {
    auto m = OdDbMLeader::createObject();
    m->setMLeaderStyle(l.style);
    m->setScale(l.scale);
    m->setArrowSymbolId(l.arrow);
    m->setArrowSize(l.arrowSize);
    m->setLeaderLineColor(OdCmColor::fromIndex(l.lineColor));
    m->setLeaderLineTypeId(l.linetype);
    m->setLeaderLineType(l.lineType);
    m->setLeaderLineWeight(l.lineWeight);
    m->setEnableDogleg(l.dogleg);
    m->setDoglegLength(l.doglegLength);
    m->setExtendLeaderToText(l.extendToText);
    m->setEnableLanding(l.landing);
    m->setLandingGap(l.landingGap);
    m->setTextAttachmentDirection(l.direction);
    m->setTextHeight(l.textHeight);
    m->setTextAlignmentType(l.alignment);
    for (int d = 0; d < 4; ++d)
      m->setTextAttachmentType(l.attachments[d], static_cast<S::LeaderDirectionType>(S::kLeftLeader + d));
    m->setEnableFrameText(l.frame);
    m->setBlockScale(OdGeScale3d(l.blockScale));
    m->setBlockColor(OdCmColor::fromIndex(l.blockColor));
    // The content text is an object of its own that is filled first and then handed to the
    // multileader.
    auto text = OdDbMText::createObject();
    text->setContents(l.contents);
    text->setTextStyle(l.textStyle);
    text->setBackgroundFill(l.fill);
    text->setLineSpacingFactor(l.spacing);
    text->setLineSpacingStyle(l.spacingStyle);
    text->setFlowDirection(l.flow);
    text->setAttachment(l.textAttachment);
    m->setMText(text.get());
    m->setContentType(content);
    return add(m.get());
  }

  // Style, scale, arrow, leader lines and dogleg.
  void expectLeaderLines(const OdDbMLeader* m, const LeaderLook& l, double doglegLength) {
    EXPECT_EQ(m->MLeaderStyle(), l.style);
    EXPECT_EQ(m->scale(), l.scale);
    EXPECT_EQ(m->arrowSymbolId(), l.arrow);
    EXPECT_EQ(m->arrowSize(), l.arrowSize);
    EXPECT_EQ(m->leaderLineColor(), OdCmColor::fromIndex(l.lineColor));
    EXPECT_EQ(m->leaderLineTypeId(), l.linetype);
    EXPECT_EQ(m->leaderLineType(), l.lineType);
    EXPECT_EQ(m->leaderLineWeight(), l.lineWeight);
    EXPECT_EQ(m->enableDogleg(), l.dogleg);
    // Passed apart from the look because the length follows its own rule: it is copied only if the
    // source has its dogleg on.
    EXPECT_EQ(m->doglegLength(), doglegLength);
  }
  // Landing, text and frame settings of the multileader.
  void expectTextSettings(const OdDbMLeader* m, const LeaderLook& l, double landingGap) {
    EXPECT_EQ(m->extendLeaderToText(), l.extendToText);
    EXPECT_EQ(m->enableLanding(), l.landing);
    // Separate for the same reason: the gap is copied only along with an enabled landing.
    EXPECT_EQ(m->landingGap(), landingGap);
    EXPECT_EQ(m->textAttachmentDirection(), l.direction);
    EXPECT_EQ(m->textHeight(), l.textHeight);
    EXPECT_EQ(m->textAlignmentType(), l.alignment);
    // Goes through four neighbouring directions from kLeftLeader on, the same way addMLeader
    // filled them.
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(m->textAttachmentType(static_cast<S::LeaderDirectionType>(S::kLeftLeader + d)), l.attachments[d]);
    EXPECT_EQ(m->enableFrameText(), l.frame);
  }
  // The five copied settings of the content text from one look, its contents and attachment from another.
  void expectContentText(const OdDbMLeader* m, const LeaderLook& settings, const LeaderLook& own) {
    OdDbMTextPtr t = m->mtext();
    // Stops this helper before a null text is used. The calling test goes on, since a fatal check
    // leaves only the function it stands in.
    ASSERT_FALSE(t.isNull());
    EXPECT_EQ(t->textStyle(), settings.textStyle);
    EXPECT_EQ(t->backgroundFillOn(), settings.fill);
    EXPECT_EQ(t->lineSpacingFactor(), settings.spacing);
    EXPECT_EQ(t->lineSpacingStyle(), settings.spacingStyle);
    EXPECT_EQ(t->flowDirection(), settings.flow);
    EXPECT_EQ(t->contents(), own.contents);
    EXPECT_EQ(t->attachment(), own.textAttachment);
  }
  void expectBlockSettings(const OdDbMLeader* m, const LeaderLook& l) {
    EXPECT_EQ(m->blockScale(), OdGeScale3d(l.blockScale));
    EXPECT_EQ(m->blockColor(), OdCmColor::fromIndex(l.blockColor));
  }

  LeaderLook a, b;
};

TEST_F(MatchMLeader, TextOntoTextTakesTheTextSettingsButKeepsTheContents) {
  OdDbObjectId target = addMLeader(S::kMTextContent, b);
  Calls calls = match(&CVnMatchPropHelper::matchMLeaderProps, addMLeader(S::kMTextContent, a), target);

  OdDbMLeaderPtr m = read<OdDbMLeader>(target);
  expectLeaderLines(m.get(), a, a.doglegLength);
  expectTextSettings(m.get(), a, a.landingGap);
  {
    SCOPED_TRACE("content text");
    // The settings must be those of a, while the words and the attachment point still come from b:
    // the text is adjusted, not replaced by the source's.
    expectContentText(m.get(), a, b);
  }
  // Text pairs do not carry the block settings over, although the source has values for them.
  expectBlockSettings(m.get(), b);
  // Pins the order as well as the set of calls. The five text setters come before the one setMText
  // that puts the changed text back; without that call they would not reach the multileader.
  const Calls expected = {
      "OdDbMLeader::setMLeaderStyle", "OdDbMLeader::setScale", "OdDbMLeader::setArrowSymbolId",
      "OdDbMLeader::setArrowSize", "OdDbMLeader::setLeaderLineColor", "OdDbMLeader::setLeaderLineTypeId",
      "OdDbMLeader::setLeaderLineType", "OdDbMLeader::setLeaderLineWeight", "OdDbMLeader::setEnableDogleg",
      "OdDbMLeader::setDoglegLength", "OdDbMLeader::setExtendLeaderToText", "OdDbMLeader::setEnableLanding",
      "OdDbMLeader::setLandingGap", "OdDbMLeader::setTextAttachmentDirection",
      // The target's own content text, changed apart from the multileader and written back.
      "OdDbMText::setTextStyle", "OdDbMText::setBackgroundFill", "OdDbMText::setLineSpacingFactor",
      "OdDbMText::setLineSpacingStyle", "OdDbMText::setFlowDirection", "OdDbMLeader::setMText",
      "OdDbMLeader::setTextHeight", "OdDbMLeader::setTextAlignmentType", "OdDbMLeader::setTextAttachmentType",
      "OdDbMLeader::setTextAttachmentType", "OdDbMLeader::setTextAttachmentType", "OdDbMLeader::setTextAttachmentType",
      "OdDbMLeader::setEnableFrameText"};
  EXPECT_EQ(calls, expected);
}

// The roles are swapped here: b, with dogleg and landing off, is the source. The switches are
// copied, but the target keeps its lengths 0.9 and 0.2 instead of taking 0.4 and 0.05.
TEST_F(MatchMLeader, DisabledDoglegAndLandingLeaveTheirLengths) {
  OdDbObjectId target = addMLeader(S::kMTextContent, a);
  match(&CVnMatchPropHelper::matchMLeaderProps, addMLeader(S::kMTextContent, b), target);
  OdDbMLeaderPtr m = read<OdDbMLeader>(target);
  EXPECT_FALSE(m->enableDogleg());
  EXPECT_EQ(m->doglegLength(), a.doglegLength);
  EXPECT_FALSE(m->enableLanding());
  EXPECT_EQ(m->landingGap(), a.landingGap);
}

TEST_F(MatchMLeader, BlockOntoBlockTakesBlockScaleAndColour) {
  OdDbObjectId target = addMLeader(S::kBlockContent, b);
  match(&CVnMatchPropHelper::matchMLeaderProps, addMLeader(S::kBlockContent, a), target);
  OdDbMLeaderPtr m = read<OdDbMLeader>(target);
  expectLeaderLines(m.get(), a, a.doglegLength);
  expectBlockSettings(m.get(), a);
  // The landing and text settings remain the target's, since they belong to text content.
  expectTextSettings(m.get(), b, b.landingGap);
  EXPECT_EQ(m->contentType(), S::kBlockContent);
}

TEST_F(MatchMLeader, OtherContentPairsTakeOnlyTheLeaderLines) {
  // Besides mixed pairs this holds two equal ones, tolerance onto tolerance and none onto none:
  // having the same content type is not enough, only text and block pairs have settings of their
  // own to copy.
  const std::pair<S::ContentType, S::ContentType> pairs[] = {
      {S::kBlockContent, S::kMTextContent},         {S::kMTextContent, S::kBlockContent},
      {S::kToleranceContent, S::kToleranceContent}, {S::kNoneContent, S::kMTextContent},
      {S::kMTextContent, S::kToleranceContent},     {S::kNoneContent, S::kNoneContent},
  };
  for (const auto& [from, to] : pairs) {
    SCOPED_TRACE("content " + std::to_string(from) + " onto " + std::to_string(to));
    OdDbObjectId target = addMLeader(to, b);
    match(&CVnMatchPropHelper::matchMLeaderProps, addMLeader(from, a), target);
    OdDbMLeaderPtr m = read<OdDbMLeader>(target);
    expectLeaderLines(m.get(), a, a.doglegLength);
    expectTextSettings(m.get(), b, b.landingGap);
    expectBlockSettings(m.get(), b);
    // The content type is never copied, so a target keeps the kind of content it had.
    EXPECT_EQ(m->contentType(), to);
    // The content text is compared for text targets alone. Both arguments are b, so settings and
    // words must all be the target's own.
    if (to == S::kMTextContent) expectContentText(m.get(), b, b);
  }
}

TEST_F(MatchMLeader, BothMustBeMultileaders) {
  OdDbObjectId leader = addMLeader(S::kMTextContent, a);
  EXPECT_TRUE(match(&CVnMatchPropHelper::matchMLeaderProps, addLine(), leader).empty());
  EXPECT_TRUE(match(&CVnMatchPropHelper::matchMLeaderProps, leader, addLine()).empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Dimensions, leaders and tolerance frames

class MatchDimension : public MatchProp {
 protected:
  void SetUp() override {
    big = addRecord<OdDbDimStyleTableRecord>(db->getDimStyleTableId(), L"Big");
    // addRecord has closed the record, so it is opened again for write. The pointer closes it at
    // the end of SetUp, before a test uses the style.
    OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::cast(big.openObject(OdDb::kForWrite).get());
    r->setDimasz(0.5);
    r->setDimtxt(0.4);
    r->setDimclrd(OdCmColor::fromIndex(1));
    r->setDimtad(1);
  }

  // A dimension of the given kind in the style, with overrides of its own.
  using Make = std::function<OdDbEntityPtr()>;
  // Gives source and target different overrides: dimgap and dimpost for a source, dimasz, dimzin
  // and dimtad for a target. After a copy the names alone tell whose overrides are present. The
  // style is assigned first and the overrides are put on top of it.
  OdDbObjectId addStyled(const Make& make, const OdDbObjectId& style, bool sourceOverrides) {
    OdDbEntityPtr e = make();
    OdDbObjectId id = add(e.get());
    setStyle(e.get(), style);
    if (sourceOverrides) {
      EXPECT_EQ(setVar(e.get(), L"dimgap", 0.2), eOk);
      EXPECT_EQ(setVar(e.get(), L"dimpost", L"mm"), eOk);
    } else {
      EXPECT_EQ(setVar(e.get(), L"dimasz", 0.9), eOk);
      EXPECT_EQ(setVar(e.get(), L"dimzin", 3), eOk);
      // This equals the dimtad of the Big style. If the override were left behind after a copy,
      // the value would still look right, and only the list of overridden names would give it
      // away.
      EXPECT_EQ(setVar(e.get(), L"dimtad", 1), eOk);
    }
    return id;
  }

  // The three kinds share accessors but no class.
  template <class F>
  static auto onStyled(OdDbEntity* e, F&& f) {
    // Tries the dimension, then the leader, and takes whatever is left for a tolerance frame, so
    // other classes must not be passed in. The callback is compiled for all three types and has to
    // return the same type for each.
    if (OdDbDimensionPtr d = OdDbDimension::cast(e)) return f(d.get());
    if (OdDbLeaderPtr l = OdDbLeader::cast(e)) return f(l.get());
    return f(OdDbFcf::cast(e).get());
  }
  static void setStyle(OdDbEntity* e, const OdDbObjectId& s) {
    onStyled(e, [&](auto* o) { o->setDimensionStyle(s); });
  }
  static OdResult setVar(OdDbEntity* e, const wchar_t* name, const OdDbDimVarValue& v) {
    return onStyled(e, [&](auto* o) { return o->setDimVar(name, v); });
  }
  OdDbObjectId styleOf(const OdDbObjectId& id) {
    // The temporary pointer keeps the entity open until the end of the statement, which is long
    // enough because the answer is computed within it.
    return onStyled(read<OdDbEntity>(id).get(), [](auto* o) { return o->dimensionStyle(); });
  }
  OdDbDimVarValue varOf(const OdDbObjectId& id, const char* name) {
    return onStyled(read<OdDbEntity>(id).get(), [&](auto* o) { return o->getDimVar(OdString(name)); });
  }
  std::vector<std::string> overridesOf(const OdDbObjectId& id) {
    std::vector<std::string> out;
    // Names come out in the order of the variable table, not in the order they were set: a target
    // set up with dimasz, dimzin, dimtad answers dimasz, dimtad, dimzin. Expected lists have to
    // follow that order.
    for (int i = 0; i < OdDb::kDimVarCount; ++i) {
      const char* name = odDbDimVarTable()[i].name;
      if (onStyled(read<OdDbEntity>(id).get(), [&](auto* o) { return o->isDimVarOverridden(OdString(name)); }))
        out.push_back(name);
    }
    return out;
  }

  OdDbObjectId big;
};

// This and the next three functions each make a new entity that is not yet in a drawing. The tests
// pass them around as Make, so one test body can pair different kinds.
OdDbEntityPtr rotated() {
  auto d = OdDbRotatedDimension::createObject();
  d->setXLine1Point(OdGePoint3d(0, 0, 0));
  d->setXLine2Point(OdGePoint3d(4, 0, 0));
  return d;
}
OdDbEntityPtr aligned() {
  auto d = OdDbAlignedDimension::createObject();
  // The point and the text are read back in GeometryAndTextStayTheTargets; the rotated source has
  // neither of these values.
  d->setXLine2Point(OdGePoint3d(1, 7, 0));
  d->setDimensionText(L"<> typ");
  return d;
}
OdDbEntityPtr leader() {
  auto l = OdDbLeader::createObject();
  l->appendVertex(OdGePoint3d(0, 0, 0));
  l->appendVertex(OdGePoint3d(2, 2, 0));
  return l;
}
OdDbEntityPtr frame() {
  auto f = OdDbFcf::createObject();
  f->setText(L"{\\Fgdt;j}%%v0.1");
  return f;
}

// The pairs cross the three kinds on purpose: style and variables must pass from a leader to a
// dimension or from a dimension to a frame, although these share no class.
TEST_F(MatchDimension, TheTargetTakesTheStyleAndEveryVariable) {
  struct Case {
    const char* name;
    Make source, target;
  } cases[] = {
      {"rotated onto aligned dimension", rotated, aligned},   {"leader onto leader", leader, leader},
      {"tolerance frame onto tolerance frame", frame, frame}, {"leader onto dimension", leader, aligned},
      {"dimension onto tolerance frame", rotated, frame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId source = addStyled(c.source, big, true);
    OdDbObjectId target = addStyled(c.target, db->getDimStyleStandardId(), false);

    Calls calls = match(&CVnMatchPropHelper::matchDimensionProps, source, target);

    EXPECT_EQ(styleOf(target), big);
    // Compares all variables of the table, so it covers overridden values and those that come from
    // the style alike.
    for (int i = 0; i < OdDb::kDimVarCount; ++i) {
      const char* name = odDbDimVarTable()[i].name;
      EXPECT_EQ(varOf(target, name), varOf(source, name)) << name;
    }
    // Where the source's value is its style's, the target follows the style too.
    EXPECT_EQ(overridesOf(target), (std::vector<std::string>{"dimgap", "dimpost"}));
    // Two calls do all the work: the style first, then the variables in one piece. There is no
    // call for single variables.
    ASSERT_EQ(calls.size(), 2u);
    // Searches for the method name only, because the class in front of it changes with the kind of
    // target.
    EXPECT_NE(calls[0].find("::setDimensionStyle"), std::string::npos);
    EXPECT_NE(calls[1].find("::setDimstyleData"), std::string::npos);
  }
}

TEST_F(MatchDimension, GeometryAndTextStayTheTargets) {
  OdDbObjectId target = addStyled(aligned, db->getDimStyleStandardId(), false);
  match(&CVnMatchPropHelper::matchDimensionProps, addStyled(rotated, big, true), target);
  OdDbAlignedDimensionPtr d = read<OdDbAlignedDimension>(target);
  EXPECT_EQ(d->xLine2Point(), OdGePoint3d(1, 7, 0));
  EXPECT_EQ(d->dimensionText(), OdString(L"<> typ"));

  OdDbObjectId leaderTarget = addStyled(leader, db->getDimStyleStandardId(), false);
  match(&CVnMatchPropHelper::matchDimensionProps, addStyled(leader, big, true), leaderTarget);
  // The source leader has two vertices as well, so this check shows that none were added to the
  // target.
  EXPECT_EQ(read<OdDbLeader>(leaderTarget)->numVertices(), 2);
}

TEST_F(MatchDimension, NoStyleOrAnotherClassChangesNothing) {
  struct Case {
    const char* name;
    OdDbObjectId source, target;
  } cases[] = {
      {"dimension without style", addStyled(rotated, OdDbObjectId(), true),
       addStyled(aligned, db->getDimStyleStandardId(), false)},
      {"leader without style", addStyled(leader, OdDbObjectId(), true),
       addStyled(leader, db->getDimStyleStandardId(), false)},
      {"tolerance frame without style", addStyled(frame, OdDbObjectId(), true),
       addStyled(frame, db->getDimStyleStandardId(), false)},
      {"line source", addLine(), addStyled(aligned, db->getDimStyleStandardId(), false)},
      {"line target", addStyled(rotated, big, true), addLine()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(match(&CVnMatchPropHelper::matchDimensionProps, c.source, c.target).empty());
  }
  EXPECT_EQ(styleOf(cases[0].target), db->getDimStyleStandardId());
  // The target's three own overrides are all still there, and none of the source's dimgap or
  // dimpost has arrived.
  EXPECT_EQ(overridesOf(cases[0].target), (std::vector<std::string>{"dimasz", "dimtad", "dimzin"}));
}

}  // namespace
