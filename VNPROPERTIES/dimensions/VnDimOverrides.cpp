/*
 * Prints the dimension variables whose effective values differ from those of the dimension's
 * style, and separately the style's name. A table pairs each variable's label with a comparison
 * built for its getter and kind. The override routine walks the table in order, and the comparison
 * both decides whether a line is due and supplies its text.
 */
#include "dimensions/VnDimOverrides.h"

#include <QCoreApplication>

#include "VnToString.h"

namespace {
using R = OdDbDimStyleTableRecord;
// Selects the branch in differs; kText, kColor, kId and kWeight share the last one, which relies
// on the type's own != and a toString overload.
enum Kind { kInt, kReal, kFlag, kText, kColor, kId, kWeight };

// Whether the object's value differs from the style's, as the variable's kind compares; the object's value as text.
template <auto Get, Kind K>
bool differs(const R* object, const R* style, CVnString& text) {
  // The text is set only when the values differ, so a caller must not use it after false.
  auto mine = (object->*Get)();
  auto theirs = (style->*Get)();
  if constexpr (K == kInt) {
    // The casts let getters of differing integer types share the int overload of toString.
    if (static_cast<int>(mine) == static_cast<int>(theirs)) return false;
    text = toString(static_cast<int>(mine));
  } else if constexpr (K == kReal) {
    // Exactly: a NaN differs from everything, -0.0 equals 0.0.
    if (mine == theirs) return false;
    text = toString(static_cast<double>(mine));
  } else if constexpr (K == kFlag) {
    if (mine == theirs) return false;
    text = toString(static_cast<bool>(mine));
  } else {
    // Texts character by character, letter case included; colours, ids and weights as the SDK compares them.
    if (!(mine != theirs)) return false;
    text = toString(mine);
  }
  return true;
}

// Getters return various types, but each differs instance has this one signature, so a plain array
// can hold them all.
struct Variable {
  const wchar_t* label;
  bool (*differs)(const R*, const R*, CVnString&);
};

// VN_VAR(adec, kInt) becomes the label L"DIMadec" with differs<&R::dimadec, kInt>. The kind must
// suit the getter's type, since it fixes both comparison and conversion.
#define VN_VAR(name, K) \
  { L"DIM" #name, differs<&R::dim##name, K> }
// The first 64 in alphabetical order, then the later additions.
const Variable kVariables[] = {
    VN_VAR(adec, kInt),       VN_VAR(alt, kFlag),          VN_VAR(altd, kInt),    VN_VAR(altf, kReal),
    VN_VAR(altrnd, kReal),    VN_VAR(alttd, kInt),         VN_VAR(alttz, kInt),   VN_VAR(altu, kInt),
    VN_VAR(altz, kInt),       VN_VAR(apost, kText),        VN_VAR(asz, kReal),    VN_VAR(atfit, kInt),
    VN_VAR(aunit, kInt),      VN_VAR(azin, kInt),          VN_VAR(blk, kId),      VN_VAR(blk1, kId),
    VN_VAR(blk2, kId),        VN_VAR(cen, kReal),          VN_VAR(clrd, kColor),  VN_VAR(clre, kColor),
    VN_VAR(clrt, kColor),     VN_VAR(dec, kInt),           VN_VAR(dle, kReal),    VN_VAR(dli, kReal),
    VN_VAR(dsep, kInt),       VN_VAR(exe, kReal),          VN_VAR(exo, kReal),    VN_VAR(frac, kInt),
    VN_VAR(gap, kReal),       VN_VAR(just, kInt),          VN_VAR(ldrblk, kId),   VN_VAR(lfac, kReal),
    VN_VAR(lim, kFlag),       VN_VAR(lunit, kInt),         VN_VAR(lwd, kWeight),  VN_VAR(lwe, kWeight),
    VN_VAR(post, kText),      VN_VAR(rnd, kReal),          VN_VAR(sah, kFlag),    VN_VAR(scale, kReal),
    VN_VAR(sd1, kFlag),       VN_VAR(sd2, kFlag),          VN_VAR(se1, kFlag),    VN_VAR(se2, kFlag),
    VN_VAR(soxd, kFlag),      VN_VAR(tad, kInt),           VN_VAR(tdec, kInt),    VN_VAR(tfac, kReal),
    VN_VAR(tih, kFlag),       VN_VAR(tix, kFlag),          VN_VAR(tm, kReal),     VN_VAR(tmove, kInt),
    VN_VAR(tofl, kFlag),      VN_VAR(toh, kFlag),          VN_VAR(tol, kFlag),    VN_VAR(tolj, kInt),
    VN_VAR(tp, kReal),        VN_VAR(tsz, kReal),          VN_VAR(tvp, kReal),    VN_VAR(txsty, kId),
    VN_VAR(txt, kReal),       VN_VAR(tzin, kInt),          VN_VAR(upt, kFlag),    VN_VAR(zin, kInt),
    VN_VAR(fxl, kReal),       VN_VAR(fxlon, kFlag),        VN_VAR(jogang, kReal), VN_VAR(tfill, kInt),
    VN_VAR(tfillclr, kColor), VN_VAR(arcsym, kInt),        VN_VAR(ltype, kId),    VN_VAR(ltex1, kId),
    VN_VAR(ltex2, kId),       VN_VAR(txtdirection, kFlag), VN_VAR(mzf, kReal),    VN_VAR(mzs, kText),
    VN_VAR(altmzf, kReal),    VN_VAR(altmzs, kText),
};
#undef VN_VAR
}  // namespace

void vnPrintOverrideLines(const OdDbDimStyleTableRecord* effective, const OdDbObjectId& styleId,
                          CVnPrintInfoContext& context) {
  // An erased style does not open.
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(styleId.openObject(OdDb::kForRead).get());
  // A style record of another class ends here too: cast gives null instead of raising an error.
  if (!effective || style.isNull()) return;
  bool heading = false;
  CVnString text;
  for (const Variable& v : kVariables) {
    if (!v.differs(effective, style.get(), text)) continue;
    // The heading waits for the first difference, so a dimension that matches its style prints
    // nothing at all.
    if (!heading) {
      context.PrintString(CVnString(QCoreApplication::translate("info_items", "Dimension style overrides")),
                          CVnString(L":"));
      heading = true;
    }
    // Raises the label's lower-case part, so L"DIMadec" prints as DIMADEC; the copy leaves the
    // table's literal untouched.
    context.PrintString(CVnString(v.label).makeUpper(), text);
  }
}

void vnPrintStyleName(const OdDbObjectId& styleId, CVnPrintInfoContext& context) {
  OdDbObjectPtr style = styleId.openObject(OdDb::kForRead);
  // A style that does not open is passed over without a line.
  if (style.isNull()) return;
  // Unlike the cast in vnPrintOverrideLines, this conversion raises the SDK's class error for a
  // record that is not a dimension style.
  OdDbDimStyleTableRecordPtr record(style);
  context.PrintString(CVnString(QCoreApplication::translate("info_items", "DimensionStyle")),
                      CVnString(record->getName()));
}
