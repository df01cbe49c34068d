// One object's saved form alone, for tools that compare an object before and after an edit without saving the
// whole drawing.
#include "VnHost.h"
#include "json/JsonBinding.h"

namespace vnhost {

std::string saveObjectJson(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead, true);
  if (o.isNull()) return std::string();
  json::SaveContext ctx(o->database());
  return json::saveKeys(*o, json::chainOf(o->isA()), ctx).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vnhost
