// Block references: the block they place, where, how scaled and turned, the attributes they own and what the
// host's dynamic-block view knows of them; multiple inserts repeat them in rows and columns.
#include "DbBlockReference.h"
#include "OwnedVertices.h"

namespace vnhost::json {
namespace {

using R = OdDbBlockReference;
using M = OdDbMInsertBlock;

// One [group code, value] pair; the key names where it is.
struct ResBufCodec {
  Json save(const OdResBufPtr& rb, SaveContext&) const { return resbufToJson(*rb); }
  OdResBufPtr load(const Json& j, LoadContext& ctx) const { return resbufFromPair(j, ctx, std::string()); }
};

// A property of the dynamic-block view, as the file holds it.
struct DynProperty {
  OdString name, description;
  bool shown = true, readOnly = false, isFlip = false, setFails = false;
  int unitsType = 0;
  std::vector<OdResBufPtr> value, allowedValues;  // value: none or one pair
};
// The value is one pair, or left out.
struct OptionalValueCodec {
  Json save(const std::vector<OdResBufPtr>& v, SaveContext& ctx) const {
    return v.empty() ? Json() : ResBufCodec{}.save(v.front(), ctx);
  }
  std::vector<OdResBufPtr> load(const Json& j, LoadContext& ctx) const { return {ResBufCodec{}.load(j, ctx)}; }
};
const ObjectCodec<DynProperty> kDynProperty{{
    member("name", &DynProperty::name, StringCodec{}),
    member("description", &DynProperty::description, StringCodec{}),
    member("shown", &DynProperty::shown, BoolCodec{}),
    member("readOnly", &DynProperty::readOnly, BoolCodec{}),
    member("unitsType", &DynProperty::unitsType, IntCodec{0, 3}),
    member("value", &DynProperty::value, OptionalValueCodec{}),
    member("allowedValues", &DynProperty::allowedValues, SequenceCodec<ResBufCodec>{}),
    member("isFlip", &DynProperty::isFlip, BoolCodec{}),
    member("setFails", &DynProperty::setFails, BoolCodec{}),
}};

struct DynPropertiesCodec {
  Json save(const OdArray<OdDbDynBlockReferencePropertyPtr>& list, SaveContext& ctx) const {
    Json out = Json::array();
    for (const auto& p : list) {
      DynProperty d;
      d.name = p->propertyName();
      d.description = p->description();
      d.shown = p->show();
      d.readOnly = p->readOnly();
      d.unitsType = p->unitsType();
      if (!p->value().isNull()) d.value.push_back(p->value());
      for (const auto& v : p->getAllowedValues()) d.allowedValues.push_back(v);
      d.isFlip = !p->blockParameter().isNull() && p->blockParameter()->isKindOf(OdDbBlockFlipParameter::desc());
      d.setFails = p->setFails();
      Json j = kDynProperty.save(d, ctx);
      if (d.value.empty()) j.erase("value");
      out.push_back(j);
    }
    return out;
  }
  OdArray<OdDbDynBlockReferencePropertyPtr> load(const Json& j, LoadContext& ctx) const {
    return made(SequenceCodec<ObjectCodec<DynProperty>>{kDynProperty}.load(j, ctx));
  }
  // Read packed as load reads the JSON value: most references and tables give none.
  bool fromPacked(std::string_view p, OdArray<OdDbDynBlockReferencePropertyPtr>& out, LoadContext& ctx) const {
    std::vector<DynProperty> given;
    if (!SequenceCodec<ObjectCodec<DynProperty>>{kDynProperty}.fromPacked(p, given, ctx)) return false;
    out = made(given);
    return true;
  }

 private:
  static OdArray<OdDbDynBlockReferencePropertyPtr> made(const std::vector<DynProperty>& given) {
    OdArray<OdDbDynBlockReferencePropertyPtr> out;
    for (const DynProperty& d : given) {
      auto p = OdDbDynBlockReferenceProperty::createObject();
      p->setPropertyName(d.name);
      p->setDescription(d.description);
      p->setShow(d.shown);
      p->setReadOnly(d.readOnly);
      p->setUnitsType(d.unitsType);
      if (!d.value.empty()) p->setCurrentValue(d.value.front());
      OdArray<OdResBufPtr> allowed;
      for (const auto& v : d.allowedValues) allowed.append(v);
      p->setAllowedValues(allowed);
      if (d.isFlip) p->setBlockParameter(OdRxObjectImpl<OdDbBlockFlipParameter>::createObject());
      p->setSetFails(d.setFails);
      out.append(p);
    }
    return out;
  }
};

// Written where it names a block record other than the reference's own, which the SDK answers otherwise.
FieldBinding dynamicBlockTableRecord() {
  FieldBinding f = reference<R>("dynamicBlockTableRecord", &R::dynamicBlockTableRecord, &R::setDynamicBlockTableRecord,
                                &OdDbBlockTableRecord::desc);
  f.present = [](const OdRxObject& o) {
    const auto& r = static_cast<const R&>(o);
    return r.dynamicBlockTableRecord() != r.blockTableRecord();
  };
  return f;
}

std::vector<FieldBinding> referenceKeys() {
  return {
      reference<R>("blockTableRecord", &R::blockTableRecord, &R::setBlockTableRecord, &OdDbBlockTableRecord::desc),
      point3d<R>("position", &R::position, &R::setPosition),
      bind<R>("scaleFactors", &R::scaleFactors, &R::setScaleFactors, Scale3dCodec{}),
      real<R>("rotation", &R::rotation, &R::setRotation),
      vector3d<R>("normal", &R::normal, &R::setNormal),
      ownedObjects<R, OdDbAttribute, &R::attributeIds, &R::appendAttribute>("attributes"),
      bind<R>("dynBlockProperties", &R::dynBlockProperties, &R::setDynBlockProperties, DynPropertiesCodec{}),
      dynamicBlockTableRecord(),
  };
}

const ClassRegistration kBlockReference{{"OdDbBlockReference", referenceKeys()}};

const ClassRegistration kMInsertBlock{{
    "OdDbMInsertBlock",
    {
        integer<M>("columns", &M::columns, &M::setColumns, 0, 65535),
        integer<M>("rows", &M::rows, &M::setRows, 0, 65535),
        real<M>("columnSpacing", &M::columnSpacing, &M::setColumnSpacing),
        real<M>("rowSpacing", &M::rowSpacing, &M::setRowSpacing),
    },
}};

}  // namespace
}  // namespace vnhost::json
