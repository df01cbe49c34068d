// Surfaces: the base's chain and bounded isolines, the kinds' directions and axis point in a shifted and turned
// working plane, the surface normals, the option records written back whole, and the planar listing.
#include <climits>
#include <cmath>

#include "DbLine.h"
#include "DbSurface.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Checks the property rows of the surface kinds: which rows appear, how values are converted on
// the way in and out, and what a refused write leaves behind. Each test sets up a surface through
// its own class, stores it with add(), and then works by id through read() and write(). Where the
// row alone would not prove the result, open() fetches the stored surface to look at its data
// directly.
class Surfaces : public ModuleTest {
 protected:
  template <class T>
  OdDbObjectId add(OdSmartPtr<T> s) {
    return addEntity(db.get(), s.get());
  }
  template <class T>
  OdSmartPtr<T> open(const OdDbObjectId& id) {
    return T::cast(id.openObject().get());
  }
};

TEST_F(Surfaces, ChainOfTheKinds) {
  const OdDbObjectId lofted = add(OdDbLoftedSurface::createObject());
  OdDbObjectPtr o = lofted.openObject();
  // The class to list for is passed apart from the object, so a test can ask about another class
  // than the object's own. The container comes back through a raw pointer and is handed to Rows,
  // which then owns it.
  auto names = [&](const OdRxClass* objectClass, const char* requested, bool flag) {
    CVnPropertiesContainer* c = nullptr;
    extensionOf(o.get())->GetPropertyNames(o.get(), c, objectClass,
                                           requested ? odrxClassDictionary().getAt(requested) : nullptr, flag);
    Rows r;
    r.container.reset(c);
    return r.names();
  };
  const std::vector<std::string> own = {"Surface Type", "Number of Cross sections", "Number of Guide curves",
                                        "Surface normals", "Closed"};
  std::vector<std::string> all = names(o->isA(), nullptr, false);
  // The general rows come first, then two shared by surfaces, then the loft's five. The size is
  // asserted because the iterator arithmetic below relies on it.
  ASSERT_EQ(all.size(), static_cast<size_t>(kGeneralRows) + 2 + own.size());
  EXPECT_EQ(std::vector<std::string>(all.begin() + kGeneralRows, all.begin() + kGeneralRows + 2),
            (std::vector<std::string>{"U isolines", "V isolines"}));
  EXPECT_EQ(std::vector<std::string>(all.end() - 5, all.end()), own);
  // Naming an extension class cuts the chain there: the surface one leaves out the loft's rows,
  // the entity one the isolines too.
  EXPECT_EQ(names(o->isA(), "CVnSurfacePE", false).size(), static_cast<size_t>(kGeneralRows) + 2);
  EXPECT_EQ(names(o->isA(), "CVnEntityPE", false).size(), static_cast<size_t>(kGeneralRows));
  EXPECT_EQ(names(o->isA(), nullptr, true), std::vector<std::string>{});
  // The class passed decides, not the object: asked as a line, the lofted surface gives the
  // general rows only.
  EXPECT_EQ(names(OdDbLine::desc(), nullptr, false).size(), static_cast<size_t>(kGeneralRows));
  EXPECT_EQ(extensionOf(o.get())->GetClassName(nullptr), CVnString(L"Surface (Loft)"));
  const OdDbObjectId plain = add(OdDbSurface::createObject());
  EXPECT_EQ(extensionOf(plain.openObject().get())->GetClassName(nullptr), CVnString(L"Surface (Planar)"));
}

// A count the surface cannot hold is refused, not wrapped.
TEST_F(Surfaces, Isolines) {
  const OdDbObjectId id = add(OdDbSurface::createObject());
  // The cases share one surface and run in order, so a refused write must leave the 65535 stored
  // before it. Wrapped to 16 bits, 65536 would become 0. A wrapped -1 would be 65535 again, so
  // there only the answer shows the refusal.
  struct Case {
    CVnVariant value;
    int result;
    int after;
  } const cases[] = {
      {CVnVariant(6), 5100, 6},          {CVnVariant(0), 5100, 0},       {CVnVariant(65535), 5100, 65535},
      {CVnVariant(65536), -5001, 65535}, {CVnVariant(-1), -5001, 65535}, {CVnVariant(6.0, true), -5001, 65535},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(write(id, "U isolines", c.value), c.result);
    EXPECT_EQ(read(id, "U isolines").GetInt32(), c.after);
  }
  // Writes to the U count must not reach the V count.
  EXPECT_EQ(read(id, "V isolines").GetInt32(), 6);
}

// The fixture's plane is turned 90 degrees about Z and shifted: directions turn only, the axis point moves too.
TEST_F(Surfaces, DirectionsAndAxisPointInTheWorkingPlane) {
  auto e = OdDbExtrudedSurface::createObject();
  e->setSweepVec(OdGeVector3d(1, 2, 3));
  const OdDbObjectId extruded = add(e);
  auto r = OdDbRevolvedSurface::createObject();
  r->setAxisVec(OdGeVector3d(1, 0, 0));
  r->setAxisPnt(OdGePoint3d(11, 22, 6));
  const OdDbObjectId revolved = add(r);
  // The plane's x runs along world Y and its y along world -X, so direction (1, 2, 3) reads (2,
  // -1, 3). With the origin at (10, 20, 5), the point (11, 22, 6) reads (22 - 20, 10 - 11, 6 - 5)
  // = (2, -1, 1).
  struct Case {
    OdDbObjectId id;
    const char* row;
    double value;
  } const cases[] = {
      {extruded, "Direction x", 2},      {extruded, "Direction y", -1},      {extruded, "Direction z", 3},
      {revolved, "Axis direction X", 0}, {revolved, "Axis direction Y", -1}, {revolved, "Axis direction Z", 0},
      {revolved, "Axis position X", 2},  {revolved, "Axis position Y", -1},  {revolved, "Axis position Z", 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(read(c.id, c.row).GetDouble(), c.value, 1e-12) << c.row;
    // Only the axis position can be edited; the directions are for reading.
    EXPECT_TRUE(readOnly(c.id, c.row) == (std::string(c.row).find("position") == std::string::npos)) << c.row;
  }
  // Going back, y = 4 in the plane is world x = 10 - 4 = 6, and the other two coordinates keep
  // their values.
  EXPECT_EQ(write(revolved, "Axis position Y", CVnVariant(4.0, true)), 5100);
  EXPECT_TRUE(open<OdDbRevolvedSurface>(revolved)->getAxisPnt().isEqualTo(OdGePoint3d(6, 22, 6)));
  EXPECT_EQ(write(revolved, "Axis position X", CVnVariant(std::nan(""), true)), -5001);
  EXPECT_EQ(write(revolved, "Angle of revolution", CVnVariant(1)), -5001);
}

TEST_F(Surfaces, SurfaceNormals) {
  // Entry 0 stands for ruled, and entry n for normal option n - 1. Choosing 0 sets the ruled flag
  // and keeps the stored option; choosing 3 clears the flag and stores 2. Choices outside 0 to 6
  // are refused and change nothing. INT_MAX shows as -1 because adding one would overflow.
  struct Case {
    bool ruled;
    int normal;
    int shown;
    int chosen;
    int result;
    bool ruledAfter;
    int normalAfter;
  } const cases[] = {
      {true, 2, 0, 1, 5100, false, 0},
      {false, 2, 3, 0, 5100, true, 2},
      {true, 0, 0, 6, 5100, false, 5},
      {false, 4, 5, 3, 5100, false, 2},
      {false, 1, 2, 7, -5001, false, 1},
      {false, 1, 2, -1, -5001, false, 1},
      // Stored options outside the enumeration's names: the option plus one, the largest naming no entry.
      {false, 99, 100, 2, 5100, false, 1},
      {false, -1, 0, 7, -5001, false, -1},
      {false, INT_MAX, -1, 0, 5100, true, INT_MAX},
      {false, INT_MIN, INT_MIN + 1, 1, 5100, false, 0},
  };
  for (const Case& c : cases) {
    auto s = OdDbLoftedSurface::createObject();
    OdDbLoftOptions options;
    options.setRuled(c.ruled);
    options.setNormal(static_cast<OdDbLoftOptions::NormalOption>(c.normal));
    // Not touched by the write, so finding it still set shows that the other options were kept.
    options.setClosed(true);
    s->setLoftOptions(options);
    const OdDbObjectId id = add(s);
    EXPECT_EQ(read(id, "Surface normals").GetCollection().GetCurrentIndex(), c.shown);
    EXPECT_EQ(write(id, "Surface normals", choice(id, "Surface normals", c.chosen)), c.result);
    OdDbLoftOptions after;
    open<OdDbLoftedSurface>(id)->getLoftOptions(after);
    EXPECT_EQ(after.ruled(), c.ruledAfter);
    EXPECT_EQ(static_cast<int>(after.normal()), c.normalAfter);
    EXPECT_TRUE(after.closed());
  }
  const OdDbObjectId id = add(OdDbLoftedSurface::createObject());
  // A bare integer is refused; the row takes a chosen entry.
  EXPECT_EQ(write(id, "Surface normals", CVnVariant(2)), -5001);
  EXPECT_EQ(read(id, "Surface Type").GetString(), CVnString(L"Loft with guide curves"));
}

// One sweep option changes; the others are written back as they were.
TEST_F(Surfaces, SweepOptionsWrittenBackWhole) {
  // The values set here differ from one another and from zero, so an option lost or exchanged in
  // the write would show in the comparison.
  auto s = OdDbSweptSurface::createObject();
  OdDbSweepOptions options;
  options.setBank(true);
  options.setTwistAngle(0.5);
  options.setDraftAngle(0.25);
  s->setSweepOptions(options);
  const OdDbObjectId id = add(s);
  EXPECT_EQ(write(id, "Scale along path", CVnVariant(2.0, false)), 5100);
  EXPECT_EQ(read(id, "Scale along path").GetDouble(), 2.0);
  // The scale is a plain factor, and its double carries the flag as false, unlike the lengths and
  // angles written elsewhere.
  EXPECT_FALSE(read(id, "Scale along path").GetDoubleFlag());
  // Brings the expected record up to date, so that the comparison below covers all the options at
  // once.
  options.setScaleFactor(2.0);
  OdDbSweepOptions after;
  open<OdDbSweptSurface>(id)->getSweepOptions(after);
  EXPECT_TRUE(after == options);
  EXPECT_EQ(read(id, "Bank").GetString(), CVnString(L"Yes"));
  EXPECT_EQ(write(id, "Twist along path", CVnVariant(CVnString(L"1"))), -5001);
  EXPECT_EQ(write(id, "Profile rotation", CVnVariant(INFINITY, true)), -5001);
}

TEST_F(Surfaces, PlanarListing) {
  auto s = OdDbPlaneSurface::createObject();
  s->setUIsolineDensity(4);
  s->setVIsolineDensity(6);
  const OdDbObjectId id = add(s);
  // Lists the surface anew at each call and skips the two header lines, so the same lambda serves
  // before and after the extents are set.
  auto labels = [&] {
    std::vector<std::string> out;
    const auto lines = listing(id.openObject().get(), false);
    for (size_t i = 2; i < lines.size(); ++i) out.push_back(lines[i].label.toQString().toStdString());
    return out;
  };
  // Without extents the three bounding box lines are left out, whereas a region lists its start
  // values. The trailing blanks belong to the labels.
  EXPECT_EQ(labels(), (std::vector<std::string>{"U-isolines ", "V-isolines "}));
  open<OdDbPlaneSurface>(id)->setGeomExtents(OdGeExtents3d(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)));
  EXPECT_EQ(labels(),
            (std::vector<std::string>{"U-isolines ", "V-isolines ", "Bounding Box", "Lower Bound", "Upper Bound"}));
}

}  // namespace
