// Every writable X, Y or Z coordinate row of every sample object, written through the host, reads the value it was
// given and moves no other writable coordinate row of the object: a row that writes another ordinate or another
// point fails. The rows of a chosen vertex or spline point are written at each index in turn, the index as the
// extra variant, and must move nothing at the other indices either. Read-only coordinate rows (a line's deltas)
// follow from the others and may move. An object on a locked layer takes no write at all (LockedLayerTest.cpp).
#include <gtest/gtest.h>

#include <map>

#include "DbEntity.h"
#include "DbViewport.h"
#include "SampleRows.h"
#include "VnPropertyType.h"

namespace {

enum class Kind { kOther, kCoordinate, kIndexed, kSelector };

Kind kindOf(const vnhost::PaletteRow& row) {
  using T = CVnPropertyType;
  for (const wchar_t* e : {T::kCoordinateXGUID, T::kCoordinateYGUID, T::kCoordinateZGUID})
    if (row.editor == CVnString(e)) return Kind::kCoordinate;
  for (const wchar_t* e :
       {T::kVertexXGUID, T::kVertexYGUID, T::kVertexZGUID, T::kSplineControlPointXGUID, T::kSplineControlPointYGUID,
        T::kSplineControlPointZGUID, T::kSplineFitPointXGUID, T::kSplineFitPointYGUID, T::kSplineFitPointZGUID})
    if (row.editor == CVnString(e)) return Kind::kIndexed;
  for (const wchar_t* e : {T::kVertexGUID, T::kSplineControlPointGUID, T::kSplineFitPointGUID})
    if (row.editor == CVnString(e)) return Kind::kSelector;
  return Kind::kOther;
}

// A ray's or construction line's second point shows the unit direction from the base point: typing one of its
// ordinates turns the direction, and moving the base point moves it along.
bool followsADirection(const vnhost::PaletteRow& row) {
  const QString name = row.name.toQString();
  return name == QLatin1String("Second point X") || name == QLatin1String("Second point Y") ||
         name == QLatin1String("Second point Z");
}

// The drawing's current layout viewport shows the view it displays in its centre rows, while their setters move
// the entity: what is written does not read back.
bool showsItsView(const OdDbObjectId& id) {
  const OdDbViewportPtr v = OdDbViewport::cast(id.objectUnopened());
  return !v.isNull() && v->database() && v->number() == v->database()->getCVPORT();
}

std::string shown(const CVnVariant& v) {
  return vncontract::describe(v);
}

// A coordinate row at one index: -1 for a row that takes none.
using Key = std::pair<size_t, int>;
struct Value {
  CVnVariant value;
  bool writable = false;
};

// The object's coordinate rows, and how many indices each indexed row takes: as many as the list of the selector
// before it holds.
struct Layout {
  std::map<size_t, int> rows;  // row and index count; -1 for a plain coordinate row
  int indices = 0;             // the most any row takes
};

Layout layoutOf(const vnrows::Palette& p) {
  Layout out;
  int count = 0;
  for (size_t r = 0; r < p.object.rows.size(); ++r) {
    const vnhost::PaletteRow& row = p.object.rows[r];
    switch (kindOf(row)) {
      case Kind::kSelector:
        count = row.value.GetType() == CVnVariant::kCollection ? row.value.GetCollection().GetCount() : 0;
        break;
      case Kind::kCoordinate:
        if (!followsADirection(row)) out.rows[r] = -1;
        break;
      case Kind::kIndexed:
        out.rows[r] = count;
        out.indices = std::max(out.indices, count);
        break;
      case Kind::kOther:
        break;
    }
  }
  return out;
}

// Every coordinate row at every index it takes, as the palette shows it.
std::map<Key, Value> read(vnrows::SweptSample& sample, const OdDbObjectId& id, const Layout& layout) {
  std::map<Key, Value> out;
  std::vector<vnrows::Palette> palettes{sample.palette(id)};
  for (int i = 0; i < layout.indices; ++i) palettes.push_back(sample.palette(id, CVnVariant(i)));
  for (const auto& [r, count] : layout.rows)
    for (int i = count < 0 ? -1 : 0; i < std::max(count, 0); ++i) {
      const vnrows::Palette& p = palettes[size_t(i + 1)];
      if (r >= p.object.rows.size()) continue;
      out[{r, i}] = {p.object.rows[r].value, p.hasSetter[r] && !p.object.rows[r].readOnly};
    }
  return out;
}

TEST(CoordinateRows, EachWritesItsOwnOrdinateAndMovesNoOther) {
  vnrows::SweptSample sample;
  int written = 0, atAnIndex = 0;
  for (const OdDbObjectId& id : sample.objects()) {
    const OdDbEntityPtr entity = OdDbEntity::cast(id.objectUnopened());
    if (!entity.isNull() && entity->isOnLockedLayer()) continue;
    if (showsItsView(id)) continue;
    const vnrows::Palette first = sample.palette(id);
    const Layout layout = layoutOf(first);
    for (const auto& [target, taken] : read(sample, id, layout)) {
      if (!taken.writable) continue;
      const vnhost::PaletteRow& row = first.object.rows[target.first];
      const int index = target.second;
      const std::string where =
          vnrows::describe(id, row) + (index >= 0 ? " at index " + std::to_string(index) : std::string());
      const std::map<Key, Value> before = read(sample, id, layout);
      const CVnVariant& was = before.at(target).value;
      ASSERT_EQ(was.GetType(), CVnVariant::kDouble) << where << " reads " << shown(was);
      const double wanted = was.GetDouble() + 1.25;
      const CVnVariant extra = index >= 0 ? CVnVariant(index) : CVnVariant();
      const vnhost::SetOutcome out = sample.host.set(id, row.name, &row.category, CVnVariant(wanted, true), extra);
      ++written;
      atAnIndex += index >= 0;
      EXPECT_EQ(out.result, kVnSetOk) << where << " refused " << wanted;
      EXPECT_FALSE(out.sdkError.raised) << where << ": " << out.sdkError.text;
      const std::map<Key, Value> after = read(sample, id, layout);
      ASSERT_EQ(after.size(), before.size()) << where;
      for (const auto& [key, then] : before) {
        if (key != target && !then.writable) continue;
        const CVnVariant& now = after.at(key).value;
        const bool isDouble = now.GetType() == CVnVariant::kDouble;
        const std::string other = vnrows::describe(id, first.object.rows[key.first]) +
                                  (key.second >= 0 ? " at index " + std::to_string(key.second) : std::string());
        if (key == target) {
          EXPECT_TRUE(isDouble && vnrows::nearlyEqual(now.GetDouble(), wanted))
              << where << " was given " << wanted << " and reads " << shown(now);
        } else if (then.value.GetType() == CVnVariant::kDouble) {
          EXPECT_TRUE(isDouble && vnrows::nearlyEqual(now.GetDouble(), then.value.GetDouble()))
              << "writing " << where << " moved " << other << " from " << shown(then.value) << " to " << shown(now);
        } else {
          EXPECT_EQ(shown(now), shown(then.value)) << "writing " << where << " changed " << other;
        }
      }
    }
  }
  EXPECT_GT(atAnIndex, 0);
  std::cout << written << " coordinate rows written, " << atAnIndex << " of them at a vertex or point index\n";
}

}  // namespace
