// The listing of attribute definitions: line order, the annotative height lines and the mode text.
#include "AttributeDefinitionFixture.h"

namespace {
using namespace vntest;

using AttDefListing = AttributeDefinitionTest;
// Every test in this suite runs twice, and GetParam() tells the runs apart: false gives
// NoCatalogue, true gives TestCatalogue. Expected labels are therefore looked up through tr or
// trKeys; a literal is right only where both runs must show the same text.
INSTANTIATE_TEST_SUITE_P(Catalogues, AttDefListing, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

constexpr size_t kHeaderLines = 2;

// Returns the labels after the header as UTF-8. A listing no longer than the header gives an empty
// vector, because the loop condition fails at once.
std::vector<std::string> bodyLabels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) out.push_back(lines[i].label.toUtf8());
  return out;
}

// Compares translated labels and returns the first match. A missing line records a failure without
// stopping the test and yields the first line, so the list must not be empty. The reference points
// into the vector passed in: with a temporary listing it may be used only inside the same
// expression.
const CVnPrintLine& lineOf(const std::vector<CVnPrintLine>& lines, const char* key) {
  for (const auto& l : lines)
    if (l.label == vnTestTr("info_items", key)) return l;
  ADD_FAILURE() << "no line " << key;
  return lines.front();
}

TEST_P(AttDefListing, LineOrder) {
  OdDbObjectId plain = addAttdef(L"Default", 8.0), annotative = addAttdef(L"Default", 8.0);
  writable(annotative)->setAnnotative(true);
  // The scale maps 1 sheet unit to 4 drawing units, so a model height of 8.0 gives a sheet height
  // of 8 * 1/4 = 2. Only the annotative definition reacts to it; the plain one keeps its single
  // height line.
  db->setScales({{L"quarter", 1, 4}});
  db->setCANNOSCALE(L"quarter");

  OdDbObjectPtr p = plain.openObject();
  auto lines = listing(p.get(), false);
  ASSERT_GT(lines.size(), kHeaderLines);
  EXPECT_EQ(lines[0].label, CVnString(L"BLOCKATTRIBUTEDEF"));
  EXPECT_EQ(bodyLabels(lines),
            trKeys("info_items", {"Annotative", "TextStyle", "Font file", "Start point", "height", "text", "prompt",
                                  "tag", "rotation angle", "width scale", "obliquing angle", "flags"}));
  // Index 2 is the first line after the header. std::get throws when the line holds another type,
  // so these checks cover the type of the value as well as its content.
  EXPECT_EQ(std::get<CVnString>(lines[2].value), tr("property_values", "No"));
  struct Expect {
    const char* key;
    CVnPrintLine::Op op;
  } const ops[] = {{"TextStyle", CVnPrintLine::kString},  {"Start point", CVnPrintLine::kPoint},
                   {"height", CVnPrintLine::kDist},       {"rotation angle", CVnPrintLine::kAngle},
                   {"width scale", CVnPrintLine::kScale}, {"obliquing angle", CVnPrintLine::kAngle},
                   {"flags", CVnPrintLine::kString}};
  for (const auto& e : ops) EXPECT_EQ(lineOf(lines, e.key).op, e.op) << e.key;
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, "TextStyle").value), CVnString(L"Standard"));
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, "prompt").value), CVnString(L"Part number?"));
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, "tag").value), CVnString(L"PART_NO"));
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, "text").value), CVnString(L"Default"));
  EXPECT_EQ(std::get<OdGePoint3d>(lineOf(lines, "Start point").value), OdGePoint3d(10, 20, 5));

  OdDbObjectPtr a = annotative.openObject();
  lines = listing(a.get(), false);
  EXPECT_EQ(bodyLabels(lines),
            trKeys("info_items", {"Annotative", "Annotative Scale", "TextStyle", "Font file", "Start point",
                                  "Sheet text height", "Model text height", "text", "prompt", "tag", "rotation angle",
                                  "width scale", "obliquing angle", "flags"}));
  EXPECT_EQ(std::get<CVnString>(lines[2].value), tr("property_values", "Yes"));
  EXPECT_EQ(std::get<CVnString>(lines[3].value), CVnString(L"quarter"));
  EXPECT_EQ(std::get<double>(lineOf(lines, "Sheet text height").value), 2.0);
  EXPECT_EQ(std::get<double>(lineOf(lines, "Model text height").value), 8.0);
}

TEST_P(AttDefListing, ModeText) {
  struct Case {
    bool invisible, constant, verify, preset;
    // Each word but the last carries its own trailing blank, and no separator is added. With
    // invisible alone the text is therefore "invisible " with the blank left at the end.
    std::vector<const char*> words;  // keys in context "info_values", joined as they stand
  } const cases[] = {
      {false, false, false, false, {"normal"}},
      {true, false, false, true, {"invisible ", "preset"}},
      {true, false, false, false, {"invisible "}},
      {true, true, true, true, {"invisible ", "constant ", "verify ", "preset"}},
      {false, true, true, false, {"constant ", "verify "}},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    {
      // The enclosing scope closes this write access before the same definition is opened for
      // reading below.
      OdDbAttributeDefinitionPtr a = writable(id);
      a->setInvisible(c.invisible);
      a->setConstant(c.constant);
      a->setVerifiable(c.verify);
      a->setPreset(c.preset);
      a->setLockPositionInBlock(true);  // not listed
    }
    CVnString expected;
    for (const char* w : c.words) expected += tr("info_values", w);
    OdDbObjectPtr o = id.openObject();
    EXPECT_EQ(std::get<CVnString>(lineOf(listing(o.get(), false), "flags").value), expected) << expected.toUtf8();
  }
  // The loop above translates both sides, so it cannot notice a wrong raw key. This part pins the
  // literal text, which holds only without a catalogue.
  if (!GetParam()) {
    // Untranslated, the words are joined by single blanks.
    OdDbObjectId id = addAttdef();
    writable(id)->setInvisible(true);
    writable(id)->setPreset(true);
    OdDbObjectPtr o = id.openObject();
    EXPECT_EQ(std::get<CVnString>(lineOf(listing(o.get(), false), "flags").value), CVnString(L"invisible preset"));
  }
}

TEST_P(AttDefListing, AStyleThatCannotBeOpenedIsTheDrawingsError) {
  OdDbObjectId id = addAttdef();
  writable(id)->setTextStyle(OdDbObjectId());
  OdDbObjectPtr o = id.openObject();
  // The test owns the context instead of calling listing(), so the lines printed before the
  // exception can still be examined afterwards.
  CVnPrintInfoContext context;
  EXPECT_THROW(printerOf(o.get())->PrintObjectInfo(o.get(), context), OdError);
  // The header and the annotation line came first.
  ASSERT_EQ(context.lines().size(), kHeaderLines + 1);
  EXPECT_EQ(context.lines()[2].label, tr("info_items", "Annotative"));
}

}  // namespace
