// Raster images and wipeouts: their rows and where Name and Path come from, the refusals of every setter, width and
// height keeping the aspect ratio, the rotation about the image's normal, and the natural size over the drawing's
// insertion units.
#include <cmath>
#include <limits>

#include "ReferenceFixture.h"
#include "VnDocument.h"

namespace {
using namespace vntest;
using reftest::element;
using reftest::kNaN;
using reftest::kPi;
using reftest::rowSummaries;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Only a test that calls activate has an active document; the other tests run without one.
class Images : public reftest::References {
 protected:
  // This runs before the fixture's members are destroyed, so the global pointer is cleared while
  // the document it points to still exists.
  void TearDown() override { vnSetActiveDocument(nullptr); }
  // Returns the first side vector, whose length is the image's width. The image is opened anew on
  // each call, so the result reflects the latest write.
  OdGeVector3d u(const OdDbObjectId& id) {
    OdGePoint3d o;
    OdGeVector3d a, b;
    open<OdDbRasterImage>(id)->getOrientation(o, a, b);
    return a;
  }
  // Returns the second side vector, whose length is the height.
  OdGeVector3d v(const OdDbObjectId& id) {
    OdGePoint3d o;
    OdGeVector3d a, b;
    open<OdDbRasterImage>(id)->getOrientation(o, a, b);
    return b;
  }
  // Makes the drawing the active document with these insertion units.
  void activate(int insunits) {
    // The assignment to m_doc destroys the document of an earlier call, which is still the active
    // one at that moment, so the new one has to be made active directly after it.
    db->setINSUNITS(insunits);
    m_doc = std::make_unique<CVnDocument>(db.get());
    vnSetActiveDocument(m_doc.get());
  }

 private:
  // vnSetActiveDocument gets a bare pointer, so the fixture keeps the document alive until
  // TearDown.
  std::unique_ptr<CVnDocument> m_doc;
};

TEST_F(Images, RowsOfImagesAndWipeouts) {
  // The summaries hold category, name and icon, and the comparison depends on the order of the
  // rows too.
  const std::vector<std::string> common = {
      "Image Adjust | Brightness | :/Image_Adjust/Image_Adjust_Brightness.png",
      "Image Adjust | Contrast | :/Image_Adjust/Image_Adjust_Contrast.png",
      "Image Adjust | Fade | :/Image_Adjust/Image_Adjust_Fade.png",
      "Geometry | Position X | :/Geometry/Geometry_PositionX.png",
      "Geometry | Position Y | :/Geometry/Geometry_PositionY.png",
      "Geometry | Position Z | :/Geometry/Geometry_PositionZ.png",
      "Geometry | Rotation | :/Geometry/Geometry_Rotation.png",
      "Geometry | Width | :/Geometry/Geometry_Width.png",
      "Geometry | Height | :/Geometry/Geometry_Height.png",
      "Geometry | Scale | :/Geometry/Geometry_ScaleMask.png",
      "Misc | Show image | :/Misc/Misc_ShowImage.png",
      "Misc | Show clipped | :/Misc/Misc_ShowClipped.png",
      "Misc | Transparency | :/Misc/Misc_Transparency.png",
  };
  // Name and Path follow the shared rows and come only from the extension for images.
  std::vector<std::string> withFile = common;
  withFile.push_back("Misc | Name | :/Misc/Misc_Name.png");
  withFile.push_back("Misc | Path | :/Misc/Misc_Path.png");

  const OdDbObjectId image = addImage(OdGeVector3d(4, 0, 0), OdGeVector3d(0, 2, 0));
  const OdDbObjectId wipeout = addImage(OdGeVector3d(4, 0, 0), OdGeVector3d(0, 2, 0), OdGePoint3d(), {}, true);
  OdDbObjectPtr i = image.openObject(), w = wipeout.openObject();
  const OdRxClass* imageBase = odrxClassDictionary().getAt(L"CVnRasterImagePE");
  // The extension that is asked decides on the rows, not the object or the requested class: a
  // wipeout asked as an image still has no Name or Path, and an image loses both when the
  // wipeout's extension handles it.
  struct Case {
    const char* what;
    OdDbObject* object;
    CVnPropertyPEImpl* extension;
    const OdRxClass* requested;
    const std::vector<std::string>& rows;
  } const cases[] = {
      {"image", i.get(), extensionOf(i.get()), nullptr, withFile},
      {"wipeout", w.get(), extensionOf(w.get()), nullptr, common},
      {"wipeout asked as an image", w.get(), extensionOf(w.get()), imageBase, common},
      {"image handed to the wipeout's extension", i.get(), extensionOf(w.get()), nullptr, common},
  };
  for (const Case& c : cases) {
    CVnPropertiesContainer* container = nullptr;
    c.extension->GetPropertyNames(c.object, container, c.object->isA(), c.requested, false);
    Rows r;
    // The call hands back its container through the reference argument; Rows takes ownership, so
    // each pass frees its own.
    r.container.reset(container);
    EXPECT_EQ(rowSummaries(r), c.rows) << c.what;
  }
  Rows r = requestRows(i.get());
  EXPECT_EQ(r.dynamicNames(), (std::vector<std::string>{"Name", "Path"}));
  // Two rows share the name Transparency, one in General and one in Misc, with different getters.
  // This is why the tests below pass "Misc" when they mean the image's own switch.
  EXPECT_EQ(r.find(CVnString(L"Transparency"), CVnString(L"General"))->GetGetMethod() !=
                r.find(CVnString(L"Transparency"), CVnString(L"Misc"))->GetGetMethod(),
            true);
  // Once built, a request with the flag set adds only the rows of the object.
  EXPECT_EQ(requestRows(i.get(), nullptr, true).names(), (std::vector<std::string>{"Name", "Path"}));
  EXPECT_EQ(extensionOf(i.get())->GetClassName(nullptr), CVnString(L"Image"));
  EXPECT_EQ(extensionOf(w.get())->GetClassName(nullptr), CVnString(L"Mask"));
  // The wipeout's extension reports dynamic properties as well, although its table has neither
  // Name nor Path.
  EXPECT_TRUE(extensionOf(w.get())->HasDynamicProperties());
  // The listing is the common header only, for images and wipeouts alike.
  EXPECT_EQ(listing(i.get(), false).size(),
            listing(OdDbObjectPtr(addImage({1, 0, 0}, {0, 1, 0}).openObject()).get(), false).size());
  for (const CVnPrintLine& line : listing(w.get(), false)) EXPECT_NE(line.label, CVnString(L"Width"));
}

// A refused value writes nothing to the image and shows the row's message where it has one.
TEST_F(Images, Refusals) {
  const OdDbObjectId id = addImage(OdGeVector3d(4, 0, 0), OdGeVector3d(0, 2, 0));
  // The same image under a second name, which recalls that it has no definition; the Scale case
  // with 2.0 depends on that.
  const OdDbObjectId noDef = id;
  const char* const width = "Invalid value for property Width / Error";
  const char* const height = "Invalid value for property Height / Error";
  const char* const scale = "Invalid argument scaleFactor in ScaleFactor property? / Error";
  // A null box means that no message may appear. Width shows its message for a double that is
  // zero, negative or not finite, but an integer is refused silently as the wrong type. Brightness
  // is the reverse in type: it takes integers from 0 to 100, and the neighbours -1 and 101 mark
  // the limits.
  struct Case {
    const char* row;
    const char* category;
    CVnVariant value;
    int result;
    const char* box;
  } const cases[] = {
      {"Brightness", nullptr, CVnVariant(0), 5100, nullptr},
      {"Brightness", nullptr, CVnVariant(100), 5100, nullptr},
      {"Brightness", nullptr, CVnVariant(101), -5001, nullptr},
      {"Brightness", nullptr, CVnVariant(-1), -5001, nullptr},
      {"Contrast", nullptr, CVnVariant(50.0, true), -5001, nullptr},
      {"Fade", nullptr, CVnVariant(-128), -5001, nullptr},
      {"Position X", nullptr, CVnVariant(kNaN, true), -5001, nullptr},
      {"Position Z", nullptr, CVnVariant(kInf, true), -5001, nullptr},
      {"Rotation", nullptr, CVnVariant(kNaN, true), -5001, nullptr},
      {"Rotation", nullptr, CVnVariant(1), -5001, nullptr},
      {"Width", nullptr, CVnVariant(0.0, true), -5001, width},
      {"Width", nullptr, CVnVariant(-2.0, true), -5001, width},
      {"Width", nullptr, CVnVariant(kNaN, true), -5001, width},
      {"Width", nullptr, CVnVariant(kInf, true), -5001, width},
      {"Width", nullptr, CVnVariant(3), -5001, nullptr},
      {"Height", nullptr, CVnVariant(0.0, true), -5001, height},
      {"Height", nullptr, CVnVariant(-kInf, true), -5001, height},
      {"Scale", nullptr, CVnVariant(-1.0, true), -5001, scale},
      {"Scale", nullptr, CVnVariant(kNaN, true), -5001, scale},
      // Without a definition a positive scale has nothing to measure against.
      {"Scale", nullptr, CVnVariant(2.0, true), -5001, nullptr},
      {"Show image", nullptr, element(2), -5001, nullptr},
      {"Show clipped", nullptr, element(-1), -5001, nullptr},
      {"Transparency", "Misc", CVnVariant(1), -5001, nullptr},
      {"Transparency", "Misc", CVnVariant(CVnString(L"Yes")), -5001, nullptr},
  };
  for (const Case& c : cases) {
    // The returned list is dropped on purpose: the call empties the record, so the check below
    // sees only this case's messages.
    messageBoxes();
    int result = 0;
    const auto writes = tracedDuring([&] { result = write(noDef, c.row, c.value, c.category); });
    EXPECT_EQ(result, c.result) << c.row;
    EXPECT_EQ(messageBoxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.row;
    // The trace is compared only for refusals, since an accepted value has to write something.
    if (c.result != 5100) {
      EXPECT_EQ(writes, std::vector<std::string>{}) << c.row;
    }
  }
  // The second case stored 100, and the refused 101 and -1 after it must not have replaced it.
  EXPECT_EQ(read(id, "Brightness").GetInt32(), 100);
  EXPECT_TRUE(u(id).isEqualTo(OdGeVector3d(4, 0, 0)));
  // The switches: tags 1 and 0 set and clear the option.
  EXPECT_EQ(write(id, "Transparency", element(1), "Misc"), 5100);
  EXPECT_TRUE(open<OdDbRasterImage>(id)->isSetDisplayOpt(OdDbRasterImage::kTransparent));
  // Tag 1 is the entry at index 0, so the tag written and the index read back differ.
  EXPECT_EQ(read(id, "Transparency", "Misc").GetCollection().GetCurrentIndex(), 0);
  EXPECT_EQ(write(id, "Show image", element(0)), 5100);
  EXPECT_FALSE(open<OdDbRasterImage>(id)->isSetDisplayOpt(OdDbRasterImage::kShow));
}

TEST_F(Images, WidthAndHeightKeepTheAspect) {
  // The image is 4 by 2, and both sides take the same factor. Width 2 gives 2 / 4 = 0.5 and so a
  // height of 1; height 4 gives 4 / 2 = 2 and so a width of 8.
  struct Case {
    const char* row;
    double value;
    OdGeVector3d u, v;
  } const cases[] = {
      {"Width", 2, {2, 0, 0}, {0, 1, 0}},
      {"Height", 4, {8, 0, 0}, {0, 4, 0}},
      {"Width", 1e-12, {1e-12, 0, 0}, {0, 5e-13, 0}},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addImage(OdGeVector3d(4, 0, 0), OdGeVector3d(0, 2, 0), OdGePoint3d(1, 2, 3));
    EXPECT_EQ(write(id, c.row, CVnVariant(c.value, true)), 5100) << c.row;
    // The tolerance has to be far below the 1e-12 and 5e-13 of the last case, or sides collapsed
    // to zero would pass as equal.
    EXPECT_TRUE(u(id).isEqualTo(c.u, OdGeTol(1e-15))) << c.row;
    EXPECT_TRUE(v(id).isEqualTo(c.v, OdGeTol(1e-15))) << c.row;
    EXPECT_DOUBLE_EQ(read(id, c.row).GetDouble(), c.value);
  }
  // A width that would make the height overflow is refused.
  const OdDbObjectId tall = addImage(OdGeVector3d(1e-300, 0, 0), OdGeVector3d(0, 1e300, 0));
  // The factor would be 1e300 / 1e-300, which is beyond the double range, although the typed width
  // itself is a finite positive number.
  EXPECT_EQ(write(tall, "Width", CVnVariant(1e300, true)), -5001);
}

TEST_F(Images, RotationAboutTheNormal) {
  // An angle comes back within one turn, from 0 up to but not including 2 pi: -1 reads as about
  // 5.283 and 7 as about 0.717.
  struct Case {
    double r, shown;
  } const cases[] = {{1, 1}, {-1, 2 * kPi - 1}, {7, 7 - 2 * kPi}, {0, 0}, {kPi, kPi}};
  for (const Case& c : cases) {
    // The image starts a quarter turn round, with its width along y. Writing 1 must read back as
    // 1, not as 1 plus the quarter turn, so the row sets an absolute angle.
    const OdDbObjectId id = addImage(OdGeVector3d(0, 4, 0), OdGeVector3d(-2, 0, 0), OdGePoint3d(5, 6, 7));
    ASSERT_EQ(write(id, "Rotation", CVnVariant(c.r, true)), 5100);
    const double shown = read(id, "Rotation").GetDouble();
    EXPECT_NEAR(shown, c.shown, 1e-12) << c.r;
    // Rounding can leave an angle of 0 slightly negative; it may show neither as a negative number
    // nor as a full turn.
    EXPECT_GE(shown, 0.0);
    EXPECT_LT(shown, 2 * kPi);
    EXPECT_NEAR(u(id).length(), 4, 1e-12);
    EXPECT_NEAR(v(id).length(), 2, 1e-12);
    // Both lengths survive, and the cross product still points along positive z, so the image has
    // been turned and not mirrored.
    EXPECT_NEAR(u(id).crossProduct(v(id)).normal().z, 1, 1e-12);
    OdGePoint3d origin;
    OdGeVector3d a, b;
    open<OdDbRasterImage>(id)->getOrientation(origin, a, b);
    // The turn is about the image's own origin, which has to stay exactly where it was.
    EXPECT_EQ(origin, OdGePoint3d(5, 6, 7));
  }
  const OdDbObjectId upright = addImage(OdGeVector3d(0, 0, 3), OdGeVector3d(0, 2, 0));
  // A width running straight up the z axis has no direction in the xy plane, and the row then
  // reads exactly 0.
  EXPECT_EQ(read(upright, "Rotation").GetDouble(), 0.0);
}

// 200 by 100 pixels of 0.5 mm: the picture is 100 mm by 50 mm; the image is 8 wide.
TEST_F(Images, NaturalSizeOverTheUnits) {
  // The 100 mm are divided by the length of the drawing unit in millimetres: 1 for millimetres,
  // 25.4 for inches, 1000 for metres. The resolution units 2 and 5 leave the pixel size at 0.5 mm,
  // while 0 gives the picture no real size. In that case, and for insertion units 13, 8, 0 and 20,
  // the natural width counts as 1.
  struct Case {
    int insunits, resolutionUnits;
    double naturalWidth;
  } const cases[] = {
      {4, 2, 100.0}, {1, 2, 100.0 / 25.4},
      {6, 5, 0.1},   {10, 2, 100.0 / 914.4},
      {13, 2, 1.0},  {8, 2, 1.0},
      {0, 2, 1.0},   {20, 2, 1.0},
      {4, 0, 1.0},   {21, 2, 100.0 / (1200000.0 / 3937.0)},
  };
  for (const Case& c : cases) {
    // Each case makes a new active document, so the scale is worked out with this case's units and
    // not those of the case before.
    activate(c.insunits);
    const OdDbObjectId def = addImageDef(OdGeVector2d(200, 100), OdGeVector2d(0.5, 0.5), c.resolutionUnits);
    const OdDbObjectId id = addImage(OdGeVector3d(8, 0, 0), OdGeVector3d(0, 8, 0), OdGePoint3d(1, 1, 0), def);
    const CVnVariant scale = read(id, "Scale");
    // The scale is a plain number and comes without the double flag, unlike the lengths and
    // angles, which the tests write with it set.
    EXPECT_FALSE(scale.GetDoubleFlag());
    // In millimetres the scale is 8 / 100 = 0.08 and in metres 8 / 0.1 = 80, so the tolerance
    // grows with the expected value.
    EXPECT_NEAR(scale.GetDouble(), 8 / c.naturalWidth, 1e-9 * 8 / c.naturalWidth) << c.insunits;
    // The picture's own aspect ratio comes back with a new scale.
    ASSERT_EQ(write(id, "Scale", CVnVariant(2.0, false)), 5100) << c.insunits;
    // The image was 8 by 8, a square. Scale 2 in millimetres makes it 200 by 100, which restores
    // the picture's ratio of 2 to 1 and drops the stretched height.
    EXPECT_NEAR(u(id).length(), 2 * c.naturalWidth, 1e-9 * c.naturalWidth) << c.insunits;
    EXPECT_NEAR(v(id).length(), c.naturalWidth, 1e-9 * c.naturalWidth) << c.insunits;
    EXPECT_TRUE(u(id).normal().isEqualTo(OdGeVector3d::kXAxis));
  }
  // Without a definition, or with a picture of no width, the scale is 1 and cannot be set.
  const OdDbObjectId none = addImage(OdGeVector3d(8, 0, 0), OdGeVector3d(0, 8, 0));
  // The definition exists, but zero pixels across leave no width to divide by.
  const OdDbObjectId empty = addImage(OdGeVector3d(8, 0, 0), OdGeVector3d(0, 8, 0), OdGePoint3d(),
                                      addImageDef(OdGeVector2d(0, 100), OdGeVector2d(0.5, 0.5), 0));
  for (const OdDbObjectId& id : {none, empty}) {
    EXPECT_EQ(read(id, "Scale").GetDouble(), 1.0);
    EXPECT_EQ(write(id, "Scale", CVnVariant(2.0, false)), -5001);
    // The value 2.0 is valid in itself, so the refusal shows no message; the scale message is kept
    // for bad numbers.
    EXPECT_EQ(messageBoxes(), std::vector<std::string>{});
  }
  // A wipeout without a definition reads the same.
  const OdDbObjectId wipeout = addImage(OdGeVector3d(8, 0, 0), OdGeVector3d(0, 8, 0), OdGePoint3d(), {}, true);
  EXPECT_EQ(read(wipeout, "Scale").GetDouble(), 1.0);
  EXPECT_EQ(write(wipeout, "Scale", CVnVariant(2.0, false)), -5001);
}

TEST_F(Images, NameAndPathOfThePicture) {
  const OdDbObjectId def = addImageDef(OdGeVector2d(1, 1), OdGeVector2d(1, 1), 0, L"C:/site/photo.site.png");
  const OdDbObjectId id = addImage(OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), OdGePoint3d(), def);
  // Only the last extension is cut off, so the inner dot of "photo.site.png" remains in the name.
  EXPECT_EQ(read(id, "Name").GetString(), CVnString(L"photo.site"));
  EXPECT_EQ(read(id, "Path").GetString(), CVnString(L"C:/site/photo.site.png"));
  EXPECT_TRUE(readOnly(id, "Name"));
  EXPECT_EQ(write(id, "Path", CVnVariant(CVnString(L"x"))), -5001);
  const OdDbObjectId none = addImage(OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0));
  // Without a definition both rows give an unspecified value and not an empty string.
  EXPECT_EQ(read(none, "Name").GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(read(none, "Path").GetType(), CVnVariant::kUnspecified);
  // A definition of another class is the SDK's error.
  const OdDbObjectId wrong =
      addImage(OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), OdGePoint3d(), db->getNamedObjectsDictionaryId());
  // The named objects dictionary opens but is no image definition, and the error has to pass
  // through the getter instead of becoming an unspecified value.
  EXPECT_THROW(read(wrong, "Path"), OdError);
}

}  // namespace
