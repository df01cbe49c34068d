// The built-in drawing, made from the sample drawing: its header and records, and of every class among its objects
// the first one, with the objects it refers to. A class that gets a sample object is in the demo with it.
#include <set>

#include "VnHost.h"
#include "VnHostJson.h"
#include "VnSamples.h"

namespace vnhost {

namespace {

// The handles of other objects that j names: any string of j that is one (sample texts are never a handle).
void referencedHandles(const Json& j, const std::set<std::string>& handles, std::set<std::string>& out) {
  if (j.is_string() && handles.count(j.get<std::string>())) out.insert(j.get<std::string>());
  // A map by handle (a layer's overrides by viewport) names them by its keys.
  if (j.is_object())
    for (const auto& item : j.items())
      if (handles.count(item.key())) out.insert(item.key());
  if (j.is_structured())
    for (const Json& v : j) referencedHandles(v, handles, out);
}

}  // namespace

Drawing makeDemoDrawing() {
  Json samples = sampleDrawingDocument();
  const Json& objects = samples["objects"];
  std::set<std::string> handles, chosen;
  for (const Json& o : objects) handles.insert(o.at("handle").get<std::string>());
  std::set<std::string> classes;
  for (const Json& o : objects)
    if (classes.insert(o.at("class").get<std::string>()).second) chosen.insert(o.at("handle").get<std::string>());
  // What the records refer to comes along, as all of them do; and what the chosen objects refer to, and so on.
  for (const Json& r : samples["records"]) referencedHandles(r, handles, chosen);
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
