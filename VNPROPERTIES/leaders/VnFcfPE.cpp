/*
 * Gives tolerance frames their property rows and their printout. Most rows in kRows pair an
 * accessor of the frame with its setter, while the style row writes through
 * vnSetAnnotatedDimStyle, whose body and instantiation for OdDbFcf stand in VnLeaderPE.cpp. The
 * printer writes the frame's own data first and its dimension overrides last.
 */
#include "leaders/VnFcfPE.h"

#include "dimensions/VnDimOverrides.h"
#include "module/VnColorRows.h"
#include "module/VnMatchPropHelper.h"

OD_RX_DEFINE_MEMBERS(CVnFcfPE, CVnEntityPE, "CVnFcfPE")

namespace {
using T = OdDbFcf;

constexpr VnRange kNonNegative = VnRange::kNonNegative, kPositive = VnRange::kPositive;
constexpr VnDouble kDistance = VnDouble::kDistance, kScale = VnDouble::kScale;

// The three position rows share one point and each stands for one ordinate of it. A text height
// has to be positive, while the overall scale may be 0. Writing the style reaches further than its
// own row: it can also change the frame's annotative state and the overall scale.
const VnRow kRows[] = {
    vnOrdinateRow<T, &T::location, &T::setLocation, kVnX>("Geometry", "Position X",
                                                          L":/Geometry/Geometry_PositionX.png"),
    vnOrdinateRow<T, &T::location, &T::setLocation, kVnY>("Geometry", "Position Y",
                                                          L":/Geometry/Geometry_PositionY.png"),
    vnOrdinateRow<T, &T::location, &T::setLocation, kVnZ>("Geometry", "Position Z",
                                                          L":/Geometry/Geometry_PositionZ.png"),
    vnRow("Misc", "Dim style", vnframe::getId<T, &T::dimensionStyle>, vnSetAnnotatedDimStyle<T>,
          L":/Misc/Misc_DimStyle.png"),
    vnColorRow<T, &T::dimclrt, &T::setDimclrt>("Text", "Text", L":/Text/Text_TextColor.png"),
    vnDoubleRow<T, &T::dimtxt, &T::setDimtxt, kPositive, kDistance, &kVnMustBePositive>("Text", "Text height",
                                                                                        L":/Text/Text_Height.png")
        .typed(kVnTypeDouble),
    vnRow("Text", "TextStyle", vnframe::getId<T, &T::dimtxsty>, vnSetDimTextStyle<T>, L":/Text/Text_TextStyle.png"),
    // 0 is written: the frame leaves the scale to its style.
    vnDoubleRow<T, &T::dimscale, &T::setDimscale, kNonNegative, kScale, &kVnMustBeNonNegative>(
        "Fit", "Dim scale overall", L":/Fit/Fit_DimScaleOverall.png")
        .readOnlyWhen(CVnDimensionPE::IsDimScaleOverallReadOnly),
    vnColorRow<T, &T::dimclrd, &T::setDimclrd>("Lines && Arrows", "DimLine LColor",
                                               L":/Lines_Arrows/Lines_Arrows_DimLineColor.png"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchDimensionProps, OdDbFcf>("MATCHPROP_Fcf"),
};
}  // namespace

VnRowTable CVnFcfPE::rows() {
  return vnRows(kRows);
}

// Category and name must be spelled as in kRows. The leaders' row is "DimStyle", so their entry
// does not fit here.
VnAdjustmentTable CVnFcfPE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnRetyped("Misc", "Dim style", kVnTypeObjectId, CVnPropertyType::kDimStyleGUID),
      vnRetyped("Text", "TextStyle", kVnTypeObjectId, CVnPropertyType::kTextStyleGUID),
  };
  return vnAdjustments(kAdjustments);
}

void CVnFcfInfo::printBody(OdDbFcf* f, VnPrintOut& out) {
  out.point("Position", f->location());
  out.text("text", CVnString(f->text(-1)));
  vnPrintStyleName(f->dimensionStyle(), out.context());
  // A virtual call, so a derived printer can replace the overrides part alone.
  PrintDimOverrides(f, out.context());
}

void CVnFcfInfo::PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintDimOverrides<OdDbFcf>(object, context);
}
