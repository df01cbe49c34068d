#include "views/VnLightPE.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <iterator>

#include "DbDictionary.h"
#include "DbXrecord.h"
#include "module/VnColorRows.h"

OD_RX_DEFINE_MEMBERS(CVnLightPE, CVnPropertyBase, "CVnLightPE")

namespace {
using L = OdDbLight;
using SP = OdGiShadowParameters;

// In this extension the first entry of a two-state list is the true state.
const VnChoice kOnOffEntries[] = {{"On", 0}, {"Off", 1}};
const VnChoiceList kOnOff = vnChoices(kOnOffEntries);
const VnChoice kYesNoEntries[] = {{"Yes", 0}, {"No", 1}};
const VnChoiceList kYesNo = vnChoices(kYesNoEntries);
const VnChoice kTypeEntries[] = {{"Spotlight", 0}, {"Point", 1}, {"Web", 2}};
const VnChoiceList kTypes = vnChoices(kTypeEntries);
const VnChoice kShadowKindEntries[] = {{"Soft (shadow map)", 0}, {"Sharp", 1}};
const VnChoiceList kShadowKinds = vnChoices(kShadowKindEntries);
// The map sizes are numbers: the list shows each as its own tag, so the entries carry no text.
const VnChoice kMapSizeEntries[] = {{nullptr, 64},   {nullptr, 128},  {nullptr, 256}, {nullptr, 512},
                                    {nullptr, 1024}, {nullptr, 2048}, {nullptr, 4096}};
const VnChoiceList kMapSizes = vnChoices(kMapSizeEntries);

constexpr const wchar_t* kPhotometricRecord = L"ADSK_XREC_PHOTOMETRICLIGHTINFO";
constexpr int kPhotometricTargetCode = 76;

bool spotOrWeb(const L* light) {
  return light->lightType() == OdGiDrawable::kSpotLight || light->lightType() == OdGiDrawable::kWebLight;
}

// Whether the drawing counts the light as targeted: its photometric record decides for every light, by its first
// targeting group short of the chain's last one; without the record spot and web lights are.
bool isTargeted(const L* light) {
  OdDbDatabase* db = light->database();
  if (!db) return spotOrWeb(light);
  static const OdString kName(kPhotometricRecord);
  OdDbObjectPtr nod = db->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForRead);
  OdDbObjectPtr entry = static_cast<OdDbDictionary*>(nod.get())->getAt(kName, OdDb::kForRead);
  if (entry.isNull()) return spotOrWeb(light);
  OdDbXrecordPtr record = OdDbXrecord::cast(entry.get());
  if (record.isNull()) return false;
  OdResBufPtr chain = record->rbChain();
  if (chain.isNull()) return false;
  const OdResBufPtr last = chain->last();
  for (OdResBufPtr rb = chain; !rb.isNull() && rb.get() != last.get(); rb = rb->next())
    if (rb->restype() == kPhotometricTargetCode) return rb->getBool();
  return false;
}

// The object as a light open for read, or null.
const L* readableLight(const OdDbObject* object) {
  const L* light = object && object->isKindOf(L::desc()) ? static_cast<const L*>(object) : nullptr;
  return light && light->isReadEnabled() ? light : nullptr;
}

bool targetedLight(const OdDbObject* object) {
  const L* light = readableLight(object);
  return light && isTargeted(light);
}

// The entry of a two-state list for a flag.
CVnVariant twoState(const VnChoiceList& list, bool first) {
  return vnChoiceList(list, first ? 0 : 1);
}
// Shadow settings are written back whole.
template <class F>
void changeShadows(L* light, F change) {
  SP params = light->shadowParameters();
  change(params);
  light->setShadowParameters(params);
}

// Name.
bool validName(const OdString& name) {
  static const wchar_t kForbidden[] = L"<>/\\\"':;?*|,=`";
  if (name.isEmpty()) return false;
  for (int i = 0; i < name.getLength(); ++i)
    if (std::wcschr(kForbidden, name[i])) return false;
  return true;
}
// The message lists every forbidden character but the asterisk.
int setName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<L>(o, v, CVnVariant::kString, [&](L* p) {
    const OdString name = v.GetString().toOdString();
    if (validName(name))
      p->setName(name);
    else
      GetVnSystemServices()->ShowMessageBox(
          vnTr("errors",
               "Invalid characters in name. The following characters are not valid in light names: <>/\\\":;?|,=`"),
          vnTr("errors", "Invalid Name"), 0);
    return kVnSetOk;
  });
}

// Type: 3 spot, 2 point, 10 web; any other stored type shows no entry.
CVnVariant typeOf(const L* light) {
  switch (light->lightType()) {
    case OdGiDrawable::kSpotLight:
      return vnChoiceListAt(kTypes, 0);
    case OdGiDrawable::kPointLight:
      return vnChoiceListAt(kTypes, 1);
    case OdGiDrawable::kWebLight:
      return vnChoiceListAt(kTypes, 2);
    default:
      return vnChoiceListAt(kTypes, -1);
  }
}
void setTypeByTag(L* light, int tag) {
  static const OdGiDrawable::DrawableType kByTag[] = {OdGiDrawable::kSpotLight, OdGiDrawable::kPointLight,
                                                      OdGiDrawable::kWebLight};
  light->setLightType(kByTag[tag]);
}

// Shadows.
CVnVariant shadowsOf(const L* light) {
  return twoState(kOnOff, light->shadowParameters().shadowsOn());
}
void setShadowsOn(L* light, bool on) {
  changeShadows(light, [on](SP& s) { s.setShadowsOn(on); });
}

// Intensity: a negative factor is taken as none.
int setIntensity(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<L>(o, v, CVnVariant::kDouble, [&](L* p) {
    if (!vnIsFinite(v)) return kVnSetRefused;
    p->setIntensity(std::max(0.0, v.GetDouble()));
    return kVnSetOk;
  });
}

// Targeted is the drawing's, not the light's: only the state it already has is taken.
CVnVariant targetedOf(const L* light) {
  return twoState(kYesNo, isTargeted(light));
}
int setTargeted(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<L>(o, v, CVnVariant::kCollectionElement, [&](L* p) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || tag != (isTargeted(p) ? 0 : 1)) return kVnSetRefused;
    return kVnSetOk;
  });
}

// Attenuation.
CVnVariant attenuationTypeOf(const L* light) {
  switch (light->lightAttenuation().attenuationType()) {
    case OdGiLightAttenuation::kNone:
      return CVnVariant(vnTr("property_values", "None"));
    case OdGiLightAttenuation::kInverseLinear:
      return CVnVariant(vnTr("property_values", "Inverse Linear"));
    case OdGiLightAttenuation::kInverseSquare:
      return CVnVariant(vnTr("property_values", "Inverse Square"));
  }
  return CVnVariant();
}
CVnVariant useLimitsOf(const L* light) {
  return CVnVariant(vnYesNoText(light->lightAttenuation().useLimits()));
}
CVnVariant startLimitOf(const L* light) {
  return CVnVariant(light->lightAttenuation().startLimit(), true);
}
CVnVariant endLimitOf(const L* light) {
  return CVnVariant(light->lightAttenuation().endLimit(), true);
}

// Render shadow details: tag 0 the soft shadow map (type 1), tag 1 the sharp shadow (type 0).
CVnVariant shadowKindOf(const L* light) {
  switch (light->shadowParameters().shadowType()) {
    case SP::kShadowMaps:
      return vnChoiceListAt(kShadowKinds, 0);
    case SP::kShadowsRayTraced:
      return vnChoiceListAt(kShadowKinds, 1);
    default:
      return vnChoiceListAt(kShadowKinds, -1);
  }
}
void setShadowKind(L* light, int tag) {
  changeShadows(light, [tag](SP& s) { s.setShadowType(tag == 0 ? SP::kShadowMaps : SP::kShadowsRayTraced); });
}
// A stored size that is none of the list's shows its first entry. The lists hold no text, so one made for each
// current entry serves every request.
CVnVariant mapSizeOf(const L* light) {
  static const auto kLists = [] {
    std::array<CVnVariant, std::size(kMapSizeEntries)> lists;
    for (size_t current = 0; current < lists.size(); ++current) {
      CVnVariantCollection sizes;
      for (const VnChoice& e : kMapSizeEntries) sizes.Add(CVnVariant(e.tag), CVnVariant(e.tag));
      sizes.SetCurrentIndex(static_cast<int>(current));
      lists[current] = CVnVariant(sizes);
    }
    return lists;
  }();
  size_t current = 0;
  for (size_t i = 0; i < kMapSizes.count; ++i)
    if (kMapSizes.entries[i].tag == light->shadowParameters().shadowMapSize()) current = i;
  return kLists[current];
}
void setMapSize(L* light, int size) {
  changeShadows(light, [size](SP& s) { s.setShadowMapSize(static_cast<std::uint16_t>(size)); });
}
int softnessOf(const L* light) {
  return light->shadowParameters().shadowSoftness();
}
void setSoftness(L* light, int softness) {
  changeShadows(light, [softness](SP& s) { s.setShadowSoftness(static_cast<std::uint8_t>(softness)); });
}

// Read-only tests: true for no object, another class or one not open for read.
template <bool (*Writable)(const L*)>
bool readOnlyUnless(OdDbObject* o, CVnPropertyDescription*) {
  const L* light = readableLight(o);
  return !light || !Writable(light);
}
bool isOn(const L* light) {
  return light->isOn();
}
bool castsShadows(const L* light) {
  return light->isOn() && light->shadowParameters().shadowsOn();
}
bool softShadow(const L* light) {
  return light->shadowParameters().shadowType() != SP::kShadowsRayTraced;
}

// A list row over its own getter and a choice setter that takes only the list's tags.
template <CVnVariant (*Get)(const L*), auto Set, const VnChoiceList* List>
VnRow listRow(const char* category, const char* name, const wchar_t* icon) {
  return vnComputedRow<L, Get>(category, name, icon, kVnTypeCollection).writtenBy(vnframe::setChoice<L, Set, List>);
}
// A two-state list whose first entry, tag 0, is the true state; any tag but 0 and 1 is refused.
template <auto Get, auto Set, const VnChoiceList* List>
VnRow twoStateRow(const char* category, const char* name, const wchar_t* icon) {
  return vnYesNoRow<L, Get, Set, List, 0>(category, name, icon).typed(kVnTypeCollection);
}

const VnRow kRows[] = {
    vnStringRow<L, &L::name, nullptr>("General", "Name", L":/General/General_Name.png")
        .typed(kVnTypeString)
        .writtenBy(setName),
    listRow<typeOf, setTypeByTag, &kTypes>("General", "Type", L":/General/General_Type.png"),
    twoStateRow<&L::isOn, &L::setOn, &kOnOff>("General", "On/Off Status", L":/General/General_OnOffStatus.png"),
    // The shadows flag lies in the shadow settings.
    vnComputedRow<L, shadowsOf>("General", "Shadows", L":/General/General_Shadows.png", kVnTypeCollection)
        .writtenBy(vnframe::setYesNo<L, setShadowsOn, 0, VnOtherTag::kRefused>)
        .readOnlyWhen(readOnlyUnless<isOn>),
    vnDoubleRow<L, &L::intensity, nullptr>("General", "Intensity factor", L":/General/General_IntensityFactor.png")
        .typed(kVnTypeDouble)
        .writtenBy(setIntensity),
    vnColorRow<L, &L::lightColor, &L::setLightColor>("General", "Filter color", L":/General/General_FilterColor.png"),
    twoStateRow<&L::isPlottable, &L::setIsPlottable, &kYesNo>("General", "Print glyph",
                                                              L":/General/General_PlotGlyph.png"),
    vnOrdinateRow<L, &L::position, &L::setPosition, kVnX>("Geometry", "Position X",
                                                          L":/Geometry/Geometry_PositionX.png")
        .typed(kVnTypeDouble),
    vnOrdinateRow<L, &L::position, &L::setPosition, kVnY>("Geometry", "Position Y",
                                                          L":/Geometry/Geometry_PositionY.png")
        .typed(kVnTypeDouble),
    vnOrdinateRow<L, &L::position, &L::setPosition, kVnZ>("Geometry", "Position Z",
                                                          L":/Geometry/Geometry_PositionZ.png")
        .typed(kVnTypeDouble),
    vnComputedRow<L, targetedOf>("Geometry", "Targeted", L":/Geometry/Geometry_Targeted.png", kVnTypeCollection)
        .writtenBy(setTargeted),
    vnComputedRow<L, attenuationTypeOf>("Attenuation", "Type", L":/Attenuation/Attenuation_AttType.png", kVnTypeString),
    vnComputedRow<L, useLimitsOf>("Attenuation", "Use limits", L":/Attenuation/Attenuation_UseLimits.png",
                                  kVnTypeString),
    vnComputedRow<L, startLimitOf>("Attenuation", "Start limit offset",
                                   L":/Attenuation/Attenuation_StartLimitOffset.png", kVnTypeDouble),
    vnComputedRow<L, endLimitOf>("Attenuation", "End limit offset", L":/Attenuation/Attenuation_EndLimitOffset.png",
                                 kVnTypeDouble),
    listRow<shadowKindOf, setShadowKind, &kShadowKinds>("Render Shadow Details", "Type",
                                                        L":/Render_Shadow_Details/Render_Shadow_Details_RenShadows.png")
        .readOnlyWhen(readOnlyUnless<castsShadows>),
    listRow<mapSizeOf, setMapSize, &kMapSizes>("Render Shadow Details", "Map size",
                                               L":/Render_Shadow_Details/Render_Shadow_Details_MapSize.png")
        .readOnlyWhen(readOnlyUnless<softShadow>),
    vnIntegerRow<L, softnessOf, setSoftness, 1, 10>("Render Shadow Details", "Softness",
                                                    L":/Render_Shadow_Details/Render_Shadow_Details_Softness.png")
        .typed(kVnTypeInt32)
        .readOnlyWhen(readOnlyUnless<softShadow>),
};

// The target of a targeted light, in the working plane; no icons and no editor of their own.
template <VnAxis A>
VnRow targetRow(const char* name) {
  return vnOrdinateRow<L, &L::targetLocation, &L::setTargetLocation, A>("Geometry", name, nullptr).typed(kVnTypeDouble);
}
const VnDynamicRow kTargetRows[] = {
    vnShownWhen(targetedLight, targetRow<kVnX>("Target X")),
    vnShownWhen(targetedLight, targetRow<kVnY>("Target Y")),
    vnShownWhen(targetedLight, targetRow<kVnZ>("Target Z")),
};
}  // namespace

VnRowTable CVnLightPE::rows() {
  return vnRows(kRows);
}

const VnDynamicTable& CVnLightPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable<L>(kTargetRows, kVnFixedRows);
  return table;
}
