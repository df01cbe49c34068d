// The built-in drawing, made from the sample drawing: its header and records, and of every class the module
// serves the first sample object, with the objects it refers to. A class served later adds its name to
// kServedClasses.
#include <set>

#include "VnHost.h"
#include "VnHostJson.h"
#include "VnSamples.h"

namespace vnhost {

namespace {

// The classes with an extension of their own, and one entity class without: the palette shows "Entity" and
// the "General" rows for it.
const char* const kServedClasses[] = {
    "OdDbLine",      "OdDbPoint", "OdDbProxyEntity",    "OdDbGroup",  "OdDbText", "OdDbAttributeDefinition",
    "OdDbAttribute", "OdDbMText", "OdDbArcAlignedText", "OdDbCamera", "OdDbPolyline", "OdDb2dPolyline",
    "OdDb3dPolyline",
};

// The handles of other objects that j names: any string of j that is one (sample texts are never a handle).
void referencedHandles(const Json& j, const std::set<std::string>& handles, std::set<std::string>& out) {
  if (j.is_string() && handles.count(j.get<std::string>())) out.insert(j.get<std::string>());
  if (j.is_structured())
    for (const Json& v : j) referencedHandles(v, handles, out);
}

}  // namespace

Drawing makeDemoDrawing() {
  Json samples = sampleDrawingDocument();
  const Json& objects = samples["objects"];
  std::set<std::string> handles, chosen;
  for (const Json& o : objects) handles.insert(o.at("handle").get<std::string>());
  for (const char* cls : kServedClasses)
    for (const Json& o : objects)
      if (o.at("class") == cls) {
        chosen.insert(o.at("handle").get<std::string>());
        break;
      }
  // What the chosen objects refer to comes along, and so on.
  for (size_t before = 0; before != chosen.size();) {
    before = chosen.size();
    for (const Json& o : objects)
      if (chosen.count(o.at("handle").get<std::string>())) {
        Json keys = o;
        keys.erase("handle");
        referencedHandles(keys, handles, chosen);
      }
  }
  Json demo{{"header", samples["header"]}, {"records", samples["records"]}, {"objects", Json::array()}};
  for (const Json& o : objects)
    if (chosen.count(o.at("handle").get<std::string>())) demo["objects"].push_back(o);
  return loadDrawingJson(demo.dump(), "demo drawing");
}

}  // namespace vnhost
