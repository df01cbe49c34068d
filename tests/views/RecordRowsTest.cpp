// The named view and linetype records: untranslated read-only rows, no entity rows, and the window a named view
// shows about its centre.
#include "DbLine.h"
#include "DbLinetypeTableRecord.h"
#include "DbSymbolTable.h"
#include "DbViewTableRecord.h"
#include "VnPropertyBase.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Adds named views and linetypes to the fixture's drawing and hands back their ids, so each test
// opens the stored record as the property code would meet it.
class RecordRows : public ModuleTest {
 protected:
  OdDbObjectId addView(const wchar_t* name, const OdGePoint2d& centre, double width, double height, bool paper,
                       const wchar_t* category) {
    auto view = OdDbViewTableRecord::createObject();
    view->setName(name);
    view->setCenterPoint(centre);
    view->setWidth(width);
    view->setHeight(height);
    view->setIsPaperspaceView(paper);
    view->setCategoryName(category);
    return addRecord(db->getViewTableId(), view.get());
  }
  OdDbObjectId addLinetype(const wchar_t* name, const wchar_t* comments) {
    auto lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(name);
    lt->setComments(comments);
    return addRecord(db->getLinetypeTableId(), lt.get());
  }
  // The id must name a symbol table, because the cast result is used directly. The table stays
  // open for writing only while the local pointer lives, so it is released before the caller opens
  // the new record.
  static OdDbObjectId addRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecord* record) {
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableId.openObject(OdDb::kForWrite).get());
    return table->add(record);
  }
  // The rows every record row shares: untranslated "General", no setter, always read-only, no icon.
  static void expectPlainReadOnly(OdDbObject* o, const Rows& rows, const std::vector<int>& types) {
    // Guards the indexing of types below. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_EQ(rows.count(), static_cast<int>(types.size()));
    for (int i = 0; i < rows.count(); ++i) {
      EXPECT_EQ(rows.at(i)->GetCategory(), CVnString(L"General")) << i;
      EXPECT_EQ(rows.at(i)->GetType().GetTypeCode(), types[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(rows.at(i)->GetSetMethod(), nullptr) << i;
      // The read-only method is asked with the object at hand, so the answer is checked as a
      // caller would get it, not as a fixed flag on the row.
      EXPECT_TRUE(rows.at(i)->GetIsReadOnlyMethod()(o, rows.at(i))) << i;
      EXPECT_TRUE(rows.at(i)->GetIcon().isEmpty()) << i;
      EXPECT_FALSE(rows.at(i)->IsDynamic()) << i;
    }
  }
};

TEST_F(RecordRows, NamedViewShowsItsWindowNameSpaceAndCategory) {
  // The smart pointer keeps the record open for the whole test, which the raw pointers taken from
  // it rely on.
  OdDbObjectPtr o = addView(L"Front", OdGePoint2d(0, 0), 20, 10, true, L"Elevations").openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"ViewTableRecord"));
  EXPECT_EQ(pe->isA()->name(), OdString(L"CVnViewTableRecordPE"));
  // The view extension has its own run-time class directly under the base, unlike the linetype
  // extension, which answers with the base class itself.
  EXPECT_EQ(pe->isA()->myParent(), CVnPropertyBase::desc());
  EXPECT_FALSE(pe->HasDynamicProperties());
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.names(), (std::vector<std::string>{"Window", "Name", "IsPaperSpace", "Class"}));
  // One type code per row in row order: Window 6, Name 3, IsPaperSpace 4, Class 3.
  expectPlainReadOnly(o.get(), rows, {6, 3, 4, 3});
  EXPECT_EQ(get(o.get(), rows.at(1)), CVnVariant(CVnString(L"Front")));
  // The paper space flag comes back as the integer 1, not as a boolean or a Yes/No list.
  EXPECT_EQ(get(o.get(), rows.at(2)), CVnVariant(1));
  EXPECT_EQ(get(o.get(), rows.at(3)), CVnVariant(CVnString(L"Elevations")));
  // Another class, or none, reads as nothing.
  OdDbObjectPtr layer = db->getLayerZeroId().openObject();
  for (int i = 0; i < rows.count(); ++i) {
    EXPECT_TRUE(get(layer.get(), rows.at(i)).IsEmpty()) << i;
    EXPECT_TRUE(get(nullptr, rows.at(i)).IsEmpty()) << i;
  }
}

TEST_F(RecordRows, WindowCornersLieAboutTheStoredCentre) {
  // Each corner is the centre minus or plus half the size. For centre (100, 50), width 7 and
  // height 3, the lower corner is (100 - 3.5, 50 - 1.5) = (96.5, 48.5) and the upper is (103.5,
  // 51.5). A view of zero size gives two equal corners at its centre, still as two elements.
  struct Case {
    OdGePoint2d centre;
    double width, height;
    OdGePoint2d lower, upper;
  } const cases[] = {
      {{0, 0}, 20, 10, {-10, -5}, {10, 5}},
      {{3, -4}, 0, 0, {3, -4}, {3, -4}},
      {{100, 50}, 7, 3, {96.5, 48.5}, {103.5, 51.5}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives every view its own name in the table. It has already moved on when the
    // checks print it, so a failure in the first case is labelled 1.
    const std::wstring name = L"View" + std::to_wstring(n++);
    // The drawing's working plane is turned and shifted; the window stays in the view's own coordinates.
    OdDbObjectId id = addView(name.c_str(), c.centre, c.width, c.height, false, L"");
    CVnVariant w = read(id, "Window");
    // Stops here on another type, since the lines below read the value as a collection.
    ASSERT_EQ(w.GetType(), CVnVariant::kCollection) << n;
    CVnVariantCollection corners = w.GetCollection();
    ASSERT_EQ(corners.GetCount(), 2) << n;
    // The lower corner is the current element, and the tags below repeat the positions 0 and 1.
    EXPECT_EQ(corners.GetCurrentIndex(), 0) << n;
    EXPECT_EQ(corners.GetAt(0).GetValue(), CVnVariant(c.lower)) << n;
    EXPECT_EQ(corners.GetAt(0).GetTag(), CVnVariant(0)) << n;
    EXPECT_EQ(corners.GetAt(1).GetValue(), CVnVariant(c.upper)) << n;
    EXPECT_EQ(corners.GetAt(1).GetTag(), CVnVariant(1)) << n;
    // The counterpart of the paper space view in the test above: false reads as the integer 0, not
    // as an empty value.
    EXPECT_EQ(read(id, "IsPaperSpace"), CVnVariant(0)) << n;
  }
}

TEST_F(RecordRows, LinetypeShowsItsNameAndDescriptionAsText) {
  OdDbObjectPtr dashed = addLinetype(L"Dash dot", L"__ . __ .").openObject();
  // Its empty comment separates "no description" from "not a linetype": the first must still give
  // a text, the second gives an empty variant.
  OdDbObjectPtr bare = addLinetype(L"Bare", L"").openObject();
  CVnPropertyPEImpl* pe = extensionOf(dashed.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(dashed.get()), CVnString(L"LineStyle"));
  EXPECT_EQ(pe->isA(), CVnPropertyBase::desc()) << "no run-time class of its own";
  Rows rows = requestRows(dashed.get());
  EXPECT_EQ(rows.names(), (std::vector<std::string>{"Name", "Description"}));
  // Declared as lists, answered as text.
  expectPlainReadOnly(dashed.get(), rows, {6, 6});
  EXPECT_EQ(get(dashed.get(), rows.at(0)), CVnVariant(CVnString(L"Dash dot")));
  EXPECT_EQ(get(dashed.get(), rows.at(1)), CVnVariant(CVnString(L"__ . __ .")));
  // No description is an empty text, not an empty value.
  EXPECT_EQ(get(bare.get(), rows.at(1)), CVnVariant(CVnString()));
  // The temporary pointer to the layer lives until the end of this statement, so the raw pointer
  // stays valid during the call.
  EXPECT_TRUE(get(db->getLayerZeroId().openObject().get(), rows.at(0)).IsEmpty());
  // Answering to the key class, it passes every requested extension class derived from it.
  EXPECT_EQ(requestRows(dashed.get(), odrxClassDictionary().getAt(L"CVnEntityPE")).count(), 2);
}

// A second request with the flag set adds nothing; with it clear the rows come again. Another class adds nothing.
TEST_F(RecordRows, FlagAndClassDecideWhatARequestAdds) {
  // One record of each kind, because both extensions must follow the same request rules although
  // they offer four rows and two.
  const OdDbObjectId ids[] = {addView(L"Top", OdGePoint2d(), 1, 1, false, L""), addLinetype(L"Dots", L". . .")};
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o = id.openObject();
    const int all = requestRows(o.get()).count();
    // Without this, an extension that offered no rows would pass both comparisons below with 0
    // equal to 0.
    EXPECT_GT(all, 0);
    EXPECT_EQ(requestRows(o.get(), nullptr, true).count(), 0);
    EXPECT_EQ(requestRows(o.get(), nullptr, false).count(), all);
    // Starts null and is passed by reference, so the call itself has to create the container. A
    // class that doesn't match must still yield an empty container rather than leave the pointer
    // null.
    CVnPropertiesContainer* c = nullptr;
    // Neither record is a line, so the class filter rejects both. The extension is called directly
    // to get at the container itself.
    extensionOf(o.get())->GetPropertyNames(o.get(), c, OdDbLine::desc(), nullptr, false);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetCount(), 0);
    // The caller owns the container that the call created.
    delete c;
  }
}

}  // namespace
