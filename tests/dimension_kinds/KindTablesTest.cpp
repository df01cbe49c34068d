// The nine dimension kinds as tables: the frame of each kind's rows, and each printer's lines.
#include "../dimensions/DimensionFixture.h"
#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDiametricDimension.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"
#include "VnConstraints.h"

namespace {
using namespace vndimtest;

// Runs the same three tests over a table with one entry for each dimension kind. An entry holds a
// function that makes the dimension, the names of its extension class and that class's base, and
// flags for the optional lines of its listing; the tests derive their expected rows and labels
// from it. Frame compares the rows of the kind with those of its base, obtained by creating the
// extension classes by name, Listing rebuilds the expected labels from the flags, and the last
// test hands the printer foreign objects. Class names resolve through the class dictionary, so the
// module must be loaded first.
OdRxClass* rxClass(const wchar_t* name) {
  return odrxClassDictionary().getAt(name);
}

// The i-th defining point of a test dimension: apart from the others and off the working plane's origin.
OdGePoint3d nthPoint(int i) {
  return OdGePoint3d(i, 10.0 * i, 0.5 * i);
}

// A dimension of kind K in model space, its defining points set in order to nthPoint(1), nthPoint(2) ...
template <class K, void (K::*... Set)(const OdGePoint3d&)>
OdDbObjectId addKind(OdDbDatabase* db) {
  OdSmartPtr<K> d = K::createObject();
  // The setters are template arguments, so each instance is a plain function that fits Kind::add.
  // The comma fold runs left to right: for Aligned the first extension point gets (1, 10, 0.5),
  // the second (2, 20, 1) and the dimension line point (3, 30, 1.5).
  int i = 0;
  ((d.get()->*Set)(nthPoint(++i)), ...);
  return addEntity(db, d.get());
}

struct Kind {
  const char* name;
  OdDbObjectId (*add)(OdDbDatabase*);
  const wchar_t* extension;
  const wchar_t* base;
  const char* displayName;
  const char* type;
  // Labels in the order of the setters given to addKind, since Listing expects the label at
  // position i to carry nthPoint(i + 1).
  std::vector<std::string> points;
  bool constraintLines;
  // True where the "related" line depends on the extension dictionary. The dimensions made here
  // have none, so the line is then expected to be absent.
  bool relatedFromEntry;
  // Covers two parts that come and go together, the Annotative line and the style overrides. It is
  // false for the three-point angular kind alone.
  bool annotationAndOverrides;
  // Adds DIMTMOVE and DIMUPT once more at the very end, after the overrides.
  bool textPlacement;
};

// GoogleTest finds this function through the namespace of Kind and prints the name in its messages
// in place of the raw bytes of the struct.
void PrintTo(const Kind& k, std::ostream* os) {
  *os << k.name;
}

using A2 = OdDb2LineAngularDimension;
using A3 = OdDb3PointAngularDimension;
using Al = OdDbAlignedDimension;
using Ro = OdDbRotatedDimension;
using Ar = OdDbArcDimension;
using Di = OdDbDiametricDimension;
using Ra = OdDbRadialDimension;
using Jo = OdDbRadialDimensionLarge;
using Or = OdDbOrdinateDimension;

const std::vector<Kind>& kinds() {
  // Built on the first call, so the table is ready when the suite is instantiated during static
  // initialisation, whatever the order of other globals.
  static const std::vector<Kind> k = {
      {"Aligned",
       addKind<Al, &Al::setXLine1Point, &Al::setXLine2Point, &Al::setDimLinePoint>,
       L"CVnAlignedDimensionPE",
       L"CVnDimension2ArrowPE",
       "AlignedDimension",
       "aligned",
       {"1st extension  defining point", "2nd extension  defining point", "Dimension Line defining point"},
       true,
       false,
       true,
       false},
      {"Rotated",
       addKind<Ro, &Ro::setXLine1Point, &Ro::setXLine2Point, &Ro::setDimLinePoint>,
       L"CVnRotatedDimensionPE",
       L"CVnDimension2ArrowPE",
       "RotatedDimension",
       "rotated",
       {"1st extension defining point", "2st extension defining point", "defining point"},
       true,
       false,
       true,
       false},
      {"ArcLength",
       addKind<Ar, &Ar::setXLine1Point, &Ar::setXLine2Point, &Ar::setCenterPoint, &Ar::setArcPoint>,
       L"CVnArcDimensionPE",
       L"CVnDimension2ArrowPE",
       "ArcLengthDimension",
       "arc",
       {"1st extension defining point", "2st extension defining point", "arc center defining point",
        "dimension arc defining point"},
       false,
       true,
       true,
       false},
      {"TwoLineAngular",
       addKind<A2, &A2::setXLine1Start, &A2::setXLine1End, &A2::setXLine2Start, &A2::setXLine2End, &A2::setArcPoint>,
       L"CVn2LineAngularDimensionPE",
       L"CVnDimension2ArrowPE",
       "2LineAngularDimension",
       "angular",
       {"1st extension defined line start point", "1st extension defined line end point",
        "2st extension defined line start point", "2st extension defined line end point",
        "dimension arc defined point"},
       true,
       false,
       true,
       false},
      {"ThreePointAngular",
       addKind<A3, &A3::setXLine1Point, &A3::setXLine2Point, &A3::setCenterPoint, &A3::setArcPoint>,
       L"CVn3PointAngularDimensionPE",
       L"CVnDimension2ArrowPE",
       "3PointAngularDimension",
       "angular",
       {"1st extension defining point", "2st extension defining point", "arc center defining point",
        "dimension arc defining point"},
       true,
       false,
       false,
       false},
      {"Diametric",
       addKind<Di, &Di::setFarChordPoint, &Di::setChordPoint>,
       L"CVnDiametricDimensionPE",
       L"CVnDimension1ArrowPE",
       "DiametricDimension",
       "diameter",
       {"far defining point", "defining point"},
       true,
       true,
       true,
       true},
      {"Radial",
       addKind<Ra, &Ra::setCenter, &Ra::setChordPoint>,
       L"CVnRadialDimensionPE",
       L"CVnDimension1ArrowPE",
       "RadialDimension",
       "radial",
       {"center defining point", "defining point"},
       true,
       false,
       true,
       true},
      {"JoggedRadial",
       addKind<Jo, &Jo::setCenter, &Jo::setChordPoint, &Jo::setJogPoint>,
       L"CVnRadialDimensionLargePE",
       L"CVnDimension1ArrowPE",
       "RadialDimensionLarge",
       "jogged",
       {"center defining point", "chord defining point", "jog defining point"},
       false,
       false,
       true,
       false},
      {"Ordinate",
       addKind<Or, &Or::setDefiningPoint, &Or::setLeaderEndPoint>,
       L"CVnOrdinateDimensionPE",
       L"CVnDimensionPE",
       "OrdinateDimension",
       "ordinate",
       {"feature defining point", "leader defining point"},
       false,
       false,
       true,
       false},
  };
  return k;
}

class KindTables : public DimensionTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // The rows that an extension of this class gives the object, asked directly.
  static Rows rowsOf(const wchar_t* extension, OdDbObject* o, const OdRxClass* requested = nullptr, bool flag = false) {
    OdRxObjectPtr pe = rxClass(extension)->create();
    // Starts as null and is filled by the call; Rows then owns the container and deletes it.
    CVnPropertiesContainer* c = nullptr;
    static_cast<CVnPropertyPEImpl*>(pe.get())->GetPropertyNames(o, c, o->isA(), requested, flag);
    return Rows{std::unique_ptr<CVnPropertiesContainer>(c)};
  }
};

// The first call with a dimension of another kind builds the rows but adds only the base's; the kind's rows follow
// the base's; a later call with the flag adds the dynamic rows only; a requested base class, or a sibling kind,
// cuts the rows at that base.
TEST_P(KindTables, Frame) {
  const Kind& k = GetParam();
  // Reloading drops the rows built by earlier tests, so the request for the plain dimension below
  // is the first one this kind sees.
  unloadModule();
  loadedModule();
  OdDbObjectId id = k.add(db.get()), plain = add<OdDbDimension>();
  OdDbObjectPtr o = id.openObject(), p = plain.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->isA(), rxClass(k.extension));
  EXPECT_EQ(pe->isA()->myParent(), rxClass(k.base));
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(QString::fromUtf8(k.displayName)));
  EXPECT_TRUE(pe->HasDynamicProperties());

  // Has to come before requestRows on the kind's own object: the extension meets a dimension of
  // another kind while no rows exist yet, and the later request must still get the full set.
  Rows first = rowsOf(k.extension, p.get());
  EXPECT_EQ(first.names(), rowsOf(k.base, p.get()).names()) << "the base's rows, none of the kind's";
  Rows all = requestRows(o.get());
  std::vector<std::string> base = rowsOf(k.base, o.get()).names();
  // An assertion, because the slice of names below would run past the end if there were fewer rows
  // than in the base.
  ASSERT_GT(all.count(), static_cast<int>(base.size())) << "the kind adds rows of its own";
  std::vector<std::string> names = all.names();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(base.size())), base);
  EXPECT_EQ(all.dynamicNames(), std::vector<std::string>{"Annotative"}) << "once";
  EXPECT_EQ(requestRows(o.get(), nullptr, true).names(), std::vector<std::string>{"Annotative"});

  EXPECT_EQ(requestRows(o.get(), rxClass(k.extension)).names(), all.names());
  EXPECT_EQ(requestRows(o.get(), rxClass(L"CVnEntityPE")).count(), kGeneralRows);
  for (const wchar_t* b : {L"CVnDimensionPE", L"CVnDimension1ArrowPE", L"CVnDimension2ArrowPE"}) {
    // Aligned, for instance, derives from CVnDimension2ArrowPE. Asked for CVnDimension1ArrowPE,
    // which is not among its ancestors, it gets the rows of CVnDimensionPE.
    bool ancestor = rxClass(k.extension)->isDerivedFrom(rxClass(b));
    Rows cut = requestRows(o.get(), rxClass(b));
    if (ancestor)
      EXPECT_EQ(cut.names(), rowsOf(b, o.get()).names()) << QString::fromWCharArray(b).toStdString();
    else
      EXPECT_EQ(cut.names(), rowsOf(L"CVnDimensionPE", o.get()).names()) << QString::fromWCharArray(b).toStdString();
  }
  for (const Kind& sibling : kinds()) {
    // The extension is compared by address, which the test parameter's copy of Kind shares with
    // the table; the base names are separate literals and are compared as text. Ordinate has no
    // sibling with its base, so for it the loop checks nothing.
    if (sibling.extension == k.extension || std::wstring(sibling.base) != k.base) continue;
    EXPECT_EQ(requestRows(o.get(), rxClass(sibling.extension)).names(), base)
        << sibling.name << ": a sibling kind gets the common base's rows";
  }
}

std::vector<std::string> labelsOf(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  // Header and Layer are left out so that a printer that lists nothing of the dimension itself
  // gives an empty result.
  for (const CVnPrintLine& l : lines)
    if (l.op != CVnPrintLine::kHeader && l.label != CVnString(L"Layer")) out.push_back(l.label.toUtf8());
  return out;
}

// Each printer's lines in order, with the kind word and the points as stored in a rotated and shifted working
// plane; without an extension dictionary the kinds that take "related" from it list no such line.
TEST_P(KindTables, Listing) {
  const Kind& k = GetParam();
  OdDbObjectId style = addStyle(L"Plain");
  OdDbObjectId id = k.add(db.get());
  // The three variables set here come back as overrides of the style, listed as DIMTMOVE, DIMTXT,
  // DIMUPT and not in the order of these calls.
  edit(id, [&](OdDbDimension* d) {
    d->setDimensionStyle(style);
    d->setTextPosition(OdGePoint3d(3, 4, 5));
    d->setDimensionText(L"<>mm");
    d->setDimtxt(0.3);
    d->setDimtmove(2);
    d->setDimupt(true);
    d->setConstraintObject(true);
  });
  ConstraintUtils utils;
  DimConstraintService service;
  utils.SetDimConstraintService(&service);
  vnSetConstraintUtils(&utils);
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  // Reset before the first assertion: a failed ASSERT returns from the test and would leave the
  // global pointer on utils, a local that no longer exists.
  vnSetConstraintUtils(nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().op, CVnPrintLine::kHeader);

  // For the three-point angular kind this builds ten labels: Constraint, related, type, four
  // points, text position, text and style.
  std::vector<std::string> expected;
  if (k.annotationAndOverrides) expected.push_back("Annotative");
  if (k.constraintLines) expected.push_back("Constraint");
  if (!k.relatedFromEntry) expected.push_back("related");
  expected.push_back("type");
  expected.insert(expected.end(), k.points.begin(), k.points.end());
  for (const char* l : {"default text position", "default text", "DimensionStyle"}) expected.push_back(l);
  if (k.annotationAndOverrides) {
    expected.push_back("Dimension style overrides");
    for (const char* l : {"DIMTMOVE", "DIMTXT", "DIMUPT"}) expected.push_back(l);
  }
  if (k.textPlacement) {
    expected.push_back("DIMTMOVE");
    expected.push_back("DIMUPT");
  }
  std::vector<std::string> got = labelsOf(lines);
  // An assertion, because the positions computed below hold for this sequence of lines alone.
  ASSERT_EQ(got, expected);

  // The lines that labelsOf drops stand in front, so their number turns an index in got into one
  // in lines. For Aligned, type is at 3 in got, and here at 3 plus the dropped lines.
  size_t type =
      lines.size() - got.size() + static_cast<size_t>(std::find(got.begin(), got.end(), "type") - got.begin());
  EXPECT_EQ(std::get<CVnString>(lines[type].value), CVnString(QString::fromUtf8(k.type)));
  for (size_t i = 0; i < k.points.size(); ++i)
    EXPECT_EQ(std::get<OdGePoint3d>(lines[type + 1 + i].value), nthPoint(static_cast<int>(i) + 1))
        << k.points[i] << ": as stored";
  size_t after = type + 1 + k.points.size();
  EXPECT_EQ(std::get<OdGePoint3d>(lines[after].value), OdGePoint3d(3, 4, 5));
  EXPECT_EQ(std::get<CVnString>(lines[after + 1].value), CVnString(L"<>mm"));
  EXPECT_EQ(std::get<CVnString>(lines[after + 2].value), CVnString(L"Plain"));
  if (k.textPlacement) {
    // Counted from the end, as DIMTMOVE and DIMUPT also occur among the overrides and a search by
    // label would find those first.
    EXPECT_EQ(std::get<int>(lines[lines.size() - 2].value), 2);
    EXPECT_TRUE(std::get<bool>(lines.back().value));
  }
}

// A printer given another object, or none, lists the header only (for an entity, its layer).
TEST_P(KindTables, PrinterOfAnotherObject) {
  OdDbObjectId id = GetParam().add(db.get());
  OdDbObjectPtr o = id.openObject();
  CVnPrintObjectInfoPE* printer = printerOf(o.get());
  ASSERT_NE(printer, nullptr);
  OdDbObjectId plain = add<OdDbDimension>();
  OdDbObjectPtr layer = db->getLayerZeroId().openObject(), p = plain.openObject();
  // The cast gives the null the same type as the other two pointers; with a bare nullptr the type
  // of the list could not be deduced.
  for (OdDbObject* other : {layer.get(), p.get(), static_cast<OdDbObject*>(nullptr)}) {
    CVnPrintInfoContext ctx;
    printer->PrintObjectInfo(other, ctx);
    EXPECT_TRUE(labelsOf(ctx.lines()).empty());
  }
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, a rule
// that the name column of the table has to keep.
INSTANTIATE_TEST_SUITE_P(Nine, KindTables, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<Kind>& p) { return std::string(p.param.name); });

}  // namespace
