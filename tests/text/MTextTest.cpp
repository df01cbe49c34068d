// Multiline text: its rows and their order, the value lists, width and columns, the rotation in the active
// document's working plane, attachment changes that keep the box in place, line spacing, match properties.
#include <cmath>

#include "DbLine.h"
#include "MTextFixture.h"

namespace {
using namespace vntest;

using MText = MTextTest;
// Drives the property rows of multiline text: each test adds a text, requests its rows, reads or
// writes values by row key and then checks the stored entity. read(), write() and choice() work
// from the object id, while get() and set() take an object the test has opened itself, which is
// how the open mode and null objects are covered. An accepted write returns 5100 and a refused one
// -5001. writesDuring() records the SDK calls made, which shows both the order of writes and that
// a refusal wrote nothing. Rotation depends on the plane set by activate(), or on the text's own
// drawing if no document is active.
INSTANTIATE_TEST_SUITE_P(Catalogues, MText, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Radians per degree, since rotations are stored and shown in radians: 30 * kDeg is about 0.5236.
constexpr double kDeg = M_PI / 180.0;

TEST_P(MText, RowsTheirOrderAndTheFlagRule) {
  OdDbObjectId id = addMText();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), tr("entity_types", "Note"));
  EXPECT_TRUE(extensionOf(o.get())->HasDynamicProperties());
  // The flag is set on the very first request, when the static rows do not exist yet, so they are
  // built and returned all the same. The second request with the flag shows the difference.
  Rows first = requestRows(o.get(), nullptr, true);
  std::vector<std::string> expected =
      trKeys("property_types", {"Contents", "Style", "Justify", "Direction", "Width", "Text Height", "Rotation",
                                "Background mask", "Line space factor", "Line space distance", "Line space style",
                                "Position X", "Position Y", "Position Z"});
  expected.push_back("MATCHPROP_Text");
  expected.push_back(tr("property_types", "Annotative").toUtf8());
  ASSERT_GE(first.count(), 8);
  EXPECT_EQ(first.namesFrom(), expected);
  // The eight "General" rows take indexes 0 to 7. The eleven rows from "Contents" to "Line space
  // style" follow at 8 to 18, and the three position rows at 19 to 21.
  for (int i = 8; i < 8 + 11; ++i) EXPECT_EQ(first.at(i)->GetCategory(), tr("property_groups", "Text")) << i;
  for (int i = 19; i < 22; ++i) EXPECT_EQ(first.at(i)->GetCategory(), tr("property_groups", "Geometry")) << i;

  CVnPropertyDescription* contents = first.byKey("Contents");
  EXPECT_EQ(contents->GetIcon(), CVnString(L":/Text/Text_Contents.png"));
  EXPECT_EQ(contents->GetDarkIcon(), CVnString(L":/Text/svg_icons/Text/Text_Contents.svg"));
  EXPECT_EQ(contents->GetVisibility(), 0);
  EXPECT_FALSE(contents->IsDynamic());
  EXPECT_EQ(first.byKey("Line space distance")->GetIcon(), CVnString(L":/Text/Text_LineSpaceDistance.png"));
  EXPECT_EQ(first.byKey("Width")->GetType().GetTypeCode(), CVnVariant::kDouble);
  EXPECT_EQ(first.byKey("Rotation")->GetType().GetEditor(), CVnString(CVnPropertyType::kAngleGUID));
  EXPECT_EQ(first.byKey("Position Y")->GetType().GetEditor(), CVnString(CVnPropertyType::kCoordinateYGUID));
  EXPECT_EQ(first.byKey("Justify")->GetType().GetTypeCode(), CVnVariant::kUnspecified);
  // The dynamic step retypes the style row.
  EXPECT_EQ(first.byKey("Style")->GetType().GetTypeCode(), CVnVariant::kObjectId);
  EXPECT_EQ(first.byKey("Style")->GetType().GetEditor(), CVnString(CVnPropertyType::kTextStyleGUID));
  CVnPropertyDescription* hidden = first.find(CVnString(L"MATCHPROP_Text"));
  EXPECT_EQ(hidden->GetCategory(), CVnString(L"MATCHPROP"));
  EXPECT_EQ(hidden->GetVisibility(), 4);
  // Read, the hidden row gives the id of the text itself; written, it takes the id of the entity
  // to copy from.
  EXPECT_EQ(get(o.get(), hidden), CVnVariant(id));

  // Built: the flag keeps the static rows out, the dynamic row still comes.
  Rows again = requestRows(o.get(), nullptr, true);
  // Counted from 0 here, because the "General" rows are static as well and are missing from this
  // answer.
  EXPECT_EQ(again.namesFrom(0), trKeys("property_types", {"Annotative"}));
  Rows full = requestRows(o.get());
  EXPECT_EQ(full.namesFrom(), expected);
  // A mixed selection asking only for the entity level gets the "General" rows.
  Rows general = requestRows(o.get(), odrxClassDictionary().getAt(L"CVnEntityPE"));
  EXPECT_EQ(general.count(), 8);
}

TEST_P(MText, AnObjectOfAnotherClassBuildsTheRowsButGetsNone) {
  OdDbObjectId id = addMText();
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  CVnPropertiesContainer* c = nullptr;
  // OdDbLine is the class filter, which a text does not satisfy. The container comes back through
  // the reference argument and is the caller's to delete, hence the unique_ptr right after.
  pe->GetPropertyNames(o.get(), c, OdDbLine::desc(), nullptr, false);
  std::unique_ptr<CVnPropertiesContainer> owned(c);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetCount(), 8) << "the General rows only";
  // The rows exist now: with the flag set only the dynamic row comes.
  Rows again = requestRows(o.get(), nullptr, true);
  EXPECT_EQ(again.namesFrom(0), trKeys("property_types", {"Annotative"}));
}

TEST_P(MText, ContentsStyleAndTheirRefusals) {
  OdDbObjectId id = addMText();
  EXPECT_EQ(read(id, "Contents"), CVnVariant(CVnString(L"ab\\Pc")));
  // Written as it stands, also when it is the same.
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Contents", CVnVariant(CVnString(L"ab\\Pc"))), 5100); });
  EXPECT_EQ(log, (std::vector<std::string>{"setContents()"}));
  EXPECT_EQ(write(id, "Contents", CVnVariant(CVnString(L"{\\fArial;x}\\Py"))), 5100);
  EXPECT_EQ(mtext(id)->contents(), OdString(L"{\\fArial;x}\\Py"));
  EXPECT_EQ(write(id, "Contents", CVnVariant(2)), -5001);

  EXPECT_EQ(read(id, "Style"), CVnVariant(standard));
  EXPECT_EQ(write(id, "Style", CVnVariant(tilted)), 5100);
  EXPECT_EQ(mtext(id)->textStyle(), tilted);
  // An id that is no text-style record writes nothing.
  OdDbObjectId layer = addLayer(db.get(), L"Notes");
  // The inner check covers the return code and the outer one the log, so a write that is made
  // first and refused afterwards would also fail.
  EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Style", CVnVariant(layer)), -5001); }).empty());
  EXPECT_EQ(write(id, "Style", CVnVariant(OdDbObjectId())), -5001);
  EXPECT_EQ(write(id, "Style", CVnVariant(CVnString(L"Standard"))), -5001);
  EXPECT_EQ(mtext(id)->textStyle(), tilted);
  // The style change goes through the annotation context.
  log = writesDuring([&] { EXPECT_EQ(write(id, "Style", CVnVariant(standard)), 5100); });
  // Fatal, because both entries are indexed next. The second is matched only by its beginning,
  // since its arguments follow the bracket.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "setTextStyle()");
  EXPECT_EQ(log[1].rfind("UpdateTextFromTextStyle(", 0), 0u) << log[1];

  // Not open for write, or no object.
  OdDbObjectPtr o = id.openObject();
  // The object is open for reading only, so the same value that write() could store is refused. A
  // null object is refused on writing and reads as an empty value.
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Contents"), CVnVariant(CVnString(L"x"))), -5001);
  EXPECT_EQ(set(nullptr, rows.byKey("Contents"), CVnVariant(CVnString(L"x"))), -5001);
  EXPECT_TRUE(get(nullptr, rows.byKey("Contents")).IsEmpty());
}

TEST_P(MText, DirectionAndLineSpaceStyleLists) {
  OdDbObjectId id = addMText();
  CVnVariantCollection list = read(id, "Direction").GetCollection();
  ASSERT_EQ(list.GetCount(), 3);
  const char* keys[] = {"Horizontal", "Vertical", "ByStyle"};
  // The tags are the stored direction values and leave gaps, so a tag is not an index: "Vertical"
  // has tag 3 but sits at index 1.
  const int tags[] = {1, 3, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.GetAt(i).GetValue(), CVnVariant(tr("property_values", keys[i])));
    EXPECT_EQ(list.GetAt(i).GetTag(), CVnVariant(tags[i]));
  }
  EXPECT_EQ(write(id, "Direction", choice(id, "Direction", 3)), 5100);
  EXPECT_EQ(mtext(id)->flowDirection(), OdDbMText::kTtoB);
  EXPECT_EQ(read(id, "Direction").GetCollection().GetCurrentIndex(), 1);
  // Right to left has no entry and shows the first.
  writable(id)->setFlowDirection(OdDbMText::kRtoL);
  EXPECT_EQ(read(id, "Direction").GetCollection().GetCurrentIndex(), 0);
  // Tags the list does not hold are refused and write nothing.
  for (int tag : {0, 2, 4, 6}) {
    EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Direction", choice(id, "Direction", tag)), -5001); }).empty())
        << tag;
  }
  EXPECT_EQ(mtext(id)->flowDirection(), OdDbMText::kRtoL);
  // The bare number 3 equals a valid tag, but the setter takes a choice from the list and not its
  // number.
  EXPECT_EQ(write(id, "Direction", CVnVariant(3)), -5001) << "not a list entry";

  list = read(id, "Line space style").GetCollection();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetAt(0).GetValue(), CVnVariant(tr("property_values", "At least")));
  EXPECT_EQ(list.GetAt(1).GetValue(), CVnVariant(tr("property_values", "Exactly")));
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  // Tag 2 selects "Exactly", which is the entry at index 1, because the tags here start at 1.
  EXPECT_EQ(write(id, "Line space style", choice(id, "Line space style", 2)), 5100);
  EXPECT_EQ(mtext(id)->lineSpacingStyle(), OdDb::kExactly);
  EXPECT_EQ(read(id, "Line space style").GetCollection().GetCurrentIndex(), 1);
  for (int tag : {0, 3}) EXPECT_EQ(write(id, "Line space style", choice(id, "Line space style", tag)), -5001) << tag;
  EXPECT_EQ(mtext(id)->lineSpacingStyle(), OdDb::kExactly);
}

TEST_P(MText, BackgroundMaskKeepsTheFillColour) {
  OdDbObjectId id = addMText();
  OdCmColor red;
  red.setRGB(255, 0, 0);
  // Setting a fill colour does not switch the mask on: the row still shows index 1, the entry with
  // tag 0. Switching it on afterwards must leave this colour as it is.
  writable(id)->setBackgroundFillColor(red);
  EXPECT_EQ(read(id, "Background mask").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Background mask", choice(id, "Background mask", 1)), 5100);
  EXPECT_TRUE(mtext(id)->backgroundFillOn());
  EXPECT_EQ(mtext(id)->getBackgroundFillColor(), red);
  EXPECT_EQ(read(id, "Background mask").GetCollection().GetCurrentIndex(), 0);
  // A tag outside Yes and No changes nothing and is refused.
  EXPECT_TRUE(
      writesDuring([&] { EXPECT_EQ(write(id, "Background mask", choice(id, "Background mask", 2)), -5001); }).empty());
  EXPECT_TRUE(mtext(id)->backgroundFillOn());
  EXPECT_EQ(write(id, "Background mask", choice(id, "Background mask", 0)), 5100);
  EXPECT_FALSE(mtext(id)->backgroundFillOn());
}

TEST_P(MText, WidthIsTheColumnWidthWhenTheTextHasColumns) {
  OdDbObjectId id = addMText();
  writable(id)->setWidth(40.0);
  // The row's value carries the second argument true, so the expected value has to be built the
  // same way to compare equal.
  EXPECT_EQ(read(id, "Width"), CVnVariant(40.0, true));
  EXPECT_EQ(write(id, "Width", CVnVariant(55.0, true)), 5100);
  EXPECT_EQ(mtext(id)->width(), 55.0);
  // Zero and negative widths are the drawing's to hold; non-finite ones are not.
  EXPECT_EQ(write(id, "Width", CVnVariant(-3.0, true)), 5100);
  // A negative width is stored unchanged. The refusals that follow are measured against this -3.0,
  // which must still be there at the end.
  EXPECT_EQ(mtext(id)->width(), -3.0);
  EXPECT_EQ(write(id, "Width", CVnVariant(NAN, true)), -5001);
  EXPECT_EQ(write(id, "Width", CVnVariant(INFINITY, true)), -5001);
  EXPECT_EQ(write(id, "Width", CVnVariant(CVnString(L"5"))), -5001);
  EXPECT_EQ(mtext(id)->width(), -3.0);

  OdDbMTextPtr w = writable(id);
  w->setWidth(40.0);
  w->setColumnType(OdDbMText::kStaticColumns);
  w->setColumnWidth(30.0);
  w->setColumnGutterWidth(5.0);
  // The text must be released before read() and write() open it again by its id.
  w.release();
  // With columns the row shows 30.0 and not the width 40.0. Writing 25.0 then changes the column
  // width alone: the gutter stays 5.0 and the width 40.0.
  EXPECT_EQ(read(id, "Width"), CVnVariant(30.0, true));
  EXPECT_EQ(write(id, "Width", CVnVariant(25.0, true)), 5100);
  EXPECT_EQ(mtext(id)->getColumnWidth(), 25.0);
  EXPECT_EQ(mtext(id)->getColumnGutterWidth(), 5.0) << "the gutter keeps its own width";
  EXPECT_EQ(mtext(id)->width(), 40.0);
}

TEST_P(MText, TextHeightRefusesNothingnessSilently) {
  OdDbObjectId id = addMText();
  EXPECT_EQ(read(id, "Text Height"), CVnVariant(3.75, true));
  // Zero, values within 1e-10 of it and non-finite numbers leave the height at 3.75. No message
  // appears, in contrast to the line spacing rows.
  for (double v : {0.0, 5e-11, -1e-10, double(NAN), double(INFINITY)})
    EXPECT_EQ(write(id, "Text Height", CVnVariant(v, true)), -5001) << v;
  EXPECT_EQ(mtext(id)->textHeight(), 3.75);
  EXPECT_TRUE(messages().empty());
  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Text Height", CVnVariant(2.5, true)), 5100); });
  ASSERT_FALSE(log.empty());
  // The new height has to go through the annotation context first, so only the first entry is
  // fixed and further writes may follow it.
  EXPECT_EQ(log[0].rfind("UpdateAnnotativeTextHeight(", 0), 0u) << log[0];
  EXPECT_EQ(mtext(id)->textHeight(), 2.5);
  // The annotation context does not take a negative height.
  EXPECT_EQ(write(id, "Text Height", CVnVariant(-2.0, true)), -5001);
}

TEST_P(MText, PositionIsInTheDrawingsWorkingPlane) {
  // The fixture's plane is turned 90 degrees about world Z with its origin at (10, 20, 5).
  OdDbObjectId id = addMText();
  // The plane's X axis is world Y and its Y axis is world -X. The text at (0, 10, 0) lies (-10,
  // -10, -5) from the origin, which gives X = -10, Y = 10 and Z = -5.
  EXPECT_NEAR(read(id, "Position X").GetDouble(), -10.0, 1e-12);
  EXPECT_NEAR(read(id, "Position Y").GetDouble(), 10.0, 1e-12);
  EXPECT_NEAR(read(id, "Position Z").GetDouble(), -5.0, 1e-12);
  // Only X changes in the plane, from -10 to 0, which moves the text 10 along world Y: (0, 10, 0)
  // becomes (0, 20, 0). World x stays 0, as the row's axis is not the world's.
  EXPECT_EQ(write(id, "Position X", CVnVariant(0.0, true)), 5100);
  EXPECT_NEAR(mtext(id)->location().y, 20.0, 1e-12);
  EXPECT_NEAR(mtext(id)->location().x, 0.0, 1e-12);
  EXPECT_EQ(mtext(id)->attachment(), OdDbMText::kTopLeft);
  EXPECT_EQ(write(id, "Position Z", CVnVariant(INFINITY, true)), -5001);
}

TEST_P(MText, RotationFollowsTheActiveDocumentsWorkingPlane) {
  OdDbObjectId id = addMText();
  // The world plane.
  activate(OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  writable(id)->setRotation(-M_PI / 2);
  // A stored -pi/2 is shown as the equal angle 3*pi/2, so the world plane gives a value within one
  // turn.
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 3 * M_PI / 2, 1e-12);

  // Turned by 30 degrees about world Z.
  activate(OdGeVector3d(std::cos(30 * kDeg), std::sin(30 * kDeg), 0),
           OdGeVector3d(-std::sin(30 * kDeg), std::cos(30 * kDeg), 0));
  writable(id)->setRotation(30 * kDeg);
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 0.0, 1e-12);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(90 * kDeg, true)), 5100);
  // Writing adds the plane's angle that reading subtracts: 90 + 30 = 120 degrees.
  EXPECT_NEAR(mtext(id)->rotation(), 120 * kDeg, 1e-12);
  // Not brought back into a turn: a rotation below the plane's angle shows negative.
  writable(id)->setRotation(10 * kDeg);
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), -20 * kDeg, 1e-12);

  // Tilted out of the world XY plane, its X axis 30 degrees from world X; the text's own drawing has another plane.
  activate(OdGeVector3d(std::cos(30 * kDeg), std::sin(30 * kDeg), 0),
           OdGeVector3d(-std::sin(30 * kDeg) * std::cos(45 * kDeg), std::cos(30 * kDeg) * std::cos(45 * kDeg),
                        std::sin(45 * kDeg)));
  writable(id)->setRotation(50 * kDeg);
  // Only the direction of the X axis counts: 50 - 30 = 20 degrees, and the tilt of 45 degrees does
  // not enter. Writing 0 stores 30 degrees, the plane's own angle.
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 20 * kDeg, 1e-9);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(0.0, true)), 5100);
  EXPECT_NEAR(mtext(id)->rotation(), 30 * kDeg, 1e-9);

  // Looking down world Z (normal (0, 0, -1)): the reference is the world -X axis, so an X axis along world Y is a
  // quarter turn from it.
  activate(OdGeVector3d::kYAxis, OdGeVector3d::kXAxis);
  writable(id)->setRotation(2.0);
  // The quarter turn is subtracted from the stored 2.0, which leaves about 0.429.
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 2.0 - M_PI / 2, 1e-12);

  EXPECT_EQ(write(id, "Rotation", CVnVariant(NAN, true)), -5001);
  EXPECT_EQ(write(id, "Rotation", CVnVariant(CVnString(L"1"))), -5001);
  // Neither the non-finite value nor the string may have touched the stored angle.
  EXPECT_NEAR(mtext(id)->rotation(), 2.0, 1e-12);
}

TEST_P(MText, WithoutAnActiveDocumentTheTextsDrawingGivesThePlane) {
  OdDbObjectId id = addMText();
  // A document left active by an earlier test would supply its own plane and hide the fallback, so
  // the test stops here if there is one.
  ASSERT_EQ(ACTIVE_DOCUMENT(), nullptr);
  // The fixture's drawing is turned 90 degrees about world Z.
  writable(id)->setRotation(M_PI);
  // The drawing's plane is turned by pi/2, so the stored pi is shown as pi - pi/2.
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), M_PI / 2, 1e-12);
}

TEST_P(MText, RotationIsLockedWhileTheOrientationFollowsTheSheet) {
  OdDbObjectId id = addMText();
  activate(OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  writable(id)->setRotation(0.5);
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  // The description belongs to rows and is used again after the text has been released and
  // reopened, so rows must stay alive until the end of the test.
  CVnPropertyDescription* rotation = rows.byKey("Rotation");
  EXPECT_FALSE(rotation->GetIsReadOnlyMethod()(o.get(), rotation));
  // Gives up the read access so that the text can be opened for write on the next line.
  o.release();
  writable(id)->setAnnotative(true);
  EXPECT_NEAR(read(id, "Rotation").GetDouble(), 0.5, 1e-12) << "annotative alone does not lock";
  EXPECT_EQ(write(id, "Match orientation to sheet", choice(id, "Match orientation to sheet", 1)), 5100);
  // While the text follows the sheet the row shows 0 in place of the stored 0.5, and the row
  // becomes read-only. The stored angle is kept, as the last check shows.
  EXPECT_EQ(read(id, "Rotation"), CVnVariant(0.0, true));
  o = id.openObject();
  EXPECT_TRUE(rotation->GetIsReadOnlyMethod()(o.get(), rotation));
  EXPECT_FALSE(rotation->GetIsReadOnlyMethod()(nullptr, rotation));
  EXPECT_EQ(mtext(id)->rotation(), 0.5) << "showing it changes nothing";
}

TEST_P(MText, AttachmentChangesKeepTheBoxInPlace) {
  OdDbObjectId id = addMText();
  OdGePoint3dArray before;
  // The corners are kept as the reference for every later attachment. Corner 0 is the top left and
  // corner 3 the bottom right, so the box is 20 wide and 10 high.
  mtext(id)->getBoundingPoints(before);
  ASSERT_EQ(before.size(), 4u);
  EXPECT_TRUE(before[0].isEqualTo(OdGePoint3d(0, 10, 0)));
  EXPECT_TRUE(before[3].isEqualTo(OdGePoint3d(20, 0, 0)));

  CVnVariantCollection list = read(id, "Justify").GetCollection();
  ASSERT_EQ(list.GetCount(), 9);
  EXPECT_EQ(list.GetAt(4).GetValue(), CVnVariant(tr("property_values", "Middle Center")));
  EXPECT_EQ(list.GetAt(8).GetTag(), CVnVariant(9));
  EXPECT_EQ(list.GetCurrentIndex(), 0);

  auto log = writesDuring([&] { EXPECT_EQ(write(id, "Justify", choice(id, "Justify", 5)), 5100); });
  // The location is written before the attachment. The centre of the box is (20 / 2, 10 / 2) =
  // (10, 5), which becomes the new insertion point.
  EXPECT_EQ(log, (std::vector<std::string>{"setLocation()", "setAttachment(5)"}));
  EXPECT_TRUE(mtext(id)->location().isEqualTo(OdGePoint3d(10, 5, 0)));
  EXPECT_EQ(mtext(id)->attachment(), OdDbMText::kMiddleCenter);
  EXPECT_EQ(read(id, "Justify").GetCollection().GetCurrentIndex(), 4);

  // Ordered by tag, three to a row from the top down: tag 6 is entry 5, the right end of the
  // middle row at (20, 5).
  const OdGePoint3d expected[] = {{0, 10, 0}, {10, 10, 0}, {20, 10, 0}, {0, 5, 0}, {10, 5, 0},
                                  {20, 5, 0}, {0, 0, 0},   {10, 0, 0},  {20, 0, 0}};
  // Each step starts from the attachment the step before has left, so an error in one move would
  // carry on into the corners of the next.
  for (int tag = 1; tag <= 9; ++tag) {
    EXPECT_EQ(write(id, "Justify", choice(id, "Justify", tag)), 5100) << tag;
    EXPECT_TRUE(mtext(id)->location().isEqualTo(expected[tag - 1])) << tag;
    OdGePoint3dArray after;
    mtext(id)->getBoundingPoints(after);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(after[i].isEqualTo(before[i])) << tag << " corner " << i;
  }
  // The current attachment again still writes its box point before the attachment.
  log = writesDuring([&] { EXPECT_EQ(write(id, "Justify", choice(id, "Justify", 9)), 5100); });
  EXPECT_EQ(log, (std::vector<std::string>{"setLocation()", "setAttachment(9)"}));

  // A tag the text cannot hold moves nothing.
  for (int tag : {0, 10}) {
    EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Justify", choice(id, "Justify", tag)), -5001); }).empty());
  }
  EXPECT_EQ(mtext(id)->attachment(), OdDbMText::kBottomRight);
}

TEST_P(MText, LineSpacingIsHeldToItsLimitsWithAMessage) {
  OdDbObjectId id = addMText();
  writable(id)->setTextHeight(2.5);
  EXPECT_EQ(read(id, "Line space factor"), CVnVariant(1.0, true));
  // The distance is factor * height * 5/3, here 1.0 * 2.5 * 5/3 = 4.1667. The distance row has no
  // stored value of its own and is converted to a factor when written.
  EXPECT_EQ(read(id, "Line space distance"), CVnVariant(4.166666666666667, true));
  // Both limits, 0.25 and 4.0, are themselves allowed; 0.24 and 4.01 further down are not.
  EXPECT_EQ(write(id, "Line space factor", CVnVariant(0.25, true)), 5100);
  EXPECT_EQ(mtext(id)->lineSpacingFactor(), 0.25);
  EXPECT_EQ(write(id, "Line space factor", CVnVariant(4.0, true)), 5100);
  EXPECT_EQ(mtext(id)->lineSpacingFactor(), 4.0);
  EXPECT_TRUE(messages().empty());

  for (double f : {0.24, 4.01, double(NAN), double(INFINITY)}) {
    // Cleared for each value, so that the count of one belongs to this refusal alone.
    GetVnSystemServices()->clearRecords();
    EXPECT_EQ(write(id, "Line space factor", CVnVariant(f, true)), -5001) << f;
    ASSERT_EQ(messages().size(), 1u) << f;
    EXPECT_EQ(messages()[0].text, tr("errors", "Invalid input"));
    EXPECT_EQ(messages()[0].caption, tr("errors", "Error"));
  }
  EXPECT_EQ(mtext(id)->lineSpacingFactor(), 4.0);

  GetVnSystemServices()->clearRecords();
  EXPECT_EQ(write(id, "Line space distance", CVnVariant(8.333333333333334, true)), 5100);
  // 8.3333 / (2.5 * 5/3) = 2.0, so the distance is stored as a factor.
  EXPECT_NEAR(mtext(id)->lineSpacingFactor(), 2.0, 1e-12);
  EXPECT_EQ(mtext(id)->lineSpacingStyle(), OdDb::kAtLeast) << "the style is not changed";
  EXPECT_TRUE(messages().empty());
  // 1.0 is a factor of 0.24.
  EXPECT_EQ(write(id, "Line space distance", CVnVariant(1.0, true)), -5001);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, tr("errors", "Invalid input"));
  EXPECT_NEAR(mtext(id)->lineSpacingFactor(), 2.0, 1e-12);
  EXPECT_EQ(write(id, "Line space factor", CVnVariant(CVnString(L"1"))), -5001);
  // The count is still the one from the refused distance, since the type is rejected before any
  // message is shown.
  EXPECT_EQ(messages().size(), 1u) << "a value of the wrong type shows nothing";

  // Without a text height no factor gives a distance.
  writable(id)->setTextHeight(0.0);
  GetVnSystemServices()->clearRecords();
  EXPECT_EQ(write(id, "Line space distance", CVnVariant(4.0, true)), -5001);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_NEAR(mtext(id)->lineSpacingFactor(), 2.0, 1e-12);
}

TEST_P(MText, MatchPropertiesTakesAnyEntity) {
  OdDbObjectId id = addMText(), source = addText(L"Source", 7.0);
  // The temporary pointer releases the source at the end of the statement, so it is no longer open
  // for write when its properties are copied.
  OdDbTextPtr(source.openObject(OdDb::kForWrite))->setTextStyle(tilted);
  // Open for write for the whole test, because set() works on this very object and does not open
  // it by id.
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* hidden = rows.find(CVnString(L"MATCHPROP_Text"));
  // A null source is refused before anything is copied, so the style is still the standard one.
  EXPECT_EQ(set(o.get(), hidden, CVnVariant(OdDbObjectId())), -5001);
  EXPECT_EQ(mtext(id)->textStyle(), standard);
  EXPECT_EQ(set(o.get(), hidden, CVnVariant(source)), 5100);
  EXPECT_EQ(mtext(id)->textStyle(), tilted);
  EXPECT_EQ(mtext(id)->textHeight(), 7.0);
  // Another kind of entity is passed on too.
  auto line = OdDbLine::createObject();
  OdDbObjectId lineId = addEntity(db.get(), line.get());
  // A line has no text style to give, yet the id is accepted: the row checks for an entity and not
  // for a text.
  EXPECT_EQ(set(o.get(), hidden, CVnVariant(lineId)), 5100);
  // An object that is no entity raises the SDK's class error.
  EXPECT_THROW(set(o.get(), hidden, CVnVariant(standard)), OdError);
  EXPECT_EQ(set(o.get(), hidden, CVnVariant(1)), -5001);
}

}  // namespace
