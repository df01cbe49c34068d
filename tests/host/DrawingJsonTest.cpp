// The drawing file: what loads, what saves, and how bad input is named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>

#include "Db2dPolyline.h"
#include "DbAlignedDimension.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbCamera.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbField.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "DbText.h"
#include "DbXrecord.h"
#include "VnHost.h"
#include "VnHostJson.h"
#include "json/DrawingText.h"

namespace {

using vnhost::BadInput;
using vnhost::Drawing;
using vnhost::Json;

// Every key of every class, none left at its default.
const char* const kFullDrawing = R"({
  "header": {"ucs": {"origin": [100, 50, 0], "xAxis": [0, 1, 0], "yAxis": [-1, 0, 0]},
             "lunits": 4, "luprec": 3, "aunits": 1, "auprec": 2, "measurement": 1,
             "scales": [{"name": "1:3", "paperUnits": 1, "drawingUnits": 3},
                        {"name": "1:2", "paperUnits": 2, "drawingUnits": 5}],
             "cannoscale": "1:3", "plotStyleMode": "stb", "plotStyleNames": ["Heavy", "Light"], "tilemode": 0},
  "records": [
    {"class": "OdDbLinetypeTableRecord", "handle": "30", "name": "Dashed", "comments": "- - -",
     "patternLength": 0.75, "isDependent": true},
    {"class": "OdDbLayerTableRecord", "handle": "31", "name": "Walls", "color": [10, 20, 30], "isOff": true,
     "isFrozen": true, "lineWeight": 50, "linetypeObjectId": "Dashed"},
    {"class": "OdDbLayerTableRecord", "handle": "32", "name": "Locked", "isLocked": true, "color": "None"},
    {"class": "OdDbRegAppTableRecord", "handle": "33", "name": "MYAPP"},
    {"class": "OdDbLayerTableRecord", "handle": "34", "name": "Old", "isErased": true}
  ],
  "objects": [
    {"class": "OdDbLine", "handle": "40", "layer": "Walls", "color": 5, "linetype": "Dashed",
     "linetypeScale": 0.5, "plotStyleName": "Heavy", "lineWeight": 35, "transparency": 77,
     "hyperlink": "http://x/y", "startPoint": [1, 2, 3], "endPoint": [4, 5, 6], "thickness": "nan",
     "normal": [0, 0, -1], "annotative": true,
     "xData": {"MYAPP": [[1001, "MYAPP"], [1000, "text"], [1005, "40"], [1010, [1, 2, 3]], [1040, 1.5],
                         [1070, 7], [1071, 70000]],
               "OTHER": [[1001, "OTHER"], [1041, -2.25]]},
     "extensionDictionary": {"ACAD_DIMASSOC": "33"}},
    {"class": "OdDbLine", "handle": "41", "layer": "Locked", "color": "ByBlock", "transparency": "ByBlock"},
    {"class": "OdDbCamera", "handle": "42", "layer": "34", "isErased": true},
    {"class": "OdDbPolyFaceMesh", "handle": "43", "transparency": "ByLayer"},
    {"class": "OdDbDimension", "handle": "44", "isConstraintDynamic": true}
  ],
  "host": {"tableEditor": null, "paletteTileForm": true}
})";

// Finds an object by its handle text and opens it for reading as the class asked for, so a test
// can look at what the loader made through the SDK instead of through the saved text. The name
// hides the system's open inside this namespace, so code below that needs a file descriptor has to
// write ::open.
template <class T>
OdSmartPtr<T> open(const Drawing& d, const char* handle) {
  // The second argument asks for erased objects as well. The full drawing's camera "42" is loaded
  // with isErased true, and the check of its layer opens it through here; without the argument
  // that object would not be handed out for reading.
  return OdSmartPtr<T>(vnhost::findObject(d, handle).openObject(OdDb::kForRead, true));
}

// The round trip compares saved text with saved text, not with the input: the input leaves out
// keys and handles that a save writes. A key that both loads dropped would still give two equal
// texts, so the checks after it read the second drawing's values one by one.
TEST(DrawingJson, SavedDrawingLoadsBackTheSame) {
  Drawing first = vnhost::loadDrawingJson(kFullDrawing);
  std::string saved = vnhost::saveDrawingJson(first);
  Drawing second = vnhost::loadDrawingJson(saved, "saved");
  // Equal texts mean that a save is stable: loading it and saving again changes nothing, neither
  // the order of the keys nor the assigned handles nor the way a number is written.
  EXPECT_EQ(vnhost::saveDrawingJson(second), saved);

  // What the second load holds, read through the SDK.
  OdDbDatabase* db = second.db.get();
  // These expectations come from the second load, so each value has passed through the loader, the
  // saver and the loader again. A value the saver wrote wrongly shows up here even if it then
  // stays the same.
  EXPECT_EQ(db->getUCSORG(), OdGePoint3d(100, 50, 0));
  EXPECT_TRUE(db->getUCSXDIR().isEqualTo(OdGeVector3d(0, 1, 0)));
  EXPECT_EQ(db->getLUNITS(), 4);
  EXPECT_EQ(db->getAUPREC(), 2);
  // The file's "stb" stands for named plot styles, which the SDK reports as false; "ctb" is the
  // other word. The named mode also matters further down, where the line keeps its plot style
  // "Heavy".
  EXPECT_FALSE(db->getPSTYLEMODE());
  EXPECT_FALSE(db->getTILEMODE());
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:3"));
  ASSERT_NE(db->findScale(L"1:2"), nullptr);
  // The factor is paper units over drawing units, 2 / 5 = 0.4. The scale is named "1:2" in the
  // file on purpose: had the loader worked the factor out from the name, or kept a scale of that
  // name with its own units, this would be 0.5.
  EXPECT_DOUBLE_EQ(db->findScale(L"1:2")->factor(), 0.4);
  EXPECT_NE(db->findScale(L"1:100"), nullptr) << "the usual scales stay";

  auto line = open<OdDbLine>(second, "40");
  EXPECT_EQ(line->layer(), OdString(L"Walls"));
  EXPECT_EQ(line->endPoint(), OdGePoint3d(4, 5, 6));
  // JSON has no way to write a NaN as a number, so the file gives it as the word "nan". A NaN is
  // unequal to itself, so an equality check would fail even on a correct load and the test has to
  // ask isnan.
  EXPECT_TRUE(std::isnan(line->thickness()));
  EXPECT_EQ(line->plotStyleName(), OdString(L"Heavy"));
  EXPECT_EQ(line->transparency(), OdCmTransparency(std::uint8_t(77)));
  EXPECT_TRUE(line->isAnnotative());
  OdResBufPtr x = line->xData(L"MYAPP");
  ASSERT_FALSE(x.isNull());
  // The chain begins with the application's own 1001 pair. Two steps on, past the 1000 text,
  // stands the 1005 pair, whose handle is held as the text "40"; one step more reaches the 1010
  // point.
  EXPECT_EQ(x->next()->next()->getString(), OdString(L"40"));
  EXPECT_EQ(x->next()->next()->next()->getPoint3d(), OdGePoint3d(1, 2, 3));
  OdSmartPtr<OdDbDictionary> ext(line->extensionDictionary().openObject());
  // Handles in the file are hexadecimal, so "33" is 0x33 and not 33. The entry points at the
  // record "MYAPP", which shows that an extension dictionary may refer to an object that has its
  // place elsewhere.
  EXPECT_EQ(ext->getAt(L"ACAD_DIMASSOC").getHandle(), OdDbHandle(0x33));

  auto layer = open<OdDbLayerTableRecord>(second, "31");
  EXPECT_TRUE(layer->isFrozen());
  // The layer names its linetype as "Dashed" and not by handle; the name has to end up as the id
  // of the record with handle 30.
  EXPECT_EQ(layer->linetypeObjectId().getHandle(), OdDbHandle(0x30));
  EXPECT_TRUE(open<OdDbLayerTableRecord>(second, "32")->isLocked());
  EXPECT_TRUE(vnhost::findObject(second, "42").isErased());
  // The erased camera lies on a layer that is itself erased, given by the handle "34". The
  // reference must still lead to that record, and must not fall back to another layer because the
  // record is erased.
  EXPECT_EQ(open<OdDbEntity>(second, "42")->layerId().getHandle(), OdDbHandle(0x34));
  EXPECT_TRUE(open<OdDbDimension>(second, "44")->isConstraintDynamic());

  EXPECT_TRUE(second.host.tableEditorTable.isNull());
  EXPECT_TRUE(second.host.paletteTileForm);
}

// Loads a line with nothing but its class and compares the lists of saved keys. The lists are
// vectors, so the order of the keys counts as much as their presence: a key added to the saver
// needs its place in the list here, not just an entry somewhere.
TEST(DrawingJson, SavingWritesEveryKey) {
  Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbLine"}]})");
  Json saved = Json::parse(vnhost::saveDrawingJson(d));
  std::vector<std::string> keys;
  // Walking the parsed object gives the keys as the text has them, since Json keeps the order of
  // insertion. With a map that sorts its keys this comparison could not hold, as "class" comes
  // before "color" but "layer" before "linetype" and "isErased" after both.
  for (const auto& item : saved["objects"][0].items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"class", "handle", "color", "layer", "linetype", "linetypeScale", "plotStyleName",
                                      "lineWeight", "transparency", "hyperlink", "startPoint", "endPoint", "thickness",
                                      "normal", "isErased", "annotative", "xData", "extensionDictionary", "fields"}));
  std::vector<std::string> header;
  for (const auto& item : saved["header"].items()) header.push_back(item.key());
  // The drawing has no header in the input, so this is the full set of header keys at their
  // defaults. A new header variable has to be added here in the position where the saver writes
  // it.
  EXPECT_EQ(header,
            (std::vector<std::string>{"ucs",         "lunits",     "luprec",     "aunits",         "auprec",
                                      "measurement", "scales",     "cannoscale", "plotStyleMode",  "plotStyleNames",
                                      "tilemode",    "splinesegs", "insunits",   "clayer",         "celtype",
                                      "celweight",   "cecolor",    "celtscale",  "cetransparency", "cplotstyle",
                                      "cvport",      "ctab"}));
  // The current layer and linetype are saved by name, not by handle, even though the records
  // behind them got their handles during this load.
  EXPECT_EQ(saved["header"]["clayer"], "0");
  EXPECT_EQ(saved["header"]["ctab"], "Model");
  EXPECT_EQ(saved["header"]["celtype"], "ByLayer");
}

// The current settings of new entities; the layer and linetype by name, resolved after the records.
TEST(DrawingJson, CurrentSettingsInTheHeader) {
  // The layer is given by name and the linetype by handle, so both ways of naming a record are
  // tried from the header. The header stands before the records it refers to, which means that
  // neither can be looked up while the header is being read.
  const char* const file = R"({"header": {"insunits": 4, "clayer": "Walls", "celtype": "30", "celweight": 35,
      "cecolor": "Foreground", "celtscale": 2.5, "cetransparency": 40, "cplotstyle": "Heavy",
      "plotStyleNames": ["Heavy"]},
    "records": [{"class": "OdDbLinetypeTableRecord", "handle": "30", "name": "Dashed"},
                {"class": "OdDbLayerTableRecord", "handle": "31", "name": "Walls"}]})";
  Drawing d = vnhost::loadDrawingJson(file);
  OdDbDatabase* db = d.db.get();
  EXPECT_EQ(db->getINSUNITS(), 4);
  // The name "Walls" has become the id of record 31. Checking the handle rather than the name
  // proves that the setting points at the file's own record.
  EXPECT_EQ(db->getCLAYER().getHandle(), OdDbHandle(0x31));
  EXPECT_EQ(db->getCELTYPE().getHandle(), OdDbHandle(0x30));
  // The file's lineweight is a code in hundredths of a millimetre: 35 is the 0.35 mm weight. Codes
  // between the fixed weights are refused, as the bad case with 7 shows.
  EXPECT_EQ(db->getCELWEIGHT(), OdDb::kLnWt035);
  EXPECT_TRUE(db->getCECOLOR().isForeground());
  EXPECT_EQ(db->getCELTSCALE(), 2.5);
  EXPECT_EQ(db->getCETRANSPARENCY(), OdCmTransparency(std::uint8_t(40)));
  EXPECT_EQ(db->getCPLOTSTYLE(), OdString(L"Heavy"));
  const std::string saved = vnhost::saveDrawingJson(d);
  // The input gave the linetype by its handle "30", yet the save writes the record's name. Both
  // forms load, but the name is the one form that comes out, so a second save gives the same text.
  EXPECT_EQ(Json::parse(saved)["header"]["celtype"], "Dashed");
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
}

// An entity the file gives without its own settings takes the header's current ones, wherever the header is in
// the file; one that gives its own keeps them.
TEST(DrawingJson, NewEntitiesTakeTheHeadersCurrentSettings) {
  // The three sections are kept as separate texts so that the loop can put them together in two
  // orders. Each one is a complete member without a comma, and the loop adds the commas and the
  // outer braces.
  const char* const records = R"("records": [{"class": "OdDbLinetypeTableRecord", "handle": "30", "name": "Dashed"},
                {"class": "OdDbLayerTableRecord", "handle": "31", "name": "Walls"}])";
  const char* const header = R"("header": {"clayer": "Walls", "celtype": "Dashed", "celweight": 35,
      "cecolor": 3, "celtscale": 2.5, "cetransparency": 40, "cplotstyle": "Heavy", "plotStyleMode": "stb",
      "plotStyleNames": ["Heavy", "Light"]})";
  const char* const objects = R"("objects": [{"class": "OdDbLine", "handle": "40"},
      {"class": "OdDbLine", "handle": "41", "layer": "0", "linetype": "Continuous", "lineWeight": 50, "color": 5,
       "linetypeScale": 0.5, "transparency": "ByBlock", "plotStyleName": "Light"}])";
  // JSON gives the order of an object's members no meaning, so both orders must load alike. In the
  // second run the lines come first and the header last: the loader cannot give a line its
  // defaults at the moment it reads it, unless it comes back to it once the header is known.
  for (bool headerFirst : {true, false}) {
    SCOPED_TRACE(headerFirst ? "header first" : "header last");
    const std::string file = std::string("{") + (headerFirst ? header : objects) + ",\n" + records + ",\n" +
                             (headerFirst ? objects : header) + "}";
    Drawing d = vnhost::loadDrawingJson(file);
    OdDbEntityPtr plain = open<OdDbEntity>(d, "40"), own = open<OdDbEntity>(d, "41");
    EXPECT_EQ(plain->layerId().getHandle(), OdDbHandle(0x31));
    EXPECT_EQ(plain->linetypeId().getHandle(), OdDbHandle(0x30));
    EXPECT_EQ(plain->lineWeight(), OdDb::kLnWt035);
    EXPECT_EQ(plain->color().colorIndex(), 3);
    EXPECT_EQ(plain->linetypeScale(), 2.5);
    EXPECT_EQ(plain->transparency(), OdCmTransparency(std::uint8_t(40)));
    EXPECT_EQ(plain->plotStyleName(), OdString(L"Heavy"));
    // The given layer "0" must win over the current layer "Walls". It is also the SDK's usual
    // layer, so a loader that took a value equal to the default for a missing one would put this
    // line on "Walls".
    EXPECT_EQ(own->layerId(), d.db->getLayerZeroId());
    EXPECT_EQ(own->lineWeight(), OdDb::kLnWt050);
    EXPECT_EQ(own->color().colorIndex(), 5);
    EXPECT_EQ(own->linetypeScale(), 0.5);
    EXPECT_TRUE(own->transparency().isByBlock());
    EXPECT_EQ(own->plotStyleName(), OdString(L"Light"));
    const std::string saved = vnhost::saveDrawingJson(d);
    // The save writes the settings out on each line, including those taken from the header, so the
    // second load finds them given and does not depend on the header for them.
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
  }
}

// The foreground colour has a word of its own; a dimension's measurement follows its defining points, so a
// file's value is checked as a number and not kept.
TEST(DrawingJson, ForegroundColourAndComputedMeasurement) {
  // The aligned dimension's points are 3 apart in x and 4 in y, so it measures 5, and the 99 in
  // the file has to vanish. The radial dimension leaves the key out and measures 2, the distance
  // from its centre to the chord point.
  Drawing d = vnhost::loadDrawingJson(R"({"objects": [
      {"class": "OdDbLine", "handle": "40", "color": "Foreground"},
      {"class": "OdDbAlignedDimension", "handle": "41", "xLine1Point": [1, 1, 0], "xLine2Point": [4, 5, 0],
       "measurement": 99},
      {"class": "OdDbRadialDimension", "handle": "42", "center": [0, 0, 0], "chordPoint": [0, 2, 0]}]})");
  EXPECT_TRUE(open<OdDbLine>(d, "40")->color().isForeground());
  EXPECT_EQ(open<OdDbDimension>(d, "41")->getMeasurement(), 5.0);
  EXPECT_EQ(open<OdDbDimension>(d, "42")->getMeasurement(), 2.0) << "left out";
  Json saved = Json::parse(vnhost::saveDrawingJson(d));
  EXPECT_EQ(saved["objects"][0]["color"], "Foreground");
  // The save writes the computed value and not the 99 it was loaded from. Loading that text again
  // gives the same points and so the same measurement, which keeps the round trip stable.
  EXPECT_EQ(saved["objects"][1]["measurement"], 5.0);
  EXPECT_EQ(saved["objects"][2]["measurement"], 2.0);
}

// Defining points far apart may measure more than a double holds: the save leaves that measurement out, and
// loads again.
TEST(DrawingJson, AMeasurementPastADoubleIsLeftOut) {
  // Each coordinate fits a double, whose largest value is about 1.8e308, but the distance between
  // them is 2e308 and overflows to infinity. The aligned dimension reaches it as a distance
  // between two points, the ordinate one as a difference along the X axis.
  const char* const dimensions[] = {
      R"({"class": "OdDbAlignedDimension", "handle": "41", "xLine1Point": [-1e308, 0, 0],
          "xLine2Point": [1e308, 0, 0]})",
      R"({"class": "OdDbOrdinateDimension", "handle": "41", "definingPoint": [1e308, 0, 0],
          "origin": [-1e308, 0, 0], "isUsingXAxis": true})",
  };
  for (const char* dimension : dimensions) {
    SCOPED_TRACE(dimension);
    Drawing d = vnhost::loadDrawingJson(std::string(R"({"objects": [)") + dimension + "]}");
    // The drawing itself is valid and loads; it is the SDK that answers infinity. This check makes
    // sure the case really arises, as otherwise the missing key below would prove nothing.
    EXPECT_TRUE(std::isinf(open<OdDbDimension>(d, "41")->getMeasurement()));
    const std::string saved = vnhost::saveDrawingJson(d);
    // The key is left out rather than written in some other form. A load does not need it, since
    // the value follows from the points, and a measurement given as the word "nan" is refused as
    // bad input.
    EXPECT_FALSE(Json::parse(saved)["objects"][0].contains("measurement"));
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
  }
}

// A later class gets this test for free: one object of it, with its keys at the SDK's defaults.
TEST(DrawingJson, EveryClassOfTheFileRoundTrips) {
  // The list comes from the loader's own table of classes, so a class added there is tested
  // without a change here. What the test cannot guess is whether a new kind of record needs a
  // name.
  std::vector<vnhost::DrawingClass> classes = vnhost::drawingClasses();
  // With an empty list the loop below would run no check and the test would pass, so the list is
  // checked first.
  ASSERT_FALSE(classes.empty());
  // Records that no dictionary files by name.
  const std::set<std::string> unnamed = {"OdDbRasterImageDef"};
  for (const auto& c : classes) {
    SCOPED_TRACE(c.name);
    Json doc;
    // A record is given the name "R1" because most kinds of record are refused without one. A
    // record class that is not filed by name has to be added to the set above; an object goes into
    // the other section, as the loader refuses a class in the wrong one.
    if (c.record && unnamed.count(c.name))
      doc["records"] = Json::array({Json{{"class", c.name}}});
    else if (c.record)
      doc["records"] = Json::array({Json{{"class", c.name}, {"name", "R1"}}});
    else
      doc["objects"] = Json::array({Json{{"class", c.name}}});
    // The input is the smallest one, so the first save has all the defaults written out. The
    // comparison is then between that save and the next one, as the input itself would never
    // match.
    std::string saved = vnhost::saveDrawingJson(vnhost::loadDrawingJson(doc.dump()));
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
    // If both saves had lost the object, their texts would still be equal, so the class must
    // appear in the text. The search relies on the saver writing no space after the colon.
    EXPECT_NE(saved.find("\"class\":\"" + c.name + "\""), std::string::npos);
  }
}

// Vertices the file gives no handle take free ones after every handle the file names, vertices' included.
TEST(DrawingJson, VerticesWithoutHandlesComeAfterTheFilesHandles) {
  // The first and third vertices have no handle, the second has 90, and a line that comes after
  // the polyline has 50. The highest handle named is one inside a vertex, so a loader that looked
  // only at the objects' own handles would give out numbers too early.
  Drawing d = vnhost::loadDrawingJson(R"({"objects": [
      {"class": "OdDb2dPolyline", "handle": "40", "vertices": [{}, {"handle": "90"}, {"position": [1, 2, 0]}]},
      {"class": "OdDbLine", "handle": "50"}]})");
  auto pl = open<OdDb2dPolyline>(d, "40");
  ASSERT_EQ(pl->vertexIds().size(), 3u);
  // The handles are gathered in a set, so two vertices that had been given the same one would
  // leave fewer than three.
  std::set<std::uint64_t> handles;
  for (const auto& id : pl->vertexIds()) handles.insert(id.getHandle());
  EXPECT_EQ(handles.size(), 3u);
  EXPECT_EQ(pl->vertexIds()[1].getHandle(), OdDbHandle(0x90));
  // The free handles start past 0x90, not past 0x50 and not in the gap between them. They are
  // compared as numbers, because the exact handles depend on how many other objects need one.
  EXPECT_GT(static_cast<std::uint64_t>(pl->vertexIds()[0].getHandle()), 0x90u);
  EXPECT_GT(static_cast<std::uint64_t>(pl->vertexIds()[2].getHandle()), 0x90u);
  // The third vertex is the one with the position, and it is still the third: vertices that got
  // their handles late have not moved behind those that named their own.
  EXPECT_EQ(OdDb2dVertex::cast(pl->vertexIds()[2].openObject().get())->position(), OdGePoint3d(1, 2, 0));
  std::string saved = vnhost::saveDrawingJson(d);
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
}

// A field is loaded as it stands: the text keeps what the file gives, even where the field shows another value.
TEST(DrawingJson, FieldsLoadWithoutRewritingTheText) {
  // The parent's code holds two places, _FldIdx 0 and _FldIdx 1, which count into the list of
  // children. The text says "Old" although the field works out to something else, so any
  // evaluation during the load would be visible.
  Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbText", "handle": "40", "textString": "Old",
      "fields": {"TEXT": {"code": "A %<\\_FldIdx 0>% B %<\\_FldIdx 1>%",
                          "children": [{"code": "c0", "value": "new"}, {"code": "c1", "value": "two"}]}}}]})");
  auto text = open<OdDbText>(d, "40");
  EXPECT_EQ(text->textString(), OdString(L"Old"));
  OdSmartPtr<OdDbField> field(text->getField(L"TEXT").openObject());
  ASSERT_FALSE(field.isNull());
  // Evaluated text puts each child's value in its place: "new" for 0 and "two" for 1 give "A new B
  // two". The text above still reads "Old", so the two are held apart.
  EXPECT_EQ(field->getFieldCode(OdDbField::kEvaluatedText), OdString(L"A new B two"));
  Json saved = Json::parse(vnhost::saveDrawingJson(d));
  // The field is saved in the parts it was given in, with the places still in the code and the
  // values on the children, and not as the evaluated text.
  EXPECT_EQ(saved["objects"][0]["fields"], Json::parse(R"({"TEXT": {"code": "A %<\\_FldIdx 0>% B %<\\_FldIdx 1>%",
      "children": [{"code": "c0", "value": "new"}, {"code": "c1", "value": "two"}]}})"));
}

// A table content's field is made as the file gives it, children and format too, owned by the table; the load
// that reads it gives the drawing back the same.
TEST(DrawingJson, ATableContentsFieldLoadsWhole) {
  // The content's own value is null, so what it shows can come from nothing but the field. The
  // table has one row and one column, which makes the cell and its content both number 0.
  const std::string text =
      R"({"objects": [{"class": "OdDbTable", "handle": "40", "rowHeights": [1], "columnWidths": [2],
      "cells": [{"row": 0, "column": 0, "contents": [{"contentType": 2, "dataType": 4, "value": null,
          "field": {"code": "A %<\\_FldIdx 0>%", "format": "%tc1",
                    "children": [{"code": "c0", "value": "new"}]}}]}]}]})";
  Drawing d = vnhost::loadDrawingJson(text);
  auto table = open<OdDbTable>(d, "40");
  // The three zeros are the row, the column and the content within the cell. The id is opened as a
  // field of its own, so the loader must have made a real object and not just kept the JSON.
  OdSmartPtr<OdDbField> field(table->fieldId(0, 0, 0).openObject());
  ASSERT_FALSE(field.isNull());
  // Ownership goes in steps: the table owns the parent field, and the parent owns the child, which
  // is checked below. A child owned directly by the table would fail there.
  EXPECT_EQ(field->ownerId(), table->objectId());
  // The raw text is JSON, where two backslashes stand for one, and the wide literal is C++, where
  // they do as well. Both therefore mean the same code with a single backslash before _FldIdx.
  EXPECT_EQ(field->getFieldCode(OdDbField::kFieldCode), OdString(L"A %<\\_FldIdx 0>%"));
  EXPECT_EQ(field->getFormat(), OdString(L"%tc1"));
  ASSERT_EQ(field->childCount(), 1u);
  OdSmartPtr<OdDbField> child(field->childIds()[0].openObject());
  EXPECT_EQ(child->ownerId(), field->objectId());
  EXPECT_EQ(child->getFieldCode(OdDbField::kEvaluatedText), OdString(L"new"));
  const std::string saved = vnhost::saveDrawingJson(d);
  // The input gives the format before the children and the save writes it after them: the saver
  // has an order of its own. Json keeps the order of its keys, so the expected text has to follow
  // the saver's order, not the input's.
  EXPECT_EQ(Json::parse(saved)["objects"][0]["cells"][0]["contents"][0]["field"],
            Json::parse(R"({"code": "A %<\\_FldIdx 0>%", "children": [{"code": "c0", "value": "new"}],
                            "format": "%tc1"})"));
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
}

// One attribute definition given through some extra keys, and what must be found after a save and
// a second load. The width is checked on the definition, and on the multiline text too where there
// is one.
struct MultilineCase {
  const char* keys;
  bool multiline;
  const char* contents;  // of the multiline text; null for none
  double width;
};

// A multiline attribute definition keeps its state, its multiline text and its width through a save and a load;
// the multiline state alone builds the text from the single-line settings.
TEST(DrawingJson, MultilineAttributeDefinitionsKeepTheirText) {
  // The first case takes the definition's width, 12, from its text. The second gives no text, so
  // one is built from the textString "Room" with width 7. The third gives null, which stops that
  // building and leaves a multiline definition without a text. The fourth is single-line and still
  // keeps its width of 5.
  const MultilineCase cases[] = {
      {R"("isMTextAttributeDefinition": true, "mTextAttributeDefinition": {"contents": "A\\PB", "width": 12})", true,
       "A\\PB", 12},
      {R"("isMTextAttributeDefinition": true, "mtextAttributeWidth": 7)", true, "Room", 7},
      {R"("isMTextAttributeDefinition": true, "mTextAttributeDefinition": null)", true, nullptr, 0},
      {R"("mtextAttributeWidth": 5)", false, nullptr, 5},
  };
  for (const MultilineCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Drawing d = vnhost::loadDrawingJson(
        std::string(R"({"objects": [{"class": "OdDbAttributeDefinition", "handle": "40", "textString": "Room", )") +
        c.keys + "}]}");
    std::string saved = vnhost::saveDrawingJson(d);
    // The checks are made on this second drawing. A state that loads but is not saved, such as the
    // explicit null of the third case, would otherwise pass: without it in the save, the second
    // load would build a text.
    Drawing again = vnhost::loadDrawingJson(saved, "saved");
    EXPECT_EQ(vnhost::saveDrawingJson(again), saved);
    auto attdef = open<OdDbAttributeDefinition>(again, "40");
    EXPECT_EQ(attdef->isMTextAttributeDefinition(), c.multiline);
    EXPECT_EQ(attdef->mtextAttributeWidth(), c.width);
    OdDbMTextPtr text = attdef->getMTextAttributeDefinition();
    // This has to be an ASSERT, because the text is used through the pointer right after it. It
    // also covers the two cases that must have no text at all.
    ASSERT_EQ(text.isNull(), c.contents == nullptr);
    if (c.contents) {
      EXPECT_EQ(text->contents(), OdString::fromUtf8(c.contents));
      EXPECT_EQ(text->width(), c.width);
    }
  }
}

// On a record every variable is a key; on a styled object only its overrides are.
TEST(DrawingJson, DimensionVariablesAreOverridesOnStyledObjects) {
  // Style S changes one variable, dimasz. The dimension overrides another, dimtxt, with a value
  // the style already has, and the leader overrides nothing. The three together separate a record,
  // an object with an override and an object without one.
  Drawing d = vnhost::loadDrawingJson(R"({
      "records": [{"class": "OdDbDimStyleTableRecord", "handle": "30", "name": "S", "dimasz": 0.5}],
      "objects": [{"class": "OdDbAlignedDimension", "handle": "40", "dimensionStyle": "S", "dimtxt": 0.18},
                  {"class": "OdDbLeader", "handle": "41", "dimensionStyle": "S"}]})");
  Json saved = Json::parse(vnhost::saveDrawingJson(d));
  // Collects the keys that are dimension variables. These begin with "dim" and are all lower case,
  // so keys in mixed case, such as "dimensionStyle", fall away and only names like "dimtxt" are
  // left.
  auto dimKeys = [](const Json& o) {
    std::vector<std::string> out;
    for (const auto& item : o.items())
      if (item.key().rfind("dim", 0) == 0 && item.key() != "dimensionStyle" &&
          std::none_of(item.key().begin(), item.key().end(),
                       [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }))
        out.push_back(item.key());
    return out;
  };
  const Json& record = saved["records"][0];
  ASSERT_EQ(record["name"], "S");
  // The style is saved with all its variables, as many as the SDK counts, though the file gave
  // one. A variable the saver forgot shows up as a wrong count.
  EXPECT_EQ(dimKeys(record).size(), static_cast<size_t>(OdDb::kDimVarCount));
  EXPECT_EQ(record["dimasz"], 0.5);
  // A variable that refers to another object and has no target is saved as null; the key is still
  // there and is counted above.
  EXPECT_EQ(record["dimtxsty"], nullptr);
  // Whether a variable is an override is a state of its own and not a difference in value. If the
  // saver compared values, dimtxt at 0.18 would be dropped here, and a later change of the style
  // would then alter a dimension that was meant to keep it.
  EXPECT_EQ(dimKeys(saved["objects"][0]), std::vector<std::string>{"dimtxt"}) << "an override equal to the style's";
  EXPECT_TRUE(dimKeys(saved["objects"][1]).empty());
  EXPECT_EQ(saved["objects"][1]["dimensionStyle"], "S");
  auto dim = open<OdDbAlignedDimension>(d, "40");
  // The dimension does not override dimasz, so reading it gives the 0.5 of style S. That shows the
  // style was attached, not merely named in the save.
  EXPECT_EQ(dim->dimasz(), 0.5) << "the style's value";
  EXPECT_TRUE(dim->isDimVarOverridden(L"dimtxt"));
}

// Leaders keep their indexes, gaps included, and lines theirs across leaders; the override flags load exactly.
TEST(DrawingJson, MultileaderLeadersAndOverrides) {
  const char* file = R"({"objects": [{"class": "OdDbMLeader", "handle": "40", "contentType": 1, "blockColor": 3,
      "leaders": [{"index": 0, "doglegLength": 0.5, "lines": [{"index": 0, "vertices": [[1, 2, 3]]},
                                                              {"index": 5, "vertices": [[4, 5, 6], [7, 8, 9]]}]},
                  {"index": 2, "lines": [{"index": 1}]}]}]})";
  Drawing d = vnhost::loadDrawingJson(file);
  OdDbMLeaderPtr m(vnhost::findObject(d, "40").openObject());
  OdArray<int> leaders, lines;
  m->getLeaderIndexes(leaders);
  // Numbering the leaders afresh would give 0 and 1. The gap must stay, because other data refers
  // to a leader by its index.
  EXPECT_EQ(std::vector<int>(leaders.begin(), leaders.end()), (std::vector<int>{0, 2}));
  m->getLeaderLineIndexes(0, lines);
  EXPECT_EQ(std::vector<int>(lines.begin(), lines.end()), (std::vector<int>{0, 5}));
  int n = 0;
  EXPECT_EQ(m->numVertices(5, n), eOk);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(m->doglegLength(0), 0.5);
  // The file does give a block colour, 3, but setting a value must not raise the override flag.
  // The flag comes from the "overrides" list alone; the next test gives that list and expects the
  // flag.
  EXPECT_FALSE(m->isOverride(OdDbMLeader::kBlockColor)) << "the file leaves the flag out";
  const std::string saved = vnhost::saveDrawingJson(d);
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
  // Four lists that must be refused: leader indexes that fall from 2 to 1, line index 1 used under
  // two leaders, a negative index, and a leader with no index at all. Accepting any of them would
  // lose or renumber a leader or line.
  for (const char* bad : {R"([{"index": 2}, {"index": 1}])", R"([{"index": 0, "lines": [{"index": 1}]},
                                                                  {"index": 1, "lines": [{"index": 1}]}])",
                          R"([{"index": -1}])", R"([{"lines": []}])"}) {
    SCOPED_TRACE(bad);
    std::string f = std::string(R"({"objects": [{"class": "OdDbMLeader", "handle": "40", "leaders": )") + bad + "}]}";
    EXPECT_THROW(vnhost::loadDrawingJson(f), vnhost::BadInput);
  }
}

// A value the packed read leaves alone (a length given as a word, a text with an unread key) loads through its
// JSON value as before.
TEST(DrawingJson, MultileaderKeysThePackedReadDeclinesStillLoad) {
  // The length is the word "inf", the leader has a key "note" that nothing reads, and the vertex
  // has two coordinates. None of these is an error: the leader must load with the same meaning a
  // plain number or a full point would have had.
  Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbMLeader", "handle": "40",
      "leaders": [{"index": 0, "doglegLength": "inf", "note": 1, "lines": [{"index": 0, "vertices": [[1, 2]]}]}],
      "mtext": {"contents": "A"}, "overrides": [20]}]})");
  OdDbMLeaderPtr m(vnhost::findObject(d, "40").openObject());
  EXPECT_EQ(m->doglegLength(0), HUGE_VAL);
  OdGePoint3d p;
  EXPECT_EQ(m->getVertex(0, 0, p), eOk);
  // A vertex of two numbers gets z = 0.
  EXPECT_EQ(p, OdGePoint3d(1, 2, 0));
  ASSERT_FALSE(m->mtext().isNull());
  EXPECT_EQ(m->mtext()->contents(), OdString(L"A"));
  // Code 20 in the "overrides" list is the block colour's flag. It is the one code the loader
  // takes, as the bad case with 21 shows.
  EXPECT_TRUE(m->isOverride(OdDbMLeader::kBlockColor));
}

// A block reference names its block by name or handle; an Xrecord is found in the named-objects dictionary.
TEST(DrawingJson, BlockReferencesAndXrecords) {
  // The chain holds one pair for each kind of value: a text, a real, 16-bit and 32-bit integers,
  // an on/off value and a point. The value 70000 stands under code 90, which has room for it;
  // under code 70 the same number is refused below.
  const char* file = R"({"records": [{"class": "OdDbBlockTableRecord", "handle": "30", "name": "Door"},
      {"class": "OdDbXrecord", "handle": "31", "name": "CLOUDSETTINGS",
       "rbChain": [[1, "Calligraphy"], [40, 2.5], [70, 3], [90, 70000], [76, 1], [10, [1, 2, 3]]]}],
    "objects": [{"class": "OdDbBlockReference", "handle": "40", "blockTableRecord": "Door", "position": [1, 2, 0],
                 "scaleFactors": [2, 3, 4], "rotation": 0.5, "normal": [0, 0, -1]}]})";
  Drawing d = vnhost::loadDrawingJson(file);
  OdDbBlockReferencePtr r(vnhost::findObject(d, "40").openObject());
  // The name "Door" must give the very id of record 30.
  EXPECT_EQ(r->blockTableRecord(), vnhost::findObject(d, "30"));
  EXPECT_EQ(r->scaleFactors(), OdGeScale3d(2, 3, 4));
  EXPECT_EQ(r->normal(), OdGeVector3d(0, 0, -1));
  auto* nod = static_cast<OdDbDictionary*>(d.db->getNamedObjectsDictionaryId().objectUnopened());
  OdDbXrecordPtr x = nod->getAt(L"CLOUDSETTINGS", OdDb::kForRead);
  ASSERT_FALSE(x.isNull());
  std::vector<int> codes;
  // Walks the chain from pair to pair and keeps the group codes. Their order is part of an
  // Xrecord's data, so they are compared as a list, where 10 comes last although it is not the
  // highest.
  for (OdResBufPtr rb = x->rbChain(); !rb.isNull(); rb = rb->next()) codes.push_back(rb->restype());
  EXPECT_EQ(codes, (std::vector<int>{1, 40, 70, 90, 76, 10}));
  const std::string saved = vnhost::saveDrawingJson(d);
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
  // A block scale of zero on one axis, an Xrecord with no name to file it under, two Xrecords of
  // one name, and 70000 under a code whose values are 16 bits wide, which end at 32767. Each must
  // be refused and not adjusted.
  for (const char* bad :
       {R"({"objects": [{"class": "OdDbBlockReference", "scaleFactors": [0, 1, 1]}]})",
        R"({"records": [{"class": "OdDbXrecord", "rbChain": []}]})",
        R"({"records": [{"class": "OdDbXrecord", "name": "A"}, {"class": "OdDbXrecord", "name": "A"}]})",
        R"({"records": [{"class": "OdDbXrecord", "name": "A", "rbChain": [[70, 70000]]}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(vnhost::loadDrawingJson(bad), vnhost::BadInput);
  }
}

// Applications and dictionary entries load in the order the file gives them, and save in it.
TEST(DrawingJson, NamedEntriesKeepTheFilesOrder) {
  // B stands before A and Z before M, so a container that sorts its keys anywhere between the load
  // and the save would turn both pairs round. Both dictionary entries lead to the same Xrecord,
  // which is allowed.
  const std::string saved = vnhost::saveDrawingJson(vnhost::loadDrawingJson(R"({
      "records": [{"class": "OdDbXrecord", "handle": "30", "name": "X"}],
      "objects": [{"class": "OdDbLine", "handle": "40",
                   "xData": {"B": [[1001, "B"], [1070, 2]], "A": [[1001, "A"], [1000, "a"]]},
                   "extensionDictionary": {"Z": "30", "M": "30"}}]})"));
  // The raw text is searched, since that is where the order can be seen directly. The expected
  // piece has no spaces, which ties this check to the saver's compact form.
  EXPECT_NE(saved.find(R"("xData":{"B":[[1001,"B"],[1070,2]],"A":[[1001,"A"],[1000,"a"]]})"), std::string::npos)
      << saved;
  EXPECT_NE(saved.find(R"("extensionDictionary":{"Z":"30","M":"30"})"), std::string::npos) << saved;
}

// The host's answers to message boxes and its table editor survive a save.
TEST(DrawingJson, HostAnswersAndTableEditorRoundTrip) {
  // The table has two rows and one column, and the editor holds the cell in row 1, column 0.
  // Swapping row and column would point outside the table, so a mix-up cannot go unseen.
  Drawing d = vnhost::loadDrawingJson(R"({
      "objects": [{"class": "OdDbTable", "handle": "40", "rowHeights": [1, 2], "columnWidths": [3],
                   "cells": [{"row": 1, "column": 0, "cellState": 17,
                              "contents": [{"contentType": 1, "dataType": 2, "value": 2.5, "dataFormat": "%pr2"}]}]}],
      "host": {"tableEditor": {"table": "40", "cells": [[1, 0]]}, "messageBoxAnswers": [2, 1]}})");
  // The answers are 2 and then 1. They are kept as a list in the order given, and since they are
  // not in rising order, sorting them would show.
  EXPECT_EQ(d.host.messageBoxAnswers, (std::vector<int>{2, 1}));
  EXPECT_EQ(d.host.tableEditorCells, (std::vector<std::pair<int, int>>{{1, 0}}));
  const std::string saved = vnhost::saveDrawingJson(d);
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
  EXPECT_NE(saved.find("\"messageBoxAnswers\":[2,1]"), std::string::npos);
}

// The save leaves out the cells that hold what a new cell does: one setting of any key keeps a cell in the file.
TEST(DrawingJson, ATableSavesEveryCellThatDiffersFromANewOne) {
  // Each entry is one key, set to something a new cell does not have. A key that the saver writes
  // but leaves out of its test for a changed cell would make that cell vanish from the file when
  // it is the cell's sole setting. A new cell key needs an entry here.
  const char* const settings[] = {
      R"("cellType": 2)",
      R"("alignment": 5)",
      R"("backgroundColor": 1)",
      R"("cellStyle": "Data")",
      R"("cellState": 1)",
      R"("cellStyleOverrides": [130])",
      R"("margins": {"32": 0.5})",
      R"("contentLayout": 2)",
      R"("blockScale": 2)",
      R"("blockRotation": 0.5)",
      R"("textString": "A")",
      R"("contentColor": 3)",
      R"("textStyle": "Standard")",
      R"("textHeight": 0.5)",
      R"("rotation": 0.25)",
      R"("gridColors": {"16": 5})",
      R"("gridLineWeights": {"4": 50})",
      R"("gridLinetypes": {"8": "Continuous"})",
      R"("contents": [{}])",
      nullptr,  // a cell given with a new cell's settings
  };
  for (const char* setting : settings) {
    SCOPED_TRACE(setting ? setting : "none");
    // The cell is the last one of a table with 2 rows and 3 columns. Row 1 and column 2 differ,
    // and exchanged they would lie outside the table, so the position checks below also catch a
    // swap.
    const std::string cell = R"({"row": 1, "column": 2)" + (setting ? std::string(", ") + setting : "") + "}";
    Drawing d = vnhost::loadDrawingJson(
        R"({"objects": [{"class": "OdDbTable", "handle": "40", "rowHeights": [1, 2], "columnWidths": [3, 4, 5],
            "cells": [)" +
        cell + "]}]}");
    const std::string saved = vnhost::saveDrawingJson(d);
    const Json cells = Json::parse(saved)["objects"][0]["cells"];
    // The last entry gives a cell with a position and nothing else. It equals a new cell, so the
    // save must leave it out, and there is no cell left for the checks that follow.
    if (!setting) {
      EXPECT_TRUE(cells.empty()) << cells.dump();
      continue;
    }
    // Exactly one cell is saved: the changed one is there, and the other five have not been
    // written along with it.
    ASSERT_EQ(cells.size(), 1u) << cells.dump();
    EXPECT_EQ(cells[0]["row"], 1);
    EXPECT_EQ(cells[0]["column"], 2);
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
  }
}

// The drawing's tables may hold a million cells together: two tables of half a million each load and save, with
// only their set cells written.
TEST(DrawingJson, TablesAtTheCellBoundLoadAndSave) {
  // Builds a JSON array of n ones. The first stands before the loop, so the loop adds n - 1 more
  // and no comma is left over; n must be at least 1.
  auto list = [](std::size_t n) {
    std::string out = "[1";
    for (std::size_t i = 1; i < n; ++i) out += ",1";
    return out + "]";
  };
  auto table = [&](const char* handle) {
    // 500 rows by 1000 columns make 500,000 cells, and two such tables reach exactly the million.
    // The one set cell is in the last row and the last column, counted from 0, so the whole extent
    // has to be there.
    return std::string(R"({"class": "OdDbTable", "handle": ")") + handle + R"(", "rowHeights": )" + list(500) +
           R"(, "columnWidths": )" + list(1000) + R"(, "cells": [{"row": 499, "column": 999, "textString": "end"}]})";
  };
  const std::string saved =
      vnhost::saveDrawingJson(vnhost::loadDrawingJson(R"({"objects": [)" + table("40") + ", " + table("41") + "]}"));
  const Json doc = Json::parse(saved);
  for (const Json& t : doc["objects"]) {
    EXPECT_EQ(t["rowHeights"].size(), 500u);
    EXPECT_EQ(t["columnWidths"].size(), 1000u);
    // One cell out of half a million is written. If the saver wrote the new cells too, the text
    // would grow by hundreds of thousands of entries for each table.
    ASSERT_EQ(t["cells"].size(), 1u);
    EXPECT_EQ(t["cells"][0]["textString"], "end");
  }
  // The second load starts from the save, so the bound has to hold for the saver's own output as
  // well as for the input.
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
}

// Each option bit loads and saves; the bits are saved in their order.
TEST(DrawingJson, DisplayOptionsSaveTheBitsGiven) {
  // The class, the options as given and the text they must be saved as. Raster images and wipeouts
  // share the key, so the bits are spread over both classes.
  struct Case {
    const char* cls;
    const char* given;
    const char* saved;
  } const cases[] = {
      {"OdDbRasterImage", "[1]", "[1]"}, {"OdDbRasterImage", "[2]", "[2]"},           {"OdDbWipeout", "[4]", "[4]"},
      {"OdDbWipeout", "[8]", "[8]"},     {"OdDbRasterImage", "[8, 1, 4]", "[1,4,8]"}, {"OdDbWipeout", "[]", "[]"},
  };
  // The mixed case gives 8, 1, 4 and must come back as 1, 4, 8, since a set of bits does not
  // remember an order. The empty list stays empty and is not replaced by default options.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.given);
    const std::string saved =
        vnhost::saveDrawingJson(vnhost::loadDrawingJson(std::string(R"({"objects": [{"class": ")") + c.cls +
                                                        R"(", "handle": "40", "displayOptions": )" + c.given + "}]}"));
    // The dumped text is compared, so the order of the bits and the absence of further ones are
    // checked at once.
    EXPECT_EQ(Json::parse(saved)["objects"][0]["displayOptions"].dump(), c.saved);
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
  }
}

// An underlay takes a definition of its own kind.
TEST(DrawingJson, UnderlaysKeepTheirDefinitions) {
  // One underlay of each of two kinds refers to its definition by handle, and the third has null
  // for it. The null is a valid state and must stay one, instead of picking up the PDF definition
  // that exists.
  const std::string saved = vnhost::saveDrawingJson(vnhost::loadDrawingJson(R"({
      "records": [{"class": "OdDbDgnDefinition", "handle": "30", "name": "Site"},
                  {"class": "OdDbPdfDefinition", "handle": "31", "name": "Plan"}],
      "objects": [{"class": "OdDbDgnReference", "handle": "40", "definitionId": "30"},
                  {"class": "OdDbPdfReference", "handle": "41", "definitionId": "31"},
                  {"class": "OdDbPdfReference", "handle": "42", "definitionId": null}]})"));
  const Json objects = Json::parse(saved)["objects"];
  // The reference is saved as a handle although the definition has the name "Site". Layers and
  // linetypes are saved by name; these are not.
  EXPECT_EQ(objects[0]["definitionId"], "30");
  EXPECT_EQ(objects[1]["definitionId"], "31");
  EXPECT_TRUE(objects[2]["definitionId"].is_null());
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved)), saved);
}

TEST(DrawingJson, DefaultRecordsExistUnlessTheFileGivesThem) {
  // The file brings its own layer "0" and its own "continuous" in lower case. Both are names the
  // drawing needs in any event, so the loader must take these records and not make a second one
  // beside them.
  Drawing d = vnhost::loadDrawingJson(R"({"records": [
      {"class": "OdDbLayerTableRecord", "handle": "50", "name": "0", "color": 3},
      {"class": "OdDbLinetypeTableRecord", "handle": "51", "name": "continuous"}]})");
  EXPECT_EQ(d.db->getLayerZeroId().getHandle(), OdDbHandle(0x50));
  // Names are compared without regard to case, so "continuous" serves as the drawing's Continuous
  // linetype. Otherwise there would be two, and the id would be that of the one made by the
  // loader.
  EXPECT_EQ(d.db->getLinetypeContinuousId().getHandle(), OdDbHandle(0x51));
  // The missing ones come after everything the file names.
  EXPECT_GT(static_cast<std::uint64_t>(d.db->getLinetypeByLayerId().getHandle()), 0x51u);
  EXPECT_FALSE(d.db->getLinetypeByBlockId().isNull());
  OdSmartPtr<OdDbSymbolTable> apps(d.db->getRegAppTableId().openObject());
  EXPECT_TRUE(apps->has(L"ACAD"));
  // The file's two, ByBlock, ByLayer, ACAD, the Standard text, dimension, multiline, multileader and table styles
  // and the model layout.
  OdDbObjectIdArray listed = vnhost::drawingObjectIds(d);
  // The sum is 2 records from the file, ByBlock, ByLayer and ACAD, 5 styles and 1 layout: 2 + 3 +
  // 5 + 1 = 11. A new default record in the loader changes this number, and a layer "0" or
  // Continuous made twice would raise it as well.
  EXPECT_EQ(listed.size(), 11u) << "the records, the file's and the defaults";
  // These checks tie the count to particular objects: each of the drawing's current or standard
  // styles must itself be in the list, so that a save covers it.
  EXPECT_TRUE(listed.contains(d.db->currentLayoutId()));
  EXPECT_TRUE(listed.contains(d.db->tablestyle()));
  EXPECT_TRUE(listed.contains(d.db->getCMLSTYLE()));
  EXPECT_TRUE(listed.contains(d.db->getCMLEADERSTYLE()));
  EXPECT_TRUE(listed.contains(d.db->getTextStyleStandardId()));
  EXPECT_TRUE(listed.contains(d.db->getDimStyleStandardId()));
}

// A layer that names no linetype is "Continuous", as in a real drawing: the drawing's own layer "0", one the file
// gives without the key, one saved with null for it, and one given before the file's own "Continuous" record.
TEST(DrawingJson, ALayerWithoutALinetypeIsContinuous) {
  // A drawing, the layer to look at and the linetype it must have. The two null handles mean that
  // the loader made the object, so its handle is not known here and has to be asked of the
  // drawing.
  struct Case {
    const char* what;
    const char* drawing;
    const char* layer;     // its handle; null: layer "0" of the drawing
    const char* linetype;  // the linetype's handle it takes; null: the drawing's own "Continuous"
  };
  // The cases try both orders of a layer and the file's Continuous. With the layer first, the
  // linetype does not exist yet when the layer is read, so the default can be settled only after
  // the records are in. The last case makes sure that a given linetype is not replaced.
  const Case cases[] = {
      {"the drawing's layer 0", R"({})", nullptr, nullptr},
      {"a layer without the key", R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "A"}]})",
       "30", nullptr},
      {"a layer saved with null",
       R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "A", "linetypeObjectId": null}]})",
       "30", nullptr},
      {"a layer given before the file's Continuous",
       R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "A"},
                       {"class": "OdDbLinetypeTableRecord", "handle": "31", "name": "Continuous"}]})",
       "30", "31"},
      {"a layer given after the file's Continuous",
       R"({"records": [{"class": "OdDbLinetypeTableRecord", "handle": "31", "name": "Continuous"},
                       {"class": "OdDbLayerTableRecord", "handle": "30", "name": "A"}]})",
       "30", "31"},
      {"a layer 0 the file gives", R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "0"}]})",
       "30", nullptr},
      {"a layer of another linetype",
       R"({"records": [{"class": "OdDbLinetypeTableRecord", "handle": "31", "name": "Dashed"},
                       {"class": "OdDbLayerTableRecord", "handle": "30", "name": "A", "linetypeObjectId": "31"}]})",
       "30", "31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drawing d = vnhost::loadDrawingJson(c.drawing);
    const OdDbObjectId layerId = c.layer ? vnhost::findObject(d, c.layer) : d.db->getLayerZeroId();
    // If no handle is given, the expected linetype is whatever the drawing calls Continuous. The
    // check on the next statement is needed since two null ids would compare equal and hide a
    // layer with no linetype.
    const OdDbObjectId linetype = c.linetype ? vnhost::findObject(d, c.linetype) : d.db->getLinetypeContinuousId();
    ASSERT_FALSE(linetype.isNull());
    EXPECT_EQ(OdDbLayerTableRecordPtr(layerId.openObject())->linetypeObjectId(), linetype);
    const std::string saved = vnhost::saveDrawingJson(d);
    const Json doc = Json::parse(saved);
    const Json& records = doc["records"];
    const std::string layerHandle = layerId.getHandle().ascii().toUtf8();
    // The saved records include the defaults, whose number and order this test does not rely on,
    // so the layer is looked up by its handle text.
    const auto layer =
        std::find_if(records.begin(), records.end(), [&](const Json& r) { return r["handle"] == layerHandle; });
    ASSERT_NE(layer, records.end());
    // The save gives the linetype by name even where the file left the key out or had null. After
    // one save the default is therefore written out, and the next load no longer has to supply it.
    EXPECT_EQ((*layer)["linetypeObjectId"], OdDbSymbolTableRecordPtr(linetype.openObject())->getName().toUtf8());
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
  }
}

// Free handles start at 20. Layer A takes 20, B has named 21, so the two lines get 22 and 23. The
// second line refers to layer "20", a handle the file never gives to anyone: handles must all be
// assigned before references are looked up.
TEST(DrawingJson, HandlesLeftOutAreAssignedInFileOrder) {
  Drawing d = vnhost::loadDrawingJson(R"({
      "records": [{"class": "OdDbLayerTableRecord", "name": "A"},
                  {"class": "OdDbLayerTableRecord", "name": "B", "handle": "21"}],
      "objects": [{"class": "OdDbLine", "layer": "a"}, {"class": "OdDbLine", "layer": "20"}]})");
  std::vector<std::string> handles;
  for (const auto& id : vnhost::drawingObjectIds(d)) handles.push_back(vnhost::handleText(id));
  // The two comparisons below reach two places from each end of the list, so it has to hold at
  // least four ids.
  ASSERT_GE(handles.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(handles.begin(), handles.begin() + 2), (std::vector<std::string>{"20", "21"}));
  // The objects come last in the list. The default records stand between the file's records and
  // the objects, which is why the ends are compared and not the whole; their handles do not get in
  // the way of 22 and 23.
  EXPECT_EQ(std::vector<std::string>(handles.end() - 2, handles.end()), (std::vector<std::string>{"22", "23"}));
  // A record is found by its name, in any case, or by its handle.
  EXPECT_EQ(open<OdDbEntity>(d, "22")->layer(), OdString(L"A"));
  EXPECT_EQ(open<OdDbEntity>(d, "23")->layer(), OdString(L"A"));
}

// One bad drawing and what its error message must contain. The JSON and the key are strings of
// their own, not pointers, because some entries are put together when the table is built.
struct BadCase {
  const char* what;
  std::string json;
  const char* object;  // how the message names the object
  std::string key;     // and the key ("" when the file as a whole is bad)
};

// GoogleTest finds this by its name and its argument's type and uses it whenever it prints a
// parameter. Without it the struct would be printed as raw bytes, which tells nothing about the
// case.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.what;
}

// Returns s written n times, or an empty text if n is 0 or less. It builds the long path of the
// case with the deeply nested field.
std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A field nesting depth levels of children.
std::string nestedFields(int depth) {
  // Each level adds the start of a parent to one text and its end to the other, and the innermost
  // field, a plain value, goes between them. Depth 1 gives a parent with one child, and depth 0
  // the plain field alone.
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({"code": "%<\\_FldIdx 0>%", "children": [)";
    close += "]}";
  }
  return open + R"({"code": "c", "value": "v"})" + close;
}

// Runs one test body over the table of bad cases, so that each case passes or fails under its own
// name.
class DrawingJsonBadInput : public ::testing::TestWithParam<BadCase> {};

// A message must begin with the name given to the load, name the object, and name the key in the
// form key "x". The texts are searched for and not compared whole, so the reason in the message
// can be reworded without changing the table.
TEST_P(DrawingJsonBadInput, NamesTheObjectAndTheKey) {
  const BadCase& c = GetParam();
  try {
    vnhost::loadDrawingJson(c.json, "bad.json");
    // Reaching this point means that bad input was accepted. Only BadInput is caught below; an
    // exception of another type goes on to GoogleTest, which reports the case as failed.
    FAIL() << "loaded";
  } catch (const BadInput& e) {
    std::string msg = e.what();
    EXPECT_EQ(msg.rfind("bad.json: ", 0), 0u) << msg;
    EXPECT_NE(msg.find(c.object), std::string::npos) << msg;
    // Errors found while the text is being parsed have no key of their own in the table. Their
    // place, such as objects[0].thickness, is part of the object text and has been checked
    // already.
    if (!c.key.empty()) {
      EXPECT_NE(msg.find(std::string("key \"") + c.key + "\""), std::string::npos) << msg;
    }
  }
}

// Indexes count from 0 within their section, and a handle is shown beside the class once the
// object has a usable one: a duplicate handle is reported as "objects[1] (OdDbCamera)" without it.
// Keys inside a value are given as a path, such as vertices[1].point. The field nested 20 deep is
// refused at a path with 16 steps of children. Give a new case a description of its own, as the
// test names are made from these.
const BadCase kBadCases[] = {
    {"wrong type", R"({"objects": [{"class": "OdDbLine", "thickness": "thick"}]})", "objects[0] (OdDbLine)",
     "thickness"},
    {"wrong type of point", R"({"objects": [{"class": "OdDbLine", "handle": "2A", "startPoint": [1]}]})",
     "objects[0] (OdDbLine, handle 2A)", "startPoint"},
    {"unknown class", R"({"objects": [{"class": "OdDbBanana"}]})", "objects[0] (OdDbBanana)", "class"},
    {"current layer of another kind", R"({"header": {"clayer": "Continuous"}})", "header", "clayer"},
    {"current linetype scale zero", R"({"header": {"celtscale": 0}})", "header", "celtscale"},
    {"current plot style the drawing lacks", R"({"header": {"cplotstyle": "1:2"}})", "header", "cplotstyle"},
    {"measurement not a number", R"({"objects": [{"class": "OdDbAlignedDimension", "measurement": "nan"}]})",
     "objects[0] (OdDbAlignedDimension)", "measurement"},
    {"abstract class", R"({"objects": [{"class": "OdDbEntity"}]})", "objects[0] (OdDbEntity)", "class"},
    {"no class", R"({"records": [{"name": "x"}]})", "records[0]", "class"},
    {"record among objects", R"({"objects": [{"class": "OdDbLayerTableRecord", "name": "L"}]})",
     "objects[0] (OdDbLayerTableRecord)", "class"},
    {"unknown key", R"({"objects": [{"class": "OdDbLine", "thicknes": 1}]})", "objects[0] (OdDbLine)", "thicknes"},
    {"key of another class", R"({"objects": [{"class": "OdDbCamera", "thickness": 1}]})", "objects[0] (OdDbCamera)",
     "thickness"},
    {"dangling name", R"({"objects": [{"class": "OdDbLine", "layer": "Nowhere"}]})", "objects[0] (OdDbLine)", "layer"},
    {"dangling handle", R"({"objects": [{"class": "OdDbLine", "handle": "2A", "linetype": "99"}]})",
     "objects[0] (OdDbLine, handle 2A)", "linetype"},
    {"reference to another class", R"({"objects": [{"class": "OdDbLine", "handle": "2A", "layer": "2A"}]})",
     "objects[0] (OdDbLine, handle 2A)", "layer"},
    {"dangling extension dictionary entry",
     R"({"objects": [{"class": "OdDbLine", "extensionDictionary": {"X": "77"}}]})", "objects[0] (OdDbLine)",
     "extensionDictionary"},
    {"duplicate handle",
     R"({"objects": [{"class": "OdDbLine", "handle": "2A"}, {"class": "OdDbCamera", "handle": "2a"}]})",
     "objects[1] (OdDbCamera)", "handle"},
    {"table's own handle", R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "2", "name": "L"}]})",
     "records[0] (OdDbLayerTableRecord)", "handle"},
    {"handle not hexadecimal", R"({"objects": [{"class": "OdDbLine", "handle": "XYZ"}]})", "objects[0] (OdDbLine)",
     "handle"},
    {"duplicate record name",
     R"({"records": [{"class": "OdDbLayerTableRecord", "name": "A"}, {"class": "OdDbLayerTableRecord", "name": "a"}]})",
     "records[1] (OdDbLayerTableRecord)", "name"},
    {"record without a name", R"({"records": [{"class": "OdDbLayerTableRecord"}]})",
     "records[0] (OdDbLayerTableRecord)", "name"},
    {"lineweight code", R"({"objects": [{"class": "OdDbLine", "lineWeight": 7}]})", "objects[0] (OdDbLine)",
     "lineWeight"},
    {"colour out of range", R"({"objects": [{"class": "OdDbLine", "color": [300, 0, 0]}]})", "objects[0] (OdDbLine)",
     "color"},
    {"colour component a fraction", R"({"objects": [{"class": "OdDbPoint", "color": [10, 20.5, 30]}]})",
     "objects[0] (OdDbPoint)", "color"},
    {"colour of two components", R"({"objects": [{"class": "OdDbLight", "lightColor": [10, 20]}]})",
     "objects[0] (OdDbLight)", "lightColor"},
    {"colour of four components", R"({"objects": [{"class": "OdDbPoint", "color": [1, 2, 3, 4]}]})",
     "objects[0] (OdDbPoint)", "color"},
    {"dynamic property of an unknown key",
     R"({"objects": [{"class": "OdDbBlockReference", "dynBlockProperties": [{"name": "A", "size": 2}]}]})",
     "objects[0] (OdDbBlockReference)", "dynBlockProperties[0].size"},
    {"group member a number", R"({"objects": [{"class": "OdDbGroup", "allEntityIds": [48]}]})",
     "objects[0] (OdDbGroup)", "allEntityIds[0]"},
    {"XData pair past its value",
     R"({"objects": [{"class": "OdDbLine", "xData": {"A": [[1001, "A"], [1000, "x", 1]]}}]})", "objects[0] (OdDbLine)",
     "xData"},
    {"plot style the drawing does not know", R"({"objects": [{"class": "OdDbLine", "plotStyleName": "Heavy"}]})",
     "objects[0] (OdDbLine)", "plotStyleName"},
    {"XData without its name first", R"({"objects": [{"class": "OdDbLine", "xData": {"APP": [[1000, "x"]]}}]})",
     "objects[0] (OdDbLine)", "xData"},
    {"XData value of the wrong kind",
     R"({"objects": [{"class": "OdDbLine", "xData": {"APP": [[1001, "APP"], [1070, "seven"]]}}]})",
     "objects[0] (OdDbLine)", "xData"},
    {"invalid working plane", R"({"header": {"ucs": {"xAxis": [1, 0, 0], "yAxis": [2, 0, 0]}}})", "header", "ucs"},
    {"working plane part of the wrong type", R"({"header": {"ucs": {"origin": "here"}}})", "header", "ucs.origin"},
    {"header value out of range", R"({"header": {"lunits": 9}})", "header", "lunits"},
    {"unknown header key", R"({"header": {"lunitz": 2}})", "header", "lunitz"},
    {"plot style mode word", R"({"header": {"plotStyleMode": "named"}})", "header", "plotStyleMode"},
    {"annotation scale the drawing lacks", R"({"header": {"cannoscale": "1:7"}})", "header", "cannoscale"},
    {"objects not an array", R"({"objects": {"class": "OdDbLine"}})", "top level", "objects"},
    {"unknown top-level key", R"({"object": []})", "top level", "object"},
    {"host state reference", R"({"host": {"tableEditor": {"table": "77"}}})", "host", "tableEditor"},
    // The keys of the text, polyline, dimension and multileader families.
    {"text of the wrong type", R"({"objects": [{"class": "OdDbText", "textString": 5}]})", "objects[0] (OdDbText)",
     "textString"},
    {"justification out of range", R"({"objects": [{"class": "OdDbText", "horizontalMode": 6}]})",
     "objects[0] (OdDbText)", "horizontalMode"},
    {"text style that names a linetype", R"({"objects": [{"class": "OdDbAttribute", "textStyle": "ByLayer"}]})",
     "objects[0] (OdDbAttribute)", "textStyle"},
    {"attachment out of range", R"({"objects": [{"class": "OdDbMText", "attachment": 0}]})", "objects[0] (OdDbMText)",
     "attachment"},
    {"font part of the wrong type",
     R"({"records": [{"class": "OdDbTextStyleTableRecord", "name": "S", "bold": "yes"}]})",
     "records[0] (OdDbTextStyleTableRecord)", "bold"},
    {"point not a number", R"({"objects": [{"class": "OdDbPoint", "position": [1, "y", 0]}]})",
     "objects[0] (OdDbPoint)", "position"},
    {"lightweight vertex of the wrong type",
     R"({"objects": [{"class": "OdDbPolyline", "vertices": [{"point": [0, 0]}, {"point": [1, 2, 3]}]}]})",
     "objects[0] (OdDbPolyline)", "vertices[1].point"},
    {"unknown key of a lightweight vertex", R"({"objects": [{"class": "OdDbPolyline", "vertices": [{"pt": [0, 0]}]}]})",
     "objects[0] (OdDbPolyline)", "vertices[0].pt"},
    {"vertices not an array", R"({"objects": [{"class": "OdDb2dPolyline", "vertices": {"position": [0, 0]}}]})",
     "objects[0] (OdDb2dPolyline)", "vertices"},
    {"dangling reference of a vertex",
     R"({"objects": [{"class": "OdDb2dPolyline", "vertices": [{"position": [0, 0]}, {"layer": "Nowhere"}]}]})",
     "objects[0] (OdDb2dPolyline)", "vertices[1].layer"},
    {"vertex key of the wrong type", R"({"objects": [{"class": "OdDb2dPolyline", "vertices": [{"vertexType": 9}]}]})",
     "objects[0] (OdDb2dPolyline)", "vertices[0].vertexType"},
    {"unknown key of a vertex",
     R"({"objects": [{"class": "OdDb2dPolyline", "vertices": [{"class": "OdDb2dVertex"}]}]})",
     "objects[0] (OdDb2dPolyline)", "vertices[0].class"},
    {"duplicate vertex handle",
     R"({"objects": [{"class": "OdDb2dPolyline", "handle": "30",
                      "vertices": [{"handle": "100"}, {"handle": "100"}]}]})",
     "objects[0] (OdDb2dPolyline, handle 30)", "vertices[1].handle"},
    {"vertex handle of another object",
     R"({"objects": [{"class": "OdDbLine", "handle": "31"},
                     {"class": "OdDb2dPolyline", "vertices": [{"handle": "31"}]}]})",
     "objects[1] (OdDb2dPolyline)", "vertices"},
    {"vertex handle not hexadecimal", R"({"objects": [{"class": "OdDb2dPolyline", "vertices": [{"handle": "V1"}]}]})",
     "objects[0] (OdDb2dPolyline)", "vertices[0].handle"},
    {"vertex among the top-level objects", R"({"objects": [{"class": "OdDb2dVertex"}]})", "objects[0] (OdDb2dVertex)",
     "class"},
    {"vertex that is no object", R"({"objects": [{"class": "OdDb2dPolyline", "vertices": [{}, 7]}]})",
     "objects[0] (OdDb2dPolyline)", "vertices[1]"},
    {"vertex handle of the wrong type", R"({"objects": [{"class": "OdDb3dPolyline", "vertices": [{"handle": 100}]}]})",
     "objects[0] (OdDb3dPolyline)", "vertices[0].handle"},
    {"vertices that are no array", R"({"objects": [{"class": "OdDb2dPolyline", "vertices": {"handle": "100"}}]})",
     "objects[0] (OdDb2dPolyline)", "vertices"},
    {"mesh record handle 0", R"({"objects": [{"class": "OdDbPolyFaceMesh", "vertices": [{"handle": "0"}]}]})",
     "objects[0] (OdDbPolyFaceMesh)", "vertices[0].handle"},
    {"mesh record handle given twice",
     R"({"objects": [{"class": "OdDbPolygonMesh", "vertices": [{"handle": "100"}, {"handle": "100"}]}]})",
     "objects[0] (OdDbPolygonMesh)", "vertices"},
    {"dangling group member",
     R"({"objects": [{"class": "OdDbLine", "handle": "30"}, {"class": "OdDbGroup", "allEntityIds": ["30", "77"]}]})",
     "objects[1] (OdDbGroup)", "allEntityIds[1]"},
    {"group member that is no entity",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "L"}],
         "objects": [{"class": "OdDbGroup", "allEntityIds": ["30"]}]})",
     "objects[0] (OdDbGroup)", "allEntityIds[0]"},
    {"null group member", R"({"objects": [{"class": "OdDbGroup", "allEntityIds": [null]}]})", "objects[0] (OdDbGroup)",
     "allEntityIds[0]"},
    {"group members not an array", R"({"objects": [{"class": "OdDbGroup", "allEntityIds": "30"}]})",
     "objects[0] (OdDbGroup)", "allEntityIds"},
    {"dimension variable of the wrong type",
     R"({"records": [{"class": "OdDbDimStyleTableRecord", "name": "D", "dimasz": "big"}]})",
     "records[0] (OdDbDimStyleTableRecord)", "dimasz"},
    {"dimension variable outside its type",
     R"({"records": [{"class": "OdDbDimStyleTableRecord", "name": "D", "dimzin": 300}]})",
     "records[0] (OdDbDimStyleTableRecord)", "dimzin"},
    {"on/off variable as a number", R"({"objects": [{"class": "OdDbAlignedDimension", "dimtih": 1}]})",
     "objects[0] (OdDbAlignedDimension)", "dimtih"},
    {"unknown dimension variable", R"({"objects": [{"class": "OdDbLeader", "dimfoo": 1}]})", "objects[0] (OdDbLeader)",
     "dimfoo"},
    {"text style variable naming a linetype", R"({"objects": [{"class": "OdDbFcf", "dimtxsty": "Continuous"}]})",
     "objects[0] (OdDbFcf)", "dimtxsty"},
    {"dimension style that is a text style",
     R"({"records": [{"class": "OdDbTextStyleTableRecord", "handle": "30", "name": "T"}],
         "objects": [{"class": "OdDbRotatedDimension", "dimensionStyle": "30"}]})",
     "objects[0] (OdDbRotatedDimension)", "dimensionStyle"},
    {"leader vertex not a point", R"({"objects": [{"class": "OdDbLeader", "vertices": [[0, 0, 0], 5]}]})",
     "objects[0] (OdDbLeader)", "vertices[1]"},
    {"leader direction of zero length", R"({"objects": [{"class": "OdDbLeader", "direction": [0, 0, 0]}]})",
     "objects[0] (OdDbLeader)", "direction"},
    {"frame direction along its normal", R"({"objects": [{"class": "OdDbFcf", "direction": [0, 0, 2]}]})",
     "objects[0] (OdDbFcf)", "direction"},
    {"duplicate multileader style name",
     R"({"records": [{"class": "OdDbMLeaderStyle", "name": "A"}, {"class": "OdDbMLeaderStyle", "name": "A"}]})",
     "records[1] (OdDbMLeaderStyle)", "name"},
    {"multileader style without a name", R"({"records": [{"class": "OdDbMLeaderStyle"}]})",
     "records[0] (OdDbMLeaderStyle)", "name"},
    {"multileader style that is a layer",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "L"}],
         "objects": [{"class": "OdDbMLeader", "MLeaderStyle": "30"}]})",
     "objects[0] (OdDbMLeader)", "MLeaderStyle"},
    {"three text attachments", R"({"objects": [{"class": "OdDbMLeader", "textAttachmentTypes": [1, 2, 9]}]})",
     "objects[0] (OdDbMLeader)", "textAttachmentTypes"},
    {"text attachment out of range", R"({"objects": [{"class": "OdDbMLeader", "textAttachmentTypes": [1, 2, 9, 11]}]})",
     "objects[0] (OdDbMLeader)", "textAttachmentTypes[3]"},
    {"unknown key of the content text", R"({"objects": [{"class": "OdDbMLeader", "mtext": {"layer": "0"}}]})",
     "objects[0] (OdDbMLeader)", "mtext.layer"},
    {"content text of the wrong type", R"({"objects": [{"class": "OdDbMLeader", "mtext": {"attachment": "top"}}]})",
     "objects[0] (OdDbMLeader)", "mtext.attachment"},
    {"block scale of two numbers", R"({"objects": [{"class": "OdDbMLeader", "blockScale": [2, 2]}]})",
     "objects[0] (OdDbMLeader)", "blockScale"},
    {"field with a value and children",
     R"({"objects": [{"class": "OdDbText", "fields": {"TEXT": {"code": "p", "value": "x",
                                                             "children": [{"code": "c", "value": "x"}]}}}]})",
     "objects[0] (OdDbText)", "fields.TEXT"},
    {"field code of the wrong type", R"({"objects": [{"class": "OdDbMText", "fields": {"TEXT": {"code": 7}}}]})",
     "objects[0] (OdDbMText)", "fields.TEXT.code"},
    {"unknown key of a child field",
     R"({"objects": [{"class": "OdDbText", "fields": {"TEXT": {"code": "a", "children": [{"valu": "x"}]}}}]})",
     "objects[0] (OdDbText)", "fields.TEXT.children[0].valu"},
    {"fields not an object", R"({"objects": [{"class": "OdDbText", "fields": ["TEXT"]}]})", "objects[0] (OdDbText)",
     "fields"},
    // Input no drawing holds, refused while the text is parsed; the message names where.
    {"number a double cannot hold", R"({"objects": [{"class": "OdDbLine", "thickness": 1e400}]})",
     "objects[0].thickness: a number a double cannot hold (1e400)", ""},
    {"negative number a double cannot hold", R"({"header": {"ucs": {"origin": [0, -1e400, 0]}}})",
     "header.ucs.origin[1]: a number a double cannot hold", ""},
    {"integer a double cannot hold",
     ("{\"objects\": [{\"class\": \"OdDbLine\", \"thickness\": 1" + std::string(400, '0') + "}]}"),
     "objects[0].thickness: a number a double cannot hold", ""},
    {"NUL in a text", R"({"objects": [{"class": "OdDbText", "textString": "Ro\u0000om"}]})",
     "objects[0].textString: a NUL character in a text", ""},
    {"NUL in a class name", R"({"objects": [{"class": "OdDbLine\u0000X"}]})", "objects[0].class: a NUL character", ""},
    {"NUL in a key", R"({"objects": [{"class": "OdDbLine", "thick\u0000ness": 1}]})",
     "objects[0]: a NUL character in a key", ""},
    {"key given twice", R"({"objects": [{"class": "OdDbLine", "thickness": 1, "thickness": 2}]})",
     "objects[0]: the key \"thickness\" is given twice", ""},
    {"section given twice", R"({"objects": [], "records": [], "objects": []})",
     "the top level: the key \"objects\" is given twice", ""},
    {"key given twice in a large object",
     R"({"header": {"lunits": 2, "luprec": 2, "aunits": 0, "auprec": 0, "measurement": 0, "scales": [],
                    "cannoscale": "1:1", "plotStyleMode": "ctb", "plotStyleNames": [], "tilemode": 1,
                    "ucs": {}, "a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "luprec": 3}})",
     "header: the key \"luprec\" is given twice", ""},
    // Values that load only to save as something else, or to wrap.
    {"handle below the file's first", R"({"objects": [{"class": "OdDbLine", "handle": "1F"}]})",
     "objects[0] (OdDbLine)", "handle"},
    {"vertex handle below the file's first",
     R"({"objects": [{"class": "OdDb2dPolyline", "vertices": [{"handle": "10"}]}]})", "objects[0] (OdDb2dPolyline)",
     "vertices"},
    {"integer outside its target", R"({"objects": [{"class": "OdDbMText", "columnCount": 10000000000}]})",
     "objects[0] (OdDbMText)", "columnCount"},
    {"integer outside 64 bits", R"({"objects": [{"class": "OdDbMText", "columnCount": 18446744073709551615}]})",
     "objects[0] (OdDbMText)", "columnCount"},
    {"XData group code outside its range",
     R"({"objects": [{"class": "OdDbLine", "xData": {"A": [[1001, "A"], [4294968296, "x"]]}}]})",
     "objects[0] (OdDbLine)", "xData"},
    {"XData 16-bit value that would wrap",
     R"({"objects": [{"class": "OdDbLine", "xData": {"A": [[1001, "A"], [1070, 18446744073709551615]]}}]})",
     "objects[0] (OdDbLine)", "xData"},
    {"infinite normal", R"({"objects": [{"class": "OdDbLine", "normal": ["inf", 0, 0]}]})", "objects[0] (OdDbLine)",
     "normal"},
    {"not-a-number working-plane axis", R"({"header": {"ucs": {"xAxis": ["nan", 1, 0]}}})", "header", "ucs.xAxis"},
    {"zero normal", R"({"objects": [{"class": "OdDbPoint", "normal": [0, 0, 0]}]})", "objects[0] (OdDbPoint)",
     "normal"},
    {"extension dictionary entry that is an entity",
     R"({"objects": [{"class": "OdDbLine", "handle": "30"},
                     {"class": "OdDbLine", "extensionDictionary": {"ACAD_DIMASSOC": "30"}}]})",
     "objects[1] (OdDbLine)", "extensionDictionary"},
    {"extension dictionary entry that is a group",
     R"({"objects": [{"class": "OdDbGroup", "handle": "30"},
                     {"class": "OdDbLine", "extensionDictionary": {"X": "30"}}]})",
     "objects[1] (OdDbLine)", "extensionDictionary"},
    {"table editor on what is not a table",
     R"({"objects": [{"class": "OdDbDimension", "handle": "44"}], "host": {"tableEditor": {"table": "44"}}})", "host",
     "tableEditor"},
    {"fields nested deeper than fields go",
     R"({"objects": [{"class": "OdDbText", "fields": {"TEXT": )" + nestedFields(20) + "}}]}", "objects[0] (OdDbText)",
     "fields.TEXT" + repeated(".children[0]", 16)},
    {"multiline text of a single-line attribute definition",
     R"({"objects": [{"class": "OdDbAttributeDefinition", "mTextAttributeDefinition": {"contents": "x"}}]})",
     "objects[0] (OdDbAttributeDefinition)", "mTextAttributeDefinition"},
    {"unknown key of an attribute definition's multiline text",
     R"({"objects": [{"class": "OdDbAttributeDefinition", "isMTextAttributeDefinition": true,
                      "mTextAttributeDefinition": {"layer": "0"}}]})",
     "objects[0] (OdDbAttributeDefinition)", "mTextAttributeDefinition.layer"},
    // Multileader keys read from the packed form refuse as their JSON values do.
    {"dogleg length that is no number",
     R"({"objects": [{"class": "OdDbMLeader", "leaders": [{"index": 0, "doglegLength": "x"}]}]})",
     "objects[0] (OdDbMLeader)", "leaders"},
    {"leader line vertex that is no point",
     R"({"objects": [{"class": "OdDbMLeader", "leaders": [{"index": 0, "lines": [{"index": 0, "vertices": [1]}]}]}]})",
     "objects[0] (OdDbMLeader)", "leaders"},
    {"override other than the block colour", R"({"objects": [{"class": "OdDbMLeader", "overrides": [21]}]})",
     "objects[0] (OdDbMLeader)", "overrides"},
    {"unknown key of a multileader's text", R"({"objects": [{"class": "OdDbMLeader", "mtext": {"layer": "0"}}]})",
     "objects[0] (OdDbMLeader)", "mtext.layer"},
    {"multileader text of the wrong type", R"({"objects": [{"class": "OdDbMLeader", "mtext": 3}]})",
     "objects[0] (OdDbMLeader)", "mtext"},
    // Tables: cells and merged blocks inside the table, the host's answers as integers.
    {"cell outside the table",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [1], "columnWidths": [1], "cells": [{"row": 1, "column": 0}]}]})",
     "objects[0] (OdDbTable)", "cells[0]"},
    {"merged block outside the table",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [1], "columnWidths": [1], "mergedCells": [[0, 1, 0, 0]]}]})",
     "objects[0] (OdDbTable)", "mergedCells"},
    {"cell type out of range",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [1], "columnWidths": [1],
                      "cells": [{"row": 0, "column": 0, "cellType": 4}]}]})",
     "objects[0] (OdDbTable)", "cells[0].cellType"},
    {"content field with no children",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [1], "columnWidths": [1],
                      "cells": [{"row": 0, "column": 0, "contents": [{"field": {"code": "a", "children": []}}]}]}]})",
     "objects[0] (OdDbTable)", "cells[0].contents[0].field"},
    {"unknown key of a content field's child",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [1], "columnWidths": [1],
                      "cells": [{"row": 0, "column": 0,
                                 "contents": [{"field": {"code": "a", "children": [{"valu": "x"}]}}]}]}]})",
     "objects[0] (OdDbTable)", "cells[0].contents[0].field"},
    {"message box answer of the wrong type", R"({"host": {"messageBoxAnswers": ["Cancel"]}})", "host",
     "messageBoxAnswers"},
    {"truncated file", R"({"objects": [{"class": "OdDbLine", "thick)", "not a readable drawing", ""},
    {"not an object", R"([1, 2])", "expected a JSON object", ""},
};

// Makes a test of each entry. GoogleTest allows only letters, digits and underscores in a name and
// wants each name once, so the function below turns a description into one.
INSTANTIATE_TEST_SUITE_P(Cases, DrawingJsonBadInput, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& c) {
                           std::string name;
                           // Every character that is not a letter or digit becomes an underscore:
                           // "table's own handle" gives "table_s_own_handle". Two descriptions
                           // that differ in punctuation alone would therefore clash. The cast is
                           // needed because isalnum is undefined for negative values, which a
                           // plain char can have.
                           for (const char* p = c.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(DrawingJson, FilesAreWrittenAndReadBack) {
  // The directory and what is in it are removed when this object goes out of scope, also when an
  // assertion ends the test early.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string path = dir.filePath("d.json").toStdString();
  Drawing demo = vnhost::makeDemoDrawing();
  vnhost::saveDrawingFile(demo, path);
  // The drawing read back from disk is compared with the one in memory by their saved texts, so
  // the file functions must add and lose nothing against the text functions.
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingFile(path)), vnhost::saveDrawingJson(demo));
  // A file that cannot be read is reported with the same exception as bad content, so a caller has
  // one type to catch. The next check expects the same of a save into a directory that does not
  // exist.
  EXPECT_THROW(vnhost::loadDrawingFile(dir.filePath("missing.json").toStdString()), BadInput);
  EXPECT_THROW(vnhost::saveDrawingFile(demo, dir.filePath("no/such/dir.json").toStdString()), BadInput);
}

// What a parse of a drawing file hands out, in order; an element's members as they came, which must be those
// its packed form lists.
struct Recorded : vnhost::json::DrawingSink {
  // One line of text for each call, in the order of the calls. Two readers agree if these lists
  // are equal, so order, keys, indexes and bytes are all compared in one step.
  std::vector<std::string> seen;
  void member(const std::string& key, Json&& value) override { seen.push_back(key + " " + value.dump()); }
  void element(const std::string& key, std::size_t index, std::string_view packed,
               const std::vector<vnhost::json::PackedMember>* members) override {
    // The packed bytes arrive as a view that does not own them, so they are copied into the line
    // here and can be compared after the parse is over.
    std::string shown = key + "[" + std::to_string(index) + "] " + std::string(packed);
    std::vector<vnhost::json::PackedMember> listed;
    // Unpacks the element independently of the reader's list. The answer is false for an element
    // that is no object, and in just that case the reader must have passed a null pointer for the
    // members.
    const bool object = vnhost::json::packedMembers(packed, listed);
    EXPECT_EQ(members != nullptr, object) << shown;
    if (members) {
      EXPECT_EQ(members->size(), listed.size()) << shown;
      // Stops at the shorter list, so a wrong number of members is reported above and does not
      // lead to a read past the end of either.
      for (std::size_t i = 0; i < std::min(members->size(), listed.size()); ++i) {
        // In place, as the loader keeps where each value is in the packed form.
        EXPECT_EQ((*members)[i].key, listed[i].key) << shown;
        // Comparing the addresses is stricter than comparing the contents: a view of an equal copy
        // elsewhere would fail. The offset of a value within the packed form can be worked out
        // only if both point into the same bytes.
        EXPECT_EQ((*members)[i].value.data(), listed[i].value.data()) << shown;
        EXPECT_EQ((*members)[i].value.size(), listed[i].value.size()) << shown;
        shown += " " + std::string((*members)[i].key);
      }
    }
    seen.push_back(shown);
  }
};

// The reader finds where each object ends sixteen bytes at a time and reads a file a megabyte at a time: escaped
// quotes and backslashes at every place in those steps, and across the reads, keep their texts.
TEST(DrawingJson, EscapesAtEveryPlaceKeepTheirTexts) {
  std::string text = R"({"objects": [)";
  std::vector<std::string> expected;
  // The text grows to 3 * 2^19 = 1,572,864 bytes, one and a half megabytes. That is more than one
  // read, so some object is cut by the end of the first.
  for (int i = 0; text.size() < (std::size_t(3) << 19); ++i) {
    // The run of plain characters goes from 0 to 36 long and the number of escapes from 1 to 5. As
    // 37 and 5 have no common factor, all 185 combinations come up, and the escapes move through
    // the steps of sixteen bytes.
    std::string shown(static_cast<std::size_t>(i % 37), 'x'), escaped = shown;
    for (int k = 0; k <= i % 5; ++k) {
      // The same three characters are added in two forms: a quote, a backslash and a q as the text
      // should read, and the five characters that write them in JSON. The first form goes into the
      // expected list, the second into the file.
      shown += "\"\\q";
      escaped += R"(\"\\q)";
    }
    expected.push_back(shown);
    text += std::string(i ? "," : "") + R"({"class": "OdDbLine", "hyperlink": ")" + escaped + "\"}";
  }
  text += "]}";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("escapes.json").toStdString();
  {
    // The block closes the stream, and so writes out what it still holds, before the file is
    // opened for reading below.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  // The fast reader takes the text itself rather than leaving it to the checked parse, and hands out the same.
  Recorded checked, fast, fastFile;
  vnhost::json::streamDrawingText(text, "escapes", checked);
  // A true result means that the fast reader took the whole text. With false a caller would fall
  // back to the checked parse, and the drawing would still load, so a fast reader that never
  // worked could be noticed only here.
  EXPECT_TRUE(vnhost::json::streamDrawingTextFast(text, fast));
  EXPECT_EQ(fast.seen, checked.seen);
  // The leading colons pick the system call. Without them the name would mean the template at the
  // top of this namespace, which takes a drawing and a handle.
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The same text again, but read from the file piece by piece. An object that lies across two
  // reads must come out just as it does when the whole text is in memory.
  EXPECT_TRUE(vnhost::json::streamDrawingFileFast(fd, fastFile));
  ::close(fd);
  EXPECT_EQ(fastFile.seen, checked.seen);
  // Beyond the readers themselves, both ways of loading must give lines whose hyperlinks are the
  // unescaped texts. The counts are checked first, because the loop uses the expected list's
  // indexes on the drawing's objects.
  for (const Drawing& d : {vnhost::loadDrawingJson(text), vnhost::loadDrawingFile(path)}) {
    ASSERT_EQ(d.objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      OdDbEntityPtr e = OdDbEntity::cast(d.objects[i].openObject().get());
      ASSERT_EQ(e->hyperlink().toUtf8(), expected[i]) << i;
    }
  }
}

// Runs of backslashes, odd and even, before quotes and brackets, at every place in the reader's steps of 64 bytes.
std::string escapeRuns() {
  // Builds 6 * 64 = 384 objects. An odd run of backslashes is followed by a quote that it escapes,
  // so the text goes on; after an even run the bracket comes at once. In both cases "]}" belongs
  // to the text and must not end the object. Each object ends in a comma, so another element has
  // to follow.
  std::string runs;
  for (std::size_t run = 1; run <= 6; ++run)
    for (std::size_t at = 0; at < 64; ++at)
      runs += R"({"p": ")" + std::string(at, 'x') + std::string(run, '\\') + (run % 2 ? "\"" : "") +
              R"(]}\\", "q": [")" + std::string(2 * run, '\\') + R"({"]},)";
  // The last backslash pair of "p" stands right before the closing quote, and "q" has twice the
  // run before a brace. A reader that looked at just one character before a quote would take the
  // closing one for escaped.
  return runs;
}

// Values of every kind, at the limits of their forms, in texts and in a file: the fast reader packs each element
// as the checked parse does, an element near the text's end included, and gives up on what it cannot take.
TEST(DrawingJson, FastReaderPacksEveryKindOfValueAsTheCheckedParse) {
  std::string many;
  // Seventy keys make an object large enough to matter for the search for repeated keys. Each ends
  // in a comma, so a further key has to be put after them: "last" in the good text, a second "k69"
  // in the refused one.
  for (int i = 0; i < 70; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  // The integers sit on both sides of 2^63 and at 2^64 - 1, where the signed and unsigned forms
  // change over, and at the lowest signed value. One element is an array, which has no members to
  // list. The last is very short, so that a step of many bytes would run past the end of the text.
  const std::string text = R"({"header": {"a": [1, -1, 0.5]}, "objects": [
      {"class": "OdDbLine", "n": [0, 1, -1, 9223372036854775807, 9223372036854775808, 18446744073709551615,
       -9223372036854775808, 1.5, -2.5e-308, 1e308, 1E2, 0.0, -0.0, 12345678901234567890]},
      {"t": true, "f": false, "z": null, "e": "", "s": "caf\u00e9 \"q\" \\ \n\t\ud83d\ude00", "k\u00e9y": 1},
      {"empty": {}, "none": [], "deep": [[[[{"a": [{"b": {}}]}]]]], "mixed": [1, "x", {"y": [true, null]}, []]},
      {)" + many + R"("last": "of many"},
      [1, 2, {"c": 3}],)" + escapeRuns() +
                           R"(
      {"end": [1, 2]}]})";
  Recorded checked, fast;
  vnhost::json::streamDrawingText(text, "values", checked);
  EXPECT_TRUE(vnhost::json::streamDrawingTextFast(text, fast));
  // The checked parse sets the standard. No packed bytes are written out in this test, so the
  // packed form may change as long as both readers change together.
  EXPECT_EQ(fast.seen, checked.seen);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("values.json").toStdString();
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  Recorded fastFile;
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(vnhost::json::streamDrawingFileFast(fd, fastFile));
  ::close(fd);
  EXPECT_EQ(fastFile.seen, checked.seen);
  // What the checked parse refuses the fast reader leaves to it, at the text's end and far from it.
  const std::string far = R"(, {"after": ")" + std::string(100, 'x') + "\"}";
  // A repeated key in a small and in a large object, a NUL in a value and in a key, a backslash
  // outside a text before and after one, and arrays nested 70 deep. Each is tried at the end of
  // the text and with the long element after it.
  for (const std::string& refused : std::vector<std::string>{
           R"({"a": 1, "b": [{"c": 1, "c": 2}]})", "{" + many + R"("k69": 1})", R"({"a": "x\u0000y"})",
           R"({"a\u0000": 1})", R"({"a": \"b"})", R"({"a": "b"\})", std::string(70, '[') + std::string(70, ']')})
    for (const std::string& after : {std::string(), far}) {
      Recorded dropped;
      const std::string bad = R"({"objects": [)" + refused + after + "]}";
      // Only the refusal counts, so what the sink was given up to then is not looked at. Each
      // input gets a new sink.
      EXPECT_FALSE(vnhost::json::streamDrawingTextFast(bad, dropped)) << bad;
    }
}

// The parser counts an array's elements only up to 2^24 - 1: a longer array keeps its own count.
TEST(DrawingJson, FastReaderCountsAnArrayPastTheParsersCount) {
  // 2^24 = 16,777,216 is the first length that the parser's own count cannot tell, being one more
  // than 2^24 - 1. A count cut off at the limit would be one short and fail the last check.
  const std::size_t n = std::size_t(1) << 24;
  std::string text = R"({"objects": [{"n": [)";
  // Each element takes two bytes, a comma and a zero, so about 32 MB are set aside at once instead
  // of being moved again and again as the text grows.
  text.reserve(text.size() + 2 * n + 8);
  for (std::size_t i = 0; i < n; ++i) text += i ? ",0" : "0";
  text += "]}]}";
  // Keeps just the length of the array, since a recorder of the whole packed form would copy
  // millions of values. The count stays 0 unless the element is an object with one member that is
  // an array, so a malformed element fails the test too.
  struct Counted : vnhost::json::DrawingSink {
    std::size_t count = 0;
    void member(const std::string&, Json&&) override {}
    void element(const std::string&, std::size_t, std::string_view packed,
                 const std::vector<vnhost::json::PackedMember>*) override {
      // The members are unpacked here from the packed bytes, so the count comes from the form the
      // loader reads and not from what the parser told the sink.
      std::vector<vnhost::json::PackedMember> members;
      vnhost::json::PackedReader a;
      if (vnhost::json::packedMembers(packed, members) && members.size() == 1 && a.array(members[0].value))
        count = a.size();
    }
  } counted;
  EXPECT_TRUE(vnhost::json::streamDrawingTextFast(text, counted));
  EXPECT_EQ(counted.count, n);
}

// An object larger than several of the reader's reads: the reader's buffer grows to hold it whole, keeping what
// it had read of it, and the objects after it read as before.
TEST(DrawingJson, AnObjectLargerThanTheReadsLoadsWhole) {
  std::string link;
  // The text is 5 * 2^19 bytes long, two and a half megabytes, and so spans more than two reads.
  // It is made of rising numbers, so a block lost, repeated or moved when the buffer grows would
  // change it; a run of one letter would hide that.
  for (std::size_t i = 0; link.size() < (std::size_t(5) << 19); ++i) link += std::to_string(i) + " ";
  // A small object stands on each side of the large one. The first shows that what was read before
  // the buffer grew has been handed out properly, the last that reading goes on at the right byte.
  const std::string text =
      R"({"objects": [{"class": "OdDbLine", "hyperlink": "a"}, {"class": "OdDbLine", "hyperlink": ")" + link +
      R"("}, {"class": "OdDbLine", "hyperlink": "b"}]})";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("large.json").toStdString();
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  Recorded checked, fastFile;
  vnhost::json::streamDrawingText(text, "large", checked);
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(vnhost::json::streamDrawingFileFast(fd, fastFile));
  ::close(fd);
  EXPECT_EQ(fastFile.seen, checked.seen);
  const Drawing d = vnhost::loadDrawingFile(path);
  ASSERT_EQ(d.objects.size(), 3u);
  // The middle pointer leads into link, which lives to the end of the test and is not changed
  // after this. The text has no NUL in it, so comparing it as a C string covers all of it.
  const char* links[] = {"a", link.c_str(), "b"};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(OdDbEntity::cast(d.objects[i].openObject().get())->hyperlink().toUtf8(), links[i]) << i;
}

// Other tests and users rely on the demo's fixed handles, here 22 for the locked layer, 2A for the
// line and 2B for the camera. Changing the demo's objects or their order of creation must keep
// them.
TEST(DrawingJson, DemoHasATurnedAndMovedWorkingPlane) {
  Drawing demo = vnhost::makeDemoDrawing();
  OdDbDatabase* db = demo.db.get();
  EXPECT_EQ(db->getUCSORG(), OdGePoint3d(100, 50, 0));
  // The X axis is turned by a sixth of pi, which is 30 degrees. The direction comes from rounded
  // sines and cosines, so the angle is compared within a small distance and not exactly.
  EXPECT_NEAR(db->getUCSXDIR().angleTo(OdGeVector3d::kXAxis), OdaPI / 6.0, 1e-12);
  auto locked = OdSmartPtr<OdDbLayerTableRecord>(vnhost::findObject(demo, "22").openObject());
  EXPECT_EQ(locked->getName(), OdString(L"Locked"));
  EXPECT_TRUE(locked->isLocked());
  auto line = OdDbLine::cast(vnhost::findObject(demo, "2A").openObject().get());
  ASSERT_FALSE(line.isNull());
  EXPECT_EQ(line->layer(), OdString(L"Walls"));
  EXPECT_TRUE(vnhost::findObject(demo, "2B").objectUnopened()->isKindOf(OdDbCamera::desc()));
  // A handle that no object has raises BadInput and does not give back a null id, so callers can
  // open the result at once, as the lines above do.
  EXPECT_THROW(vnhost::findObject(demo, "FFFF"), BadInput);
}

}  // namespace

// The drawing file of the host tool's contract, as its page gives it.
TEST(DrawingJson, HostCliExampleLoads) {
  vnhost::Drawing d = vnhost::loadDrawingJson(R"({
      "header": { "ucs": {"origin":[0,0,0], "xAxis":[1,0,0], "yAxis":[0,1,0]},
                  "lunits": 2, "luprec": 4, "aunits": 0, "auprec": 0, "measurement": 0,
                  "cannoscale": "1:1", "plotStyleMode": "ctb", "tilemode": 1 },
      "records": [ {"class":"OdDbLayerTableRecord", "handle":"20", "name":"Walls", "color":1} ],
      "objects": [ {"class":"OdDbLine", "handle":"2A", "layer":"Walls",
                    "startPoint":[0,0,0], "endPoint":[10,5,0], "thickness":0} ]
    })");
  // The layer is looked up by number through the database, not through the host's own search by
  // text. The file's "20" must therefore be the object's real handle in the drawing.
  OdDbObjectId layer = d.db->getOdDbObjectId(OdDbHandle(0x20));
  ASSERT_FALSE(layer.isNull());
  // The line gives its layer as "Walls", and its layer id must be the record found above by
  // handle.
  EXPECT_EQ(OdDbEntity::cast(d.db->getOdDbObjectId(OdDbHandle(0x2A)).objectUnopened())->layerId(), layer);
}

// A solid's recorded shape of every kind, every key off its default, comes back as the file gives it.
TEST(DrawingJson, EveryKindOfShapeLoadsAsGiven) {
  // One shape for each kind, with its own set of keys, and values that differ from each other
  // where they could be confused, such as the three radii 2, 3 and 5 of the cylinder. A further
  // box has status 4, as the others have 0. A new kind or key needs an entry here.
  const std::vector<std::string> shapes = {
      R"({"kind":"box","position":[1,2,3],"xAxis":[0,1,0],"length":4.5,"width":2,"height":7,"status":0})",
      R"({"kind":"cylinder","position":[0,0,1],"xAxis":[1,0,0],"radius":2,"firstRadius":3,"secondRadius":5,)"
      R"("isElliptical":true,"height":9,"status":0})",
      R"({"kind":"cone","position":[0,0,0],"xAxis":[1,0,0],"baseRadius":4,"baseSecondRadius":3,"topRadius":1,)"
      R"("height":6,"status":0})",
      R"({"kind":"pyramid","position":[0,0,0],"xAxis":[1,0,0],"baseRadius":4,"topRadius":2,"sides":7,)"
      R"("height":3,"status":0})",
      R"({"kind":"sphere","position":[5,5,5],"xAxis":[1,0,0],"radius":2.25,"status":0})",
      R"({"kind":"torus","position":[0,0,0],"xAxis":[1,0,0],"torusRadius":8,"tubeRadius":1.5,"status":0})",
      R"({"kind":"wedge","position":[0,0,0],"xAxis":[1,0,0],"length":3,"width":4,"height":5,"status":0})",
      R"({"kind":"extrusion","position":[0,0,0],"xAxis":[1,0,0],"height":12,"taperAngle":0.25,)"
      R"("direction":[0,0,-1],"status":0})",
      R"({"kind":"revolve","position":[0,0,0],"xAxis":[1,0,0],"revolveAngle":1.5,"axisPoint":[1,1,0],)"
      R"("axisDirection":[0,0,0],"status":0})",
      R"({"kind":"sweep","position":[0,0,0],"xAxis":[1,0,0],"profileRotation":0.5,"twist":2,"scale":3,)"
      R"("sweepOptions":{"bank":true},"status":0})",
      R"({"kind":"loft","position":[0,0,0],"xAxis":[1,0,0],"numberOfCrossSections":3,"numberOfGuideCurves":2,)"
      R"("path":"40","loftOptions":{"normal":3,"ruled":true},"startDraftAngle":0.1,"endDraftAngle":0.2,)"
      R"("startMagnitude":4,"endMagnitude":5,"status":0})",
      R"({"kind":"helical coil","position":[2,0,0],"xAxis":[0,0,1],"status":0})",
      R"({"kind":"box","position":[0,0,0],"xAxis":[1,0,0],"length":2,"width":2,"height":2,"status":4})",
  };
  // The line with handle 40 is there for the loft, whose "path" refers to it; without it the
  // reference would lead nowhere. The solids have no handles and get free ones.
  std::string file = R"({"objects":[{"class":"OdDbLine","handle":"40"})";
  for (const std::string& s : shapes) file += R"(,{"class":"OdDb3dSolid","shape":)" + s + "}";
  const Json saved = Json::parse(vnhost::saveDrawingJson(vnhost::loadDrawingJson(file + "]}")));
  std::vector<Json> got;
  // The line and the default records have no shape, so the solids are picked out by class. They
  // come in the order of the file, which lets the loop below pair them with the list by index.
  for (const Json& o : saved.at("objects"))
    if (o.at("class") == "OdDb3dSolid") got.push_back(o.at("shape"));
  // An ASSERT, since the loop uses the same index for both lists.
  ASSERT_EQ(got.size(), shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Json given = Json::parse(shapes[i]);
    SCOPED_TRACE(shapes[i]);
    // The same number of keys, with each given key found at its value below, means the saved shape
    // has exactly the given keys. This catches a key that a kind should not have, which the loop
    // alone would miss.
    EXPECT_EQ(got[i].size(), given.size()) << got[i].dump();
    // A key missing from the save reads as null here, which no given value is, so it is reported
    // as a mismatch under its name and does not throw. Numbers are compared by value: 2 in the
    // list matches 2.0 in the save.
    for (const auto& item : given.items()) EXPECT_EQ(got[i].value(item.key(), Json()), item.value()) << item.key();
  }
}
