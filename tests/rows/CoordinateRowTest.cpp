// Every writable X, Y or Z coordinate row of every sample object, written through the host, reads the value it was
// given and moves no other writable coordinate row of the object: a row that writes another ordinate or another
// point fails. Read-only coordinate rows (a line's deltas) follow from the others and may move.
#include <gtest/gtest.h>

#include "SampleRows.h"
#include "VnPropertyType.h"

namespace {

bool isCoordinate(const vnhost::PaletteRow& row) {
  return row.editor == CVnString(CVnPropertyType::kCoordinateXGUID) ||
         row.editor == CVnString(CVnPropertyType::kCoordinateYGUID) ||
         row.editor == CVnString(CVnPropertyType::kCoordinateZGUID);
}

// A ray's or construction line's second point shows the unit direction from the base point: typing one of its
// ordinates turns the direction, and moving the base point moves it along.
bool followsADirection(const vnhost::PaletteRow& row) {
  const QString name = row.name.toQString();
  return name == QLatin1String("Second point X") || name == QLatin1String("Second point Y") ||
         name == QLatin1String("Second point Z");
}

std::string shown(const CVnVariant& v) {
  return vncontract::describe(v);
}

TEST(CoordinateRows, EachWritesItsOwnOrdinateAndMovesNoOther) {
  vnrows::SweptSample sample;
  int written = 0;
  for (const OdDbObjectId& id : sample.objects()) {
    const vnrows::Palette first = sample.palette(id);
    for (size_t r = 0; r < first.object.rows.size(); ++r) {
      const vnhost::PaletteRow& target = first.object.rows[r];
      if (!isCoordinate(target) || !first.hasSetter[r] || target.readOnly || followsADirection(target)) continue;
      const std::string where = vnrows::describe(id, target);
      const std::vector<vnhost::PaletteRow> before = sample.palette(id).object.rows;
      ASSERT_EQ(before.size(), first.object.rows.size()) << where;
      ASSERT_EQ(before[r].value.GetType(), CVnVariant::kDouble) << where << " reads " << shown(before[r].value);
      const double wanted = before[r].value.GetDouble() + 1.25;
      const vnhost::SetOutcome out = sample.host.set(id, target.name, &target.category, CVnVariant(wanted, true));
      ++written;
      EXPECT_EQ(out.result, kVnSetOk) << where << " refused " << wanted;
      EXPECT_FALSE(out.sdkError.raised) << where << ": " << out.sdkError.text;
      const std::vector<vnhost::PaletteRow> after = sample.palette(id).object.rows;
      ASSERT_EQ(after.size(), before.size()) << where;
      for (size_t i = 0; i < after.size(); ++i) {
        if (!isCoordinate(before[i]) || (i != r && (!first.hasSetter[i] || before[i].readOnly))) continue;
        if (followsADirection(before[i])) continue;
        const CVnVariant& now = after[i].value;
        const bool isDouble = now.GetType() == CVnVariant::kDouble;
        if (i == r) {
          EXPECT_TRUE(isDouble && vnrows::nearlyEqual(now.GetDouble(), wanted))
              << where << " was given " << wanted << " and reads " << shown(now);
        } else if (before[i].value.GetType() == CVnVariant::kDouble) {
          EXPECT_TRUE(isDouble && vnrows::nearlyEqual(now.GetDouble(), before[i].value.GetDouble()))
              << "writing " << where << " moved " << vnrows::describe(id, before[i]) << " from "
              << shown(before[i].value) << " to " << shown(now);
        } else {
          EXPECT_EQ(shown(now), shown(before[i].value))
              << "writing " << where << " changed " << vnrows::describe(id, before[i]);
        }
      }
    }
  }
  EXPECT_GT(written, 0);
  std::cout << written << " coordinate rows written\n";
}

}  // namespace
