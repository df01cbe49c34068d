// The pyramid, sphere, torus, wedge, revolve, sweep and loft kinds: the frame over all seven, each kind's checks at
// and beside its bounds, the pyramid's radius mode, degrees in the palette against radians in the listing, the
// revolve's axis as stored, the sweep's orders, the loft's row sets and lists, and every kind's listing lines.
#include <climits>
#include <cmath>
#include <sstream>

#include "DbLine.h"
#include "SolidFixture.h"

namespace {
using namespace vntest;
using namespace solidtest;

// Expected radians are worked out in the tests as degrees * kPi / 180.0, in that order of
// operations, because some are compared as printed text down to the last digit.
constexpr double kPi = 3.141592653589793;
const double kNaN = std::nan(""), kInf = INFINITY;

using ShapePtr = OdSmartPtr<CVn3dSolidShape>;

// A record setter's call as the stand-in traces it.
std::string call(const char* setter, double v) {
  std::ostringstream s;
  // 17 digits tell any two doubles apart, so a converted value such as 5 / cos(30 degrees) must
  // match exactly; with the default 6 digits it would print as 5.7735 and hide a small error.
  // Whole numbers stay short: 5 prints as "5".
  s.precision(17);
  s << setter << "(" << v << ")";
  return s.str();
}

ShapePtr pyramid(int sides = 4, double base = 10, double top = 2) {
  auto p = vnNewShape<CVnPyramid>();
  p->SetNumberOfSides(sides);
  p->SetBaseRadius(base);
  p->SetTopRadius(top);
  return ShapePtr(p);
}
ShapePtr sphere(double r = 2) {
  auto s = vnNewShape<CVnSphere>();
  s->SetRadius(r);
  return ShapePtr(s);
}
ShapePtr torus(double r = 6, double tube = 1) {
  auto t = vnNewShape<CVnTorus>();
  t->SetTorusRadius(r);
  t->SetTubeRadius(tube);
  return ShapePtr(t);
}
ShapePtr wedge() {
  return ShapePtr(vnNewShape<CVnWedge>());
}
// The axis lies off the origin and along X, so a changed coordinate or an unwanted conversion
// shows up. A status other than 0 makes the palette's writes answer -5001; it is set after the
// axis so that the record holds (1, 2, 3) and (1, 0, 0) whatever the status.
ShapePtr revolve(int status = 0) {
  auto r = vnNewShape<CVnRevolve>();
  r->SetAxisPoint(OdGePoint3d(1, 2, 3));
  r->SetAxisDirection(OdGeVector3d(1, 0, 0));
  r->setStatus(status);
  return ShapePtr(r);
}
ShapePtr sweep(int status = 0, bool bank = false) {
  auto s = vnNewShape<CVnSweep>();
  OdDbSweepOptions o;
  o.setBank(bank);
  s->setSweepOptions(o);
  s->setStatus(status);
  return ShapePtr(s);
}
// The option comes in as an int so that tests can store values the enumeration does not name, such
// as 99 or -1. The default is no guide curves, which leaves the row of their count out.
ShapePtr loft(int normal = 0, bool ruled = false, int guides = 0, int status = 0) {
  auto l = vnNewShape<CVnLoft>();
  OdDbLoftOptions o;
  o.setNormal(static_cast<OdDbLoftOptions::NormalOption>(normal));
  o.setRuled(ruled);
  l->setLoftOptions(o);
  l->setNumberOfCrossSections(3);
  l->setNumberOfGuideCurves(guides);
  l->setStatus(status);
  return ShapePtr(l);
}
ShapePtr box() {
  return ShapePtr(vnNewShape<CVnBox>());
}
// Turning the X axis onto Y makes a rotation of 90 degrees, which the palette shows as 90 and the
// listing as pi / 2.
ShapePtr turned(ShapePtr s) {
  s->setXAxis(OdGeVector3d(0, 1, 0));
  return s;
}

// Each start-up begins in radius mode "Side"; a test that reads or writes it starts afresh.
void restartModule() {
  // The mode belongs to the loaded module and not to a drawing or a single pyramid, so unloading
  // and loading resets it for all of them at once.
  loadedModule()->uninitApp();
  loadedModule()->initApp();
}

const std::vector<std::string> kSolidRows = {"Solid type"};
const std::vector<std::string> kPlacedRows = {"Solid type", "Position X", "Position Y", "Position Z"};

// One kind as the frame sees it: its rows, a row it reads from its record with a value that row takes, and with
// a value its check refuses (none for the kinds without checks), and its read-only rows.
struct Kind {
  // A function instead of a finished record, so each test gets a record of its own. The kinds
  // whose builder has parameters are wrapped in a lambda, because a function pointer carries no
  // default arguments; wedge has no parameters and goes in directly.
  ShapePtr (*make)();
  bool placed;
  std::vector<std::string> rows;
  const char* valueRow;
  CVnVariant taken;
  CVnVariant refused;  // empty: no check
  std::vector<const char*> readOnlyRows;
};
std::vector<Kind> kinds() {
  // An empty variant marks the kinds that take any finite double without a check, and the test on
  // a box's solid skips the message part for them. The loft below is built with option 5, since
  // "End magnitude" exists only there.
  const CVnVariant none;
  return {
      {[] { return pyramid(); },
       true,
       {"Type", "Base radius", "Top radius", "Side", "Height", "Rotation"},
       "Height",
       CVnVariant(3.0, true),
       CVnVariant(0.0, true),
       {"Rotation"}},
      {[] { return sphere(); },
       true,
       {"Radius", "Diameter"},
       "Radius",
       CVnVariant(3.0, true),
       CVnVariant(0.0, true),
       {}},
      {[] { return torus(); },
       true,
       {"Radius of torus", "Radius of tube"},
       "Radius of tube",
       CVnVariant(3.0, true),
       CVnVariant(0.0, true),
       {}},
      {wedge,
       true,
       {"Length", "Width", "Height", "Rotation"},
       "Width",
       CVnVariant(3.0, true),
       CVnVariant(-1.0, true),
       {"Rotation"}},
      {[] { return revolve(); },
       false,
       {"Angle of revolution", "Axis position X", "Axis position Y", "Axis position Z", "Axis direction X",
        "Axis direction Y", "Axis direction Z"},
       "Axis position Z",
       CVnVariant(3.0, true),
       none,
       {}},
      {[] { return sweep(); },
       false,
       {"Profile rotation", "Scale along path", "Twist along path", "Bank", "Length"},
       "Scale along path",
       CVnVariant(3.0, true),
       none,
       {"Bank", "Length"}},
      {[] { return loft(5); },
       false,
       {"Number of cross sections", "Surface normal type", "Start draft angle", "End draft angle", "Start magnitude",
        "End magnitude"},
       "End magnitude",
       CVnVariant(3.0, true),
       none,
       {"Number of cross sections"}},
  };
}

// The chain of each kind's extension: the requested class, the object class and the flag decide the levels.
TEST_F(Solids, ChainOfEveryKind) {
  for (const Kind& k : kinds()) {
    const OdDbObjectId id = addSolid(k.make());
    OdDbObjectPtr o = id.openObject();
    CVnPropertyPEImpl* pe = extensionOf(o.get())->GetPropertyPEOverride(o.get());
    const std::string what = pe->isA()->name().toUtf8();
    EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"3D Solid")) << what;
    EXPECT_TRUE(pe->HasDynamicProperties()) << what;
    std::vector<std::string> solid = k.placed ? kPlacedRows : kSolidRows;
    std::vector<std::string> all = solid;
    all.insert(all.end(), k.rows.begin(), k.rows.end());
    auto names = [&](const OdRxClass* objectClass, const OdRxClass* requested, bool flag) {
      CVnPropertiesContainer* c = nullptr;
      pe->GetPropertyNames(o.get(), c, objectClass, requested, flag);
      Rows r;
      r.container.reset(c);
      return flag ? r.names() : r.namesFrom();
    };
    // The kind's own class comes from pe->isA(), so one table fits all seven kinds. Asking for
    // CVn3dSolidPE gives a pyramid four rows and a revolve one, and the class of a line gives
    // none.
    struct Case {
      const OdRxClass* objectClass;
      const OdRxClass* requested;
      bool flag;
      std::vector<std::string> rows;
    } const cases[] = {
        {o->isA(), nullptr, false, all},        {o->isA(), pe->isA(), true, all},
        {nullptr, pe->isA(), false, all},       {o->isA(), odrxClassDictionary().getAt(L"CVn3dSolidPE"), false, solid},
        {OdDbLine::desc(), nullptr, false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.objectClass, c.requested, c.flag), c.rows) << what;
    pe->release();
  }
}

// A row of one kind on a box's solid reads nothing and writes nothing; a value its check refuses still brings up
// the message. Read-only rows answer 5100 and write nothing.
TEST_F(Solids, EveryKindOnAnotherKindAndItsReadOnlyRows) {
  const OdDbObjectId other = addSolid(box());
  for (const Kind& k : kinds()) {
    const OdDbObjectId id = addSolid(k.make());
    OdDbObjectPtr o = id.openObject();
    // One set of rows is kept for the round, since d points into it. A description is not tied to
    // the solid it was requested from: below it is applied to the box.
    Rows rows = requestRows(o.get());
    // The solid is let go here because read and write take its id and open it for themselves.
    o = nullptr;
    const std::string what = k.valueRow;
    CVnPropertyDescription* d = rows.byKey(k.valueRow);
    {
      OdDbObjectPtr target = other.openObject(OdDb::kForWrite);
      EXPECT_TRUE(get(target.get(), d).IsEmpty()) << what;
      // The value is a good one for the row, so the refusal comes from the record being of another
      // kind, and that is silent.
      EXPECT_EQ(traced([&] { return set(target.get(), d, k.taken); }), -5001) << what;
      EXPECT_TRUE(GetVnSystemServices()->messages().empty()) << what;
      // The value check runs before the record's kind is looked at, so a bad value brings up the
      // message even on a box.
      if (!k.refused.IsEmpty()) {
        EXPECT_EQ(traced([&] { return set(target.get(), d, k.refused); }), -5001) << what;
        EXPECT_TRUE(showedInvalidInput()) << what;
      }
      EXPECT_EQ(recordCalls(), std::vector<std::string>{}) << what;
    }
    // On its own kind the value is written.
    EXPECT_EQ(write(id, k.valueRow, k.taken), 5100) << what;
    EXPECT_EQ(read(id, k.valueRow).GetDouble(), 3.0) << what;
    for (const std::string& name : k.rows) {
      // Comparing a std::string with a const char* compares text, so the count works although the
      // two sides hold different pointers.
      const bool fixed = std::count(k.readOnlyRows.begin(), k.readOnlyRows.end(), name) != 0;
      EXPECT_EQ(readOnly(id, name.c_str()), fixed) << name;
      if (!fixed) continue;
      // The double goes to rows of any type, "Bank" with its text and the cross-section count with
      // its integer included: a read-only row answers 5100 although the value does not fit.
      EXPECT_EQ(traced([&] { return write(id, name.c_str(), CVnVariant(1.0, true)); }), 5100) << name;
      EXPECT_EQ(recordCalls(), std::vector<std::string>{}) << name;
    }
  }
}

TEST_F(Solids, ChecksOfTheKinds) {
  // The radius cases count on mode "Side", which an earlier test may have changed to "Corner".
  restartModule();
  // Two ways to refuse must be kept apart: a value outside a row's bounds shows a message, while a
  // value of the wrong type, a foreign record or a failing setter gives -5001 without one.
  enum Box { kNoBox, kBox };
  struct Case {
    ShapePtr shape;
    // The bound is 1e-10 and excluded: a pyramid's base radius of 2e-10 is taken, 1e-10 is
    // refused. The pyramid's height and the radius of the torus are checked by size, so -5 passes
    // and -1e-10 does not. The top radius may be 0 and even -1e-10, but not -0.001.
    const char* row;
    // The type must fit as well as the number: "Base radius" refuses the integer 5 and "Side" the
    // double 6.0, both silently. "Side" takes 3 to 64, tested at 2, 3, 64 and 65.
    CVnVariant value;
    // A refusal can also come after the call: with revolve(6) the setter gets 90 degrees as pi /
    // 2, and the record's status turns the result into -5001. Such cases expect both a call and a
    // failure.
    int result;
    // A base radius of 1.7e308 on 4 sides passes the bounds and then overflows: divided by cos(45
    // degrees), about 0.707, it would be about 2.4e308, beyond the largest double of about
    // 1.8e308. It is refused without a message and does not reach the setter.
    Box box;
    // The diameter is checked as typed and halved afterwards: 1.5e-10 passes and the record gets a
    // radius of 7.5e-11, a size that the "Radius" row itself would refuse.
    std::string call;  // empty: no record call
  } const cases[] = {
      // Mode "Side" converts the pyramid's radii: a 2-sided record takes them as stored.
      {pyramid(2), "Base radius", CVnVariant(2e-10, true), 5100, kNoBox, call("CVnPyramid::SetBaseRadius", 2e-10)},
      {pyramid(2), "Base radius", CVnVariant(1e-10, true), -5001, kBox, ""},
      {pyramid(2), "Base radius", CVnVariant(-1.0, true), -5001, kBox, ""},
      {pyramid(2), "Base radius", CVnVariant(kNaN, true), -5001, kBox, ""},
      {pyramid(2), "Base radius", CVnVariant(kInf, true), -5001, kBox, ""},
      {pyramid(2), "Base radius", CVnVariant(5), -5001, kNoBox, ""},
      {pyramid(4), "Base radius", CVnVariant(1.7e308, true), -5001, kNoBox, ""},
      {pyramid(2), "Top radius", CVnVariant(0.0, true), 5100, kNoBox, call("CVnPyramid::SetTopRadius", 0)},
      {pyramid(2), "Top radius", CVnVariant(-1e-10, true), 5100, kNoBox, call("CVnPyramid::SetTopRadius", -1e-10)},
      {pyramid(2), "Top radius", CVnVariant(-0.001, true), -5001, kBox, ""},
      {pyramid(2), "Top radius", CVnVariant(kInf, true), -5001, kBox, ""},
      {pyramid(), "Height", CVnVariant(-5.0, true), 5100, kNoBox, call("CVnPyramid::SetHeight", -5)},
      {pyramid(), "Height", CVnVariant(0.0, true), -5001, kBox, ""},
      {pyramid(), "Height", CVnVariant(1e-11, true), -5001, kBox, ""},
      {pyramid(), "Height", CVnVariant(-1e-10, true), -5001, kBox, ""},
      {pyramid(), "Height", CVnVariant(kNaN, true), -5001, kBox, ""},
      {pyramid(), "Height", CVnVariant(-kInf, true), -5001, kBox, ""},
      {pyramid(), "Side", CVnVariant(3), 5100, kNoBox, "CVnPyramid::SetNumberOfSides(3)"},
      {pyramid(), "Side", CVnVariant(64), 5100, kNoBox, "CVnPyramid::SetNumberOfSides(64)"},
      {pyramid(), "Side", CVnVariant(2), -5001, kBox, ""},
      {pyramid(), "Side", CVnVariant(65), -5001, kBox, ""},
      {pyramid(), "Side", CVnVariant(6.0, true), -5001, kNoBox, ""},
      {sphere(), "Radius", CVnVariant(0.0, true), -5001, kBox, ""},
      {sphere(), "Radius", CVnVariant(1e-10, true), -5001, kBox, ""},
      {sphere(), "Radius", CVnVariant(-3.0, true), -5001, kBox, ""},
      {sphere(), "Radius", CVnVariant(kInf, true), -5001, kBox, ""},
      {sphere(), "Radius", CVnVariant(CVnString(L"3")), -5001, kNoBox, ""},
      {sphere(), "Radius", CVnVariant(2.0, true), 5100, kNoBox, call("CVnSphere::SetRadius", 2)},  // as it is
      {sphere(), "Diameter", CVnVariant(10.0, true), 5100, kNoBox, call("CVnSphere::SetRadius", 5)},
      {sphere(), "Diameter", CVnVariant(1.5e-10, true), 5100, kNoBox, call("CVnSphere::SetRadius", 7.5e-11)},
      {sphere(), "Diameter", CVnVariant(1e-10, true), -5001, kBox, ""},
      {sphere(), "Diameter", CVnVariant(kNaN, true), -5001, kBox, ""},
      {torus(), "Radius of torus", CVnVariant(-5.0, true), 5100, kNoBox, call("CVnTorus::SetTorusRadius", -5)},
      {torus(), "Radius of torus", CVnVariant(2e-10, true), 5100, kNoBox, call("CVnTorus::SetTorusRadius", 2e-10)},
      {torus(), "Radius of torus", CVnVariant(-2e-10, true), 5100, kNoBox, call("CVnTorus::SetTorusRadius", -2e-10)},
      {torus(), "Radius of torus", CVnVariant(0.0, true), -5001, kBox, ""},
      {torus(), "Radius of torus", CVnVariant(1e-10, true), -5001, kBox, ""},
      {torus(), "Radius of torus", CVnVariant(-1e-10, true), -5001, kBox, ""},
      {torus(), "Radius of torus", CVnVariant(kNaN, true), -5001, kBox, ""},
      {torus(), "Radius of torus", CVnVariant(-kInf, true), -5001, kBox, ""},
      {torus(), "Radius of tube", CVnVariant(2e-10, true), 5100, kNoBox, call("CVnTorus::SetTubeRadius", 2e-10)},
      {torus(-5), "Radius of tube", CVnVariant(2.0, true), 5100, kNoBox, call("CVnTorus::SetTubeRadius", 2)},
      {torus(), "Radius of tube", CVnVariant(1e-10, true), -5001, kBox, ""},
      {torus(), "Radius of tube", CVnVariant(-3.0, true), -5001, kBox, ""},
      {torus(), "Radius of tube", CVnVariant(kInf, true), -5001, kBox, ""},
      {torus(), "Radius of tube", CVnVariant(2), -5001, kNoBox, ""},
      {wedge(), "Length", CVnVariant(2e-10, true), 5100, kNoBox, call("CVnWedge::SetLength", 2e-10)},
      {wedge(), "Length", CVnVariant(1e-10, true), -5001, kBox, ""},
      {wedge(), "Width", CVnVariant(0.0, true), -5001, kBox, ""},
      {wedge(), "Height", CVnVariant(-2.0, true), -5001, kBox, ""},
      {wedge(), "Height", CVnVariant(kInf, true), -5001, kBox, ""},
      {wedge(), "Height", CVnVariant(1.0, true), 5100, kNoBox, call("CVnWedge::SetHeight", 1)},  // as it is
      {wedge(), "Width", CVnVariant(CVnString(L"2")), -5001, kNoBox, ""},
      // Without checks: anything finite goes to the record, whose status decides.
      {revolve(), "Angle of revolution", CVnVariant(0.0, true), 5100, kNoBox, call("CVnRevolve::SetRevolveAngle", 0)},
      {revolve(), "Angle of revolution", CVnVariant(-90.0, true), 5100, kNoBox,
       call("CVnRevolve::SetRevolveAngle", -90.0 * kPi / 180.0)},
      {revolve(), "Angle of revolution", CVnVariant(720.0, true), 5100, kNoBox,
       call("CVnRevolve::SetRevolveAngle", 720.0 * kPi / 180.0)},
      {revolve(6), "Angle of revolution", CVnVariant(90.0, true), -5001, kNoBox,
       call("CVnRevolve::SetRevolveAngle", 90.0 * kPi / 180.0)},
      {revolve(), "Angle of revolution", CVnVariant(kNaN, true), -5001, kNoBox, ""},
      {revolve(), "Axis position X", CVnVariant(kInf, true), -5001, kNoBox, ""},
      {revolve(), "Axis direction Z", CVnVariant(1), -5001, kNoBox, ""},
      {sweep(), "Scale along path", CVnVariant(0.0, true), 5100, kNoBox, call("CVnSweep::SetScale", 0)},
      {sweep(2), "Scale along path", CVnVariant(-1.0, true), -5001, kNoBox, call("CVnSweep::SetScale", -1)},
      {sweep(), "Twist along path", CVnVariant(-45.0, true), 5100, kNoBox,
       call("CVnSweep::SetTwist", -45.0 * kPi / 180.0)},
      {sweep(), "Twist along path", CVnVariant(kNaN, true), -5001, kNoBox, ""},
      {sweep(), "Profile rotation", CVnVariant(-kInf, true), -5001, kNoBox, ""},
      {sweep(), "Profile rotation", CVnVariant(CVnString(L"9")), -5001, kNoBox, ""},
      {loft(5), "Start magnitude", CVnVariant(0.0, true), 5100, kNoBox, call("CVnLoft::SetStartMagnitude", 0)},
      {loft(5, false, 0, 1), "End magnitude", CVnVariant(-2.0, true), -5001, kNoBox,
       call("CVnLoft::SetEndMagnitude", -2)},
      {loft(5), "Start draft angle", CVnVariant(kNaN, true), -5001, kNoBox, ""},
      {loft(5), "End draft angle", CVnVariant(kInf, true), -5001, kNoBox, ""},
      {loft(5), "End draft angle", CVnVariant(2), -5001, kNoBox, ""},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    expectWrite(
        c.shape, c.row, [&] { return write(id, c.row, c.value); }, c.result, c.box == kBox, c.call);
  }
}

// Two pyramids share one mode: "Side" from start-up, "Corner" for both once one is set, "Side" again after a
// restart. A tag outside the list, a solid of another kind and a double change nothing.
TEST_F(Solids, PyramidRadiusMode) {
  restartModule();
  // The two side counts give different factors, cos(45 degrees) and cos(30 degrees), so a
  // conversion with the wrong pyramid's count would show.
  const OdDbObjectId four = addSolid(pyramid(4, 10, 2)), six = addSolid(pyramid(6, 10, 0));
  const OdDbObjectId other = addSolid(sphere());
  OdDbObjectPtr o = four.openObject();
  // The description of "Type" is taken once and used on all three solids, and after the restart as
  // well.
  Rows rows = requestRows(o.get());
  o = nullptr;
  CVnPropertyDescription* type = rows.byKey("Type");
  auto mode = [&](const OdDbObjectId& id) {
    OdDbObjectPtr p = id.openObject();
    // The mode is read as the list's current entry: 0 is "Corner", 1 is "Side".
    return get(p.get(), type).GetCollection().GetCurrentIndex();
  };
  EXPECT_EQ(mode(four), 1);
  EXPECT_EQ(mode(other), 1);  // no value of the record: shown for any primitive
  // In mode "Side" the palette shows the distance to the middle of a side, the stored corner
  // radius times cos(pi / sides): 10 becomes about 7.071 and 2 about 1.414.
  EXPECT_NEAR(read(four, "Base radius").GetDouble(), 10 * std::cos(kPi / 4), 1e-12);
  EXPECT_NEAR(read(four, "Top radius").GetDouble(), 2 * std::cos(kPi / 4), 1e-12);
  EXPECT_EQ(traced([&] { return write(six, "Base radius", CVnVariant(5.0, true)); }), 5100);
  // A write goes the other way: 5 / cos(30 degrees), about 5.774, is stored, and reading
  // multiplies it back to 5.
  EXPECT_EQ(recordCalls(), std::vector<std::string>{call("CVnPyramid::SetBaseRadius", 5 / std::cos(kPi / 6))});
  EXPECT_NEAR(read(six, "Base radius").GetDouble(), 5.0, 1e-12);
  // More sides bring the middle of a side nearer the corner; the stored corner stays.
  EXPECT_EQ(write(four, "Side", CVnVariant(8)), 5100);
  // With 8 sides the factor is cos(22.5 degrees), so the row shows about 9.239 although no radius
  // was written.
  EXPECT_NEAR(read(four, "Base radius").GetDouble(), 10 * std::cos(kPi / 8), 1e-12);
  EXPECT_EQ(shapeOf<CVnPyramid>(four)->GetBaseRadius(), 10.0);

  // Tags 2 and -1 lie outside the list, the integer 0 is no list entry although 0 is a tag, and
  // the last case offers a good entry to a sphere. The mode is read after each one because a
  // refused write must not change it.
  struct Refused {
    OdDbObjectId id;
    CVnVariant value;
  } const refused[] = {
      {four, choice(four, "Type", 2)},
      {four, choice(four, "Type", -1)},
      {four, CVnVariant(0)},
      {other, choice(four, "Type", 0)},
  };
  for (const Refused& r : refused) {
    OdDbObjectPtr target = r.id.openObject(OdDb::kForWrite);
    EXPECT_EQ(traced([&] { return set(target.get(), type, r.value); }), -5001);
    EXPECT_EQ(recordCalls(), std::vector<std::string>{});
    EXPECT_EQ(mode(four), 1);
  }

  // The base radius is written back as it is, then the mode changes for every pyramid.
  EXPECT_EQ(traced([&] { return write(four, "Type", choice(four, "Type", 0)); }), 5100);
  // 10 is the stored corner radius, not the 9.239 shown before, so the change of mode leaves the
  // shape alone. The other pyramid gets no call although its rows change with the mode.
  EXPECT_EQ(recordCalls(), std::vector<std::string>{"CVnPyramid::SetBaseRadius(10)"});
  EXPECT_EQ(mode(six), 0);
  // In mode "Corner" the stored value is shown without a factor, so the 5 typed before now reads
  // as about 5.774.
  EXPECT_NEAR(read(six, "Base radius").GetDouble(), 5 / std::cos(kPi / 6), 1e-12);
  EXPECT_EQ(read(four, "Base radius").GetDouble(), 10.0);
  EXPECT_EQ(traced([&] { return write(six, "Top radius", CVnVariant(1.0, true)); }), 5100);
  EXPECT_EQ(recordCalls(), std::vector<std::string>{"CVnPyramid::SetTopRadius(1)"});
  // The listing keeps "Side" and the corners whatever the mode.
  o = four.openObject();
  // Two header lines come first, then "Position" and "Solid type", which puts "Type" at index 4
  // and "Base radius" at 5.
  const auto lines = listing(o.get(), false);
  EXPECT_EQ(std::get<CVnString>(lines[4].value), CVnString(L"Side"));
  EXPECT_EQ(std::get<double>(lines[5].value), 10.0);
  o = nullptr;
  // Any tag the list holds takes the mode, the one in force too.
  EXPECT_EQ(write(four, "Type", choice(four, "Type", 0)), 5100);
  EXPECT_EQ(mode(four), 0);
  EXPECT_EQ(write(four, "Type", choice(four, "Type", 1)), 5100);
  EXPECT_EQ(mode(four), 1);
  // Leaves the mode at "Corner", so that the restart has something to reset.
  EXPECT_EQ(write(four, "Type", choice(four, "Type", 0)), 5100);

  restartModule();
  EXPECT_EQ(mode(four), 1);
}

// A record of fewer than 3 sides has no side to measure to: its radii are shown and taken as stored in either mode.
TEST_F(Solids, PyramidOfTooFewSides) {
  restartModule();
  // With the factor cos(pi / sides), 2 sides would bring every radius to about 0, 1 side would
  // turn the sign, and 0 sides would divide by zero; such counts therefore skip it.
  for (int sides : {2, 1, 0, -3}) {
    const OdDbObjectId id = addSolid(pyramid(sides, 4, 1));
    EXPECT_EQ(read(id, "Base radius").GetDouble(), 4.0) << sides;
    EXPECT_EQ(read(id, "Top radius").GetDouble(), 1.0) << sides;
    EXPECT_EQ(read(id, "Side").GetInt32(), sides);
    EXPECT_EQ(traced([&] { return write(id, "Base radius", CVnVariant(3.0, true)); }), 5100) << sides;
    EXPECT_EQ(recordCalls(), std::vector<std::string>{"CVnPyramid::SetBaseRadius(3)"}) << sides;
  }
}

// The palette shows and takes degrees; the listing hands radians to the distance printer.
TEST_F(Solids, DegreesInThePaletteRadiansInTheListing) {
  // The two "Rotation" rows are read-only and get their 90 degrees from turned(); the others have
  // to be written first.
  struct Case {
    ShapePtr shape;
    const char* row;
    bool writable;
  } const cases[] = {
      {revolve(), "Angle of revolution", true}, {sweep(), "Profile rotation", true},
      {sweep(), "Twist along path", true},      {loft(5), "Start draft angle", true},
      {loft(5), "End draft angle", true},       {turned(pyramid()), "Rotation", false},
      {turned(wedge()), "Rotation", false},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    if (c.writable) {
      EXPECT_EQ(write(id, c.row, CVnVariant(90.0, true)), 5100) << c.row;
    }
    EXPECT_DOUBLE_EQ(read(id, c.row).GetDouble(), 90.0) << c.row;
    OdDbObjectPtr o = id.openObject();
    // Without this flag a label that matches no line would let the loop pass with nothing checked.
    bool listed = false;
    for (const CVnPrintLine& line : listing(o.get(), false))
      if (line.label == CVnString(QString::fromUtf8(c.row))) {
        listed = true;
        EXPECT_EQ(line.op, CVnPrintLine::kDist) << c.row;
        EXPECT_NEAR(std::get<double>(line.value), kPi / 2, 1e-12) << c.row;
      }
    EXPECT_TRUE(listed) << c.row;
  }
}

// The axis rows are the record's own: no working-plane conversion in the fixture's turned plane, one coordinate
// replaced, the direction neither normalised nor kept off zero.
TEST_F(Solids, RevolveAxisAsStored) {
  // Each case starts from the point (1, 2, 3) and the direction (1, 0, 0). Y set to 1 gives (1, 1,
  // 0), longer than 1 and still stored like that; X set to 0 leaves the zero vector, which goes to
  // the setter too. Writing the 3 that Z already has calls the setter all the same.
  struct Case {
    ShapePtr shape;
    const char* row;
    double value;
    int result;
    const char* call;
  } const cases[] = {
      {revolve(), "Axis position Y", 5, 5100, "CVnRevolve::SetAxisPoint(1, 5, 3)"},
      {revolve(), "Axis direction Y", 1, 5100, "CVnRevolve::SetAxisDirection(1, 1, 0)"},
      {revolve(), "Axis direction X", 0, 5100, "CVnRevolve::SetAxisDirection(0, 0, 0)"},
      {revolve(7), "Axis direction X", 0, -5001, "CVnRevolve::SetAxisDirection(0, 0, 0)"},
      {revolve(), "Axis position Z", 3, 5100, "CVnRevolve::SetAxisPoint(1, 2, 3)"},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    EXPECT_EQ(read(id, "Axis position X").GetDouble(), 1.0);
    EXPECT_EQ(read(id, "Axis position Y").GetDouble(), 2.0);
    EXPECT_EQ(read(id, "Axis direction X").GetDouble(), 1.0);
    EXPECT_EQ(traced([&] { return write(id, c.row, CVnVariant(c.value, true)); }), c.result) << c.row;
    EXPECT_EQ(recordCalls(), std::vector<std::string>{c.call}) << c.row;
    EXPECT_TRUE(GetVnSystemServices()->messages().empty()) << c.row;
  }
}

// Bank and Length only show; the listing puts the twist before the scale.
TEST_F(Solids, SweepRowsAndListing) {
  for (bool bank : {true, false}) {
    const OdDbObjectId id = addSolid(sweep(0, bank));
    EXPECT_EQ(read(id, "Bank").GetString(), CVnString(bank ? L"Yes" : L"No"));
    EXPECT_EQ(read(id, "Length").GetDouble(), 0.0);
    OdDbObjectPtr o = id.openObject();
    const auto lines = listing(o.get(), false);
    // The palette has "Scale along path" before "Twist along path"; here the two change places, so
    // rows and lines need separate lists.
    EXPECT_EQ(bodyLabels(o.get()), (std::vector<std::string>{"Solid type", "Profile rotation", "Twist along path",
                                                             "Scale along path", "Bank", "Length"}));
    // Index 6 is "Bank" and 7 is "Length": two header lines and the four lines from "Solid type"
    // to "Scale along path" come before.
    EXPECT_EQ(std::get<CVnString>(lines[6].value), CVnString(bank ? L"Yes" : L"No"));
    EXPECT_EQ(lines[7].op, CVnPrintLine::kDist);
    EXPECT_EQ(std::get<double>(lines[7].value), 0.0);
  }
}

// The loft's rows follow its record: the guide-curve count only with guide curves, "Normal to" for options 1 to 4,
// the draft rows for 5, nothing more for 0 or an option outside 0 to 5.
TEST_F(Solids, LoftRowSets) {
  const std::vector<std::string> draft = {"Start draft angle", "End draft angle", "Start magnitude", "End magnitude"};
  // For option 0 the ruled flag picks between entries 0 and 1. Options 1 to 4 give entry 2, option
  // 4 even with the flag set, and option 5 gives entry 3. An option outside 0 to 5 falls back to
  // entry 0, ruled or not.
  struct Case {
    int normal;
    bool ruled;
    int type;  // current entry of "Surface normal type"
    std::vector<std::string> more;
    // The entries of "Normal to" are in another order than the stored options: 1, 2, 3 and 4 show
    // as entries 2, 3, 1 and 0.
    int to;  // current entry of "Normal to"; -1 without the row
  } const cases[] = {
      {0, true, 0, {}, -1},
      {0, false, 1, {}, -1},
      {1, false, 2, {"Normal to"}, 2},
      {2, false, 2, {"Normal to"}, 3},
      {3, false, 2, {"Normal to"}, 1},
      {4, true, 2, {"Normal to"}, 0},
      {5, false, 3, draft, -1},
      {7, false, 0, {}, -1},
      {6, true, 0, {}, -1},
      // Stored options outside the enumeration's names.
      {99, false, 0, {}, -1},
      {-1, false, 0, {}, -1},
      {INT_MIN, true, 0, {}, -1},
      {INT_MAX, false, 0, {}, -1},
  };
  for (const Case& c : cases)
    for (int guides : {0, 3}) {
      const OdDbObjectId id = addSolid(loft(c.normal, c.ruled, guides));
      std::vector<std::string> rows = {"Number of cross sections"};
      // The row of the count sits between the cross sections and the normal type, so it has to be
      // pushed here and not at the end.
      if (guides) rows.push_back("Number of guide curves");
      rows.push_back("Surface normal type");
      rows.insert(rows.end(), c.more.begin(), c.more.end());
      OdDbObjectPtr o = id.openObject();
      // One more than the "General" rows is skipped, which leaves "Solid type" out as well.
      EXPECT_EQ(requestRows(o.get()).namesFrom(kGeneralRows + 1), rows) << c.normal;
      o = nullptr;
      EXPECT_EQ(read(id, "Surface normal type").GetCollection().GetCurrentIndex(), c.type) << c.normal;
      if (c.to >= 0) {
        EXPECT_EQ(read(id, "Normal to").GetCollection().GetCurrentIndex(), c.to) << c.normal;
      }
      if (guides) {
        EXPECT_EQ(read(id, "Number of guide curves").GetInt32(), 3);
      }
      EXPECT_EQ(read(id, "Number of cross sections").GetInt32(), 3);
    }
}

// Each entry writes its pair once, the current one too; a tag outside the list writes nothing; the record's status
// decides; the next list follows the write.
TEST_F(Solids, LoftListWrites) {
  // A write replaces option and ruled flag together: in the table only entry 0 of "Surface normal
  // type" sets the flag. "Normal to" maps its entries 0, 1, 2 and 3 to the options 4, 3, 1 and 2,
  // the reverse of what reading does.
  struct Case {
    int normal;  // before
    // With status 3 the setter is called, the write answers -5001 and the record keeps option 1,
    // so "Normal to" stays.
    int status;
    const char* row;
    int tag;
    int result;
    const char* call;
    std::vector<std::string> rowsAfter;  // after "Surface normal type"
    const char* listed;                  // the listing's normal text after the write
  } const cases[] = {
      {4, 0, "Surface normal type", 0, 5100, "CVnLoft::SetNormal(0, true)", {}, "No normal"},
      {4, 0, "Surface normal type", 1, 5100, "CVnLoft::SetNormal(0, false)", {}, "No normal"},
      {4, 0, "Surface normal type", 2, 5100, "CVnLoft::SetNormal(1, false)", {"Normal to"}, "First normal"},
      {0,
       0,
       "Surface normal type",
       3,
       5100,
       "CVnLoft::SetNormal(5, false)",
       {"Start draft angle", "End draft angle", "Start magnitude", "End magnitude"},
       "Use draft angles"},
      {1, 0, "Normal to", 0, 5100, "CVnLoft::SetNormal(4, false)", {"Normal to"}, "All normal"},
      {1, 0, "Normal to", 1, 5100, "CVnLoft::SetNormal(3, false)", {"Normal to"}, "Ends normal"},
      {1, 0, "Normal to", 2, 5100, "CVnLoft::SetNormal(1, false)", {"Normal to"}, "First normal"},
      {1, 0, "Normal to", 3, 5100, "CVnLoft::SetNormal(2, false)", {"Normal to"}, "Last normal"},
      {1, 0, "Normal to", 4, -5001, nullptr, {"Normal to"}, "First normal"},
      {1, 0, "Surface normal type", -1, -5001, nullptr, {"Normal to"}, "First normal"},
      {1, 3, "Surface normal type", 1, -5001, "CVnLoft::SetNormal(0, false)", {"Normal to"}, "First normal"},
      {99, 0, "Surface normal type", 2, 5100, "CVnLoft::SetNormal(1, false)", {"Normal to"}, "First normal"},
      {-1, 0, "Surface normal type", 1, 5100, "CVnLoft::SetNormal(0, false)", {}, "No normal"},
      {INT_MAX, 0, "Surface normal type", 0, 5100, "CVnLoft::SetNormal(0, true)", {}, "No normal"},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(loft(c.normal, false, 0, c.status));
    const std::string what = std::string(c.row) + " " + std::to_string(c.tag);
    EXPECT_EQ(traced([&] { return write(id, c.row, choice(id, c.row, c.tag)); }), c.result) << what;
    EXPECT_EQ(recordCalls(), c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << what;
    EXPECT_TRUE(GetVnSystemServices()->messages().empty()) << what;
    std::vector<std::string> rows = {"Number of cross sections", "Surface normal type"};
    rows.insert(rows.end(), c.rowsAfter.begin(), c.rowsAfter.end());
    OdDbObjectPtr o = id.openObject();
    EXPECT_EQ(requestRows(o.get()).namesFrom(kGeneralRows + 1), rows) << what;
    // The normal text is at index 4, after two header lines, "Solid type" and the number of cross
    // sections.
    EXPECT_EQ(std::get<CVnString>(listing(o.get(), false)[4].value), CVnString(QString::fromUtf8(c.listed))) << what;
  }
  // "Normal to" chosen as the kind shows the beginning section.
  const OdDbObjectId all = addSolid(loft(4));
  // Entry 2 does not keep a finer choice made before: option 4 becomes 1, which "Normal to" shows
  // as its entry 2.
  EXPECT_EQ(write(all, "Surface normal type", choice(all, "Surface normal type", 2)), 5100);
  EXPECT_EQ(read(all, "Normal to").GetCollection().GetCurrentIndex(), 2);
  // A double for a list, a list entry for a double.
  const OdDbObjectId draft = addSolid(loft(5));
  EXPECT_EQ(write(draft, "Surface normal type", CVnVariant(1.0, true)), -5001);
  EXPECT_EQ(write(draft, "Start draft angle", choice(draft, "Surface normal type", 1)), -5001);
  EXPECT_TRUE(GetVnSystemServices()->messages().empty());
}

// Every kind's lines after the header: "Position" for the placed kinds, "Solid type", then its own.
TEST_F(Solids, ListingsOfTheKinds) {
  restartModule();
  auto r = vnNewShape<CVnRevolve>();
  // These values go straight to the record, so the angles are in radians, and the listing must
  // give them back unchanged.
  r->SetRevolveAngle(kPi);
  r->SetAxisPoint(OdGePoint3d(1, 2, 3));
  r->SetAxisDirection(OdGeVector3d(0, 0.6, 0.8));
  auto s = vnNewShape<CVnSweep>();
  s->SetProfileRotation(0.5);
  s->SetTwist(-0.25);
  s->SetScale(1.5);
  auto l = vnNewShape<CVnLoft>();
  OdDbLoftOptions o;
  o.setNormal(OdDbLoftOptions::kUseDraftAngles);
  l->setLoftOptions(o);
  l->setNumberOfCrossSections(4);
  // The palette would add a row for the 2 guide curves; the listing has no line for them, as the
  // expected labels show.
  l->setNumberOfGuideCurves(2);
  l->SetStartDraftAngle(0.5);
  l->SetEndDraftAngle(-0.5);
  l->SetStartMagnitude(2);
  l->SetEndMagnitude(3);
  struct Case {
    ShapePtr shape;
    std::vector<std::string> labels;
    // Only lines printed as distances count: a pyramid of 6 sides contributes 10, 2, the height 1
    // and the rotation, but not its side count, "Type" or "Position". The radii are the corner
    // ones even in mode "Side".
    std::vector<double> numbers;  // the distance lines' values
  } const cases[] = {
      {turned(pyramid(6, 10, 2)),
       {"Position", "Solid type", "Type", "Base radius", "Top radius", "Side", "Height", "Rotation"},
       {10, 2, 1, kPi / 2}},
      {sphere(2), {"Position", "Solid type", "Radius", "Diameter"}, {2, 4}},
      {torus(-5, 1), {"Position", "Solid type", "Radius of torus", "Radius of tube"}, {-5, 1}},
      {turned(wedge()), {"Position", "Solid type", "Length", "Width", "Height", "Rotation"}, {1, 1, 1, kPi / 2}},
      {ShapePtr(r),
       {"Solid type", "Angle of revolution", "Axis position X", "Axis position Y", "Axis position Z",
        "Axis direction X", "Axis direction Y", "Axis direction Z"},
       {kPi, 1, 2, 3, 0, 0.6, 0.8}},
      {ShapePtr(s),
       {"Solid type", "Profile rotation", "Twist along path", "Scale along path", "Bank", "Length"},
       {0.5, -0.25, 1.5, 0}},
      {ShapePtr(l),
       {"Solid type", "Number of cross sections", "Surface normals", "Start draft angle", "End draft angle",
        "Start magnitude", "End magnitude"},
       {0.5, -0.5, 2, 3}},
      {loft(1), {"Solid type", "Number of cross sections", "Surface normals"}, {}},
      // An option outside the enumeration's names has no text.
      {loft(99), {"Solid type", "Number of cross sections", "Surface normals"}, {}},
      {loft(-1), {"Solid type", "Number of cross sections", "Surface normals"}, {}},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    OdDbObjectPtr obj = id.openObject();
    expectListing(obj.get(), c.labels, c.numbers);
  }
}

}  // namespace
