// The ordinate dimension: its own extension-line and text-position rows before the linear row set, none of the
// two-arrow rows, and its listing.
#include "../dimensions/DimensionFixture.h"
#include "DbLinetypeTable.h"
#include "DbOrdinateDimension.h"

namespace {
using namespace vndimtest;

class Ordinate : public DimensionTest {};

TEST_F(Ordinate, RowsAfterTheDimensionBase) {
  OdDbObjectId id = add<OdDbOrdinateDimension>();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"OrdinateDimension"));
  Rows rows = requestRows(o.get());
  std::vector<std::string> expected = {"ExtLine LWeight", "ExtLine LStyle", "ExtLine fixed", "ExtLine fixed length",
                                       "ExtLine LColor",  "ExtLine offset", "Text pos vert"};
  // Both iterators must point into the same list, so this relies on linearRowNames() returning a
  // reference to one container and not a new copy on each call.
  expected.insert(expected.end(), linearRowNames().begin(), linearRowNames().end());
  // The ordinate's own seven rows start where the two-arrow rows would, at kGeneralRows + 34, and
  // the linear rows follow directly. The two lookups below confirm that no arrow or horizontal
  // text row is present.
  EXPECT_EQ(rows.namesFrom(kGeneralRows + 34), expected);
  EXPECT_EQ(rows.lookup(CVnString(L"Arrow 1")), nullptr);
  EXPECT_EQ(rows.lookup(CVnString(L"Text pos hor")), nullptr);
  EXPECT_EQ(rows.byKey("ExtLine LWeight")->GetType().GetEditor(), CVnString(CVnPropertyType::kLineweightGUID));
}

TEST_F(Ordinate, ExtensionLineAndTextPosition) {
  OdDbObjectId dashed = addLinetype(L"Dashed");
  OdDbObjectId id = add<OdDbOrdinateDimension>();
  EXPECT_EQ(current(read(id, "ExtLine LStyle")), "ByBlock") << "the null id shows the first record";
  CVnVariantCollection list = read(id, "ExtLine LStyle").GetCollection();
  // The linetype added at the start of the test is the last record, so the last element of the
  // list must lead to it.
  EXPECT_EQ(write(id, "ExtLine LStyle", CVnVariant(list.GetAt(list.GetCount() - 1))), 5100);
  EXPECT_EQ(dim(id)->dimltex1(), dashed);
  // The row writes the first extension line's linetype only; the second stays null.
  EXPECT_TRUE(dim(id)->dimltex2().isNull());
  // Only the defined line weights are accepted: 33 is not one of them, while 50 is stored as
  // kLnWt050.
  EXPECT_EQ(write(id, "ExtLine LWeight", CVnVariant(33)), -5001);
  EXPECT_EQ(write(id, "ExtLine LWeight", CVnVariant(50)), 5100);
  EXPECT_EQ(dim(id)->dimlwe(), OdDb::kLnWt050);

  EXPECT_TRUE(readOnly(id, "ExtLine fixed length"));
  EXPECT_EQ(write(id, "ExtLine fixed", element(L"On", 2)), -5001);
  // Turning the fixed length on unlocks the length row. The made-up element with tag 2 just before
  // must be refused and must not unlock it.
  EXPECT_EQ(write(id, "ExtLine fixed", choice(id, "ExtLine fixed", 1)), 5100);
  EXPECT_FALSE(readOnly(id, "ExtLine fixed length"));
  EXPECT_EQ(write(id, "ExtLine fixed length", CVnVariant(0.0, true)), -5001);
  EXPECT_EQ(write(id, "ExtLine fixed length", CVnVariant(NAN, true)), -5001);
  // Zero and NaN are refused without a message. This has to be checked before the offset write
  // below, which does raise one.
  EXPECT_TRUE(messages().empty());
  // Only zero and non-finite input such as NaN is shown to be refused for this row; a negative
  // length is accepted and stored with its sign. The offset row is the reverse: zero passes and a
  // negative value does not.
  EXPECT_EQ(write(id, "ExtLine fixed length", CVnVariant(-2.5, true)), 5100);
  EXPECT_EQ(dim(id)->dimfxl(), -2.5);
  EXPECT_EQ(write(id, "ExtLine offset", CVnVariant(-0.5, true)), -5001);
  EXPECT_EQ(messages(), std::vector<std::string>{"Value must be non-negative / Error"});
  EXPECT_EQ(write(id, "ExtLine offset", CVnVariant(0.0, true)), 5100);

  edit(id, [](OdDbDimension* d) { d->setDimtad(3); });
  EXPECT_EQ(current(read(id, "Text pos vert")), "JIS");
  EXPECT_EQ(write(id, "Text pos vert", choice(id, "Text pos vert", 1)), 5100);
  EXPECT_EQ(dim(id)->dimtad(), 1);
  // Tag 4 is refused here, so vertical position 1 from the write above stays.
  EXPECT_EQ(write(id, "Text pos vert", element(L"Below", 4)), -5001);

  edit(id, [](OdDbDimension* d) { d->setDimzin(0); });
  EXPECT_EQ(write(id, "Suppress zero feet", choice(id, "Suppress zero feet", 0)), 5100);
  // A dimzin of 0 suppresses both zero feet and zero inches. Showing feet again while inches stay
  // suppressed is value 2, so answering "no" here changes the number from 0 to 2 and not to 1.
  EXPECT_EQ(dim(id)->dimzin(), 2);
  EXPECT_EQ(dim(id)->dimtzin(), 0);
}

TEST_F(Ordinate, Listing) {
  OdDbObjectId id = add<OdDbOrdinateDimension>();
  {
    OdDbOrdinateDimensionPtr d = OdDbOrdinateDimension::cast(id.openObject(OdDb::kForWrite).get());
    d->setDefiningPoint(OdGePoint3d(7, 1, 0));
    d->setLeaderEndPoint(OdGePoint3d(7, 9, 0));
  }
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  std::vector<std::string> labels;
  for (const CVnPrintLine& l : lines) labels.push_back(l.label.toUtf8());
  auto related = std::find(labels.begin(), labels.end(), "related");
  ASSERT_NE(related, labels.end());
  // Compared through to the end: with nothing set on the dimension itself, the style's name closes
  // the listing and no overrides follow. Positions after "related" serve as indexes below, + 1 for
  // the type and + 3 for the leader point.
  EXPECT_EQ(std::vector<std::string>(related, labels.end()),
            (std::vector<std::string>{"related", "type", "feature defining point", "leader defining point",
                                      "default text position", "default text", "DimensionStyle"}));
  EXPECT_EQ(std::get<CVnString>(lines[static_cast<size_t>(related - labels.begin()) + 1].value),
            CVnString(L"ordinate"));
  EXPECT_EQ(std::get<OdGePoint3d>(lines[static_cast<size_t>(related - labels.begin()) + 3].value),
            OdGePoint3d(7, 9, 0));
}

}  // namespace
