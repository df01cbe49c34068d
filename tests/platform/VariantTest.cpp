// Property values: the variant's type codes and readers, value lists.
#include <cmath>
#include <functional>

#include "DbLine.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"
#include "VnVariant.h"

namespace {

using vnplat::errorCodeOf;

class VariantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OdDbLinePtr line = OdDbLine::createObject();
    // The drawing keeps the line after this function's pointer is gone, so lineId stays usable for
    // the whole test.
    lineId = vntest::addEntity(db.get(), line.get());
    // Each element pairs a value, the text, with a tag, the number.
    list.Add(CVnVariant(L"Red"), CVnVariant(1));
    list.Add(CVnVariant(L"Blue"), CVnVariant(5));
    // Differs from the 0 that a new list starts with, so a copy that lost the index would be
    // noticed.
    list.SetCurrentIndex(1);
  }

  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbObjectId lineId;
  CVnVariantCollection list;
  const OdCmColor red = OdCmColor::fromIndex(1);
  const OdCmTransparency seeThrough{std::uint8_t(90)};
};

// Every reader of another type than the variant's answers its default.
void expectOtherReadersDefault(const CVnVariant& v) {
  const CVnVariant::Type t = v.GetType();
  if (t != CVnVariant::kDouble) {
    // A double has two readers, and another type must answer the default in both, 0.0 and false.
    EXPECT_EQ(v.GetDouble(), 0.0);
    EXPECT_FALSE(v.GetDoubleFlag());
  }
  if (t != CVnVariant::kInt32) {
    EXPECT_EQ(v.GetInt32(), 0);
  }
  if (t != CVnVariant::kString) {
    EXPECT_TRUE(v.GetString().isEmpty());
  }
  if (t != CVnVariant::kColor) {
    // The default colour and the default transparency are the ones that say "by layer".
    EXPECT_TRUE(v.GetColor().isByLayer());
  }
  if (t != CVnVariant::kTransparency) {
    EXPECT_TRUE(v.GetTransparency().isByLayer());
  }
  if (t != CVnVariant::kObjectId) {
    EXPECT_TRUE(v.GetObjectId().isNull());
  }
  if (t != CVnVariant::kCollection) {
    EXPECT_EQ(v.GetCollection().GetCount(), 0);
  }
  if (t != CVnVariant::kCollectionElement) {
    // The default element is itself made of an empty variant, not of an empty text.
    EXPECT_TRUE(v.GetCollectionElement().GetValue().IsEmpty());
  }
  if (t != CVnVariant::kPoint3d) {
    EXPECT_EQ(v.GetPoint3d(), OdGePoint3d::kOrigin);
  }
  if (t != CVnVariant::kPoint2d) {
    EXPECT_EQ(v.GetPoint2d(), OdGePoint2d::kOrigin);
  }
}

TEST_F(VariantTest, EachKindOfValueHasItsTypeCodeAndReader) {
  struct Case {
    const char* what;
    CVnVariant value;
    // Written as a plain number, so the table pins the numeric codes: reordering the enumerators
    // would fail here even though code using their names still compiled.
    int code;
    // A std::function, because some readers capture the fixture's values to compare with.
    std::function<bool(const CVnVariant&)> reads;
  } cases[] = {
      {"empty", CVnVariant(), 0, [](const CVnVariant& v) { return v.IsEmpty(); }},
      {"double", CVnVariant(2.5, true), 2,
       [](const CVnVariant& v) { return v.GetDouble() == 2.5 && v.GetDoubleFlag(); }},
      {"scale double", CVnVariant(0.75, false), 2,
       [](const CVnVariant& v) { return v.GetDouble() == 0.75 && !v.GetDoubleFlag(); }},
      {"string", CVnVariant(L"abc"), 3, [](const CVnVariant& v) { return v.GetString() == CVnString(L"abc"); }},
      {"int", CVnVariant(7), 4, [](const CVnVariant& v) { return v.GetInt32() == 7; }},
      {"colour", CVnVariant(red), 5, [&](const CVnVariant& v) { return v.GetColor() == red; }},
      {"collection", CVnVariant(list), 6, [&](const CVnVariant& v) { return v.GetCollection() == list; }},
      {"element", CVnVariant(list.GetAt(1)), 7,
       [&](const CVnVariant& v) { return v.GetCollectionElement() == list.GetAt(1); }},
      {"object id", CVnVariant(lineId), 8, [&](const CVnVariant& v) { return v.GetObjectId() == lineId; }},
      {"transparency", CVnVariant(seeThrough), 11,
       [&](const CVnVariant& v) { return v.GetTransparency() == seeThrough; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The two double rows share code 2, so the flag is not part of the type and only
    // GetDoubleFlag() tells them apart.
    EXPECT_EQ(static_cast<int>(c.value.GetType()), c.code);
    EXPECT_EQ(c.value.IsEmpty(), c.code == 0);
    EXPECT_TRUE(c.reads(c.value));
    // Together with the reader above this covers both sides: the right reader gives the value, and
    // the others neither raise nor convert. An int 7, for example, reads as 0.0 through
    // GetDouble().
    expectOtherReadersDefault(c.value);
    // A copy reads the same and compares equal.
    CVnVariant copy = c.value;
    EXPECT_TRUE(c.reads(copy));
    EXPECT_TRUE(copy == c.value);
  }
}

TEST_F(VariantTest, ValuesOfDifferentTypesNeverCompareEqual) {
  // Empty, zero or default values on purpose: many of them answer alike when read as one another's
  // type, so equality has to look at the type first. The two doubles share a type and a number and
  // differ only in their flag.
  const CVnVariant values[] = {
      CVnVariant(),
      CVnVariant(CVnString()),
      CVnVariant(0),
      CVnVariant(0.0, false),
      CVnVariant(0.0, true),
      CVnVariant(OdCmColor()),
      CVnVariant(OdDbObjectId()),
      CVnVariant(OdCmTransparency()),
      CVnVariant(CVnVariantCollection()),
  };
  const size_t n = sizeof values / sizeof values[0];
  // Goes through all 81 ordered pairs, so each comparison is made in both directions and each
  // value is also compared with itself.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      SCOPED_TRACE(::testing::Message() << i << " vs " << j);
      EXPECT_EQ(values[i] == values[j], i == j);
    }
}

// Values of one type compare by value: a NaN equals a NaN, so that a row reading NaN on every object of a selection
// does not vary; a double's flag is part of its value.
TEST_F(VariantTest, ValuesOfOneTypeCompareByValue) {
  // The built-in == says false for NaN against NaN, so the variant needs a comparison of its own
  // for the row below to hold.
  const double nan = std::nan("");
  // Used for both sides of one row, so the two variants start from the same string. The row after
  // it makes equal text twice, and the result must not depend on sharing.
  const CVnString text(L"abc");
  const struct {
    const char* what;
    CVnVariant a, b;
    bool equal;
  } cases[] = {
      {"same double", CVnVariant(2.5, true), CVnVariant(2.5, true), true},
      {"other double", CVnVariant(2.5, true), CVnVariant(2.75, true), false},
      {"double, other flag", CVnVariant(2.5, true), CVnVariant(2.5, false), false},
      {"NaN and NaN", CVnVariant(nan, true), CVnVariant(nan, true), true},
      {"NaN and zero", CVnVariant(nan, true), CVnVariant(0.0, true), false},
      {"zero and NaN", CVnVariant(0.0, true), CVnVariant(nan, true), false},
      {"shared text", CVnVariant(text), CVnVariant(text), true},
      {"equal text made twice", CVnVariant(L"abc"), CVnVariant(L"abc"), true},
      {"other text", CVnVariant(L"abc"), CVnVariant(L"abd"), false},
      {"same int", CVnVariant(7), CVnVariant(7), true},
      {"other int", CVnVariant(7), CVnVariant(8), false},
      {"same id", CVnVariant(lineId), CVnVariant(lineId), true},
      {"other id", CVnVariant(lineId), CVnVariant(OdDbObjectId()), false},
      {"same colour", CVnVariant(red), CVnVariant(OdCmColor::fromIndex(1)), true},
      {"other colour", CVnVariant(red), CVnVariant(OdCmColor::fromIndex(2)), false},
      {"same point", CVnVariant(OdGePoint3d(1, 2, 3)), CVnVariant(OdGePoint3d(1, 2, 3)), true},
      {"other point", CVnVariant(OdGePoint3d(1, 2, 3)), CVnVariant(OdGePoint3d(1, 2, 4)), false},
      {"same transparency", CVnVariant(seeThrough), CVnVariant(OdCmTransparency{std::uint8_t(90)}), true},
      {"other transparency", CVnVariant(seeThrough), CVnVariant(OdCmTransparency{std::uint8_t(10)}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.a == c.b, c.equal);
    // Asked the other way round as well: special treatment of NaN on one side only would pass one
    // order and fail the other.
    EXPECT_EQ(c.b == c.a, c.equal);
    // != is checked on its own, since it must stay the exact opposite of ==, also for NaN.
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST_F(VariantTest, TheEmptyVariantIsNotAnEmptyString) {
  CVnVariant none;
  // The braces matter: with round brackets this line would declare a function instead of a
  // variable.
  CVnVariant emptyText{CVnString()};
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_FALSE(emptyText.IsEmpty());
  EXPECT_EQ(emptyText.GetType(), CVnVariant::kString);
  // Holds although both answer the same text, so a caller that must tell "no value" from "empty
  // text" has to ask IsEmpty() or the type, not GetString().
  EXPECT_NE(none, emptyText);
  // Both read as the empty text.
  EXPECT_TRUE(none.GetString().isEmpty());
  EXPECT_TRUE(emptyText.GetString().isEmpty());
}

TEST_F(VariantTest, ANewListStartsAtIndexZeroAndGetAtChecksTheRange) {
  CVnVariantCollection fresh;
  EXPECT_EQ(fresh.GetCurrentIndex(), 0);
  EXPECT_EQ(fresh.GetCount(), 0);
  // The current index is 0 even in a list without elements, so it must not be passed to GetAt()
  // before the count is checked.
  EXPECT_THROW(fresh.GetAt(0), OdError_InvalidIndex);

  // The list has two elements, so 0 and 1 are valid. The values tried are one below the range, the
  // first one above it and one far above.
  for (int i : {-1, 2, 100}) {
    SCOPED_TRACE(i);
    EXPECT_THROW(list.GetAt(i), OdError_InvalidIndex);
    // The same failure seen by its code, for callers that look at the code and not at the
    // exception's class.
    EXPECT_EQ(errorCodeOf([&] { list.GetAt(i); }), eInvalidIndex);
  }
  EXPECT_EQ(list.GetAt(0).GetValue().GetString(), CVnString(L"Red"));
  // Index 1 is "Blue", whose tag is 5: value and tag of an element are read separately.
  EXPECT_EQ(list.GetAt(1).GetTag().GetInt32(), 5);

  // Wrapped in a variant, the list keeps its elements and current index.
  CVnVariantCollection back = CVnVariant(list).GetCollection();
  EXPECT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetCurrentIndex(), 1);
  EXPECT_EQ(back.GetAt(1).GetValue().GetString(), CVnString(L"Blue"));
  CVnVariantCollection other = list;
  // Only the index of the copy changes, from 1 to 0. That alone makes the variants differ, so the
  // current index is part of a list's value, and the fixture's list keeps its own.
  other.SetCurrentIndex(0);
  EXPECT_NE(CVnVariant(other), CVnVariant(list));
}

// Lists and elements compare by content: a copy of the variant shares its list, one made again from the same
// elements is equal, and one element more, fewer or changed (in value or tag) makes them differ.
TEST_F(VariantTest, ListsCompareElementByElement) {
  // Edits a copy and wraps it, so each row starts from the two elements of the fixture and no row
  // affects another.
  auto edited = [&](const std::function<void(CVnVariantCollection&)>& edit) {
    CVnVariantCollection l = list;
    edit(l);
    return CVnVariant(l);
  };
  const CVnVariant shown(list);
  const std::pair<CVnVariant, bool> cases[] = {
      {shown, true},
      {CVnVariant(list), true},
      {edited([](CVnVariantCollection&) {}), true},
      {edited([](CVnVariantCollection& l) { l.Add(CVnVariant(L"Green"), CVnVariant(2)); }), false},
      {edited([](CVnVariantCollection& l) { l.Clear(); }), false},
      {edited([&](CVnVariantCollection& l) {
         // Keeps "Red" alone, a list that matches the first element and then stops short. A
         // comparison must therefore look at the count too.
         l.Clear();
         l.Add(list.GetAt(0));
       }),
       false},
      {edited([](CVnVariantCollection& l) {
         l.Clear();
         l.Add(CVnVariant(L"Red"), CVnVariant(1));
         // Both texts match and only the last tag differs, 6 in place of 5.
         l.Add(CVnVariant(L"Blue"), CVnVariant(6));
       }),
       false},
      {edited([](CVnVariantCollection& l) {
         l.Clear();
         l.Add(CVnVariant(L"Red"), CVnVariant(1));
         // The reverse of the row before: the tags match and one text differs.
         l.Add(CVnVariant(L"Navy"), CVnVariant(5));
       }),
       false},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    SCOPED_TRACE(i);
    // Compared in both orders, so that a longer list is met once on the left and once on the
    // right.
    EXPECT_EQ(cases[i].first == shown, cases[i].second);
    EXPECT_EQ(shown == cases[i].first, cases[i].second);
  }
  // A single element wrapped by itself follows the same rule: fetching it again gives an equal
  // variant, and the same text with another tag does not.
  const CVnVariant blue(list.GetAt(1));
  EXPECT_EQ(blue, CVnVariant(list.GetAt(1)));
  EXPECT_NE(blue, CVnVariant(list.GetAt(0)));
  EXPECT_NE(blue, CVnVariant(CVnVariantCollectionElement(CVnVariant(L"Blue"), CVnVariant(6))));
}

}  // namespace
