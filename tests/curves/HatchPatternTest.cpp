// Pattern types and names through the host's pattern service: the lists, their display form and the writes.
#include "HatchFixture.h"

namespace {
using namespace vntest;

using HatchPattern = HatchTest;
// Both parameter values run every test here; GetParam() true selects the run in which the current
// name of a hatch reads as "<CVnHatchPE|...>", so the expected lists differ between the two runs.
INSTANTIATE_TEST_SUITE_P(Catalogues, HatchPattern, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Flattens a list value to UTF-8 texts in list order, so that one comparison checks content, order
// and count. Tags and the current index are lost and need their own checks.
std::vector<std::string> values(const CVnVariant& list) {
  std::vector<std::string> out;
  CVnVariantCollection c = list.GetCollection();
  for (int i = 0; i < c.GetCount(); ++i) out.push_back(c.GetAt(i).GetValue().GetString().toUtf8());
  return out;
}

TEST_P(HatchPattern, NamesAreListedInTheirDisplayForm) {
  struct Case {
    const wchar_t* stored;
    const char* shown;
  };
  // ACAD_ goes wherever it stands, but only in capitals. A name ending in _iso loses the inner
  // _iso as well (A_iso_B_iso gives A_B), while an inner _iso alone stays. _eng goes from the
  // middle too.
  const std::vector<Case> cases = {
      {L"ACAD_ISO02W100", "ISO02W100"}, {L"GRID_ACAD_X", "GRID_X"},     {L"acad_LOW", "acad_LOW"},
      {L"BRICK_iso", "BRICK"},          {L"A_iso_B_iso", "A_B"},        {L"A_iso_B", "A_iso_B"},
      {L"TILE_eng_X", "TILE_X"},        {L"ACAD_DOTS_eng_iso", "DOTS"}, {L"X_ISO", "X_ISO"}};
  std::vector<const wchar_t*> stored;
  std::vector<std::string> shown;
  for (const Case& c : cases) {
    stored.push_back(c.stored);
    shown.push_back(c.shown);
  }
  patterns.offer(stored);
  OdDbObjectId id = addHatch(0, 0, 10, L"ACAD_DOTS_eng_iso");
  // Without the catalogue the current name reads DOTS and matches index 7. With it, the looked-up
  // text matches none of the nine names, so it is appended at index 9.
  CVnVariant list = read(id, "Pattern name");
  // The current name is looked up under the class's context first; the test catalogue makes it another name.
  if (GetParam()) shown.push_back("<CVnHatchPE|DOTS_iso>");
  EXPECT_EQ(values(list), shown);
  EXPECT_EQ(list.GetCollection().GetCurrentIndex(), GetParam() ? 9 : 7);
}

TEST_P(HatchPattern, TypeListFollowsTheService) {
  OdDbObjectId id = addHatch();
  std::vector<std::string> three;
  for (const char* k : {"User-defined", "Predefined", "Custom"}) three.push_back(tr("property_values", k).toUtf8());
  EXPECT_EQ(values(read(id, "Type")), three);
  EXPECT_EQ(read(id, "Type").GetCollection().GetCurrentIndex(), 1);
  // Without custom patterns there is no "Custom".
  patterns.offer({L"ANSI31"});
  three.pop_back();
  EXPECT_EQ(values(read(id, "Type")), three);
}

// The tags are 0 for user-defined, 1 for predefined and 2 for custom. A refused write must leave
// type and name as they were.
TEST_P(HatchPattern, SetTypeWritesTheFirstNameOfTheType) {
  struct Case {
    const char* what;
    OdDbHatch::HatchPatternType from;
    int tag;
    std::vector<const wchar_t*> predefined, custom;
    int result;
    OdDbHatch::HatchPatternType type;
    const char* name;
    // What the write asks of the pattern service, in order: the names of the type, then the lines
    // of the first name. User-defined and an unchanged type ask nothing. With no predefined name
    // the lines are asked for an empty name, and the write is refused.
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"user-defined", OdDbHatch::kPreDefined, 0, {L"ANSI31"}, {}, 5100, OdDbHatch::kUserDefined, "_U", {}},
      {"predefined",
       OdDbHatch::kUserDefined,
       1,
       {L"BRICK", L"ANSI31"},
       {},
       5100,
       OdDbHatch::kPreDefined,
       "BRICK",
       {"names 1 0", "lines 1 BRICK 0"}},
      {"custom",
       OdDbHatch::kPreDefined,
       2,
       {L"ANSI31"},
       {L"VN_TILES"},
       5100,
       OdDbHatch::kCustomDefined,
       "VN_TILES",
       {"names 2 0", "lines 2 VN_TILES 0"}},
      {"the type it has", OdDbHatch::kPreDefined, 1, {L"BRICK"}, {}, 5100, OdDbHatch::kPreDefined, "MINE", {}},
      {"no custom type",
       OdDbHatch::kPreDefined,
       2,
       {L"ANSI31"},
       {},
       -5001,
       OdDbHatch::kPreDefined,
       "MINE",
       {"names 2 0"}},
      {"no predefined name",
       OdDbHatch::kCustomDefined,
       1,
       {},
       {L"VN_TILES"},
       -5001,
       OdDbHatch::kCustomDefined,
       "MINE",
       {"names 1 0", "lines 1  0", "names 1 0"}},
      {"a tag outside the list", OdDbHatch::kPreDefined, 3, {L"ANSI31"}, {}, -5001, OdDbHatch::kPreDefined, "MINE", {}},
  };
  for (const Case& c : cases) {
    // MINE is in none of the offered lists, so finding it afterwards proves that the name was not
    // replaced.
    OdDbObjectId id = addHatch(0, 0, 10, c.from == OdDbHatch::kUserDefined ? L"_U" : L"MINE", c.from);
    hatch(id)->setPatternScale(2.5);
    patterns.offer(c.predefined, c.custom);
    // Cleared after the offer, so the record holds just the calls of the write below.
    patterns.calls.clear();
    // The text "?" matches no type: the tag alone decides.
    EXPECT_EQ(write(id, "Type", CVnVariant(CVnVariantCollectionElement(CVnVariant(L"?"), CVnVariant(c.tag)))), c.result)
        << c.what;
    EXPECT_EQ(patterns.calls, c.calls) << c.what;
    EXPECT_EQ(hatch(id)->patternType(), c.type) << c.what;
    EXPECT_EQ(hatch(id)->patternName().toUtf8(), c.name) << c.what;
    // Changing the type must not reset the scale.
    EXPECT_EQ(hatch(id)->patternScale(), 2.5) << c.what;
  }
}

TEST_P(HatchPattern, NameListShowsDisplayFormsAndWritesTheServicesName) {
  OdDbObjectId id = addHatch(0, 0, 10, L"ACAD_ISO02W100");
  patterns.offer({L"ANSI31", L"ACAD_ISO02W100", L"BRICK_iso"});
  CVnVariant list = read(id, "Pattern name");
  std::vector<std::string> listed = {"ANSI31", "ISO02W100", "BRICK"};
  // The current name reads differently from its own list entry here, so it counts as unlisted and
  // becomes a fourth element.
  if (GetParam()) listed.push_back("<CVnHatchPE|ISO02W100>");
  EXPECT_EQ(values(list), listed);
  EXPECT_EQ(list.GetCollection().GetCurrentIndex(), GetParam() ? 3 : 1);
  patterns.calls.clear();
  // Tag 2 is shown as BRICK, but the hatch must get the stored name BRICK_iso, because the service
  // is asked for the lines under that name.
  EXPECT_EQ(write(id, "Pattern name", choice(id, "Pattern name", 2)), 5100);
  EXPECT_EQ(hatch(id)->patternName(), OdString(L"BRICK_iso"));
  EXPECT_EQ(patterns.calls.back(), "lines 1 BRICK_iso 0");
  EXPECT_EQ(hatch(id)->numPatternDefinitions(), 1u);

  // A name the service does not list is the last element, current, tagged with the list's length; choosing it
  // writes nothing.
  hatch(id)->setPattern(OdDbHatch::kPreDefined, L"ACAD_OLD");
  list = read(id, "Pattern name");
  CVnVariantCollection c = list.GetCollection();
  ASSERT_EQ(c.GetCount(), 4);
  EXPECT_EQ(c.GetAt(3).GetValue().GetString(), CVnString(GetParam() ? L"<CVnHatchPE|OLD>" : L"OLD"));
  EXPECT_EQ(c.GetAt(3).GetTag().GetInt32(), 3);
  EXPECT_EQ(c.GetCurrentIndex(), 3);
  EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Pattern name", choice(id, "Pattern name", 3)), 5100); }).empty());
  EXPECT_EQ(hatch(id)->patternName(), OdString(L"ACAD_OLD"));
  // Tag 9 lies past the extra element, so it is refused, unlike tag 3, which is accepted without a
  // write.
  EXPECT_EQ(write(id, "Pattern name", choice(id, "Pattern name", 9)), -5001);
  // An empty service list holds the current name alone.
  patterns.offer({});
  EXPECT_EQ(values(read(id, "Pattern name")), (std::vector<std::string>{GetParam() ? "<CVnHatchPE|OLD>" : "OLD"}));
}

}  // namespace
