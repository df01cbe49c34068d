// The aligned and rotated dimension kinds: their frame, the linear row set after the two-arrow rows, and their
// listings.
#include <cmath>

#include "../dimensions/DimensionFixture.h"
#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDictionary.h"
#include "DbOrdinateDimension.h"
#include "DbRotatedDimension.h"
#include "VnConstraints.h"

namespace {
using namespace vndimtest;

// Index of the first linear row in a full request, and also the row count when only the bases'
// rows are there. The last 25 are what CVnDimension2ArrowPE adds to the kGeneralRows + 34 rows
// that a request for CVnDimension1ArrowPE returns, so a row added to either base moves this
// number.
constexpr int kBaseAndTwoArrowRows = kGeneralRows + 33 + 1 + 25;

// Looked up by name at the time of the call and not kept, which matters in Frame: the module is
// unloaded and loaded again there before the first lookup.
OdRxClass* rxClass(const wchar_t* name) {
  return odrxClassDictionary().getAt(name);
}

// One dimension kind as a test parameter. The display name is checked against GetClassName and
// also becomes the suffix of the test's name, so it must be unique within a table and made of
// letters, digits or underscores, as googletest requires.
struct Kind {
  const wchar_t* extension;
  const char* displayName;
  // The address of desc, not its result: the tables are filled during static initialization, while
  // the class itself is asked for only in addKind, when a test is running.
  OdRxClass* (*sdk)();
};
// kRowSetKinds below copies the first two entries by index, so this table must stay defined before
// it and keep both.
const Kind kKinds[] = {{L"CVnAlignedDimensionPE", "AlignedDimension", &OdDbAlignedDimension::desc},
                       {L"CVnRotatedDimensionPE", "RotatedDimension", &OdDbRotatedDimension::desc}};

// Adds the parameter to the common fixture, so that one test body runs for each Kind through
// GetParam().
class LinearKinds : public DimensionTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // Creates the object through its class descriptor, since the type is known only at run time. The
  // smart pointer o keeps the new object alive until addEntity has put it into the fixture's
  // drawing.
  OdDbObjectId addKind() {
    OdRxObjectPtr o = GetParam().sdk()->create();
    return addEntity(db.get(), OdDbEntity::cast(o.get()).get());
  }
};

// The first call with an object of another kind builds the rows but adds none; a later call with the flag adds
// none; a requested class of a base gets that base's rows only.
TEST_P(LinearKinds, Frame) {
  // Rows are built on the first request, so the module is reloaded to make the GetPropertyNames
  // call below the first one, whatever tests ran earlier in the process.
  unloadModule();
  loadedModule();
  OdDbObjectId id = addKind();
  // A plain OdDbDimension is the object of another kind: it has the dimension base but is neither
  // aligned nor rotated.
  OdDbObjectId other = add<OdDbDimension>();
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->isA(), rxClass(GetParam().extension));
  EXPECT_EQ(pe->isA()->myParent(), rxClass(L"CVnDimension2ArrowPE"));
  EXPECT_EQ(pe->GetClassName(nullptr), CVnString(QString::fromUtf8(GetParam().displayName)));
  EXPECT_TRUE(pe->HasDynamicProperties());
  {
    OdDbObjectPtr d = other.openObject();
    CVnPropertiesContainer* c = nullptr;
    // The extension comes from the kind's own object but is handed the plain dimension. Its bases
    // accept that object and add their rows; the linear rows must stay out although this call is
    // the one that builds them.
    pe->GetPropertyNames(d.get(), c, d->isA(), nullptr, false);
    // The container is allocated by the call and belongs to the caller, so it goes into an owner
    // at once and is freed at the end of the block.
    std::unique_ptr<CVnPropertiesContainer> owner(c);
    EXPECT_EQ(c->GetCount(), kBaseAndTwoArrowRows) << "the bases' rows, none of the kind's";
  }
  // The second request, now with the kind's own object, must still find the linear rows after a
  // first call that added none. The comparison runs to the end of the list, so an extra row after
  // them fails too.
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(kBaseAndTwoArrowRows), linearRowNames());
  EXPECT_EQ(rows.dynamicNames(), std::vector<std::string>{"Annotative"}) << "once";
  EXPECT_EQ(requestRows(o.get(), nullptr, true).namesFrom(0), std::vector<std::string>{"Annotative"});
  // The three class requests differ by 25 each: kGeneralRows + 34 for the one-arrow base, + 59 for
  // the two-arrow base and + 84 for the kind's own class, which appends its 25 linear rows.
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnDimension2ArrowPE")).count(), kBaseAndTwoArrowRows);
  EXPECT_EQ(requestRows(o.get(), rxClass(GetParam().extension)).count(), kBaseAndTwoArrowRows + 25);
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnDimension1ArrowPE")).count(), kGeneralRows + 34);
  // The linear rows leave their type code unspecified and their visibility 0; the row's name in
  // the failure text tells which one departs from that.
  for (int i = kBaseAndTwoArrowRows; i < rows.count(); ++i) {
    EXPECT_EQ(rows.at(i)->GetType().GetTypeCode(), CVnVariant::kUnspecified) << rows.at(i)->GetName().toUtf8();
    EXPECT_EQ(rows.at(i)->GetVisibility(), 0);
  }
}

// The linear row set as one table of settings: the same reading whichever kind shows it, and nothing for a
// dimension of another kind.
TEST_P(LinearKinds, RowSet) {
  OdDbObjectId id = addKind();
  // Only the second extension point is set, so 12.5 relies on the first point and the rotation
  // keeping their defaults. The setter is not on OdDbDimension, hence the cast to whichever kind
  // the parameter chose.
  edit(id, [](OdDbDimension* d) {
    // Measured along world X by either kind: 12.5.
    if (OdDbAlignedDimensionPtr a = OdDbAlignedDimension::cast(d); !a.isNull())
      a->setXLine2Point(OdGePoint3d(12.5, 0, 0));
    else
      OdDbRotatedDimension::cast(d)->setXLine2Point(OdGePoint3d(12.5, 0, 0));
    // Linear unit 5 makes precision read as a fraction: dimdec 3 stands for 1/2^3 and is shown as
    // "0 1/8". It is also what makes "Fractional type" editable below.
    d->setDimlunit(5);
    d->setDimdec(3);
    d->setDimzin(1 | 4);
    d->setDimlfac(-2.0);
    d->setDimapost(L"mm");
  });
  // The row gives the raw distance: the dimlfac of -2.0 set above does not turn 12.5 into 25 or
  // change its sign.
  EXPECT_EQ(read(id, "Measurement"), CVnVariant(12.5, true));
  EXPECT_TRUE(readOnly(id, "Measurement"));
  EXPECT_EQ(current(read(id, "Precision")), "0 1/8");
  EXPECT_FALSE(readOnly(id, "Fractional type"));
  EXPECT_EQ(read(id, "Dim scale linear"), CVnVariant(-2.0, false));
  // A write answers 5100 when it is accepted and -5001 when it is refused. A zero factor is
  // refused with a message as well, while the negative one set above is a legal value.
  EXPECT_EQ(write(id, "Dim scale linear", CVnVariant(0.0, true)), -5001);
  EXPECT_EQ(messages(), std::vector<std::string>{"Value must be non-zero / Error"});
  EXPECT_EQ(write(id, "Suppress zero feet", choice(id, "Suppress zero feet", 1)), 5100);
  // The low two bits of dimzin hold one joint choice for feet and inches: 1 shows both zeros, 3
  // suppresses zero feet only. Turning feet suppression on therefore moves them from 1 to 3, bit 4
  // stays, and 5 becomes 7; zero inches still read "No".
  EXPECT_EQ(dim(id)->dimzin(), 3 | 4);
  EXPECT_EQ(current(read(id, "Suppress zero inches")), "No");
  EXPECT_EQ(dim(id)->dimtzin(), 0) << "the tolerance byte is another row's";
  EXPECT_TRUE(readOnly(id, "Alt prefix"));
  // Switching alternate units on is what unlocks "Alt prefix", so this write has to come before
  // the prefix is written.
  EXPECT_EQ(write(id, "Alt enabled", choice(id, "Alt enabled", 1)), 5100);
  EXPECT_FALSE(readOnly(id, "Alt prefix"));
  EXPECT_EQ(write(id, "Alt prefix", CVnVariant(L"~")), 5100);
  // The stored "mm" had no [] marker and counts as the suffix. Writing the prefix puts "~" and the
  // marker in front of it and must not lose it.
  EXPECT_EQ(dim(id)->dimapost(), OdString(L"~[]mm"));
  EXPECT_EQ(write(id, "Alt suppress leading zeros", element(L"Yes", 4)), 5100);
  EXPECT_EQ(dim(id)->dimaltz(), 4);
  EXPECT_EQ(write(id, "Dim UnitSystem", element(L"?", 6)), -5001);

  // A row of this kind given a dimension of another kind answers nothing and writes nothing.
  OdDbObjectPtr o = id.openObject();
  // The descriptions come from the kind's own object and are then used on a plain dimension, a
  // pairing that a normal request for that dimension would not produce.
  Rows rows = requestRows(o.get());
  OdDbObjectId plain = add<OdDbDimension>();
  // Opened for write, so the refusals below cannot come from the open mode.
  OdDbObjectPtr p = plain.openObject(OdDb::kForWrite);
  for (const char* row : {"Precision", "Alt format", "Tolerance suppress zero feet", "Dim scale linear"}) {
    CVnPropertyDescription* d = rows.byKey(row);
    EXPECT_TRUE(get(p.get(), d).IsEmpty()) << row;
    // The value written is the one the row has just read from its own kind. It is acceptable in
    // itself, so -5001 can only be due to the object.
    EXPECT_EQ(set(p.get(), d, read(id, row)), -5001) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinearKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& p) { return std::string(p.param.displayName); });

// The linear row set as one table of settings over the four kinds that show it: each write from the same start,
// its result and what it stores, whichever kind is edited.
const Kind kRowSetKinds[] = {kKinds[0],
                             kKinds[1],
                             {L"CVnArcDimensionPE", "ArcLengthDimension", &OdDbArcDimension::desc},
                             {L"CVnOrdinateDimensionPE", "OrdinateDimension", &OdDbOrdinateDimension::desc}};

// A suite of its own, so that it can be instantiated over four kinds while Frame and RowSet stay
// with two: Frame counts on the two-arrow rows, which an ordinate dimension does not have. It
// takes over addKind and the parameter unchanged.
class LinearRowSet : public LinearKinds {};

// Each case gets a new dimension with the same start values, so cases are independent of their
// order and a refused write can be recognized by the start value still being there.
TEST_P(LinearRowSet, Settings) {
  using Stored = double (*)(const OdDbDimension*);
  // A choice is looked up for the given dimension and row. An element is built from a label and a
  // tag alone, so it can carry a tag the row does not accept, such as precision 99.
  enum Value { kChoice, kElement, kDouble };
  struct Case {
    const char* row;
    Value how;
    double value;  // the tag of a choice or an element, or the number written
    int result;
    // Reads the one setting the row writes. Integers and flags are converted to double so that a
    // single expected column serves all cases; the lambdas capture nothing, which lets them
    // convert to this function pointer.
    Stored stored;
    double expected;  // the stored value afterwards; a refusal leaves the start's
  } const cases[] = {
      {"Dim scale linear", kDouble, 2.5, 5100, [](const OdDbDimension* d) { return d->dimlfac(); }, 2.5},
      {"Dim scale linear", kDouble, 0.0, -5001, [](const OdDbDimension* d) { return d->dimlfac(); }, -2.0},
      {"Dim scale linear", kDouble, NAN, -5001, [](const OdDbDimension* d) { return d->dimlfac(); }, -2.0},
      {"Dim scale linear", kDouble, INFINITY, -5001, [](const OdDbDimension* d) { return d->dimlfac(); }, -2.0},
      {"Alt round", kDouble, 0.25, 5100, [](const OdDbDimension* d) { return d->dimaltrnd(); }, 0.25},
      {"Alt round", kDouble, -0.5, -5001, [](const OdDbDimension* d) { return d->dimaltrnd(); }, 0.0},
      {"Alt round", kDouble, NAN, -5001, [](const OdDbDimension* d) { return d->dimaltrnd(); }, 0.0},
      {"Alt scale", kDouble, 25.4, 5100, [](const OdDbDimension* d) { return d->dimaltf(); }, 25.4},
      {"Alt scale", kDouble, 0.0, -5001, [](const OdDbDimension* d) { return d->dimaltf(); }, 1.5},
      {"Alt scale", kDouble, -INFINITY, -5001, [](const OdDbDimension* d) { return d->dimaltf(); }, 1.5},
      {"Precision", kChoice, 3, 5100, [](const OdDbDimension* d) { return double(d->dimdec()); }, 3},
      {"Precision", kElement, 99, -5001, [](const OdDbDimension* d) { return double(d->dimdec()); }, 1},
      {"Dim UnitSystem", kElement, 6, -5001, [](const OdDbDimension* d) { return double(d->dimlunit()); }, 2},
      {"Suppress zero feet", kChoice, 1, 5100, [](const OdDbDimension* d) { return double(d->dimzin()); }, 7},
      {"Alt enabled", kChoice, 1, 5100, [](const OdDbDimension* d) { return double(d->dimalt()); }, 1},
      {"Alt enabled", kElement, 2, -5001, [](const OdDbDimension* d) { return double(d->dimalt()); }, 0},
      {"Alt suppress leading zeros", kElement, 4, 5100, [](const OdDbDimension* d) { return double(d->dimaltz()); }, 4},
      {"Alt precision", kChoice, 4, 5100, [](const OdDbDimension* d) { return double(d->dimaltd()); }, 4},
      {"Alt precision", kElement, 42, -5001, [](const OdDbDimension* d) { return double(d->dimaltd()); }, 2},
  };
  for (const Case& c : cases) {
    OdDbObjectId id = addKind();
    // Each accepted case writes something other than its start value, so a write that reports 5100
    // but stores nothing fails: dimaltd goes from 2 to 4, and dimzin from 1 | 4 = 5 to 7.
    edit(id, [](OdDbDimension* d) {
      d->setDimlfac(-2.0);
      d->setDimaltrnd(0.0);
      d->setDimaltf(1.5);
      d->setDimlunit(2);
      d->setDimdec(1);
      d->setDimzin(1 | 4);
      d->setDimalt(false);
      d->setDimaltz(0);
      d->setDimaltd(2);
    });
    int tag = static_cast<int>(c.value);
    // Elements expected to pass carry the label "Yes", which fits the one such case, "Alt suppress
    // leading zeros" with tag 4. Those expected to fail carry "?".
    CVnVariant v = c.how == kChoice    ? choice(id, c.row, tag)
                   : c.how == kElement ? element(c.result > 0 ? L"Yes" : L"?", tag)
                                       : CVnVariant(c.value, true);
    std::string where = std::string(c.row) + " " + std::to_string(c.value);
    EXPECT_EQ(write(id, c.row, v), c.result) << where;
    // Read through a newly opened object, and checked after refusals too: a row that answered
    // -5001 but had already changed the setting would show here.
    EXPECT_EQ(c.stored(dim(id).get()), c.expected) << where;
    // Refusals may raise a message, as a zero "Dim scale linear" does in RowSet. The texts are not
    // part of this table, so the result is not checked.
    messages();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinearRowSet, ::testing::ValuesIn(kRowSetKinds),
                         [](const ::testing::TestParamInfo<Kind>& p) { return std::string(p.param.displayName); });

// The listings: header, annotation, constraint lines, "related", the kind, its points as stored, the text, the
// style's name and the overrides.
class Listings : public DimensionTest {};

// Keeps one label per line in the same order, so a position found in the labels is also the index
// of that line in the listing.
std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (const CVnPrintLine& l : lines) out.push_back(l.label.toUtf8());
  return out;
}

TEST_F(Listings, AlignedAndRotated) {
  OdDbObjectId style = addStyle(L"Plain");
  OdDbObjectId aligned = add<OdDbAlignedDimension>();
  {
    OdDbAlignedDimensionPtr d = OdDbAlignedDimension::cast(aligned.openObject(OdDb::kForWrite).get());
    d->setXLine1Point(OdGePoint3d(1, 2, 0));
    d->setXLine2Point(OdGePoint3d(5, 2, 0));
    d->setDimLinePoint(OdGePoint3d(5, 4, 0));
    d->setTextPosition(OdGePoint3d(3, 4, 0));
    d->setDimensionStyle(style);
    // A text height set on the dimension itself, not in its style, is what brings up the last two
    // expected lines, "Dimension style overrides" and "DIMTXT".
    d->setDimtxt(0.3);
    d->setConstraintObject(true);
  }
  // Both objects live on the stack and are registered by address, so they must outlive the
  // listing.
  ConstraintUtils utils;
  DimConstraintService service;
  utils.SetDimConstraintService(&service);
  vnSetConstraintUtils(&utils);
  OdDbObjectPtr o = aligned.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  // Unregistered right after the listing and before the first ASSERT, which would leave the test
  // early and let the global pointer outlive utils.
  vnSetConstraintUtils(nullptr);
  std::vector<std::string> got = labels(lines);
  ASSERT_GE(got.size(), 4u);
  got.erase(got.begin(), got.begin() + static_cast<long>(got.size() - 12));
  EXPECT_EQ(got, (std::vector<std::string>{"Annotative", "Constraint", "related", "type",
                                           "1st extension  defining point", "2nd extension  defining point",
                                           "Dimension Line defining point", "default text position", "default text",
                                           "DimensionStyle", "Dimension style overrides", "DIMTXT"}));
  // Values are indexed from the end of the listing to match the twelve labels above: size - 8 is
  // label 4, the first extension point, size - 9 is "type" and size - 3 is "DimensionStyle".
  EXPECT_EQ(std::get<OdGePoint3d>(lines[lines.size() - 8].value), OdGePoint3d(1, 2, 0)) << "as stored";
  EXPECT_EQ(std::get<CVnString>(lines[lines.size() - 9].value), CVnString(L"aligned"));
  EXPECT_EQ(std::get<CVnString>(lines[lines.size() - 3].value), CVnString(L"Plain"));

  OdDbObjectId rotated = add<OdDbRotatedDimension>();
  {
    OdDbObjectPtr w = rotated.openObject(OdDb::kForWrite);
    // The dictionary must be created first: until then extensionDictionary() has no object to
    // open.
    w->createExtensionDictionary();
    OdDbDictionaryPtr dict = OdDbDictionary::cast(w->extensionDictionary().openObject(OdDb::kForWrite).get());
    // The entry is a dimension style, not an association, yet "related" must read true: here an
    // entry under this key is enough.
    dict->setAt(L"ACAD_DIMASSOC", style);
  }
  o = rotated.openObject();
  lines = listing(o.get(), false);
  got = labels(lines);
  auto related = std::find(got.begin(), got.end(), "related");
  ASSERT_NE(related, got.end());
  EXPECT_TRUE(std::get<bool>(lines[static_cast<size_t>(related - got.begin())].value));
  // Skips "related" itself and "type", then takes the three points. Labels are compared character
  // by character, and the rotated kind's differ from the aligned kind's, which have two spaces
  // before "defining".
  EXPECT_EQ(
      std::vector<std::string>(related + 2, related + 5),
      (std::vector<std::string>{"1st extension defining point", "2st extension defining point", "defining point"}));
  EXPECT_EQ(got.back(), "DimensionStyle") << "the drawing's current style, no overrides";
  // Another object gets the header only.
  OdDbObjectPtr layer = db->getLayerZeroId().openObject();
  // The printer is fetched from the rotated dimension's class, not from the layer, so that the
  // kind's own printer is the one that meets a foreign object.
  OdRxObjectPtr printer = OdDbRotatedDimension::desc()->getX(CVnPrintObjectInfoPE::desc());
  CVnPrintInfoContext ctx;
  static_cast<CVnPrintObjectInfoPE*>(printer.get())->PrintObjectInfo(layer.get(), ctx);
  for (const CVnPrintLine& l : ctx.lines()) EXPECT_EQ(l.op, CVnPrintLine::kHeader);
}

}  // namespace
