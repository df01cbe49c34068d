// Symbol-table records: layers, linetypes and registered applications. They go in "records", in their table.
#include "DbBlockTableRecord.h"
#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "DbSymbolTable.h"
#include "DbViewport.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

// Adds a loaded record to the table of its own class under the handle the file gives. The name
// must be set by then, which is why kRecord binds it at Stage::kIdentity. The lines after each
// ctx.fail rely on it not returning: the table is used right after its null check.
OdDbObjectId placeInTable(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  auto* record = static_cast<OdDbSymbolTableRecord*>(object);
  // The table is found from the object's actual class, so this one function serves layers,
  // linetypes and registered applications alike.
  auto* table = static_cast<OdDbSymbolTable*>(ctx.db()->tableIdForRecordClass(object->isA()).objectUnopened());
  if (!table) ctx.fail("the drawing has no table for " + object->isA()->name().toUtf8());
  // Set only now, so that the two refusals below point at "name", while a missing table is not
  // blamed on it.
  ctx.setKey("name");
  if (record->getName().isEmpty()) ctx.fail("a record needs a name");
  // A second record of the same name is refused rather than merged or renamed, since other parts
  // of a drawing find records by name.
  if (table->has(record->getName())) ctx.fail("another record is named \"" + record->getName().toUtf8() + "\"");
  return table->add(record, handle);
}

// The keys and the placing that symbol-table records share, registered on their abstract base
// class. The registrations below for layers, linetypes and applications therefore list only keys
// of their own and name neither a section nor a placing function.
const ClassRegistration kRecord{{
    "OdDbSymbolTableRecord",
    {
        text<OdDbSymbolTableRecord>("name", &OdDbSymbolTableRecord::getName, &OdDbSymbolTableRecord::setName,
                                    Stage::kIdentity),
        boolean<OdDbSymbolTableRecord>("isDependent", &OdDbSymbolTableRecord::isDependent,
                                       &OdDbSymbolTableRecord::setIsDependent),
    },
    Section::kRecords,
    placeInTable,
    /*abstract=*/true,
}};

using LR = OdDbLayerTableRecord;
// Spelling out the pointer type picks the const getter that takes no arguments. Where a getter is
// overloaded, a bare &LR::color would leave the binding templates unable to deduce which one is
// meant.
constexpr OdCmColor (LR::*kLayerColor)() const = &LR::color;
constexpr OdDb::LineWeight (LR::*kLayerLineWeight)() const = &LR::lineWeight;
constexpr OdDbObjectId (LR::*kLayerLinetype)() const = &LR::linetypeObjectId;
constexpr OdString (LR::*kLayerPlotStyle)() const = &LR::plotStyleName;
constexpr OdCmTransparency (LR::*kLayerTransparency)() const = &LR::transparency;

// Null is the drawing's default, "Continuous": files saved while layers took no default wrote null for it.
void setLayerLinetype(LR& layer, const OdDbObjectId& id) {
  // A layer outside a database has no default linetype to look up, so its null is passed on as it
  // is.
  layer.setLinetypeObjectId(id.isNull() && layer.database() ? layer.database()->getLinetypeContinuousId() : id);
}

// What a layer overrides in a viewport, by the viewport's handle, under the layer's own keys.
Json saveOverrides(const OdRxObject& o, SaveContext& ctx) {
  // Starts as an object, so a layer without overrides saves {} and not null, which loadOverrides
  // would refuse.
  Json out = Json::object();
  for (const LR::ViewportOverride& v : static_cast<const LR&>(o).viewportOverrides()) {
    Json j = Json::object();
    // The has-flags decide what is written, not the values: a viewport that overrides only the
    // color gives {"2A": {"color": ...}}, and loading that sets hasColor alone.
    if (v.hasColor) j["color"] = ColorCodec().save(v.color, ctx);
    if (v.hasLinetype) j["linetypeObjectId"] = RefCodec{&OdDbLinetypeTableRecord::desc}.save(v.linetype, ctx);
    if (v.hasLineWeight) j["lineWeight"] = LineWeightCodec().save(v.lineWeight, ctx);
    if (v.hasPlotStyle) j["plotStyleName"] = StringCodec().save(v.plotStyle, ctx);
    if (v.hasTransparency) j["transparency"] = TransparencyCodec().save(v.transparency, ctx);
    // The handle is the key, so the form holds one entry for each viewport; a second override of
    // the same viewport would replace the first.
    out[v.viewport.getHandle().ascii().toUtf8()] = j;
  }
  return out;
}
// Reads the whole object into a list and hands it to the layer in one call at the end, so a bad
// entry fails before the layer is touched. An empty object hands over an empty list.
void loadOverrides(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.expected("an object of viewport handles", j);
  std::vector<LR::ViewportOverride> list;
  for (const auto& item : j.items()) {
    // Keeps the path of the entry for error messages, such as "viewportOverrides.2A"; the inner
    // loop extends it to "viewportOverrides.2A.color".
    ctx.setKey("viewportOverrides." + item.key());
    LR::ViewportOverride v;
    // The handle is a key, hence a plain string, and is wrapped as a JSON value because
    // ctx.reference reads one.
    v.viewport = ctx.reference(Json(item.key()), OdDbViewport::desc(), false);
    if (v.viewport.isNull()) ctx.fail("an override needs a viewport");
    const Json& keys = item.value();
    if (!keys.is_object()) ctx.expected("an object", keys);
    for (const auto& k : keys.items()) {
      ctx.setKey("viewportOverrides." + item.key() + "." + k.key());
      const Json& value = k.value();
      if (k.key() == "color") {
        // The key's presence makes the override, whatever its value, so each branch sets the flag
        // together with the value. A flag left false would make the next save drop the property.
        v.hasColor = true;
        v.color = ColorCodec().load(value, ctx);
      } else if (k.key() == "linetypeObjectId") {
        v.hasLinetype = true;
        v.linetype = RefCodec{&OdDbLinetypeTableRecord::desc}.load(value, ctx);
      } else if (k.key() == "lineWeight") {
        v.hasLineWeight = true;
        v.lineWeight = LineWeightCodec().load(value, ctx);
      } else if (k.key() == "plotStyleName") {
        v.hasPlotStyle = true;
        v.plotStyle = StringCodec().load(value, ctx);
      } else if (k.key() == "transparency") {
        v.hasTransparency = true;
        v.transparency = TransparencyCodec().load(value, ctx);
      } else {
        // A misspelt key stops the load instead of being skipped, and the path set above names it.
        ctx.fail("unknown key");
      }
    }
    // An entry of {} is still added, as a viewport with no flag set.
    list.push_back(v);
  }
  applySetter(ctx, [&] { static_cast<LR&>(o).setViewportOverrides(list); });
}

// The linetype is set through setLayerLinetype, so that null gets its default. The viewport
// overrides are bound by hand because their nested form needs the load and save contexts, which
// the plain getters and setters do not take.
const ClassRegistration kLayer{{
    "OdDbLayerTableRecord",
    {
        color<OdDbLayerTableRecord>("color", kLayerColor, &OdDbLayerTableRecord::setColor),
        boolean<OdDbLayerTableRecord>("isOff", &OdDbLayerTableRecord::isOff, &OdDbLayerTableRecord::setIsOff),
        boolean<OdDbLayerTableRecord>("isFrozen", &OdDbLayerTableRecord::isFrozen, &OdDbLayerTableRecord::setIsFrozen),
        boolean<OdDbLayerTableRecord>("isLocked", &OdDbLayerTableRecord::isLocked, &OdDbLayerTableRecord::setIsLocked),
        lineWeight<OdDbLayerTableRecord>("lineWeight", kLayerLineWeight, &OdDbLayerTableRecord::setLineWeight),
        reference<OdDbLayerTableRecord>("linetypeObjectId", kLayerLinetype, setLayerLinetype,
                                        &OdDbLinetypeTableRecord::desc),
        text<OdDbLayerTableRecord>("plotStyleName", kLayerPlotStyle, &OdDbLayerTableRecord::setPlotStyleName),
        transparency<OdDbLayerTableRecord>("transparency", kLayerTransparency, &OdDbLayerTableRecord::setTransparency),
        text<OdDbLayerTableRecord>("description", &OdDbLayerTableRecord::description,
                                   &OdDbLayerTableRecord::setDescription),
        boolean<OdDbLayerTableRecord>("isHidden", &OdDbLayerTableRecord::isHidden, &OdDbLayerTableRecord::setIsHidden),
        boolean<OdDbLayerTableRecord>("isPlottable", &OdDbLayerTableRecord::isPlottable,
                                      &OdDbLayerTableRecord::setIsPlottable),
        boolean<OdDbLayerTableRecord>("VPDFLT", &OdDbLayerTableRecord::VPDFLT, &OdDbLayerTableRecord::setVPDFLT),
        // Viewports are objects: their handles resolve once they exist.
        FieldBinding{"viewportOverrides", Stage::kLate, saveOverrides, loadOverrides},
    },
}};

const ClassRegistration kLinetype{{
    "OdDbLinetypeTableRecord",
    {
        text<OdDbLinetypeTableRecord>("comments", &OdDbLinetypeTableRecord::comments,
                                      &OdDbLinetypeTableRecord::setComments),
        real<OdDbLinetypeTableRecord>("patternLength", &OdDbLinetypeTableRecord::patternLength,
                                      &OdDbLinetypeTableRecord::setPatternLength),
    },
}};

// It has no keys of its own, but the class still needs a registration to be known here.
const ClassRegistration kRegApp{{"OdDbRegAppTableRecord", {}}};

// Block definitions, as far as the drawing names them: arrowheads are blocks of the block table.
using B = OdDbBlockTableRecord;
// Only a dynamic block has a name in the dynamic-block view.
FieldBinding dynamicBlockName() {
  FieldBinding f = text<B>("dynamicBlockName", &B::dynamicBlockName, &B::setDynamicBlockName);
  // An empty name means there is nothing to give, so presence is judged by the name itself and not
  // by a separate flag.
  f.present = [](const OdRxObject& o) { return !static_cast<const B&>(o).dynamicBlockName().isEmpty(); };
  return f;
}
// The two integers are bounded, blockInsertUnits to 0..24 and blockScaling to 0..1. No section or
// placing function is given.
const ClassRegistration kBlock{{
    "OdDbBlockTableRecord",
    {
        boolean<B>("isFromExternalReference", &B::isFromExternalReference, &B::setFromExternalReference),
        boolean<B>("isLayout", &B::isLayout, &B::setLayout),
        boolean<B>("isAnonymous", &B::isAnonymous, &B::setAnonymous),
        dynamicBlockName(),
        integer<B>("blockInsertUnits", &B::blockInsertUnits, &B::setBlockInsertUnits, 0, 24),
        integer<B>("blockScaling", &B::blockScaling, &B::setBlockScaling, 0, 1),
    },
}};

}  // namespace
}  // namespace vnhost::json
