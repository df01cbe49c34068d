// The multiline: the style row, the justification and scale that re-set every vertex, and the listing.
#include "DbDictionary.h"
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;
using namespace vnshapes;

// Checks how a multiline shows its style and how writing its justification or scale sets the
// vertices again. The helpers add styles and multilines to the drawing, and the tests write
// through the rows, record the database calls made meanwhile and count them by name. The entity is
// then read directly to confirm the stored value. Blocks that open a multiline for write end
// before the rows are read, so the handle is released first.
class Mline : public ModuleTest {
 protected:
  // The style is stored under its own name with the dictionary as owner, and the returned id is
  // what a multiline keeps.
  OdDbObjectId addStyle(const wchar_t* name) {
    OdDbMlineStylePtr s = OdDbMlineStyle::createObject();
    s->setName(name);
    auto* dict = static_cast<OdDbDictionary*>(db->getMLStyleDictionaryId().objectUnopened());
    return dict->setAt(name, db->addOdDbObject(s.get(), dict->objectId()));
  }
  // A null style id leaves the style a new multiline gets by itself. Vertex i lies at (10i, i, 0),
  // so vertex 2 is (20, 2, 0).
  OdDbObjectId addMline(int vertices = 3, const OdDbObjectId& style = OdDbObjectId()) {
    OdDbMlinePtr m = OdDbMline::createObject();
    if (!style.isNull()) m->setStyle(style);
    for (int i = 0; i < vertices; ++i) m->appendSeg(OdGePoint3d(10 * i, i, 0));
    return addEntity(db.get(), m.get());
  }
  OdDbMlinePtr mline(const OdDbObjectId& id) { return OdDbMline::cast(id.objectUnopened()); }
  static int count(const std::vector<std::string>& calls, const char* what) {
    int n = 0;
    // The comparison adds 0 or 1, so a recorded call counts once however often the text occurs in
    // it.
    for (const std::string& c : calls) n += c.find(what) != std::string::npos;
    return n;
  }
};

TEST_F(Mline, ThreeMiscRowsAfterTheGeneralOnes) {
  OdDbObjectPtr o = addMline().openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"RichLine"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"RLineStyle", "RLine justification", "RLine scale"}));
  EXPECT_EQ(rows.byKey("RLineStyle")->GetIcon(), CVnString(L":/Misc/Misc_MLineStyle.png"));
  EXPECT_EQ(rows.byKey("RLineStyle")->GetDarkIcon(), CVnString(L":/Misc/svg_icons/Misc/Misc_MLineStyle.svg"));
  // The style row has neither a setter nor a writable state, so a style can only be shown here.
  EXPECT_EQ(rows.byKey("RLineStyle")->GetSetMethod(), nullptr);
  EXPECT_TRUE(rows.byKey("RLineStyle")->GetIsReadOnlyMethod()(o.get(), nullptr));
  EXPECT_FALSE(get(o.get(), rows.byKey("RLine scale")).GetDoubleFlag()) << "a scale";
}

TEST_F(Mline, ANewMultilineTakesTheCurrentStyleAndShowsItsName) {
  OdDbObjectId id = addMline();
  EXPECT_EQ(mline(id)->style(), db->getCMLSTYLE());
  EXPECT_EQ(read(id, "RLineStyle"), CVnVariant(CVnString(L"Standard")));
  OdDbObjectId style = addStyle(L"Walls");
  OdDbObjectId walls = addMline(2, style);
  EXPECT_EQ(read(walls, "RLineStyle"), CVnVariant(CVnString(L"Walls")));
  // A style that does not open shows "Standard"; so does an id of another kind of object.
  style.openObject(OdDb::kForWrite)->erase();
  EXPECT_EQ(read(walls, "RLineStyle"), CVnVariant(CVnString(L"Standard")));
  {
    OdDbMlinePtr m = OdDbMline::cast(walls.openObject(OdDb::kForWrite).get());
    // Layer zero is an existing object of another class, so the id opens but yields no multiline
    // style.
    m->setStyle(db->getLayerZeroId());
  }
  EXPECT_EQ(read(walls, "RLineStyle"), CVnVariant(CVnString(L"Standard")));
}

TEST_F(Mline, AJustificationIsWrittenThenEveryVertexInPlace) {
  OdDbObjectId id = addMline(3);
  auto calls = traced([&] { EXPECT_EQ(write(id, "RLine justification", choice(id, "RLine justification", 1)), 5100); });
  // The leading :: is needed because the fixture's own name, Mline, hides the SDK's.
  EXPECT_EQ(mline(id)->justification(), ::Mline::kZero);
  EXPECT_EQ(count(calls, "setJustification(1)"), 1);
  // One move per vertex, three for this multiline; the positions below show that the moves put the
  // vertices where they already were.
  EXPECT_EQ(count(calls, "moveVertexAt"), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mline(id)->vertexAt(i), OdGePoint3d(10 * i, i, 0));
  // A tag outside the three is refused and writes nothing.
  for (int bad : {3, -1, 256 + 2}) {
    calls = traced(
        [&] { EXPECT_EQ(write(id, "RLine justification", choice(id, "RLine justification", bad)), -5001) << bad; });
    // No OdDbMline call at all may be recorded, so the tag is checked before the entity is
    // touched.
    EXPECT_EQ(count(calls, "OdDbMline::"), 0) << bad;
  }
  EXPECT_EQ(write(id, "RLine justification", CVnVariant(2)), -5001);
  EXPECT_EQ(mline(id)->justification(), ::Mline::kZero);
}

TEST_F(Mline, AnyFiniteScaleIsWrittenWithTheJustificationAgain) {
  OdDbObjectId id = addMline(2);
  // Zero and negative scales are as valid as positive ones; only the finite check further down
  // limits the value.
  for (double s : {0.0, -2.0, 3.5}) {
    auto calls = traced([&] { EXPECT_EQ(write(id, "RLine scale", CVnVariant(s, false)), 5100); });
    EXPECT_EQ(mline(id)->scale(), s);
    EXPECT_EQ(count(calls, "setScale"), 1);
    // The justification was never changed, so the 0 written again is the stored one. It must
    // follow the entity's value rather than alter it.
    EXPECT_EQ(count(calls, "setJustification(0)"), 1);
    EXPECT_EQ(count(calls, "moveVertexAt"), 2);
  }
  EXPECT_EQ(write(id, "RLine scale", CVnVariant(std::nan(""), false)), -5001);
  // The integer 2 is refused: the row wants a double, without converting whole numbers.
  EXPECT_EQ(write(id, "RLine scale", CVnVariant(2)), -5001);
  EXPECT_EQ(mline(id)->scale(), 3.5);
}

TEST_F(Mline, AStoredJustificationOutsideTheListShowsTop) {
  OdDbObjectId id = addMline(1);
  {
    OdDbMlinePtr m = OdDbMline::cast(id.openObject(OdDb::kForWrite).get());
    // The cast stores a value outside the three listed ones, which the row itself would refuse.
    m->setJustification(static_cast<::Mline::MlineJustification>(5));
  }
  CVnVariantCollection list = read(id, "RLine justification").GetCollection();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_EQ(list.GetAt(0).GetValue(), CVnVariant(CVnString(L"Top")));
  EXPECT_EQ(list.GetAt(2).GetTag(), CVnVariant(2));
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), false);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[2].label, CVnString(L"Justification"));
  // Row and listing differ here: the row falls back to "Top" while the listing leaves the value
  // empty.
  EXPECT_EQ(std::get<CVnString>(lines[2].value), CVnString());
}

TEST_F(Mline, TheListingNumbersTheVerticesFromZero) {
  OdDbObjectId id = addMline(3, addStyle(L"Walls"));
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  EXPECT_EQ(std::get<CVnString>(lines[0].value), CVnString(o->getDbHandle().ascii()));
  EXPECT_EQ(lines[0].label, CVnString(L"RICHLINE"));
  EXPECT_EQ(bodyLabels(id),
            (std::vector<std::string>{"Justification", "Scale", "TextStyle", "Vertex 0", "Vertex 1", "Vertex 2"}));
  EXPECT_EQ(std::get<CVnString>(lines[2].value), CVnString(L"Top"));
  EXPECT_EQ(lines[3].op, CVnPrintLine::kScale);
  EXPECT_EQ(std::get<CVnString>(lines[4].value), CVnString(L"Walls"));
  EXPECT_EQ(std::get<OdGePoint3d>(lines[7].value), OdGePoint3d(20, 2, 0)) << "world coordinates";
}

TEST_F(Mline, NoStyleLineWithoutAStyleThatOpens) {
  OdDbObjectId id = addMline(1);
  {
    OdDbMlinePtr m = OdDbMline::cast(id.openObject(OdDb::kForWrite).get());
    // A null style id and an erased style both drop the line from the listing, whereas the style
    // row shows "Standard" for an erased one.
    m->setStyle(OdDbObjectId());
  }
  EXPECT_EQ(bodyLabels(id), (std::vector<std::string>{"Justification", "Scale", "Vertex 0"}));
  OdDbObjectId style = addStyle(L"Gone");
  OdDbObjectId other = addMline(1, style);
  style.openObject(OdDb::kForWrite)->erase();
  EXPECT_EQ(bodyLabels(other), (std::vector<std::string>{"Justification", "Scale", "Vertex 0"}));
}

}  // namespace
