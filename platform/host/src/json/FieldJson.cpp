// The "fields" key: each property name with a field maps to {"code", "value"} for a field of its own, or
// {"code", "children"} for one whose code places its children's values.
#include "DbField.h"
#include "DrawingText.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

Json saveField(const OdDbField& field) {
  Json j{{"code", field.getFieldCode(OdDbField::kFieldCode).toUtf8()}};
  if (field.childCount() == 0) {
    j["value"] = field.getFieldCode(OdDbField::kEvaluatedText).toUtf8();
    return j;
  }
  Json children = Json::array();
  for (const OdDbObjectId& id : field.childIds()) {
    OdSmartPtr<OdDbField> child = OdDbField::cast(id.objectUnopened());
    if (!child.isNull()) children.push_back(saveField(*child));
  }
  j["children"] = children;
  return j;
}

// The field is in the database already, so that its children join it with it as their owner. at is the key's
// path, grown and cut back as the loader goes down and up, so that no level copies it.
void loadField(OdDbField& field, const Json& j, LoadContext& ctx, std::string& at, int depth) {
  ctx.setKey(at);
  if (depth > kMaxFieldNesting) ctx.fail("fields nest deeper than " + std::to_string(kMaxFieldNesting) + " levels");
  if (!j.is_object()) ctx.expected("an object with code and value or children", j);
  const size_t mark = at.size();
  for (const auto& item : j.items())
    if (item.key() != "code" && item.key() != "value" && item.key() != "children") {
      ctx.setKey(at + "." + item.key());
      ctx.fail("unknown key");
    }
  if (j.contains("value") && j.contains("children"))
    ctx.fail("a field with children shows their values, not one of its own");
  ctx.setKey(at + ".code");
  OdString code = j.contains("code") ? StringCodec().load(j.at("code"), ctx) : OdString();
  OdArray<OdDbFieldPtr> children;
  if (j.contains("children")) {
    ctx.setKey(at + ".children");
    const Json& list = j.at("children");
    if (!list.is_array() || list.empty()) ctx.expected("a non-empty array of fields", list);
    for (size_t i = 0; i < list.size(); ++i) children.append(OdDbField::createObject());
  }
  ctx.setKey(at);
  // Not a text field: the owner keeps the text the file gives it.
  applySetter(
      ctx, [&] { return field.setFieldCode(code, OdDbField::kFieldCode, children.isEmpty() ? nullptr : &children); });
  if (j.contains("value")) {
    ctx.setKey(at + ".value");
    OdString value = StringCodec().load(j.at("value"), ctx);
    field.setEvaluatedText(value);
  }
  for (unsigned i = 0; i < children.size(); ++i) {
    at += ".children[" + std::to_string(i) + "]";
    loadField(*children[i], j.at("children")[i], ctx, at, depth + 1);
    at.resize(mark);
  }
}

}  // namespace

Json saveFields(const OdRxObject& o, SaveContext&) {
  const auto& object = static_cast<const OdDbObject&>(o);
  Json out = Json::object();
  for (const OdString& name : object.fieldNames()) {
    OdSmartPtr<OdDbField> field = OdDbField::cast(object.getField(name).objectUnopened());
    if (!field.isNull()) out[name.toUtf8()] = saveField(*field);
  }
  return out;
}

// Most objects have no fields: their "{}" is written without a JSON value made.
void writeFields(const OdRxObject& o, SaveContext& ctx, std::string& out) {
  if (static_cast<const OdDbObject&>(o).fieldNames().isEmpty())
    out += "{}";
  else
    writeJson(out, saveFields(o, ctx));
}

void loadFields(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& object = static_cast<OdDbObject&>(o);
  if (!j.is_object()) ctx.expected("an object mapping property names to fields", j);
  const std::string key = ctx.key();
  for (const auto& item : j.items()) {
    const std::string name = item.key();
    const Json& value = item.value();
    ctx.setKey(key);
    if (name.empty()) ctx.fail("a field needs the name of the property it stands in");
    OdDbFieldPtr field = OdDbField::createObject();
    applySetter(ctx, [&] { object.setField(OdString::fromUtf8(name), field.get()); });
    std::string at = key + "." + name;
    loadField(*field, value, ctx, at, 1);
  }
  ctx.setKey(key);
}

}  // namespace vnhost::json
