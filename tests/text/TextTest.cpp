// Single-line text: its rows, setters, justification and annotative rows, field-preserving edits and printer.
#include <cmath>

#include "TextFixture.h"

namespace {
using namespace vntest;

using Text = TextTest;
// Checks the property rows of single-line text by writing a value through its row and comparing
// the stored entity, or by changing the entity and reading the row. As with multiline text, 5100
// marks an accepted write and -5001 a refused one, but an accepted write may still leave the value
// alone. Values copied from a text style and the justification also decide which rows are
// read-only, so those tests request the rows again after the change. The match-properties row is
// written on an object held open for write.
INSTANTIATE_TEST_SUITE_P(Catalogues, Text, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

TEST_P(Text, RowsAndTheFlagRule) {
  OdDbObjectId id = addText();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), tr("entity_types", "Simplenote"));
  // The flag is set on the first request on purpose: the static rows are not built yet and
  // therefore still come.
  Rows first = requestRows(o.get(), nullptr, true);
  std::vector<std::string> expected =
      trKeys("property_types", {"Thickness", "Contents", "TextStyle", "Justify", "Height", "Rotation", "Spacing",
                                "Angle", "Text alignment X", "Text alignment Y", "Text alignment Z", "Position X",
                                "Position Y", "Position Z", "UpsideDown", "Backward"});
  expected.push_back("MATCHPROP_Text");
  expected.push_back(tr("property_types", "Annotative").toUtf8());
  EXPECT_EQ(first.namesFrom(), expected);
  CVnPropertyDescription* hidden = first.find(CVnString(L"MATCHPROP_Text"));
  EXPECT_EQ(hidden->GetCategory(), CVnString(L"MATCHPROP"));
  EXPECT_EQ(hidden->GetVisibility(), 4);
  EXPECT_EQ(first.byKey("Thickness")->GetVisibility(), 4);
  EXPECT_EQ(first.byKey("Contents")->GetVisibility(), 0);
  // The dynamic step retypes the style row.
  EXPECT_EQ(first.byKey("TextStyle")->GetType().GetTypeCode(), CVnVariant::kObjectId);
  EXPECT_EQ(first.byKey("TextStyle")->GetType().GetEditor(), CVnString(CVnPropertyType::kTextStyleGUID));
  // Built: the flag now keeps every static row out, the dynamic row still comes.
  Rows again = requestRows(o.get(), nullptr, true);
  EXPECT_EQ(again.namesFrom(0), trKeys("property_types", {"Annotative"}));
  EXPECT_TRUE(again.at(0)->IsDynamic());
}

TEST_P(Text, SimpleValuesAndTheirRefusals) {
  OdDbObjectId id = addText();
  // The temporary pointer closes the text at the end of the statement, before read() opens it. The
  // stored -pi/2 is then shown as 3*pi/2.
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setRotation(-M_PI / 2);
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 3 * M_PI / 2, 1e-12);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(CVnString(L"1"))), -5001);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(NAN, true)), -5001);
  EXPECT_EQ(write(id, "Angle", CVnVariant(2)), -5001);
  EXPECT_EQ(write(id, "Angle", CVnVariant(-0.5, true)), 5100);
  // A negative slant is accepted and shown within one turn: 2*pi - 0.5 is about 5.783.
  EXPECT_NEAR(read(id, "Angle").GetDouble(), 2 * M_PI - 0.5, 1e-12);

  // Height and width factor: a value near zero keeps the current one.
  EXPECT_EQ(write(id, "Spacing", CVnVariant(0.0, true)), 5100);
  EXPECT_EQ(text(id)->widthFactor(), 1.0);
  EXPECT_EQ(write(id, "Spacing", CVnVariant(-2.0, true)), -5001);
  EXPECT_EQ(write(id, "Spacing", CVnVariant(INFINITY, true)), -5001);
  EXPECT_EQ(write(id, "Spacing", CVnVariant(1.5, true)), 5100);
  EXPECT_EQ(text(id)->widthFactor(), 1.5);
  // 1e-11 counts as zero and keeps the height 2.0, where multiline text refuses such a value.
  EXPECT_EQ(write(id, "Height", CVnVariant(1e-11, true)), 5100);
  EXPECT_EQ(text(id)->height(), 2.0);
  EXPECT_EQ(write(id, "Height", CVnVariant(3.0, true)), 5100);
  EXPECT_EQ(text(id)->height(), 3.0);

  // Contents: the text it has writes nothing.
  EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Contents", CVnVariant(CVnString(L"Hello"))), 5100); }).empty());
  EXPECT_EQ(write(id, "Contents", CVnVariant(CVnString(L"World"))), 5100);
  EXPECT_EQ(text(id)->textString(), OdString(L"World"));
}

TEST_P(Text, StyleCopiesTheStylesSettings) {
  OdDbObjectId id = addText();
  // The layer id is valid but names a record of the wrong class, so the text keeps its old style.
  EXPECT_EQ(write(id, "TextStyle", CVnVariant(db->getLayerZeroId())), -5001) << "not a text style";
  EXPECT_EQ(text(id)->textStyle(), standard);
  EXPECT_EQ(write(id, "TextStyle", CVnVariant(tilted)), 5100);
  OdDbTextPtr t = text(id);
  EXPECT_EQ(t->textStyle(), tilted);
  EXPECT_EQ(t->oblique(), 0.25);
  EXPECT_EQ(t->widthFactor(), 0.8);
  // The upside-down flag of the style arrives as mirroring in Y. The style is not backwards, so
  // mirroring in X stays off.
  EXPECT_TRUE(t->isMirroredInY());
  EXPECT_FALSE(t->isMirroredInX());
  // The style's upside-down flag wins and locks the row.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  // Index 0 is the "Yes" entry. Only the upside-down row is locked by the style; the backward row
  // stays open to changes, as the style does not set that flag.
  EXPECT_EQ(get(o.get(), rows.byKey("UpsideDown")).GetCollection().GetCurrentIndex(), 0);
  EXPECT_TRUE(rows.byKey("UpsideDown")->GetIsReadOnlyMethod()(o.get(), nullptr));
  EXPECT_FALSE(rows.byKey("Backward")->GetIsReadOnlyMethod()(o.get(), nullptr));
}

TEST_P(Text, BackwardWritesTheTextsFlag) {
  OdDbObjectId id = addText();
  EXPECT_EQ(read(id, "Backward").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Backward", choice(id, "Backward", 1)), 5100);
  EXPECT_TRUE(text(id)->isMirroredInX());
  EXPECT_EQ(read(id, "Backward").GetCollection().GetCurrentIndex(), 0);
  // An element of the right type whose tag 7 is in no list. It must be refused by its tag, and the
  // plain number after it by its type, both leaving the flag set.
  CVnVariant stray(CVnVariantCollectionElement(CVnVariant(CVnString(L"x")), CVnVariant(7)));
  EXPECT_EQ(write(id, "Backward", stray), -5001);
  EXPECT_EQ(write(id, "Backward", CVnVariant(1)), -5001);
  EXPECT_TRUE(text(id)->isMirroredInX());
}

TEST_P(Text, ReadOnlyRowsFollowTheJustification) {
  // One row for each way the modes decide what may be edited: the insertion point, the alignment
  // point, or both with the rotation locked. The last case has a vertical mode other than 0 as
  // well.
  struct Case {
    int h, v;
    bool alignmentReadOnly, positionReadOnly, rotationReadOnly;
  } const cases[] = {
      {0, 0, true, false, false},  // Left
      {1, 0, false, true, false},  // Center
      {3, 0, false, false, true},  // Aligned
      {5, 0, false, false, true},  // Fit
      {2, 3, false, true, false},  // Top Right
  };
  OdDbObjectId id = addText();
  for (const auto& c : cases) {
    {
      // The block ends the write access before the text is opened for reading; the modes have to
      // be stored by the time the read-only methods look at them.
      OdDbTextPtr t(id.openObject(OdDb::kForWrite));
      t->setHorizontalMode(static_cast<OdDb::TextHorzMode>(c.h));
      t->setVerticalMode(static_cast<OdDb::TextVertMode>(c.v));
    }
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    for (const char* k : {"Text alignment X", "Text alignment Y", "Text alignment Z"})
      EXPECT_EQ(rows.byKey(k)->GetIsReadOnlyMethod()(o.get(), nullptr), c.alignmentReadOnly) << c.h << c.v << k;
    for (const char* k : {"Position X", "Position Y", "Position Z"})
      EXPECT_EQ(rows.byKey(k)->GetIsReadOnlyMethod()(o.get(), nullptr), c.positionReadOnly) << c.h << c.v << k;
    EXPECT_EQ(rows.byKey("Rotation")->GetIsReadOnlyMethod()(o.get(), nullptr), c.rotationReadOnly) << c.h << c.v;
  }
}

TEST_P(Text, MatchPropertiesRow) {
  OdDbObjectId source = addText(L"Source", 4.0);
  OdDbObjectId target = addText(L"Target", 1.0);
  {
    OdDbTextPtr s(source.openObject(OdDb::kForWrite));
    s->setTextStyle(tilted);
    s->setRotation(0.5);
  }
  OdDbObjectPtr o = target.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  // The hidden row's name is not translated.
  CVnPropertyDescription* d = rows.find(CVnString(L"MATCHPROP_Text"));
  // On reading, the row gives the id of the text it belongs to, not that of a source.
  EXPECT_EQ(get(o.get(), d), CVnVariant(target));
  auto erased = OdDbText::createObject();
  OdDbObjectId gone = addEntity(db.get(), erased.get());
  // The id stays non-null after erasing, so this refusal depends on opening the object and not on
  // a null check.
  erased->erase();
  erased.release();
  EXPECT_EQ(set(o.get(), d, CVnVariant(gone)), -5001);
  EXPECT_EQ(set(o.get(), d, CVnVariant(CVnString(L"x"))), -5001);
  // Checked before the valid source is used, to show that neither refusal has copied anything.
  EXPECT_EQ(text(target)->height(), 1.0);
  EXPECT_EQ(set(o.get(), d, CVnVariant(source)), 5100);
  EXPECT_EQ(text(target)->textStyle(), tilted);
  EXPECT_EQ(text(target)->height(), 4.0);
  // Style and height come from the source, but the contents remain those of the target.
  EXPECT_EQ(text(target)->textString(), OdString(L"Target"));
  // A source that is not an entity raises the SDK's class error.
  EXPECT_THROW(set(o.get(), d, CVnVariant(db->getLayerZeroId())), OdError_NotThatKindOfClass);
}

}  // namespace
