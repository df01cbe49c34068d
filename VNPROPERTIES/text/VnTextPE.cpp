/*
 * Describes a single-line text as a table of rows with getters, checked setters and read-only
 * tests, and prints the same kind of data as a listing. A row's setter unpacks the value through
 * vnSet, checks it and returns kVnSetOk or kVnSetRefused. The text style reaches into several
 * rows: choosing one overwrites the text's slant, width factor and mirroring, and its mirror flags
 * can lock the matching rows. Height and style changes end in update functions that the class
 * inherits, while justification is handed to vnWriteJustify.
 */
#include "text/VnTextPE.h"

#include <cmath>

#include "DbTextStyleTableRecord.h"
#include "module/VnMatchPropHelper.h"
#include "text/VnFieldHelper.h"
#include "text/VnSingleLineTextRows.h"
#include "text/VnTextJustify.h"

OD_RX_DEFINE_MEMBERS(CVnTextPE, CVnEntityPE, "CVnTextPE")

namespace {
using T = OdDbText;
using P = CVnTextPE;
using Shared = VnSingleLineTextRows<T>;

// Null when the style id opens nothing or opens a record of another class; callers test for that.
OdDbTextStyleTableRecordPtr styleOf(const OdDbText* t) {
  OdDbObjectPtr o = t->textStyle().openObject(OdDb::kForRead);
  return OdDbTextStyleTableRecord::cast(o.get());
}

// "UpsideDown" and "Backward": the style's flag wins over the text's own.
CVnVariant styleFlagList(OdDbObject* o, bool (OdDbTextStyleTableRecord::*styleFlag)() const,
                         bool (OdDbText::*textFlag)() const) {
  return vnGet<OdDbText>(o, [&](OdDbText* t) {
    OdDbTextStyleTableRecordPtr style = styleOf(t);
    // Without a style the list still holds its entries, but its current index is that of a new,
    // empty collection instead of the one for "No".
    if (style.isNull()) {
      CVnVariantCollection list = vnYesNoList(false).GetCollection();
      list.SetCurrentIndex(CVnVariantCollection().GetCurrentIndex());
      return CVnVariant(std::move(list));
    }
    return vnYesNoList((style.get()->*styleFlag)() || (t->*textFlag)());
  });
}

// While the style sets the flag, the combined value stays "Yes" whatever the text's own flag is,
// so editing would have no visible effect. A missing style locks nothing.
bool styleFlagReadOnly(OdDbObject* o, bool (OdDbTextStyleTableRecord::*styleFlag)() const) {
  OdDbTextPtr t = OdDbText::cast(o);
  if (t.isNull()) return false;
  OdDbTextStyleTableRecordPtr style = styleOf(t.get());
  return !style.isNull() && (style.get()->*styleFlag)();
}

int setContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kString, [&](OdDbText* t) {
    // Entering the same string again is accepted without reaching the field helper, so nothing is
    // rewritten.
    if (v.GetString().toOdString() == t->textString()) return kVnSetOk;
    // The helper takes a smart pointer; this one holds its own reference to the text during the
    // call.
    OdDbTextPtr text(t);
    CVnFieldHelper::setFieldsFromString(text, v.GetString());
    return kVnSetOk;
  });
}

int setWidthFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    double f = v.GetDouble();
    // Zero or NaN means "keep what is there", and this must come before the range check. With a
    // current factor of 0.8, entering 0 writes 0.8 again, while entering -1 is refused.
    if (vnNearZeroOrNaN(f)) f = t->widthFactor();
    // A text cannot be squeezed below nothing or stretched without end.
    if (f < 0.0 || std::isinf(f)) return kVnSetRefused;
    t->setWidthFactor(f);
    return kVnSetOk;
  });
}

int setStyle(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  return vnSet<OdDbText>(o, v, CVnVariant::kObjectId, [&](OdDbText* t) {
    // Only a text-style record can be the text's style; nothing is written for any other id.
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
    if (style.isNull()) return kVnSetRefused;
    // The style goes in first, then its settings are copied onto the text, replacing what the text
    // had.
    t->setTextStyle(v.GetObjectId());
    if (std::isfinite(style->obliquingAngle())) t->setOblique(style->obliquingAngle());
    // Goes through the row's setter for its checks: a zero or NaN scale keeps the text's factor,
    // and a negative or infinite one is not written. The result is ignored, so the style change
    // still succeeds.
    setWidthFactor(o, d, CVnVariant(style->xScale(), true), x);
    // Upside down pairs with mirroring in Y and backward with mirroring in X, as in the getters
    // below. A style without the flag also clears the text's own.
    t->mirrorInY(style->isUpsideDown());
    t->mirrorInX(style->isBackwards());
    // Comes last, so that it works on a text that already has the new style and its settings.
    P::updatePropetiesForTextStyleChange(o);
    return kVnSetOk;
  });
}

int setHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbText>(o, v, CVnVariant::kDouble, [&](OdDbText* t) {
    double h = v.GetDouble();
    if (std::isinf(h)) return kVnSetRefused;
    // Zero or NaN falls back to the present height, which still passes through the update below;
    // an infinite height has been refused by then.
    if (vnNearZeroOrNaN(h)) h = t->height();
    return P::updatePropertiesForHeightChange(o, h) ? kVnSetOk : kVnSetRefused;
  });
}

CVnVariant getRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) {
    // A text whose rotation follows the sheet shows 0, whatever angle it stores.
    return CVnVariant(vnRotationFollowsSheet(t) ? 0.0 : vnPositiveAngle(t->rotation()), true);
  });
}

bool isRotationReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbTextPtr t = OdDbText::cast(o);
  if (t.isNull()) return false;
  // The modes are read only from a text open for read; otherwise it counts as Left, which does not
  // lock the row.
  int current = t->isReadEnabled() ? vnJustifyTag(t->horizontalMode(), t->verticalMode()) : kVnJustifyLeft;
  // Aligned and Fit texts take their direction from their two points, so a typed angle has no
  // place there.
  return current == kVnJustifyAligned || current == kVnJustifyFit || vnRotationFollowsSheet(t.get());
}

CVnVariant getUpsideDown(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return styleFlagList(o, &OdDbTextStyleTableRecord::isUpsideDown, &OdDbText::isMirroredInY);
}

bool isUpsideDownReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return styleFlagReadOnly(o, &OdDbTextStyleTableRecord::isUpsideDown);
}

CVnVariant getBackward(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return styleFlagList(o, &OdDbTextStyleTableRecord::isBackwards, &OdDbText::isMirroredInX);
}

bool isBackwardReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return styleFlagReadOnly(o, &OdDbTextStyleTableRecord::isBackwards);
}

CVnVariant getJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbText>(o, [](OdDbText* t) { return vnJustifyList(t->horizontalMode(), t->verticalMode()); });
}

int setJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  // vnWriteJustify checks the tag's range itself, so the chosen tag is passed on unchecked.
  return vnSet<OdDbText>(o, v, CVnVariant::kCollectionElement,
                         [&](OdDbText* t) { return vnWriteJustify(t, vnChosenTag(v), nullptr); });
}

// A null setter in a row's template arguments is replaced through writtenBy where the value needs
// checks. The two mirror rows read the style's flag combined with the text's but write the text's
// flag alone, which is why each is locked while the style's flag is set.
const VnRow kRows[] = {
    Shared::thickness(),
    vnStringRow<T, &T::textString, nullptr>("Text", "Contents", L":/Text/Text_ContentsSimple.png")
        .writtenBy(setContents),
    vnRecordRow<T, &T::textStyle, nullptr, OdDbTextStyleTableRecord>("Text", "TextStyle", L":/Text/Text_TextStyle.png")
        .writtenBy(setStyle),
    vnRow("Text", "Justify", getJustify, setJustify, L":/Text/Text_Justify.png"),
    vnDoubleRow<T, &T::height, nullptr>("Text", "Height", L":/Text/Text_Height.png").writtenBy(setHeight),
    vnAngleRow<T, &T::rotation, &T::setRotation>("Text", "Rotation", L":/Text/Text_Rotation.png")
        .readBy(getRotation)
        .readOnlyWhen(isRotationReadOnly),
    vnDoubleRow<T, &T::widthFactor, nullptr>("Text", "Spacing", L":/Text/Text_WidthFactor.png")
        .writtenBy(setWidthFactor),
    Shared::obliquing(),
    Shared::alignment<kVnX>(),
    Shared::alignment<kVnY>(),
    Shared::alignment<kVnZ>(),
    Shared::position<kVnX>(),
    Shared::position<kVnY>(),
    Shared::position<kVnZ>(),
    vnYesNoRow<T, &T::isMirroredInY, &T::mirrorInY>("Misc", "UpsideDown", L":/Misc/Misc_UpsideDown.png")
        .readBy(getUpsideDown)
        .readOnlyWhen(isUpsideDownReadOnly),
    vnYesNoRow<T, &T::isMirroredInX, &T::mirrorInX>("Misc", "Backward", L":/Misc/Misc_Backward.png")
        .readBy(getBackward)
        .readOnlyWhen(isBackwardReadOnly),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchTextProps>("MATCHPROP_Text"),
};
}  // namespace

VnRowTable CVnTextPE::rows() {
  return vnRows(kRows);
}

VnAdjustmentTable CVnTextPE::adjustments() {
  return Shared::adjustments();
}

CVnString CVnTextInfo::GetClassName(OdDbObject*) {
  return CVnString(L"SIMPLENOTE");
}

void CVnTextInfo::printBody(OdDbText* t, VnPrintOut& out) {
  OdDbObjectPtr record = t->textStyle().openObject(OdDb::kForRead, false);
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
  // Without a style record the listing stops here, so position, heights and contents are left out
  // too.
  if (style.isNull()) return;
  out.text("TextStyle", CVnString(style->getName()));
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  // Fills all five variables, of which the typeface alone is printed.
  style->font(typeface, bold, italic, charset, pitch);
  out.text("Typeface", CVnString(typeface));
  out.text("Font file", CVnString(style->fileName()));
  out.point("Start point", t->position());
  if (vnIsAnnotative(t)) {
    // The stored height is the model height; the sheet height is derived from it.
    out.dist("Sheet text height", vnSheetSize(t, t->height()));
    out.dist("Model text height", t->height());
  } else {
    out.dist("height", t->height());
  }
  out.text("text", CVnString(t->textString()));
  out.angle("rotation angle", t->rotation());
  out.scale("width scale", t->widthFactor());
  out.angle("obliquing angle", t->oblique());
}
