/*
 * Gives every entity its "General" palette rows, from colour and layer to hyperlink and
 * transparency. The table at the end pairs a getter and a setter for each row, and rows() hands it
 * to the frame. Getters read through vnGet and setters write through vnSet, which is told the kind
 * of value expected; the hyperlink getter makes its own checks. A setter tests the value first,
 * answers kVnSetRefused before touching the entity, and otherwise passes on the SDK's result
 * through vnResult. Other classes' linetype scale locks hook into the "LineScale" row declared
 * here.
 */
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
// Puts the category, type, editor and visibility flag shared by these rows in one place. A null
// editor ends up as an empty editor name when the description is filled.
VnRow general(const char* name, VnGetMethod get, VnSetMethod set, int type, const wchar_t* editor, const wchar_t* icon,
              VnIsReadOnlyMethod readOnly = kVnWritable) {
  return vnRow("General", name, get, set, icon).typed(type, editor).readOnlyWhen(readOnly).flagged(kVnRowVisibility4);
}

// Curves pass writes on to their sub-entities; so do polyface meshes for the colour.
bool isCurve(const OdDbEntity* e) {
  return e->isKindOf(OdDbCurve::desc());
}

CVnVariant getColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->color()); });
}

int setColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kColor, [&](OdDbEntity* e) {
    // The flag tells setColor whether sub-entities take the colour too. The layer setter passes it
    // for curves only.
    bool subents = isCurve(e) || e->isKindOf(OdDbPolyFaceMesh::desc());
    return vnResult(e->setColor(v.GetColor(), subents));
  });
}

CVnVariant getLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->layerId()); });
}

int setLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kObjectId, [&](OdDbEntity* e) -> int {
    OdDbObjectId id = v.GetObjectId();
    // A null id is refused here, and an id whose object cannot be opened two lines below, so the
    // cast to a layer record works on a real object.
    if (id.isNull()) return kVnSetRefused;
    OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
    if (obj.isNull()) return kVnSetRefused;
    // Another kind of record raises the SDK's class error, which reaches the host.
    OdDbLayerTableRecordPtr layer(obj);
    // A dependent layer belongs to an external reference, so entities of this drawing may not be
    // put on it.
    if (layer->isDependent()) return kVnSetRefused;
    // Both smart pointers hold the same record, so both must let go before it is closed; setLayer
    // then works on a layer this function no longer keeps open.
    layer.release();
    obj.release();
    return vnResult(e->setLayer(id, isCurve(e), false));
  });
}

CVnVariant getLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->linetypeId()); });
}

int setLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kObjectId, [&](OdDbEntity* e) -> int {
    // A dynamic constraint owns its linetype.
    OdDbDimensionPtr dim = OdDbDimension::cast(e);
    // Answers success without writing: the host sees no error and the linetype stays as it was.
    // For an entity that is not a dimension the cast is null and the test is skipped.
    if (!dim.isNull() && dim->isConstraintDynamic()) return kVnSetOk;
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    // A null id opens nothing and is caught here as well. Unlike the layer setter, a record of
    // another kind is refused rather than raising the SDK's class error.
    if (record.isNull() || !record->isKindOf(OdDbLinetypeTableRecord::desc())) return kVnSetRefused;
    record.release();
    return vnResult(e->setLinetype(v.GetObjectId(), true));
  });
}

CVnVariant getLinetypeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->linetypeScale(), false); });
}

int setLinetypeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kDouble, [&](OdDbEntity* e) -> int {
    // The negated comparison refuses 0, negative scales and NaN, which compares false with
    // everything. Infinity would pass it, hence the finiteness test.
    if (!vnIsFinite(v) || !(v.GetDouble() > 0.0)) return kVnSetRefused;
    return vnResult(e->setLinetypeScale(v.GetDouble(), true));
  });
}

// Writable by itself, but a class that locks its scale swaps the test on this row through
// vnInstallLinetypeScaleTest and keeps this one as the replaced test. The chain therefore ends
// here for an object that no lock claims.
bool isLinetypeScaleReadOnly(OdDbObject*, CVnPropertyDescription*) {
  return false;
}

CVnVariant getPlotStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(vnKeptText<getPlotStyle>(e->plotStyleName())); });
}

int setPlotStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kString, [&](OdDbEntity* e) {
    return vnResult(e->setPlotStyleName(v.GetString().toOdString(), true));
  });
}

bool isPlotStyleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  // Colour-dependent plot styles leave nothing to choose.
  const OdDbDatabase* db = o ? o->database() : nullptr;
  // Without an object or its database the mode cannot be read, so the row is read-only then too.
  return !db || db->getPSTYLEMODE();
}

CVnVariant getLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(static_cast<int>(e->lineWeight())); });
}

int setLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbEntity>(o, v, CVnVariant::kInt32, [&](OdDbEntity* e) -> int {
    // The palette hands over a plain integer, and only the listed weights may be cast to the enum:
    // 25 (0.25 mm) passes, 26 is refused.
    if (!OdDb::isValidLineWeight(v.GetInt32())) return kVnSetRefused;
    return vnResult(e->setLineWeight(static_cast<OdDb::LineWeight>(v.GetInt32()), true));
  });
}

CVnVariant getHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // An empty string, never the empty variant: the palette always shows the link field.
  CVnVariant none{CVnString()};
  // Tested here rather than through vnGet, so that an object of another class or one not open for
  // reading also gives the empty string.
  if (!vnIsKindOf(o, OdDbEntity::desc()) || !o->isReadEnabled()) return none;
  CVnString url;
  return CVnUtils::IsHyperLink(o, url, true) ? CVnVariant(url) : none;
}

int setHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // The link is written through the object itself, so the entity argument goes unused; vnSet is
  // still given the class and the value kind to expect.
  return vnSet<OdDbEntity>(o, v, CVnVariant::kString, [&](OdDbEntity*) {
    return CVnUtils::SetHyperLink(o, v.GetString()) ? kVnSetOk : kVnSetRefused;
  });
}

CVnVariant getTransparency(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbEntity>(o, [](OdDbEntity* e) { return CVnVariant(e->transparency()); });
}

int setTransparency(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // The row is typed as a string, yet getter and setter both exchange a transparency variant.
  // Change the two together.
  return vnSet<OdDbEntity>(o, v, CVnVariant::kTransparency,
                           [&](OdDbEntity* e) { return vnResult(e->setTransparency(v.GetTransparency(), true)); });
}

// The keys matter beyond display: the linetype scale lock finds its row by "LineScale" and
// "General", and would not install if either changed.
const VnRow kRows[] = {
    general("LineColor", getColor, setColor, kVnTypeColor, nullptr, L":/General/General_Color.png"),
    general("Layer", getLayer, setLayer, kVnTypeObjectId, CVnPropertyType::kLayerGUID, L":/General/General_Layer.png"),
    general("LineStyle", getLinetype, setLinetype, kVnTypeObjectId, CVnPropertyType::kLinetypeGUID,
            L":/General/General_Linetype.png"),
    general("LineScale", getLinetypeScale, setLinetypeScale, kVnTypeDouble, nullptr,
            L":/General/General_LinetypeScale.png", isLinetypeScaleReadOnly),
    general("PrintStyle", getPlotStyle, setPlotStyle, kVnTypeString, CVnPropertyType::kPlotStyleGUID,
            L":/General/General_PlotStyle.png", isPlotStyleReadOnly),
    general("LineWeight", getLineweight, setLineweight, kVnTypeInt32, CVnPropertyType::kLineweightGUID,
            L":/General/General_Lineweight.png"),
    general("Hyperlink", getHyperlink, setHyperlink, kVnTypeString, CVnPropertyType::kHyperlinkGUID,
            L":/General/General_Hyperlink.png"),
    general("Transparency", getTransparency, setTransparency, kVnTypeString, CVnPropertyType::kTransparencyGUID,
            L":/General/General_Transparency.png"),
};
}  // namespace

VnRowTable CVnEntityPE::rows() {
  return vnRows(kRows);
}
