#include "module/VnEntityPE.h"

#include "DbCurve.h"
#include "DbDimension.h"
#include "DbLayerTableRecord.h"
#include "DbLinetypeTableRecord.h"
#include "DbPolyFaceMesh.h"
#include "VnUtils.h"

OD_RX_DEFINE_MEMBERS_NOCTOR(CVnEntityPE, CVnPropertyBase, "CVnEntityPE")

namespace {
using P = CVnEntityPE;
using RO = CVnPropertyPEImpl;
VnRow general(const char* name, VnGetMethod get, VnSetMethod set, int type, const wchar_t* editor, const wchar_t* icon,
              VnIsReadOnlyMethod readOnly = RO::IsReadOnlyFalse) {
  return vnRow("General", name, get, set, icon).typed(type, editor).readOnlyWhen(readOnly).flagged(kVnRowVisibility4);
}
const VnRow kRows[] = {
    general("LineColor", P::GetColor, P::SetColor, CVnVariant::kColor, nullptr, L":/General/General_Color.png"),
    general("Layer", P::GetLayer, P::SetLayer, CVnVariant::kObjectId, CVnPropertyType::kLayerGUID,
            L":/General/General_Layer.png"),
    general("LineStyle", P::GetLinetype, P::SetLinetype, CVnVariant::kObjectId, CVnPropertyType::kLinetypeGUID,
            L":/General/General_Linetype.png"),
    general("LineScale", P::GetLinetypeScale, P::SetLinetypeScale, CVnVariant::kDouble, nullptr,
            L":/General/General_LinetypeScale.png", P::IsLinetypeScaleReadOnly),
    general("PrintStyle", P::GetPlotStyle, P::SetPlotStyle, CVnVariant::kString, CVnPropertyType::kPlotStyleGUID,
            L":/General/General_PlotStyle.png", P::IsPlotStyleReadOnly),
    general("LineWeight", P::GetLineweight, P::SetLineweight, CVnVariant::kInt32, CVnPropertyType::kLineweightGUID,
            L":/General/General_Lineweight.png"),
    general("Hyperlink", P::GetHyperlink, P::SetHyperlink, CVnVariant::kString, CVnPropertyType::kHyperlinkGUID,
            L":/General/General_Hyperlink.png"),
    general("Transparency", P::GetTransparency, P::SetTransparency, CVnVariant::kString,
            CVnPropertyType::kTransparencyGUID, L":/General/General_Transparency.png"),
};

// Curves pass writes on to their sub-entities; so do polyface meshes for the colour.
bool isCurve(const OdDbEntity* e) {
  return e->isKindOf(OdDbCurve::desc());
}
}  // namespace

VnRowTable CVnEntityPE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnEntityPE::GetColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->color()); });
}

int CVnEntityPE::SetColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kColor, [&](OdDbEntity* e) {
    bool subents = isCurve(e) || e->isKindOf(OdDbPolyFaceMesh::desc());
    return vnResult(e->setColor(v.GetColor(), subents));
  });
}

CVnVariant CVnEntityPE::GetLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->layerId()); });
}

int CVnEntityPE::SetLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kObjectId, [&](OdDbEntity* e) {
    OdDbObjectId id = v.GetObjectId();
    if (id.isNull()) return kVnRefused;
    OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
    if (obj.isNull()) return kVnRefused;
    // Another kind of record raises the SDK's class error, which reaches the host.
    OdDbLayerTableRecordPtr layer(obj);
    if (layer->isDependent()) return kVnRefused;
    layer.release();
    obj.release();
    return vnResult(e->setLayer(id, isCurve(e), false));
  });
}

CVnVariant CVnEntityPE::GetLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->linetypeId()); });
}

int CVnEntityPE::SetLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kObjectId, [&](OdDbEntity* e) {
    // A dynamic constraint owns its linetype.
    OdDbDimensionPtr dim = OdDbDimension::cast(e);
    if (!dim.isNull() && dim->isConstraintDynamic()) return kVnApplied;
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    if (record.isNull() || !record->isKindOf(OdDbLinetypeTableRecord::desc())) return kVnRefused;
    record.release();
    return vnResult(e->setLinetype(v.GetObjectId(), true));
  });
}

CVnVariant CVnEntityPE::GetLinetypeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->linetypeScale(), false); });
}

int CVnEntityPE::SetLinetypeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kDouble, [&](OdDbEntity* e) {
    if (!vnIsFinite(v) || !(v.GetDouble() > 0.0)) return kVnRefused;
    return vnResult(e->setLinetypeScale(v.GetDouble(), true));
  });
}

bool CVnEntityPE::IsLinetypeScaleReadOnly(OdDbObject*, CVnPropertyDescription*) {
  return false;
}

CVnVariant CVnEntityPE::GetPlotStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(CVnString(e->plotStyleName())); });
}

int CVnEntityPE::SetPlotStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kString, [&](OdDbEntity* e) {
    return vnResult(e->setPlotStyleName(v.GetString().toOdString(), true));
  });
}

bool CVnEntityPE::IsPlotStyleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  // Colour-dependent plot styles leave nothing to choose.
  const OdDbDatabase* db = o ? o->database() : nullptr;
  return !db || db->getPSTYLEMODE();
}

CVnVariant CVnEntityPE::GetLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(static_cast<int>(e->lineWeight())); });
}

int CVnEntityPE::SetLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kInt32, [&](OdDbEntity* e) {
    if (!OdDb::isValidLineWeight(v.GetInt32())) return kVnRefused;
    return vnResult(e->setLineWeight(static_cast<OdDb::LineWeight>(v.GetInt32()), true));
  });
}

CVnVariant CVnEntityPE::GetHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // An empty string, never the empty variant: the palette always shows the link field.
  CVnVariant none{CVnString()};
  OdDbEntityPtr e = OdDbEntity::cast(o);
  if (e.isNull() || !e->isReadEnabled()) return none;
  CVnString url;
  return CVnUtils::IsHyperLink(e.get(), url, true) ? CVnVariant(url) : none;
}

int CVnEntityPE::SetHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kString, [&](OdDbEntity*) {
    return CVnUtils::SetHyperLink(o, v.GetString()) ? kVnApplied : kVnRefused;
  });
}

CVnVariant CVnEntityPE::GetTransparency(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->transparency()); });
}

int CVnEntityPE::SetTransparency(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kTransparency,
                           [&](OdDbEntity* e) { return vnResult(e->setTransparency(v.GetTransparency(), true)); });
}
