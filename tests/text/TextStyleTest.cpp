// The text-style record's read-only rows.
#include <cmath>

#include "DbSymbolTable.h"
#include "DbTextStyleTableRecord.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Adds one text-style record to a new drawing and compares its property rows with what was stored.
// The module is loaded first, since the property extension is looked up on the record afterwards.
// The record and its table are released before the record is opened again by id. Each row is then
// read by name, and a last loop confirms that no row can be written.
TEST(TextStyle, RowsAndValues) {
  loadedModule();
  OdDbDatabasePtr db = newDrawing();
  auto style = OdDbTextStyleTableRecord::createObject();
  style->setName(L"Mirror");
  style->setFileName(L"simplex.shx");
  // Zero is a valid stored size and has to be shown as 0.0, not as an empty value.
  style->setTextSize(0.0);
  style->setObliquingAngle(15.0 * M_PI / 180.0);
  style->setXScale(0.75);
  style->setIsBackwards(true);
  OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(
      db->tableIdForRecordClass(OdDbTextStyleTableRecord::desc()).openObject(OdDb::kForWrite).get());
  OdDbObjectId id = styles->add(style.get());
  style.release();
  styles.release();

  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"TextStyle"));
  EXPECT_EQ(pe->isA(), CVnPropertyBase::desc()) << "no run-time class of its own";
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.names(), (std::vector<std::string>{"Name", "Font", "Height", "BigFont", "Angle", "Spacing", "Vertical",
                                                    "Backwards", "Upside down"}));
  struct Expect {
    const wchar_t* row;
    CVnVariant value;
  } const expected[] = {
      {L"Name", CVnVariant(CVnString(L"Mirror"))}, {L"Font", CVnVariant(CVnString(L"simplex.shx"))},
      {L"Height", CVnVariant(0.0, true)},          {L"BigFont", CVnVariant(CVnString())},
      {L"Spacing", CVnVariant(0.75, true)},
  };
  for (const auto& e : expected) EXPECT_EQ(get(o.get(), rows.find(CVnString(e.row))), e.value);
  // 15 degrees are 15 * pi / 180 = 0.2618 radians, so the row gives radians. The angle stands
  // apart from the table above because it needs a tolerance.
  EXPECT_NEAR(get(o.get(), rows.find(CVnString(L"Angle"))).GetDouble(), 0.2618, 1e-4);
  CVnVariantCollection backwards = get(o.get(), rows.find(CVnString(L"Backwards"))).GetCollection();
  CVnVariantCollection upside = get(o.get(), rows.find(CVnString(L"Upside down"))).GetCollection();
  EXPECT_EQ(backwards.GetCurrentIndex(), 0);
  // Upside-down was never set, so the list stands at index 1, whose tag is 0. Index 0 is "Yes",
  // which is where the backwards flag set above puts its list.
  EXPECT_EQ(upside.GetCurrentIndex(), 1);
  EXPECT_EQ(upside.GetAt(0).GetValue(), CVnVariant(CVnString(L"Yes")));
  EXPECT_EQ(upside.GetAt(1).GetTag(), CVnVariant(0));
  for (int i = 0; i < rows.count(); ++i) {
    EXPECT_EQ(rows.at(i)->GetSetMethod(), nullptr);
    EXPECT_TRUE(rows.at(i)->GetIsReadOnlyMethod()(o.get(), rows.at(i)));
    EXPECT_TRUE(rows.at(i)->GetIcon().isEmpty());
    EXPECT_EQ(rows.at(i)->GetCategory(), CVnString(L"General"));
  }
  // The record answers to the key class, so every requested extension class derived from it passes.
  EXPECT_EQ(requestRows(o.get(), odrxClassDictionary().getAt(L"CVnEntityPE")).count(), 9);
  // A layer passed to a row of the text style gives an empty value and no exception.
  EXPECT_TRUE(get(db->getLayerZeroId().objectUnopened(), rows.at(0)).IsEmpty());
}

}  // namespace
