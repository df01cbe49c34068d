// The listing of multiline text: its line order with and without annotation, the names of attachment and flow
// direction, and a style that cannot be opened.
#include <cmath>

#include "MTextFixture.h"

namespace {
using namespace vntest;

using MTextListing = MTextTest;
// Prints multiline text entities through their printer and compares the resulting lines by index,
// label and value. Each test adds a text through the fixture, changes it, opens it for reading and
// takes the lines from listing() or, where printing has to throw, from a context it holds itself.
// labels() serves the order checks, which start at index 2 after the two heading lines, and
// lineOf() picks a single line by its translated label. Everything runs once without and once with
// the test catalogue, so expected labels go through tr() instead of being spelled out.
INSTANTIATE_TEST_SUITE_P(Catalogues, MTextListing, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Drops the lines before from and converts the remaining labels to UTF-8, so one assertion can
// compare a whole order and a mismatch prints readable names. A from at or past the end gives an
// empty list.
std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < lines.size(); ++i) out.push_back(lines[i].label.toUtf8());
  return out;
}

// The first line with the label wins. The result refers into lines, so it must not be used after
// that vector is assigned anew.
const CVnPrintLine& lineOf(const std::vector<CVnPrintLine>& lines, const CVnString& label) {
  for (const auto& l : lines)
    if (l.label == label) return l;
  // Static because a reference to it leaves the function. ADD_FAILURE records the failure without
  // ending the test, so the caller still needs a line to read.
  static const CVnPrintLine none{CVnPrintLine::kHeader, CVnString(L"none"), {}};
  ADD_FAILURE() << "no line " << label.toUtf8();
  return none;
}

TEST_P(MTextListing, LineOrderWithAndWithoutAnnotation) {
  OdDbObjectId plain = addMText(), annotative = addMText();
  writable(plain)->setTextHeight(3.0);
  {
    OdDbMTextPtr a = writable(annotative);
    a->setTextHeight(3.0);
    a->setAnnotative(true);
  }
  // The scale is 1 sheet unit to 2 drawing units, which is what turns the stored height 3.0 into a
  // sheet height of 1.5 below.
  db->setScales({{L"half", 1, 2}});
  db->setCANNOSCALE(L"half");
  auto t = [&](const char* k) { return tr("info_items", k).toUtf8(); };

  OdDbObjectPtr p = plain.openObject();
  auto lines = listing(p.get(), false);
  // Fatal on purpose: lines[0] is read next, and the order check skips two lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].label, CVnString(L"NOTE"));
  EXPECT_EQ(labels(lines, 2), (std::vector<std::string>{t("Annotative"), t("Position"), t("Width"), t("Normal"),
                                                        t("Angle"), t("TextStyle"), t("Text Height"), t("Line Spacing"),
                                                        t("Attachment"), t("Direction"), t("Contents")}));
  EXPECT_EQ(std::get<CVnString>(lines[2].value), tr("property_values", "No"));
  const CVnPrintLine& height = lineOf(lines, tr("info_items", "Text Height"));
  EXPECT_EQ(height.op, CVnPrintLine::kDist);
  EXPECT_EQ(std::get<double>(height.value), 3.0);
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, tr("info_items", "TextStyle")).value), CVnString(L"Standard"));
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, tr("info_items", "Contents")).value), CVnString(L"ab\\Pc"));
  EXPECT_EQ(lineOf(lines, tr("info_items", "Normal")).op, CVnPrintLine::kVector3d);

  OdDbObjectPtr a = annotative.openObject();
  // Assigning the new listing ends the life of the height reference taken from the old one.
  lines = listing(a.get(), false);
  EXPECT_EQ(labels(lines, 2),
            (std::vector<std::string>{t("Annotative"), t("Annotative Scale"), t("Position"), t("Width"), t("Normal"),
                                      t("Angle"), t("TextStyle"), t("Sheet text height"), t("Model text height"),
                                      t("Line Spacing"), t("Attachment"), t("Direction"), t("Contents")}));
  EXPECT_EQ(std::get<CVnString>(lines[2].value), tr("property_values", "Yes"));
  EXPECT_EQ(std::get<CVnString>(lines[3].value), CVnString(L"half"));
  // Index 9 is entry 7 of the order above plus the two heading lines. The sheet height is 3.0 *
  // 1/2 = 1.5, while the model height at index 10 stays the stored 3.0.
  EXPECT_EQ(std::get<double>(lines[9].value), 1.5);
  EXPECT_EQ(std::get<double>(lines[10].value), 3.0);

  // Without a scale of the current name both heights are the stored one.
  db->setCANNOSCALE(L"missing");
  lines = listing(a.get(), false);
  EXPECT_EQ(std::get<double>(lineOf(lines, tr("info_items", "Sheet text height")).value), 3.0);
  EXPECT_EQ(std::get<double>(lineOf(lines, tr("info_items", "Model text height")).value), 3.0);
}

TEST_P(MTextListing, ValuesAsStored) {
  OdDbObjectId id = addMText();
  {
    OdDbMTextPtr t = writable(id);
    t->setAttachment(OdDbMText::kMiddleCenter);
    t->setFlowDirection(OdDbMText::kByStyle);
    t->setLineSpacingFactor(1.5);
    t->setRotation(0.75);
    t->setNormal(OdGeVector3d(0, 1, 1));
    // With static columns of width 7.0 the listing still has to give the defined width 20.0,
    // unlike the "Width" property row, which switches to the column width.
    t->setColumnType(OdDbMText::kStaticColumns);
    t->setColumnWidth(7.0);
  }
  OdDbObjectPtr o = id.openObject();
  // In working-plane output the point is the context's to convert; normal and angle stay as stored.
  auto lines = listing(o.get(), true);
  const CVnPrintLine& position = lineOf(lines, tr("info_items", "Position"));
  EXPECT_EQ(position.op, CVnPrintLine::kPoint);
  EXPECT_TRUE(std::get<OdGePoint3d>(position.value).isEqualTo(mtext(id)->location()));
  EXPECT_EQ(std::get<double>(lineOf(lines, tr("info_items", "Width")).value), 20.0) << "the defined width";
  // The vector (0, 1, 1) is compared in unit length, about (0, 0.707, 0.707).
  EXPECT_TRUE(std::get<OdGeVector3d>(lineOf(lines, tr("info_items", "Normal")).value)
                  .isEqualTo(OdGeVector3d(0, 1, 1).normal()));
  const CVnPrintLine& angle = lineOf(lines, tr("info_items", "Angle"));
  EXPECT_EQ(angle.op, CVnPrintLine::kAngle);
  EXPECT_EQ(std::get<double>(angle.value), 0.75);
  const CVnPrintLine& spacing = lineOf(lines, tr("info_items", "Line Spacing"));
  EXPECT_EQ(spacing.op, CVnPrintLine::kDist) << "the factor goes out as a distance";
  EXPECT_EQ(std::get<double>(spacing.value), 1.5);
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, tr("info_items", "Attachment")).value),
            tr("info_values", "MiddleCenter"));
  EXPECT_EQ(std::get<CVnString>(lineOf(lines, tr("info_items", "Direction")).value), tr("info_values", "ByStyle"));
}

TEST_P(MTextListing, AttachmentAndDirectionNames) {
  OdDbObjectId id = addMText();
  const char* attachments[] = {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft", "MiddleCenter",
                               "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
  const char* directions[] = {"Left to Right", "Right to Left", "Top to Bottom", "Bottom to Top", "ByStyle"};
  // The enum values start at 1, so name i - 1 belongs to value i: 5 is "MiddleCenter" and also
  // "ByStyle". There are only five directions, so from 6 on just the attachment changes.
  for (int i = 1; i <= 9; ++i) {
    OdDbMTextPtr t = writable(id);
    t->setAttachment(static_cast<OdDbMText::AttachmentPoint>(i));
    if (i <= 5) t->setFlowDirection(static_cast<OdDbMText::FlowDirection>(i));
    // Ends the write access before the same object is opened for reading; the pointer would
    // otherwise live until the end of the loop body.
    t.release();
    OdDbObjectPtr o = id.openObject();
    auto lines = listing(o.get(), false);
    EXPECT_EQ(std::get<CVnString>(lineOf(lines, tr("info_items", "Attachment")).value),
              tr("info_values", attachments[i - 1]));
    if (i <= 5) {
      EXPECT_EQ(std::get<CVnString>(lineOf(lines, tr("info_items", "Direction")).value),
                tr("info_values", directions[i - 1]));
    }
  }
}

TEST_P(MTextListing, AStyleThatCannotBeOpenedRaisesTheSdkError) {
  OdDbObjectId id = addMText();
  writable(id)->setTextStyle(OdDbObjectId());
  OdDbObjectPtr o = id.openObject();
  // The context belongs to the test, so the lines printed before the exception can still be
  // examined after it.
  CVnPrintInfoContext context(false, OdGeMatrix3d());
  EXPECT_THROW(printerOf(o.get())->PrintObjectInfo(o.get(), context), OdError);
  // The lines before the style stay printed.
  EXPECT_EQ(labels(context.lines(), 2),
            (std::vector<std::string>{tr("info_items", "Annotative").toUtf8(), tr("info_items", "Position").toUtf8(),
                                      tr("info_items", "Width").toUtf8(), tr("info_items", "Normal").toUtf8(),
                                      tr("info_items", "Angle").toUtf8()}));
  // A record of another class raises the class error.
  o.release();
  // The text is released first, since it is now opened for write again. The id is valid this time
  // but names a layer record, so the failure comes from the class of the opened object and not
  // from a null id.
  writable(id)->setTextStyle(addLayer(db.get(), L"NotAStyle"));
  o = id.openObject();
  CVnPrintInfoContext again(false, OdGeMatrix3d());
  // EXPECT_THROW would check only the exception type; catching it by hand lets the error code be
  // compared as well.
  try {
    printerOf(o.get())->PrintObjectInfo(o.get(), again);
    FAIL() << "no error";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), eNotThatKindOfClass);
  }
}

}  // namespace
