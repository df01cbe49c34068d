// The arc-length dimension: its arc symbol row among the linear row set, and its listing, whose "related" line
// comes from the extension dictionary.
#include "../dimensions/DimensionFixture.h"
#include "DbArcDimension.h"
#include "DbDictionary.h"
#include "DbRotatedDimension.h"

namespace {
using namespace vndimtest;

// Checks the arc symbol row by setting each symbol type and reading the text shown, then by
// writing choices and values that must be refused. The listing test takes one dimension through
// three states, without an extension dictionary, with an empty one and with the association entry,
// and lists it anew after each step, so the steps have to stay in this order.
class ArcLength : public DimensionTest {};

TEST_F(ArcLength, RowsAndArcSymbol) {
  OdDbObjectId id = add<OdDbArcDimension>();
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"ArcLengthDimension"));
  Rows rows = requestRows(o.get());
  std::vector<std::string> expected = linearRowNames();
  expected.insert(expected.begin() + 1, "Arc length symbol");
  EXPECT_EQ(rows.namesFrom(rows.count() - 26), expected);
  // The description belongs to rows, which lives to the end of the test, so symbol can still be
  // used on the rotated dimension further down.
  CVnPropertyDescription* symbol = rows.byKey("Arc length symbol");
  EXPECT_EQ(symbol->GetIcon(), CVnString(L":/Geometry/Geometry_ArcLengthSymbol.png"));
  EXPECT_FALSE(symbol->GetIsReadOnlyMethod()(o.get(), symbol));
  o.release();

  const char* shows[] = {"Preceding Dimension Text", "Above Dimension Text", "None"};
  for (int v = 0; v < 3; ++v) {
    // The temporary pointer closes the dimension at the end of the statement, before read opens
    // it.
    OdDbArcDimensionPtr(id.openObject(OdDb::kForWrite))->setArcSymbolType(static_cast<OdInt16>(v));
    EXPECT_EQ(current(read(id, "Arc length symbol")), shows[v]);
    EXPECT_EQ(texts(read(id, "Arc length symbol")), (std::vector<std::string>(std::begin(shows), std::end(shows))));
  }
  EXPECT_EQ(write(id, "Arc length symbol", choice(id, "Arc length symbol", 0)), 5100);
  EXPECT_EQ(OdDbArcDimensionPtr(id.openObject())->arcSymbolType(), 0);
  // The integer 2 and the string "None" both match a valid choice, but they are not list elements
  // and are refused like the unknown element.
  for (const CVnVariant& bad : {element(L"Below", 3), CVnVariant(2), CVnVariant(L"None")}) {
    EXPECT_EQ(write(id, "Arc length symbol", bad), -5001);
    EXPECT_EQ(OdDbArcDimensionPtr(id.openObject())->arcSymbolType(), 0);
  }
  // Another kind of dimension gets nothing from the row.
  OdDbObjectId rotated = add<OdDbRotatedDimension>();
  // Opened for writing, so the refusal below comes from the kind of dimension and not from the
  // open mode.
  OdDbObjectPtr r = rotated.openObject(OdDb::kForWrite);
  EXPECT_TRUE(get(r.get(), symbol).IsEmpty());
  EXPECT_EQ(set(r.get(), symbol, element(L"None", 2)), -5001);
}

TEST_F(ArcLength, RelatedComesFromTheExtensionDictionary) {
  OdDbObjectId id = add<OdDbArcDimension>();
  auto relatedOf = [&]() -> std::string {
    OdDbObjectPtr o = id.openObject();
    for (const CVnPrintLine& l : listing(o.get(), false))
      if (l.label == CVnString(L"related")) return std::get<bool>(l.value) ? "on" : "off";
    return "none";
  };
  EXPECT_EQ(relatedOf(), "none") << "no extension dictionary";
  // A new dictionary without entries is enough for the line to appear, with the value false.
  OdDbObjectPtr(id.openObject(OdDb::kForWrite))->createExtensionDictionary();
  EXPECT_EQ(relatedOf(), "off");
  {
    OdDbObjectPtr w = id.openObject();
    OdDbDictionaryPtr dict = OdDbDictionary::cast(w->extensionDictionary().openObject(OdDb::kForWrite).get());
    // The entry holds a layer's id, so the line turns on because the key is present, not because
    // of the kind of object it names.
    dict->setAt(L"ACAD_DIMASSOC", db->getLayerZeroId());
  }
  EXPECT_EQ(relatedOf(), "on");
  OdDbObjectPtr o = id.openObject();
  std::vector<std::string> labels;
  for (const CVnPrintLine& l : listing(o.get(), false)) labels.push_back(l.label.toUtf8());
  auto type = std::find(labels.begin(), labels.end(), "type");
  ASSERT_NE(type, labels.end());
  EXPECT_EQ(std::vector<std::string>(type + 1, type + 5),
            (std::vector<std::string>{"1st extension defining point", "2st extension defining point",
                                      "arc center defining point", "dimension arc defining point"}));
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "Constraint"), labels.end());
}

}  // namespace
