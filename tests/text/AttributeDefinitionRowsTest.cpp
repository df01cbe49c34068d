// The single-line and multiline rows of attribute definitions: the seven rows, their dispatch, the two
// justification lists and what choosing an entry writes.
#include <cmath>

#include "AttributeDefinitionFixture.h"

namespace {
using namespace vntest;

using AttDefRows = AttributeDefinitionTest;
// The parameter chooses whether the test catalogue is loaded. Rows are found by translated names,
// so running both ways shows that dispatch and lists do not depend on the English keys.
INSTANTIATE_TEST_SUITE_P(Catalogues, AttDefRows, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// The index is the tag of the single-line list. Entries from index 6 on also form the multiline
// list, where the attachment is the index minus 5: Middle Center stands at 10 and is attachment 5.
// Reordering the keys breaks both lists.
const char* const kJustifyKeys[] = {"Left",          "Center",       "Right",       "Aligned",       "Middle",
                                    "Fit",           "Top Left",     "Top Center",  "Top Right",     "Middle Left",
                                    "Middle Center", "Middle Right", "Bottom Left", "Bottom Center", "Bottom Right"};
// Horizontal and vertical mode for the key at the same index in kJustifyKeys, so the two tables
// must stay in step. Index 8, Top Right, is horizontal 2 and vertical 3.
const int kJustifyModes[15][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 3}, {1, 3},
                                  {2, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}};

TEST_P(AttDefRows, TheSevenRows) {
  struct Case {
    const char* key;
    const char* category;
    int type;
    const wchar_t* editor;
    const wchar_t* icon;
    const wchar_t* dark;
  } const cases[] = {
      {"Justify", "Text", CVnVariant::kUnspecified, L"", L":/Text/Text_Justify.png",
       L":/Text/svg_icons/Text/Text_Justify.svg"},
      {"Spacing", "Text", CVnVariant::kDouble, L"", L":/Text/Text_Spacing.png",
       L":/Text/svg_icons/Text/Text_Spacing.svg"},
      {"Angle", "Text", CVnVariant::kDouble, CVnPropertyType::kAngleGUID, L":/Text/Text_Obliquing.png",
       L":/Text/svg_icons/Text/Text_Obliquing.svg"},
      {"UpsideDown", "Misc", CVnVariant::kUnspecified, L"", L":/Misc/Misc_UpsideDown.png",
       L":/Misc/svg_icons/Misc/Misc_UpsideDown.svg"},
      {"Backward", "Misc", CVnVariant::kUnspecified, L"", L":/Misc/Misc_Backward.png",
       L":/Misc/svg_icons/Misc/Misc_Backward.svg"},
      {"Multilines", "Misc", CVnVariant::kUnspecified, L"", L":/Misc/Misc_Multilines.png",
       L":/Misc/svg_icons/Misc/Misc_Multilines.svg"},
      {"Width", "Text", CVnVariant::kDouble, CVnPropertyType::kWidthGUID, L":/Text/Text_WidthFactor.png",
       L":/Text/svg_icons/Text/Text_WidthFactor.svg"},
  };
  OdDbObjectId id = addAttdef();
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  // Counting back from the end keeps the test independent of how many general and static rows come
  // first.
  int first = rows.count() - 8;  // the seven rows, then "Annotative"
  ASSERT_GT(first, 0);
  for (int i = 0; i < 7; ++i) {
    const Case& c = cases[i];
    CVnPropertyDescription* d = rows.at(first + i);
    EXPECT_EQ(d->GetName(), tr("property_types", c.key)) << c.key;
    EXPECT_EQ(d->GetCategory(), tr("property_groups", c.category)) << c.key;
    EXPECT_TRUE(d->IsDynamic()) << c.key;
    // The rows whose value is a choice list declare kUnspecified, while the numeric rows Spacing,
    // Angle and Width declare kDouble.
    EXPECT_EQ(d->GetType().GetTypeCode(), c.type) << c.key;
    EXPECT_EQ(d->GetType().GetEditor(), CVnString(c.editor)) << c.key;
    EXPECT_EQ(d->GetIcon(), CVnString(c.icon)) << c.key;
    EXPECT_EQ(d->GetDarkIcon(), CVnString(c.dark)) << c.key;
    EXPECT_EQ(d->GetDescription(), CVnString()) << c.key;
    EXPECT_EQ(d->GetVisibility(), 0) << c.key;
    EXPECT_EQ(d->GetGroupActionMethod(), nullptr) << c.key;
    // One trio serves all seven.
    EXPECT_EQ(d->GetGetMethod(), rows.at(first)->GetGetMethod()) << c.key;
    EXPECT_EQ(d->GetSetMethod(), rows.at(first)->GetSetMethod()) << c.key;
    EXPECT_EQ(d->GetIsReadOnlyMethod(), rows.at(first)->GetIsReadOnlyMethod()) << c.key;
  }
}

TEST_P(AttDefRows, EditabilityFollowsTheState) {
  struct Case {
    const char* key;
    // The expected read-only answers, so true means locked. Spacing, Angle and the mirror flags
    // lock once the definition is multiline; Width does the reverse, and Justify stays open in
    // both states.
    bool singleLine, multiline;
  } const cases[] = {
      {"Justify", false, false}, {"Spacing", false, true},    {"Angle", false, true}, {"UpsideDown", false, true},
      {"Backward", false, true}, {"Multilines", false, true}, {"Width", true, false},
  };
  OdDbObjectId single = addAttdef(), multi = addMultiline();
  for (const auto& c : cases) {
    EXPECT_EQ(readOnly(single, c.key), c.singleLine) << c.key;
    EXPECT_EQ(readOnly(multi, c.key), c.multiline) << c.key;
  }
  // The list index runs against the state: 1 while single-line, 0 once multiline. It must not be
  // confused with the number given to choice(), where 1 turns the state on.
  EXPECT_EQ(read(single, "Multilines").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(read(multi, "Multilines").GetCollection().GetCurrentIndex(), 0);
  // A multiline definition whose alignment point is the origin cannot be justified.
  writable(multi)->setAlignmentPoint(OdGePoint3d(0, 0, 1e-12));
  // The point lies 1e-12 off the origin and still counts as the origin, so the comparison needs a
  // tolerance. An exact comparison would leave the row editable.
  EXPECT_TRUE(readOnly(multi, "Justify"));
  // The origin rule belongs to the multiline state alone; a single-line definition at the exact
  // origin keeps its Justify row editable.
  writable(single)->setAlignmentPoint(OdGePoint3d::kOrigin);
  EXPECT_FALSE(readOnly(single, "Justify"));
}

TEST_P(AttDefRows, SwitchingToMultiline) {
  OdDbObjectId id = addAttdef();
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Multilines", choice(id, "Multilines", 1)), 5100); });
  EXPECT_EQ(log, (std::vector<std::string>{"convertIntoMTextAttributeDefinition(true)"}));
  EXPECT_TRUE(attdef(id)->isMTextAttributeDefinition());
  // The Justify row builds its list from the current state on each read, so the fifteen
  // single-line entries give way to nine attachments right after the switch.
  EXPECT_EQ(read(id, "Justify").GetCollection().GetCount(), 9);
  // The lock is only an answer for the palette. The setter does not consult it, which is why the
  // write back to single-line further down still succeeds.
  EXPECT_TRUE(readOnly(id, "Multilines"));
  EXPECT_FALSE(readOnly(id, "Width"));
  // Not a choice of the list.
  EXPECT_EQ(write(id, "Multilines", entry(CVnString(L"x"), 2)), -5001);
  EXPECT_TRUE(attdef(id)->isMTextAttributeDefinition());
  // The setter itself still goes back.
  EXPECT_EQ(write(id, "Multilines", choice(id, "Multilines", 0)), 5100);
  EXPECT_FALSE(attdef(id)->isMTextAttributeDefinition());
}

TEST_P(AttDefRows, ShapeValues) {
  struct Case {
    const char* key;
    CVnVariant value;
    int result;
  } const cases[] = {
      {"Spacing", CVnVariant(1.5, true), 5100},      {"Spacing", CVnVariant(2), -5001},
      {"Spacing", CVnVariant(0.0, true), -5001},  // a text cannot be squeezed to nothing
      {"Spacing", CVnVariant(-1.0, true), -5001},    {"Spacing", CVnVariant(INFINITY, true), -5001},
      {"Angle", CVnVariant(-0.2, true), 5100},       {"Angle", CVnVariant(NAN, true), -5001},
      {"Width", CVnVariant(0.0, true), 5100},  // no width: the text runs to its line ends
      {"Width", CVnVariant(-4.0, true), -5001},      {"Width", CVnVariant(NAN, true), -5001},
      {"Width", CVnVariant(CVnString(L"4")), -5001},
  };
  // Each case gets a fresh definition, so an accepted value cannot influence the next case.
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    OdDbAttributeDefinitionPtr before = attdef(id);
    // The three values are copied out before the write, because the pointer refers to the live
    // object and would show any change made later.
    double factor = before->widthFactor(), oblique = before->oblique(), width = before->mtextAttributeWidth();
    EXPECT_EQ(write(id, c.key, c.value), c.result) << c.key << " " << c.value.GetDouble();
    // All three properties are compared, not just the one written, so a refused value that lands
    // in a neighbouring property is noticed too.
    if (c.result == -5001) {
      EXPECT_EQ(attdef(id)->widthFactor(), factor) << c.key;
      EXPECT_EQ(attdef(id)->oblique(), oblique) << c.key;
      EXPECT_EQ(attdef(id)->mtextAttributeWidth(), width) << c.key;
    }
  }
  OdDbObjectId id = addAttdef();
  EXPECT_EQ(write(id, "Angle", CVnVariant(-0.2, true)), 5100);
  EXPECT_EQ(attdef(id)->oblique(), -0.2);
  // The setter stores the angle as typed, but the getter brings it into the range of one full
  // turn: 2 * pi - 0.2 = 6.083185307179586. Reading and writing back therefore changes the stored
  // number, though not the slant.
  EXPECT_EQ(read(id, "Angle"), CVnVariant(6.083185307179586, true));
  EXPECT_EQ(write(id, "Spacing", CVnVariant(1.5, true)), 5100);
  EXPECT_EQ(read(id, "Spacing"), CVnVariant(1.5, true));
}

TEST_P(AttDefRows, WidthGoesThroughTheDatabaseExtension) {
  // A single-line definition shows the row read-only, but the setter still passes the width on.
  OdDbObjectId id = addAttdef();
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Width", CVnVariant(7.5, true)), 5100); });
  // The log prints the width with six decimals. Nothing else may be written, even though the
  // definition has no multiline text yet.
  EXPECT_EQ(log, (std::vector<std::string>{"setMTextAttributeWidth(7.500000)"}));
  EXPECT_EQ(read(id, "Width"), CVnVariant(7.5, true));
  // The multiline text takes it when it is made, and follows later changes.
  EXPECT_EQ(write(id, "Multilines", choice(id, "Multilines", 1)), 5100);
  // The 7.5 was set while the definition was single-line; the conversion has to carry it into the
  // new multiline text, or the width typed earlier would be lost.
  EXPECT_EQ(attdef(id)->getMTextAttributeDefinition()->width(), 7.5);
  EXPECT_EQ(write(id, "Width", CVnVariant(12.0, true)), 5100);
  EXPECT_EQ(attdef(id)->getMTextAttributeDefinition()->width(), 12.0);
  EXPECT_EQ(read(id, "Width"), CVnVariant(12.0, true));
}

TEST_P(AttDefRows, MirrorFlags) {
  struct Case {
    const char* key;
    // A pointer to the stored flag lets the test check the object directly instead of relying on
    // the row's own getter. UpsideDown pairs with the mirror in Y, Backward with the mirror in X.
    bool (OdDbText::*flag)() const;
  } const cases[] = {{"UpsideDown", &OdDbText::isMirroredInY}, {"Backward", &OdDbText::isMirroredInX}};
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    EXPECT_EQ(read(id, c.key).GetCollection().GetCurrentIndex(), 1) << c.key;
    EXPECT_EQ(write(id, c.key, choice(id, c.key, 1)), 5100) << c.key;
    EXPECT_TRUE((attdef(id).get()->*c.flag)()) << c.key;
    EXPECT_EQ(read(id, c.key).GetCollection().GetCurrentIndex(), 0) << c.key;
    EXPECT_EQ(write(id, c.key, entry(CVnString(L"x"), 2)), -5001) << c.key;
    // A bare integer is refused even though it equals a valid tag: the setter expects a list entry
    // made of a text and a tag.
    EXPECT_EQ(write(id, c.key, CVnVariant(1)), -5001) << c.key;
    EXPECT_TRUE((attdef(id).get()->*c.flag)()) << c.key;
    // Only one of the two flags.
    EXPECT_FALSE((attdef(id).get()->*cases[&c == &cases[0] ? 1 : 0].flag)()) << c.key;
  }
}

TEST_P(AttDefRows, Dispatch) {
  OdDbObjectId id = addAttdef(), textId = addText();
  // Both objects are open for write, so the refusals that follow come from the row name or the
  // class and not from the open mode.
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite), t = textId.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  // Since the seven rows share their methods, one row is enough to reach them all; the row passed
  // as an argument decides which property is meant.
  CVnPropertyDescription* spacing = rows.byKey("Spacing");
  // A name that none of the seven keys translates to.
  CVnPropertyDescriptionImpl stray;
  // The shared methods recognise a row by its translated name. An unknown name reads as empty,
  // refuses writes and is not reported as read-only.
  stray.SetName(CVnString(L"Nothing"));
  EXPECT_TRUE(spacing->GetGetMethod()(o.get(), &stray, {}).IsEmpty());
  EXPECT_EQ(spacing->GetSetMethod()(o.get(), &stray, CVnVariant(1.0, true), {}), -5001);
  EXPECT_FALSE(spacing->GetIsReadOnlyMethod()(o.get(), &stray));
  // Not an attribute definition.
  EXPECT_TRUE(get(t.get(), spacing).IsEmpty());
  EXPECT_EQ(set(t.get(), spacing, CVnVariant(1.5, true)), -5001);
  // A wrong class or a null object answers read-only, unlike the unknown name above, which answers
  // editable.
  EXPECT_TRUE(spacing->GetIsReadOnlyMethod()(t.get(), spacing));
  EXPECT_TRUE(spacing->GetIsReadOnlyMethod()(nullptr, spacing));
  EXPECT_EQ(text(textId)->widthFactor(), 1.0);
  // Releasing the pointer ends the write access. The pointers that attdef() returns next are
  // unopened, so the same calls now meet the check of the open mode.
  o.release();
  // Not open for read or write.
  EXPECT_TRUE(get(attdef(id).get(), spacing).IsEmpty());
  EXPECT_EQ(set(attdef(id).get(), spacing, CVnVariant(1.5, true)), -5001);
}

TEST_P(AttDefRows, SingleLineJustifyList) {
  OdDbObjectId id = addAttdef();
  for (int t = 0; t < 15; ++t) {
    // The modes are written straight to the object, past the row's setter, so this test covers the
    // reading direction alone.
    setModes(id, kJustifyModes[t][0], kJustifyModes[t][1]);
    CVnVariantCollection list = read(id, "Justify").GetCollection();
    ASSERT_EQ(list.GetCount(), 15);
    // In the single-line list index and tag are equal. For t = 10 the modes are 1 and 2, and the
    // current entry must be number 10, Middle Center.
    EXPECT_EQ(list.GetCurrentIndex(), t);
    EXPECT_EQ(list.GetAt(t).GetValue(), CVnVariant(tr("property_values", kJustifyKeys[t])));
    EXPECT_EQ(list.GetAt(t).GetTag(), CVnVariant(t));
  }
}

TEST_P(AttDefRows, SingleLineJustifyTransitions) {
  struct Case {
    const char* name;
    int fromH, fromV, to;
    bool annotative;
    int result;
    // The exact writes in order. The point or rotation is set before the modes: going to Left
    // writes the position, and leaving Left writes the alignment point. An empty list means that
    // nothing may be written, whether the choice is refused or already in force.
    std::vector<std::string> writes;
  } const cases[] = {
      // The justification it has is not written again.
      {"aligned again", 3, 0, 3, false, 5100, {}},
      {"left again", 0, 0, 0, false, 5100, {}},
      {"center to left", 1, 0, 0, false, 5100, {"setPosition()", "setHorizontalMode(0)", "setVerticalMode(0)"}},
      {"left to top right",
       0,
       0,
       8,
       false,
       5100,
       {"setAlignmentPoint()", "setHorizontalMode(2)", "setVerticalMode(3)"}},
      // Leaving Aligned keeps the height.
      {"aligned to center", 3, 0, 1, false, 5100, {"setRotation()", "setHorizontalMode(1)", "setVerticalMode(0)"}},
      {"left to fit",
       0,
       0,
       5,
       false,
       5100,
       {"setAlignmentPoint()", "setHorizontalMode(5)", "setVerticalMode(0)", "adjustAlignment()"}},
      // Refused before anything is written.
      {"fit to aligned, annotative", 5, 0, 3, true, -5001, {}},
      {"tag out of range", 1, 0, 15, false, -5001, {}},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = addAttdef();
    setModes(id, c.fromH, c.fromV);
    writable(id)->setAnnotative(c.annotative);
    // 3.5 differs from the 2.0 that addAttdef gives, so a height reset to the starting value would
    // be caught.
    writable(id)->setHeight(3.5);
    CVnVariant e = choice(id, "Justify", c.to);
    int result = 0;
    auto writes = writesDuring([&] { result = write(id, "Justify", e); });
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(writes, c.writes) << c.name;
    // Fit is left out of the height check. It is the accepted case whose writes end with
    // adjustAlignment(), and no height is promised for it here.
    if (c.result == 5100 && c.to != 5) {
      EXPECT_EQ(attdef(id)->height(), 3.5) << c.name;
    }
  }
}

TEST_P(AttDefRows, MultilineJustifyList) {
  OdDbObjectId id = addMultiline(1, 2);
  CVnVariantCollection list = read(id, "Justify").GetCollection();
  ASSERT_EQ(list.GetCount(), 9);
  for (int i = 0; i < 9; ++i) {
    // Three numberings meet here: list index i, attachment tag i + 1 and key index i + 6. For i =
    // 4 they are 4, 5 and 10, all meaning Middle Center.
    EXPECT_EQ(list.GetAt(i).GetValue(), CVnVariant(tr("property_values", kJustifyKeys[i + 6]))) << i;
    EXPECT_EQ(list.GetAt(i).GetTag(), CVnVariant(i + 1)) << i;
  }
  // Middle Center is attachment 5.
  EXPECT_EQ(list.GetCurrentIndex(), 4);
  // A multiline definition that a damaged drawing left without its text reads its own modes.
  writable(id)->setMTextAttributeDefinition(nullptr);
  // With no multiline text to ask, horizontal 2 and vertical 1 are translated into Bottom Right,
  // which is attachment 9 at index 8.
  setModes(id, 2, 1);
  EXPECT_EQ(read(id, "Justify").GetCollection().GetCurrentIndex(), 8);
  // Aligned has no counterpart among the nine attachments, so the list falls back to its first
  // entry, Top Left.
  setModes(id, 3, 0);
  EXPECT_EQ(read(id, "Justify").GetCollection().GetCurrentIndex(), 0);
}

TEST_P(AttDefRows, MultilineJustifyChoices) {
  struct Case {
    const char* name;
    const char* key;  // the entry's display key; null for a text of no list
    // Entries of both lists may arrive, and their tags overlap, so a known display text outranks
    // the tag. Top Left with tag 6 becomes modes 0 and 3, although attachment 6 would be Middle
    // Right, 2 and 2. Fit with tag 5 is refused, although attachment 5 exists. Only an unknown
    // text falls back to the tag, which must then be 1 to 9.
    int tag;
    int result;
    int h, v;  // modes written
  } const cases[] = {
      {"bottom center", "Bottom Center", 8, 5100, 1, 1},
      {"single-line middle center", "Middle Center", 10, 5100, 1, 2},
      // The single-line tags 6 to 9 find their attachment by the display key, not as attachments 6 to 9.
      {"single-line top left", "Top Left", 6, 5100, 0, 3},
      {"single-line middle left", "Middle Left", 9, 5100, 0, 2},
      {"single-line bottom right", "Bottom Right", 14, 5100, 2, 1},
      {"another text with an attachment tag", nullptr, 4, 5100, 0, 2},
      // No multiline attachment: refused, nothing written.
      {"fit", "Fit", 5, -5001, -1, -1},
      {"left", "Left", 0, -5001, -1, -1},
      {"another text with a single-line tag", nullptr, 12, -5001, -1, -1},
  };
  for (const auto& c : cases) {
    // The starting modes 0 and 0 match none of the accepted results, so no case can pass because
    // the definition was already there.
    OdDbObjectId id = addMultiline(0, 0);
    CVnVariant e = entry(c.key ? tr("property_values", c.key) : CVnString(L"?"), c.tag);
    int result = 0;
    auto writes = writesDuring([&] { result = write(id, "Justify", e); });
    EXPECT_EQ(result, c.result) << c.name;
    if (c.result == -5001) {
      EXPECT_TRUE(writes.empty()) << c.name;
      // Refused cases end here, so their -1 modes are placeholders that are never compared.
      continue;
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"setHorizontalMode(" + std::to_string(c.h) + ")",
                                                "setVerticalMode(" + std::to_string(c.v) + ")",
                                                "updateMTextAttributeDefinition()"}))
        << c.name;
    // The multiline text follows: the list shows the entry of the same key.
    CVnVariantCollection list = read(id, "Justify").GetCollection();
    // The accepted case without a key uses tag 4, which is Middle Left. Another accepted case
    // without a key would need its own name here.
    const char* shown = c.key ? c.key : "Middle Left";
    EXPECT_EQ(list.GetAt(list.GetCurrentIndex()).GetValue(), CVnVariant(tr("property_values", shown))) << c.name;
  }
}

}  // namespace
