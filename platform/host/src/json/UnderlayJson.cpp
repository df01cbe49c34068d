// DGN and PDF underlays and their definitions. A definition goes in "records" and is kept in the named-objects
// dictionary's "ACAD_DGNDEFINITIONS" or "ACAD_PDFDEFINITIONS" dictionary under its name; its item's extents are
// given only while the file is loaded. An underlay refers to its definition by handle.
#include <string>
#include <vector>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbUnderlayReference.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using D = OdDbUnderlayDefinition;
using U = OdDbUnderlayReference;

// Whatever is not a PDF definition counts as a DGN one, so a further kind of definition would need
// its own branch here.
const wchar_t* dictionaryOf(const OdDbObject* object) {
  return object->isKindOf(OdDbPdfDefinition::desc()) ? L"ACAD_PDFDEFINITIONS" : L"ACAD_DGNDEFINITIONS";
}

// The name comes from takeDictionaryName, the counterpart of the dictionaryNameKey in kDefinition,
// and not from a property of the definition. The dictionary follows from the object's class, so
// this one function serves both kinds.
OdDbObjectId placeDefinition(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  return placeInDictionary(object, handle, ctx, namedDictionary(ctx.db(), dictionaryOf(object)),
                           takeDictionaryName(object), "underlay definition");
}

using Extents = std::vector<OdGePoint2d>;
// The list is either empty, when no item is loaded, or holds exactly the minimum and then the
// maximum corner. setItemExtents depends on that order.
Extents itemExtents(const D& def) {
  const OdDbUnderlayItem* item = def.getUnderlayItem();
  if (!item) return {};
  OdGePoint2d min, max;
  item->getExtents(min, max);
  return {min, max};
}
// Both corners must be there, as they are indexed directly. The count of 2 given in extentsKey
// asks for the pair.
void setItemExtents(D& def, const Extents& corners) {
  def.setLoadedExtents(corners[0], corners[1]);
}

FieldBinding extentsKey() {
  FieldBinding f = sequence<D>("itemExtents", itemExtents, setItemExtents, Point2dCodec{}, 2);
  // The test matches the one in itemExtents: without an item the key counts as absent, so no empty
  // list stands in for a pair of corners.
  f.present = [](const OdRxObject& o) { return static_cast<const D&>(o).getUnderlayItem() != nullptr; };
  return f;
}

// The placing function is registered here on the base definition; the DGN and PDF registrations
// below name none of their own.
const ClassRegistration kDefinition{{
    "OdDbUnderlayDefinition",
    {
        dictionaryNameKey(),
        text<D>("sourceFileName", &D::getSourceFileName, &D::setSourceFileName),
        text<D>("itemName", &D::getItemName, &D::setItemName),
        extentsKey(),
    },
    Section::kRecords,
    placeDefinition,
    true,
}};
// The two kinds add no keys. What differs between them is chosen from the object's class, in
// dictionaryOf and definitionClass.
const ClassRegistration kDgnDefinition{{"OdDbDgnDefinition", {}}};
const ClassRegistration kPdfDefinition{{"OdDbPdfDefinition", {}}};

// The state starts as 1, which setLayers turns into on. As layerCodec requires only the name, a
// layer given with a name alone is loaded as on.
struct LayerValue {
  std::string name;
  int state = 1;
};
std::vector<LayerValue> layers(const U& u) {
  std::vector<LayerValue> out;
  // The count is unsigned while the getter takes an int, hence the cast. The layers keep the
  // underlay's order.
  for (unsigned i = 0; i < u.underlayLayerCount(); ++i) {
    OdUnderlayLayer l;
    u.getUnderlayLayer(static_cast<int>(i), l);
    out.push_back({l.name().toUtf8(), static_cast<int>(l.state())});
  }
  return out;
}
// The full list is built first and handed over in one call, so an empty list of values passes an
// empty list of layers.
void setLayers(U& u, const std::vector<LayerValue>& values) {
  std::vector<OdUnderlayLayer> out;
  for (const LayerValue& v : values) {
    OdUnderlayLayer l;
    l.setName(OdString::fromUtf8(v.name));
    // Only 0 means off. The codec's range of 0 to 1 keeps other numbers from being taken for on.
    l.setState(v.state == 0 ? OdUnderlayLayer::kOff : OdUnderlayLayer::kOn);
    out.push_back(l);
  }
  u.setUnderlayLayers(out);
}
// LayerValue already holds UTF-8, so this codec passes the string through, and the change to and
// from OdString is left to layers and setLayers.
struct LayerName {
  Json save(const std::string& s, SaveContext&) const { return s; }
  std::string load(const Json& j, LoadContext& ctx) const {
    if (!j.is_string()) ctx.expected("a string", j);
    return j.get<std::string>();
  }
};
ObjectCodec<LayerValue> layerCodec() {
  return {{required<LayerValue>(member("name", &LayerValue::name, LayerName{})),
           member("state", &LayerValue::state, IntCodec{0, 1})}};
}

// A DGN reference shows a DGN definition only and a PDF reference a PDF one: the other kind's leaves its palette
// rows empty.
const OdRxClass* definitionClass(const OdRxObject& u) {
  // The specific kinds are tested first. A reference that is neither falls back to the base class,
  // which admits a definition of either kind.
  if (u.isKindOf(OdDbDgnReference::desc())) return OdDbDgnDefinition::desc();
  if (u.isKindOf(OdDbPdfReference::desc())) return OdDbPdfDefinition::desc();
  return D::desc();
}
FieldBinding definitionKey() {
  // The binding made here supplies the saving. Both loaders are replaced because the class a
  // definition must have depends on the reference being loaded, which the fixed class passed here
  // cannot express.
  FieldBinding f = reference<U>("definitionId", &U::definitionId, &U::setDefinitionId, &D::desc);
  f.load = [](OdRxObject& o, const Json& j, LoadContext& ctx) {
    // The handle is resolved against that class before the setter is called.
    const OdDbObjectId id = ctx.reference(j, definitionClass(o));
    applySetter(ctx, [&] { static_cast<U&>(o).setDefinitionId(id); });
  };
  // The same read packed: every reference gives its definition.
  f.loadPacked = [](OdRxObject& o, std::string_view packed, LoadContext& ctx) {
    std::string_view text;
    OdDbObjectId id;
    // Three cases: a text is resolved as a handle, a null leaves the id null and so clears the
    // definition, and anything else returns false with the underlay unchanged.
    if (packedText(packed, text))
      id = ctx.referenceText(text, definitionClass(o));
    else if (!packedNull(packed))
      return false;
    applySetter(ctx, [&] { static_cast<U&>(o).setDefinitionId(id); });
    return true;
  };
  return f;
}

struct ScaleCodec {
  Json save(const OdGeScale3d& s, SaveContext&) const {
    return Json::array({doubleToJson(s.sx), doubleToJson(s.sy), doubleToJson(s.sz)});
  }
  OdGeScale3d load(const Json& j, LoadContext& ctx) const {
    // The size is checked before the elements are indexed, so two or four numbers are reported as
    // a wrong value.
    if (!j.is_array() || j.size() != 3) ctx.expected("an array of 3", j);
    DoubleCodec d;
    return OdGeScale3d(d.load(j[0], ctx), d.load(j[1], ctx), d.load(j[2], ctx));
  }
  // Three plain numbers read as a block reference's scale reads them.
  bool fromPacked(std::string_view p, OdGeScale3d& out, LoadContext& ctx) const {
    return Scale3dCodec{}.fromPacked(p, out, ctx);
  }
};

// Contrast and fade are widened to int for saving and narrowed to 8 bits for loading; their range
// of 0 to 100 ensures that the narrowing loses nothing.
const ClassRegistration kUnderlay{{
    "OdDbUnderlayReference",
    {
        point3d<U>("position", &U::position, &U::setPosition),
        bind<U>("scaleFactors", &U::scaleFactors, &U::setScaleFactors, ScaleCodec{}),
        real<U>("rotation", &U::rotation, &U::setRotation),
        vector3d<U>("normal", &U::normal, &U::setNormal),
        definitionKey(),
        integer<U>(
            "contrast", [](const U& u) { return static_cast<int>(u.contrast()); },
            [](U& u, int v) { u.setContrast(static_cast<std::uint8_t>(v)); }, 0, 100),
        integer<U>(
            "fade", [](const U& u) { return static_cast<int>(u.fade()); },
            [](U& u, int v) { u.setFade(static_cast<std::uint8_t>(v)); }, 0, 100),
        boolean<U>("isMonochrome", &U::isMonochrome, &U::setIsMonochrome),
        boolean<U>("isAdjustedForBackground", &U::isAdjustedForBackground, &U::setIsAdjustedForBackground),
        boolean<U>("isOn", &U::isOn, &U::setIsOn),
        boolean<U>("isClipped", &U::isClipped, &U::setIsClipped),
        sequence<U>("underlayLayers", layers, setLayers, layerCodec()),
    },
    Section::kInherit,
    nullptr,
    true,
}};
// Both reference kinds are registered without keys of their own; definitionClass tells them apart
// when the definition is resolved.
const ClassRegistration kDgnUnderlay{{"OdDbDgnReference", {}}};
const ClassRegistration kPdfUnderlay{{"OdDbPdfReference", {}}};

}  // namespace
}  // namespace vnhost::json
