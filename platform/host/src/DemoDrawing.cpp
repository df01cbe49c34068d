// The built-in drawing: one object of every class the module serves, with its records, in a working plane
// turned 30 degrees about Z and moved off the origin. A class served later adds its object to demoObjects.
#include <cmath>

#include "VnHost.h"
#include "VnHostJson.h"

namespace vnhost {

namespace {

Json demoHeader() {
  const double c = std::cos(OdaPI / 6.0), s = std::sin(OdaPI / 6.0);
  return Json{{"ucs", {{"origin", {100.0, 50.0, 0.0}}, {"xAxis", {c, s, 0.0}}, {"yAxis", {-s, c, 0.0}}}}};
}

Json demoRecords() {
  return Json::array({
      Json{{"class", "OdDbLayerTableRecord"}, {"handle", "20"}, {"name", "0"}},
      Json{{"class", "OdDbLayerTableRecord"}, {"handle", "21"}, {"name", "Walls"}, {"color", 1}},
      Json{{"class", "OdDbLayerTableRecord"}, {"handle", "22"}, {"name", "Locked"}, {"isLocked", true}},
  });
}

Json demoObjects() {
  return Json::array({
      Json{{"class", "OdDbLine"},
           {"handle", "2A"},
           {"layer", "Walls"},
           {"color", 3},
           {"linetypeScale", 2.0},
           {"lineWeight", 35},
           {"transparency", 200},
           {"hyperlink", "walls.html"},
           {"startPoint", {110.0, 60.0, 0.0}},
           {"endPoint", {150.0, 90.0, 5.0}},
           {"thickness", 2.5}},
      // An entity class without an extension of its own: the palette shows "Entity" and the "General" rows.
      Json{{"class", "OdDbCamera"}, {"handle", "2B"}, {"layer", "0"}},
  });
}

}  // namespace

Drawing makeDemoDrawing() {
  Json doc{{"header", demoHeader()}, {"records", demoRecords()}, {"objects", demoObjects()}};
  return loadDrawingJson(doc.dump(), "demo drawing");
}

}  // namespace vnhost
