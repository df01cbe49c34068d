// The dump of a dimension's style overrides: one line per variable whose value differs from the style's, in the
// list's order, after one heading; nothing without overrides, for another object or for a style that is gone.
#include <cmath>

#include "DbLine.h"
#include "DbRotatedDimension.h"
#include "DimensionFixture.h"
#include "dimensions/VnDimOverrides.h"

namespace {
using namespace vndimtest;

// Checks which lines the override dump prints for a dimension, by comparing its variables with
// those of a style named Plain. The set-up makes one rotated dimension using that style. Tests
// change the dimension, the style or both, and then turn the print context's lines into plain
// "label=value" strings. The comparison is made when the dump is called, so a change to the style
// alone also changes the result.
class OverrideDump : public DimensionTest {
 protected:
  void SetUp() override {
    DimensionTest::SetUp();
    style = addStyle(L"Plain");
    id = add<OdDbRotatedDimension>();
    edit(id, [&](OdDbDimension* d) { d->setDimensionStyle(style); });
  }
  // "label=value" per line.
  std::vector<std::string> dump(const OdDbObjectId& of) {
    CVnPrintInfoContext ctx;
    OdDbObjectPtr o = of.openObject();
    vnPrintDimOverrides<OdDbDimension>(o.get(), ctx);
    std::vector<std::string> out;
    for (const CVnPrintLine& l : ctx.lines()) {
      // Every line has to be a string line, because std::get throws when the variant holds another
      // type. The heading is such a line too, with a colon as its value, so it comes out as
      // "Dimension style overrides=:".
      EXPECT_EQ(l.op, CVnPrintLine::kString);
      out.push_back(l.label.toUtf8() + "=" + std::get<CVnString>(l.value).toUtf8());
    }
    return out;
  }
  void styleEdit(const std::function<void(OdDbDimStyleTableRecord*)>& f) {
    OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::cast(style.openObject(OdDb::kForWrite).get());
    f(r.get());
  }
  OdDbObjectId style, id;
};

TEST_F(OverrideDump, NothingWithoutOverrides) {
  EXPECT_TRUE(dump(id).empty());
  // An override equal to the style's value is no difference.
  edit(id, [](OdDbDimension* d) { d->setDimasz(0.18); });
  // The fixture's style already has 0.18, so setting it on the dimension yields no line, and no
  // heading either.
  EXPECT_TRUE(dump(id).empty());
}

// One variable of each kind; the value is the one the dimension uses.
TEST_F(OverrideDump, OneVariableOfEachKind) {
  // The arrow block gets its handle at run time, so its expected line cannot be a literal. Its
  // case holds a null line, and the text is put together in the loop from the handle.
  OdDbObjectId dot = OdDmUtil::getArrowId(L"_Dot", db.get());
  OdCmColor red;
  red.setColorIndex(1);
  struct Case {
    std::function<void(OdDbDimension*)> change;
    const char* line;
  } const cases[] = {
      {[](OdDbDimension* d) { d->setDimtxt(0.25); }, "DIMTXT=0.25"},
      {[](OdDbDimension* d) { d->setDimadec(-2); }, "DIMADEC=-2"},
      {[](OdDbDimension* d) { d->setDimtol(true); }, "DIMTOL=true"},
      {[](OdDbDimension* d) { d->setDimpost(L"<> MM"); }, "DIMPOST=<> MM"},
      {[&](OdDbDimension* d) { d->setDimclrd(red); }, "DIMCLRD=1"},
      {[&](OdDbDimension* d) { d->setDimblk1(dot); }, nullptr},
      {[](OdDbDimension* d) { d->setDimlwd(OdDb::kLnWt035); }, "DIMLWD=35"},
      {[](OdDbDimension* d) { d->setDimgap(NAN); }, "DIMGAP=nan"},
  };
  for (const Case& c : cases) {
    // A new dimension for each case keeps earlier overrides out of the dump, so exactly the
    // heading and one line are expected.
    OdDbObjectId one = add<OdDbRotatedDimension>();
    edit(one, [&](OdDbDimension* d) {
      d->setDimensionStyle(style);
      c.change(d);
    });
    std::string line = c.line ? c.line : "DIMBLK1=" + dot.getHandle().ascii().toUtf8();
    EXPECT_EQ(dump(one), (std::vector<std::string>{"Dimension style overrides=:", line}));
  }
}

TEST_F(OverrideDump, ListOrderCaseSignedZeroAndNaN) {
  // The variables are set in the reverse of the order they are printed in, which shows that the
  // list decides the order, not the order of the calls.
  edit(id, [](OdDbDimension* d) {
    d->setDimaltmzs(L"cm");
    d->setDimfxl(2.0);
    d->setDimadec(3);
  });
  EXPECT_EQ(dump(id),
            (std::vector<std::string>{"Dimension style overrides=:", "DIMADEC=3", "DIMFXL=2", "DIMALTMZS=cm"}));
  // Texts differ in letter case; -0.0 equals 0.0; a NaN in the style differs.
  styleEdit([](OdDbDimStyleTableRecord* r) {
    // The style's side of three comparisons: mm against MM differs, 0.0 against -0.0 is equal, and
    // NaN against 0.0 differs because NaN equals nothing. Two lines are left, DIMPOST and DIMTM.
    r->setDimpost(L"mm");
    r->setDimrnd(0.0);
    r->setDimtm(NAN);
  });
  OdDbObjectId other = add<OdDbRotatedDimension>();
  edit(other, [&](OdDbDimension* d) {
    d->setDimensionStyle(style);
    d->setDimpost(L"MM");
    d->setDimrnd(-0.0);
    d->setDimtm(0.0);
  });
  EXPECT_EQ(dump(other), (std::vector<std::string>{"Dimension style overrides=:", "DIMPOST=MM", "DIMTM=0"}));
}

TEST_F(OverrideDump, FillColourAloneAndAnErasedStyle) {
  styleEdit([](OdDbDimStyleTableRecord* r) { r->setDimtfill(2); });
  OdCmColor blue;
  blue.setColorIndex(5);
  // Fill mode 2 matches the style, so only the colour is printed. The colour is a variable of its
  // own and does not bring the mode along.
  edit(id, [&](OdDbDimension* d) {
    d->setDimtfill(2);
    d->setDimtfillclr(blue);
  });
  EXPECT_EQ(dump(id), (std::vector<std::string>{"Dimension style overrides=:", "DIMTFILLCLR=5"}));
  // The dimension still refers to the erased style and still has its own fill colour. With no
  // style left to compare against, the dump prints nothing.
  OdDbObjectPtr(style.openObject(OdDb::kForWrite))->erase(true);
  EXPECT_TRUE(dump(id).empty());
}

TEST_F(OverrideDump, NothingForAnotherObject) {
  auto line = OdDbLine::createObject();
  OdDbObjectId lineId = addEntity(db.get(), line.get());
  // The creating pointer is let go before the dump opens the line by its id.
  line.release();
  EXPECT_TRUE(dump(lineId).empty());
  CVnPrintInfoContext ctx;
  // A null object must leave the context without a single line, the heading included.
  vnPrintDimOverrides<OdDbDimension>(nullptr, ctx);
  EXPECT_TRUE(ctx.lines().empty());
}

}  // namespace
