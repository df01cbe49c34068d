// The annotative rows of single-line text, the renamed height row, and the annotation lines of its listing.
#include <cmath>

#include "TextFixture.h"

namespace {
using namespace vntest;

using Annotative = TextTest;
// Both runs share the same test bodies. Expected labels are built with tr() instead of being
// spelled out, so one expectation serves with and without the catalogue. The lambda turns the
// parameter into the suffix that names the failing run.
INSTANTIATE_TEST_SUITE_P(Catalogues, Annotative, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

TEST_P(Annotative, RowsAppearAndTheHeightRowIsRenamed) {
  OdDbObjectId plain = addText(), annotative = addText(L"Big", 10.0);
  // The temporary smart pointer is released at the end of the statement, so the write opening is
  // over before the object is opened for read below.
  OdDbTextPtr(annotative.openObject(OdDb::kForWrite))->setAnnotative(true);

  OdDbObjectPtr a = annotative.openObject();
  // The row request is what renames the shared height row, so it has to come before the checks on
  // that row, which hold until rows are requested for a text in the other state.
  Rows rows = requestRows(a.get());
  EXPECT_EQ(rows.dynamicNames(),
            (std::vector<std::string>{tr("property_types", "Annotative").toUtf8(),
                                      tr("property_types", "Annotative Scale").toUtf8(),
                                      tr("property_types", "Sheet text height").toUtf8(),
                                      tr("property_types", "Match orientation to sheet").toUtf8()}));
  CVnPropertyDescription* model = rows.byKey("Model text height");
  ASSERT_NE(model, nullptr);
  // A renamed static row, not an added one, which is why its name is missing from the dynamic
  // names compared above.
  EXPECT_FALSE(model->IsDynamic());
  EXPECT_TRUE(model->GetIsReadOnlyMethod()(a.get(), model));
  EXPECT_EQ(model->GetIcon(), CVnString(L":/Text/Text_model_text_height.png"));
  EXPECT_EQ(model->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_model_text_height.svg"));
  CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
  EXPECT_EQ(scale->GetDescription(), tr("CVnTextPE", "Edit annotation scales"));
  EXPECT_NE(scale->GetGroupActionMethod(), nullptr);
  EXPECT_EQ(scale->GetType().GetEditor(), CVnString(CVnPropertyType::kLineEditToolButtonGUID));
  EXPECT_EQ(rows.byKey("Annotative")->GetGroupActionMethod(), nullptr);
  // The model height row still reads and writes the stored height.
  EXPECT_EQ(get(a.get(), model), CVnVariant(10.0, true));
  EXPECT_EQ(get(a.get(), scale), CVnVariant(CVnString(L"1:2")));
  // The current scale is 1:2, so the stored height of 10 shows as 10 * 1 / 2 = 5 on the sheet.
  EXPECT_EQ(get(a.get(), rows.byKey("Sheet text height")), CVnVariant(5.0, true));
  a.release();

  // A non-annotative text gives the shared row back its name, icons and writability.
  OdDbObjectPtr p = plain.openObject();
  // This second request changes the very description that model points to; the name and icons
  // checked above are gone from here on.
  Rows plainRows = requestRows(p.get());
  EXPECT_EQ(plainRows.dynamicNames(), (std::vector<std::string>{tr("property_types", "Annotative").toUtf8()}));
  CVnPropertyDescription* height = plainRows.byKey("Height");
  // The assertion also covers a failed lookup: model is known not to be null, so equality means
  // height can be dereferenced.
  ASSERT_EQ(height, model) << "the same class-wide description";
  EXPECT_FALSE(height->GetIsReadOnlyMethod()(p.get(), height));
  EXPECT_EQ(height->GetIcon(), CVnString(L":/Text/Text_Height.png"));
  // The list holds Yes at index 0 and No at index 1, while the tags given to choice() run the
  // other way: 1 for Yes and 0 for No.
  EXPECT_EQ(get(p.get(), plainRows.byKey("Annotative")).GetCollection().GetCurrentIndex(), 1);
}

// The annotative rows are kept per row set: one object switched on and off gets the rows of its state each time.
TEST_P(Annotative, RowsFollowTheObjectsStateAsItChanges) {
  OdDbObjectId id = addText(L"Big", 10.0);
  const std::vector<std::string> off{tr("property_types", "Annotative").toUtf8()};
  const std::vector<std::string> on{
      tr("property_types", "Annotative").toUtf8(), tr("property_types", "Annotative Scale").toUtf8(),
      tr("property_types", "Sheet text height").toUtf8(), tr("property_types", "Match orientation to sheet").toUtf8()};
  // The states alternate so that each one is also reached after rows of the other have been handed
  // out. Rows left over from the previous pass would show up as a wrong list in the second half of
  // the loop.
  for (bool state : {false, true, false, true}) {
    OdDbTextPtr(id.openObject(OdDb::kForWrite))->setAnnotative(state);
    // Rows are asked for through a new read opening in each pass, after the state has been changed
    // by the write opening above.
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    EXPECT_EQ(rows.dynamicNames(), state ? on : off) << state;
    EXPECT_EQ(get(o.get(), rows.byKey("Annotative")).GetCollection().GetCurrentIndex(), state ? 0 : 1) << state;
    EXPECT_EQ(rows.byKey(state ? "Model text height" : "Height") != nullptr, true) << state;
  }
}

// The sheet height is the stored height times paper over drawing units of the current scale: 10 *
// 1 / 2 = 5 and 10 * 2 / 1 = 20. Without a usable scale the stored height is shown as it is; a
// ratio of 1e-11 counts as unusable, so that case gives 10 and not 1e-10.
TEST_P(Annotative, SheetHeightRule) {
  OdDbObjectId id = addText(L"Big", 10.0);
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setAnnotative(true);
  struct Case {
    const wchar_t* scale;
    double paper, drawing;
    double expected;
  } const cases[] = {
      {L"1:2", 1, 2, 5.0},
      {L"missing", 0, 0, 10.0},  // no scale of the current name
      {L"tiny", 1e-11, 1, 10.0},
      {L"2:1", 2, 1, 20.0},
  };
  for (const auto& c : cases) {
    // The list starts from what the database already holds, so entries pile up from case to case;
    // the current name set below decides which one counts.
    std::vector<OdDbScaleEntry> scales = db->scales();
    // Zero drawing units mark the case whose scale is left out of the list, so that its name
    // becomes current without an entry behind it.
    if (c.drawing > 0) scales.push_back({c.scale, c.paper, c.drawing});
    db->setScales(scales);
    db->setCANNOSCALE(c.scale);
    EXPECT_DOUBLE_EQ(read(id, "Sheet text height").GetDouble(), c.expected) << CVnString(c.scale).toUtf8();
  }
}

TEST_P(Annotative, SheetHeightGoesToTheAnnotationContext) {
  OdDbObjectId id = addText(L"Big", 10.0);
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setAnnotative(true);
  // Zero, a value as small as 1e-10 and NaN are each refused with -5001, and the height check
  // after them shows that a refusal leaves the stored 10 alone.
  EXPECT_EQ(write(id, "Sheet text height", CVnVariant(0.0, true)), -5001);
  EXPECT_EQ(write(id, "Sheet text height", CVnVariant(1e-10, true)), -5001);
  EXPECT_EQ(write(id, "Sheet text height", CVnVariant(NAN, true)), -5001);
  EXPECT_EQ(text(id)->height(), 10.0);
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Sheet text height", CVnVariant(2.5, true)), 5100); });
  // Stops the test here if nothing was logged, since indexing an empty log below would be
  // undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].rfind("UpdateAnnotativeTextHeight(", 0), 0u) << log[0];
  // The trace has to show the sheet value 2.5 and not the model height 5: the row does no
  // conversion itself, it passes on what was typed.
  EXPECT_NE(odTraceLog()[0].find("2.5"), std::string::npos) << "handed on unchanged";
  // At 1:2 a sheet height of 2.5 is a model height of 5.
  EXPECT_EQ(text(id)->height(), 5.0);
}

TEST_P(Annotative, SwitchingAnnotativity) {
  OdDbObjectId id = addText();
  EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), 5100);
  EXPECT_TRUE(text(id)->isAnnotative());
  EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 0)), 5100);
  EXPECT_FALSE(text(id)->isAnnotative());
  // Fitted text cannot be made annotative through the row: the write is refused and the flag stays
  // off.
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setHorizontalMode(OdDb::kTextFit);
  EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), -5001);
  EXPECT_FALSE(text(id)->isAnnotative());
  // Not open for write.
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setHorizontalMode(OdDb::kTextLeft);
  // Back to left alignment, which accepted the switch at the start of the test, so the refusal
  // below can only come from the object being open for read.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  // set() works on the object it is given, unlike write(), which starts from the id.
  EXPECT_EQ(set(o.get(), rows.byKey("Annotative"), choice(id, "Annotative", 1)), -5001);
}

TEST_P(Annotative, MatchOrientationIsXData) {
  OdDbObjectId id = addText();
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setAnnotative(true);
  OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().objectUnopened());
  // The application name must be unregistered at the start, otherwise finding it after the write
  // would not show that the write registered it.
  ASSERT_FALSE(apps->has(L"AcadAnnoPO"));
  // A text without this XData reads No, which is index 1 of the list.
  EXPECT_EQ(read(id, "Match orientation to sheet").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Match orientation to sheet", choice(id, "Match orientation to sheet", 1)), 5100);
  EXPECT_TRUE(apps->has(L"AcadAnnoPO"));
  // The XData is a chain: the first buffer carries the application name, and the one after it
  // holds the flag as a 16-bit integer under code 1070.
  OdResBufPtr rb = text(id)->xData(L"AcadAnnoPO");
  ASSERT_FALSE(rb.isNull());
  // Checked before the chain is followed, because the next two expectations dereference this
  // buffer.
  ASSERT_FALSE(rb->next().isNull());
  EXPECT_EQ(rb->next()->restype(), 1070);
  EXPECT_EQ(rb->next()->getInt16(), 1);
  EXPECT_EQ(read(id, "Match orientation to sheet").GetCollection().GetCurrentIndex(), 0);
  // The orientation now follows the sheet: the rotation is locked.
  EXPECT_EQ(read(id, "Rotation"), CVnVariant(0.0, true));
  EXPECT_EQ(write(id, "Match orientation to sheet", choice(id, "Match orientation to sheet", 0)), 5100);
  // Choosing No removes the data instead of storing a 0, although a stored 0 is understood as
  // well, as the next step shows.
  EXPECT_TRUE(text(id)->xData(L"AcadAnnoPO").isNull());
  // A stored 0 reads No.
  OdResBufPtr zero = OdResBuf::newRb(1001, OdString(L"AcadAnnoPO"));
  zero->setNext(OdResBuf::newRb(1070, 0));
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setXData(zero);
  EXPECT_EQ(read(id, "Match orientation to sheet").GetCollection().GetCurrentIndex(), 1);
  // Only a text open for write is changed.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Match orientation to sheet"), choice(id, "Match orientation to sheet", 1)), -5001);
}

// The rotation's value and read-only test within one request, as the orientation is switched: through the rows of
// a text open for write, and through another opening of a text whose rows were asked open for read.
TEST_P(Annotative, TheRotationLockFollowsTheOrientationWithinOneRequest) {
  OdDbObjectId id = addText();
  {
    // The block ends this write opening before the object is opened again below.
    OdDbTextPtr t = id.openObject(OdDb::kForWrite);
    t->setAnnotative(true);
    // A rotation other than zero is needed to tell the locked reading, 0, from the stored one.
    t->setRotation(0.5);
  }
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* rotation = rows.byKey("Rotation");
  CVnPropertyDescription* match = rows.byKey("Match orientation to sheet");
  // Locks, unlocks and locks again with the rows of a single request. The rotation row has to work
  // out its answer from the object at each call and cannot keep what was true when the rows were
  // built.
  for (int tag : {1, 0, 1}) {
    EXPECT_EQ(set(o.get(), match, choice(id, "Match orientation to sheet", tag)), 5100) << tag;
    EXPECT_EQ(rotation->GetIsReadOnlyMethod()(o.get(), rotation), tag == 1) << tag;
    // The lock hides the rotation without overwriting it: after tag 0 the stored 0.5 is back.
    EXPECT_EQ(get(o.get(), rotation), CVnVariant(tag == 1 ? 0.0 : 0.5, true)) << tag;
  }
  o.release();
  OdDbObjectPtr reader = id.openObject();
  Rows shown = requestRows(reader.get());
  rotation = shown.byKey("Rotation");
  // The loop ended with tag 1, so the text starts this part locked.
  EXPECT_TRUE(rotation->GetIsReadOnlyMethod()(reader.get(), rotation));
  // Only annotativity is switched off here, the orientation is not touched. The rotation unlocks
  // all the same, so the lock depends on both.
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setAnnotative(false);
  EXPECT_FALSE(rotation->GetIsReadOnlyMethod()(reader.get(), rotation)) << "switched through another opening";
  EXPECT_EQ(get(reader.get(), rotation), CVnVariant(0.5, true));
}

TEST_P(Annotative, ScaleRowAndGroupAction) {
  OdDbObjectId id = addText(), other = addText();
  OdDbTextPtr(id.openObject(OdDb::kForWrite))->setAnnotative(true);
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
  // The row accepts a new scale name and reports 5100, but the write has no effect on the
  // database's current scale, which stays 1:2.
  EXPECT_EQ(set(o.get(), scale, CVnVariant(CVnString(L"1:4"))), 5100);
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:2"));
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), scale));
  OdDbObjectIdArray ids;
  ids.append(id);
  // This second text is not annotative, yet the group action hands it on with the first.
  ids.append(other);
  auto log = writesDuring([&] { EXPECT_TRUE(scale->GetGroupActionMethod()(ids, scale, {}, {}).IsEmpty()); });
  ASSERT_EQ(odTraceLog().size(), 1u);
  // One call for the whole selection, with the handles in the order of the ids and a space between
  // them.
  EXPECT_EQ(odTraceLog()[0], "CVnObjectAnnotationContext::ShowAddRemoveUI(" + id.getHandle().ascii().toUtf8() + " " +
                                 other.getHandle().ascii().toUtf8() + ")");
  // An unknown row name is read as empty, written as 5100 and is writable.
  CVnPropertyDescriptionImpl stray;
  stray.SetName(CVnString(L"Nothing"));
  // The methods come from the scale row but are given another description. They pick their
  // behaviour by the name of the description passed in, not by the row they were taken from.
  EXPECT_TRUE(scale->GetGetMethod()(o.get(), &stray, {}).IsEmpty());
  EXPECT_EQ(scale->GetSetMethod()(o.get(), &stray, CVnVariant(1), {}), 5100);
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), &stray));
  // Read-only while the text is not annotative.
  OdDbObjectPtr plain = other.openObject();
  EXPECT_TRUE(scale->GetIsReadOnlyMethod()(plain.get(), scale));
}

// Keeps the order of the lines, so comparing the result with a list checks presence and sequence
// together.
std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.label.toUtf8());
  return out;
}

TEST_P(Annotative, ListingOrder) {
  OdDbObjectId plain = addText(L"Plain", 8.0), annotative = addText(L"Big", 8.0);
  OdDbTextPtr(annotative.openObject(OdDb::kForWrite))->setAnnotative(true);
  // Replaces the whole scale list with a single 1:4 entry, which makes the sheet height 8 * 1 / 4
  // = 2 in the listing below.
  db->setScales({{L"quarter", 1, 4}});
  db->setCANNOSCALE(L"quarter");
  auto t = [&](const char* k) { return tr("info_items", k).toUtf8(); };

  OdDbObjectPtr p = plain.openObject();
  auto lines = listing(p.get(), false);
  // Guards the begin() + 2 below, which needs at least two lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].label, CVnString(L"SIMPLENOTE"));
  std::vector<std::string> all = labels(lines);
  // The two leading lines are left out, so an index into lines is two higher than the matching
  // index into body: lines[2] is the Annotative line.
  std::vector<std::string> body(all.begin() + 2, all.end());
  EXPECT_EQ(body, (std::vector<std::string>{t("Annotative"), t("TextStyle"), t("Typeface"), t("Font file"),
                                            t("Start point"), t("height"), t("text"), t("rotation angle"),
                                            t("width scale"), t("obliquing angle")}));
  EXPECT_EQ(std::get<CVnString>(lines[2].value), tr("property_values", "No"));

  OdDbObjectPtr a = annotative.openObject();
  lines = listing(a.get(), false);
  all = labels(lines);
  std::vector<std::string> abody(all.begin() + 2, all.end());
  EXPECT_EQ(abody,
            (std::vector<std::string>{t("Annotative"), t("Annotative Scale"), t("TextStyle"), t("Typeface"),
                                      t("Font file"), t("Start point"), t("Sheet text height"), t("Model text height"),
                                      t("text"), t("rotation angle"), t("width scale"), t("obliquing angle")}));
  EXPECT_EQ(std::get<CVnString>(lines[3].value), CVnString(L"quarter"));
  // Index 8 is entry 6 of the body, the sheet height; the model height follows at 9, and index 12
  // is the width scale.
  EXPECT_EQ(std::get<double>(lines[8].value), 2.0);
  EXPECT_EQ(std::get<double>(lines[9].value), 8.0);
  EXPECT_EQ(lines[12].op, CVnPrintLine::kScale);

  // A style that cannot be opened ends the listing after the annotation lines.
  OdDbTextPtr(plain.openObject(OdDb::kForWrite))->setTextStyle(OdDbObjectId());
  // Three lines remain: the two leading ones and Annotative. The change is seen through p, which
  // was opened before the style was taken away.
  EXPECT_EQ(listing(p.get(), false).size(), 3u);
}

}  // namespace
