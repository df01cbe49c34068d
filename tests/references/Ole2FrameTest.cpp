// OLE frames: the lower-left corner in the working plane, width and height as new scale percentages with the corner
// kept, the percentages with the rotation written back, the lists, and the listing with the "ACAD" rotation data.

#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"
#include "ReferenceFixture.h"

namespace {
using namespace vntest;
using reftest::element;

using reftest::kNaN;
// The rectangle runs from x 2 to 6 and from y 3 to 5, so a frame placed here is 4 wide and 2 high.
const OdGePoint3d kUL(2, 5, 0), kUR(6, 5, 0), kLL(2, 3, 0), kLR(6, 3, 0);

class Frames : public reftest::References {
 protected:
  // The base set-up runs first, then each test gets a drawing of its own, so no frame or "ACAD"
  // registration carries over.
  void SetUp() override {
    References::SetUp();
    db = newDrawing();
  }
  // The frame is open only for the statement that reads it, so a test can open it for write again
  // right after.
  OdRectangle3d corners(const OdDbObjectId& id) {
    OdRectangle3d r;
    open<OdDbOle2Frame>(id)->position(r);
    return r;
  }
  // The percentages do not alter the corners: a frame added at 50 percent still covers 4 by 2,
  // which makes its natural width 4 / 0.5 = 8.
  OdDbObjectId addFrame(double scaleWidth = 100.0, double scaleHeight = 100.0) {
    return References::addFrame(kUL, kUR, kLL, kLR, scaleWidth, scaleHeight);
  }
  // "ACAD" data of these pairs after the application name.
  void setAcad(const OdDbObjectId& id, const std::vector<std::pair<int, double>>& pairs) {
    // Extended data needs its application name registered in the drawing, so the name goes into
    // the table before the data is set.
    OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForWrite).get());
    // Listing calls this for several frames of one drawing, and the name may be added only once.
    if (!apps->has(L"ACAD")) {
      auto app = OdDbRegAppTableRecord::createObject();
      app->setName(L"ACAD");
      apps->add(app.get());
    }
    // head stays on the application name, which has to lead the chain, while tail moves on to the
    // item just linked.
    OdResBufPtr head = OdResBuf::newRb(1001, OdString(L"ACAD")), tail = head;
    for (const auto& p : pairs)
      tail = tail->setNext(p.first == 1040 ? OdResBuf::newRb(p.first, p.second)
                                           : OdResBuf::newRb(p.first, static_cast<int>(p.second)));
    // A failed ASSERT leaves only this helper, not the test that called it, and it requires the
    // helper to return void.
    ASSERT_EQ(OdDbOle2FramePtr(id.openObject(OdDb::kForWrite))->setXData(head), eOk);
  }
};

TEST_F(Frames, PositionMovesTheWholeFrame) {
  const OdDbObjectId id = addFrame();
  // The rows give the lower-left corner (2, 3, 0) and the edges 6 - 2 = 4 and 5 - 3 = 2.
  EXPECT_EQ(read(id, "Position X").GetDouble(), 2);
  EXPECT_EQ(read(id, "Position Y").GetDouble(), 3);
  EXPECT_EQ(read(id, "Position Z").GetDouble(), 0);
  EXPECT_EQ(read(id, "Width").GetDouble(), 4);
  EXPECT_EQ(read(id, "Height").GetDouble(), 2);
  // Writing the value already shown succeeds but must not touch the frame.
  EXPECT_EQ(tracedDuring([&] { EXPECT_EQ(write(id, "Position X", CVnVariant(2.0, true)), 5100); }),
            std::vector<std::string>{});
  EXPECT_EQ(write(id, "Position X", CVnVariant(5.0, true)), 5100);
  // Moving x from 2 to 5 shifts the opposite corner by the same 3, from 6 to 9, so the width stays
  // 4.
  EXPECT_EQ(corners(id).upRight, OdGePoint3d(9, 5, 0));
  EXPECT_EQ(read(id, "Width").GetDouble(), 4);
  // A working plane whose origin is at world (10, 0, 0).
  db = newDrawing(OdGePoint3d(10, 0, 0));
  const OdDbObjectId shifted = addFrame();
  // World x 2 lies 8 to the left of the plane's origin at 10. Writing 0 below therefore moves the
  // frame by 8 to world x 10.
  EXPECT_EQ(read(shifted, "Position X").GetDouble(), -8);
  EXPECT_EQ(write(shifted, "Position X", CVnVariant(0.0, true)), 5100);
  EXPECT_EQ(corners(shifted).lowLeft, OdGePoint3d(10, 3, 0));
  EXPECT_EQ(corners(shifted).upLeft, OdGePoint3d(10, 5, 0));
}

// The stand-in resizes about the upper-left corner: a new height moves the lower-left one, which the setter puts
// back.
TEST_F(Frames, SizeAsScalePercentages) {
  // Each case gives the percentages before, the size typed and the percentages after. At 50
  // percent a width of 4 means a natural width of 8, so 6 becomes 6 / 8 = 75. At 25 percent a
  // height of 2 means 8, so 1 becomes 12.5. A percentage of 0 or 1e-11 cannot be divided by, so
  // the present width of 4 counts as natural and 6 becomes 150.
  struct Case {
    const char* row;
    double scaleWidth, scaleHeight, typed;
    double newScaleWidth, newScaleHeight;
  } const cases[] = {
      {"Width", 50, 100, 6, 75, 100},
      {"Width", 0, 100, 6, 150, 100},
      {"Width", 1e-11, 100, 6, 150, 100},
      {"Height", 100, 100, 4, 100, 200},
      {"Height", 100, 25, 1, 100, 12.5},
      // A mirrored frame is representable.
      {"Width", 100, 100, -4, -100, 100},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addFrame(c.scaleWidth, c.scaleHeight);
    EXPECT_EQ(write(id, c.row, CVnVariant(c.typed, true)), 5100) << c.row;
    OdDbOle2FramePtr f = open<OdDbOle2Frame>(id);
    EXPECT_DOUBLE_EQ(f->scaleWidth(), c.newScaleWidth) << c.row;
    EXPECT_DOUBLE_EQ(f->scaleHeight(), c.newScaleHeight) << c.row;
    // Typing height 4 would leave the lower-left corner at y 5 - 4 = 1; the setter has to move the
    // frame up by 2 to bring it back to 3.
    EXPECT_TRUE(corners(id).lowLeft.isEqualTo(kLL)) << c.row;
    // The size reads back with its sign, -4 for the mirrored frame.
    EXPECT_NEAR(read(id, c.row).GetDouble(), c.typed, 1e-12) << c.row;
  }
  // With a percentage of zero or nearly zero the row shows the present size, 4 or 2, in place of a
  // percentage.
  EXPECT_EQ(read(addFrame(0, 100), "Scale width %").GetDouble(), 4);
  EXPECT_EQ(read(addFrame(50, 1e-11), "Scale height %").GetDouble(), 2);
  EXPECT_EQ(read(addFrame(50, 100), "Scale width %").GetDouble(), 50);
  // The lock is not consulted.
  const OdDbObjectId locked = addFrame();
  OdDbOle2FramePtr(locked.openObject(OdDb::kForWrite))->setLockAspect(true);
  EXPECT_EQ(write(locked, "Width", CVnVariant(8.0, true)), 5100);
  // Width 8 doubles the frame in one direction, yet the height percentage stays at 100 in spite of
  // the lock.
  EXPECT_EQ(open<OdDbOle2Frame>(locked)->scaleHeight(), 100);
}

// A refused value writes nothing, the rotation included: a percentage or a move that would take a corner out of
// range, or shrink an edge to nothing, among them. A frame without "ACAD" data gets its rotation written back
// before a taken percentage, a frame with it does not, and the size rows never.
TEST_F(Frames, RefusalsAndTheRotationWriteBack) {
  // The lower corners of flat repeat the upper ones, which leaves it 4 wide with a height of 0.
  const OdDbObjectId id = addFrame(50, 100), flat = References::addFrame(kUL, kUR, kUL, kUR);
  // This frame is 1e307 wide near the top of the double range. Moved to x 1.7e308, its right edge
  // would be at 1.8e308, past the largest double of about 1.797e308; widened to 1e308, it would
  // end at 2e308.
  const OdDbObjectId far = References::addFrame(OdGePoint3d(1e308, 1, 0), OdGePoint3d(1.1e308, 1, 0),
                                                OdGePoint3d(1e308, 0, 0), OdGePoint3d(1.1e308, 0, 0));
  // Apart from bad numbers, the table covers values of the wrong type, such as the integer 4 for
  // Width, and list entries outside the choices. The last case is positive, but dividing 5e-324 by
  // 100 gives zero, so the edge would vanish.
  struct Case {
    const char* row;
    CVnVariant value;
    OdDbObjectId frame;
  } const cases[] = {
      {"Position X", CVnVariant(CVnString(L"1")), id},
      {"Position Y", CVnVariant(kNaN, true), id},
      {"Width", CVnVariant(0.0, true), id},
      {"Height", CVnVariant(kNaN, true), id},
      {"Width", CVnVariant(4), id},
      {"Scale width %", CVnVariant(0.0, true), id},
      {"Scale height %", CVnVariant(kNaN, true), id},
      {"Scale width %", CVnVariant(CVnString(L"5")), id},
      {"Lock aspect ratio", element(2), id},
      {"Print quality", element(3), id},
      {"Print quality", element(-1), id},
      {"Lock aspect ratio", CVnVariant(1), id},
      // A frame of no height has no natural height.
      {"Height", CVnVariant(2.0, true), flat},
      // Corners out of range, and an edge that would shrink to nothing.
      {"Position X", CVnVariant(1.7e308, true), far},
      {"Scale width %", CVnVariant(1e308, true), far},
      {"Width", CVnVariant(1e308, true), far},
      {"Scale height %", CVnVariant(5e-324, true), id},
  };
  for (const Case& c : cases) {
    int result = 0;
    // The result leaves the lambda through a captured variable, because tracedDuring itself
    // returns the writes. Checking both catches a setter that reports failure after a partial
    // write.
    const auto writes = tracedDuring([&] { result = write(c.frame, c.row, c.value); });
    EXPECT_EQ(result, -5001) << c.row;
    EXPECT_EQ(writes, std::vector<std::string>{}) << c.row;
  }
  EXPECT_EQ(messageBoxes(), std::vector<std::string>{});

  // Records the names of the calls in order while the write itself must succeed.
  auto calls = [&](const OdDbObjectId& f, const char* row, double v) {
    return callsDuring([&] { EXPECT_EQ(write(f, row, CVnVariant(v, true)), 5100); });
  };
  // A new width leaves the lower-left corner where it is, so no move follows. A new height shifts
  // that corner, so transformBy comes last in the next check. The rotation is written there a
  // second time, as the first write did not count as "ACAD" data.
  EXPECT_EQ(calls(id, "Scale width %", 200), (std::vector<std::string>{"setRotation", "setScaleWidth"}));
  EXPECT_EQ(calls(id, "Scale height %", -50),
            (std::vector<std::string>{"setRotation", "setScaleHeight", "transformBy"}));
  EXPECT_EQ(open<OdDbOle2Frame>(id)->scaleHeight(), -50);
  EXPECT_EQ(calls(id, "Width", 3), (std::vector<std::string>{"setScaleWidth"}));
  const OdDbObjectId acad = addFrame();
  setAcad(acad, {{1070, 40}, {1040, 0.5}});
  EXPECT_EQ(calls(acad, "Scale width %", 200), (std::vector<std::string>{"setScaleWidth"}));
}

TEST_F(Frames, ListsAndTexts) {
  const OdDbObjectId id = addFrame();
  {
    // The block closes the frame before the reads and writes below open it again.
    OdDbOle2FramePtr f(id.openObject(OdDb::kForWrite));
    f->setLockAspect(true);
    f->setOutputQuality(static_cast<OdDbOle2Frame::PlotQuality>(3));
    f->setType(OdDbOle2Frame::kLink);
    f->setUserType(L"Sheet");
  }
  // A set lock is the entry at index 0, whereas element(0) clears it and the row then shows index
  // 1: the number given to element is the entry's tag, not its place in the list.
  EXPECT_EQ(read(id, "Lock aspect ratio").GetCollection().GetCurrentIndex(), 0);
  EXPECT_EQ(write(id, "Lock aspect ratio", element(0)), 5100);
  EXPECT_FALSE(open<OdDbOle2Frame>(id)->lockAspect());
  EXPECT_EQ(read(id, "Lock aspect ratio").GetCollection().GetCurrentIndex(), 1);
  const CVnVariantCollection quality = read(id, "Print quality").GetCollection();
  // Quality 3 lies past the last entry, and the row shows that last entry, index 2. The listing
  // calls the same value "Unknown".
  EXPECT_EQ(quality.GetCurrentIndex(), 2);
  EXPECT_EQ(quality.GetAt(2).GetValue().GetString(), CVnString(L"High graphics"));
  EXPECT_EQ(write(id, "Print quality", element(0)), 5100);
  EXPECT_EQ(open<OdDbOle2Frame>(id)->outputQuality(), OdDbOle2Frame::kMonochrome);
  EXPECT_EQ(read(id, "Type").GetString(), CVnString(L"Link"));
  EXPECT_EQ(read(id, "Source application").GetString(), CVnString(L"Sheet"));
  EXPECT_TRUE(readOnly(id, "Type"));
  EXPECT_TRUE(readOnly(id, "Source application"));
  EXPECT_EQ(extensionOf(OdDbObjectPtr(id.openObject()).get())->GetClassName(nullptr), CVnString(L"OLE"));
}

TEST_F(Frames, Listing) {
  // The first 1070 item with value 40 decides, and the angle is read only from a 1040 item
  // directly after it. In the third case a 1000 item intervenes and the later proper pair is not
  // tried. In the last case 1070 with 41 and 1071 with 40 do not match, so the search goes on to
  // 0.7.
  struct Case {
    std::vector<std::pair<int, double>> acad;  // empty: no "ACAD" data
    bool rotation;
    double angle;
  } const cases[] = {
      {{}, false, 0},
      {{{1070, 40}, {1040, 0.5}}, true, 0.5},
      {{{1070, 40}, {1000, 0}, {1070, 40}, {1040, 0.5}}, false, 0},
      {{{1040, 0.3}, {1070, 40}}, false, 0},
      {{{1070, 41}, {1040, 0.2}, {1071, 40}, {1040, 0.3}, {1070, 40}, {1040, 0.7}}, true, 0.7},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addFrame();
    if (!c.acad.empty()) setAcad(id, c.acad);
    OdDbObjectPtr o = id.openObject();
    std::vector<std::string> labels;
    // No case expects -1, so a rotation line that is missing or has another label cannot pass by
    // chance.
    double angle = -1;
    for (const CVnPrintLine& l : listing(o.get(), false)) {
      labels.push_back(l.label.toUtf8());
      if (l.label == CVnString(L"Rotation:")) angle = std::get<double>(l.value);
    }
    std::vector<std::string> body = {"Type", "Source Application", "Position", "Width", "Height"};
    if (c.rotation) body.push_back("Rotation:");
    body.push_back("Print Quality");
    // Only the last six labels, or seven with the rotation, are compared; the header lines before
    // them are not this test's concern.
    EXPECT_EQ(std::vector<std::string>(labels.end() - static_cast<long>(body.size()), labels.end()), body);
    if (c.rotation) {
      EXPECT_EQ(angle, c.angle);
    }
  }
  // Values: the first corner, absolute sizes of a mirrored frame, the texts with their capitals.
  struct Frame {
    // The second frame has its upper corners swapped: the listed position is its first corner (6,
    // 5, 0), and the width is the absolute value of 2 - 6. The listing starts from the upper
    // corner, unlike the position rows, which use the lower-left one.
    OdGePoint3d ul, ur;
    int type, quality;
    const char *typeText, *qualityText;
  } const frames[] = {
      {kUL, kUR, 1, 1, "Link", "Low Graphics"},
      {OdGePoint3d(6, 5, 0), OdGePoint3d(2, 5, 0), 0, 3, "Unknown", "Unknown"},
      {kUL, kUR, 3, 2, "Static", "High Graphics"},
  };
  for (const Frame& f : frames) {
    const OdDbObjectId id = References::addFrame(f.ul, f.ur, kLL, kLR);
    {
      OdDbOle2FramePtr w(id.openObject(OdDb::kForWrite));
      w->setType(f.type);
      w->setOutputQuality(static_cast<OdDbOle2Frame::PlotQuality>(f.quality));
    }
    OdDbObjectPtr o = id.openObject();
    // A missing line would skip its check here; that the lines exist is established by the cases
    // above.
    for (const CVnPrintLine& l : listing(o.get(), false)) {
      const std::string label = l.label.toUtf8();
      if (label == "Type") {
        EXPECT_EQ(std::get<CVnString>(l.value).toUtf8(), f.typeText);
      }
      if (label == "Print Quality") {
        EXPECT_EQ(std::get<CVnString>(l.value).toUtf8(), f.qualityText);
      }
      if (label == "Position") {
        EXPECT_EQ(std::get<OdGePoint3d>(l.value), f.ul);
      }
      if (label == "Width") {
        EXPECT_EQ(std::get<double>(l.value), 4);
      }
      if (label == "Height") {
        EXPECT_EQ(std::get<double>(l.value), 2);
      }
    }
  }
}

}  // namespace
