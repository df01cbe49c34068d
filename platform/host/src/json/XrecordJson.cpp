// Xrecords: kept in the named-objects dictionary under their name, and in "records". The record itself holds no
// name: its key in the dictionary is the name.
#include <map>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbXrecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using X = OdDbXrecord;

// Names read before the record joins the database, until it is placed.
std::map<const OdRxObject*, OdString>& pendingNames() {
  static std::map<const OdRxObject*, OdString> names;
  return names;
}

OdDbObjectId placeXrecord(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  OdDbDatabase* db = ctx.db();
  auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
  auto found = pendingNames().find(object);
  const OdString name = found == pendingNames().end() ? OdString() : found->second;
  if (found != pendingNames().end()) pendingNames().erase(found);
  ctx.setKey("name");
  if (name.isEmpty()) ctx.fail("an Xrecord needs a name");
  if (nod->has(name)) ctx.fail("the named-objects dictionary already holds \"" + name.toUtf8() + "\"");
  return nod->setAt(name, db->addOdDbObject(object, nod->objectId(), handle));
}

Json saveName(const OdRxObject& o, SaveContext&) {
  const auto& record = static_cast<const X&>(o);
  const auto* owner = OdDbDictionary::cast(record.ownerId().objectUnopened()).get();
  if (owner)
    for (unsigned i = 0; i < owner->numEntries(); ++i)
      if (owner->idAt(i) == record.objectId()) return owner->nameAt(i).toUtf8();
  return nullptr;
}

void loadName(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (!j.is_string()) ctx.expected("a string", j);
  pendingNames()[&o] = OdString::fromUtf8(j.get<std::string>());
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
        FieldBinding{"name", Stage::kIdentity, saveName, loadName},
        FieldBinding{"rbChain", Stage::kFields, saveChain, loadChain},
    },
    Section::kRecords,
    placeXrecord,
}};

}  // namespace
}  // namespace vnhost::json
