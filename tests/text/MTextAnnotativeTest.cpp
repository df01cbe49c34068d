// The annotative and sheet-size rows of multiline text, and the renaming of its "Text Height" and "Width" rows.
#include <cmath>

#include "MTextFixture.h"

namespace {
using namespace vntest;

using MTextAnnotative = MTextTest;
// Checks the extra rows an annotative multiline text shows and how the shared "Text Height" and
// "Width" rows change with them. Row descriptions belong to the class, not to one text: a full
// request for an annotative text renames these two and a full request for a plain text names them
// back, so the order of requests matters. Sheet values are worked out from the stored height and
// width with the current annotation scale. Setters are checked by result code, 5100 or -5001,
// together with the stored value or the recorded calls.
INSTANTIATE_TEST_SUITE_P(Catalogues, MTextAnnotative, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

TEST_P(MTextAnnotative, RowsAppearAndTheHeightAndWidthRowsAreRenamed) {
  OdDbObjectId plain = addMText(), annotative = addMText();
  {
    // Values unlike the 3.75 and 20 of addMText, so the reads below cannot pass on the defaults.
    OdDbMTextPtr a = writable(annotative);
    a->setTextHeight(10.0);
    a->setWidth(40.0);
    a->setAnnotative(true);
  }

  OdDbObjectPtr a = annotative.openObject();
  Rows rows = requestRows(a.get());
  EXPECT_EQ(rows.dynamicNames(), trKeys("property_types", {"Annotative", "Annotative Scale", "Sheet text height",
                                                           "Sheet defined width", "Match orientation to sheet"}));
  // The plain names are gone because the rows were renamed in place, not joined by new ones; the
  // renamed rows stay static.
  EXPECT_EQ(rows.lookup(tr("property_types", "Text Height")), nullptr);
  EXPECT_EQ(rows.lookup(tr("property_types", "Width")), nullptr);
  CVnPropertyDescription* model = rows.byKey("Model text height");
  CVnPropertyDescription* modelWidth = rows.byKey("Model defined width");
  ASSERT_NE(model, nullptr);
  ASSERT_NE(modelWidth, nullptr);
  EXPECT_FALSE(model->IsDynamic());
  // The answer depends on the object as well as the row: for the plain text further down, the same
  // descriptions are writable.
  EXPECT_TRUE(model->GetIsReadOnlyMethod()(a.get(), model));
  EXPECT_TRUE(modelWidth->GetIsReadOnlyMethod()(a.get(), modelWidth));
  EXPECT_EQ(model->GetIcon(), CVnString(L":/Text/Text_model_text_height.png"));
  EXPECT_EQ(model->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_model_text_height.svg"));
  EXPECT_EQ(modelWidth->GetIcon(), CVnString(L":/Text/Text_model_defined_width.png"));
  EXPECT_EQ(modelWidth->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_model_defined_width.svg"));
  EXPECT_EQ(modelWidth->GetLightIcon(), CVnString());
  // The renamed rows keep reading the stored values.
  EXPECT_EQ(get(a.get(), model), CVnVariant(10.0, true));
  EXPECT_EQ(get(a.get(), modelWidth), CVnVariant(40.0, true));

  CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
  EXPECT_EQ(scale->GetDescription(), tr("CVnMTextPE", "Edit annotation scales"));
  EXPECT_NE(scale->GetGroupActionMethod(), nullptr);
  EXPECT_EQ(scale->GetType().GetEditor(), CVnString(CVnPropertyType::kLineEditToolButtonGUID));
  CVnPropertyDescription* sheetWidth = rows.byKey("Sheet defined width");
  EXPECT_EQ(sheetWidth->GetIcon(), CVnString(L":/Text/Text_sheet_defined_width.png"));
  EXPECT_EQ(sheetWidth->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_sheet_defined_width.svg"));
  EXPECT_EQ(sheetWidth->GetType().GetTypeCode(), CVnVariant::kUnspecified);
  EXPECT_EQ(sheetWidth->GetGroupActionMethod(), nullptr);
  EXPECT_EQ(sheetWidth->GetDescription(), CVnString());
  EXPECT_TRUE(sheetWidth->GetIsReadOnlyMethod()(a.get(), sheetWidth));
  EXPECT_EQ(rows.byKey("Sheet text height")->GetGroupActionMethod(), nullptr);
  EXPECT_EQ(get(a.get(), scale), CVnVariant(CVnString(L"1:2")));
  // List position 0 is the entry for on and 1 the entry for off. The numbers given to choice run
  // the other way: there 1 switches on.
  EXPECT_EQ(get(a.get(), rows.byKey("Annotative")).GetCollection().GetCurrentIndex(), 0);
  // Closes the annotative text. model and modelWidth stay usable, being descriptions of the class.
  a.release();

  // A text that is not annotative gives the shared rows back their names, icons and writability.
  OdDbObjectPtr p = plain.openObject();
  Rows plainRows = requestRows(p.get());
  EXPECT_EQ(plainRows.dynamicNames(), trKeys("property_types", {"Annotative"}));
  CVnPropertyDescription* height = plainRows.byKey("Text Height");
  CVnPropertyDescription* width = plainRows.byKey("Width");
  // Equal pointers mean that the name and icon checks here show a shared description changed back,
  // not a second one made for the plain text.
  ASSERT_EQ(height, model) << "the same class-wide description";
  ASSERT_EQ(width, modelWidth);
  EXPECT_FALSE(height->GetIsReadOnlyMethod()(p.get(), height));
  EXPECT_FALSE(width->GetIsReadOnlyMethod()(p.get(), width));
  EXPECT_EQ(height->GetIcon(), CVnString(L":/Text/Text_Height.png"));
  EXPECT_EQ(width->GetIcon(), CVnString(L":/Text/Text_Width.png"));
  EXPECT_EQ(width->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_Width.svg"));
  EXPECT_EQ(get(p.get(), plainRows.byKey("Annotative")).GetCollection().GetCurrentIndex(), 1);
}

TEST_P(MTextAnnotative, AContainerWithoutTheStaticRowsChangesNone) {
  OdDbObjectId plain = addMText(), annotative = addMText();
  // The temporary pointer ends with the statement, so the write access is over before the next
  // line opens the text.
  writable(annotative)->setAnnotative(true);
  OdDbObjectPtr a = annotative.openObject();
  Rows rows = requestRows(a.get());
  CVnPropertyDescription* model = rows.byKey("Model text height");
  a.release();
  // The flag keeps the static rows out of the container: nothing is found to rename back.
  OdDbObjectPtr p = plain.openObject();
  Rows dynamicOnly = requestRows(p.get(), nullptr, true);
  EXPECT_EQ(dynamicOnly.dynamicNames(), trKeys("property_types", {"Annotative"}));
  // The description keeps the name the last full request gave it, although the text asked about
  // now is plain.
  EXPECT_EQ(model->GetName(), tr("property_types", "Model text height"));
  // And an annotative text still gets every dynamic row.
  a = annotative.openObject();
  Rows again = requestRows(a.get(), nullptr, true);
  EXPECT_EQ(again.dynamicNames(), trKeys("property_types", {"Annotative", "Annotative Scale", "Sheet text height",
                                                            "Sheet defined width", "Match orientation to sheet"}));
}

TEST_P(MTextAnnotative, SheetHeightAndSheetWidthRule) {
  OdDbObjectId id = addMText();
  {
    OdDbMTextPtr t = writable(id);
    t->setTextHeight(10.0);
    t->setWidth(40.0);
    t->setAnnotative(true);
  }
  // The sheet value is the model value * paper / drawing: for half, 10 * 1 / 2 = 5 and 40 * 1 / 2
  // = 20. With no scale of the current name, or with a ratio as small as 1e-11, the model values
  // are shown unscaled.
  struct Case {
    const wchar_t* scale;
    double paper, drawing;
    double height, width;
  } const cases[] = {
      {L"half", 1, 2, 5.0, 20.0},
      {L"missing", 0, 0, 10.0, 40.0},  // no scale of the current name
      {L"tiny", 1e-11, 1, 10.0, 40.0},
  };
  for (const auto& c : cases) {
    std::vector<OdDbScaleEntry> scales = db->scales();
    // A drawing value of 0 marks the case whose scale is not added, so CANNOSCALE names nothing in
    // the list. Added scales stay in the drawing, which the column check below relies on when it
    // picks half again.
    if (c.drawing > 0) scales.push_back({c.scale, c.paper, c.drawing});
    db->setScales(scales);
    db->setCANNOSCALE(c.scale);
    EXPECT_DOUBLE_EQ(read(id, "Sheet text height").GetDouble(), c.height) << CVnString(c.scale).toUtf8();
    EXPECT_DOUBLE_EQ(read(id, "Sheet defined width").GetDouble(), c.width) << CVnString(c.scale).toUtf8();
    EXPECT_TRUE(read(id, "Sheet defined width").GetDoubleFlag());
  }
  // With columns the sheet width still follows the defined width.
  db->setCANNOSCALE(L"half");
  OdDbMTextPtr t = writable(id);
  t->setColumnType(OdDbMText::kStaticColumns);
  // A width unlike the defined one: following the columns would give 12 / 2 = 6 instead of 20.
  t->setColumnWidth(12.0);
  t.release();
  EXPECT_DOUBLE_EQ(read(id, "Sheet defined width").GetDouble(), 20.0);
}

TEST_P(MTextAnnotative, SheetRowsSetters) {
  OdDbObjectId id = addMText();
  {
    OdDbMTextPtr t = writable(id);
    t->setTextHeight(10.0);
    t->setAnnotative(true);
  }
  // Values that cannot serve as a height. NaN is listed because comparisons with it are false, so
  // a plain "too small" test would let it through; infinity would pass such a test as well.
  for (double v : {0.0, 1e-10, double(NAN), double(INFINITY)})
    EXPECT_EQ(write(id, "Sheet text height", CVnVariant(v, true)), -5001) << v;
  EXPECT_EQ(mtext(id)->textHeight(), 10.0);
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Sheet text height", CVnVariant(2.5, true)), 5100); });
  ASSERT_FALSE(log.empty());
  // rfind starting at 0 can match at the front alone, so a result of 0 means the entry begins with
  // this name.
  EXPECT_EQ(log[0].rfind("UpdateAnnotativeTextHeight(", 0), 0u) << log[0];
  // Has to be read before the next writesDuring, which starts the trace anew.
  EXPECT_NE(odTraceLog()[0].find("2.5"), std::string::npos) << "handed on unchanged";
  // At 1:2 a sheet height of 2.5 is a model height of 5.
  EXPECT_EQ(mtext(id)->textHeight(), 5.0);

  // The sheet width is shown only: a set writes nothing and answers 5100.
  EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Sheet defined width", CVnVariant(7.0, true)), 5100); }).empty());
  EXPECT_EQ(mtext(id)->width(), 20.0);
  // The scale row answers 5100 to a typed name but records no call, and the drawing's current
  // scale stays at 1:2.
  EXPECT_TRUE(
      writesDuring([&] { EXPECT_EQ(write(id, "Annotative Scale", CVnVariant(CVnString(L"1:4"))), 5100); }).empty());
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:2"));
}

TEST_P(MTextAnnotative, SwitchingIsNeverRefusedForTheLayout) {
  OdDbObjectId id = addMText();
  // Each pass ends switched off, so the next attachment begins from a plain text.
  for (int a = 1; a <= 9; ++a) {
    writable(id)->setAttachment(static_cast<OdDbMText::AttachmentPoint>(a));
    EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), 5100) << a;
    EXPECT_TRUE(mtext(id)->isAnnotative()) << a;
    EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 0)), 5100) << a;
    EXPECT_FALSE(mtext(id)->isAnnotative()) << a;
  }
  writable(id)->setFlowDirection(OdDbMText::kTtoB);
  EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), 5100);
  EXPECT_EQ(write(id, "Annotative", CVnVariant(1)), -5001) << "not a list entry";
  // Not open for write.
  writable(id)->setAnnotative(false);
  // Opened without kForWrite. The entry is one that was accepted above, so the -5001 comes from
  // the open mode and not from the value.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Annotative"), choice(id, "Annotative", 1)), -5001);
  EXPECT_FALSE(mtext(id)->isAnnotative());
}

TEST_P(MTextAnnotative, MatchOrientationIsXDataOnTheText) {
  OdDbObjectId id = addMText();
  writable(id)->setAnnotative(true);
  OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().objectUnopened());
  // Absent beforehand, so its presence after the write shows that the setter registered the name.
  ASSERT_FALSE(apps->has(L"AcadAnnoPO"));
  EXPECT_EQ(read(id, "Match orientation to sheet").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Match orientation to sheet", choice(id, "Match orientation to sheet", 1)), 5100);
  EXPECT_TRUE(apps->has(L"AcadAnnoPO"));
  OdResBufPtr rb = mtext(id)->xData(L"AcadAnnoPO");
  ASSERT_FALSE(rb.isNull());
  // The first node carries the application name and the next one the value, the same shape as the
  // chain built by hand further down.
  ASSERT_FALSE(rb->next().isNull());
  EXPECT_EQ(rb->next()->restype(), 1070);
  EXPECT_EQ(rb->next()->getInt16(), 1);
  EXPECT_EQ(read(id, "Match orientation to sheet").GetCollection().GetCurrentIndex(), 0);
  EXPECT_EQ(write(id, "Match orientation to sheet", choice(id, "Match orientation to sheet", 0)), 5100);
  // Choosing No takes the data off the text instead of storing a 0.
  EXPECT_TRUE(mtext(id)->xData(L"AcadAnnoPO").isNull());
  // A stored 0 reads No.
  OdResBufPtr zero = OdResBuf::newRb(1001, OdString(L"AcadAnnoPO"));
  zero->setNext(OdResBuf::newRb(1070, 0));
  writable(id)->setXData(zero);
  EXPECT_EQ(read(id, "Match orientation to sheet").GetCollection().GetCurrentIndex(), 1);
  // Only a text open for write is changed.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Match orientation to sheet"), choice(id, "Match orientation to sheet", 1)), -5001);
}

TEST_P(MTextAnnotative, DispatchOfOtherNamesAndTheGroupAction) {
  OdDbObjectId id = addMText(), other = addMText();
  writable(id)->setAnnotative(true);
  // Open for write and annotative, so neither state can make the scale row read-only here.
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), scale));
  OdDbObjectIdArray ids;
  ids.append(id);
  // The second text is not annotative; the action still receives both ids, in the order they were
  // appended.
  ids.append(other);
  writesDuring([&] { EXPECT_TRUE(scale->GetGroupActionMethod()(ids, scale, {}, {}).IsEmpty()); });
  ASSERT_EQ(odTraceLog().size(), 1u);
  EXPECT_EQ(odTraceLog()[0], "CVnObjectAnnotationContext::ShowAddRemoveUI(" + id.getHandle().ascii().toUtf8() + " " +
                                 other.getHandle().ascii().toUtf8() + ")");
  // The sheet width row runs no group action.
  CVnPropertyDescription* sheetWidth = rows.byKey("Sheet defined width");
  // The scale row's method is called with the width row's description: what runs depends on the
  // description handed in, not on the row the method was taken from.
  writesDuring([&] { EXPECT_TRUE(scale->GetGroupActionMethod()(ids, sheetWidth, {}, {}).IsEmpty()); });
  EXPECT_TRUE(odTraceLog().empty());
  // An unknown row name is read as empty, written as 5100 and is writable.
  CVnPropertyDescriptionImpl stray;
  // A name is all this description needs, since the scale row's methods choose what to do by it.
  stray.SetName(CVnString(L"Nothing"));
  EXPECT_TRUE(scale->GetGetMethod()(o.get(), &stray, {}).IsEmpty());
  EXPECT_EQ(scale->GetSetMethod()(o.get(), &stray, CVnVariant(1), {}), 5100);
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), &stray));
  // The unreached sheet-height name is no row of this text.
  stray.SetName(vnTestTr("property_types", "Sheet defined height"));
  EXPECT_TRUE(scale->GetGetMethod()(o.get(), &stray, {}).IsEmpty());
  // The sheet width answers for multiline text only.
  EXPECT_TRUE(sheetWidth->GetGetMethod()(nullptr, sheetWidth, {}).IsEmpty());
  // A single-line text has no sheet width, so the getter answers empty and the row counts as
  // read-only.
  OdDbObjectId textId = addText();
  OdDbObjectPtr text = textId.openObject();
  EXPECT_TRUE(sheetWidth->GetGetMethod()(text.get(), sheetWidth, {}).IsEmpty());
  EXPECT_TRUE(sheetWidth->GetIsReadOnlyMethod()(text.get(), sheetWidth));
  // Read-only while the text is not annotative.
  OdDbObjectPtr plain = other.openObject();
  EXPECT_TRUE(scale->GetIsReadOnlyMethod()(plain.get(), scale));
}

}  // namespace
