/*
 * Describes an OdDbHatch, pattern or gradient, to the property palette and prints it in the
 * listing. The rows common to both kinds stand in kRows; those that depend on the kind, the
 * annotative pair and the additive area come from dynamic tables built on first use. Pattern names
 * and definition lines are fetched from the host's pattern service, and a new type or name is
 * written into the hatch together with its lines. For several hatches the additive area groups
 * those that may overlap, builds each one's region from its loops and unites the regions.
 */
#include "curves/VnHatchPE.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "AECGeProfile2DBool.h"
#include "DbPolyline.h"
#include "HostApplication.h"
#include "VnHatchEngine.h"

OD_RX_DEFINE_MEMBERS(CVnHatchPE, CVnEntityPE, "CVnHatchPE")

namespace {
using T = OdDbHatch;

struct HatchAnnotativeTraits : VnAnnotativeDefaults<OdDbHatch> {
  static constexpr const char* kContext = "CVnHatchPE";
  static constexpr const char* kCategory = "Pattern";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  // The platform switches a hatch's annotativity by its id, as for leaders.
  static constexpr bool kSwitchesDirectly = true;
};
using Annotative = VnAnnotativeFamily<HatchAnnotativeTraits>;

// The origin as the palette shows it: the stored 2D origin at the elevation, taken as world values.
OdGePoint3d originOf(const T* h) {
  return OdGePoint3d(h->originPoint().x, h->originPoint().y, h->elevation());
}
// Only X and Y are the origin's; the elevation stays.
void setOriginFrom(T* h, const OdGePoint3d& p) {
  h->setOriginPoint(OdGePoint2d(p.x, p.y));
}

// The area the SDK reports, 0 when it leaves it unset.
double ownArea(const T* h) {
  double area = 0.0;
  h->getArea(area);
  return area;
}
// "Area" and "Additive area" show one value, computed once per palette: "Area", read first, keeps it for the next
// read of "Additive area" of the same object in the same request, which takes it. An object open for write keeps
// nothing.
struct KeptArea {
  const T* hatch = nullptr;
  double area = 0.0;
  unsigned long long request = 0;
};
// One slot for the whole module, written by areaOf and emptied by additiveAreaOf. The pointer in
// it is only compared and not followed, so a hatch closed in the meantime does no harm.
KeptArea g_keptArea;
CVnVariant areaOf(const T* h) {
  const double area = ownArea(h);
  // A null hatch matches no later read, so an object that may still be changing gets its area
  // computed again.
  g_keptArea = KeptArea{h->isWriteEnabled() ? nullptr : h, area, vnRequest()};
  return CVnVariant(area, true);
}
CVnVariant additiveAreaOf(const T* h) {
  // The request number guards against a value from an earlier palette, when the hatch may have had
  // another shape or another hatch may have stood at the same address.
  const bool kept = g_keptArea.hatch == h && g_keptArea.request == vnRequest() && !h->isWriteEnabled();
  const double area = kept ? g_keptArea.area : ownArea(h);
  // Emptied on a hit and on a miss alike, so a kept area serves one read at most.
  g_keptArea = KeptArea();
  return CVnVariant(area, true);
}

const VnChoice kStyleEntries[] = {{"Normal", T::kNormal}, {"Outer", T::kOuter}, {"Ignore", T::kIgnore}};
const VnChoiceList kStyles = vnChoices(kStyleEntries);

HatchPatternService* patterns() {
  return GetVnSystemServices()->GetHostApplication()->GetHatchPatternService();
}
// An object outside a database counts as MEASUREMENT 0, the imperial setting.
int measurementOf(const OdDbObject* o) {
  return o->database() ? o->database()->getMEASUREMENT() : 0;
}

// The service's names of the type, or false when it has none of it.
bool patternNames(const T* h, int type, OdArray<OdString>& names) {
  // The service answers 0 for success, which is turned into true here. Success says nothing about
  // the count: names can still be empty.
  return patterns()->GetPatternNames(type, measurementOf(h), names) == 0;
}

// Writes the named pattern of the type with its definition lines, keeping angle and scale.
void writePattern(T* h, int type, const OdString& name) {
  OdHatchPattern lines;
  patterns()->GetPatternLines(type, name, measurementOf(h), lines);
  // setPattern takes the angle and the scale along with the lines, so the hatch's present ones are
  // handed back to keep them.
  h->setPattern(static_cast<T::HatchPatternType>(type), name, h->patternAngle(), h->patternScale(), lines,
                OdGePoint2d(0.0, 0.0));
}

// The two gradient colours and values; raises OdError_InvalidIndex for a missing one.
struct GradientColors {
  OdCmColorArray colors;
  OdGeDoubleArray values;
  explicit GradientColors(const T* h) { h->getGradientColors(colors, values); }
  void write(T* h) const {
    // Both colours are fetched before the hatch is touched, so a gradient with fewer than two
    // raises here and stays unchanged. The values that were read are not used: the colours go to 0
    // and 1.
    const OdCmColor two[] = {colors[0], colors[1]};
    const double at[] = {0.0, 1.0};
    h->setGradientColors(2, two, at);
  }
};

// Replaces one of the two colours, keeping the other, with the values 0 and 1; a colour the gradient lacks raises
// before anything is written.
int replaceColor(T* h, unsigned which, const OdCmColor& c) {
  GradientColors g(h);
  // With which = 1, green put into a red and blue gradient gives red and green.
  g.colors.setAt(which, c);
  g.write(h);
  return kVnSetOk;
}

// A gradient setter: the change, then the style written back as it is.
template <class F>
int writeGradient(OdDbObject* o, const CVnVariant& v, CVnVariant::Type type, F change) {
  return vnSet<T>(o, v, type, [&](T* h) {
    // The change reports its own result, and a refusal goes back to the caller without the style
    // being written.
    int r = change(h);
    if (r == kVnSetOk) h->setHatchStyle(h->hatchStyle());
    return r;
  });
}
// Static rows.

int SetAssociative(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* h) {
    int tag = 0;
    // The yes/no list has the tags 0 and 1, so another tag is refused before the hatch is touched.
    if (!vnChosenTag(v, tag) || (tag != 0 && tag != 1)) return kVnSetRefused;
    h->setAssociative(tag == 1);
    // The message follows each "No", also for a hatch that was not associative before. The line
    // break is written apart from the translated text.
    if (tag == 0) {
      SystemServices* s = GetVnSystemServices();
      s->WriteCommandLine(vnTr("errors", "Hatch boundary relation removed."));
      s->WriteCommandLine(CVnString(L"\n"));
    }
    return kVnSetOk;
  });
}

// The hidden row: its copy answers a refusal of its own, so it is no routine of the shared helper.
int setMatchProperties(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* target) {
    OdDbObjectPtr opened = v.GetObjectId().openObject(OdDb::kForRead);
    // An object of another class casts to null, and the set is refused.
    OdDbHatchPtr source = T::cast(opened.get());
    if (source.isNull()) return kVnSetRefused;
    // Everything is read before the first write, so a refusal or an error leaves the target as it was.
    if (source->isHatch()) {
      const T::HatchPatternType type = source->patternType();
      OdHatchPattern lines;
      // The service need not know a user-defined pattern, so a failed lookup counts only for the
      // other types. The lookup stands before the writes because its failure refuses the whole
      // copy.
      if (patterns()->GetPatternLines(type, source->patternName(), measurementOf(source.get()), lines) != 0 &&
          type != T::kUserDefined)
        return kVnSetRefused;
      if (type == T::kUserDefined)
        target->setPattern(T::kUserDefined, L"user");
      else
        target->setPattern(type, source->patternName(), source->patternAngle(), source->patternScale(), lines,
                           OdGePoint2d(0.0, 0.0));
      // The target may be a gradient until now; this makes it a pattern hatch, as the other branch
      // makes it a gradient.
      target->setHatchObjectType(T::kHatchObject);
      // The user-defined branch above passed no angle, so the angle is written here for every
      // type.
      target->setPatternAngle(source->patternAngle());
      // A user-defined pattern is described by its spacing and the double flag, the other types by
      // a scale, so each gets only the values that apply to it.
      if (target->patternType() != T::kUserDefined) {
        target->setPatternScale(source->patternScale());
      } else {
        target->setPatternSpace(source->patternSpace());
        target->setPatternDouble(source->patternDouble());
      }
    } else {
      // Unlike GradientColors::write, this copy keeps the source's own values instead of 0 and 1.
      // Colours and values are indexed before the target is written, so a source that lacks one of
      // them raises with the target unchanged.
      GradientColors colors(source.get());
      const OdCmColor first = colors.colors[0], second = colors.colors[1];
      const double from = colors.values[0], to = colors.values[1];
      target->setHatchObjectType(T::kGradientObject);
      target->setGradient(source->gradientType(), source->gradientName());
      target->setGradientAngle(source->gradientAngle());
      target->setGradientShift(source->gradientShift());
      target->setGradientOneColorMode(source->getGradientOneColorMode());
      const OdCmColor two[] = {first, second};
      const double at[] = {from, to};
      target->setGradientColors(2, two, at);
    }
    // From here on the copy is the same for a pattern and a gradient.
    target->setElevation(source->elevation());
    target->setNormal(source->normal());
    target->setAssociative(source->associative());
    target->setHatchStyle(source->hatchStyle());
    return kVnSetOk;
  });
}

VnRow matchPropRow() {
  return VnRow{"MATCHPROP",        "MATCHPROP_Hatch", 0,       nullptr, vnframe::getObjectId<T>,
               setMatchProperties, nullptr,           nullptr, nullptr, kVnRowMatchProp};
}

// Origin Z has no row, as it is the elevation, which has a row of its own. "Area" stands before
// "Additive area" in kTailRows and leaves its value for it; read the other way round, the additive
// area is merely computed again.
const VnRow kRows[] = {
    vnOrdinateRow<T, originOf, setOriginFrom, kVnX>("Pattern", "Origin X", L":/Pattern/Pattern_OriginX.png"),
    vnOrdinateRow<T, originOf, setOriginFrom, kVnY>("Pattern", "Origin Y", L":/Pattern/Pattern_OriginY.png"),
    vnYesNoRow<T, &T::associative, nullptr>("Pattern", "Associative", L":/General/General_Associative.png")
        .writtenBy(SetAssociative),
    vnChoiceRow<T, &T::hatchStyle, &T::setHatchStyle, &kStyles>("Pattern", "Internal region detection",
                                                                L":/Pattern/Pattern_IslandDetection.png"),
    vnDoubleRow<T, &T::elevation, &T::setElevation>("Geometry", "Elevation", L":/Geometry/Geometry_Elevation.png"),
    vnComputedRow<T, areaOf>("Geometry", "Area", L":/Geometry/Geometry_Area.png"),
    matchPropRow(),
};

// Pattern and gradient rows.

const VnChoice kTypeEntries[] = {
    {"User-defined", T::kUserDefined}, {"Predefined", T::kPreDefined}, {"Custom", T::kCustomDefined}};
// Without "Custom" while the service has no custom patterns.
const VnChoiceList kTypes = vnChoices(kTypeEntries);
// Takes the first two entries of kTypeEntries, so "Custom" has to stay last there.
const VnChoiceList kTypesWithoutCustom{kTypeEntries, 2, {}};
CVnVariant GetType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* h) {
    OdArray<OdString> names;
    const VnChoiceList& list = patternNames(h, T::kCustomDefined, names) ? kTypes : kTypesWithoutCustom;
    // A custom hatch may meet the list without "Custom". Its type is then not among the entries,
    // and the list below is shown with the current index of a fresh collection, so that no wrong
    // type appears chosen.
    if (list.holds(h->patternType())) return vnChoiceList(list, h->patternType());
    CVnVariantCollection c = vnChoiceList(list, 0).GetCollection();
    c.SetCurrentIndex(CVnVariantCollection().GetCurrentIndex());
    return CVnVariant(std::move(c));
  });
}

int SetType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* h) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kTypes.holds(tag)) return kVnSetRefused;
    // The type the hatch has keeps its pattern.
    if (tag == h->patternType()) return kVnSetOk;
    // Handled before the lookup of names, since a user-defined pattern takes neither a name nor
    // lines from the service.
    if (tag == T::kUserDefined) {
      h->setPattern(T::kUserDefined, L"_U");
      return kVnSetOk;
    }
    OdArray<OdString> names;
    if (!patternNames(h, tag, names)) return kVnSetRefused;
    // An empty predefined list is asked for a second time after a request for pattern lines, whose
    // result is not used. If the names are still missing, the type is refused and the hatch stays
    // as it was.
    if (names.isEmpty() && tag == T::kPreDefined) {
      OdHatchPattern lines;
      patterns()->GetPatternLines(tag, OdString(), measurementOf(h), lines);
      patternNames(h, tag, names);
    }
    if (names.isEmpty()) return kVnSetRefused;
    // The new type starts with the first pattern the service lists for it; the check above makes
    // sure there is one.
    writePattern(h, tag, names[0]);
    return kVnSetOk;
  });
}

CVnString patternDisplayName(const CVnString& name) {
  QString s = name.toQString();
  // "ACAD_" and "_eng" go wherever they stand in the name, "_iso" only when the name ends with it:
  // "ACAD_ISO02W100" becomes "ISO02W100" and "ansi31_eng" becomes "ansi31". Different names can
  // end up alike, so the result is for showing and comparing and not for looking up a pattern.
  s.remove(QStringLiteral("ACAD_"), Qt::CaseSensitive);
  s.remove(QStringLiteral("_eng"), Qt::CaseSensitive);
  if (s.endsWith(QStringLiteral("_iso"), Qt::CaseSensitive)) s.remove(QStringLiteral("_iso"), Qt::CaseSensitive);
  return CVnString(s);
}

CVnVariant GetPatternName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* h) {
    // A user-defined pattern has no list to choose from, so its name is shown as plain text;
    // IsPatternNameReadOnly locks the row for the same type.
    if (h->patternType() == T::kUserDefined) return CVnVariant(CVnString(h->patternName()));
    OdArray<OdString> names;
    patternNames(h, h->patternType(), names);
    // The byte array holds its own copy of the text, since the UTF-8 string it is made from ends
    // with this statement.
    const QByteArray key = h->patternName().toUtf8().c_str();
    const CVnString current = patternDisplayName(CVnString(QCoreApplication::translate("CVnHatchPE", key.data())));
    CVnVariantCollection c;
    int at = -1;
    for (unsigned i = 0; i < names.size(); ++i) {
      CVnString shown = patternDisplayName(CVnString(names[i]));
      // Compared in the display form, as the hatch's name has been through the same shortening. If
      // two names shorten to the same text, the later one is marked as current.
      if (shown == current) at = static_cast<int>(i);
      c.Add(CVnVariant(shown), CVnVariant(static_cast<int>(i)));
    }
    if (at < 0) {
      // A pattern the service does not list is added behind its names. With three names it gets
      // the tag 3, which SetPatternName recognises by its being equal to the size of the list.
      at = c.GetCount();
      c.Add(CVnVariant(current), CVnVariant(at));
    }
    c.SetCurrentIndex(at);
    return CVnVariant(std::move(c));
  });
}

int SetPatternName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* h) {
    int tag = 0;
    if (h->patternType() == T::kUserDefined || !vnChosenTag(v, tag) || tag < 0) return kVnSetRefused;
    // The tag is the position in the service's list, whose names the display form shortened.
    OdArray<OdString> names;
    // The same request as in GetPatternName: the tag is a position, so both have to see the names
    // in the same order.
    patternNames(h, h->patternType(), names);
    const unsigned at = static_cast<unsigned>(tag);
    if (at == names.size()) return kVnSetOk;  // the current name, appended after the list
    if (at > names.size()) return kVnSetRefused;
    // Choosing the present pattern again leaves the hatch's own definition lines alone.
    if (names[at] == h->patternName()) return kVnSetOk;
    writePattern(h, h->patternType(), names[at]);
    return kVnSetOk;
  });
}

// An object that is no hatch counts as not user-defined.
bool userDefined(OdDbObject* o) {
  OdDbHatchPtr h = T::cast(o);
  return !h.isNull() && h->patternType() == T::kUserDefined;
}
bool IsPatternNameReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return userDefined(o);
}

bool IsScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return userDefined(o);
}

// The opposite of IsScaleReadOnly, so a hatch has exactly one of "Scale" and "Spacing" open for
// editing.
bool IsSpacingReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return !userDefined(o);
}

CVnVariant GetColor1(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* h) { return CVnVariant(GradientColors(h).colors[0]); });
}

CVnVariant GetColor2(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* h) { return CVnVariant(GradientColors(h).colors[1]); });
}

int SetColor1(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeGradient(o, v, CVnVariant::kColor, [&](T* h) { return replaceColor(h, 0, v.GetColor()); });
}

int SetColor2(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeGradient(o, v, CVnVariant::kColor, [&](T* h) {
    // A missing second colour raises here, before the one-colour mode is changed. Once the colour
    // is written, the gradient has two colours of its own and the mode is switched off.
    replaceColor(h, 1, v.GetColor());
    h->setGradientOneColorMode(false);
    return kVnSetOk;
  });
}

// The row could write the angle directly; it goes through this setter to get the style written
// back as well.
int SetGradientAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeGradient(o, v, CVnVariant::kDouble, [&](T* h) {
    if (!vnIsFinite(v)) return kVnSetRefused;
    h->setGradientAngle(v.GetDouble());
    return kVnSetOk;
  });
}

CVnVariant GetCentered(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // Only a shift of exactly 0 reads as "Yes". A shift of 0.3 is shown as "No", and choosing "No"
  // again keeps the 0.3.
  return vnGet<T>(o, [](T* h) { return vnYesNoList(h->gradientShift() == 0.0); });
}

int SetCentered(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeGradient(o, v, CVnVariant::kCollectionElement, [&](T* h) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || (tag != 0 && tag != 1)) return kVnSetRefused;
    // "No" keeps a shift the gradient has.
    if (tag == 1)
      h->setGradientShift(0.0);
    else if (h->gradientShift() == 0.0)
      h->setGradientShift(1.0);
    return kVnSetOk;
  });
}

// The class is tested before the cast, so any object may be passed. For a hatch exactly one of
// isPattern and isGradient holds, so it gets one of the two sets of kind rows.
bool isPattern(const OdDbObject* o) {
  return o && o->isKindOf(T::desc()) && static_cast<const T*>(o)->isHatch();
}
bool isGradient(const OdDbObject* o) {
  return o && o->isKindOf(T::desc()) && !static_cast<const T*>(o)->isHatch();
}

// The pattern rows of a pattern hatch and the gradient rows of a gradient; a description reaches only the rows of
// the hatch's kind.
const VnDynamicRow kKindRows[] = {
    vnShownWhen(isPattern, vnRow("Pattern", "Type", GetType, SetType, L":/Pattern/Pattern_Type.png")),
    vnShownWhen(isPattern,
                vnRow("Pattern", "Pattern name", GetPatternName, SetPatternName, L":/Pattern/Pattern_PatternName.png")
                    .readOnlyWhen(IsPatternNameReadOnly)),
    vnShownWhen(isPattern, vnAngleRow<T, &T::patternAngle, &T::setPatternAngle>("Pattern", "Angle",
                                                                                L":/Pattern/Pattern_Angle.png")),
    vnShownWhen(
        isPattern,
        vnDoubleRow<T, &T::patternScale, &T::setPatternScale, VnRange::kPositive, VnDouble::kScale, &kVnInvalidInput>(
            "Pattern", "Scale", L":/Pattern/Pattern_Scale.png")
            .typed(kVnTypeDouble)
            .readOnlyWhen(IsScaleReadOnly)),
    vnShownWhen(isPattern,
                vnDoubleRow<T, &T::patternSpace, &T::setPatternSpace, VnRange::kPositive, VnDouble::kDistance,
                            &kVnInvalidInput>("Pattern", "Spacing", L":/Pattern/Pattern_Spacing.png")
                    .typed(kVnTypeDouble)
                    .readOnlyWhen(IsSpacingReadOnly)),
    vnShownWhen(isGradient, vnRow("Pattern", "Color 1", GetColor1, SetColor1, L":/Pattern/Pattern_Color1and2.png")
                                .typed(kVnTypeColor, CVnPropertyType::kHatchColorGUID)),
    vnShownWhen(isGradient, vnRow("Pattern", "Color 2", GetColor2, SetColor2, L":/Pattern/Pattern_Color1and2.png")
                                .typed(kVnTypeColor, CVnPropertyType::kHatchColorGUID)),
    vnShownWhen(isGradient, vnDoubleRow<T, &T::gradientAngle, nullptr>("Pattern", "Gradient Angle",
                                                                       L":/Pattern/Pattern_GradientAngle.png")
                                .writtenBy(SetGradientAngle)
                                .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID)),
    vnShownWhen(isGradient, vnRow("Pattern", "Centered", GetCentered, SetCentered, L":/Pattern/Pattern_Centered.png")),
};
const VnDynamicTable& kindRows() {
  static const VnDynamicTable table = vnDynamicTable<T>(kKindRows, VnDispatchFlags(kVnReachOnlyShown) | kVnFixedRows);
  return table;
}

// Annotative rows and the additive area.

bool includeLoop(OdDbHatch::HatchStyle style, int loopType) {
  // A loop flagged neither external nor outermost counts only in the normal style, and an external
  // one counts in all three. An unknown style falls through to false and keeps no loop.
  switch (style) {
    case OdDbHatch::kNormal:
      return true;
    case OdDbHatch::kOuter:
      return (loopType & (OdDbHatch::kExternal | OdDbHatch::kOutermost)) != 0;
    case OdDbHatch::kIgnore:
      return (loopType & OdDbHatch::kExternal) != 0;
  }
  return false;
}

OdDbHatchPtr openHatch(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.safeOpenObject(OdDb::kForRead);
  OdDbHatchPtr h = T::cast(o.get());
  // Raising here means that callers get a hatch or an exception and need no null test.
  if (h.isNull()) throw OdError_NotThatKindOfClass();
  return h;
}

// A hatch of a selection with its box and plane.
struct Placed {
  OdDbHatchPtr hatch;
  OdGeExtents3d box;
  OdGeVector3d normal;
  double elevation = 0.0;
};

bool samePlane(const Placed& a, const Placed& b) {
  // Opposite normals make different planes even at elevation 0, because the loops' 2D coordinates
  // would run differently in them.
  return a.normal.isEqualTo(b.normal) && std::fabs(a.elevation - b.elevation) <= OdGeContext::gTol.equalPoint();
}

bool disjoint(const OdGeExtents3d& a, const OdGeExtents3d& b) {
  // The tolerance makes touching boxes count as meeting: one that ends at X = 5 and one that
  // begins there are not disjoint. A needless grouping costs time only, while a missed one would
  // count an overlap twice.
  const double tol = OdGeContext::gTol.equalPoint();
  for (int i = 0; i < 3; ++i)
    if (b.minPoint()[i] - tol > a.maxPoint()[i] || a.minPoint()[i] > b.maxPoint()[i] + tol) return true;
  return false;
}

// Disjoint sets over the indices 0 to n - 1: each element points towards its root, and a root
// points to itself. clustersOf joins overlapping hatches in it and then reads the groups off the
// roots.
struct UnionFind {
  std::vector<size_t> parent;
  explicit UnionFind(size_t n) : parent(n) {
    for (size_t i = 0; i < n; ++i) parent[i] = i;
  }
  // Each step also points the element at its grandparent, which shortens the path for later
  // lookups. The index has to be below the n given at construction.
  size_t root(size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  // Joining two elements of one set changes nothing, as the root is then set to itself.
  void join(size_t a, size_t b) { parent[root(a)] = root(b); }
};

// Groups of hatches in one plane whose boxes meet, directly or through others: their loops share one plane's 2D
// coordinates, and hatches of different groups cannot overlap. A sweep along X over each plane's boxes, sorted by
// their least X, meets only the boxes still open at each one.
std::vector<std::vector<OdDbHatchPtr>> clustersOf(std::vector<Placed>& placed) {
  // Compares exactly, since std::sort needs a consistent order and closeness within a tolerance
  // does not give one. The tolerance comes in afterwards, when samePlane collects the runs.
  auto planeOrder = [](const Placed& a, const Placed& b) {
    for (int i = 0; i < 3; ++i)
      if (a.normal[i] != b.normal[i]) return a.normal[i] < b.normal[i];
    return a.elevation < b.elevation;
  };
  std::sort(placed.begin(), placed.end(), planeOrder);
  UnionFind groups(placed.size());
  const double tol = OdGeContext::gTol.equalPoint();
  std::vector<size_t> order, open;
  for (size_t first = 0; first < placed.size();) {
    // Planes within the tolerance of the first of a run count as one.
    size_t end = first + 1;
    while (end < placed.size() && samePlane(placed[first], placed[end])) ++end;
    order.clear();
    // Indices are sorted instead of the hatches, because the positions in placed are also the
    // elements of groups.
    for (size_t i = first; i < end; ++i) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return placed[a].box.minPoint().x < placed[b].box.minPoint().x; });
    open.clear();
    for (size_t i : order) {
      const OdGeExtents3d& box = placed[i].box;
      // A box that ends left of the present one cannot meet a later one either, since the least X
      // only grows. With the X ranges 0 to 2, 1 to 4 and 3 to 5, the first is dropped at the
      // third; if the other axes also meet, the second still links all three into one group.
      open.erase(std::remove_if(open.begin(), open.end(),
                                [&](size_t j) { return placed[j].box.maxPoint().x + tol < box.minPoint().x; }),
                 open.end());
      for (size_t j : open)
        if (!disjoint(placed[j].box, box)) groups.join(i, j);
      open.push_back(i);
    }
    first = end;
  }
  std::vector<std::vector<OdDbHatchPtr>> clusters;
  // For each root, the position of its cluster; SIZE_MAX means that none has been made yet. A
  // hatch that meets no other is its own root and gets a cluster of its own.
  std::vector<size_t> slot(placed.size(), SIZE_MAX);
  for (size_t i = 0; i < placed.size(); ++i) {
    size_t& at = slot[groups.root(i)];
    if (at == SIZE_MAX) {
      at = clusters.size();
      clusters.emplace_back();
    }
    clusters[at].push_back(placed[i].hatch);
  }
  return clusters;
}

// The hatch's kept loops as counter-clockwise closed contours, in loop order.
std::vector<AECGe::Contour2D> contoursOf(const T* h) {
  std::vector<AECGe::Contour2D> out;
  for (int i = 0; i < h->numLoops(); ++i) {
    const int type = h->loopTypeAt(i);
    // Loops the style leaves out are dropped here, so additiveArea combines just the loops that
    // count for the fill.
    if (!includeLoop(h->hatchStyle(), type)) continue;
    AECGe::Contour2D contour;
    if (type & T::kPolyline) {
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      h->getLoopAt(i, vertices, bulges);
      contour.appendVertices(vertices);
      // The bulges may be fewer than the vertices, so the loop stops at the shorter of the two
      // arrays.
      for (unsigned j = 0; j < bulges.size() && j < vertices.size(); ++j) contour.setBulgeAt(j, bulges[j]);
    } else {
      OdGeCurve2dPtrArray edges;
      h->getLoopAt(i, edges);
      OdArray<OdRxObjectPtr> segments;
      // Edges are turned into polylines, so that both kinds of loop end up as vertices with
      // bulges. A segment that is no polyline raises below instead of being left out, which would
      // give a wrong area.
      CVnHatchEngine::EdgesToDbSegments(edges, h->normal(), segments);
      for (const OdRxObjectPtr& s : segments) {
        OdDbPolylinePtr pl = OdDbPolyline::cast(s.get());
        if (pl.isNull()) throw OdError_NotThatKindOfClass();
        for (unsigned j = 0; j < pl->numVerts(); ++j) {
          OdGePoint2d p;
          pl->getPointAt(j, p);
          contour.appendVertex(p, pl->getBulgeAt(j), 0, 0);
        }
      }
    }
    // The direction of a loop carries no meaning afterwards: islands become holes through the
    // symmetric difference in additiveArea and not through running clockwise.
    contour.makeCCW(true);
    contour.setClosed(true);
    out.emplace_back(contour, AECGe::kContourPolyline);
  }
  return out;
}
// The area the hatches cover together, overlaps counted once; raises for an id that is no hatch.
CVnVariant additiveArea(const OdDbObjectIdArray& ids, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  if (ids.isEmpty()) return CVnVariant(0.0, true);
  // One hatch has nothing to overlap with, so its own area is enough and the region engine is not
  // needed.
  if (ids.size() == 1) return CVnVariant(ownArea(openHatch(ids[0]).get()), true);

  std::vector<Placed> placed;
  placed.reserve(ids.size());
  for (const OdDbObjectId& id : ids) {
    OdDbHatchPtr h = openHatch(id);
    OdGeExtents3d box;
    h->getGeomExtents(box);
    placed.push_back(Placed{h, box, h->normal(), h->elevation()});
  }
  // Only hatches of one cluster can overlap, so each cluster is united separately and the areas
  // are added.
  const std::vector<std::vector<OdDbHatchPtr>> clusters = clustersOf(placed);

  double total = 0.0;
  AECGe::Profile2DBool engine(AECGeGbl::gTol);
  for (const std::vector<OdDbHatchPtr>& c : clusters) {
    // A lone hatch with a single loop has neither an overlap nor an island, so its own area is
    // taken. A lone hatch with more loops still goes through the engine.
    if (c.size() == 1 && c[0]->numLoops() == 1) {
      total += ownArea(c[0].get());
      continue;
    }
    std::vector<AECGe::Profile2D> regions;
    for (const OdDbHatchPtr& h : c) {
      std::vector<AECGe::Contour2D> contours = contoursOf(h.get());
      // A hatch without a kept loop fills nothing.
      if (contours.empty()) continue;
      AECGe::Profile2D region(contours[0]);
      // One engine serves all hatches and clusters, so it is reset before each new region and
      // again before the union, to keep earlier input out of the result.
      engine.reset(AECGeGbl::gTol);
      // Each further loop flips what it covers. A 10 by 10 loop with a 4 by 4 island gives 100 -
      // 16 = 84, and a 2 by 2 loop inside the island adds its 4 back, giving 88.
      for (size_t i = 1; i < contours.size(); ++i)
        engine.evalRegions(AECGe::Profile2DBool::kSymmetricDifference, region, contours[i], region);
      regions.push_back(region);
    }
    engine.reset(AECGeGbl::gTol);
    // The union counts shared ground once: two 10 by 10 squares that overlap in a 5 by 10 strip
    // give 150 and not 200.
    for (const AECGe::Profile2D& r : regions) engine.pushRegion(r, true);
    AECGe::Profile2D united;
    engine.evalPushedRegions(AECGe::Profile2DBool::kUnion, united);
    // The sign of the area depends on the direction of the contours, and only its size belongs in
    // the sum.
    total += std::fabs(united.signedArea());
  }
  return CVnVariant(total, true);
}

// Closing every hatch's rows: the annotative pair of the family and the additive area, which for the hatch alone is
// its own area.
const VnDynamicRow kTailRows[] = {
    Annotative::annotativeRow(),
    vnShownWhen(vnIsAnnotative, Annotative::scaleRow()),
    vnComputedRow<T, additiveAreaOf>("Geometry", "Additive area", L":/Geometry/Geometry_AdditiveArea.png")
        .withAction(additiveArea, "CVnHatchPE", "Get additive area"),
};
const VnDynamicTable& tailRows() {
  static const VnDynamicTable table = vnDynamicTable(kTailRows, VnDispatchFlags(kVnUnmatchedApplies) | kVnFixedRows);
  return table;
}
// The order here is the order of the tables: the rows of the hatch's kind first, then the closing
// ones.
const VnDynamicRow kTables[] = {vnRowsOf<kindRows>(), vnRowsOf<tailRows>()};
}  // namespace

VnRowTable CVnHatchPE::rows() {
  return vnRows(kRows);
}

CVnString CVnHatchPE::GetClassName(OdDbObject* object) {
  OdDbHatchPtr h = T::cast(object);
  // An object that is no hatch is also named "Hatch"; only a hatch that reports itself as no
  // pattern is a "Gradient".
  return vnTr("entity_types", !h.isNull() && !h->isHatch() ? "Gradient" : "Hatch");
}

// For a hatch only.
const VnDynamicTable& CVnHatchPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable<T>(kTables, {}, vnIsA<T>);
  return table;
}

void CVnHatchInfo::printBody(OdDbHatch* h, VnPrintOut& out) {
  QString name = CVnString(h->patternName()).toQString();
  // Only "ACAD_" is removed here, so an "_eng" or "_iso" that the palette hides still shows in the
  // listing.
  name.remove(QStringLiteral("ACAD_"), Qt::CaseSensitive);
  out.text("Hatch pattern", CVnString(name));
  out.scale("Hatch scale", h->patternScale());
  out.angle("Hatch angle", h->patternAngle());
  out.area("Area", ownArea(h));
  out.text("Related", vnYesNoText(h->associative()));
  OdGePoint3d origin = originOf(h);
  // Changes the point in place, so it has to come before the printing, which takes X and Y of the
  // result and leaves the elevation out.
  vnWorkingPlane(h->database()).ToWorkingPlane(origin);
  out.context().PrintPoint(vnTr("info_items", "Origin"), OdGePoint2d(origin.x, origin.y));
}
