#pragma once
// The rows DGN and PDF underlays share: one table over the kind's SDK classes, its definitions dictionary and its
// thirteenth row. A kind K supplies Ref, Def, kDictionary, kItemRow and kItemIcon.
#include "DbDictionary.h"
#include "DbUnderlayReference.h"
#include "module/VnPropertyPE.h"

namespace vnunderlay {

// The underlay's definition of the kind, open for read; null when the id is null or does not open. A
// definition of another kind raises the SDK's class error.
template <class K>
OdSmartPtr<typename K::Def> definition(const OdDbUnderlayReference* u) {
  OdDbObjectPtr o = u->definitionId().openObject(OdDb::kForRead);
  if (o.isNull()) return OdSmartPtr<typename K::Def>();
  return OdSmartPtr<typename K::Def>(o);
}

// The key under which the kind's definitions dictionary of db holds the id; false when db has no such dictionary.
template <class K>
bool definitionName(OdDbDatabase* db, const OdDbObjectId& id, OdString& name) {
  if (!db) return false;
  OdDbObjectPtr nod = db->getNamedObjectsDictionaryId().openObject(OdDb::kForRead);
  if (nod.isNull()) return false;
  OdDbObjectPtr entry = OdDbDictionaryPtr(nod)->getAt(K::kDictionary, OdDb::kForRead);
  if (entry.isNull()) return false;
  OdDbDictionaryPtr dict(entry);
  name = OdString();
  for (unsigned i = 0; i < dict->numEntries(); ++i)
    if (dict->idAt(i) == id) {
      name = dict->nameAt(i);
      break;
    }
  return true;
}

// The item's extents, with the definition loaded; false while it is missing or not loaded.
template <class K>
bool itemExtents(const OdDbUnderlayReference* u, OdGePoint2d& min, OdGePoint2d& max) {
  OdSmartPtr<typename K::Def> def = definition<K>(u);
  const OdDbUnderlayItem* item = def.isNull() ? nullptr : def->getUnderlayItem();
  if (!item) return false;
  item->getExtents(min, max);
  return true;
}

// The item's extent along X (Y for Height) and the scale factor on that axis.
template <class K, bool Width>
bool extentAndFactor(const OdDbUnderlayReference* u, double& extent, double& factor) {
  OdGePoint2d min, max;
  if (!itemExtents<K>(u, min, max)) return false;
  extent = std::fabs(Width ? max.x - min.x : max.y - min.y);
  factor = Width ? u->scaleFactors().sx : u->scaleFactors().sy;
  return true;
}

template <class K, bool Width>
CVnVariant getSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<typename K::Ref>(o, [](typename K::Ref* u) {
    double extent = 0.0, factor = 0.0;
    if (!extentAndFactor<K, Width>(u, extent, factor)) return CVnVariant(0.0, true);
    return CVnVariant(extent * std::fabs(factor), true);
  });
}

extern const VnRefusalText kWidthRefused, kHeightRefused, kScaleRefused;

// All three factors become the one that gives the new size: unequal and mirrored factors do not stay.
template <class K, bool Width>
int setSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  const double v = value.GetDouble();
  // Shown before any other test, also for another object.
  if (!(v > 0.0) || !std::isfinite(v)) return vnRefuse(Width ? &kWidthRefused : &kHeightRefused);
  return vnSet<typename K::Ref>(o, value, CVnVariant::kDouble, [&](typename K::Ref* u) -> int {
    double extent = 0.0, factor = 0.0;
    if (!extentAndFactor<K, Width>(u, extent, factor) || extent == 0.0 || factor == 0.0) return kVnSetRefused;
    const double s = v / (extent * factor) * factor;
    if (!std::isfinite(s) || s == 0.0) return kVnSetRefused;
    u->setScaleFactors(OdGeScale3d(s, s, s));
    return kVnSetOk;
  });
}

// Read-only while the file is not loaded.
template <class K>
bool sizeReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  if (!o || !o->isKindOf(K::Ref::desc())) return true;
  OdGePoint2d min, max;
  return !itemExtents<K>(static_cast<typename K::Ref*>(o), min, max);
}

inline double xFactor(const OdDbUnderlayReference* u) {
  return u->scaleFactors().sx;
}
inline int setScale(OdDbUnderlayReference* u, double v) {
  if (v < 1e-7 || v > 1e7) return vnRefuse(&kScaleRefused);
  u->setScaleFactors(OdGeScale3d(v, v, v));
  return kVnSetOk;
}

template <class K>
CVnVariant name(const typename K::Ref* u) {
  const OdDbObjectId id = u->definitionId();
  OdString key;
  if (id.isNull() || !definitionName<K>(id.database(), id, key)) return CVnVariant();
  return CVnVariant(CVnString(key));
}

template <class K, OdString (OdDbUnderlayDefinition::*Text)() const>
CVnVariant definitionText(const typename K::Ref* u) {
  if (u->definitionId().isNull()) return CVnVariant();
  OdSmartPtr<typename K::Def> def = definition<K>(u);
  if (def.isNull()) return CVnVariant();
  return CVnVariant(CVnString(((*def).*Text)()));
}

// "Applied" while any layer of the file is off.
template <class K>
CVnVariant layerOverride(const typename K::Ref* u) {
  if (u->definitionId().isNull()) return CVnVariant();
  for (unsigned i = 0; i < u->underlayLayerCount(); ++i) {
    OdUnderlayLayer layer;
    if (u->getUnderlayLayer(static_cast<int>(i), layer) == eOk && layer.state() == OdUnderlayLayer::kOff)
      return CVnVariant(vnTr("property_values", "Applied"));
  }
  return CVnVariant(vnTr("property_values", "None"));
}

template <class K>
VnRow sizeRow(const char* name, const wchar_t* icon, bool width) {
  return vnRow("Geometry", name, width ? getSize<K, true> : getSize<K, false>,
               width ? setSize<K, true> : setSize<K, false>, icon)
      .readOnlyWhen(sizeReadOnly<K>);
}

template <class K>
const VnRow kRows[] = {
    vnIntegerRow<typename K::Ref, &OdDbUnderlayReference::contrast, &OdDbUnderlayReference::setContrast, 0, 100>(
        "Underlay Adjust", "Contrast", L":/Image_Adjust/Image_Adjust_Contrast.png"),
    vnIntegerRow<typename K::Ref, &OdDbUnderlayReference::fade, &OdDbUnderlayReference::setFade, 0, 100>(
        "Underlay Adjust", "Fade", L":/Image_Adjust/Image_Adjust_Fade.png"),
    vnYesNoRow<typename K::Ref, &OdDbUnderlayReference::isMonochrome, &OdDbUnderlayReference::setIsMonochrome>(
        "Underlay Adjust", "Monochrome", L":/Image_Adjust/Image_Adjust_Monochrome.png"),
    vnYesNoRow<typename K::Ref, &OdDbUnderlayReference::isAdjustedForBackground,
               &OdDbUnderlayReference::setIsAdjustedForBackground>("Underlay Adjust", "Adjusted for background",
                                                                   L":/Image_Adjust/Image_Adjust_ForBackground.png"),
    vnOrdinateRow<typename K::Ref, &OdDbUnderlayReference::position, &OdDbUnderlayReference::setPosition, kVnX>(
        "Geometry", "Position X", L":/Geometry/Geometry_PositionX.png"),
    vnOrdinateRow<typename K::Ref, &OdDbUnderlayReference::position, &OdDbUnderlayReference::setPosition, kVnY>(
        "Geometry", "Position Y", L":/Geometry/Geometry_PositionY.png"),
    vnOrdinateRow<typename K::Ref, &OdDbUnderlayReference::position, &OdDbUnderlayReference::setPosition, kVnZ>(
        "Geometry", "Position Z", L":/Geometry/Geometry_PositionZ.png"),
    vnDoubleRow<typename K::Ref, &OdDbUnderlayReference::rotation, &OdDbUnderlayReference::setRotation>(
        "Geometry", "Rotation", L":/Geometry/Geometry_Rotation.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    sizeRow<K>("Width", L":/Geometry/Geometry_Width.png", true),
    sizeRow<K>("Height", L":/Geometry/Geometry_Height.png", false),
    vnDoubleRow<typename K::Ref, xFactor, setScale, VnRange::kAny, VnDouble::kScale, &kScaleRefused>(
        "Geometry", "Scale", L":/Geometry/Geometry_ScaleMask.png"),
    vnComputedRow<typename K::Ref, name<K>>("Misc", "Name", L":/Misc/Misc_Name.png"),
    vnComputedRow<typename K::Ref, definitionText<K, &OdDbUnderlayDefinition::getItemName>>("Misc", K::kItemRow,
                                                                                            K::kItemIcon),
    vnComputedRow<typename K::Ref, definitionText<K, &OdDbUnderlayDefinition::getSourceFileName>>(
        "Misc", "Path", L":/Misc/Misc_Path.png"),
    vnYesNoRow<typename K::Ref, &OdDbUnderlayReference::isOn, &OdDbUnderlayReference::setIsOn>(
        "Misc", "Show underlay", L":/Misc/Misc_ShowImage.png"),
    vnYesNoRow<typename K::Ref, &OdDbUnderlayReference::isClipped, &OdDbUnderlayReference::setIsClipped>(
        "Misc", "Show clipped", L":/Misc/Misc_ShowClipped.png"),
    vnComputedRow<typename K::Ref, layerOverride<K>>("Misc", "Layer display override",
                                                     L":/Misc/Misc_LayerDisplayOverride.png"),
};

}  // namespace vnunderlay

// The shared table of a kind.
template <class K>
VnRowTable vnUnderlayRows() {
  return vnRows(vnunderlay::kRows<K>);
}
