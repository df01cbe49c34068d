// Attribute definitions: the static rows and the request rule, tag, prompt, value, style, height and rotation,
// the editability of the points, and the five mode flags.
#include <cmath>

#include "AttributeDefinitionFixture.h"
#include "DbField.h"

namespace {
using namespace vntest;

using AttDef = AttributeDefinitionTest;
// Every test below runs without a catalogue and with the test catalogue. Keys must pass through tr
// before they are compared with names or values shown by a row.
INSTANTIATE_TEST_SUITE_P(Catalogues, AttDef, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// The static rows in the order in which they are added; TheRequestRule compares the whole
// sequence. StaticRowsAsBuilt counts 18 of them, so adding a key means changing that number too.
const char* const kStaticKeys[] = {"Thickness",        "Tag",
                                   "Prompt",           "Value",
                                   "TextStyle",        "Height",
                                   "Rotation",         "Text alignment X",
                                   "Text alignment Y", "Text alignment Z",
                                   "Position X",       "Position Y",
                                   "Position Z",       "Invisible",
                                   "Constant",         "Verify",
                                   "Preset",           "Lock position"};
// The rows that follow the static ones. Annotative comes last of all but is not in this list, so
// the getter test at the end does not cover it.
const char* const kDynamicKeys[] = {"Justify", "Spacing", "Angle", "UpsideDown", "Backward", "Multilines", "Width"};

TEST_P(AttDef, StaticRowsAsBuilt) {
  struct Case {
    const char* key;
    const char* category;
    int type;
    const wchar_t* editor;
    const wchar_t* icon;
  } const cases[] = {
      {"Thickness", "General", CVnVariant::kUnspecified, L"", L":/General/General_Thickness.png"},
      {"Tag", "Text", CVnVariant::kUnspecified, L"", L":/Text/Text_Tag.png"},
      {"Value", "Text", CVnVariant::kUnspecified, L"", L":/Text/Text_ContentsSimple.png"},
      {"Rotation", "Text", CVnVariant::kDouble, CVnPropertyType::kAngleGUID, L":/Text/Text_Rotation.png"},
      // Unlike single-line text's, the position rows have no coordinate editor.
      {"Position Y", "Geometry", CVnVariant::kUnspecified, L"", L":/Geometry/Geometry_CoordinateY.png"},
      {"Lock position", "Misc", CVnVariant::kUnspecified, L"", L":/Misc/Misc_DisplayLocked.png"},
  };
  OdDbObjectId id = addAttdef();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), tr("entity_types", "BlockAttributeDef"));
  EXPECT_TRUE(extensionOf(o.get())->HasDynamicProperties());
  Rows rows = requestRows(o.get());
  // The general rows come first and the 18 static rows follow. None of them may be marked dynamic,
  // since a request with the flag set leaves them out.
  for (int i = 0; i < kGeneralRows + 18; ++i) EXPECT_FALSE(rows.at(i)->IsDynamic()) << i;
  for (const auto& c : cases) {
    CVnPropertyDescription* d = rows.byKey(c.key);
    // A missing row ends the test here, because the next checks dereference the pointer.
    ASSERT_NE(d, nullptr) << c.key;
    EXPECT_EQ(d->GetCategory(), tr("property_groups", c.category)) << c.key;
    EXPECT_EQ(d->GetType().GetEditor(), CVnString(c.editor)) << c.key;
    EXPECT_EQ(d->GetIcon(), CVnString(c.icon)) << c.key;
    EXPECT_EQ(d->GetLightIcon(), CVnString()) << c.key;
    // Among the sampled rows only Thickness has a visibility other than 0.
    EXPECT_EQ(d->GetVisibility(), std::string(c.key) == "Thickness" ? 4 : 0) << c.key;
    EXPECT_EQ(d->GetType().GetTypeCode(), c.type) << c.key;
  }
  EXPECT_EQ(rows.byKey("Tag")->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_Tag.svg"));
  // The dynamic step retypes the style row.
  EXPECT_EQ(rows.byKey("TextStyle")->GetType().GetTypeCode(), CVnVariant::kObjectId);
  EXPECT_EQ(rows.byKey("TextStyle")->GetType().GetEditor(), CVnString(CVnPropertyType::kTextStyleGUID));
}

TEST_P(AttDef, TheRequestRule) {
  OdDbObjectId id = addAttdef();
  OdDbObjectPtr o = id.openObject();
  std::vector<std::string> dynamic = trKeys(
      "property_types", {"Justify", "Spacing", "Angle", "UpsideDown", "Backward", "Multilines", "Width", "Annotative"});
  std::vector<std::string> all = trKeys("property_types", {});
  for (const char* k : kStaticKeys) all.push_back(tr("property_types", k).toUtf8());
  all.insert(all.end(), dynamic.begin(), dynamic.end());

  // The first request builds and adds everything, the flag notwithstanding; no match-properties row.
  Rows first = requestRows(o.get(), nullptr, true);
  // namesFrom() without an argument starts after the general rows, so the expected list holds just
  // the static and the dynamic names.
  EXPECT_EQ(first.namesFrom(), all);
  // Built: the flag keeps the static rows out; the dynamic rows still come.
  Rows again = requestRows(o.get(), nullptr, true);
  // Starting at 0 shows that the general rows are missing as well, not merely the 18 static ones.
  EXPECT_EQ(again.namesFrom(0), dynamic);
  for (int i = 0; i < again.count(); ++i) EXPECT_TRUE(again.at(i)->IsDynamic());
}

TEST_P(AttDef, AnotherClassBuildsButAddsNothing) {
  OdDbObjectId id = addAttdef(), textId = addText();
  OdDbObjectPtr o = id.openObject(), t = textId.openObject();
  CVnPropertiesContainer* c = nullptr;
  // The extension of the attribute definition is asked about a text and given the text's own
  // class. This pairing is set up by hand, because building the rows must not depend on the class
  // while adding them must.
  extensionOf(o.get())->GetPropertyNames(t.get(), c, t->isA(), nullptr, false);
  Rows mixed;
  // The call returned a raw pointer; handing it to Rows gives it an owner and makes the row
  // helpers usable on it.
  mixed.container.reset(c);
  EXPECT_EQ(mixed.count(), kGeneralRows);
  // The rows were built by that call: a request with the flag set now brings only the dynamic rows.
  Rows flagged = requestRows(o.get(), nullptr, true);
  EXPECT_EQ(flagged.count(), 8) << "seven rows and Annotative";
}

TEST_P(AttDef, TagRules) {
  struct Case {
    const wchar_t* typed;
    int result;
    // A refused tag must leave PART_NO, the tag set by addAttdef. A blank is refused wherever it
    // stands and so is an empty tag, while a tab passes; accepted letters are stored in upper
    // case.
    const wchar_t* stored;
  } const cases[] = {
      {L"TWO WORDS", -5001, L"PART_NO"}, {L"lower_case", 5100, L"LOWER_CASE"},
      {L" LEAD", -5001, L"PART_NO"},     {L"TRAIL ", -5001, L"PART_NO"},
      {L"", -5001, L"PART_NO"},          {L"tab\there", 5100, L"TAB\tHERE"},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    EXPECT_EQ(write(id, "Tag", CVnVariant(CVnString(c.typed))), c.result) << CVnString(c.typed).toUtf8();
    EXPECT_EQ(attdef(id)->tag(), OdString(c.stored)) << CVnString(c.typed).toUtf8();
  }
  OdDbObjectId id = addAttdef();
  // A number is not converted to text: the tag setter takes only a string and leaves the old tag
  // in place.
  EXPECT_EQ(write(id, "Tag", CVnVariant(7)), -5001);
  EXPECT_EQ(read(id, "Tag"), CVnVariant(CVnString(L"PART_NO")));
  // Not open for write.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Tag"), CVnVariant(CVnString(L"NEW"))), -5001);
  EXPECT_EQ(attdef(id)->tag(), OdString(L"PART_NO"));
}

TEST_P(AttDef, PromptIsStoredAsTyped) {
  OdDbObjectId id = addAttdef();
  // The rules for tags do not apply to prompts: blanks alone, an empty text and a trailing blank
  // are all accepted and must come back unchanged.
  for (const wchar_t* typed : {L"   ", L"", L"Which part? "}) {
    EXPECT_EQ(write(id, "Prompt", CVnVariant(CVnString(typed))), 5100);
    EXPECT_EQ(attdef(id)->prompt(), OdString(typed));
    EXPECT_EQ(read(id, "Prompt"), CVnVariant(CVnString(typed)));
  }
}

TEST_P(AttDef, ValueGoesThroughTheFieldUpdate) {
  OdDbObjectId id = addAttdef(L"Due 2026-12-26");
  // The value it already has is written again.
  auto writes = writesDuring([&] { EXPECT_EQ(write(id, "Value", CVnVariant(CVnString(L"Due 2026-12-26"))), 5100); });
  EXPECT_EQ(writes, (std::vector<std::string>{"setTextString()"}));

  // A field whose value stays in the typed text stays a field.
  {
    OdDbAttributeDefinitionPtr a = writable(id);
    auto field = OdDbField::createObject();
    a->setField(L"TEXT", field.get());
    auto child = OdDbField::createObject();
    child->setFieldCode(L"%<\\AcVar Date>%");
    // The evaluated text equals the date inside the definition's value. That match is what lets
    // the update below recognise which part of a typed text belongs to the child field.
    child->setEvaluatedText(L"2026-12-26");
    OdArray<OdDbFieldPtr> children;
    children.append(child);
    // The index 0 in the code refers to the first entry of children, so the parent reads as "Due "
    // followed by the child's date.
    field->setFieldCode(L"Due %<\\_FldIdx 0>%", OdDbField::kTextField, &children);
  }
  // The typed text still contains 2026-12-26, so that part turns back into the reference to child
  // 0. The words around it are replaced: "Due " becomes "Paid ", and " late" is appended after the
  // reference.
  EXPECT_EQ(write(id, "Value", CVnVariant(CVnString(L"Paid 2026-12-26 late"))), 5100);
  OdDbFieldPtr field = OdDbField::cast(attdef(id)->getField(L"TEXT").objectUnopened());
  ASSERT_FALSE(field.isNull());
  EXPECT_EQ(field->getFieldCode(OdDbField::kFieldCode), OdString(L"Paid %<\\_FldIdx 0>% late"));
  EXPECT_EQ(read(id, "Value"), CVnVariant(CVnString(L"Paid 2026-12-26 late")));
  EXPECT_EQ(write(id, "Value", CVnVariant(1.0, true)), -5001);
}

TEST_P(AttDef, StyleWritesOnlyTheStyle) {
  OdDbObjectId id = addAttdef();
  // The layer id is a valid object of the wrong class, so the setter has to look at the class and
  // not merely at whether the id is null; the null id is tried next.
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "TextStyle", CVnVariant(db->getLayerZeroId())), -5001); });
  EXPECT_TRUE(log.empty()) << "not a text style: nothing written";
  EXPECT_EQ(write(id, "TextStyle", CVnVariant(OdDbObjectId())), -5001);
  log = writesDuring([&] { EXPECT_EQ(write(id, "TextStyle", CVnVariant(tilted)), 5100); });
  // The size is asserted first because the two entries are indexed right after.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "setTextStyle()");
  // rfind with start position 0 can match only at the beginning, so this tests the prefix and
  // leaves the arguments of the call open.
  EXPECT_EQ(log[1].rfind("UpdateTextFromTextStyle(", 0), 0u) << log[1];
  OdDbAttributeDefinitionPtr a = attdef(id);
  EXPECT_EQ(a->textStyle(), tilted);
  // The definition's own slant, width factor and mirror flag must keep the values it was created
  // with; choosing a style changes the reference and nothing else.
  EXPECT_EQ(a->oblique(), 0.0);
  EXPECT_EQ(a->widthFactor(), 1.0);
  EXPECT_FALSE(a->isMirroredInY());
  EXPECT_EQ(read(id, "TextStyle"), CVnVariant(tilted));
}

TEST_P(AttDef, HeightIsRefusedNearZero) {
  struct Case {
    // Zero is not the only limit: 1e-11 is positive and still refused, so the setter compares
    // against a tolerance. NaN and infinity need their own cases, because a test for small values
    // alone would let infinity through.
    double typed;
    int result;
    double stored;
  } const cases[] = {
      {0.0, -5001, 2.0},      {1e-11, -5001, 2.0}, {NAN, -5001, 2.0},
      {INFINITY, -5001, 2.0}, {-1.0, -5001, 2.0},  // the annotation services take no negative height
      {2.5, 5100, 2.5},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    EXPECT_EQ(write(id, "Height", CVnVariant(c.typed, true)), c.result) << c.typed;
    EXPECT_EQ(attdef(id)->height(), c.stored) << c.typed;
  }
  OdDbObjectId id = addAttdef();
  EXPECT_EQ(write(id, "Height", CVnVariant(CVnString(L"3"))), -5001);
  EXPECT_EQ(read(id, "Height"), CVnVariant(2.0, true));
}

TEST_P(AttDef, SimpleValues) {
  OdDbObjectId id = addAttdef();
  writable(id)->setRotation(-M_PI / 2);
  // The stored -pi/2 is shown as 3 * pi / 2, within one full turn. The tolerance allows for the
  // rounding of that addition.
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 3 * M_PI / 2, 1e-12);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(CVnString(L"1"))), -5001);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(INFINITY, true)), -5001);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(0.5, true)), 5100);
  EXPECT_EQ(attdef(id)->rotation(), 0.5);
  // Unlike a height, a thickness may be negative; only values that are not finite are refused.
  EXPECT_EQ(write(id, "Thickness", CVnVariant(-3.0, true)), 5100);
  EXPECT_EQ(attdef(id)->thickness(), -3.0);
  EXPECT_EQ(write(id, "Thickness", CVnVariant(NAN, true)), -5001);
  EXPECT_EQ(attdef(id)->thickness(), -3.0);

  // Coordinates in the working plane: rotated 90 degrees about Z and shifted by (10, 20, 5).
  EXPECT_EQ(read(id, "Position X"), CVnVariant(0.0, true));
  // The alignment point (14, 22, 5) less the origin (10, 20, 5) is (4, 2, 0). The plane's X axis
  // points along world Y, so X reads 2 and not 4.
  EXPECT_EQ(read(id, "Text alignment X"), CVnVariant(2.0, true));
  EXPECT_EQ(write(id, "Position X", CVnVariant(1.0, true)), 5100);
  // One unit along the plane's X moves the point along world Y, from 20 to 21. The other
  // coordinates must survive the trip into the plane and back.
  EXPECT_EQ(attdef(id)->position(), OdGePoint3d(10, 21, 5));
  EXPECT_EQ(write(id, "Text alignment Z", CVnVariant(CVnString(L"1"))), -5001);
  EXPECT_EQ(write(id, "Text alignment Z", CVnVariant(1.0, true)), 5100);
  // The rotation is about Z, so this axis is only shifted: 1 in the plane is 5 + 1 = 6 in the
  // world, and X and Y stay as they were.
  EXPECT_EQ(attdef(id)->alignmentPoint(), OdGePoint3d(14, 22, 6));
}

TEST_P(AttDef, EditabilityFollowsTheJustification) {
  struct Case {
    const char* name;
    int h, v;
    bool multiline, annotative;
    // True means locked. Left uses the position, other justifications the alignment point, while
    // Aligned and Fit use both points and take their rotation from them, so there the angle is
    // locked instead.
    bool alignmentReadOnly, positionReadOnly, rotationReadOnly;
  } const cases[] = {
      {"left", 0, 0, false, false, true, false, false},
      {"center", 1, 0, false, false, false, true, false},
      {"aligned", 3, 0, false, false, false, false, true},
      {"fit", 5, 0, false, false, false, false, true},
      {"annotative left", 0, 0, false, true, true, false, false},
      // Middle Left and Middle Right stand at the list positions of Aligned and Fit: the rotation stays free.
      {"multiline middle left", 0, 2, true, false, false, true, false},
      {"multiline middle right", 2, 2, true, false, false, true, false},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = c.multiline ? addMultiline(c.h, c.v) : addAttdef();
    // A multiline definition already has these modes from addMultiline; for a single-line one this
    // is where they are set.
    setModes(id, c.h, c.v);
    writable(id)->setAnnotative(c.annotative);
    for (const char* k : {"Text alignment X", "Text alignment Y", "Text alignment Z"})
      EXPECT_EQ(readOnly(id, k), c.alignmentReadOnly) << c.name << " " << k;
    for (const char* k : {"Position X", "Position Y", "Position Z"})
      EXPECT_EQ(readOnly(id, k), c.positionReadOnly) << c.name << " " << k;
    // In the nine-entry list Middle Left has index 3 and Middle Right index 5, the same numbers as
    // Aligned and Fit in the fifteen-entry list. The rule must therefore know which list applies
    // before it judges the index.
    EXPECT_EQ(readOnly(id, "Rotation"), c.rotationReadOnly) << c.name;
  }
  // The tests answer false for an object of another class.
  OdDbObjectId textId = addText();
  OdDbObjectPtr t = textId.openObject(), a = addAttdef().openObject();
  // The row methods come from the attribute definition but are called with the text. Their answer
  // for a wrong class is editable, the opposite of what the shared method of the dynamic rows
  // gives.
  Rows rows = requestRows(a.get());
  for (const char* k : {"Text alignment X", "Position X", "Rotation"})
    EXPECT_FALSE(rows.byKey(k)->GetIsReadOnlyMethod()(t.get(), nullptr)) << k;
}

TEST_P(AttDef, ModeFlags) {
  struct Case {
    const char* key;
    bool (OdDbAttributeDefinition::*flag)() const;
  } const cases[] = {
      {"Invisible", &OdDbAttributeDefinition::isInvisible},
      {"Constant", &OdDbAttributeDefinition::isConstant},
      {"Verify", &OdDbAttributeDefinition::isVerifiable},
      {"Preset", &OdDbAttributeDefinition::isPreset},
      {"Lock position", &OdDbAttributeDefinition::lockPositionInBlock},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    // Yes stands at index 0 with tag 1, No at index 1 with tag 0. A new definition has the flag
    // off, so the current index is 1.
    CVnVariantCollection list = read(id, c.key).GetCollection();
    ASSERT_EQ(list.GetCount(), 2) << c.key;
    EXPECT_EQ(list.GetAt(0).GetValue(), CVnVariant(tr("property_values", "Yes")));
    EXPECT_EQ(list.GetAt(0).GetTag(), CVnVariant(1));
    EXPECT_EQ(list.GetAt(1).GetTag(), CVnVariant(0));
    EXPECT_EQ(list.GetCurrentIndex(), 1) << c.key;

    // choice() takes the tag, so 1 picks Yes; taken as an index it would pick No and leave the
    // flag off.
    EXPECT_EQ(write(id, c.key, choice(id, c.key, 1)), 5100) << c.key;
    // Only this flag is set.
    for (const auto& other : cases)
      EXPECT_EQ((attdef(id).get()->*other.flag)(), &other == &c) << c.key << " then " << other.key;
    EXPECT_EQ(read(id, c.key).GetCollection().GetCurrentIndex(), 0) << c.key;
    // Not a choice of the list: refused, nothing written.
    EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, c.key, entry(CVnString(L"x"), 2)), -5001) << c.key; }).empty());
    // The bare number 0 equals the tag of No, yet it is refused because it is not a list entry;
    // the flag must still be on afterwards.
    EXPECT_EQ(write(id, c.key, CVnVariant(0)), -5001) << c.key;
    EXPECT_TRUE((attdef(id).get()->*c.flag)()) << c.key;
    EXPECT_EQ(write(id, c.key, choice(id, c.key, 0)), 5100) << c.key;
    // Clearing is checked on its own, since a setter that could only switch the flag on would pass
    // everything above.
    EXPECT_FALSE((attdef(id).get()->*c.flag)()) << c.key;
  }
}

TEST_P(AttDef, GettersOfAnotherClassOrUnreadableObject) {
  OdDbObjectId id = addAttdef(), textId = addText();
  OdDbObjectPtr a = id.openObject(), t = textId.openObject();
  Rows rows = requestRows(a.get());
  for (const char* k : kStaticKeys) {
    CVnPropertyDescription* d = rows.byKey(k);
    EXPECT_TRUE(get(t.get(), d).IsEmpty()) << k;
    EXPECT_TRUE(get(nullptr, d).IsEmpty()) << k;
    // The same number is sent to every row, whatever type it takes. With a null object the setter
    // has to refuse before it touches the object.
    EXPECT_EQ(set(nullptr, d, CVnVariant(1.0, true)), -5001) << k;
  }
  // The dynamic rows share one getter, so each key is tried to show that the class is checked for
  // every property.
  for (const char* k : kDynamicKeys) EXPECT_TRUE(get(t.get(), rows.byKey(k)).IsEmpty()) << k;
  // A single-line text is no attribute definition, even though it has the same rows.
  OdDbObjectPtr tw = textId.openObject(OdDb::kForWrite);
  EXPECT_EQ(set(tw.get(), rows.byKey("Rotation"), CVnVariant(0.5, true)), -5001);
  EXPECT_EQ(set(tw.get(), rows.byKey("Position X"), CVnVariant(0.5, true)), -5001);
  EXPECT_EQ(text(textId)->rotation(), 0.0);
}

}  // namespace
