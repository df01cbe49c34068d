// Xrecords: kept in the named-objects dictionary under their name, and in "records". The record itself holds no
// name: its key in the dictionary is the name.
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbXrecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using X = OdDbXrecord;

OdDbObjectId placeXrecord(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  return placeInDictionary(object, handle, ctx, ctx.db()->getNamedObjectsDictionaryId(), takeDictionaryName(object),
                           "Xrecord");
}

Json saveChain(const OdRxObject& o, SaveContext&) {
  Json out = Json::array();
  for (OdResBufPtr rb = static_cast<const X&>(o).rbChain(); !rb.isNull(); rb = rb->next())
    out.push_back(resbufToJson(*rb));
  return out;
}

void loadChain(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.expected("a list of [group code, value] pairs", j);
  OdResBufPtr head, tail;
  for (size_t i = 0; i < j.size(); ++i) {
    OdResBufPtr rb = resbufFromPair(j[i], ctx, "pair " + std::to_string(i));
    tail = tail.isNull() ? (head = rb) : tail->setNext(rb);
  }
  applySetter(ctx, [&] { return static_cast<X&>(o).setFromRbChain(head.get()); });
}

const ClassRegistration kXrecord{{
    "OdDbXrecord",
    {
        dictionaryNameKey(),
        FieldBinding{"rbChain", Stage::kFields, saveChain, loadChain},
    },
    Section::kRecords,
    placeXrecord,
}};

}  // namespace
}  // namespace vnhost::json
