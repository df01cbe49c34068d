// The fifteen justifications and what choosing one writes.
#include "TextFixture.h"

namespace {
using namespace vntest;

using Justify = TextTest;
// Checks the "Justify" list row against the two modes stored in a text, horizontal and vertical.
// The first test stores pairs of modes and reads which entry is current. The second writes entries
// and compares the result code and the recorded setter calls. The third follows the points, height
// and rotation through a chain of writes on one text. An entry's tag equals its place in the list,
// so the numbers handed to choice can be read as list positions.
INSTANTIATE_TEST_SUITE_P(Catalogues, Justify, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

TEST_P(Justify, TheListAndItsCurrentEntry) {
  const char* keys[] = {"Left",          "Center",       "Right",       "Aligned",       "Middle",
                        "Fit",           "Top Left",     "Top Center",  "Top Right",     "Middle Left",
                        "Middle Center", "Middle Right", "Bottom Left", "Bottom Center", "Bottom Right"};
  // Horizontal mode, then vertical, in the order of keys. The first six have vertical 0; from
  // entry 6 on, the vertical mode falls from 3 to 1 and the horizontal runs from 0 to 2 within
  // each, so entry 8, Top Right, is {2, 3}.
  const int modes[15][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 3}, {1, 3},
                            {2, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}};
  OdDbObjectId id = addText();
  for (int t = 0; t < 15; ++t) {
    {
      // The inner block ends the write access before the row is read.
      OdDbTextPtr txt(id.openObject(OdDb::kForWrite));
      txt->setHorizontalMode(static_cast<OdDb::TextHorzMode>(modes[t][0]));
      txt->setVerticalMode(static_cast<OdDb::TextVertMode>(modes[t][1]));
    }
    CVnVariantCollection list = read(id, "Justify").GetCollection();
    ASSERT_EQ(list.GetCount(), 15);
    EXPECT_EQ(list.GetCurrentIndex(), t);
    EXPECT_EQ(list.GetAt(t).GetValue(), CVnVariant(tr("property_values", keys[t])));
    EXPECT_EQ(list.GetAt(t).GetTag(), CVnVariant(t));
  }
  // Middle with Top has no row: it reads as Left.
  {
    OdDbTextPtr txt(id.openObject(OdDb::kForWrite));
    txt->setHorizontalMode(OdDb::kTextMid);
    txt->setVerticalMode(OdDb::kTextTop);
  }
  EXPECT_EQ(read(id, "Justify").GetCollection().GetCurrentIndex(), 0);
}

// From one justification to another: what is written, in order.
TEST_P(Justify, Transitions) {
  // fromH and fromV are stored modes, while to is a list tag. Tag 8 in "left to top right" is the
  // pair {2, 3}, hence setHorizontalMode(2) and setVerticalMode(3) among the writes. Choosing the
  // entry that is already current expects 5100 and no calls.
  struct Case {
    const char* name;
    int fromH, fromV, to;
    bool annotative;
    int result;
    std::vector<std::string> writes;
  } const cases[] = {
      {"same", 1, 0, 1, false, 5100, {}},
      {"same aligned", 3, 0, 3, false, 5100, {}},
      {"center to left", 1, 0, 0, false, 5100, {"setPosition()", "setHorizontalMode(0)", "setVerticalMode(0)"}},
      {"middle-top to left",
       4,
       3,
       0,
       false,
       5100,
       {"setPosition()", "setAlignmentPoint()", "setHorizontalMode(0)", "setVerticalMode(0)"}},
      {"left to top right",
       0,
       0,
       8,
       false,
       5100,
       {"setAlignmentPoint()", "setHorizontalMode(2)", "setVerticalMode(3)"}},
      // Leaving Aligned keeps the height.
      {"aligned to center", 3, 0, 1, false, 5100, {"setRotation()", "setHorizontalMode(1)", "setVerticalMode(0)"}},
      {"fit to left",
       5,
       0,
       0,
       false,
       5100,
       {"setRotation()", "setWidthFactor()", "setHorizontalMode(0)", "setVerticalMode(0)"}},
      {"left to fit",
       0,
       0,
       5,
       false,
       5100,
       {"setAlignmentPoint()", "setHorizontalMode(5)", "setVerticalMode(0)", "adjustAlignment()"}},
      // Refused before anything is written.
      {"fit to aligned, annotative", 5, 0, 3, true, -5001, {}},
      {"center to aligned, annotative", 1, 0, 3, true, -5001, {}},
      {"tag out of range", 1, 0, 15, false, -5001, {}},
  };
  for (const auto& c : cases) {
    OdDbObjectId id = addText();
    {
      OdDbTextPtr t(id.openObject(OdDb::kForWrite));
      t->setHorizontalMode(static_cast<OdDb::TextHorzMode>(c.fromH));
      t->setVerticalMode(static_cast<OdDb::TextVertMode>(c.fromV));
      t->setAnnotative(c.annotative);
    }
    // Made before the recording starts, so the log holds the write alone. Tag 15 is one past the
    // last entry, 14.
    CVnVariant entry = choice(id, "Justify", c.to);
    int result = 0;
    // The lambda stores the code in result, so a single write yields both the code and the calls.
    auto writes = writesDuring([&] { result = write(id, "Justify", entry); });
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(writes, c.writes) << c.name;
  }
}

TEST_P(Justify, PointsOfTheTransitions) {
  OdDbObjectId id = addText();
  // Copied before the first write, which overwrites the alignment point.
  OdGePoint3d position = text(id)->position(), alignment = text(id)->alignmentPoint();
  // Left to Top Right: the alignment point takes the position.
  EXPECT_EQ(write(id, "Justify", choice(id, "Justify", 8)), 5100);
  EXPECT_EQ(text(id)->alignmentPoint(), position);
  // Back to Left: the position takes the alignment point.
  {
    OdDbTextPtr t(id.openObject(OdDb::kForWrite));
    // The step above left the alignment point equal to the position. Without the old value back,
    // the return to Left could not show which point was taken.
    t->setAlignmentPoint(alignment);
  }
  EXPECT_EQ(write(id, "Justify", choice(id, "Justify", 0)), 5100);
  EXPECT_EQ(text(id)->position(), alignment);
  EXPECT_EQ(text(id)->horizontalMode(), OdDb::kTextLeft);

  // Left to Fit: the alignment point is the right end of the text's baseline at the position's height.
  OdGePoint3dArray corners;
  // Measured before the write, since fitting adjusts the text and may change the box that corner 1
  // comes from.
  text(id)->getBoundingPoints(corners);
  EXPECT_EQ(write(id, "Justify", choice(id, "Justify", 5)), 5100);
  OdGePoint3d end = text(id)->alignmentPoint();
  EXPECT_EQ(end.x, corners[1].x);
  EXPECT_EQ(end.y, text(id)->position().y);
  EXPECT_EQ(text(id)->horizontalMode(), OdDb::kTextFit);
  // Leaving Aligned keeps the height the text has.
  {
    OdDbTextPtr t(id.openObject(OdDb::kForWrite));
    // The mode is stored directly, so none of the writes that choosing Aligned in the list would
    // cause take place.
    t->setHorizontalMode(OdDb::kTextAlign);
    t->setHeight(3.5);
  }
  EXPECT_EQ(write(id, "Justify", choice(id, "Justify", 1)), 5100);
  EXPECT_EQ(text(id)->height(), 3.5);
  EXPECT_EQ(text(id)->rotation(), 0.0);
}

}  // namespace
