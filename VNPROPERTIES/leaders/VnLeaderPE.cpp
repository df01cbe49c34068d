/*
 * Gives leaders their property rows and their printout, and holds the style setter that tolerance
 * frames use too. The vertex rows work on one chosen vertex through readVertex and writeVertex,
 * and the type row folds shape and arrowhead into one tag. Style, annotative state and overall
 * scale depend on one another: an annotative leader shows the scale 0, and a change of style may
 * switch that state and rewrite the scale.
 */
#include "leaders/VnLeaderPE.h"

#include <cmath>

#include "DbFcf.h"
#include "dimensions/VnDimOverrides.h"
#include "module/VnColorRows.h"
#include "module/VnMatchPropHelper.h"
#include "module/VnVertexSelector.h"

OD_RX_DEFINE_MEMBERS(CVnLeaderPE, CVnEntityPE, "CVnLeaderPE")

namespace {
using T = OdDbLeader;

int vertexCount(const T* l) {
  return l->numVertices();
}

// With three vertices the indexes 0 to 2 are read; for any other the result is false and the point
// stays untouched.
bool readVertex(const T* l, int i, OdGePoint3d& at) {
  if (i < 0 || i >= l->numVertices()) return false;
  at = l->vertexAt(i);
  return true;
}
// Has no range check of its own: the index must be one that readVertex accepts.
int writeVertex(T* l, int i, const OdGePoint3d& at) {
  l->setVertexAt(i, at);
  return kVnSetOk;
}

// One ordinate of the chosen vertex in the working plane; 0.0 for an index outside the vertices.
template <VnAxis A>
CVnVariant getVertexOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& x) {
  return vnGet<T>(o, [&](T* l) {
    OdGePoint3d at;
    if (!readVertex(l, vnVertexIndex(x), at)) return CVnVariant(0.0, true);
    return vnWorkingPlaneOrdinate(l, at, A);
  });
}
// Each axis yields a plain method pointer for the row table. It takes its index through
// vnVertexIndex as the getter does, so both rows' directions mean the same vertex.
template <VnAxis A>
constexpr VnSetMethod setVertexOrdinate = vnframe::setIndexedOrdinate<T, readVertex, writeVertex, A, vnVertexIndex>;

// The shape in the lowest bit, the arrowhead in the next.
const VnChoice kTypeEntries[] = {
    {"Line with no arrow", 0}, {"Spline with no arrow", 1}, {"Line with arrow", 2}, {"Spline with arrow", 3}};
const VnChoiceList kType = vnChoices(kTypeEntries);

// The sum is the inverse of setType: a spline with an arrowhead gives 1 + 2 = 3.
CVnVariant getType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* l) { return vnChoiceList(kType, (l->isSplined() ? 1 : 0) + (l->hasArrowHead() ? 2 : 0)); });
}
// Both bits are written on each call, so the result does not depend on the former type. Tag 2
// makes the leader straight and turns the arrowhead on.
void setType(T* l, int tag) {
  if (tag & 1)
    l->setToSplineLeader();
  else
    l->setToStraightLeader();
  if (tag & 2)
    l->enableArrowHead();
  else
    l->disableArrowHead();
}

// The annotation scale sets the overall scale of an annotative leader, which shows 0.
CVnVariant getScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* l) { return CVnVariant(vnIsAnnotative(l) ? 0.0 : l->dimscale(), false); });
}
// The zero test has to come before setDouble, whose non-negative range would let 0 through.
// Negative numbers go on to that range check and its message.
int setScale(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  // 0 is the annotative leaders' scale: refused without a box.
  if (v.GetType() == CVnVariant::kDouble && v.GetDouble() == 0.0) return kVnSetRefused;
  return vnframe::setDouble<T, &T::setDimscale, VnRange::kNonNegative, &kVnMustBeNonNegative>(o, d, v, x);
}

// The overall scale has its own getter and setter instead of vnDoubleRow because of the annotative
// case. The ordinate rows follow the vertex row, which picks the vertex they show.
const VnRow kRows[] = {
    vnRow("General", "Associative", vnGetAssociative<T>, nullptr, L":/General/General_Associative.png"),
    vnVertexRow<T, vertexCount>(),
    vnVertexOrdinateRow(kVnX, getVertexOrdinate<kVnX>, setVertexOrdinate<kVnX>, "Vertex x"),
    vnVertexOrdinateRow(kVnY, getVertexOrdinate<kVnY>, setVertexOrdinate<kVnY>, "Vertex y"),
    vnVertexOrdinateRow(kVnZ, getVertexOrdinate<kVnZ>, setVertexOrdinate<kVnZ>, "Vertex z"),
    vnRow("Misc", "DimStyle", vnframe::getId<T, &T::dimensionStyle>, vnSetAnnotatedDimStyle<T>,
          L":/Misc/Misc_DimStyle.png"),
    vnRow("Misc", "Type", getType, vnframe::setChoice<T, setType, &kType>, L":/Misc/Misc_LeaderType.png"),
    vnLeaderArrowRow<T, &T::dimldrblk, &T::setDimldrblk>("Lines && Arrows", "Arrow",
                                                         L":/Lines_Arrows/Lines_Arrows_Arrow1.png"),
    vnDoubleRow<T, &T::dimasz, &T::setDimasz, VnRange::kNonNegative, VnDouble::kDistance, &kVnMustBeNonNegative>(
        "Lines && Arrows", "Arrow size", L":/Lines_Arrows/Lines_Arrows_ArrowSize.png"),
    vnLineweightRow<T, &T::dimlwd, &T::setDimlwd>("Lines && Arrows", "DimLine LWeight",
                                                  L":/Lines_Arrows/Lines_Arrows_DimLineWeight.png"),
    // Declared without a type, unlike the frame's.
    vnColorRow<T, &T::dimclrd, &T::setDimclrd>("Lines && Arrows", "DimLine LColor",
                                               L":/Lines_Arrows/Lines_Arrows_DimLineColor.png")
        .typed(kVnTypeUnspecified),
    vnRow("Fit", "DimScale overall", getScale, setScale, L":/Fit/Fit_DimScaleOverall.png")
        .readOnlyWhen(CVnDimensionPE::IsDimScaleOverallReadOnly),
    vnDoubleRow<T, &T::dimgap, &T::setDimgap>("Text", "Text offset", L":/Text/Text_Offset.png"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchDimensionProps, OdDbLeader>("MATCHPROP_Leader"),
};

// The current annotation scale's factor; 1 where the drawing has no such scale or its factor cannot divide.
double currentScaleFactor(OdDbObject* o) {
  CVnString name = CVnObjectAnnotationContext(o->objectId()).GetCurrentScale();
  CVnAnnotationScalePtr scale = CVnObjectAnnotationContext::GetByName(o->database(), name);
  double f = scale.isNull() ? 1.0 : scale->GetScaleFactor();
  // The caller divides by this factor, so its reciprocal is tested too: 1e-310 is finite and
  // positive, but 1 / 1e-310 overflows, and 1 is used instead.
  return std::isfinite(f) && f > 0.0 && std::isfinite(1.0 / f) ? f : 1.0;
}
}  // namespace

// Sets the style and then brings annotative state and overall scale in line with it. A null id
// counts as success and changes nothing; an id that does not open as a dimension style is refused
// before any write.
template <class S>
int vnSetAnnotatedDimStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<S>(o, v, CVnVariant::kObjectId, [&](S* p) {
    OdDbObjectId id = v.GetObjectId();
    if (id.isNull()) return kVnSetOk;
    if (!vnframe::opensAs<OdDbDimStyleTableRecord>(id)) return kVnSetRefused;
    p->setDimensionStyle(id);
    bool styleAnnotative = CVnObjectAnnotationContext::IsAnnotative(id, nullptr);
    // The old state and its scale factor must be read before SetAnnotative overwrites that state.
    bool annotative = vnIsAnnotative(p);
    double factor = annotative ? currentScaleFactor(p) : 1.0;
    CVnObjectAnnotationContext::SetAnnotative(p->objectId(), styleAnnotative, false);
    // An annotative style sets the scale to 0. Leaving the annotative state writes the reciprocal
    // of the scale factor: 0.02 gives 50. If neither style nor object was annotative, no scale is
    // written here.
    if (styleAnnotative)
      p->setDimscale(0.0);
    else if (annotative)
      p->setDimscale(1.0 / factor);
    return kVnSetOk;
  });
}
// The template's body is in this file only, so each class used with it elsewhere needs such a
// line; the frames' rows link against the second one.
template int vnSetAnnotatedDimStyle<OdDbLeader>(OdDbObject*, CVnPropertyDescription*, const CVnVariant&,
                                                const CVnVariant&);
template int vnSetAnnotatedDimStyle<OdDbFcf>(OdDbObject*, CVnPropertyDescription*, const CVnVariant&,
                                             const CVnVariant&);

VnRowTable CVnLeaderPE::rows() {
  return vnRows(kRows);
}

VnAdjustmentTable CVnLeaderPE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnRetyped("Misc", "DimStyle", kVnTypeObjectId, CVnPropertyType::kDimStyleGUID),
  };
  return vnAdjustments(kAdjustments);
}

// Vertices are printed in index order under one repeated label, and the overrides come last
// through a virtual call.
void CVnLeaderInfo::printBody(OdDbLeader* l, VnPrintOut& out) {
  out.flag("related", VnCurvesHelper::IsDimensionAssociated(OdDbEntityPtr(l)));
  out.vector("Normal", l->normal());
  out.vector("Horizontal direction", l->direction());
  for (int i = 0; i < l->numVertices(); ++i) out.point("Vertex", l->vertexAt(i));
  out.flag("Hook Line", l->hasHookLine());
  out.flag("Arrow", l->hasArrowHead());
  vnPrintStyleName(l->dimensionStyle(), out.context());
  PrintDimOverrides(l, out.context());
}

void CVnLeaderInfo::PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintDimOverrides<OdDbLeader>(object, context);
}
