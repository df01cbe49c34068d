// The multiline style record: fourteen untranslated read-only rows, the element lists from the last element to
// the first, and no common entity rows.
#include "DbDictionary.h"
#include "DbLinetypeTableRecord.h"
#include "DbMlineStyle.h"
#include "DbSymbolTable.h"
#include "ShapeRowsAt.h"
#include "VnPropertyBase.h"

namespace {
using namespace vntest;

// Builds a three-element multiline style in the drawing's style dictionary and compares the
// property rows its extension answers with what the builder set. The addStyle helper supplies the
// id for the tests of a filled, an unfilled and a listed style; the empty style and the drawing's
// current one are reached without it. A test opens the id, asks requestRows for the rows and reads
// them by name through get. Element lists are checked by value and by tag, where the tag carries
// the element's own index.
class RichLineStyle : public ModuleTest {
 protected:
  // Returns the id the dictionary gives for the new entry. The elements get indices in the order
  // added: 0 at offset 0.5, 1 at 0.0 with a null linetype id, 2 at -0.5 with a default colour. The
  // list tests depend on this order and on these gaps.
  OdDbObjectId addStyle(bool filled) {
    OdDbMlineStylePtr s = OdDbMlineStyle::createObject();
    s->setName(L"Triple");
    s->setFilled(filled);
    s->setFillColor(OdCmColor::fromIndex(3));
    s->setShowMiters(true);
    s->setEndSquareCap(true);
    s->addElement(0.5, OdCmColor::fromIndex(1), db->getLinetypeContinuousId());
    s->addElement(0.0, OdCmColor::fromIndex(2), OdDbObjectId());
    s->addElement(-0.5, OdCmColor(), db->getLinetypeByLayerId());
    auto* dict = static_cast<OdDbDictionary*>(db->getMLStyleDictionaryId().objectUnopened());
    return dict->setAt(L"Triple", db->addOdDbObject(s.get(), dict->objectId()));
  }
};

TEST_F(RichLineStyle, FourteenReadOnlyRowsAndNoEntityRows) {
  OdDbObjectPtr o = addStyle(true).openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"RichLineStyle"));
  EXPECT_EQ(pe->isA(), CVnPropertyBase::desc()) << "no run-time class of its own";
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.names(),
            (std::vector<std::string>{"Show junctions", "Color", "Angle start", "Angle end", "Start external arc",
                                      "End external arc", "Start internal arc", "End internal arc", "Start line",
                                      "End line", "LineOffset", "LineColor", "LineStyleName", "RichLineStyleName"}));
  // Type codes stand in the same order as the names above, so a row added or moved there needs its
  // code here at the same place. The three element lists carry 6, the colour 5 and the two angles
  // 2; the remaining rows, the Yes and No ones among them, carry 3.
  const int types[] = {3, 5, 2, 2, 3, 3, 3, 3, 3, 3, 6, 6, 6, 3};
  for (int i = 0; i < rows.count(); ++i) {
    EXPECT_EQ(rows.at(i)->GetType().GetTypeCode(), types[i]) << i;
    EXPECT_EQ(rows.at(i)->GetCategory(), CVnString(L"General"));
    EXPECT_EQ(rows.at(i)->GetSetMethod(), nullptr);
    EXPECT_TRUE(rows.at(i)->GetIsReadOnlyMethod()(o.get(), rows.at(i)));
    EXPECT_TRUE(rows.at(i)->GetIcon().isEmpty());
  }
  // The flags read as text. Show junctions follows setShowMiters(true) and End line follows
  // setEndSquareCap(true), while Start line reads No because addStyle sets no start cap.
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"Show junctions"))), CVnVariant(CVnString(L"Yes")));
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"End line"))), CVnVariant(CVnString(L"Yes")));
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"Start line"))), CVnVariant(CVnString(L"No")));
  // The builder sets no angle, so this is the value a new style has: a quarter turn in radians,
  // not 90.
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"Angle start"))), CVnVariant(1.5707963267948966, true));
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"RichLineStyleName"))), CVnVariant(CVnString(L"Triple")));
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"Color"))), CVnVariant(OdCmColor::fromIndex(3)));
  // A row handed an object of another class, here a layer record, answers an empty variant instead
  // of failing.
  EXPECT_TRUE(get(db->getLayerZeroId().objectUnopened(), rows.at(0)).IsEmpty());
}

TEST_F(RichLineStyle, AStyleThatIsNotFilledShowsNoColour) {
  OdDbObjectPtr o = addStyle(false).openObject();
  Rows rows = requestRows(o.get());
  CVnVariant c = get(o.get(), rows.find(CVnString(L"Color")));
  // The row still answers a colour variant for an unfilled style, not an empty one. Index 3 was
  // set as the fill colour in this case too, so the kNone below comes from the fill flag and not
  // from a missing colour.
  ASSERT_EQ(c.GetType(), CVnVariant::kColor);
  EXPECT_EQ(c.GetColor().colorMethod(), OdCmEntityColor::kNone);
}

TEST_F(RichLineStyle, ElementListsRunFromTheLastElement) {
  OdDbObjectPtr o = addStyle(true).openObject();
  Rows rows = requestRows(o.get());
  CVnVariantCollection offsets = get(o.get(), rows.find(CVnString(L"LineOffset"))).GetCollection();
  ASSERT_EQ(offsets.GetCount(), 3);
  const double expected[] = {-0.5, 0.0, 0.5};
  for (int i = 0; i < 3; ++i) {
    // Position and tag run against each other: position 0 holds offset -0.5 with tag 2, position 2
    // holds 0.5 with tag 0.
    EXPECT_EQ(offsets.GetAt(i).GetValue(), CVnVariant(expected[i], true)) << i;
    EXPECT_EQ(offsets.GetAt(i).GetTag(), CVnVariant(2 - i)) << i;
  }
  CVnVariantCollection colors = get(o.get(), rows.find(CVnString(L"LineColor"))).GetCollection();
  ASSERT_EQ(colors.GetCount(), 3);
  // Position 0 is element 2, which was added with a default colour, and position 2 is element 0
  // with colour index 1.
  EXPECT_EQ(colors.GetAt(0).GetValue(), CVnVariant(OdCmColor()));
  EXPECT_EQ(colors.GetAt(2).GetValue(), CVnVariant(OdCmColor::fromIndex(1)));
  // The element without a linetype has no entry; the others keep their own indices.
  CVnVariantCollection names = get(o.get(), rows.find(CVnString(L"LineStyleName"))).GetCollection();
  // Two entries for three elements, tagged 2 and 0. Because tag 1 is skipped, a position in this
  // list can't be used as an element index.
  ASSERT_EQ(names.GetCount(), 2);
  EXPECT_EQ(names.GetAt(0).GetValue(), CVnVariant(CVnString(L"ByLayer")));
  EXPECT_EQ(names.GetAt(0).GetTag(), CVnVariant(2));
  EXPECT_EQ(names.GetAt(1).GetValue(), CVnVariant(CVnString(L"Continuous")));
  EXPECT_EQ(names.GetAt(1).GetTag(), CVnVariant(0));
  EXPECT_EQ(names.GetCurrentIndex(), 0) << "as a new list has it";
}

TEST_F(RichLineStyle, AnEmptyStyleAnswersEmptyLists) {
  OdDbMlineStylePtr s = OdDbMlineStyle::createObject();
  s->setName(L"Empty");
  auto* dict = static_cast<OdDbDictionary*>(db->getMLStyleDictionaryId().objectUnopened());
  OdDbObjectId id = dict->setAt(L"Empty", db->addOdDbObject(s.get(), dict->objectId()));
  // The creating pointer is let go before the id is opened again; addStyle gets the same effect by
  // returning.
  s.release();
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  for (const wchar_t* row : {L"LineOffset", L"LineColor", L"LineStyleName"}) {
    CVnVariant v = get(o.get(), rows.find(CVnString(row)));
    // With no elements the answer is still a collection, with a count of 0, so a reader can tell
    // an empty list from a row that has no answer.
    EXPECT_EQ(v.GetType(), CVnVariant::kCollection);
    EXPECT_EQ(v.GetCollection().GetCount(), 0);
  }
}

TEST_F(RichLineStyle, EveryDrawingHasTheStandardStyle) {
  OdDbObjectId standard = db->getCMLSTYLE();
  ASSERT_FALSE(standard.isNull());
  OdDbObjectPtr o = standard.openObject();
  EXPECT_EQ(read(standard, "RichLineStyleName"), CVnVariant(CVnString(L"Standard")));
  EXPECT_EQ(read(standard, "LineOffset").GetCollection().GetCount(), 2);
}

}  // namespace
