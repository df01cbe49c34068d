// The one-arrow and two-arrow bases, asked through instances of their run-time classes as a dimension kind asks
// them: their rows, the arrowheads, the two-state and fixed lists, lines, centre mark, extension arc and units.
#include <QCoreApplication>
#include <functional>
#include <map>
#include <memory>

#include "DbAlignedDimension.h"
#include "DbDiametricDimension.h"
#include "DbLinetypeTable.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DimensionFixture.h"

namespace {
using namespace vndimtest;

// A fresh instance of a base's run-time class, as a dimension kind is one; the module holds none of its own, and
// the rows it hands out are the class's, so the instance need not outlive the request.
OdRxObjectPtr base(const wchar_t* name) {
  OdRxClass* cls = odrxClassDictionary().getAt(name);
  // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. An
  // unknown class name is therefore recorded as a failure and a null pointer goes back to the
  // caller.
  EXPECT_NE(cls, nullptr) << CVnString(name).toUtf8();
  return cls ? cls->create() : OdRxObjectPtr();
}
// Crosses from the run-time object to its property interface with a checked cast, giving null when
// the object does not implement it. The pointer refers into the object held by the smart pointer,
// so that must stay alive while the result is used.
CVnPropertyPEImpl* pe(const OdRxObjectPtr& o) {
  return dynamic_cast<CVnPropertyPEImpl*>(o.get());
}

// Asks the named base for its rows as the palette would, passing the object's own class along, or
// null when there is no object. The raw container that comes back is handed to the returned Rows,
// which owns it from then on; with the flag set, the request covers the dynamic rows instead of
// the full list.
Rows rowsOf(const wchar_t* baseName, OdDbObject* object, bool flag = false) {
  Rows r;
  CVnPropertiesContainer* c = nullptr;
  OdRxObjectPtr instance = base(baseName);
  pe(instance)->GetPropertyNames(object, c, object ? object->isA() : nullptr, nullptr, flag);
  r.container.reset(c);
  return r;
}

// The one-arrow rows: its own, with the linear row set's among them.
std::vector<std::string> oneArrowRows() {
  // The linear row set is split in two: its first two names sit after "DimLine LStyle", and the
  // remainder is appended after "Fit". A row added to that set at index 0 or 1 shifts this
  // expected order.
  const std::vector<std::string>& l = linearRowNames();
  std::vector<std::string> out = {"Arrow",
                                  "CenterMark",
                                  "DimLine forced",
                                  "CenterMark size",
                                  "DimLine LWeight",
                                  "DimLine LColor",
                                  "Ext line",
                                  "DimLine LStyle",
                                  l[0],
                                  l[1],
                                  "Text outside align",
                                  "Text pos vert",
                                  "Text inside align",
                                  "Fit"};
  out.insert(out.end(), l.begin() + 2, l.end());
  return out;
}
// Expected order as well as content, since the list is compared as a whole vector with what
// follows the dimension base's rows.
const std::vector<std::string> kTwoArrowRows = {"Arrow 1",           "Arrow 2",
                                                "DimLine LWeight",   "ExtLine LWeight",
                                                "DimLine 1",         "DimLine 2",
                                                "DimLine LColor",    "DimLine LStyle",
                                                "ExtLine 1 LStyle",  "ExtLine 2 LStyle",
                                                "ExtLine 1",         "ExtLine 2",
                                                "ExtLine fixed",     "ExtLine fixed length",
                                                "ExtLine LColor",    "ExtLine ext",
                                                "ExtLine offset",    "Text outside align",
                                                "Text pos hor",      "Text pos vert",
                                                "Text inside align", "DimLine forced",
                                                "DimLine inside",    "Fit",
                                                "Text inside"};

// A dimension asked through one base: the rows found, read, written and tested as the palette does.
class Bases : public DimensionTest {
 protected:
  // A handle on one dimension in the drawing, paired with the base that is asked about it. It
  // keeps the object id and not an open object, so each call below opens the dimension afresh,
  // rebuilds the rows and closes it again; edits made between two calls are therefore visible to
  // the second.
  struct Asked {
    Bases* t;
    const wchar_t* baseName;
    OdDbObjectId id;
    CVnVariant read(const char* key, const char* category = nullptr) const {
      OdDbObjectPtr o = id.openObject();
      Rows rows = rowsOf(baseName, o.get());
      return get(o.get(), rows.byKey(key, category));
    }
    // Opens for write and lets the smart pointer close the object on return, so the test can
    // reopen it at once to look at the result. The setter's result is handed back unchanged: in
    // these tests 5100 goes with an accepted value and -5001 with a refused one.
    int write(const char* key, const CVnVariant& v, const char* category = nullptr) const {
      OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
      Rows rows = rowsOf(baseName, o.get());
      return set(o.get(), rows.byKey(key, category), v);
    }
    // The row's own method decides from the object's present state, so the answer can change after
    // an edit, as "ExtLine fixed length" does once DIMFXLON is on. The description is passed in as
    // well because the method takes it as its second argument.
    bool readOnly(const char* key, const char* category = nullptr) const {
      OdDbObjectPtr o = id.openObject();
      Rows rows = rowsOf(baseName, o.get());
      CVnPropertyDescription* d = rows.byKey(key, category);
      return d->GetIsReadOnlyMethod()(o.get(), d);
    }
    // Fetches the list the row offers now and returns its entry with the given tag, so that a
    // write sends back the very element a user would choose. If no entry has the tag, a made-up
    // element carrying it is returned and the write still goes through the setter.
    CVnVariant pick(const char* key, int tag, const char* category = nullptr) const {
      CVnVariantCollection list = read(key, category).GetCollection();
      for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i).GetTag().GetInt32() == tag) return CVnVariant(list.GetAt(i));
      return element(L"?", tag);
    }
  };
  // The dimension kind is a parameter because the one-arrow rows depend on it: the jogged radius
  // keeps its arrowhead in another variable and has no extension arc.
  template <class D>
  Asked one() {
    return Asked{this, L"CVnDimension1ArrowPE", add<D>()};
  }
  // An aligned dimension stands in for the two-arrow kinds throughout these tests.
  Asked two() { return Asked{this, L"CVnDimension2ArrowPE", add<OdDbAlignedDimension>()}; }
};

TEST_F(Bases, RowsAfterTheDimensionBase) {
  OdDbObjectId id = add<OdDbRadialDimension>();
  OdDbObjectPtr o = id.openObject();
  Rows one = rowsOf(L"CVnDimension1ArrowPE", o.get());
  // The "General" rows, the dimension base's and its annotative row.
  const int baseRows = kGeneralRows + 34;
  std::vector<std::string> names = one.namesFrom(baseRows);
  EXPECT_EQ(names, oneArrowRows());
  // Comparing the total with the sum of the two parts catches rows repeated or appended beyond the
  // expected ones.
  EXPECT_EQ(one.namesFrom(0).size(), baseRows + oneArrowRows().size()) << "the annotative rows come once";
  EXPECT_EQ(one.byKey("DimLine LWeight")->GetType().GetEditor(), CVnString(CVnPropertyType::kLineweightGUID));
  EXPECT_EQ(one.byKey("DimLine LColor")->GetType().GetTypeCode(), CVnVariant::kColor);
  // These rows have no setter at all, which is stronger than a read-only answer from a method:
  // nothing can be written through them whatever state the dimension is in.
  for (const char* shown : {"Measurement", "Text outside align", "Text pos vert", "Text inside align", "Fit"}) {
    EXPECT_EQ(one.byKey(shown)->GetSetMethod(), nullptr) << shown;
  }
  OdRxObjectPtr oneArrow = base(L"CVnDimension1ArrowPE");
  EXPECT_EQ(pe(oneArrow)->GetClassName(o.get()), CVnString(L"Dimension"));
  EXPECT_TRUE(pe(oneArrow)->HasDynamicProperties());

  // The same radial dimension is now asked through the two-arrow base, although its own kind has
  // one arrowhead; the rows depend on the object being a dimension and not on its kind.
  Rows two = rowsOf(L"CVnDimension2ArrowPE", o.get());
  EXPECT_EQ(two.namesFrom(baseRows), kTwoArrowRows) << "any dimension kind matches";
  EXPECT_EQ(two.byKey("ExtLine LWeight")->GetType().GetTypeCode(), CVnVariant::kInt32);
  // A later request with the flag set adds the dynamic rows only.
  EXPECT_EQ(rowsOf(L"CVnDimension2ArrowPE", o.get(), true).namesFrom(0), std::vector<std::string>{"Annotative"});
  // An object of another class gets no dimension rows.
  OdDbObjectPtr layer = db->getLayerZeroId().openObject();
  EXPECT_EQ(rowsOf(L"CVnDimension1ArrowPE", layer.get()).count(), 0);
}

// Which entry an arrow block shows: the first name equal ignoring case, else the custom entry; no block, or one
// that does not open, is the closed filled arrowhead.
TEST_F(Bases, ArrowLookup) {
  OdDbObjectId erased = addBlock(L"_Open");
  // The temporary pointer closes the block at the end of the statement. The id stays non-null but
  // no longer opens for an ordinary read, which is the case tried after the loop.
  OdDbObjectPtr(erased.openObject(OdDb::kForWrite))->erase(true);
  struct Case {
    const wchar_t* block;  // null: the null id
    const char* shows;
  } const cases[] = {
      {nullptr, "Closed filled"},     {L"_closedblank", "Closed blank"},
      {L"_SMALL", "Dot small blank"}, {L"_Open90", "Right angle"},
      {L"_Open30", "Open 30"},        {L"MyArrow", "Custom arrow"},
      {L"_User", "Custom arrow"},     {L"_Dot", "Dot"},
  };
  Asked radial = one<OdDbRadialDimension>();
  for (const Case& c : cases) {
    OdDbObjectId block = c.block ? addBlock(c.block) : OdDbObjectId();
    // DIMBLK2 is the variable under test. DIMBLK gets the oblique arrowhead as a decoy: a lookup
    // that fell back to it for the null id would show an oblique arrow where "Closed filled" is
    // expected.
    edit(radial.id, [&](OdDbDimension* d) {
      d->setDimblk2(block);
      d->setDimblk(OdDmUtil::getArrowId(L"_Oblique", db.get()));
    });
    CVnVariant list = radial.read("Arrow");
    EXPECT_EQ(current(list), c.shows) << (c.block ? CVnString(c.block).toUtf8() : "null");
    // The list keeps its full length of 21 entries, tags 0 to 20, whichever entry is current.
    EXPECT_EQ(texts(list).size(), 21u);
    // Erased once its case is done, so the next case does not find this block among the live ones.
    if (c.block) OdDbObjectPtr(block.openObject(OdDb::kForWrite))->erase(true);
  }
  edit(radial.id, [&](OdDbDimension* d) { d->setDimblk2(erased); });
  EXPECT_EQ(current(radial.read("Arrow")), "Closed filled") << "an erased block does not open";
  // A jogged radius dimension draws its arrowhead from DIMBLK1.
  Asked jogged = one<OdDbRadialDimensionLarge>();
  edit(jogged.id, [&](OdDbDimension* d) { d->setDimblk1(OdDmUtil::getArrowId(L"_Dot", db.get())); });
  EXPECT_EQ(current(jogged.read("Arrow")), "Dot");
}

TEST_F(Bases, OneArrowSetter) {
  // This block has to exist before the loop, because one case chooses the custom entry under the
  // name "Marker" and the setter must be able to find it.
  OdDbObjectId user = addBlock(L"Marker");
  // For tags below 20 the tag alone decides: tag 3 with the text "whatever" still gives _Dot. For
  // tag 20, the custom entry, the text is taken as a block name, so "Marker" is written while the
  // plain label "Custom arrow" is accepted without changing the block. Tags -1 and 21 lie just
  // outside the list and are refused.
  struct Case {
    bool jogged;
    CVnVariant chosen;
    int result;
    const wchar_t* block;  // what the arrow variable then holds; null: unchanged
  } const cases[] = {
      {false, element(L"Open", 6), 5100, L"_Open"},         {true, element(L"Open", 6), 5100, L"_Open"},
      {false, element(L"Custom arrow", 20), 5100, nullptr}, {false, element(L"Marker", 20), 5100, L"Marker"},
      {false, element(L"whatever", 3), 5100, L"_Dot"},      {false, element(L"", 20), 5100, nullptr},
      {false, element(L"Beyond", 21), -5001, nullptr},      {false, element(L"Before", -1), -5001, nullptr},
  };
  for (const Case& c : cases) {
    Asked a = c.jogged ? one<OdDbRadialDimensionLarge>() : one<OdDbDiametricDimension>();
    OdDbObjectId oblique = OdDmUtil::getArrowId(L"_Oblique", db.get());
    // Starts with the oblique arrowhead in all three variables and DIMSAH off, so a write to the
    // wrong variable shows up, as does a case that should change nothing but does.
    edit(a.id, [&](OdDbDimension* d) {
      d->setDimsah(false);
      d->setDimblk(oblique);
      d->setDimblk1(oblique);
      d->setDimblk2(oblique);
    });
    EXPECT_EQ(a.write("Arrow", c.chosen), c.result);
    OdDbDimensionPtr d = dim(a.id);
    EXPECT_EQ(d->dimsah(), c.result == 5100) << "DIMSAH on for every accepted value";
    EXPECT_EQ(d->dimblk(), oblique);
    // The jogged radius keeps its arrowhead in DIMBLK1, the diametric dimension in DIMBLK2. The
    // other end must still hold the oblique block after the write.
    OdDbObjectId mine = c.jogged ? d->dimblk1() : d->dimblk2();
    OdDbObjectId other = c.jogged ? d->dimblk2() : d->dimblk1();
    EXPECT_EQ(other, oblique);
    if (c.block) {
      // The SDK gives the name of a built-in arrow without its leading underscore, so the expected
      // name drops it too: "_Open" is compared as "Open", while "Marker" is compared whole. The
      // comparison ignores case and yields 0 for equal names.
      EXPECT_EQ(OdDmUtil::arrowName(mine).iCompare(OdString(c.block)[0] == L'_' ? OdString(c.block).mid(1)
                                                                                : OdString(c.block)),
                0)
          << CVnString(c.block).toUtf8();
    } else {
      EXPECT_EQ(mine, oblique);
    }
  }
  (void)user;
}

// With DIMSAH off, both ends draw DIMBLK. Writing one end must first split the pair: the shared
// arrowhead moves to the end that was not chosen, DIMBLK is cleared and DIMSAH goes on. Otherwise
// changing "Arrow 2" would also change what "Arrow 1" shows.
TEST_F(Bases, TwoArrowSettersSplitTheArrowheads) {
  OdDbObjectId dot = OdDmUtil::getArrowId(L"_Dot", db.get());
  Asked a = two();
  edit(a.id, [&](OdDbDimension* d) {
    d->setDimsah(false);
    d->setDimblk(dot);
  });
  EXPECT_EQ(current(a.read("Arrow 1")), "Dot");
  EXPECT_EQ(current(a.read("Arrow 2")), "Dot");
  EXPECT_EQ(a.write("Arrow 2", a.pick("Arrow 2", 6)), 5100);
  OdDbDimensionPtr d = dim(a.id);
  EXPECT_TRUE(d->dimsah());
  EXPECT_TRUE(d->dimblk().isNull());
  EXPECT_EQ(d->dimblk1(), dot);
  EXPECT_EQ(OdDmUtil::arrowName(d->dimblk2()), OdString(L"Open"));
  // Closes the dimension, which was open for reading, before a later write opens it again.
  d.release();
  EXPECT_EQ(current(a.read("Arrow 1")), "Dot");
  EXPECT_EQ(current(a.read("Arrow 2")), "Open");
  // With DIMSAH on only the chosen end changes.
  EXPECT_EQ(a.write("Arrow 1", a.pick("Arrow 1", 0)), 5100);
  // Tag 0 is the closed filled arrowhead, which is stored as the null id and not as a block.
  EXPECT_TRUE(dim(a.id)->dimblk1().isNull());
  EXPECT_EQ(current(a.read("Arrow 2")), "Open");

  // The custom entry splits and writes no block; a tag beyond the table changes nothing at all.
  Asked b = two();
  edit(b.id, [&](OdDbDimension* e) {
    e->setDimsah(false);
    e->setDimblk(dot);
  });
  // The tag has to be checked before the split. If the split came first, a refused value would
  // still leave DIMSAH on and DIMBLK cleared.
  EXPECT_EQ(b.write("Arrow 1", element(L"Beyond", 21)), -5001);
  EXPECT_FALSE(dim(b.id)->dimsah());
  EXPECT_EQ(dim(b.id)->dimblk(), dot);
  // Choosing "Custom arrow" by its own label names no block, so both ends keep the dot they shared
  // before, now held in DIMBLK1 and DIMBLK2 separately.
  EXPECT_EQ(b.write("Arrow 1", b.pick("Arrow 1", 20)), 5100);
  d = dim(b.id);
  EXPECT_TRUE(d->dimsah());
  EXPECT_EQ(d->dimblk1(), dot);
  EXPECT_EQ(d->dimblk2(), dot);
  d.release();
  // An empty name goes to the SDK like any other and names the default arrowhead.
  EXPECT_EQ(b.write("Arrow 2", element(L"", 20)), 5100);
  EXPECT_TRUE(dim(b.id)->dimblk2().isNull());
}

// The two-state rows: which text shows while the variable is on, and that each tag writes its state.
TEST_F(Bases, TwoStatePairs) {
  using Get = bool (OdDbDimension::*)() const;
  using Set = void (OdDbDimension::*)(bool);
  // The text follows the meaning of the row and not the raw variable. DIMSD1 suppresses the first
  // dimension line, so while it is on the row "DimLine 1" shows "Off"; DIMTOFL forces the line, so
  // its row shows "On". Tags are uniform all the same: 1 writes true and 0 writes false.
  struct Pair {
    bool twoArrow;
    const char* row;
    const char* category;
    Get get;
    Set set;
    const char* onShows;
  } const pairs[] = {
      {true, "DimLine 1", nullptr, &OdDbDimension::dimsd1, &OdDbDimension::setDimsd1, "Off"},
      {true, "DimLine 2", nullptr, &OdDbDimension::dimsd2, &OdDbDimension::setDimsd2, "Off"},
      {true, "ExtLine 1", nullptr, &OdDbDimension::dimse1, &OdDbDimension::setDimse1, "Off"},
      {true, "ExtLine 2", nullptr, &OdDbDimension::dimse2, &OdDbDimension::setDimse2, "Off"},
      {true, "ExtLine fixed", nullptr, &OdDbDimension::dimfxlon, &OdDbDimension::setDimfxlon, "On"},
      {true, "Text outside align", nullptr, &OdDbDimension::dimtoh, &OdDbDimension::setDimtoh, "Off"},
      {true, "Text inside align", nullptr, &OdDbDimension::dimtih, &OdDbDimension::setDimtih, "Off"},
      {true, "DimLine forced", nullptr, &OdDbDimension::dimtofl, &OdDbDimension::setDimtofl, "On"},
      {true, "DimLine inside", nullptr, &OdDbDimension::dimsoxd, &OdDbDimension::setDimsoxd, "Off"},
      {true, "Text inside", nullptr, &OdDbDimension::dimtix, &OdDbDimension::setDimtix, "On"},
      {false, "DimLine forced", nullptr, &OdDbDimension::dimtofl, &OdDbDimension::setDimtofl, "On"},
      {false, "Alt enabled", nullptr, &OdDbDimension::dimalt, &OdDbDimension::setDimalt, "Yes"},
  };
  for (const Pair& p : pairs) {
    Asked a = p.twoArrow ? two() : one<OdDbRadialDimension>();
    std::string where = std::string(p.twoArrow ? "two-arrow " : "one-arrow ") + p.row;
    edit(a.id, [&](OdDbDimension* d) { (d->*p.set)(true); });
    CVnVariant list = a.read(p.row);
    EXPECT_EQ(current(list), p.onShows) << where;
    // Order is by tag, not by text: the entry that turns the variable on comes first even where
    // its text is "Off".
    EXPECT_EQ(list.GetCollection().GetAt(0).GetTag(), CVnVariant(1)) << where << ": the entry of tag 1 first";
    EXPECT_EQ(a.write(p.row, a.pick(p.row, 0)), 5100) << where;
    EXPECT_FALSE((dim(a.id).get()->*p.get)()) << where;
    // Tag 2 is tried while the variable is off, so a setter that took a non-zero tag for true
    // would be caught by the check after it.
    EXPECT_EQ(a.write(p.row, element(L"On", 2)), -5001) << where;
    // The temporary smart pointer lives to the end of the full expression, long enough for the
    // getter called through the member pointer.
    EXPECT_FALSE((dim(a.id).get()->*p.get)()) << where;
    EXPECT_EQ(a.write(p.row, a.pick(p.row, 1)), 5100) << where;
    EXPECT_TRUE((dim(a.id).get()->*p.get)()) << where;
  }
  // The one-arrow base only shows its text alignment: "On" while DIMTOH is on, and DIMTIX for the inside text.
  Asked r = one<OdDbRadialDimension>();
  // DIMTIX and DIMTIH are given opposite values because with equal ones the row could read the
  // wrong variable unnoticed. The text for DIMTOH also runs the other way from the two-arrow base,
  // where the variable being on shows "Off".
  edit(r.id, [](OdDbDimension* d) {
    d->setDimtoh(true);
    d->setDimtix(true);
    d->setDimtih(false);
  });
  EXPECT_EQ(current(r.read("Text outside align")), "On");
  EXPECT_EQ(current(r.read("Text inside align")), "Off");
  EXPECT_TRUE(r.readOnly("Text inside align"));
}

TEST_F(Bases, FixedListsAndTheFitText) {
  Asked a = two();
  edit(a.id, [](OdDbDimension* d) {
    d->setDimtad(3);
    d->setDimjust(2);
    d->setDimatfit(3);
  });
  EXPECT_EQ(current(a.read("Text pos vert")), "JIS");
  EXPECT_EQ(current(a.read("Text pos hor")), "Second extension line");
  EXPECT_EQ(current(a.read("Fit")), "Best fit");
  // Tag 9 is outside the three lists. The two checks further down then show that writing the
  // vertical position moves DIMTAD and leaves DIMJUST at 2.
  for (const char* row : {"Text pos vert", "Text pos hor", "Fit"})
    EXPECT_EQ(a.write(row, element(L"?", 9)), -5001) << row;
  EXPECT_EQ(a.write("Text pos vert", a.pick("Text pos vert", 1)), 5100);
  EXPECT_EQ(dim(a.id)->dimtad(), 1);
  EXPECT_EQ(dim(a.id)->dimjust(), 2);

  Asked r = one<OdDbRadialDimension>();
  // In the one-arrow base "Fit" is a plain text and not a list, so its value is compared directly
  // instead of through its current entry.
  struct Fit {
    int atfit;
    const wchar_t* text;
  } const fits[] = {{0, L"Text and arrows"}, {1, L"Arrows only"}, {3, L"Best fit"}, {4, L""}, {-1, L""}};
  for (const Fit& f : fits) {
    edit(r.id, [&](OdDbDimension* d) { d->setDimatfit(static_cast<OdInt16>(f.atfit)); });
    EXPECT_EQ(r.read("Fit"), CVnVariant(f.text)) << f.atfit;
  }
}

TEST_F(Bases, LinesWeightsAndLinetypes) {
  OdDbObjectId dashed = addLinetype(L"Dashed");
  // Created and erased at once, so that the table holds a record the list has to skip.
  OdDbObjectPtr(addLinetype(L"Gone").openObject(OdDb::kForWrite))->erase(true);
  Asked a = two();
  std::vector<std::string> names = texts(a.read("DimLine LStyle"));
  EXPECT_EQ(names, (std::vector<std::string>{"ByBlock", "ByLayer", "Continuous", "Dashed"})) << "erased left out";
  EXPECT_EQ(current(a.read("ExtLine 1 LStyle")), "ByBlock") << "the null id shows the first record";
  // By the order checked above, index 3 is "Dashed". The whole element is written back, since its
  // tag carries the linetype's object id; the text is only what the user sees.
  CVnVariantCollection list = a.read("ExtLine 2 LStyle").GetCollection();
  EXPECT_EQ(a.write("ExtLine 2 LStyle", CVnVariant(list.GetAt(3))), 5100);
  EXPECT_EQ(dim(a.id)->dimltex2(), dashed);
  EXPECT_EQ(current(a.read("ExtLine 2 LStyle")), "Dashed");
  // Only a linetype record of this drawing.
  EXPECT_EQ(a.write("DimLine LStyle",
                    CVnVariant(CVnVariantCollectionElement(CVnVariant(L"0"), CVnVariant(db->getLayerZeroId())))),
            -5001);
  // The layer's id is valid and opens, but it belongs to another class of record, so the refusal
  // must come before the variable is touched.
  EXPECT_TRUE(dim(a.id)->dimltype().isNull());

  for (const char* row : {"DimLine LWeight", "ExtLine LWeight"}) {
    // A lineweight has to be one of the values in the SDK's enumeration: 35 is among them, 33
    // falls in the gap between 30 and 35. The special value -3 is accepted too.
    EXPECT_EQ(a.write(row, CVnVariant(33)), -5001) << row;
    EXPECT_EQ(a.write(row, CVnVariant(35)), 5100) << row;
    EXPECT_EQ(a.read(row), CVnVariant(35)) << row;
    EXPECT_EQ(a.write(row, CVnVariant(-3)), 5100) << row;
  }
  EXPECT_EQ(a.write("ExtLine ext", CVnVariant(-0.5, true)), -5001);
  // Reading the messages also empties them, so each check sees what was reported since the
  // previous one.
  EXPECT_EQ(messages(), std::vector<std::string>{"Value must be non-negative / Error"});
  EXPECT_EQ(a.write("ExtLine offset", CVnVariant(0.0, true)), 5100);
  // NaN needs a test of its own in the setter: comparisons such as "less than zero" are false for
  // it, so a plain range check would let it through.
  EXPECT_EQ(a.write("ExtLine offset", CVnVariant(NAN, true)), -5001);
  // Discards what the NaN write reported. Without this the silent refusal below could not be told
  // apart from it.
  messages();
  EXPECT_TRUE(a.readOnly("ExtLine fixed length"));
  // The fixed length can be edited only while DIMFXLON is on.
  edit(a.id, [](OdDbDimension* d) { d->setDimfxlon(true); });
  EXPECT_FALSE(a.readOnly("ExtLine fixed length"));
  EXPECT_EQ(a.write("ExtLine fixed length", CVnVariant(0.0, true)), -5001);
  EXPECT_TRUE(messages().empty()) << "refused silently";
  // Zero is the value this row refuses. A negative length is stored as given, unlike the extension
  // and offset rows above, whose rule is "non-negative".
  EXPECT_EQ(a.write("ExtLine fixed length", CVnVariant(-2.0, true)), 5100);
  EXPECT_EQ(dim(a.id)->dimfxl(), -2.0);
}

// The list is kept between reads: each change of the table shows in the next read, and each drawing has its own.
TEST_F(Bases, TheLinetypeListFollowsTheTable) {
  Asked a = two();
  OdDbObjectId dashed, dotted;
  // Renames through a temporary pointer that closes the record when the statement ends, so the
  // next read sees the table with the new name.
  auto rename = [&](OdDbObjectId id, const wchar_t* name) {
    OdDbSymbolTableRecordPtr(OdDbSymbolTableRecord::cast(id.openObject(OdDb::kForWrite).get()))->setName(name);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> names;
    const char* current;
  };
  // Hides the helper function of the same name for the rest of this test.
  const std::vector<std::string> base = {"ByBlock", "ByLayer", "Continuous"};
  // The steps build on one another and must run in this order. Their lambdas capture by reference
  // because the ids are filled in only when an earlier step runs. The last step brings back the
  // names of the "added" step under a different record, while DIMLTYPE still holds the erased one,
  // so the current entry is "ByBlock" and not "Dashed".
  const Step steps[] = {
      {"as loaded", [] {}, base, "ByBlock"},
      {"added", [&] { dashed = addLinetype(L"Dashed"); }, {"ByBlock", "ByLayer", "Continuous", "Dashed"}, "ByBlock"},
      {"chosen",
       [&] { edit(a.id, [&](OdDbDimension* d) { d->setDimltype(dashed); }); },
       {"ByBlock", "ByLayer", "Continuous", "Dashed"},
       "Dashed"},
      {"renamed", [&] { rename(dashed, L"Dash"); }, {"ByBlock", "ByLayer", "Continuous", "Dash"}, "Dash"},
      {"another added",
       [&] { dotted = addLinetype(L"Dotted"); },
       {"ByBlock", "ByLayer", "Continuous", "Dash", "Dotted"},
       "Dash"},
      {"erased",
       [&] { OdDbObjectPtr(dashed.openObject(OdDb::kForWrite))->erase(true); },
       {"ByBlock", "ByLayer", "Continuous", "Dotted"},
       "ByBlock"},
      {"renamed back", [&] { rename(dotted, L"Dashed"); }, {"ByBlock", "ByLayer", "Continuous", "Dashed"}, "ByBlock"},
  };
  for (const Step& s : steps) {
    s.change();
    // The second pass reads with no change in between and must give the same result as the first.
    // Another row is read too, because the names are common to the linetype rows while the current
    // entry belongs to each variable.
    for (int pass = 0; pass < 2; ++pass) {
      CVnVariant list = a.read("DimLine LStyle");
      EXPECT_EQ(texts(list), s.names) << s.what;
      EXPECT_EQ(current(list), s.current) << s.what;
      EXPECT_EQ(texts(a.read("ExtLine 1 LStyle")), s.names) << s.what;
    }
  }
  // A second drawing with a linetype the first one lacks. Reading it and then the first again
  // would expose a kept list that is not tied to its drawing.
  OdDbDatabasePtr other = newDrawing();
  auto hidden = OdDbLinetypeTableRecord::createObject();
  hidden->setName(L"Hidden");
  OdDbSymbolTable::cast(other->getLinetypeTableId().openObject(OdDb::kForWrite).get())->add(hidden.get());
  auto d = OdDbAlignedDimension::createObject();
  // Built by hand because the helper adds its dimension to the fixture's own drawing.
  Asked b{this, L"CVnDimension2ArrowPE", addEntity(other.get(), d.get())};
  EXPECT_EQ(texts(b.read("DimLine LStyle")), (std::vector<std::string>{"ByBlock", "ByLayer", "Continuous", "Hidden"}));
  EXPECT_EQ(texts(a.read("DimLine LStyle")), steps[std::size(steps) - 1].names);
}

TEST_F(Bases, CenterMarkAndExtensionArc) {
  Asked r = one<OdDbRadialDimension>();
  // DIMCEN packs two things into one number: the sign is the kind of mark, the magnitude its size.
  // Tag 1 (line) makes it negative, tag 0 (mark) positive and tag 2 sets zero. So 0.25 with tag 1
  // becomes -0.25. From 0.0 there is no size to keep, and 0.09 is used.
  struct Mark {
    double before;
    int tag;
    int result;
    double after;
  } const marks[] = {{0.25, 1, 5100, -0.25}, {-0.25, 0, 5100, 0.25}, {0.0, 1, 5100, -0.09},
                     {0.0, 0, 5100, 0.09},   {0.25, 2, 5100, 0.0},   {0.25, 3, -5001, 0.25}};
  for (const Mark& m : marks) {
    edit(r.id, [&](OdDbDimension* d) { d->setDimcen(m.before); });
    EXPECT_EQ(r.write("CenterMark", element(L"x", m.tag)), m.result) << m.before << " " << m.tag;
    EXPECT_DOUBLE_EQ(dim(r.id)->dimcen(), m.after) << m.before << " " << m.tag;
  }
  edit(r.id, [](OdDbDimension* d) { d->setDimcen(-0.25); });
  EXPECT_EQ(current(r.read("CenterMark")), "Line");
  // The size is shown without its sign, and writing it must restore the sign: from -0.25, a new
  // size of 0.5 is stored as -0.5, so the mark stays a line.
  EXPECT_EQ(r.read("CenterMark size"), CVnVariant(0.25, true));
  EXPECT_EQ(r.write("CenterMark size", CVnVariant(0.5, true)), 5100);
  EXPECT_DOUBLE_EQ(dim(r.id)->dimcen(), -0.5);
  // Zero is refused here although DIMCEN itself may be zero, since through this row it would
  // switch the mark off.
  for (double bad : {0.0, -1.0, double(NAN)}) {
    EXPECT_EQ(r.write("CenterMark size", CVnVariant(bad, true)), -5001);
    EXPECT_EQ(messages(), std::vector<std::string>{"Value must be positive / Error"});
  }
  // With no mark there is no size to edit.
  edit(r.id, [](OdDbDimension* d) { d->setDimcen(0.0); });
  EXPECT_TRUE(r.readOnly("CenterMark size"));

  EXPECT_EQ(current(r.read("Ext line")), "Off");
  EXPECT_EQ(r.write("Ext line", r.pick("Ext line", 1)), 5100);
  EXPECT_TRUE(OdDbRadialDimension::cast(r.id.openObject().get())->extArcOn());
  EXPECT_EQ(r.write("Ext line", element(L"On", 4)), -5001);
  Asked dia = one<OdDbDiametricDimension>();
  EXPECT_EQ(dia.write("Ext line", dia.pick("Ext line", 1)), 5100);
  EXPECT_EQ(current(dia.read("Ext line")), "On");
  Asked jog = one<OdDbRadialDimensionLarge>();
  // The jogged radius has no extension arc, so the row exists but its value is empty, and tag 1,
  // valid for the other two kinds, is refused.
  EXPECT_TRUE(jog.read("Ext line").IsEmpty());
  EXPECT_EQ(jog.write("Ext line", element(L"On", 1)), -5001);

  // The measurement comes from the geometry: moving the chord point to 12.5 along Y gives a radius
  // of 12.5.
  edit(r.id, [](OdDbDimension* d) { OdDbRadialDimension::cast(d)->setChordPoint(OdGePoint3d(0, 12.5, 0)); });
  EXPECT_EQ(r.read("Measurement"), CVnVariant(12.5, true));
  EXPECT_TRUE(r.readOnly("Measurement"));
}

// The precision samples of each unit format, primary and alternate, and the unit lists' current entries.
TEST_F(Bases, PrecisionSamplesPerFormat) {
  const std::vector<std::string> decimal = {"0",       "0.0",      "0.00",      "0.000",     "0.0000",
                                            "0.00000", "0.000000", "0.0000000", "0.00000000"};
  const std::vector<std::string> scientific = {"0E+01",        "0.0E+01",       "0.00E+01",
                                               "0.000E+01",    "0.0000E+01",    "0.00000E+01",
                                               "0.000000E+01", "0.0000000E+01", "0.00000000E+01"};
  const std::vector<std::string> engineering = {"0'-0\"",      "0'-0\"",       "0'-00\"",
                                                "0'-000\"",    "0'-0000\"",    "0'-00000\"",
                                                "0'-000000\"", "0'-0000000\"", "0'-00000000\""};
  const std::vector<std::string> architectural = {"0'-0\"",      "0'-0 1/2\"",   "0'-0 1/4\"",
                                                  "0'-0 1/8\"",  "0'-0 1/16\"",  "0'-0 1/32\"",
                                                  "0'-0 1/64\"", "0'-0 1/128\"", "0'-0 1/256\""};
  const std::vector<std::string> fractional = {"0",      "0 1/2",  "0 1/4",   "0 1/8",  "0 1/16",
                                               "0 1/32", "0 1/64", "0 1/128", "0 1/256"};
  // A format outside the table still gives a list of nine entries, so precisions 0 to 8 keep their
  // places.
  const std::vector<std::string> none(9, "");
  // The same number can mean different formats on the two sides: 6 gives engineering samples for
  // the primary units and architectural for the alternate ones, 7 architectural and fractional. A
  // null alternate leaves that side out, because there the result depends on the drawing's LUNITS,
  // set further down.
  struct Case {
    int format;
    const std::vector<std::string>* primary;
    const std::vector<std::string>* alternate;
  } const cases[] = {{1, &scientific, &scientific},
                     {2, &decimal, &decimal},
                     {3, &engineering, &engineering},
                     {4, &architectural, &architectural},
                     {5, &fractional, &fractional},
                     {6, &engineering, &architectural},
                     {7, &architectural, &fractional},
                     {8, &decimal, &decimal},
                     {0, &none, nullptr},
                     {9, &none, nullptr}};
  Asked r = one<OdDbRadialDimension>();
  for (const Case& c : cases) {
    edit(r.id, [&](OdDbDimension* d) {
      d->setDimlunit(static_cast<OdInt16>(c.format));
      d->setDimaltu(static_cast<OdInt16>(c.format));
      d->setDimdec(3);
      d->setDimaltd(3);
      d->setDimalt(true);
    });
    EXPECT_EQ(texts(r.read("Precision")), *c.primary) << c.format;
    // The index equals the number of decimals. It identifies the entry even where two samples
    // share a text, as the first two engineering ones do.
    EXPECT_EQ(r.read("Precision").GetCollection().GetCurrentIndex(), 3);
    if (c.alternate) {
      EXPECT_EQ(texts(r.read("Alt precision")), *c.alternate) << c.format;
    }
  }
  edit(r.id, [](OdDbDimension* d) { d->setDimlunit(6); });
  // DIMLUNIT 6 has precision samples but no entry in the unit list, so the list shows "(none)".
  // DIMALTU 8 does the same below.
  EXPECT_EQ(current(r.read("Dim UnitSystem")), "(none)");
  edit(r.id, [](OdDbDimension* d) { d->setDimlunit(4); });
  EXPECT_EQ(current(r.read("Dim UnitSystem")), "Architectural");
  // DIMDEC is still 3 from the loop, so the fourth architectural sample is current.
  EXPECT_EQ(current(r.read("Precision")), "0'-0 1/8\"");
  EXPECT_FALSE(r.readOnly("Fractional type"));
  edit(r.id, [](OdDbDimension* d) { d->setDimaltu(8); });
  EXPECT_EQ(current(r.read("Alt format")), "(none)");
  // The drawing's linear units stand for a format outside the table.
  edit(r.id, [](OdDbDimension* d) { d->setDimaltu(12); });
  // LUNITS has its own mapping to samples here: 1 gives the decimal ones, while DIMLUNIT or
  // DIMALTU 1 gives the scientific ones.
  db->setLUNITS(1);
  EXPECT_EQ(texts(r.read("Alt precision")), decimal);
  db->setLUNITS(9);
  EXPECT_EQ(texts(r.read("Alt precision")), none);

  for (const char* row : {"Precision", "Alt precision", "Dim UnitSystem", "Alt format", "Fractional type"})
    EXPECT_EQ(r.write(row, element(L"?", 11)), -5001) << row;
  // The tag of a precision entry is the number of decimals itself, and the tag of a unit entry is
  // the format number stored.
  EXPECT_EQ(r.write("Precision", r.pick("Precision", 2)), 5100);
  EXPECT_EQ(dim(r.id)->dimdec(), 2);
  EXPECT_EQ(r.write("Dim UnitSystem", r.pick("Dim UnitSystem", 2)), 5100);
  EXPECT_EQ(dim(r.id)->dimlunit(), 2);
  // Stacking of fractions applies to format 4, checked above, and not to decimal units.
  EXPECT_TRUE(r.readOnly("Fractional type"));
  EXPECT_EQ(r.write("Alt format", r.pick("Alt format", 7)), 5100);
  EXPECT_EQ(dim(r.id)->dimaltu(), 7);
}

TEST_F(Bases, AlternateUnits) {
  Asked r = one<OdDbRadialDimension>();
  // These rows can be edited only while DIMALT is on. The row that switches it is left out and
  // must stay editable, or alternate units could not be turned on from the palette.
  const char* const alternate[] = {"Alt format",
                                   "Alt precision",
                                   "Alt round",
                                   "Alt scale",
                                   "Alt prefix",
                                   "Alt suffix",
                                   "Alt suppress leading zeros",
                                   "Alt suppress trailing zeros",
                                   "Alt suppress zeros feet",
                                   "Alt suppress zeros inches"};
  for (const char* row : alternate) EXPECT_TRUE(r.readOnly(row)) << row;
  EXPECT_FALSE(r.readOnly("Alt enabled"));
  edit(r.id, [](OdDbDimension* d) { d->setDimalt(true); });
  for (const char* row : alternate) EXPECT_FALSE(r.readOnly(row)) << row;

  // The linear scale refuses zero but takes a negative factor, which is stored. The rounding value
  // has the opposite rule: zero passes and a negative one is refused.
  EXPECT_EQ(r.write("Dim scale linear", CVnVariant(0.0, true)), -5001);
  EXPECT_EQ(messages(), std::vector<std::string>{"Value must be non-zero / Error"});
  EXPECT_EQ(r.write("Dim scale linear", CVnVariant(-2.0, true)), 5100);
  EXPECT_FALSE(r.read("Dim scale linear").GetDoubleFlag());
  EXPECT_EQ(r.write("Alt round", CVnVariant(-0.5, true)), -5001);
  EXPECT_EQ(r.write("Alt round", CVnVariant(0.0, true)), 5100);
  EXPECT_EQ(r.write("Alt scale", CVnVariant(0.0, true)), -5001);
  EXPECT_EQ(r.write("Alt scale", CVnVariant(25.4, true)), 5100);
  EXPECT_FALSE(r.read("Alt scale").GetDoubleFlag());
  // Two messages for the two refusals since the last check, the negative rounding and the zero
  // scale; the accepted writes add none.
  EXPECT_EQ(messages().size(), 2u);
  // A text is the wrong type of value and is turned away without a message, even though it reads
  // as a number.
  EXPECT_EQ(r.write("Alt scale", CVnVariant(L"25.4")), -5001);
  EXPECT_TRUE(messages().empty());

  // In DIMAPOST the brackets stand for the measured value, with the prefix before them and the
  // suffix after; without brackets the whole string is the suffix. So "mm" with prefix "A" becomes
  // "A[]mm", and "mm" with suffix "cm" becomes "[]cm". The part that is not written must survive,
  // as the "A" does in the last case.
  struct Post {
    const wchar_t* before;
    const char* row;
    const wchar_t* part;
    const wchar_t* after;
  } const posts[] = {{L"mm", "Alt prefix", L"A", L"A[]mm"},
                     {L"mm", "Alt suffix", L"cm", L"[]cm"},
                     {L"A[]mm", "Alt suffix", L"cm", L"A[]cm"}};
  for (const Post& p : posts) {
    edit(r.id, [&](OdDbDimension* d) { d->setDimapost(p.before); });
    EXPECT_EQ(r.write(p.row, CVnVariant(p.part)), 5100);
    EXPECT_EQ(dim(r.id)->dimapost(), OdString(p.after)) << p.row;
  }
}

// Feet and inches of every byte: the code in the two lowest bits after each choice, the other bits kept.
TEST_F(Bases, FeetAndInchesOfEachByte) {
  using GetByte = OdUInt8 (OdDbDimension::*)() const;
  using SetByte = void (OdDbDimension::*)(OdUInt8);
  struct Byte {
    bool twoArrow;
    const char* feet;
    const char* inches;
    const char* category;
    GetByte get;
    SetByte set;
  } const bytes[] = {
      {false, "Suppress zero feet", "Suppress zero inches", nullptr, &OdDbDimension::dimzin, &OdDbDimension::setDimzin},
      {false, "Tolerance suppress zero feet", "Tolerance suppress zero inches", nullptr, &OdDbDimension::dimtzin,
       &OdDbDimension::setDimtzin},
      {false, "Alt tolerance suppress zero feet", "Alt tolerance suppress zero inches", nullptr,
       &OdDbDimension::dimalttz, &OdDbDimension::setDimalttz},
      {false, "Alt suppress zeros feet", "Alt suppress zeros inches", nullptr, &OdDbDimension::dimaltz,
       &OdDbDimension::setDimaltz},
  };
  // code before, feet row?, tag, code after.
  const int transitions[][4] = {{1, 1, 1, 3}, {2, 1, 1, 0}, {0, 1, 1, 0}, {3, 1, 1, 3}, {0, 1, 0, 2}, {3, 1, 0, 1},
                                {1, 1, 0, 1}, {2, 1, 0, 2}, {1, 0, 1, 2}, {3, 0, 1, 0}, {0, 0, 1, 0}, {2, 0, 1, 2},
                                {0, 0, 0, 3}, {2, 0, 0, 1}, {1, 0, 0, 1}, {3, 0, 0, 3}, {0, 1, 7, 2}};
  // Indexed by the code in the two lowest bits. Code 0 suppresses both zeros, 1 keeps both, 2
  // suppresses inches alone and 3 feet alone. Choosing "Yes" for feet from code 1 must therefore
  // give 3, and from code 2 it gives 0. The inches row changes its own half in the same way.
  const char* showsFeet[] = {"Yes", "No", "No", "Yes"};
  const char* showsInches[] = {"Yes", "No", "Yes", "No"};
  Asked r = one<OdDbRadialDimension>();
  // Needed for the alternate rows, which are read-only while DIMALT is off.
  edit(r.id, [](OdDbDimension* d) { d->setDimalt(true); });
  for (const Byte& b : bytes)
    for (const auto& t : transitions) {
      // The 12 sets bits 4 and 8, which belong to leading and trailing zeros. Starting from code 1
      // the byte is 13, and "Yes" for feet must make it 15; a setter that stored the bare code
      // would leave 3.
      edit(r.id, [&](OdDbDimension* d) { (d->*b.set)(static_cast<OdUInt8>(12 | t[0])); });
      EXPECT_EQ(current(r.read(b.feet)), showsFeet[t[0]]) << b.feet << " " << t[0];
      EXPECT_EQ(current(r.read(b.inches)), showsInches[t[0]]) << b.inches << " " << t[0];
      const char* row = t[1] ? b.feet : b.inches;
      // The text is left blank because the tag decides. Tag 1 means suppress; the last transition
      // shows that tag 7 acts like tag 0.
      EXPECT_EQ(r.write(row, element(L"", t[2])), 5100) << row;
      EXPECT_EQ((dim(r.id).get()->*b.get)(), 12 | t[3]) << row << " from " << t[0] << " tag " << t[2];
    }
  for (const Byte& b : bytes) {
    EXPECT_FALSE(r.readOnly(b.feet)) << b.feet;
  }
  // The alternate tolerance's leading and trailing zeros on DIMALTTZ.
  edit(r.id, [](OdDbDimension* d) { d->setDimalttz(12); });
  // The tag names the bit of the row: 4 for leading zeros, 8 for trailing ones. "No" clears bit 4
  // of 12 and leaves 8.
  EXPECT_EQ(r.write("Alt tolerance suppress leading zeros", element(L"No", 4)), 5100);
  EXPECT_EQ(dim(r.id)->dimalttz(), 8);
  EXPECT_EQ(r.write("Alt suppress trailing zeros", element(L"Yes", 8)), 5100);
  // Masked, because the loop above left other bits set in DIMALTZ.
  EXPECT_EQ(dim(r.id)->dimaltz() & 8, 8);
  EXPECT_EQ(current(r.read("Alt tolerance precision")), "0.00");
  EXPECT_TRUE(r.readOnly("Alt tolerance precision")) << "no tolerance";
  // The tolerance rows need DIMTOL on. Limits are a separate mode, and with DIMLIM on and DIMTOL
  // off the row goes back to read-only.
  edit(r.id, [](OdDbDimension* d) { d->setDimtol(true); });
  EXPECT_FALSE(r.readOnly("Alt tolerance precision"));
  edit(r.id, [](OdDbDimension* d) {
    d->setDimlim(true);
    d->setDimtol(false);
  });
  EXPECT_TRUE(r.readOnly("Alt tolerance precision")) << "limits keep it read-only";
}

}  // namespace

namespace {
// The arrow list is kept per language and current entry: it must follow the catalogue the module was loaded under
// (the test catalogue and the plain one in one process), a block renamed under the dimension, and a custom block.
TEST_F(Bases, TheKeptArrowListFollowsLanguageAndBlocks) {
  Asked radial = one<OdDbRadialDimension>();
  // The dimension keeps this one block id throughout; the steps change just the block's name. A
  // list kept by id alone would go on showing "Dot" after the rename.
  OdDbObjectId block = addBlock(L"_Dot");
  edit(radial.id, [&](OdDbDimension* d) { d->setDimblk2(block); });
  auto rename = [&](const wchar_t* name) { OdDbBlockTableRecordPtr(block.openObject(OdDb::kForWrite))->setName(name); };
  // Translates when called, so the expected text follows the catalogue installed at that step.
  auto shown = [](const char* key) { return QCoreApplication::translate("property_values", key).toStdString(); };
  std::unique_ptr<CatalogueScope> scope;
  // Steps run in order on the same block, and a name or catalogue stays in force until a later
  // step replaces it. "plain again" thus still expects the small dot set one step before.
  struct Step {
    const char* what;
    const wchar_t* blockName;  // null: unchanged
    int catalogue;             // 1 reloads the module under the test catalogue, -1 under none, 0 leaves it
    const char* shows;
  } const steps[] = {
      {"plain", nullptr, 0, "Dot"},
      {"test catalogue", nullptr, 1, "Dot"},
      {"renamed to a custom block", L"MyArrow", 0, "Custom arrow"},
      {"renamed to another arrow", L"_Small", 0, "Dot small blank"},
      {"plain again", nullptr, -1, "Dot small blank"},
      {"renamed back", L"_DOT", 0, "Dot"},
  };
  bool translated = false;
  for (const Step& s : steps) {
    if (s.catalogue != 0) {
      // The old scope has to be gone before the new one is built. Assigning directly would
      // construct the new one first and destroy the old one after it, undoing part of what had
      // just been set up.
      scope.reset();
      scope = std::make_unique<CatalogueScope>(s.catalogue > 0);
    }
    if (s.blockName) rename(s.blockName);
    // Remembers whether a translation was seen at some step. Without it a catalogue that failed to
    // load would pass unnoticed, since expected and shown texts would both be the plain keys.
    translated = translated || shown("Dot") != "Dot";
    CVnVariant list = radial.read("Arrow");
    EXPECT_EQ(current(list), shown(s.shows)) << s.what;
    const std::vector<std::string> all = texts(list);
    // Fatal, because the two checks after it index into the list.
    ASSERT_EQ(all.size(), 21u) << s.what;
    // The two ends of the list are checked besides the current entry, so a list kept from the
    // previous language is caught even where the current text was refreshed.
    EXPECT_EQ(all[20], shown("Custom arrow")) << s.what;
    EXPECT_EQ(all[0], shown("Closed filled")) << s.what;
  }
  EXPECT_TRUE(translated) << "the test catalogue translates the arrow labels";
}
}  // namespace
