// Points, proxy entities and groups. Groups go in "objects" with the entities, as model space holds them.
#include "DbGroup.h"
#include "DbPoint.h"
#include "DbProxyEntity.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

// A point's three keys go straight through its own getters and setters, so no value here depends
// on another key being loaded first.
const ClassRegistration kPoint{{
    "OdDbPoint",
    {
        point3d<OdDbPoint>("position", &OdDbPoint::position, &OdDbPoint::setPosition),
        real<OdDbPoint>("thickness", &OdDbPoint::thickness, &OdDbPoint::setThickness),
        vector3d<OdDbPoint>("normal", &OdDbPoint::normal, &OdDbPoint::setNormal),
    },
}};

// The class name is the one key bound here for a proxy, kept as plain text and not looked up as a
// class by this binding.
const ClassRegistration kProxyEntity{{
    "OdDbProxyEntity",
    {
        text<OdDbProxyEntity>("originalClassName", &OdDbProxyEntity::originalClassName,
                              &OdDbProxyEntity::setOriginalClassName),
    },
}};

// Writes one reference per member, in the order the group lists them. A group without members
// gives an empty array, not null.
Json saveMembers(const OdRxObject& o, SaveContext& ctx) {
  Json out = Json::array();
  for (const OdDbObjectId& id : static_cast<const OdDbGroup&>(o).allEntityIds())
    out.push_back(ctx.reference(id, OdDbEntity::desc()));
  return out;
}

// Collects every id before touching the group, then sets the list in one call, so a bad element
// leaves the members as they were.
void loadMembers(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.expected("an array of entity handles", j);
  OdDbObjectIdArray ids;
  const std::string key = ctx.key();
  for (size_t i = 0; i < j.size(); ++i) {
    // Names the element in the context, so that a failure points at the one entry and not at the
    // whole list.
    ctx.setElementKey(key, i);
    OdDbObjectId id = ctx.reference(j[i], OdDbEntity::desc());
    if (id.isNull()) ctx.fail("a member needs the handle of an entity");
    ids.append(id);
  }
  // Back to the key of the whole list: an error from the setter concerns all members, not the last
  // one read.
  ctx.setKey(key);
  applySetter(ctx, [&] { static_cast<OdDbGroup&>(o).setEntityIds(ids); });
}

// The members' handles read packed: every group gives them. Anything but an array of texts goes the JSON way.
bool loadPackedMembers(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  PackedReader a;
  if (!a.array(packed)) return false;
  // A copy of the reader runs ahead over the elements while the first stays at the start. Refusing
  // here, before the context or the group changes, lets the JSON way begin from a clean state.
  PackedReader check = a;
  std::string_view text;
  for (size_t i = 0; i < check.size(); ++i)
    if (!packedText(check.value(), text)) return false;
  OdDbObjectIdArray ids;
  const HeldKey held(ctx);
  const std::string& key = held.key();
  for (size_t i = 0; i < a.size(); ++i) {
    ctx.setElementKey(key, i);
    // The result needs no test, as the first pass has shown each element to be a text.
    packedText(a.value(), text);
    OdDbObjectId id = ctx.referenceText(text, OdDbEntity::desc());
    if (id.isNull()) ctx.fail("a member needs the handle of an entity");
    ids.append(id);
  }
  ctx.setKey(key);
  applySetter(ctx, [&] { static_cast<OdDbGroup&>(o).setEntityIds(ids); });
  return true;
}

// Both ways of loading end in the same setEntityIds call. The packed one is added after the four
// basic members of the binding are filled.
FieldBinding membersKey() {
  FieldBinding f{"allEntityIds", Stage::kLate, saveMembers, loadMembers};
  f.loadPacked = loadPackedMembers;
  return f;
}

// The group is appended to model space under the handle from the file, and the id it gets there is
// handed back.
OdDbObjectId placeGroup(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  return ctx.db()->appendToModelSpace(object, handle);
}

// Members are set late, when the sub-objects of every entity (vertices) exist too.
const ClassRegistration kGroup{{
    "OdDbGroup",
    {
        text<OdDbGroup>("name", &OdDbGroup::name, &OdDbGroup::setName),
        text<OdDbGroup>("description", &OdDbGroup::description, &OdDbGroup::setDescription),
        boolean<OdDbGroup>("isSelectable", &OdDbGroup::isSelectable, &OdDbGroup::setSelectable),
        membersKey(),
    },
    Section::kObjects,
    placeGroup,
}};

}  // namespace
}  // namespace vnhost::json
