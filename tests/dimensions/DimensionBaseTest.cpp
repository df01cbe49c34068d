// The dimension base every dimension shows: its rows and their checks, the zero-suppression bytes, the tolerance
// display, the inspection frame, the annotative rows and match properties.
#include <cmath>
#include <functional>

#include "DbDictionary.h"
#include "DbLine.h"
#include "DbRotatedDimension.h"
#include "DbTextStyleTableRecord.h"
#include "DimensionFixture.h"
#include "VnAnnotationContext.h"
#include "VnConstraints.h"
#include "VnTestCatalogue.h"

namespace {
using namespace vndimtest;

// The expected rows of the dimension base in the order they must appear.
// FirstCallFlagAndRequestedClass compares whole vectors, so a row added, dropped or moved in the
// palette has to be added, dropped or moved here as well. "Annotative" is left out because it is a
// dynamic row, which that test appends itself.
const std::vector<std::string> kBaseRows = {"Associative",
                                            "Dim style",
                                            "Arrow size",
                                            "Fill color",
                                            "Text color",
                                            "Text height",
                                            "Text offset",
                                            "TextStyle",
                                            "Position x",
                                            "Position y",
                                            "Rotation",
                                            "Text override",
                                            "Dim scale overall",
                                            "Text movement",
                                            "Decimal separator",
                                            "Dim Roundoff",
                                            "Dim prefix",
                                            "Dim suffix",
                                            "Suppress leading zeros",
                                            "Suppress trailing zeros",
                                            "Tolerance display",
                                            "Tolerance limit lower",
                                            "Tolerance limit upper",
                                            "Tolerance pos vert",
                                            "Tolerance precision",
                                            "Tolerance suppress leading zeros",
                                            "Tolerance suppress trailing zeros",
                                            "Tolerance text height",
                                            "Inspection frame",
                                            "Inspection frame shape",
                                            "Inspection label",
                                            "Inspection rate",
                                            "MATCHPROP_Dimension"};

// Looks a class up by its registered name, so the tests can ask for rows of a class without
// including its header. The module has to be loaded first, since the lookup goes through the
// runtime class dictionary.
OdRxClass* rxClass(const wchar_t* name) {
  return odrxClassDictionary().getAt(name);
}

// The first request on a fresh module, then later ones: the flag counts only once the rows exist, a requested
// class outside the dimension base or an object of another class gets none, and the dynamic step comes after the
// static rows on every request that reaches them.
TEST(DimensionFrame, FirstCallFlagAndRequestedClass) {
  // What the flag does depends on whether the rows were built before, so the module is unloaded
  // and loaded again. Without this, a request made by an earlier test could count as the first
  // one.
  unloadModule();
  loadedModule();
  OdDbDatabasePtr db = newDrawing();
  auto line = OdDbLine::createObject();
  OdDbObjectId lineId = addEntity(db.get(), line.get());
  // Releasing the pointer closes the new entity, so that it can be opened again through its id
  // below. The dimension is released for the same reason.
  line.release();
  auto d = OdDbDimension::createObject();
  OdDbObjectId id = addEntity(db.get(), d.get());
  d.release();
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"Dimension"));
  EXPECT_TRUE(pe->HasDynamicProperties());

  // This has to be the first request for rows in the test. The flag is set, yet the whole list is
  // expected, because no rows exist so far. The same call further down gives a different answer.
  Rows first = requestRows(o.get(), nullptr, true);
  std::vector<std::string> expected = kBaseRows;
  expected.push_back("Annotative");
  EXPECT_EQ(first.namesFrom(), expected);
  // The style rows get their editors on every request that holds them.
  CVnPropertyDescription* style = first.byKey("Dim style");
  EXPECT_EQ(style->GetType().GetTypeCode(), CVnVariant::kObjectId);
  EXPECT_EQ(style->GetType().GetEditor(), CVnString(CVnPropertyType::kDimStyleGUID));
  EXPECT_EQ(first.byKey("TextStyle")->GetType().GetEditor(), CVnString(CVnPropertyType::kTextStyleGUID));
  EXPECT_EQ(first.byKey("MATCHPROP_Dimension")->GetVisibility(), 4);
  // A line asked of the dimension extension gets only the "General" ones.
  {
    OdDbObjectPtr l = lineId.openObject();
    CVnPropertiesContainer* c = nullptr;
    // The container comes back through the reference to a raw pointer and belongs to the caller,
    // so it goes into a unique_ptr before the first assertion that could leave the block.
    pe->GetPropertyNames(l.get(), c, l->isA(), nullptr, false);
    std::unique_ptr<CVnPropertiesContainer> owner(c);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetCount(), kGeneralRows);
  }

  Rows later = requestRows(o.get(), nullptr, true);
  // Index 0 makes namesFrom list the container from its very start. Now that the rows exist, a
  // flagged request holds no static row at all, not even the "General" ones.
  EXPECT_EQ(later.namesFrom(0), std::vector<std::string>{"Annotative"}) << "only the dynamic rows";
  // Dropping the flag brings the full list back, so the short answer above belongs to that one
  // request and is no lasting state of the object.
  EXPECT_EQ(requestRows(o.get(), nullptr, false).count(), first.count());
  // The requested class decides whether the dimension rows are added. The entity and line classes
  // leave just the "General" rows, while the dimension class and one derived from it give the same
  // count as a request without a class.
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnEntityPE")).count(), kGeneralRows);
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnLinePE")).count(), kGeneralRows) << "the line derives from the entity";
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnDimensionPE")).count(), first.count());
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnDimension2ArrowPE")).count(), first.count())
      << "a class derived from the dimension base passes its test";
}

// Gives each test one rotated dimension, held by id and not by an open pointer. The helpers open
// the object themselves for each read or write, so a test that keeps it open must release it
// before it writes through the id.
class DimensionBase : public DimensionTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because add() puts the dimension into the drawing that the base
    // prepares.
    DimensionTest::SetUp();
    id = add<OdDbRotatedDimension>();
  }
  OdDbObjectId id;
};

// The doubles and their checks: what is written, what is refused with which message, NaN nowhere.
TEST_F(DimensionBase, DoubleRowsAndTheirChecks) {
  // One write and its outcome: 5100 means the value was taken, -5001 that it was refused. A null
  // message means that no box may appear, which is possible for a refusal too, as with NaN for
  // "Text offset". Zero is the limit to watch: "Arrow size", "Dim Roundoff" and "Tolerance text
  // height" take it, "Text height" does not.
  struct Case {
    const char* row;
    double value;
    int result;
    const char* message;
  } const cases[] = {
      {"Arrow size", 0.0, 5100, nullptr},
      {"Arrow size", -0.5, -5001, "Value must be positive / Error"},
      {"Arrow size", NAN, -5001, "Value must be positive / Error"},
      {"Text height", 0.0, -5001, "Value must be positive / Error"},
      {"Text height", 0.25, 5100, nullptr},
      {"Text offset", -0.09, 5100, nullptr},
      {"Text offset", NAN, -5001, nullptr},
      {"Dim scale overall", 0.0, 5100, nullptr},
      {"Dim scale overall", -1.0, -5001, "Value must be non-negative / Error"},
      {"Dim Roundoff", 0.0, 5100, nullptr},
      {"Dim Roundoff", -0.5, -5001, "Value must be positive / Error"},
      {"Rotation", INFINITY, -5001, nullptr},
      {"Position x", NAN, -5001, nullptr},
      {"Tolerance limit lower", NAN, -5001, nullptr},
      {"Tolerance limit upper", NAN, -5001, nullptr},
      {"Tolerance text height", 0.0, 5100, nullptr},
      {"Tolerance text height", -1.0, -5001, "Value must be positive / Error"},
  };
  // The cases run on the same dimension, so each starts from what the earlier ones left. "Arrow
  // size" is set to 0.0 by the first case, and the refused -0.5 and NaN must then both leave 0.0
  // in place.
  for (const Case& c : cases) {
    CVnVariant before = read(id, c.row);
    EXPECT_EQ(write(id, c.row, CVnVariant(c.value, true)), c.result) << c.row << " " << c.value;
    // The boxes are fetched once per case, right after the write, because messages() returns those
    // shown since its last call. Skipping it in one case would charge that case's box to the next.
    std::vector<std::string> shown = messages();
    if (c.message) {
      EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.row;
    } else {
      EXPECT_TRUE(shown.empty()) << c.row;
    }
    if (c.result == 5100) {
      // Exact comparison is intended: an accepted value is stored and shown without rounding or
      // conversion, the negative text offset of -0.09 included.
      EXPECT_EQ(read(id, c.row).GetDouble(), c.value) << c.row;
    } else {
      EXPECT_EQ(read(id, c.row), before) << c.row << " unchanged";
    }
  }
  // The overall scale is a scale value; a negative gap reads as the basic dimension.
  EXPECT_FALSE(read(id, "Dim scale overall").GetDoubleFlag());
  EXPECT_TRUE(read(id, "Text height").GetDoubleFlag());
  // The last "Text offset" the table got accepted was -0.09, and the NaN after it was refused, so
  // the gap is still negative here. The check depends on that order of the cases.
  EXPECT_EQ(current(read(id, "Tolerance display")), "Basic");
}

// The stored angle and the shown one differ for negative input. -90 degrees is kept as -pi/2 in
// the dimension, but the row adds a full turn and shows 3*pi/2, so a value read back need not
// equal the value written.
TEST_F(DimensionBase, RotationShowsPositiveAndWritesAsGiven) {
  EXPECT_EQ(write(id, "Rotation", CVnVariant(-M_PI / 2, true)), 5100);
  EXPECT_DOUBLE_EQ(dim(id)->textRotation(), -M_PI / 2);
  EXPECT_DOUBLE_EQ(read(id, "Rotation").GetDouble(), 3 * M_PI / 2);
}

TEST_F(DimensionBase, TextPositionSwitchesToTheSetPositionEvenUnchanged) {
  edit(id, [](OdDbDimension* d) { d->setTextPosition(OdGePoint3d(12, 30, 5)); });
  // Setting the point directly does not by itself take the text off its default position. This is
  // the starting state that the next write has to change.
  EXPECT_TRUE(dim(id)->isUsingDefaultTextPosition());
  double x = read(id, "Position x").GetDouble();
  // Writing back the x just read leaves the point as it is, so the single logged call shows that
  // the switch to the set position does not depend on a changed coordinate.
  std::vector<std::string> log = writesDuring([&] { EXPECT_EQ(write(id, "Position x", CVnVariant(x, true)), 5100); });
  EXPECT_EQ(log, std::vector<std::string>{"useSetTextPosition"}) << "no point written";
  EXPECT_FALSE(dim(id)->isUsingDefaultTextPosition());
  EXPECT_EQ(write(id, "Position y", CVnVariant(7.0, true)), 5100);
  EXPECT_NEAR(read(id, "Position y").GetDouble(), 7.0, 1e-12);
  // Writing y must not disturb x, although both belong to one point. The small tolerance leaves
  // room for rounding in the coordinate calculations.
  EXPECT_NEAR(read(id, "Position x").GetDouble(), x, 1e-12);
}

TEST_F(DimensionBase, StylesMustOpenAsTheirRecords) {
  OdDbObjectId metric = addStyle(L"Metric");
  OdDbObjectId before = dim(id)->dimensionStyle();
  // A null id keeps the style; another record is refused.
  std::vector<std::string> log =
      writesDuring([&] { EXPECT_EQ(write(id, "Dim style", CVnVariant(OdDbObjectId())), 5100); });
  EXPECT_TRUE(log.empty());
  // The layer is a valid record of the wrong kind, so a check that merely asks whether the id
  // opens would not be enough.
  EXPECT_EQ(write(id, "Dim style", CVnVariant(db->getLayerZeroId())), -5001);
  EXPECT_EQ(dim(id)->dimensionStyle(), before);
  // Creates an override of the arrow size, so that the style change below has something to clear.
  edit(id, [](OdDbDimension* d) { d->setDimasz(0.5); });
  log = writesDuring([&] { EXPECT_EQ(write(id, "Dim style", CVnVariant(metric)), 5100); });
  // The vectors are compared in order: the style id is set first, then the style's data is loaded,
  // then the annotative state is taken from the style. Loading the data is also what removes the
  // override made above.
  EXPECT_EQ(log, (std::vector<std::string>{"setDimensionStyle", "setDimstyleData", "SetAnnotativeByStyle"}));
  EXPECT_EQ(dim(id)->dimensionStyle(), metric);
  EXPECT_FALSE(dim(id)->isDimVarOverridden(L"dimasz")) << "the style's values replace the overrides";
  // The same style again still makes the three calls.
  log = writesDuring([&] { EXPECT_EQ(write(id, "Dim style", CVnVariant(metric)), 5100); });
  EXPECT_EQ(log.size(), 3u);

  // The two style rows treat their input differently. A dimension style is refused here because it
  // is no text style record, and a null id, which "Dim style" accepts without writing, does clear
  // the text style below.
  EXPECT_EQ(write(id, "TextStyle", CVnVariant(metric)), -5001);
  EXPECT_EQ(write(id, "TextStyle", CVnVariant(db->getTextStyleStandardId())), 5100);
  EXPECT_EQ(dim(id)->dimtxsty(), db->getTextStyleStandardId());
  EXPECT_EQ(write(id, "TextStyle", CVnVariant(OdDbObjectId())), 5100);
  EXPECT_TRUE(dim(id)->dimtxsty().isNull());
}

// Follows the fill mode and the fill colour separately. Mode 0 shows no colour, mode 1 shows the
// foreground colour and mode 2 shows the stored colour. Starting from red in mode 0, the writes
// lead to mode 1 with red kept, mode 2 with green, and back to mode 0 with green kept.
TEST_F(DimensionBase, FillColorModes) {
  edit(id, [](OdDbDimension* d) {
    OdCmColor red;
    red.setColorIndex(1);
    d->setDimtfillclr(red);
    d->setDimtfill(0);
  });
  EXPECT_TRUE(read(id, "Fill color").GetColor().isNone()) << "no fill shows no colour whatever the colour holds";
  OdCmColor none, foreground(OdCmEntityColor::kForeground), green;
  none.setColorIndex(OdCmColor::kACInone);
  green.setColorIndex(3);
  EXPECT_EQ(write(id, "Fill color", CVnVariant(foreground)), 5100);
  EXPECT_EQ(dim(id)->dimtfill(), 1);
  // The background fill shows as the foreground colour, so writing back what the palette shows keeps it.
  EXPECT_TRUE(read(id, "Fill color").GetColor().isForeground());
  EXPECT_EQ(write(id, "Fill color", read(id, "Fill color")), 5100);
  EXPECT_EQ(dim(id)->dimtfill(), 1);
  EXPECT_EQ(dim(id)->dimtfillclr().colorIndex(), 1) << "mode 1 keeps the colour it does not use";
  EXPECT_EQ(write(id, "Fill color", CVnVariant(green)), 5100);
  EXPECT_EQ(dim(id)->dimtfill(), 2);
  EXPECT_EQ(dim(id)->dimtfillclr(), green);
  EXPECT_EQ(read(id, "Fill color").GetColor(), green);
  EXPECT_EQ(write(id, "Fill color", CVnVariant(none)), 5100);
  EXPECT_EQ(dim(id)->dimtfill(), 0);
  // Turning the fill off changes the mode alone. The green stays stored, as the red did in mode 1,
  // so reading the colour variable without the mode would give a fill that is not shown.
  EXPECT_EQ(dim(id)->dimtfillclr(), green);
}

TEST_F(DimensionBase, TextOverrideOfAConstraintAndItsLock) {
  EXPECT_EQ(write(id, "Text override", CVnVariant(L"<> max")), 5100);
  EXPECT_EQ(dim(id)->dimensionText(), OdString(L"<> max"));
  edit(id, [](OdDbDimension* d) { d->setConstraintObject(true); });
  // The write reports success although nothing changes, so the result code cannot tell a caller
  // whether the text was taken. The text itself has to be read.
  EXPECT_EQ(write(id, "Text override", CVnVariant(L"other")), 5100);
  EXPECT_EQ(dim(id)->dimensionText(), OdString(L"<> max")) << "the constraint owns its text";

  // The lock is built up one layer at a time. The row turns read-only when the dimension is a
  // constraint, the utilities are set, they hold a service, and that service is locked for this
  // drawing. Each missing layer must leave the row editable and must not fail.
  EXPECT_FALSE(readOnly(id, "Text override")) << "no constraint utilities";
  ConstraintUtils utils;
  DimConstraintService service;
  vnSetConstraintUtils(&utils);
  EXPECT_FALSE(readOnly(id, "Text override")) << "no service";
  utils.SetDimConstraintService(&service);
  EXPECT_FALSE(readOnly(id, "Text override"));
  service.SetTextOverrideLocked(db.get(), true);
  EXPECT_TRUE(readOnly(id, "Text override"));
  // The utilities are a local object registered through a global setter. They are taken out again
  // before the test ends, or later tests would reach a destroyed object.
  vnSetConstraintUtils(nullptr);
}

TEST_F(DimensionBase, SeparatorPostAndMovement) {
  EXPECT_EQ(write(id, "Decimal separator", CVnVariant(L",")), 5100);
  // The variable holds the character's code and not a string: a comma is 44. That is why the row
  // insists on exactly one character and refuses both the empty text and "ab".
  EXPECT_EQ(dim(id)->dimdsep(), 44);
  EXPECT_EQ(read(id, "Decimal separator"), CVnVariant(L","));
  for (const wchar_t* bad : {L"", L"ab"}) {
    EXPECT_EQ(write(id, "Decimal separator", CVnVariant(bad)), -5001);
    EXPECT_EQ(messages(), std::vector<std::string>{"Decimal separator must be one character / Error"});
  }
  // One edit of the combined prefix and suffix text, where "<>" marks the place of the measured
  // value. Text without the mark is all suffix: prefix "A" on "mm" must add the mark and give
  // "A<>mm", while suffix "cm" on "mm" needs none and gives "cm". With a mark present, only the
  // edited side is replaced.
  struct Post {
    const wchar_t* before;
    const char* row;
    const wchar_t* part;
    const wchar_t* after;
  } const posts[] = {
      {L"mm", "Dim prefix", L"A", L"A<>mm"},
      {L"mm", "Dim suffix", L"cm", L"cm"},
      {L"A<>mm", "Dim suffix", L"cm", L"A<>cm"},
      {L"<>mm", "Dim prefix", L"", L"<>mm"},
  };
  for (const Post& p : posts) {
    edit(id, [&](OdDbDimension* d) { d->setDimpost(p.before); });
    EXPECT_EQ(write(id, p.row, CVnVariant(p.part)), 5100);
    EXPECT_EQ(dim(id)->dimpost(), OdString(p.after)) << CVnString(p.before).toUtf8() << " " << p.row;
  }
  edit(id, [](OdDbDimension* d) { d->setDimpost(L"mm"); });
  // Reading follows the same rule as the writes above: without "<>" the prefix is empty and the
  // whole text is the suffix.
  EXPECT_EQ(read(id, "Dim prefix"), CVnVariant(L""));
  EXPECT_EQ(read(id, "Dim suffix"), CVnVariant(L"mm"));

  edit(id, [](OdDbDimension* d) { d->setDimtmove(1); });
  EXPECT_EQ(current(read(id, "Text movement")), "Move text, add leader");
  // The tag 5 is not on offer, so the write is refused and the movement set directly before stays
  // 1.
  EXPECT_EQ(write(id, "Text movement", element(L"Far away", 5)), -5001);
  EXPECT_EQ(dim(id)->dimtmove(), 1);
  EXPECT_EQ(write(id, "Text movement", choice(id, "Text movement", 2)), 5100);
  EXPECT_EQ(dim(id)->dimtmove(), 2);
}

// Every byte of zero suppression, through the rows that own each part of it: leading and trailing zeros go by
// the chosen entry's text, feet and inches by its tag, and every other bit stays.
TEST_F(DimensionBase, ZeroSuppressionTransitions) {
  // Describes one suppression byte: the rows that show it, their category and the accessors. The
  // member pointers let the same transitions run against the primary and the tolerance byte.
  struct Byte {
    const char* leading;
    const char* trailing;
    const char* category;
    OdUInt8 (OdDbDimension::*get)() const;
    void (OdDbDimension::*set)(OdUInt8);
  } const bytes[] = {
      {"Suppress leading zeros", "Suppress trailing zeros", "Primary UnitSystem", &OdDbDimension::dimzin,
       &OdDbDimension::setDimzin},
      {"Tolerance suppress leading zeros", "Tolerance suppress trailing zeros", "Tolerance", &OdDbDimension::dimtzin,
       &OdDbDimension::setDimtzin},
  };
  // A starting byte, the row to write, the chosen text and the byte expected afterwards. Leading
  // zeros own bit 4 and trailing zeros bit 8. From 13 (8+4+1), "No" for trailing clears the 8 and
  // leaves 5; from 3, "Yes" for leading adds 4 and gives 7, with the low two bits untouched.
  struct Case {
    int before;
    bool leading;  // else trailing
    const wchar_t* text;
    int after;
  } const cases[] = {
      {4, true, L"No", 0},   {4, true, L"Yes", 4},   {0, true, L"Yes", 4}, {0, true, L"No", 0},
      {13, false, L"No", 5}, {5, false, L"Yes", 13}, {3, true, L"Yes", 7}, {11, false, L"Yes", 11},
  };
  for (const Byte& b : bytes)
    for (const Case& c : cases) {
      edit(id, [&](OdDbDimension* d) { (d->*b.set)(static_cast<OdUInt8>(c.before)); });
      const char* row = c.leading ? b.leading : b.trailing;
      CVnVariant list = read(id, row, b.category);
      EXPECT_EQ(texts(list), (std::vector<std::string>{"Yes", "No"}));
      EXPECT_EQ(current(list), (c.before & (c.leading ? 4 : 8)) ? "Yes" : "No") << row;
      // The tag is the row's own bit whether the text is "Yes" or "No", so it names the bit, while
      // the text says whether to set or clear it.
      EXPECT_EQ(write(id, row, element(c.text, c.leading ? 4 : 8), b.category), 5100);
      EXPECT_EQ((dim(id).get()->*b.get)(), c.after) << row << " from " << c.before;
    }
  // An entry the row does not offer writes nothing.
  edit(id, [](OdDbDimension* d) { d->setDimzin(4); });
  EXPECT_EQ(write(id, "Suppress leading zeros", element(L"Yes", 8)), -5001);
  EXPECT_EQ(write(id, "Suppress leading zeros", element(L"Maybe", 4)), -5001);
  EXPECT_EQ(dim(id)->dimzin(), 4);
  EXPECT_FALSE(readOnly(id, "Suppress leading zeros"));
  EXPECT_FALSE(readOnly(id, "Tolerance suppress trailing zeros"));
}

TEST_F(DimensionBase, ToleranceDisplayReadsAndWrites) {
  // The variables of a dimension, the display they add up to, and which limit rows are locked. A
  // negative gap wins over a tolerance that is switched on. With the tolerance on, equal limits
  // read as symmetrical, and a difference of 1e-8 is already enough for a deviation. With both
  // switches off, unequal limits still read as "None".
  struct Reading {
    double gap;
    bool tol, lim;
    double tp, tm;
    const char* shows;
    bool lowerReadOnly, upperReadOnly;
  } const readings[] = {
      {-0.09, true, false, 0.1, 0.1, "Basic", true, true},
      {0.09, true, false, 0.1, 0.1, "Symmetrical", true, false},
      {0.09, true, false, 0.1, 0.1 + 1e-8, "Deviation", false, false},
      {0.09, false, true, 0.1, 0.2, "Limits", false, false},
      {0.09, false, false, 0.1, 0.2, "None", true, true},
  };
  for (const Reading& r : readings) {
    edit(id, [&](OdDbDimension* d) {
      d->setDimgap(r.gap);
      d->setDimtol(r.tol);
      d->setDimlim(r.lim);
      d->setDimtp(r.tp);
      d->setDimtm(r.tm);
    });
    EXPECT_EQ(current(read(id, "Tolerance display")), r.shows);
    // The lower limit is locked while symmetrical because it follows the upper one. The precision
    // row shares the upper limit's answer in all five readings.
    EXPECT_EQ(readOnly(id, "Tolerance limit lower"), r.lowerReadOnly) << r.shows;
    EXPECT_EQ(readOnly(id, "Tolerance limit upper"), r.upperReadOnly) << r.shows;
    EXPECT_EQ(readOnly(id, "Tolerance precision"), r.upperReadOnly) << r.shows;
  }
  // One choice of display and what it does to the gap and the lower limit. Tag 1 copies the upper
  // limit, so 0.1 becomes 0.2. Tag 2 on equal limits moves the lower one to 0.2 + 1e-8, since it
  // would otherwise read back as symmetrical. Tag 4 makes the gap negative, and tags 0 and 3 make
  // a negative gap positive again.
  struct Write {
    double gap, tp, tm;
    int tag;
    int result;
    double gapAfter, tmAfter;
    const char* shows;
  } const writes[] = {
      {-0.09, 0.2, 0.1, 0, 5100, 0.09, 0.1, "None"},
      {0.09, 0.2, 0.1, 1, 5100, 0.09, 0.2, "Symmetrical"},
      {0.09, 0.2, 0.2, 2, 5100, 0.09, 0.2 + 1e-8, "Deviation"},
      {-0.09, 0.2, 0.1, 3, 5100, 0.09, 0.1, "Limits"},
      {0.09, 0.2, 0.1, 4, 5100, -0.09, 0.1, "Basic"},
      // A gap of 0 cannot box the text; a tag outside the list changes nothing, the gap's sign included.
      {0.0, 0.2, 0.1, 4, -5001, 0.0, 0.1, "None"},
      {-0.09, 0.2, 0.1, 7, -5001, -0.09, 0.1, "Basic"},
  };
  for (const Write& w : writes) {
    edit(id, [&](OdDbDimension* d) {
      d->setDimgap(w.gap);
      d->setDimtol(false);
      d->setDimlim(false);
      d->setDimtp(w.tp);
      d->setDimtm(w.tm);
    });
    // The text "x" matches no entry, so the tag alone selects the display. This differs from the
    // zero-suppression rows, where the text counts as well.
    EXPECT_EQ(write(id, "Tolerance display", element(L"x", w.tag)), w.result) << w.tag;
    EXPECT_DOUBLE_EQ(dim(id)->dimgap(), w.gapAfter) << w.tag;
    EXPECT_DOUBLE_EQ(dim(id)->dimtm(), w.tmAfter) << w.tag;
    EXPECT_EQ(current(read(id, "Tolerance display")), w.shows) << w.tag;
  }
  // The upper limit carries the lower one along while symmetrical.
  edit(id, [](OdDbDimension* d) {
    d->setDimgap(0.09);
    d->setDimtol(true);
    d->setDimtp(0.1);
    d->setDimtm(0.1);
  });
  EXPECT_EQ(write(id, "Tolerance limit upper", CVnVariant(0.3, true)), 5100);
  EXPECT_DOUBLE_EQ(dim(id)->dimtm(), 0.3);
  // Setting the lower limit apart from the upper turns the display into a deviation (0.3 against
  // 0.1), so the next write to the upper limit must leave the 0.1 alone.
  edit(id, [](OdDbDimension* d) { d->setDimtm(0.1); });
  EXPECT_EQ(write(id, "Tolerance limit upper", CVnVariant(0.4, true)), 5100);
  EXPECT_DOUBLE_EQ(dim(id)->dimtm(), 0.1);
  EXPECT_DOUBLE_EQ(dim(id)->dimtp(), 0.4);
}

// The display and the read-only tests of the limit rows within one request: the rows of a dimension open for write
// follow each write; the rows of one open for read follow a write made through another opening.
TEST_F(DimensionBase, ToleranceRowsFollowWritesWithinOneRequest) {
  // One display choice and the state that must follow at once. The steps build on each other: for
  // instance, the symmetrical step makes the limits equal, and the later deviation step has to
  // separate them again.
  struct Step {
    int tag;
    const char* shows;
    bool lowerReadOnly, upperReadOnly;
  } const steps[] = {{3, "Limits", false, false},
                     {1, "Symmetrical", true, false},
                     {0, "None", true, true},
                     {2, "Deviation", false, false},
                     {4, "Basic", true, true}};
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  // The rows are requested once and reused for all steps, so an answer remembered from the time of
  // the request would show up as a failure.
  Rows rows = requestRows(o.get());
  auto readOnlyRow = [&](const char* key) {
    CVnPropertyDescription* d = rows.byKey(key);
    return d->GetIsReadOnlyMethod()(o.get(), d);
  };
  for (const Step& s : steps) {
    EXPECT_EQ(set(o.get(), rows.byKey("Tolerance display"), element(L"x", s.tag)), 5100) << s.shows;
    EXPECT_EQ(current(get(o.get(), rows.byKey("Tolerance display"))), s.shows);
    EXPECT_EQ(readOnlyRow("Tolerance limit lower"), s.lowerReadOnly) << s.shows;
    EXPECT_EQ(readOnlyRow("Tolerance limit upper"), s.upperReadOnly) << s.shows;
  }
  // The alternate unit rows obey the same rule with another switch: format and precision are
  // locked at 0 and free at 1. Going back to 1 shows that the lock is lifted again.
  for (int alt : {1, 0, 1}) {
    EXPECT_EQ(set(o.get(), rows.byKey("Alt enabled"), element(L"x", alt)), 5100) << alt;
    for (const char* row : {"Alt format", "Alt precision"}) EXPECT_EQ(readOnlyRow(row), alt == 0) << row << alt;
  }
  // The dimension is open for write through this pointer, so it has to be closed before edit() can
  // open it by id.
  o.release();
  // The last step left the display at "Basic" with a negative gap. Restoring a positive gap with
  // both switches off gives "None", the state in which the lower limit is locked.
  edit(id, [](OdDbDimension* d) {
    d->setDimgap(0.09);
    d->setDimtol(false);
    d->setDimlim(false);
  });
  OdDbObjectPtr reader = id.openObject();
  Rows shown = requestRows(reader.get());
  // The same description is asked before and after the edit, without a new request. Its answer has
  // to change from locked to free once the limits are switched on.
  CVnPropertyDescription* lower = shown.byKey("Tolerance limit lower");
  EXPECT_TRUE(lower->GetIsReadOnlyMethod()(reader.get(), lower));
  edit(id, [](OdDbDimension* d) { d->setDimlim(true); });
  EXPECT_FALSE(lower->GetIsReadOnlyMethod()(reader.get(), lower)) << "written through another opening";
  EXPECT_EQ(current(get(reader.get(), shown.byKey("Tolerance display"))), "Limits");
}

TEST_F(DimensionBase, PositionAndPrecisionOfTolerances) {
  edit(id, [](OdDbDimension* d) {
    d->setDimtolj(2);
    d->setDimtdec(3);
  });
  EXPECT_EQ(current(read(id, "Tolerance pos vert")), "Top");
  // The entry is shown as a sample number, so a precision of 3 appears as three decimals. The list
  // has nine entries, and the tag 9 tried below is not among them.
  EXPECT_EQ(current(read(id, "Tolerance precision")), "0.000");
  EXPECT_EQ(texts(read(id, "Tolerance precision")).size(), 9u);
  for (const char* row : {"Tolerance pos vert", "Tolerance precision"}) {
    EXPECT_EQ(write(id, row, element(L"?", 9)), -5001) << row;
    EXPECT_EQ(write(id, row, choice(id, row, 0)), 5100) << row;
  }
  EXPECT_EQ(dim(id)->dimtolj(), 0);
  EXPECT_EQ(dim(id)->dimtdec(), 0);
}

TEST_F(DimensionBase, InspectionFrame) {
  EXPECT_EQ(current(read(id, "Inspection frame")), "Off");
  EXPECT_EQ(write(id, "Inspection frame", choice(id, "Inspection frame", 1)), 5100);
  EXPECT_TRUE(dim(id)->inspection());
  // The text "On" fits, but the tag 7 does not, so the choice is refused and the frame stays on.
  EXPECT_EQ(write(id, "Inspection frame", element(L"On", 7)), -5001);
  EXPECT_TRUE(dim(id)->inspection());
  edit(id, [](OdDbDimension* d) { d->setInspectionFrame(1 | 16); });
  EXPECT_EQ(current(read(id, "Inspection frame shape")), "Round");
  EXPECT_EQ(write(id, "Inspection frame shape", choice(id, "Inspection frame shape", 2)), 5100);
  // The shape shares its variable with the flags for label and rate. Changing the shape from 1 to
  // 2 replaces the shape bit and has to carry the label's 16 along, so 17 becomes 18.
  EXPECT_EQ(dim(id)->inspectionFrame(), 2 | 16);
  EXPECT_EQ(write(id, "Inspection frame shape", element(L"Oval", 3)), -5001);
  EXPECT_EQ(dim(id)->inspectionFrame(), 2 | 16);

  edit(id, [](OdDbDimension* d) {
    // The value 4 lacks the label flag of 16, so "A1" is stored but reads as empty. Writing "B2"
    // stores the text and adds the flag, giving 20, after which the label is shown. The rate then
    // adds 32 in the same way, for 52.
    d->setInspectionFrame(4);
    d->setInspectionLabel(L"A1");
  });
  EXPECT_EQ(read(id, "Inspection label"), CVnVariant(L"")) << "not shown without its flag";
  EXPECT_EQ(write(id, "Inspection label", CVnVariant(L"B2")), 5100);
  EXPECT_EQ(dim(id)->inspectionFrame(), 4 | 16);
  EXPECT_EQ(read(id, "Inspection label"), CVnVariant(L"B2"));
  EXPECT_EQ(write(id, "Inspection rate", CVnVariant(L"")), 5100);
  EXPECT_EQ(dim(id)->inspectionFrame(), 4 | 16 | 32) << "an empty rate still sets its flag";
}

TEST_F(DimensionBase, AssociativeAnswersNoForAnythingButAnAssociatedDimension) {
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* associative = rows.byKey("Associative");
  // The row has no setter at all, and its read-only method agrees. The value is derived from the
  // dimension's extension dictionary, as the end of this test shows.
  EXPECT_EQ(associative->GetSetMethod(), nullptr);
  EXPECT_TRUE(associative->GetIsReadOnlyMethod()(o.get(), associative));
  EXPECT_EQ(get(o.get(), associative), CVnVariant(L"No"));
  EXPECT_EQ(get(nullptr, associative), CVnVariant(L"No"));
  EXPECT_EQ(get(db->getLayerZeroId().objectUnopened(), associative), CVnVariant(L"No"));
  o.release();
  {
    OdDbObjectPtr w = id.openObject(OdDb::kForWrite);
    w->createExtensionDictionary();
    OdDbDictionaryPtr dict = OdDbDictionary::cast(w->extensionDictionary().openObject(OdDb::kForWrite).get());
    // The entry points at a layer and still yields "Yes", so what the row tests is the presence of
    // the key and not the kind of object behind it. The block closes the dimension and the
    // dictionary before the row is read.
    dict->setAt(L"ACAD_DIMASSOC", db->getLayerZeroId());
  }
  EXPECT_EQ(read(id, "Associative"), CVnVariant(L"Yes"));
}

TEST_F(DimensionBase, AnnotativeRowsBeforeAndAfterTheSwitch) {
  {
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    // The scale row exists just for an annotative dimension, so a request made before the switch
    // must not offer it. The block closes the reader so that the write below can open the
    // dimension.
    EXPECT_EQ(rows.dynamicNames(), std::vector<std::string>{"Annotative"});
    CVnPropertyDescription* annotative = rows.byKey("Annotative", "Misc");
    EXPECT_EQ(current(get(o.get(), annotative)), "No");
  }
  std::vector<std::string> log =
      writesDuring([&] { EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), 5100); });
  EXPECT_EQ(log, std::vector<std::string>{"UpdateDimensionsOverrides"}) << "the services switch it; nothing else";
  OdDbObjectPtr o = id.openObject();
  // The rows are requested anew after the switch, since the dynamic rows depend on the dimension's
  // state at the time of the request.
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.dynamicNames(), (std::vector<std::string>{"Annotative", "Annotative Scale"}));
  CVnPropertyDescription* scale = rows.byKey("Annotative Scale", "Misc");
  EXPECT_EQ(current(get(o.get(), rows.byKey("Annotative", "Misc"))), "Yes");
  EXPECT_EQ(get(o.get(), scale).GetString(), CVnString(L"1:1"));
  EXPECT_EQ(scale->GetDarkIcon(), CVnString(L":/Misc/svg_icons/Misc/Misc_annotative.svg"));
  EXPECT_EQ(scale->GetDescription(), CVnString(L"Edit annotation scales"));
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), scale));
  EXPECT_TRUE(readOnly(id, "Dim scale overall")) << "the annotation scale sets the overall scale";
  // No object: no scale to read, and read-only.
  EXPECT_EQ(get(nullptr, scale), CVnVariant(CVnString()));
  EXPECT_TRUE(scale->GetIsReadOnlyMethod()(nullptr, scale));
  EXPECT_FALSE(rows.byKey("Dim scale overall")->GetIsReadOnlyMethod()(nullptr, rows.byKey("Dim scale overall")));
  // The reader is closed here because the writes below open the dimension by its id.
  o.release();
  EXPECT_EQ(write(id, "Annotative Scale", CVnVariant(L"1:2"), "Misc"), 5100);
  EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 0)), 5100);
  EXPECT_FALSE(dim(id)->isAnnotative());
  // A bare integer is refused even though 1 was a valid choice above: the row expects a list
  // element, not its number.
  EXPECT_EQ(write(id, "Annotative", CVnVariant(1)), -5001);
}

TEST_F(DimensionBase, MatchPropertiesCopiesStyleAndValues) {
  OdDbObjectId metric = addStyle(L"Metric");
  OdDbObjectId source = add<OdDbRotatedDimension>();
  edit(source, [&](OdDbDimension* d) {
    // The arrow size is set after the style, as an override on top of it. For 0.7 to arrive at the
    // target, the copy must apply the values after the style, because assigning a style replaces
    // the overrides.
    d->setDimensionStyle(metric);
    d->setDimasz(0.7);
    d->setDimzin(12);
  });
  EXPECT_EQ(write(id, "MATCHPROP_Dimension", CVnVariant(source), "MATCHPROP"), 5100);
  EXPECT_EQ(dim(id)->dimensionStyle(), metric);
  EXPECT_EQ(dim(id)->dimasz(), 0.7);
  EXPECT_EQ(dim(id)->dimzin(), 12);
  auto line = OdDbLine::createObject();
  OdDbObjectId lineId = addEntity(db.get(), line.get());
  line.release();
  // The source has to be a dimension. A line and a null id are both refused.
  EXPECT_EQ(write(id, "MATCHPROP_Dimension", CVnVariant(lineId), "MATCHPROP"), -5001);
  EXPECT_EQ(write(id, "MATCHPROP_Dimension", CVnVariant(OdDbObjectId()), "MATCHPROP"), -5001);
}

// The style row is the class's own description, retyped whichever request of which kind reaches it first, and
// stays so on the requests that follow, with and without the flag.
TEST_F(DimensionBase, TheStyleRowIsRetypedOnEveryPath) {
  // A way to make a dimension and the sequence of flags to request its rows with. The module is
  // not reloaded between cases, so a later case of the same class meets rows that already exist.
  struct Case {
    const char* what;
    std::function<OdDbObjectId()> add;
    std::vector<bool> flags;
  } const cases[] = {
      {"rotated, flag first", [&] { return add<OdDbRotatedDimension>(); }, {true, false, true}},
      {"rotated, plain first", [&] { return add<OdDbRotatedDimension>(); }, {false, true, false}},
      {"base", [&] { return addDimension(); }, {true, false}},
  };
  for (const Case& c : cases) {
    OdDbObjectPtr o = c.add().openObject();
    for (bool flag : c.flags) {
      Rows rows = requestRows(o.get(), nullptr, flag);
      // The lookup may find nothing, which is a valid outcome here, so the result is tested before
      // use. The name is translated first because the rows are searched by their shown text.
      CVnPropertyDescription* style = rows.lookup(vnTestTr("property_types", "Dim style"));
      // A flagged request after the class's first one adds the dynamic rows only.
      if (!style) {
        // A missing style row is accepted for a flagged request alone. If a plain request lacked
        // it, this check would fail instead of the case being skipped quietly.
        EXPECT_TRUE(flag) << c.what;
        continue;
      }
      EXPECT_EQ(style->GetType().GetTypeCode(), CVnVariant::kObjectId) << c.what << " " << flag;
      EXPECT_EQ(style->GetType().GetEditor(), CVnString(CVnPropertyType::kDimStyleGUID)) << c.what << " " << flag;
      // Compares pointers: the search by shown name and the one by key and category must reach the
      // same description object, not a second copy with a different type.
      EXPECT_EQ(rows.byKey("Dim style", "Misc"), style) << c.what;
    }
  }
}

}  // namespace
