// The two angular kinds: their angle rows, and the takeover of the base's leading and trailing zero rows, which
// for an angular dimension work on DIMAZIN and for every other dimension on DIMZIN, in whichever order the kinds
// are first shown and whatever the first request asks.
#include <cmath>

#include "../dimensions/DimensionFixture.h"
#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"

namespace {
using namespace vndimtest;

// Checks which dimension variable stands behind each row of an angular dimension. The first test
// changes the variables through edit and follows the precision and format rows as they read and
// write them. The takeover test reloads the module for each case, requests rows of the two angular
// classes in one order or the other, and then writes the zero rows of both and of an aligned
// dimension, to see that each write reaches its own variable and spares the other. The last test
// compares the listings of the two kinds.
class Angular : public DimensionTest {};

TEST_F(Angular, AngleRows) {
  OdDbObjectId id = add<OdDb2LineAngularDimension>();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"2LineAngularDimension"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(rows.count() - 3),
            (std::vector<std::string>{"Measurement", "Angle precision", "Angle format"}));
  EXPECT_EQ(rows.byKey("Measurement")->GetType().GetEditor(), CVnString(CVnPropertyType::kAngleGUID));
  o.release();
  edit(id, [](OdDbDimension* d) {
    d->setDimaunit(1);
    d->setDimadec(3);
  });
  EXPECT_EQ(current(read(id, "Angle precision")), "0d00'000\"");
  // With DIMADEC at -1 the precision row works on DIMDEC: it shows 2, and writing 5 lands there
  // while DIMADEC stays -1. Once DIMADEC is 0, the same write goes to DIMADEC.
  edit(id, [](OdDbDimension* d) {
    d->setDimadec(-1);
    d->setDimdec(2);
  });
  EXPECT_EQ(read(id, "Angle precision").GetCollection().GetCurrentIndex(), 2);
  EXPECT_EQ(write(id, "Angle precision", choice(id, "Angle precision", 5)), 5100);
  EXPECT_EQ(dim(id)->dimdec(), 5);
  EXPECT_EQ(dim(id)->dimadec(), -1);
  edit(id, [](OdDbDimension* d) { d->setDimadec(0); });
  EXPECT_EQ(write(id, "Angle precision", choice(id, "Angle precision", 5)), 5100);
  EXPECT_EQ(dim(id)->dimadec(), 5);
  EXPECT_EQ(write(id, "Angle precision", element(L"?", 9)), -5001);
  edit(id, [](OdDbDimension* d) { d->setDimaunit(4); });
  EXPECT_EQ(current(read(id, "Angle format")), "Decimal degrees");
  EXPECT_EQ(texts(read(id, "Angle precision"))[2], "0.00");
  EXPECT_EQ(write(id, "Angle format", choice(id, "Angle format", 3)), 5100);
  EXPECT_EQ(dim(id)->dimaunit(), 3);
  // An element made by hand with 4 is refused, although the row can show a DIMAUNIT of 4. The bare
  // integer 2 is refused too, since it is not an element of the list.
  EXPECT_EQ(write(id, "Angle format", element(L"Mils", 4)), -5001);
  EXPECT_EQ(write(id, "Angle format", CVnVariant(2)), -5001);
  edit(id, [](OdDbDimension* d) { d->setDimaunit(7); });
  EXPECT_EQ(texts(read(id, "Angle precision"))[1], "0.0") << "decimal samples outside the formats";
}

// The takeover as a table: which angular class is shown first, and whether the first request adds the base rows.
TEST(AngularTakeover, EveryOrderAndFlag) {
  struct Case {
    bool threePointFirst;
    bool firstFlag;
  } const cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    // The takeover depends on what is requested first after loading, so each case starts from a
    // module loaded anew; otherwise the first case would decide for the rest.
    unloadModule();
    loadedModule();
    OdDbDatabasePtr db = newDrawing();
    auto addOf = [&](OdRxClass* cls) {
      OdRxObjectPtr o = cls->create();
      return addEntity(db.get(), OdDbEntity::cast(o.get()).get());
    };
    OdDbObjectId two = addOf(OdDb2LineAngularDimension::desc()), three = addOf(OdDb3PointAngularDimension::desc()),
                 aligned = addOf(OdDbAlignedDimension::desc());
    OdDbObjectId first = c.threePointFirst ? three : two, second = c.threePointFirst ? two : three;
    {
      // The block closes both objects before the loop below opens them for writing. The aligned
      // dimension is not requested here, so its rows first appear after both angular kinds.
      OdDbObjectPtr o = first.openObject();
      requestRows(o.get(), nullptr, c.firstFlag);
      OdDbObjectPtr p = second.openObject();
      requestRows(p.get(), nullptr, c.firstFlag);
    }
    std::string where =
        std::string(c.threePointFirst ? "3-point first" : "2-line first") + (c.firstFlag ? ", flag" : "");
    for (OdDbObjectId id : {two, three, aligned}) {
      bool angular = id != aligned;
      {
        OdDbDimensionPtr d = OdDbDimension::cast(id.openObject(OdDb::kForWrite).get());
        // Both variables start with leading and trailing zeros suppressed. Choosing "No" for
        // trailing takes 2 from DIMAZIN's 3 or 8 from DIMZIN's 12, which leaves 1 or 4.
        d->setDimazin(3);
        d->setDimzin(12);
      }
      EXPECT_EQ(current(read(id, "Suppress leading zeros")), "Yes") << where;
      // The choice number follows the variable behind the row, 1 for DIMAZIN and 4 for DIMZIN.
      // That part is already set, so writing it changes nothing.
      EXPECT_EQ(write(id, "Suppress leading zeros", choice(id, "Suppress leading zeros", angular ? 1 : 4)), 5100)
          << where;
      CVnVariantCollection list = read(id, "Suppress trailing zeros").GetCollection();
      EXPECT_EQ(write(id, "Suppress trailing zeros", CVnVariant(list.GetAt(1))), 5100) << where;  // "No"
      OdDbDimensionPtr d = OdDbDimension::cast(id.openObject().get());
      if (angular) {
        EXPECT_EQ(d->dimazin(), 1) << where << ": \"Yes\" keeps, \"No\" clears, on DIMAZIN";
        EXPECT_EQ(d->dimzin(), 12) << where;
      } else {
        EXPECT_EQ(d->dimzin(), 4) << where << ": DIMZIN for every other dimension";
        EXPECT_EQ(d->dimazin(), 3) << where;
      }
    }
  }
}

TEST_F(Angular, Listings) {
  OdDbObjectId two = add<OdDb2LineAngularDimension>(), three = add<OdDb3PointAngularDimension>();
  for (OdDbObjectId id : {two, three}) {
    // Both dimensions get the same annotative flag and text height, so the differences between the
    // listings come from their printers.
    edit(id, [](OdDbDimension* d) {
      d->setAnnotative(true);
      d->setDimtxt(0.4);
    });
  }
  auto labels = [&](const OdDbObjectId& id) {
    OdDbObjectPtr o = id.openObject();
    std::vector<std::string> out;
    for (const CVnPrintLine& l : listing(o.get(), false)) out.push_back(l.label.toUtf8());
    return out;
  };
  std::vector<std::string> l2 = labels(two), l3 = labels(three);
  EXPECT_NE(std::find(l2.begin(), l2.end(), "Annotative"), l2.end());
  EXPECT_EQ(l2.back(), "DIMTXT");
  auto type = std::find(l2.begin(), l2.end(), "type");
  ASSERT_NE(type, l2.end());
  // The start and end points of the first line come before this one, hence the third label after
  // type.
  EXPECT_EQ(*(type + 3), "2st extension defined line start point");
  EXPECT_EQ(std::find(l3.begin(), l3.end(), "Annotative"), l3.end()) << "no annotation lines";
  EXPECT_EQ(l3.back(), "DimensionStyle") << "no overrides";
}

}  // namespace
