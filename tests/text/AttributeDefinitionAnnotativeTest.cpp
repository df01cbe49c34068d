// The annotative rows of attribute definitions: after the seven rows, without "Match orientation to sheet".
#include <cmath>

#include "AttributeDefinitionFixture.h"

namespace {
using namespace vntest;

using AttDefAnnotative = AttributeDefinitionTest;
INSTANTIATE_TEST_SUITE_P(Catalogues, AttDefAnnotative, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// The rows expected ahead of the annotative ones, in display order. The names are looked up at
// each call, within the running test.
std::vector<std::string> sevenRows() {
  return trKeys("property_types", {"Justify", "Spacing", "Angle", "UpsideDown", "Backward", "Multilines", "Width"});
}

// The first list is taken by value, so the caller's copy is not extended.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The plain case comes last on purpose of the check: the shared height row has been renamed by
// then and must get back its name, icons and writability.
TEST_P(AttDefAnnotative, RowsFollowTheSevenRowsAndRenameTheHeight) {
  struct Case {
    const char* name;
    bool annotative, multiline;
  } const cases[] = {{"annotative", true, false}, {"annotative multiline", true, true}, {"plain", false, false}};
  CVnPropertyDescription* height = nullptr;
  for (const auto& c : cases) {
    OdDbObjectId id = c.multiline ? addMultiline() : addAttdef(L"Big", 10.0);
    // Sets the same height for both kinds of definition, so the readings of 10 and 5 below hold
    // whichever helper created it.
    writable(id)->setHeight(10.0);
    writable(id)->setAnnotative(c.annotative);
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    std::vector<std::string> annotative =
        c.annotative ? trKeys("property_types", {"Annotative", "Annotative Scale", "Sheet text height"})
                     : trKeys("property_types", {"Annotative"});
    EXPECT_EQ(rows.dynamicNames(), plus(sevenRows(), annotative)) << c.name;
    const char* heightKey = c.annotative ? "Model text height" : "Height";
    CVnPropertyDescription* h = rows.byKey(heightKey);
    ASSERT_NE(h, nullptr) << c.name;
    // Empty in the first pass only; from then on each request must hand out the same description
    // under whichever name it carries.
    if (height) {
      EXPECT_EQ(h, height) << "one class-wide row";
    }
    height = h;
    EXPECT_FALSE(h->IsDynamic());
    // The same row is locked or free depending on the state of the definition whose rows were
    // requested last.
    EXPECT_EQ(h->GetIsReadOnlyMethod()(o.get(), h), c.annotative) << c.name;
    EXPECT_EQ(h->GetIcon(), CVnString(c.annotative ? L":/Text/Text_model_text_height.png" : L":/Text/Text_Height.png"));
    EXPECT_EQ(h->GetDarkIcon(), CVnString(c.annotative ? L":/Text/svg_icons/Text/Text_model_text_height.svg"
                                                       : L":/Text/svg_icons/Text/Text_Height.svg"));
    EXPECT_EQ(get(o.get(), h), CVnVariant(10.0, true)) << "the stored height under either name";
    EXPECT_EQ(get(o.get(), rows.byKey("Annotative")).GetCollection().GetCurrentIndex(), c.annotative ? 0 : 1);
    // The remaining checks need the scale and sheet height rows, which a plain definition does not
    // have.
    if (!c.annotative) continue;
    CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
    EXPECT_EQ(scale->GetDescription(), tr("CVnAttributeDefinitionPE", "Edit annotation scales"));
    EXPECT_NE(scale->GetGroupActionMethod(), nullptr);
    EXPECT_EQ(scale->GetType().GetEditor(), CVnString(CVnPropertyType::kLineEditToolButtonGUID));
    EXPECT_EQ(get(o.get(), scale), CVnVariant(CVnString(L"1:2")));
    // At 1:2 the sheet shows half the stored height.
    EXPECT_EQ(get(o.get(), rows.byKey("Sheet text height")), CVnVariant(5.0, true)) << c.name;
  }
}

TEST_P(AttDefAnnotative, ARequestWithoutTheStaticRowsChangesNone) {
  OdDbObjectId plain = addAttdef(), annotative = addAttdef();
  writable(annotative)->setAnnotative(true);
  OdDbObjectPtr p = plain.openObject();
  // A full request for a plain definition comes first, leaving the shared row under its ordinary
  // name.
  Rows first = requestRows(p.get());
  CVnPropertyDescription* height = first.byKey("Height");
  OdDbObjectPtr a = annotative.openObject();
  Rows flagged = requestRows(a.get(), nullptr, true);
  // Counted from the very first row, so the comparison also shows that no static row was handed
  // out.
  EXPECT_EQ(flagged.namesFrom(0),
            plus(sevenRows(), trKeys("property_types", {"Annotative", "Annotative Scale", "Sheet text height"})));
  EXPECT_EQ(height->GetName(), tr("property_types", "Height"));
  // Still writable even when asked about the annotative definition: the lock is put on the row by
  // a full request, which this one was not.
  EXPECT_FALSE(height->GetIsReadOnlyMethod()(a.get(), height));
}

TEST_P(AttDefAnnotative, SwitchingAnnotativity) {
  struct Case {
    int h;
    int result;
  } const cases[] = {{0, 5100}, {1, 5100}, {2, 5100}, {3, -5001}, {4, 5100}, {5, -5001}};
  // Of the horizontal modes 0 to 5, modes 3 and 5 refuse the switch. A new definition is made for
  // each mode, so no state carries over.
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    setModes(id, c.h, 0);
    EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), c.result) << c.h;
    EXPECT_EQ(attdef(id)->isAnnotative(), c.result == 5100) << c.h;
    if (c.result == 5100) continue;
    // Refused in either direction.
    writable(id)->setAnnotative(true);
    EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 0)), -5001) << c.h;
    EXPECT_TRUE(attdef(id)->isAnnotative()) << c.h;
  }
  // Not open for write.
  OdDbObjectId id = addAttdef();
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Annotative"), choice(id, "Annotative", 1)), -5001);
  EXPECT_FALSE(attdef(id)->isAnnotative());
}

TEST_P(AttDefAnnotative, SheetHeightAndScaleRows) {
  OdDbObjectId id = addAttdef(L"Big", 10.0);
  writable(id)->setAnnotative(true);
  for (double bad : {0.0, 1e-10, double(NAN), double(INFINITY)})
    EXPECT_EQ(write(id, "Sheet text height", CVnVariant(bad, true)), -5001) << bad;
  // None of the four refused values may have reached the stored height.
  EXPECT_EQ(attdef(id)->height(), 10.0);
  EXPECT_EQ(write(id, "Sheet text height", CVnVariant(2.5, true)), 5100);
  // At 1:2 a sheet height of 2.5 is stored as 2.5 * 2 / 1 = 5.
  EXPECT_EQ(attdef(id)->height(), 5.0);
  // The model height row goes through the annotation services too.
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Model text height", CVnVariant(4.0, true)), 5100); });
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].rfind("UpdateAnnotativeTextHeight(", 0), 0u) << log[0];

  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
  // Accepted with 5100 but without any logged write, and the current scale stays 1:2.
  EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(set(o.get(), scale, CVnVariant(CVnString(L"1:4"))), 5100); }).empty());
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:2"));
  OdDbObjectIdArray ids;
  ids.append(id);
  // The returned log is not needed; the call is read from the trace, which must hold this one
  // entry and nothing from the steps before.
  writesDuring([&] { EXPECT_TRUE(scale->GetGroupActionMethod()(ids, scale, {}, {}).IsEmpty()); });
  ASSERT_EQ(odTraceLog().size(), 1u);
  EXPECT_EQ(odTraceLog()[0], "CVnObjectAnnotationContext::ShowAddRemoveUI(" + id.getHandle().ascii().toUtf8() + ")");

  // The match-orientation row is not one of the definition's: read empty, written as 5100, and no XData.
  CVnPropertyDescriptionImpl match;
  match.SetName(tr("property_types", "Match orientation to sheet"));
  EXPECT_TRUE(scale->GetGetMethod()(o.get(), &match, {}).IsEmpty());
  EXPECT_EQ(scale->GetSetMethod()(o.get(), &match, entry(tr("property_values", "Yes"), 1), {}), 5100);
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), &match));
  // The 5100 above was an answer without effect: nothing was stored on the definition.
  EXPECT_TRUE(attdef(id)->xData(L"AcadAnnoPO").isNull());
  o.release();
  OdDbObjectPtr plain = addAttdef().openObject();
  // A new definition is not annotative, and the scale row is locked for it.
  EXPECT_TRUE(scale->GetIsReadOnlyMethod()(plain.get(), scale));
}

}  // namespace
