// The plot-style rows viewports and model view tiles share: the table list of each kind of drawing, the refusals of
// the table, style and display setters, the host's own plot settings, and the redraw after each write.
#include "ViewFixture.h"

namespace {
using namespace vnviewtest;

struct Form {
  const char* name;
  bool tile;
};
const Form kForms[] = {{"viewport", false}, {"tile", true}};

class PlotStyleTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    doc->SetTileForm(true);
    tile = addTile();
    plotTables({L"monochrome.ctb", L"acad.stb", L"Grayscale.CTB", L"screening.50.ctb", L"plain", L"fill.ctb.bak"});
  }
  OdDbObjectId objectOf(const Form& f) const { return f.tile ? tile : active; }
  void setStyleSheet(const wchar_t* name) {
    OdDbLayout::cast(layout.openObject(OdDb::kForWrite).get())->setCurrentStyleSheet(name);
  }
  OdDbObjectId tile;
};

// "None", then the tables of the drawing's kind by the part between the first and second full stop, letter case
// counting; a current table not among them comes last.
TEST_F(PlotStyleTest, TableListOfEachKind) {
  struct Case {
    bool ctb;
    const wchar_t* current;
    std::vector<std::string> list;
    const char* shown;
    const char* type;
  } const cases[] = {
      {true, L"", {"None", "monochrome.ctb", "fill.ctb.bak"}, "None", "None"},
      {true, L"MONOCHROME.ctb", {"None", "monochrome.ctb", "fill.ctb.bak"}, "monochrome.ctb", "ByColor"},
      {true, L"custom.ctb", {"None", "monochrome.ctb", "fill.ctb.bak", "custom.ctb"}, "custom.ctb", "ByColor"},
      {false, L"acad.stb", {"None", "acad.stb"}, "acad.stb", "Named without translation table"},
      {false, L"none", {"None", "acad.stb"}, "None", "None"},
  };
  for (const Form& f : kForms)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + " " + CVnString(c.current).toUtf8());
      db->setPSTYLEMODE(c.ctb);
      setStyleSheet(c.current);
      const CVnVariant list = read(objectOf(f), "Table");
      EXPECT_EQ(texts(list), c.list);
      EXPECT_EQ(current(list), c.shown);
      EXPECT_EQ(read(objectOf(f), "Type").GetString().toUtf8(), c.type);
      EXPECT_EQ(readOnly(objectOf(f), "Style"), c.ctb);
    }
}

// The table setter takes "None" in any case and the names the list offers, nothing else; each write redraws.
TEST_F(PlotStyleTest, TableSetter) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.name);
    setStyleSheet(L"monochrome.ctb");
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(write(objectOf(f), "Table", element(L"NONE", 7)), kVnSetOk); }),
              (std::vector<std::string>{"SetCurrentPlotStyleTable", "setCurrentStyleSheet", "Redraw"}));
    EXPECT_EQ(open<OdDbLayout>(layout)->getCurrentStyleSheet(), OdString());
    EXPECT_EQ(write(objectOf(f), "Table", element(L"fill.ctb.bak", 0)), kVnSetOk);
    EXPECT_EQ(open<OdDbLayout>(layout)->getCurrentStyleSheet(), OdString(L"fill.ctb.bak"));
    const std::uint64_t before = db->writeCount(layout);
    for (const CVnVariant& bad : {element(L"../../etc/passwd", 1), element(L"acad.stb", 2), CVnVariant(L"None")})
      EXPECT_EQ(write(objectOf(f), "Table", bad), kVnSetRefused);
    EXPECT_EQ(db->writeCount(layout), before);
    EXPECT_TRUE(readOnly(objectOf(f), "Type"));
    if (!f.tile) {
      EXPECT_EQ(write(objectOf(f), "Type", CVnVariant(L"ByColor")), kVnSetRefused);
    }
  }
}

// Style: a string the drawing knows as a plot style; Display: tags 1 and 0 only.
TEST_F(PlotStyleTest, StyleAndDisplaySetters) {
  db->setPSTYLEMODE(false);
  db->setPlotStyleNames({L"Normal", L"Thin"});
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(write(objectOf(f), "Style", CVnVariant(L"Thin")), kVnSetOk);
    EXPECT_EQ(read(objectOf(f), "Style").GetString(), CVnString(L"Thin"));
    EXPECT_EQ(write(objectOf(f), "Style", CVnVariant(L"Missing")), kVnSetRefused);
    EXPECT_EQ(write(objectOf(f), "Style", CVnVariant(3)), kVnSetRefused);
    EXPECT_EQ(write(objectOf(f), "Display", element(L"?", 1)), kVnSetOk);
    EXPECT_EQ(current(read(objectOf(f), "Display")), "Yes");
    EXPECT_EQ(write(objectOf(f), "Display", element(L"?", 2)), kVnSetRefused);
    EXPECT_EQ(write(objectOf(f), "Display", element(L"?", 0)), kVnSetOk);
    EXPECT_EQ(current(read(objectOf(f), "Display")), "No");
  }
  // A viewport and a tile of one drawing show the same values; an unreadable object shows none.
  EXPECT_EQ(read(active, "Table"), read(tile, "Table"));
  EXPECT_EQ(read(active, "Style"), read(tile, "Style"));
}

// Where the host keeps plot settings of its own for the layout, they are read and written instead.
TEST_F(PlotStyleTest, HostPlotSettingsTakeThePlace) {
  CVnPlotSettingsManager manager;
  CVnPlotSettingsManager::SetManager(&manager);
  CVnPlotSettingsPtr host = manager.AddPlotSettings(layout);
  host->SetStyleSheet(CVnString(L"monochrome.ctb"));
  setStyleSheet(L"");
  EXPECT_EQ(current(read(tile, "Table")), "monochrome.ctb");
  EXPECT_EQ(write(tile, "Table", element(L"None", 0)), kVnSetOk);
  EXPECT_EQ(host->GetStyleSheet(), CVnString());
  EXPECT_EQ(write(active, "Display", element(L"Yes", 1)), kVnSetOk);
  EXPECT_TRUE(host->GetShowPlotStyles());
  EXPECT_FALSE(open<OdDbLayout>(layout)->showPlotStyles());
}

}  // namespace
