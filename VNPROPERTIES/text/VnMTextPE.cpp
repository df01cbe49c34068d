/*
 * Supplies the property rows, the label adjustments and the printed listing of multiline text.
 * Plain values go straight to the object, while style, justification, width, height, rotation and
 * line spacing have functions of their own because a write there needs a check or touches more
 * than one value. Style and height changes end in the annotative family that CVnMTextPE inherits.
 * The palette and the listing differ on purpose of their sources: rows may show a column width or
 * an angle relative to the working plane, whereas the listing prints the stored ones.
 */
#include "text/VnMTextPE.h"

#include <cmath>

#include "DbTextStyleTableRecord.h"
#include "module/VnJustify.h"
#include "module/VnMatchPropHelper.h"
#include "text/VnMTextRows.h"
#include "text/VnTextPE.h"

OD_RX_DEFINE_MEMBERS(CVnMTextPE, CVnEntityPE, "CVnMTextPE")

namespace {
using T = OdDbMText;
using P = CVnMTextPE;

// The family's update gets only the object, so it must follow setTextStyle to find the new style
// there.
int setStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kObjectId, [&](OdDbMText* t) {
    // Only a text-style record can be the text's style; nothing is written for any other id.
    OdDbObjectPtr record = v.GetObjectId().openObject(OdDb::kForRead);
    if (OdDbTextStyleTableRecord::cast(record.get()).isNull()) return kVnSetRefused;
    t->setTextStyle(v.GetObjectId());
    P::updatePropetiesForTextStyleChange(o);
    return kVnSetOk;
  });
}

// The bounding points must be read before the attachment changes, because the text is laid out
// from its insertion point by that attachment.
int setJustify(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kCollectionElement, [&](OdDbMText* t) {
    int tag = vnChosenTag(v);
    // The list offers 1 to 9; the text cannot hold another attachment.
    if (!kVnJustify.holds(tag)) return kVnSetRefused;
    OdGePoint3dArray box;
    t->getBoundingPoints(box);
    // The choices below index up to box[3], so fewer than four points cannot be used.
    if (box.size() < 4) return kVnSetRefused;
    auto mid = [&](int a, int b) {
      return OdGePoint3d((box[a].x + box[b].x) * 0.5, (box[a].y + box[b].y) * 0.5, (box[a].z + box[b].z) * 0.5);
    };
    // The insertion point moves to the box point of the new attachment, so the text stays where it is.
    OdGePoint3d at;
    // The points run top left, top right, bottom left, bottom right. With corners (0,10), (4,10),
    // (0,0) and (4,0), tag 5 takes the middle of points 0 and 3, which is (2,5), and tag 2 takes
    // (2,10). Since other tags were refused above, the default case is 9.
    switch (tag) {
      case 1:
        at = box[0];
        break;
      case 2:
        at = mid(0, 1);
        break;
      case 3:
        at = box[1];
        break;
      case 4:
        at = mid(0, 2);
        break;
      case 5:
        at = mid(0, 3);
        break;
      case 6:
        at = mid(1, 3);
        break;
      case 7:
        at = box[2];
        break;
      case 8:
        at = mid(2, 3);
        break;
      default:
        at = box[3];
        break;
    }
    t->setLocation(at);
    t->setAttachment(static_cast<OdDbMText::AttachmentPoint>(tag));
    return kVnSetOk;
  });
}

// Shows the width of one column when the text has columns, else the width of the whole text.
// setWidth has to branch on the same test, or an edit would land in a value the row does not show.
CVnVariant getWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) {
    return CVnVariant(t->getColumnType() != OdDbMText::kNoColumns ? t->getColumnWidth() : t->width(), true);
  });
}

int setWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText* t) {
    if (!vnIsFinite(v)) return kVnSetRefused;
    // With columns the row is the column width; the gutter keeps its own.
    if (t->getColumnType() != OdDbMText::kNoColumns)
      t->setColumnWidth(v.GetDouble());
    else
      t->setWidth(v.GetDouble());
    return kVnSetOk;
  });
}

// Only checks the number; the family writes the height and decides whether it is accepted.
int setTextHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText*) {
    double h = v.GetDouble();
    if (!vnIsFinite(v) || vnNearZeroOrNaN(h)) return kVnSetRefused;
    return P::updatePropertiesForHeightChange(o, h) ? kVnSetOk : kVnSetRefused;
  });
}

// A text that follows the sheet shows a fixed zero. Otherwise the angle is measured from the
// working plane: a text at 30 degrees in a plane turned by 90 shows -60, held in radians.
CVnVariant getRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [&](OdDbMText* t) {
    if (vnRotationFollowsSheet(t)) return CVnVariant(0.0, true);
    // Not brought back into [0, 2pi): the palette shows the difference as it is.
    return CVnVariant(vnPositiveAngle(t->rotation()) - vnWorkingPlaneAngle(t), true);
  });
}

// Undoes the subtraction made in getRotation: -60 entered in a plane turned by 90 is stored as 30.
int setRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble, [&](OdDbMText* t) {
    if (!vnIsFinite(v)) return kVnSetRefused;
    t->setRotation(v.GetDouble() + vnWorkingPlaneAngle(t));
    return kVnSetOk;
  });
}

// Applies the test getRotation uses for its fixed zero, so a rotation that is not really shown
// cannot be edited either.
bool isRotationReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return vnRotationFollowsSheet(o);
}

// The shared helper's return code is the result of the edit.
int setLineSpaceFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble,
                          [&](OdDbMText* t) { return vnSetLineSpacingFactor(t, v.GetDouble()); });
}

// The distance is worked out by a helper from the text, and setLineSpaceDist hands an entered one
// to the matching helper.
CVnVariant getLineSpaceDist(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbMText>(o, [](OdDbMText* t) { return CVnVariant(vnLineSpaceDistance(t), true); });
}

int setLineSpaceDist(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbMText>(o, v, CVnVariant::kDouble,
                          [&](OdDbMText* t) { return vnSetLineSpaceDistance(t, v.GetDouble()); });
}

// The width, rotation and line distance rows are made from a pair of functions because their
// values are not a single member of the text. The last row carries property matching instead of a
// value.
const VnRow kRows[] = {
    vnStringRow<T, &T::contents, &T::setContents>("Text", "Contents", L":/Text/Text_Contents.png"),
    vnRecordRow<T, &T::textStyle, nullptr, OdDbTextStyleTableRecord>("Text", "Style", L":/Text/Text_TextStyle.png")
        .writtenBy(setStyle),
    vnChoiceRow<T, &T::attachment, nullptr, &kVnJustify>("Text", "Justify", L":/Text/Text_Justify.png")
        .writtenBy(setJustify),
    vnChoiceRow<T, &T::flowDirection, &T::setFlowDirection, &kVnMTextDirection>("Text", "Direction",
                                                                                L":/Text/Text_Direction.png"),
    vnRow("Text", "Width", getWidth, setWidth, L":/Text/Text_Width.png").typed(kVnTypeDouble),
    vnDoubleRow<T, &T::textHeight, nullptr>("Text", "Text Height", L":/Text/Text_Height.png")
        .typed(kVnTypeDouble)
        .writtenBy(setTextHeight),
    vnRow("Text", "Rotation", getRotation, setRotation, L":/Text/Text_Rotation.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID)
        .readOnlyWhen(isRotationReadOnly),
    // The fill colour, the use of the background colour and the border stay as stored.
    vnYesNoRow<T, &T::backgroundFillOn, &T::setBackgroundFill>("Text", "Background mask",
                                                               L":/Text/Text_BackgroundMask.png"),
    vnDoubleRow<T, &T::lineSpacingFactor, nullptr>("Text", "Line space factor", L":/Text/Text_LineSpaceFactor.png")
        .writtenBy(setLineSpaceFactor),
    vnRow("Text", "Line space distance", getLineSpaceDist, setLineSpaceDist, L":/Text/Text_LineSpaceDistance.png"),
    vnChoiceRow<T, &T::lineSpacingStyle, &T::setLineSpacingStyle, &kVnLineSpaceStyle>(
        "Text", "Line space style", L":/Text/Text_LineSpaceStyle.png"),
    vnPositionRow<T, &T::location, &T::setLocation, kVnX>(),
    vnPositionRow<T, &T::location, &T::setLocation, kVnY>(),
    vnPositionRow<T, &T::location, &T::setLocation, kVnZ>(),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchTextProps>("MATCHPROP_Text"),
};
}  // namespace

VnRowTable CVnMTextPE::rows() {
  return vnRows(kRows);
}

// The entries name their rows by category and label, so a label changed in kRows must be changed
// here as well. The new labels hold only while the text is annotative.
VnAdjustmentTable CVnMTextPE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnRetyped("Text", "Style", kVnTypeObjectId, CVnPropertyType::kTextStyleGUID),
      vnRenamedWhile(vnIsAnnotative, "Text", "Text Height", L":/Text/Text_Height.png", "Model text height",
                     L":/Text/Text_model_text_height.png"),
      vnRenamedWhile(vnIsAnnotative, "Text", "Width", L":/Text/Text_Width.png", "Model defined width",
                     L":/Text/Text_model_defined_width.png"),
  };
  return vnAdjustments(kAdjustments);
}

// Printer.

namespace {
// Attachments count from 1 and the array from 0: 5 reads kNames[4], "MiddleCenter". Anything
// outside 1 to 9 gives "Unknown", so the array is not read past its ends.
const char* attachmentName(int a) {
  static const char* const kNames[] = {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft", "MiddleCenter",
                                       "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
  return a >= 1 && a <= 9 ? kNames[a - 1] : "Unknown";
}

// Works like attachmentName with five names: 5 gives "ByStyle" and 0 gives "Unknown".
const char* flowName(int d) {
  static const char* const kNames[] = {"Left to Right", "Right to Left", "Top to Bottom", "Bottom to Top", "ByStyle"};
  return d >= 1 && d <= 5 ? kNames[d - 1] : "Unknown";
}
}  // namespace

CVnString CVnMTextInfo::GetClassName(OdDbObject*) {
  return CVnString(L"NOTE");
}

// Prints the stored width even for a text with columns, and the stored rotation without taking off
// the working plane's angle. The first four lines are already out when the style is opened, so
// they remain if that raises an error.
void CVnMTextInfo::printBody(OdDbMText* t, VnPrintOut& out) {
  out.point("Position", t->location());
  out.dist("Width", t->width());
  out.vector("Normal", t->normal());
  out.angle("Angle", t->rotation());
  // A style that cannot be opened, or is no text style, raises the SDK's error for the host to report.
  OdDbTextStyleTableRecordPtr style(t->textStyle().safeOpenObject(OdDb::kForRead, false));
  out.text("TextStyle", CVnString(style->getName()));
  // Both heights come from the one stored model height; the sheet height is derived from it.
  if (vnIsAnnotative(t)) {
    out.dist("Sheet text height", vnSheetSize(t, t->textHeight()));
    out.dist("Model text height", t->textHeight());
  } else {
    out.dist("Text Height", t->textHeight());
  }
  // The factor, handed over as a distance.
  out.dist("Line Spacing", t->lineSpacingFactor());
  // The English names serve as translation keys, so a name altered in the arrays needs its
  // translation altered too.
  out.text("Attachment", vnTr("info_values", attachmentName(t->attachment())));
  out.text("Direction", vnTr("info_values", flowName(t->flowDirection())));
  out.text("Contents", CVnString(t->contents()));
}
