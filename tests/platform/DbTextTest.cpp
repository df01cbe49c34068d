// Texts: the justification of single-line text and the boxes of both kinds, multiline settings, fields shown
// as text, and the multileader's content text.
#include <functional>

#include "DbDatabase.h"
#include "DbField.h"
#include "DbMLeader.h"
#include "DbText.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

::testing::AssertionResult near(const OdGePoint3d& a, const OdGePoint3d& b) {
  // The tolerance absorbs rounding: the cosine of a rounded pi/2 is about 6e-17 rather than 0, so
  // rotated corners miss their whole coordinates by a hair.
  if (a.isEqualTo(b, OdGeTol(1e-9))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// "abcd" one unit high: four characters make a baseline 4 long.
OdDbTextPtr fourCharacters() {
  // The length is characters times height times width factor, here 4 * 1.0 * 1.0. The tests below
  // change one factor at a time and work their expected numbers out from this.
  auto t = OdDbText::createObject();
  t->setTextString(L"abcd");
  t->setHeight(1.0);
  return t;
}

// The expected position is found by walking back from the alignment point (10, 0, 0) over a text 4
// long and 1 high. Centred text starts at 10 - 4/2 = 8 and right-justified text at 10 - 4 = 6. Top
// alignment puts the baseline one height below the point, middle alignment half a height below.
// Bottom alignment puts it a quarter height above, which leaves room for descenders. With a
// quarter turn the 4 units are taken off Y instead, giving (10, -4, 0).
TEST(DbText, AdjustAlignmentPlacesThePositionSoTheAlignmentPointHolds) {
  struct Case {
    OdDb::TextHorzMode h;
    OdDb::TextVertMode v;
    double rotation;
    OdGePoint3d position;
  } cases[] = {
      {OdDb::kTextLeft, OdDb::kTextBase, 0, {0, 0, 0}},  // the position alone places it: unchanged
      {OdDb::kTextCenter, OdDb::kTextBase, 0, {8, 0, 0}},
      {OdDb::kTextRight, OdDb::kTextBase, 0, {6, 0, 0}},
      {OdDb::kTextMid, OdDb::kTextBase, 0, {8, -0.5, 0}},
      {OdDb::kTextLeft, OdDb::kTextTop, 0, {10, -1, 0}},
      {OdDb::kTextRight, OdDb::kTextBottom, 0, {6, 0.25, 0}},
      {OdDb::kTextCenter, OdDb::kTextVertMid, 0, {8, -0.5, 0}},
      {OdDb::kTextRight, OdDb::kTextBase, OdaPI2, {10, -4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "/" + std::to_string(c.v) + " at " + std::to_string(c.rotation));
    OdDbTextPtr t = fourCharacters();
    t->setRotation(c.rotation);
    t->setHorizontalMode(c.h);
    t->setVerticalMode(c.v);
    // The point is set in the left/baseline row too, where it must have no effect and the position
    // stays at the origin.
    t->setAlignmentPoint(OdGePoint3d(10, 0, 0));
    t->adjustAlignment();
    EXPECT_TRUE(near(t->position(), c.position));
    // The alignment point is the input of the calculation, so adjusting must leave it where it was
    // set.
    EXPECT_EQ(t->alignmentPoint(), OdGePoint3d(10, 0, 0));
  }
}

// The baseline runs from (1, 1) to (1, 9), so it is 8 long and points up, which gives the rotation
// of pi/2. The text is naturally 4 long and has to double. Aligned text does this by growing its
// height from 1 to 2 with the width factor kept, fitted text by raising the width factor from 1 to
// 2 with the height kept.
TEST(DbText, AlignedAndFittedTextSpanTheirBaseline) {
  struct Case {
    OdDb::TextHorzMode h;
    // Both are results expected after the adjustment; the text starts with height 1 in either row.
    double height, widthFactor;
  } cases[] = {{OdDb::kTextAlign, 2.0, 1.0}, {OdDb::kTextFit, 1.0, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    OdDbTextPtr t = fourCharacters();
    t->setPosition(OdGePoint3d(1, 1, 0));
    t->setAlignmentPoint(OdGePoint3d(1, 9, 0));
    t->setHorizontalMode(c.h);
    t->adjustAlignment(nullptr);
    EXPECT_DOUBLE_EQ(t->rotation(), OdaPI2);
    EXPECT_DOUBLE_EQ(t->height(), c.height);
    EXPECT_DOUBLE_EQ(t->widthFactor(), c.widthFactor);
    // For these two modes the position is the given start of the baseline, so it is kept rather
    // than derived.
    EXPECT_EQ(t->position(), OdGePoint3d(1, 1, 0));
  }
}

// The four points do not go round the box: both baseline ends come first, then the two top corners
// in the same left-to-right order. Code that draws an outline has to swap the last two or its
// edges will cross.
TEST(DbText, BoundingPointsRunAlongTheBaselineThenTheTop) {
  OdDbTextPtr t = fourCharacters();
  // Half the width factor makes the box 4 * 1.0 * 0.5 = 2 wide, from x = 1 to x = 3.
  t->setWidthFactor(0.5);
  t->setPosition(OdGePoint3d(1, 1, 0));
  OdGePoint3dArray pts;
  t->getBoundingPoints(pts);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_TRUE(near(pts[0], OdGePoint3d(1, 1, 0)));
  EXPECT_TRUE(near(pts[1], OdGePoint3d(3, 1, 0)));  // the right-hand end of the baseline
  EXPECT_TRUE(near(pts[2], OdGePoint3d(1, 2, 0)));
  EXPECT_TRUE(near(pts[3], OdGePoint3d(3, 2, 0)));
  t->setRotation(OdaPI);
  // The array still holds the first four points, so the call has to replace them; appending would
  // leave pts[1] at (3, 1, 0). Half a turn about (1, 1) takes the baseline end to 1 - 2 = -1 and
  // the top to 1 - 1 = 0.
  t->getBoundingPoints(pts);
  EXPECT_TRUE(near(pts[1], OdGePoint3d(-1, 1, 0)));
  EXPECT_TRUE(near(pts[3], OdGePoint3d(-1, 0, 0)));
}

TEST(DbText, ModesOutsideTheirRangesAreRefused) {
  OdDbTextPtr t = fourCharacters();
  // The casts are needed because neither 6 nor -1 has an enumerator. The setters must raise an
  // error instead of storing such a value.
  EXPECT_EQ(errorCodeOf([&] { t->setHorizontalMode(static_cast<OdDb::TextHorzMode>(6)); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { t->setVerticalMode(static_cast<OdDb::TextVertMode>(-1)); }), eInvalidInput);
  // Still at the default alignment, so the refused calls changed neither mode.
  EXPECT_TRUE(t->isDefaultAlignment());
  // Width factors are stored as given, negative ones included.
  t->setWidthFactor(-2.0);
  EXPECT_EQ(t->widthFactor(), -2.0);
}

// Multiline boxes list their corners from the top: top left, top right, bottom left, bottom right,
// whereas single-line text starts with the baseline. The location stays at the origin, so the
// attachment alone shifts the box. Middle centre, for example, puts the top left corner at (-6/2,
// h/2), which is (-3, 4/3).
TEST(DbMText, BoundingPointsFollowTheAttachment) {
  // Two paragraphs one unit high: 1 + 5/3 high.
  const double h = 8.0 / 3.0;
  struct Case {
    OdDbMText::AttachmentPoint a;
    OdGePoint3d topLeft;
  } cases[] = {
      {OdDbMText::kTopLeft, {0, 0, 0}},           {OdDbMText::kTopRight, {-6, 0, 0}},
      {OdDbMText::kMiddleCenter, {-3, h / 2, 0}}, {OdDbMText::kBottomLeft, {0, h, 0}},
      {OdDbMText::kBottomRight, {-6, h, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    auto t = OdDbMText::createObject();
    // The code \P ends a paragraph, so the contents are the two lines "ab" and "c" and not five
    // characters in a row.
    t->setContents(L"ab\\Pc");
    t->setTextHeight(1.0);
    // The set width of 6 decides the box although the longest line needs just 2.
    t->setWidth(6.0);
    t->setAttachment(c.a);
    EXPECT_DOUBLE_EQ(t->height(), h);
    OdGePoint3dArray pts;
    t->getBoundingPoints(pts);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_TRUE(near(pts[0], c.topLeft));
    EXPECT_TRUE(near(pts[1], c.topLeft + OdGeVector3d(6, 0, 0)));
    EXPECT_TRUE(near(pts[2], c.topLeft - OdGeVector3d(0, h, 0)));
    EXPECT_TRUE(near(pts[3], c.topLeft + OdGeVector3d(6, -h, 0)));
  }

  // Without a width the longest paragraph decides, one text height a character.
  auto t = OdDbMText::createObject();
  t->setContents(L"abc\\Pd");
  t->setTextHeight(0.5);
  t->setLocation(OdGePoint3d(1, 1, 0));
  t->setRotation(OdaPI2);
  OdGePoint3dArray pts;
  t->getBoundingPoints(pts);
  // The longest paragraph is "abc", 3 * 0.5 = 1.5 wide. After the quarter turn that width runs up
  // from the location, so the top right corner is at (1, 1 + 1.5).
  EXPECT_TRUE(near(pts[1], OdGePoint3d(1, 2.5, 0)));
}

// None of the setters was given a valid value, so the getters at the end must still report the
// defaults. A setter that stored first and checked afterwards would fail there.
TEST(DbMText, EnumerationsOutsideTheirRangesAreRefused) {
  auto t = OdDbMText::createObject();
  EXPECT_EQ(errorCodeOf([&] { t->setAttachment(static_cast<OdDbMText::AttachmentPoint>(0)); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { t->setAttachment(static_cast<OdDbMText::AttachmentPoint>(10)); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { t->setFlowDirection(static_cast<OdDbMText::FlowDirection>(6)); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { t->setLineSpacingStyle(static_cast<OdDb::LineSpacingStyle>(3)); }), eInvalidInput);
  EXPECT_EQ(t->attachment(), OdDbMText::kTopLeft);
  EXPECT_EQ(t->flowDirection(), OdDbMText::kLtoR);
  EXPECT_EQ(t->lineSpacingStyle(), OdDb::kAtLeast);
}

TEST(DbText, ATextFieldShowsItsValueAsTheText) {
  OdDbDatabasePtr db = vntest::newDrawing();
  struct Case {
    const char* name;
    OdDbEntityPtr entity;
    // The two classes have different getters for their text, so each row brings its own.
    std::function<OdString(OdDbEntity*)> text;
  } cases[] = {
      {"text", OdDbText::createObject(), [](OdDbEntity* e) { return OdDbText::cast(e)->textString(); }},
      {"multiline text", OdDbMText::createObject(), [](OdDbEntity* e) { return OdDbMText::cast(e)->contents(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vntest::addEntity(db.get(), c.entity.get());
    auto field = OdDbField::createObject();
    c.entity->setField(L"TEXT", field.get());
    // The value is given to the field after the field was attached. A copy of the text taken
    // inside setField would therefore be too early to contain "42".
    field->setEvaluatedText(L"42");
    field->setFieldCode(L"%<\\AcVar Date>%", OdDbField::kTextField);
    // The entity was given no text of its own, so "42" can come from the field alone.
    EXPECT_EQ(c.text(c.entity.get()), OdString(L"42"));
  }
}

TEST(DbMLeader, TheContentTextIsHandedOutAndTakenBackAsACopy) {
  using S = OdDbMLeaderStyle;
  auto m = OdDbMLeader::createObject();
  auto text = OdDbMText::createObject();
  text->setContents(L"note");
  text->setLineSpacingFactor(1.5);
  // Starting from block content makes the switch visible: setMText itself has to turn the content
  // type to text.
  m->setContentType(S::kBlockContent);
  m->setMText(text.get());
  EXPECT_EQ(m->contentType(), S::kMTextContent);

  // The leader took its own copy in setMText, so editing the source afterwards must not reach it.
  text->setContents(L"changed");
  OdDbMTextPtr copy = m->mtext();
  ASSERT_FALSE(copy.isNull());
  // The text handed out does not reside in a database; the caller holds it through the smart
  // pointer and may edit it freely.
  EXPECT_FALSE(copy->isDBRO());
  EXPECT_EQ(copy->contents(), OdString(L"note"));
  EXPECT_EQ(copy->lineSpacingFactor(), 1.5);
  // Editing the copy leaves the leader at "note" until the copy is passed back through setMText.
  copy->setContents(L"edited");
  EXPECT_EQ(m->mtext()->contents(), OdString(L"note"));
  m->setMText(copy.get());
  EXPECT_EQ(m->mtext()->contents(), OdString(L"edited"));

  m->setContentType(S::kBlockContent);
  // The getter depends on the content type: with block content it answers null, even though a text
  // was set earlier.
  EXPECT_TRUE(m->mtext().isNull());
  EXPECT_EQ(errorCodeOf([&] { m->setMText(nullptr); }), eNullPtr);
}

TEST(DbMLeader, TextAttachmentIsKeptPerLeaderDirection) {
  using S = OdDbMLeaderStyle;
  auto m = OdDbMLeader::createObject();
  const S::TextAttachmentType types[] = {S::kAttachmentTopOfTop, S::kAttachmentAllLine, S::kAttachmentCenter,
                                         S::kAttachmentLinedCenter};
  // All four values are written before any is read, and they differ, so directions sharing one
  // slot would show up. The casts rely on the four directions being numbered consecutively from
  // kLeftLeader.
  for (int d = 0; d < 4; ++d)
    m->setTextAttachmentType(types[d], static_cast<S::LeaderDirectionType>(S::kLeftLeader + d));
  for (int d = 0; d < 4; ++d)
    EXPECT_EQ(m->textAttachmentType(static_cast<S::LeaderDirectionType>(S::kLeftLeader + d)), types[d]);
  EXPECT_EQ(errorCodeOf([&] { m->textAttachmentType(S::kUnknownLeader); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { m->setTextAttachmentType(S::kAttachmentMiddle, S::kUnknownLeader); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { m->setTextAttachmentType(static_cast<S::TextAttachmentType>(11), S::kLeftLeader); }),
            eInvalidInput);
  // The refused value 11 must not have replaced what the first loop stored for this direction.
  EXPECT_EQ(m->textAttachmentType(S::kLeftLeader), S::kAttachmentTopOfTop);
}

}  // namespace
