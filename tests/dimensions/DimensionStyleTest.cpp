// The dimension-style record's 95 read-only rows and what each answers.
#include <map>
#include <set>

#include "DbLinetypeTable.h"
#include "DimensionFixture.h"
#include "VnTestCatalogue.h"

namespace {
using namespace vndimtest;

// Checks the property rows a dimension-style record serves, by changing the record and reading the
// rows back by name. Every test works on one style, named Shop, whose id the set-up stores. The
// edit helper opens the record for write and lets go of it on return. The read helpers then open
// it afresh and request new rows, so a value comes from the record's present state. Later tests go
// round these helpers on purpose, holding one set of rows over several reads or keeping the record
// open for write, to check values the rows keep between reads.
class DimensionStyle : public DimensionTest {
 protected:
  void SetUp() override {
    DimensionTest::SetUp();
    id = addStyle(L"Shop");
  }
  // The pointer lives only as long as this call, so the record is no longer held for write when a
  // later read opens it. The change takes effect inside f, so f must not keep the raw pointer.
  void styleEdit(const std::function<void(OdDbDimStyleTableRecord*)>& f) {
    OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::cast(id.openObject(OdDb::kForWrite).get());
    f(r.get());
  }
  // Each call opens the record and asks for the rows again, so two calls share no row list. A test
  // that needs several rows from one request must call requestRows itself.
  CVnVariant value(const char* row) {
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    return get(o.get(), rows.find(CVnString(QString::fromUtf8(row))));
  }
  // An element's text and tag.
  std::pair<std::string, CVnVariant> element(const char* row) {
    CVnVariant v = value(row);
    // EXPECT is used because an ASSERT can only return from a void function. After a wrong type
    // the code still goes on to read the element, and the row name in the message tells which row
    // it was.
    EXPECT_EQ(v.GetType(), CVnVariant::kCollectionElement) << row;
    CVnVariantCollectionElement e = v.GetCollectionElement();
    return {e.GetValue().GetString().toUtf8(), e.GetTag()};
  }
  OdDbObjectId id;
};

TEST_F(DimensionStyle, FlatReadOnlyUntranslatedRows) {
  OdDbObjectPtr o = id.openObject();
  CVnPropertyPEImpl* pe = extensionOf(o.get());
  ASSERT_NE(pe, nullptr);
  // The extension must report the base class descriptor exactly. A derived class that registered a
  // descriptor of its own would not pass.
  EXPECT_EQ(pe->isA(), CVnPropertyBase::desc()) << "no run-time class of its own";
  EXPECT_EQ(pe->GetClassName(o.get()), CVnString(L"DimensionStyle"));
  Rows rows = requestRows(o.get());
  ASSERT_EQ(rows.count(), 95);
  EXPECT_EQ(rows.names().front(), "Start arrow");
  // The odd spelling is the row's real name. Lookups elsewhere in these tests use the same text,
  // so a change of spelling must be made in all of them together.
  EXPECT_EQ(rows.names()[1], "End errow");
  EXPECT_EQ(rows.names().back(), "DimensionStyleName");
  // Counts the rows by type code. The expected counts add up to the row total: 19 + 18 + 46 + 4 +
  // 4 + 4 = 95, so a new row changes both this map and the count above.
  std::map<int, int> types;
  // A set drops duplicates, so its final size of 95 proves that the names are unique. The other
  // tests depend on that, as they find rows by name alone.
  std::set<std::string> names;
  for (int i = 0; i < rows.count(); ++i) {
    CVnPropertyDescription* d = rows.at(i);
    ++types[d->GetType().GetTypeCode()];
    names.insert(d->GetName().toUtf8());
    EXPECT_EQ(d->GetCategory(), CVnString(L"General"));
    EXPECT_EQ(d->GetSetMethod(), nullptr);
    EXPECT_TRUE(d->GetIsReadOnlyMethod()(o.get(), d));
    EXPECT_TRUE(d->GetIcon().isEmpty() && d->GetDarkIcon().isEmpty());
    // A getter given no object, or an object of another class such as layer 0, must answer an
    // empty variant instead of reading it as a dimension style.
    EXPECT_TRUE(get(nullptr, d).IsEmpty());
    EXPECT_TRUE(get(db->getLayerZeroId().objectUnopened(), d).IsEmpty());
  }
  EXPECT_EQ(names.size(), 95u);
  EXPECT_EQ(types, (std::map<int, int>{{2, 19}, {3, 18}, {4, 46}, {5, 4}, {7, 4}, {8, 4}}));
  EXPECT_EQ(requestRows(o.get(), nullptr, true).count(), 0) << "the flag counts once the rows exist";
}

TEST_F(DimensionStyle, Arrowheads) {
  OdDbObjectId dot = addBlock(L"_DOT");
  OdDbObjectId mine = addBlock(L"Marker");
  // DIMBLK1 is left unset. With DIMSAH off and DIMBLK set to the dot, the start arrow still shows
  // an empty text and tag 0, while the end arrow shows DIMBLK2. So neither DIMBLK nor DIMSAH
  // steers these rows.
  styleEdit([&](OdDbDimStyleTableRecord* r) {
    r->setDimsah(false);
    r->setDimblk(dot);
    r->setDimblk2(dot);
    r->setDimldrblk(mine);
  });
  EXPECT_EQ(element("Start arrow"), std::make_pair(std::string(), CVnVariant(0))) << "DIMBLK is not read";
  // A name that matches a known arrow loses its leading underscore and carries that arrow's index:
  // _DOT gives DOT and 3. Another block keeps its full name and gets 21, as Marker does in the
  // leader row.
  EXPECT_EQ(element("End errow"), std::make_pair(std::string("DOT"), CVnVariant(3)));
  EXPECT_EQ(element("Leader arrow"), std::make_pair(std::string("Marker"), CVnVariant(21)));
  // Each read follows the record and the blocks, one row's value after another's.
  struct Step {
    // The steps build on each other, so their order matters: each one starts from the record and
    // block names the one before left. Both rows are checked after every step, the changed one and
    // the one that should have stayed.
    const char* what;
    std::function<void()> change;
    std::pair<std::string, CVnVariant> end, leader;
  } const steps[] = {
      {"end arrow custom",
       [&] { styleEdit([&](OdDbDimStyleTableRecord* r) { r->setDimblk2(mine); }); },
       {"Marker", CVnVariant(21)},
       {"Marker", CVnVariant(21)}},
      {"block renamed",
       [&] {
         // Only the block is touched here, not the style, so the row must look the name up again
         // at each read. The temporary pointer ends with the statement, so the block is not held
         // for write when the rows are read.
         OdDbBlockTableRecordPtr(OdDbBlockTableRecord::cast(mine.openObject(OdDb::kForWrite).get()))->setName(L"Flag");
       },
       {"Flag", CVnVariant(21)},
       {"Flag", CVnVariant(21)}},
      {"renamed to an arrow",
       [&] {
         // The same block moves from 21 to 6 by its name alone, which shows that an arrow is
         // recognised by block name and not by object id.
         OdDbBlockTableRecordPtr(OdDbBlockTableRecord::cast(mine.openObject(OdDb::kForWrite).get()))->setName(L"_Open");
       },
       {"Open", CVnVariant(6)},
       {"Open", CVnVariant(6)}},
      {"end arrow back",
       [&] { styleEdit([&](OdDbDimStyleTableRecord* r) { r->setDimblk2(dot); }); },
       {"DOT", CVnVariant(3)},
       {"Open", CVnVariant(6)}},
  };
  for (const Step& st : steps) {
    st.change();
    EXPECT_EQ(element("End errow"), st.end) << st.what;
    EXPECT_EQ(element("Leader arrow"), st.leader) << st.what;
  }
  // The text comes from DIMFXLON and the tag from DIMFXL, each on its own: off with 2.5 gives No
  // and 2.5. Going on, off and on again checks that an element shown earlier does not stick.
  for (bool on : {true, false, true})
    for (double length : {1.0, 2.5}) {
      styleEdit([&](OdDbDimStyleTableRecord* r) {
        r->setDimfxlon(on);
        r->setDimfxl(length);
      });
      EXPECT_EQ(element("ExtLineDimensionsOffsetFixedLength_Length"),
                std::make_pair(std::string(on ? "Yes" : "No"), CVnVariant(length, true)))
          << on << " " << length;
    }
}

TEST_F(DimensionStyle, StoredAndWorkedOutValues) {
  OdDbObjectId dashed = addLinetype(L"Dashed");
  // Values are chosen so that a stored number and the answer worked out from it can be told apart.
  // A negative DIMLFAC gives Yes for following the sheet while the scale factor row still shows
  // -2.0. A negative DIMGAP gives a framed text while the offset row still shows -0.09.
  styleEdit([&](OdDbDimStyleTableRecord* r) {
    r->setDimzin(12);
    r->setDimazin(3);
    r->setDimpost(L"<>\\Xmm");
    r->setDimapost(L"[] in");
    r->setDimlfac(-2.0);
    r->setDimgap(-0.09);
    r->setDimtih(true);
    r->setDimtoh(false);
    r->setDimtfill(1);
    r->setDimfxlon(false);
    r->setDimfxl(1.0);
    r->setDimscale(0.0);
    r->setDimltex1(dashed);
    r->setDimdsep(L',');
    r->setDimupt(true);
    r->setDimtofl(false);
    r->setDimjust(4);
  });
  struct Case {
    // Several rows answer from one variable without splitting it. Both linear zero rows return the
    // whole 12, and the dual prefix and suffix rows both return the whole text "[] in". The After
    // and Below rows depend on the \X in DIMPOST, so here they are No and Yes.
    const char* row;
    CVnVariant expected;
  } const cases[] = {
      {"Linear Dimensions Hide leading zeros", CVnVariant(12)},
      {"Linear Dimensions Hide zeros inches", CVnVariant(12)},
      {"Angular Hide trailing zeros", CVnVariant(3)},
      {"Dual Dimensions After primary units", CVnVariant(L"No")},
      {"Dual Dimensions Below primary units", CVnVariant(L"Yes")},
      {"Dual Dimensions Prefix", CVnVariant(L"[] in")},
      {"Dual Dimensions Suffix", CVnVariant(L"[] in")},
      {"Linear Dimensions Prefix", CVnVariant(L"<>\\Xmm")},
      {"LinearDimensionsFollowSheet", CVnVariant(L"Yes")},
      {"LinearDimensionsScaleFactor", CVnVariant(-2.0, true)},
      {"TextDimensionTextFrameDimensionText", CVnVariant(L"Yes")},
      {"TextDimensionTextOffsetFromDimLine", CVnVariant(-0.09, true)},
      {"ToleranceSettingsCalculation", CVnVariant(4)},
      {"TextDimensionTextAlignmentUseISOStandard", CVnVariant(1)},
      {"TextDimensionTextAlignmentAlignWithWimensionLines", CVnVariant(1)},
      {"FitScaleFactor", CVnVariant(0.0, true)},
      {"FitScaleDimensionsAccordingToSheet", CVnVariant(0.0, true)},
      {"LineDimensionsStyle", CVnVariant()},
      {"ExtLineDimensionsLine1", CVnVariant(dashed)},
      {"LinearDimensionsDecimalSeparator", CVnVariant(L",")},
      {"FitDimensionLinesBetweenExtensionLines", CVnVariant(L"Yes")},
      {"FitSpecifyTextPlacement", CVnVariant(L"No")},
      {"TextDimensionTextHorizontalPostion", CVnVariant(4)},
      {"Dual Dimensions Precision", CVnVariant(2)},
      {"DimensionStyleName", CVnVariant(L"Shop")},
  };
  for (const Case& c : cases) EXPECT_EQ(value(c.row), c.expected) << c.row;
  // Fill mode 1 answers a colour whose method is foreground. Only the method is compared, so this
  // check stands outside the table of whole values.
  EXPECT_TRUE(value("TextDimensionTextFill").GetColor().colorMethod() == OdCmEntityColor::kForeground);
  // With the fixed length switched off the text is No, but the tag still carries the stored length
  // 1.0.
  EXPECT_EQ(element("ExtLineDimensionsOffsetFixedLength_Length"),
            std::make_pair(std::string("No"), CVnVariant(1.0, true)));
}

TEST_F(DimensionStyle, ToleranceMethodAlignmentAndFill) {
  struct Method {
    // The code is worked out from five variables. Limits together with tolerance give 3, tolerance
    // with equal plus and minus values gives 1, and with unequal ones 2. With both switches off,
    // the sign of DIMGAP decides between 0 and 4.
    bool tol, lim;
    double tp, tm, gap;
    int code;
  } const methods[] = {{true, true, 0.1, 0.2, 0.09, 3},
                       {true, false, 0.1, 0.1, 0.09, 1},
                       {true, false, 0.1, 0.2, 0.09, 2},
                       {false, false, 0.1, 0.2, 0.09, 0},
                       {false, false, 0.1, 0.2, -0.09, 4}};
  for (const Method& m : methods) {
    // All five variables are set for every case, so nothing is left over from the case before.
    styleEdit([&](OdDbDimStyleTableRecord* r) {
      r->setDimtol(m.tol);
      r->setDimlim(m.lim);
      r->setDimtp(m.tp);
      r->setDimtm(m.tm);
      r->setDimgap(m.gap);
    });
    EXPECT_EQ(value("ToleranceSettingsCalculation"), CVnVariant(m.code)) << m.code;
  }
  // Each entry is DIMTIH, DIMTOH and the expected code. DIMTIH on gives 1 whatever DIMTOH is. Only
  // when it is off does DIMTOH matter: on gives 0, off gives 2.
  const int alignment[][3] = {{1, 1, 1}, {1, 0, 1}, {0, 1, 0}, {0, 0, 2}};
  for (const auto& a : alignment) {
    styleEdit([&](OdDbDimStyleTableRecord* r) {
      r->setDimtih(a[0] != 0);
      r->setDimtoh(a[1] != 0);
    });
    EXPECT_EQ(value("TextDimensionTextAlignmentAlignHorizontally"), CVnVariant(a[2]));
  }
  OdCmColor blue;
  blue.setColorIndex(5);
  // The fill colour is set to index 5 in every case, so the mode alone decides. Only mode 2 shows
  // that colour; 0 and the unlisted mode 3 both answer no colour.
  const std::pair<int, OdCmEntityColor::ColorMethod> fills[] = {
      {0, OdCmEntityColor::kNone}, {2, OdCmEntityColor::kByACI}, {3, OdCmEntityColor::kNone}};
  for (const auto& f : fills) {
    styleEdit([&](OdDbDimStyleTableRecord* r) {
      r->setDimtfill(static_cast<OdInt16>(f.first));
      r->setDimtfillclr(blue);
    });
    EXPECT_EQ(value("TextDimensionTextFill").GetColor().colorMethod(), f.second) << f.first;
  }
  // The search for \X is case sensitive. A lower-case \x does not put the dual dimension below, so
  // Below is No and After is Yes.
  styleEdit([](OdDbDimStyleTableRecord* r) { r->setDimpost(L"\\x"); });
  EXPECT_EQ(value("Dual Dimensions Below primary units"), CVnVariant(L"No"));
  EXPECT_EQ(value("Dual Dimensions After primary units"), CVnVariant(L"Yes"));
}

// Rows keep the last text and element they showed: each palette still shows what the record holds now, for one
// record changed between palettes and for two records read in turn.
TEST_F(DimensionStyle, KeptValuesFollowTheRecords) {
  // A second style with its default values. Reading it between two reads of Shop would show a text
  // carried over from one record to the other.
  const OdDbObjectId other = addStyle(L"Other");
  OdDbObjectId dot = addBlock(L"_DOT");
  // The expected lists below follow this order, entry by entry, and need seven values each because
  // the comparison loop runs over the values read.
  const char* const shown[] = {"Linear Dimensions Prefix",
                               "Dual Dimensions Below primary units",
                               "Dual Dimensions After primary units",
                               "Dual Dimensions Prefix",
                               "DimensionStyleName",
                               "LinearDimensionsDecimalSeparator",
                               "Start arrow"};
  // All seven values come from one row request on one open record, as in a real palette. Three of
  // the rows depend on DIMPOST, so they are tested sharing one reading of it, which the value
  // helper would not do.
  auto palette = [&](const OdDbObjectId& style) {
    OdDbObjectPtr o = style.openObject();
    Rows rows = requestRows(o.get());
    std::vector<CVnVariant> values;
    for (const char* row : shown) values.push_back(get(o.get(), rows.find(CVnString(QString::fromUtf8(row)))));
    return values;
  };
  // Builds the expected element as the row does, with the shown name and the index both wrapped as
  // variants. No arrow is an empty name with index 0.
  auto arrow = [](const wchar_t* name, int index) {
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(name), CVnVariant(index)));
  };
  struct Step {
    const char* what;
    OdDbObjectId style;
    std::function<void()> change;
    std::vector<CVnVariant> expected;
  } const steps[] = {
      {"first",
       id,
       [&] {
         styleEdit([&](OdDbDimStyleTableRecord* r) {
           r->setDimpost(L"<>\\X[]");
           r->setDimapost(L"[] in");
           r->setDimdsep(L',');
         });
       },
       {CVnVariant(L"<>\\X[]"), CVnVariant(L"Yes"), CVnVariant(L"No"), CVnVariant(L"[] in"), CVnVariant(L"Shop"),
        CVnVariant(L","), arrow(L"", 0)}},
      {"the other record, all defaults",
       other,
       [] {},
       {CVnVariant(L""), CVnVariant(L"No"), CVnVariant(L"Yes"), CVnVariant(L""), CVnVariant(L"Other"), CVnVariant(L"."),
        arrow(L"", 0)}},
      {"texts changed between palettes",
       id,
       [&] {
         // Every variable behind the seven rows changes at once, the style's own name included, so
         // a row still showing its earlier text would fail here. Start arrow reads DIMBLK1, which
         // goes from unset to the dot.
         styleEdit([&](OdDbDimStyleTableRecord* r) {
           r->setDimpost(L"<> mm");
           r->setDimapost(L"");
           r->setDimdsep(L'.');
           r->setName(L"Shop 2");
           r->setDimblk1(dot);
         });
       },
       {CVnVariant(L"<> mm"), CVnVariant(L"No"), CVnVariant(L"Yes"), CVnVariant(L""), CVnVariant(L"Shop 2"),
        CVnVariant(L"."), arrow(L"DOT", 3)}},
      {"arrow back to none",
       id,
       [&] { styleEdit([](OdDbDimStyleTableRecord* r) { r->setDimblk1(OdDbObjectId()); }); },
       {CVnVariant(L"<> mm"), CVnVariant(L"No"), CVnVariant(L"Yes"), CVnVariant(L""), CVnVariant(L"Shop 2"),
        CVnVariant(L"."), arrow(L"", 0)}},
  };
  for (const Step& st : steps) {
    st.change();
    const std::vector<CVnVariant> values = palette(st.style);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], st.expected[i]) << st.what << ": " << shown[i];
  }
}

// DIMPOST is read once per request only while the record is open for read only: open for write, each read sees the
// last change.
TEST_F(DimensionStyle, PostReadAgainWhileOpenForWrite) {
  // This pointer stays open for write until the test ends, unlike the one in the edit helper, so
  // the changes and the reads alternate on one open object.
  OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::cast(id.openObject(OdDb::kForWrite).get());
  // The rows are requested once, before the first change. Each read in the loop therefore has to
  // go back to the record, not to what held when the rows were made.
  Rows rows = requestRows(r.get());
  // The values go from Yes to No and back to Yes, so a result kept from an earlier pass fails in
  // either direction. The last text is \X alone, which shows that nothing need stand before it.
  const std::pair<const wchar_t*, const wchar_t*> posts[] = {{L"<>\\Xmm", L"Yes"}, {L"<> mm", L"No"}, {L"\\X", L"Yes"}};
  for (const auto& [post, below] : posts) {
    r->setDimpost(post);
    EXPECT_EQ(get(r.get(), rows.find(CVnString(L"Dual Dimensions Below primary units"))), CVnVariant(below)) << post;
    EXPECT_EQ(get(r.get(), rows.find(CVnString(L"Linear Dimensions Prefix"))), CVnVariant(post));
  }
}

// The yes/no texts are kept until the language changes: the test catalogue and the plain one in one process.
TEST_F(DimensionStyle, YesNoTextsFollowTheLanguage) {
  // One switch is on and the other off, so the pair read below covers both the Yes and the No
  // text.
  styleEdit([](OdDbDimStyleTableRecord* r) {
    r->setDimalt(true);
    r->setDimtix(false);
  });
  auto texts = [&] {
    return std::make_pair(value("Show dual dimensions").GetString(),
                          value("FitDimensionsGeometryKeepTextBetweenExtensionLines").GetString());
  };
  // This first read comes before the catalogue is installed, so the plain texts are already kept
  // when the language changes.
  EXPECT_EQ(texts(), std::make_pair(CVnString(L"Yes"), CVnString(L"No")));
  {
    VnTestCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    // The texts must be read while the catalogue is installed. The comparison can wait until it is
    // removed, since the strings are held by value in the pair.
    const auto translated = texts();
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(translated, std::make_pair(CVnString(L"<property_values|Yes>"), CVnString(L"<property_values|No>")));
  }
  // Going back to the plain language must drop the translated texts too, so the switch is checked
  // in both directions.
  EXPECT_EQ(texts(), std::make_pair(CVnString(L"Yes"), CVnString(L"No")));
}

}  // namespace
