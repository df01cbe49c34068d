// The save writes each object's text straight: byte for byte the text that dumping the object's JSON value gives,
// numbers, escapes and key order included, and refused at the same piece when it would pass the size limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbDimension.h"
#include "DbLine.h"
#include "HostInternal.h"
#include "VnHost.h"
#include "VnHostJson.h"
#include "VnSamples.h"

namespace {

using vnhost::Drawing;
using vnhost::Json;

// Where two texts first differ, shown around that place.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t from = i < 80 ? 0 : i - 80;
  return "at byte " + std::to_string(i) + ":\n  written " + a.substr(from, 160) + "\n  built   " + b.substr(from, 160);
}

void expectWrittenAsBuilt(const Drawing& d) {
  const std::string written = vnhost::saveDrawingJson(d), built = vnhost::saveDrawingJsonBuilt(d);
  EXPECT_EQ(written.size(), built.size());
  EXPECT_TRUE(written == built) << firstDifference(written, built);
}

TEST(DrawingSave, TheSampleDrawingIsWrittenAsBuilt) {
  // An object of every class the file holds.
  expectWrittenAsBuilt(vnhost::makeSampleDrawing());
  expectWrittenAsBuilt(vnhost::makeDemoDrawing());
}

TEST(DrawingSave, EveryClassAtItsDefaultsIsWrittenAsBuilt) {
  for (const auto& c : vnhost::drawingClasses()) {
    SCOPED_TRACE(c.name);
    Json doc;
    if (c.name == "OdDbRasterImageDef")
      doc["records"] = Json::array({Json{{"class", c.name}}});
    else if (c.record)
      doc["records"] = Json::array({Json{{"class", c.name}, {"name", "R1"}}});
    else
      doc["objects"] = Json::array({Json{{"class", c.name}}});
    expectWrittenAsBuilt(vnhost::loadDrawingJson(doc.dump()));
  }
}

// Numbers at every turn of the formatter (exponents, the shortest digits, negative zero, the extremes, what a
// double cannot hold), texts with every escape, and the overrides of a styled object.
TEST(DrawingSave, NumbersTextsAndOverridesAreWrittenAsBuilt) {
  Drawing d = vnhost::loadDrawingJson(R"({
    "records": [{"class": "OdDbDimStyleTableRecord", "handle": "30", "name": "S", "dimasz": 0.3, "dimtxt": 1e-7}],
    "objects": [
      {"class": "OdDbLine", "handle": "40", "startPoint": [-0.0, 1e300, 5e-324], "endPoint": [0.1, 1e16, 1e15],
       "thickness": "nan", "linetypeScale": 1.7976931348623157e308,
       "hyperlink": "tab\t quote\" backslash\\ \u0001 \u001f \u007f é € 😀 /"},
      {"class": "OdDbLine", "handle": "41", "startPoint": [123456789012345680000, 0.000123, -1e-5],
       "endPoint": [2.5e-308, 100, 1e21], "thickness": "-inf", "linetypeScale": 1e-300},
      {"class": "OdDbAlignedDimension", "handle": "42", "dimensionStyle": "S", "dimasz": 2.5, "dimtad": 1,
       "dimpost": "<> mm", "dimclrd": [1, 2, 3], "dimsah": true, "dimlwd": 25, "dimblk": null,
       "xLine1Point": [0.30000000000000004, 1, 2]}
    ]})");
  // A lone surrogate gives no UTF-8; the dump mends it.
  {
    OdDbLinePtr line = OdDbLine::cast(vnhost::findObject(d, "41").openObject(OdDb::kForWrite).get());
    line->setHyperlink(OdString(L"x\xD800y"));
  }
  expectWrittenAsBuilt(d);
  const Json saved = Json::parse(vnhost::saveDrawingJson(d));
  const Json& dimension = saved["objects"][2];
  EXPECT_EQ(dimension["dimasz"], 2.5);
  EXPECT_FALSE(dimension.contains("dimtxt")) << "the style's value, not an override";
}

// The limit refuses the written save exactly where it refuses the built one: at the piece that passes it.
TEST(DrawingSave, TheSizeLimitRefusesAtTheSamePiece) {
  const std::size_t kept = vnhost::drawingSizeLimit();
  const Drawing d = vnhost::makeSampleDrawing();
  const std::size_t size = vnhost::saveDrawingJson(d).size();
  auto refused = [&](std::string (*save)(const Drawing&)) {
    try {
      save(d);
      return false;
    } catch (const vnhost::BadInput&) {
      return true;
    }
  };
  for (std::size_t limit : {size, size - 1, size - 3, size / 2, size / 3 + 7, std::size_t(40)}) {
    SCOPED_TRACE(limit);
    vnhost::setDrawingSizeLimit(limit);
    EXPECT_EQ(refused(&vnhost::saveDrawingJson), limit < size);
    EXPECT_EQ(refused(&vnhost::saveDrawingJsonBuilt), limit < size);
  }
  vnhost::setDrawingSizeLimit(kept);
}

}  // namespace
