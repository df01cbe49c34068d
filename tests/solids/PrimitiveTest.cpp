// The primitives' own rows: the value checks of box, cylinder, cone and extrusion at and beside each bound, the
// cylinder's and cone's row sets and radius roles, the cone's top, Elliptical, and every kind's listing.
#include <cmath>

#include "SolidFixture.h"

namespace {
using namespace vntest;
using namespace solidtest;

// Builds primitive records, puts each into a solid in the test drawing, then reads or writes it
// through its property rows and checks the answer, the record setters that ran and the rows shown
// afterwards. The factories return every kind as the same base pointer, so one case table can mix
// kinds. A case goes through addSolid(), which wraps the record, then traced(), which empties the
// log and runs the write, then recordCalls(), which picks out the setter lines. The log has to be
// read before the next traced() empties it. Throughout, 5100 goes with an accepted write and -5001
// with a refused one.
constexpr double kPi = 3.141592653589793;

// Keeps its start values, which Listings expects to be 1 for length, width and height.
OdSmartPtr<CVn3dSolidShape> box() {
  return OdSmartPtr<CVn3dSolidShape>(vnNewShape<CVnBox>());
}
// Elliptical when the two radii differ.
OdSmartPtr<CVn3dSolidShape> cylinder(double first, double second) {
  // These setters run while a case table is built, before traced() clears the log, so they do not
  // turn up in recordCalls(). Equal first and second radii, as in cylinder(2, 2), are what make
  // the record circular.
  auto c = vnNewShape<CVnCylinder>();
  c->SetFirstRadius(first);
  c->SetSecondRadius(second);
  c->SetRadius(first);
  return OdSmartPtr<CVn3dSolidShape>(c);
}
// There is no argument for the top's second radius: the tests expect it in the proportion of the
// base. cone(4, 2, 2) has a top major radius of 2 and a top minor radius of 2 * 2 / 4 = 1.
OdSmartPtr<CVn3dSolidShape> cone(double base, double second, double top) {
  auto c = vnNewShape<CVnCone>();
  c->SetBaseRadius(base, false);
  c->SetBaseSecondRadius(second);
  c->SetTopRadius(top, false);
  return OdSmartPtr<CVn3dSolidShape>(c);
}
// Makes a record of Kind with its start values.
template <class Kind>
OdSmartPtr<CVn3dSolidShape> shape() {
  return OdSmartPtr<CVn3dSolidShape>(vnNewShape<Kind>());
}
// These are pointers to instances of shape(), so each call such as sphere() makes a new record and
// no two cases share one.
constexpr auto sphere = shape<CVnSphere>;
constexpr auto pyramid = shape<CVnPyramid>;
constexpr auto loft = shape<CVnLoft>;
constexpr auto revolve = shape<CVnRevolve>;
// A status other than 0 makes the record's own setters fail. With extrusion(5) the setter is still
// called, but the write answers -5001 and shows no message.
OdSmartPtr<CVn3dSolidShape> extrusion(int status = 0) {
  auto e = vnNewShape<CVnExtrusion>();
  e->setStatus(status);
  return OdSmartPtr<CVn3dSolidShape>(e);
}

// The sizes are tried on both sides of a bound: 1e-9 passes as a box length and 1e-10 does not.
// Heights may be negative but not nearly zero, so -3 passes and -1e-10 fails. The circular cone's
// top radius is written 1e-10 larger than typed: 0 becomes 1e-10 and -1e-10 becomes 0. A top minor
// radius is scaled back to the major one, 3 * 4 / 2 = 6. Taper angles are typed in degrees and
// stored in radians, and -400 is refused, not wrapped to -40.
TEST_F(Solids, ValueChecks) {
  // Comparisons with NaN are false, so a check that only asks whether a value is below the bound
  // would let it through; infinity passes a lower bound as well. Both need their own rejection.
  const double nan = std::nan(""), inf = INFINITY;
  // Tells the two refusals apart: a value out of range mostly shows the message, while a value of
  // the wrong type, such as the integer 2 for a length, is refused silently.
  enum Box { kNoBox, kBox };
  struct Case {
    OdSmartPtr<CVn3dSolidShape> shape;
    const char* row;
    CVnVariant value;
    // A null call next to 5100 means that the write succeeded without a traced record setter, as
    // for the box's Rotation.
    int result;
    Box box;
    const char* call;  // the record's setter with its arguments; null: none
  } const cases[] = {
      {box(), "Length", CVnVariant(1e-9, true), 5100, kNoBox, "CVnBox::SetLength(1.0000000000000001e-09)"},
      {box(), "Length", CVnVariant(1e-10, true), -5001, kBox, nullptr},
      {box(), "Length", CVnVariant(0.0, true), -5001, kBox, nullptr},
      {box(), "Width", CVnVariant(-3.0, true), -5001, kBox, nullptr},
      {box(), "Width", CVnVariant(nan, true), -5001, kBox, nullptr},
      {box(), "Width", CVnVariant(inf, true), -5001, kBox, nullptr},
      {box(), "Height", CVnVariant(-3.0, true), 5100, kNoBox, "CVnBox::SetHeight(-3)"},
      {box(), "Height", CVnVariant(-1e-10, true), -5001, kBox, nullptr},
      {box(), "Height", CVnVariant(-inf, true), -5001, kBox, nullptr},
      {box(), "Length", CVnVariant(2), -5001, kNoBox, nullptr},
      {box(), "Length", CVnVariant(1.0, true), 5100, kNoBox, "CVnBox::SetLength(1)"},  // the value it has
      {box(), "Rotation", CVnVariant(1.0, true), 5100, kNoBox, nullptr},
      {cylinder(2, 2), "Radius", CVnVariant(1e-10, true), -5001, kBox, nullptr},
      {cylinder(2, 2), "Radius", CVnVariant(nan, true), -5001, kBox, nullptr},
      {cylinder(2, 2), "Radius", CVnVariant(inf, true), -5001, kBox, nullptr},
      {cylinder(2, 2), "Radius", CVnVariant(3.0, true), 5100, kNoBox, "CVnCylinder::SetRadius(3)"},
      {cylinder(2, 2), "Height", CVnVariant(1e-10, true), -5001, kBox, nullptr},
      {cylinder(2, 2), "Height", CVnVariant(0.0, true), -5001, kBox, nullptr},
      {cylinder(2, 2), "Height", CVnVariant(-5.0, true), 5100, kNoBox, "CVnCylinder::SetHeight(-5)"},
      {cylinder(2, 2), "Height", CVnVariant(nan, true), -5001, kBox, nullptr},
      {cylinder(2, 2), "Radius", CVnVariant(CVnString(L"3")), -5001, kNoBox, nullptr},
      {cone(2, 2, 1), "Top radius", CVnVariant(-0.001, true), -5001, kBox, nullptr},
      {cone(2, 2, 1), "Top radius", CVnVariant(0.0, true), 5100, kNoBox, "CVnCone::SetTopRadius(1e-10, false)"},
      {cone(2, 2, 1), "Top radius", CVnVariant(-1e-10, true), 5100, kNoBox, "CVnCone::SetTopRadius(0, false)"},
      {cone(2, 2, 1), "Top radius", CVnVariant(nan, true), -5001, kBox, nullptr},
      {cone(2, 2, 1), "Top radius", CVnVariant(inf, true), -5001, kBox, nullptr},
      {cone(2, 2, 1), "Base radius", CVnVariant(-2.0, true), -5001, kBox, nullptr},
      {cone(2, 2, 1), "Base radius", CVnVariant(5.0, true), 5100, kNoBox, "CVnCone::SetBaseRadius(5, false)"},
      {cone(4, 2, 2), "Top major radius", CVnVariant(0.0, true), 5100, kNoBox, "CVnCone::SetTopRadius(0, true)"},
      {cone(4, 2, 2), "Top minor radius", CVnVariant(3.0, true), 5100, kNoBox, "CVnCone::SetTopRadius(6, false)"},
      {cone(4, 0, 2), "Top minor radius", CVnVariant(3.0, true), -5001, kNoBox, nullptr},
      {extrusion(), "Taper angle", CVnVariant(90.0, true), -5001, kBox, nullptr},
      {extrusion(), "Taper angle", CVnVariant(-90.0, true), -5001, kBox, nullptr},
      {extrusion(), "Taper angle", CVnVariant(135.0, true), -5001, kBox, nullptr},
      {extrusion(), "Taper angle", CVnVariant(-400.0, true), -5001, kBox, nullptr},
      {extrusion(), "Taper angle", CVnVariant(nan, true), -5001, kBox, nullptr},
      {extrusion(), "Taper angle", CVnVariant(45.0, true), 5100, kNoBox,
       "CVnExtrusion::SetTaperAngle(0.78539816339744828)"},
      {extrusion(), "Taper angle", CVnVariant(45), -5001, kNoBox, nullptr},
      {extrusion(), "Height", CVnVariant(-4.0, true), 5100, kNoBox, "CVnExtrusion::SetHeight(-4)"},
      {extrusion(), "Height", CVnVariant(inf, true), -5001, kNoBox, nullptr},
      {extrusion(5), "Height", CVnVariant(0.0, true), -5001, kNoBox, "CVnExtrusion::SetHeight(0)"},
      {extrusion(5), "Taper angle", CVnVariant(10.0, true), -5001, kNoBox,
       "CVnExtrusion::SetTaperAngle(0.17453292519943295)"},
      {extrusion(), "Direction y", CVnVariant(1.0, true), 5100, kNoBox, nullptr},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    // The write is passed as a lambda so that it runs inside traced(), after the log and the
    // messages are cleared. A null call is turned into an empty string first, because a
    // std::string must not be built from a null pointer.
    expectWrite(
        c.shape, c.row, [&] { return write(id, c.row, c.value); }, c.result, c.box == kBox, c.call ? c.call : "");
  }
}

// A setter refuses a solid that is not open for write, and a row of one kind on a record of another.
TEST_F(Solids, RefusedWithoutWriteOrRecord) {
  // When record and served are of the same kind, only the read-only opening can cause the refusal.
  // When they differ, the solid is open for write and only the record is wrong: a Height row made
  // for a cylinder must not reach a box, although a box has a Height too.
  struct Case {
    OdSmartPtr<CVn3dSolidShape> record;  // what the solid records instead
    OdSmartPtr<CVn3dSolidShape> served;  // the kind whose extension serves the request
    const char* row;
    bool openForWrite;
    int result;
  } const cases[] = {
      {box(), box(), "Length", false, -5001},
      {cylinder(2, 2), cylinder(2, 2), "Elliptical", false, -5001},
      {cone(2, 2, 1), cone(2, 2, 1), "Position X", false, -5001},
      {extrusion(), extrusion(), "Taper angle", false, -5001},
      {nullptr, box(), "Length", true, -5001},
      {cone(2, 2, 1), cylinder(2, 2), "Radius", true, -5001},
      {box(), cylinder(2, 2), "Height", true, -5001},
      {box(), extrusion(), "Height", true, -5001},
      {sphere(), sphere(), "Radius", false, -5001},
      {pyramid(), pyramid(), "Side", false, -5001},
      {pyramid(), pyramid(), "Type", false, -5001},
      {loft(), loft(), "Surface normal type", false, -5001},
      {revolve(), revolve(), "Axis position X", false, -5001},
  };
  for (const Case& c : cases) {
    const OdDbObjectId served = addSolid(c.served);
    OdDbObjectPtr o = served.openObject();
    // Must outlive the set() call below, since d comes from this container.
    Rows rows = requestRows(o.get());
    CVnPropertyDescription* d = rows.byKey(c.row);
    // Releases the served solid before choice() reads it again and before the target is opened.
    o = nullptr;
    const OdDbObjectId id = addSolid(c.record);
    OdDbObjectPtr target = id.openObject(c.openForWrite ? OdDb::kForWrite : OdDb::kForRead);
    const std::string row = c.row;
    // Each row gets a value of the type it takes: an integer for Side, a chosen entry for the
    // lists, a double for the rest. Otherwise the type check could give the same -5001 and hide
    // the one tested here.
    const CVnVariant value = row == "Side" ? CVnVariant(5)
                             : row == "Elliptical" || row == "Type" || row == "Surface normal type"
                                 ? choice(served, c.row, 1)
                                 : CVnVariant(3.0, true);
    // Uses set() on the object opened above, not write() with an id, so that the chosen open mode
    // is the one the setter meets.
    EXPECT_EQ(traced([&] { return set(target.get(), d, value); }), c.result) << c.row;
    // The answer alone is not enough: the refusal has to come before any record setter runs.
    EXPECT_EQ(recordCalls(), std::vector<std::string>{}) << c.row;
  }
}

// Differing radii bring the major and minor rows and Rotation; equal ones leave a single radius
// and no Rotation. A NaN second radius equals nothing, itself included, so that cone counts as
// elliptical.
TEST_F(Solids, CylinderAndConeRowSets) {
  struct Case {
    OdSmartPtr<CVn3dSolidShape> shape;
    std::vector<std::string> rows;
    // A position in the list, not a tag: 0 is the entry of an elliptical shape and 1 that of a
    // circular one.
    int ellipticalIndex;
  } const cases[] = {
      {cylinder(2, 2), {"Elliptical", "Radius", "Height"}, 1},
      {cylinder(3, 5), {"Elliptical", "Major radius", "Minor radius", "Height", "Rotation"}, 0},
      {cone(2, 2, 1), {"Elliptical", "Base radius", "Top radius", "Height"}, 1},
      {cone(4, 2, 2),
       {"Elliptical", "Base major radius", "Base minor radius", "Top major radius", "Top minor radius", "Height",
        "Rotation"},
       0},
      {cone(2, std::nan(""), 1),
       {"Elliptical", "Base major radius", "Base minor radius", "Top major radius", "Top minor radius", "Height",
        "Rotation"},
       0},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    OdDbObjectPtr o = id.openObject();
    // Skips the general rows and the four that follow them, leaving those that depend on the
    // shape.
    std::vector<std::string> names = requestRows(o.get()).namesFrom(kGeneralRows + 4);
    EXPECT_EQ(names, c.rows);
    EXPECT_EQ(read(id, "Elliptical").GetCollection().GetCurrentIndex(), c.ellipticalIndex);
    // Once the shape is elliptical the row is locked; a circular one can still be switched.
    EXPECT_EQ(readOnly(id, "Elliptical"), c.ellipticalIndex == 0);
    EXPECT_TRUE(readOnly(id, "Height") == false);
  }
}

// Major and minor by size, written into the radius that holds the role; on a tie the major is the second. The rows
// are those of a palette made while the record was elliptical: a record whose radii are equal is circular and
// offers them no more.
TEST_F(Solids, RadiusRoles) {
  // A write can swap the roles. With radii 3 and 5 the minor is the first; setting it to 7 leaves
  // 7 and 5, so the first radius is now the major and the minor reads 5, not 7.
  struct Case {
    double first, second;
    const char* row;
    double value;
    const char* call;
    double majorAfter, minorAfter;
  } const cases[] = {
      {3, 5, "Minor radius", 7, "CVnCylinder::SetFirstRadius(7)", 7, 5},
      {3, 5, "Major radius", 6, "CVnCylinder::SetSecondRadius(6)", 6, 3},
      {5, 3, "Major radius", 6, "CVnCylinder::SetFirstRadius(6)", 6, 3},
      {4, 4, "Major radius", 6, "CVnCylinder::SetSecondRadius(6)", 6, 4},
      {4, 4, "Minor radius", 2, "CVnCylinder::SetFirstRadius(2)", 4, 2},
  };
  OdDbObjectPtr shown = addSolid(cylinder(3, 5)).openObject();
  // The descriptions are not tied to the cylinder they came from: get() and set() take the object
  // as an argument, so this palette serves the solids made in the loop.
  const Rows palette = requestRows(shown.get());
  // Opens the solid for each read and releases it on return, so that it is free when the write
  // below opens it.
  auto role = [&](const OdDbObjectId& id, const char* row) {
    OdDbObjectPtr o = id.openObject();
    return get(o.get(), palette.byKey(row)).GetDouble();
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(cylinder(c.first, c.second));
    EXPECT_EQ(role(id, "Major radius"), std::max(c.first, c.second));
    EXPECT_EQ(traced([&] {
                // Closed again when the lambda ends, before role() reads the result.
                OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
                return set(o.get(), palette.byKey(c.row), CVnVariant(c.value, true));
              }),
              5100);
    EXPECT_EQ(recordCalls(), std::vector<std::string>{c.call});
    EXPECT_EQ(role(id, "Major radius"), c.majorAfter);
    EXPECT_EQ(role(id, "Minor radius"), c.minorAfter);
  }
  // The base radii are 4 and 2, so the minor is the second, and a write to Base minor radius has
  // to reach SetBaseSecondRadius. The top minor is derived: 2 * 2 / 4 = 1.
  const OdDbObjectId tall = addSolid(cone(4, 2, 2));
  EXPECT_EQ(read(tall, "Top minor radius").GetDouble(), 1.0);
  EXPECT_EQ(traced([&] { return write(tall, "Base minor radius", CVnVariant(3.0, true)); }), 5100);
  EXPECT_EQ(recordCalls(), std::vector<std::string>{"CVnCone::SetBaseSecondRadius(3)"});
  // With a second base radius of 0 the top minor radius is empty rather than 0, and ValueChecks
  // expects a write to it to be refused.
  EXPECT_TRUE(read(addSolid(cone(4, 0, 2)), "Top minor radius").IsEmpty());
}

// "Yes" on a circular shape parts its radii by a hundred-millionth; on an elliptical one it changes nothing.
TEST_F(Solids, Elliptical) {
  // Tag 1 is "Yes" and tag 0 is "No", the reverse of the list positions, where "Yes" comes first.
  // For a radius of 2 the second becomes 2 * (1 + 1e-8) = 2.00000002, which the trace prints with
  // 17 digits. Tag 2 names no entry and is refused.
  struct Case {
    OdSmartPtr<CVn3dSolidShape> shape;
    int tag;
    int result;
    std::vector<std::string> calls;
  } const cases[] = {
      {cylinder(2, 2), 1, 5100, {"CVnCylinder::SetSecondRadius(2.0000000199999999)"}},
      {cone(2, 2, 1), 1, 5100, {"CVnCone::SetBaseSecondRadius(2.0000000199999999)"}},
      {cylinder(3, 5), 1, 5100, {}},
      {cone(4, 2, 2), 1, 5100, {}},
      {cylinder(2, 2), 0, 5100, {}},
      {cylinder(2, 2), 2, -5001, {}},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    EXPECT_EQ(traced([&] { return write(id, "Elliptical", choice(id, "Elliptical", c.tag)); }), c.result);
    EXPECT_EQ(recordCalls(), c.calls);
  }
  // The row takes a chosen list entry; a bare number is refused even when it equals a valid tag.
  EXPECT_EQ(write(addSolid(cylinder(2, 2)), "Elliptical", CVnVariant(1.0, true)), -5001);
}

// The shape a write leaves decides the next palette: "Yes" makes a circular cylinder elliptical, and radii typed
// equal make it circular again.
TEST_F(Solids, NextPaletteFollowsTheRadii) {
  // Also fixes the order of the rows, since the vectors are compared element by element.
  const std::vector<std::string> circular = {"Elliptical", "Radius", "Height"};
  const std::vector<std::string> elliptical = {"Elliptical", "Major radius", "Minor radius", "Height", "Rotation"};
  // For cylinder(3, 5) the major is the second radius. Typing 3 leaves 3 and 3, a circle; typing 4
  // leaves 3 and 4, still elliptical. Typing 5 as the minor raises the first radius to 5 and
  // closes the gap from the other side.
  struct Case {
    OdSmartPtr<CVn3dSolidShape> shape;
    const char* row;
    double value;  // Elliptical: the tag chosen
    std::vector<std::string> rows;
    const char* shown;  // the Elliptical value, in the palette and the listing
  } const cases[] = {
      {cylinder(2, 2), "Elliptical", 1, elliptical, "Yes"},
      {cylinder(2, 2), "Elliptical", 0, circular, "No"},
      {cylinder(3, 5), "Minor radius", 5, circular, "No"},
      {cylinder(3, 5), "Major radius", 3, circular, "No"},
      {cylinder(3, 5), "Major radius", 4, elliptical, "Yes"},
      {cone(2, 2, 1),
       "Elliptical",
       1,
       {"Elliptical", "Base major radius", "Base minor radius", "Top major radius", "Top minor radius", "Height",
        "Rotation"},
       "Yes"},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    const std::string row = c.row;
    const CVnVariant value =
        row == "Elliptical" ? choice(id, c.row, static_cast<int>(c.value)) : CVnVariant(c.value, true);
    EXPECT_EQ(write(id, c.row, value), 5100) << c.row;
    // Opened only after the write, so that the rows are requested from the changed record.
    OdDbObjectPtr o = id.openObject();
    EXPECT_EQ(requestRows(o.get()).namesFrom(kGeneralRows + 4), c.rows) << c.row;
    const bool yes = std::string(c.shown) == "Yes";
    // The position runs against the tag: "Yes" is chosen with tag 1 but stands at position 0.
    EXPECT_EQ(read(id, "Elliptical").GetCollection().GetCurrentIndex(), yes ? 0 : 1) << c.row;
    EXPECT_EQ(readOnly(id, "Elliptical"), yes) << c.row;
    // Stays empty when the listing has no such line, so a missing line fails the comparison below.
    std::string listed;
    for (const CVnPrintLine& line : listing(o.get(), false))
      if (line.label == CVnString(L"Elliptical")) listed = std::get<CVnString>(line.value).toUtf8();
    EXPECT_EQ(listed, c.shown) << c.row;
  }
}

// Turning the X axis onto Y is a quarter turn. The box's row gives it in degrees, 90, the
// cylinder's in radians, pi / 2. The extrusion's taper, stored as pi / 4, reads 45.
TEST_F(Solids, Rotation) {
  auto turned = [](OdSmartPtr<CVn3dSolidShape> s) {
    s->setXAxis(OdGeVector3d(0, 1, 0));
    return s;
  };
  EXPECT_DOUBLE_EQ(read(addSolid(turned(box())), "Rotation").GetDouble(), 90.0);
  EXPECT_DOUBLE_EQ(read(addSolid(turned(cylinder(3, 5))), "Rotation").GetDouble(), kPi / 2);
  auto e = vnNewShape<CVnExtrusion>();
  e->SetTaperAngle(kPi / 4);
  EXPECT_EQ(read(addSolid(OdSmartPtr<CVn3dSolidShape>(e)), "Taper angle").GetDouble(), 45.0);
}

// Each kind's lines: "Solid type" first, radii in stored order, angles in radians through the distance output.
TEST_F(Solids, Listings) {
  // Changes the record it is given and hands back the same one, not a turned copy.
  auto turned = [](OdSmartPtr<CVn3dSolidShape> s) {
    s->setXAxis(OdGeVector3d(0, 1, 0));
    return s;
  };
  auto e = vnNewShape<CVnExtrusion>();
  e->SetTaperAngle(kPi / 4);
  // Already of unit length, 0.36 + 0.64 = 1, so scaling to unit length would not alter the numbers
  // expected below.
  e->setDirection(OdGeVector3d(0, 0.6, 0.8));
  struct Case {
    OdSmartPtr<CVn3dSolidShape> shape;
    std::vector<std::string> labels;
    // Holds the distance lines only, so it is shorter than labels: position, solid type and
    // Elliptical have no entry. For cylinder(3, 5) the line labelled Major radius carries 3, the
    // first radius, although its property row gives 5. For cone(4, 2, 2) the values are base 4 and
    // 2, top 2 and 1, height 1 and rotation 0.
    std::vector<double> numbers;
  } const cases[] = {
      {turned(box()), {"Position", "Solid type", "Length", "Width", "Height", "Rotation"}, {1, 1, 1, kPi / 2}},
      {cylinder(2, 2), {"Position", "Solid type", "Elliptical", "Radius", "Height"}, {2, 1}},
      {turned(cylinder(3, 5)),
       {"Position", "Solid type", "Elliptical", "Major radius", "Minor radius", "Height", "Rotation"},
       {3, 5, 1, kPi / 2}},
      {cone(2, 2, 1), {"Position", "Solid type", "Elliptical", "Base radius", "Top radius", "Height"}, {2, 1, 1}},
      {cone(4, 2, 2),
       {"Position", "Solid type", "Elliptical", "Base major radius", "Base minor radius", "Top major radius",
        "Top minor radius", "Height", "Rotation"},
       {4, 2, 2, 1, 1, 0}},
      {OdSmartPtr<CVn3dSolidShape>(e),
       {"Solid type", "Height", "Taper angle", "Direction x", "Direction y", "Direction z"},
       {1, kPi / 4, 0, 0.6, 0.8}},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addSolid(c.shape);
    OdDbObjectPtr o = id.openObject();
    expectListing(o.get(), c.labels, c.numbers);
  }
}

}  // namespace
