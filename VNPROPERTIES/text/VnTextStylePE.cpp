#include "VnTextStylePE.h"

VnDescriptionArray CVnTextStylePE::s_Names;

namespace {
using P = CVnTextStylePE;
using R = OdDbTextStyleTableRecord;
constexpr unsigned kPlain = kVnRowUntranslated;
bool (*const kReadOnly)(OdDbObject*, CVnPropertyDescription*) = CVnPropertyPEImpl::IsReadOnlyTrue;
constexpr int kS = CVnVariant::kString, kD = CVnVariant::kDouble, kE = CVnVariant::kCollectionElement;
const VnRow kRows[] = {
    {"General", "Name", kS, nullptr, P::GetName, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Font", kS, nullptr, P::GetFont, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Height", kD, nullptr, P::GetHeight, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "BigFont", kS, nullptr, P::GetBigFont, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Angle", kD, nullptr, P::GetAngle, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Spacing", kD, nullptr, P::GetSpacing, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Vertical", kE, nullptr, P::GetVertical, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Backwards", kE, nullptr, P::GetBackwards, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Upside down", kE, nullptr, P::GetUpsideDown, nullptr, kReadOnly, nullptr, nullptr, kPlain},
};

// The record extensions' Yes/No list: fixed texts, not translated.
CVnVariant plainYesNo(bool yes) {
  CVnVariantCollection list;
  list.Add(CVnVariant(CVnString(L"Yes")), CVnVariant(1));
  list.Add(CVnVariant(CVnString(L"No")), CVnVariant(0));
  list.SetCurrentIndex(yes ? 0 : 1);
  return CVnVariant(list);
}

CVnVariant text(OdDbObject* o, OdString (R::*get)() const) {
  return vnGet<R>(o, [&](R* r) { return CVnVariant(CVnString((r->*get)())); });
}
CVnVariant number(OdDbObject* o, double (R::*get)() const) {
  return vnGet<R>(o, [&](R* r) { return CVnVariant((r->*get)(), true); });
}
CVnVariant flag(OdDbObject* o, bool (R::*get)() const) {
  return vnGet<R>(o, [&](R* r) { return plainYesNo((r->*get)()); });
}
}  // namespace

VnRowTable CVnTextStylePE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnTextStylePE::GetName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return text(o, &R::getName);
}
CVnVariant CVnTextStylePE::GetFont(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return text(o, &R::fileName);
}
CVnVariant CVnTextStylePE::GetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return number(o, &R::textSize);
}
CVnVariant CVnTextStylePE::GetBigFont(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return text(o, &R::bigFontFileName);
}
CVnVariant CVnTextStylePE::GetAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return number(o, &R::obliquingAngle);
}
CVnVariant CVnTextStylePE::GetSpacing(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return number(o, &R::xScale);
}
CVnVariant CVnTextStylePE::GetVertical(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return flag(o, &R::isVertical);
}
CVnVariant CVnTextStylePE::GetBackwards(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return flag(o, &R::isBackwards);
}
CVnVariant CVnTextStylePE::GetUpsideDown(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return flag(o, &R::isUpsideDown);
}
