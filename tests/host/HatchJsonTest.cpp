// The hatch's keys in the drawing file: loops of both kinds, gradient colours and values, and what is bad input.
#include <gtest/gtest.h>

#include "DbHatch.h"
#include "VnHost.h"
#include "VnHostJson.h"

namespace {

using vnhost::BadInput;
using vnhost::Json;

// Loads a drawing with one hatch, reads it through the hatch's getters, saves it and compares the
// JSON with what was given. The same text serves as input and as expected output, so a key added
// to it is checked on the way back with no further change. A second test puts one bad fragment at
// a time into a small hatch and expects the load to throw.
const char* const kHatch = R"({"objects": [{"class": "OdDbHatch", "handle": "2A", "hatchObjectType": 1,
  "patternType": 2, "patternName": "TILES", "patternAngle": 0.5, "patternScale": 2, "patternSpace": 0.25,
  "patternDouble": true, "originPoint": [1, 2], "elevation": 3, "normal": [0, 0, -1], "associative": true,
  "hatchStyle": 1, "gradientType": 1, "gradientName": "SPHERICAL", "gradientAngle": 0.75, "gradientShift": 0.5,
  "gradientOneColorMode": true, "gradientColors": [1, [10, 20, 30]], "gradientValues": [0.25, 0.75],
  "loops": [{"loopType": 19, "vertices": [[0, 0], [4, 0], [4, 4]], "bulges": [0, 0.5, 0]},
            {"loopType": 0, "edges": [{"startPoint": [1, 1], "endPoint": [2, 1]},
                                      {"center": [1.5, 1], "radius": 0.5, "startAng": 0, "endAng": 3.141592653589793,
                                       "isClockWise": false}]}]}]})";

TEST(HatchJson, EveryKeyLoadsAndSavesBack) {
  vnhost::Drawing d = vnhost::loadDrawingJson(kHatch);
  OdDbHatchPtr h = OdDbHatch::cast(vnhost::findObject(d, "2A").openObject().get());
  ASSERT_FALSE(h.isNull());
  EXPECT_TRUE(h->isGradient());
  EXPECT_EQ(h->patternType(), OdDbHatch::kCustomDefined);
  EXPECT_EQ(h->patternName(), OdString(L"TILES"));
  EXPECT_EQ(h->gradientName(), OdString(L"SPHERICAL"));
  OdCmColorArray colors;
  OdGeDoubleArray values;
  h->getGradientColors(colors, values);
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[1], OdCmColor::fromRgb(10, 20, 30));
  EXPECT_EQ(values[1], 0.75);
  ASSERT_EQ(h->numLoops(), 2);
  EXPECT_EQ(h->loopTypeAt(0), 19);
  OdGeCurve2dPtrArray edges;
  h->getLoopAt(1, edges);
  // The edge with start and end points stays first; the one with a center and radius comes back as
  // a circular arc.
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[1]->type(), OdGe::kCircArc2d);
  h.release();

  Json saved = Json::parse(vnhost::saveDrawingJson(d));
  const Json& o = saved["objects"][0];
  Json given = Json::parse(kHatch)["objects"][0];
  // Looks up just the given keys, so the save may write further ones. The next check compares
  // whole documents: saving, loading and saving again must change nothing.
  for (const auto& item : given.items()) EXPECT_EQ(o[item.key()], item.value()) << item.key();
  EXPECT_EQ(Json::parse(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved.dump()))), saved);
}

TEST(HatchJson, BadLoopsAndColoursAreBadInput) {
  // Among the cases are two bulges for one vertex, an arc whose end angle 0 lies before its start
  // 1, and a sweep of 7 radians, more than the full turn of about 6.283.
  for (const char* loops :
       {R"("loops": [{"loopType": 1}])", R"("loops": [{"vertices": [[0, 0]], "edges": []}])",
        R"("loops": [{"edges": [], "bulges": [1]}])", R"("loops": [{"vertices": [[0, 0]], "bulges": [0, 1]}])",
        R"("loops": [{"loopType": 2, "edges": []}])", R"("loops": [{"vertices": [[0, 0]], "colour": 1}])",
        R"("loops": [{"edges": [{"center": [0, 0], "radius": 1, "startAng": 1, "endAng": 0}]}])",
        R"("loops": [{"edges": [{"center": [0, 0], "radius": 1, "startAng": 0, "endAng": 7}]}])",
        R"("loops": [{"edges": [{"center": [0, 0], "radius": 0, "startAng": 0, "endAng": 1}]}])",
        R"("loops": [{"edges": [{"startPoint": [0, 0]}, {"endPoint": [1, 1], "radius": 1}]}])",
        R"("gradientColors": [1, 2], "gradientValues": [0])", R"("patternScale": 0)", R"("hatchStyle": 3)"}) {
    // The rest of the object is just its class, so the fragment is what the load refuses.
    std::string text = std::string(R"({"objects": [{"class": "OdDbHatch", )") + loops + "}]}";
    EXPECT_THROW(vnhost::loadDrawingJson(text), BadInput) << loops;
  }
}

}  // namespace
