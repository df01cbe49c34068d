/*
 * Supplies the kernel's shared value types and host services: variants, printed object
 * information, working planes, number text, views, hyperlinks and message recording. Print
 * requests are stored as typed lines, while lengths pass through WorkingPlaneConverter, which
 * turns numbers into text and back. Planes come from a drawing's UCS variables, or from the view
 * once it has been given its own. The active document, the factory flag and the system services
 * are process-wide state, whereas the cache of converters belongs to one thread.
 */
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "AbstractViewPE.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "VnDocument.h"
#include "VnPrintInfo.h"
#include "VnPropertyBase.h"
#include "VnPropertyType.h"
#include "VnSystemServices.h"
#include "VnUtils.h"
#include "VnVariant.h"
#include "WorkingPlaneConverter.h"

// Variants.

CVnVariant::CVnVariant(const CVnVariantCollection& c)
    : m_type(kCollection), m_collection(std::make_shared<const CVnVariantCollection>(c)) {}
// Takes over the caller's list instead of copying its elements; the stored list is const from then
// on.
CVnVariant::CVnVariant(CVnVariantCollection&& c)
    : m_type(kCollection), m_collection(std::make_shared<const CVnVariantCollection>(std::move(c))) {}
CVnVariant::CVnVariant(const CVnVariantCollectionElement& e)
    : m_type(kCollectionElement), m_element(std::make_shared<const CVnVariantCollectionElement>(e)) {}

// Returns a copy. A variant of another type gives an empty collection, so the caller has to check
// the type to tell that from a stored empty list.
CVnVariantCollection CVnVariant::GetCollection() const {
  return m_type == kCollection && m_collection ? *m_collection : CVnVariantCollection();
}
CVnVariantCollectionElement CVnVariant::GetCollectionElement() const {
  return m_type == kCollectionElement && m_element ? *m_element : CVnVariantCollectionElement();
}

namespace {
template <class T>
const T& sharedOrEmpty(const std::shared_ptr<const T>& p) {
  // One empty value per type, living as long as the program, lets a null pointer be compared by
  // reference as if it held an empty list.
  static const T empty;
  return p ? *p : empty;
}
}  // namespace

// operator== has compared the types, and the values of the kinds it compares in place.
bool CVnVariant::equals(const CVnVariant& o) const {
  switch (m_type) {
    case kColor:
      return m_color == o.m_color;
    // Shared lists are one list; others are compared in place, element by element.
    case kCollection:
      return m_collection == o.m_collection || sharedOrEmpty(m_collection) == sharedOrEmpty(o.m_collection);
    case kCollectionElement:
      return m_element == o.m_element || sharedOrEmpty(m_element) == sharedOrEmpty(o.m_element);
    case kTransparency:
      return m_transparency == o.m_transparency;
    case kPoint3d:
    case kPoint2d:
      // Both kinds of point keep their coordinates in m_point; a 2D and a 3D point do not meet
      // here because the types have already been compared.
      return m_point == o.m_point;
    // A kind handled neither here nor in operator== is unequal even to its own copy, so a new kind
    // needs a case in one of the two.
    default:
      return false;
  }
}

const CVnVariantCollectionElement& CVnVariantCollection::GetAt(int i) const {
  // A negative index must be refused before the cast, which would turn it into a huge size_t.
  if (i < 0 || i >= GetCount()) throw OdError_InvalidIndex();
  return m_elements[static_cast<size_t>(i)];
}

// Editor identifiers.

const wchar_t* const CVnPropertyType::kCoordinateXGUID = L"{VN-EDITOR-COORDINATE-X}";
const wchar_t* const CVnPropertyType::kCoordinateYGUID = L"{VN-EDITOR-COORDINATE-Y}";
const wchar_t* const CVnPropertyType::kCoordinateZGUID = L"{VN-EDITOR-COORDINATE-Z}";
const wchar_t* const CVnPropertyType::kOrientGUID = L"{VN-EDITOR-ORIENT}";
const wchar_t* const CVnPropertyType::kAngleGUID = L"{VN-EDITOR-ANGLE}";
const wchar_t* const CVnPropertyType::kLayerGUID = L"{VN-EDITOR-LAYER}";
const wchar_t* const CVnPropertyType::kLinetypeGUID = L"{VN-EDITOR-LINETYPE}";
const wchar_t* const CVnPropertyType::kLineweightGUID = L"{VN-EDITOR-LINEWEIGHT}";
const wchar_t* const CVnPropertyType::kPlotStyleGUID = L"{VN-EDITOR-PLOTSTYLE}";
const wchar_t* const CVnPropertyType::kHyperlinkGUID = L"{VN-EDITOR-HYPERLINK}";
const wchar_t* const CVnPropertyType::kTransparencyGUID = L"{VN-EDITOR-TRANSPARENCY}";
const wchar_t* const CVnPropertyType::kTextStyleGUID = L"{VN-EDITOR-TEXTSTYLE}";
const wchar_t* const CVnPropertyType::kWidthGUID = L"{VN-EDITOR-WIDTH}";
const wchar_t* const CVnPropertyType::kHeightGUID = L"{VN-EDITOR-HEIGHT}";
const wchar_t* const CVnPropertyType::kLineEditToolButtonGUID = L"{VN-EDITOR-LINEEDIT-TOOLBUTTON}";
const wchar_t* const CVnPropertyType::kAttributeGUID = L"{VN-EDITOR-ATTRIBUTE}";
const wchar_t* const CVnPropertyType::kColorGUID = L"{VN-EDITOR-COLOR}";
const wchar_t* const CVnPropertyType::kDimStyleGUID = L"{VN-EDITOR-DIMSTYLE}";
const wchar_t* const CVnPropertyType::kBackgroundColorGUID = L"{VN-EDITOR-BACKGROUNDCOLOR}";
const wchar_t* const CVnPropertyType::kMLeaderStyleGUID = L"{VN-EDITOR-MLEADERSTYLE}";
const wchar_t* const CVnPropertyType::kTableStyleGUID = L"{VN-EDITOR-TABLESTYLE}";
const wchar_t* const CVnPropertyType::kMLineStyleGUID = L"{VN-EDITOR-MLINESTYLE}";
const wchar_t* const CVnPropertyType::kArrowheadGUID = L"{VN-EDITOR-ARROWHEAD}";
const wchar_t* const CVnPropertyType::kLengthGUID = L"{VN-EDITOR-LENGTH}";
const wchar_t* const CVnPropertyType::kAreaGUID = L"{VN-EDITOR-AREA}";
const wchar_t* const CVnPropertyType::kVertexGUID = L"{VN-EDITOR-VERTEX}";
const wchar_t* const CVnPropertyType::kVertexXGUID = L"{VN-EDITOR-VERTEX-X}";
const wchar_t* const CVnPropertyType::kVertexYGUID = L"{VN-EDITOR-VERTEX-Y}";
const wchar_t* const CVnPropertyType::kVertexZGUID = L"{VN-EDITOR-VERTEX-Z}";
const wchar_t* const CVnPropertyType::kVertexStartWidthGUID = L"{VN-EDITOR-VERTEX-START-WIDTH}";
const wchar_t* const CVnPropertyType::kVertexEndWidthGUID = L"{VN-EDITOR-VERTEX-END-WIDTH}";
const wchar_t* const CVnPropertyType::kSplineControlPointGUID = L"{VN-EDITOR-SPLINE-CONTROL-POINT}";
const wchar_t* const CVnPropertyType::kSplineControlPointXGUID = L"{VN-EDITOR-SPLINE-CONTROL-POINT-X}";
const wchar_t* const CVnPropertyType::kSplineControlPointYGUID = L"{VN-EDITOR-SPLINE-CONTROL-POINT-Y}";
const wchar_t* const CVnPropertyType::kSplineControlPointZGUID = L"{VN-EDITOR-SPLINE-CONTROL-POINT-Z}";
const wchar_t* const CVnPropertyType::kSplineFitPointGUID = L"{VN-EDITOR-SPLINE-FIT-POINT}";
const wchar_t* const CVnPropertyType::kSplineFitPointXGUID = L"{VN-EDITOR-SPLINE-FIT-POINT-X}";
const wchar_t* const CVnPropertyType::kSplineFitPointYGUID = L"{VN-EDITOR-SPLINE-FIT-POINT-Y}";
const wchar_t* const CVnPropertyType::kSplineFitPointZGUID = L"{VN-EDITOR-SPLINE-FIT-POINT-Z}";
const wchar_t* const CVnPropertyType::kHatchColorGUID = L"{VN-EDITOR-HATCH-COLOR}";

// Key classes.

OD_RX_DEFINE_QUERYX(CVnPropertyBase, OdRxObject)
OdRxObjectPtr CVnPropertyBase::pseudoConstructor() {
  return OdRxObjectPtr();
}
OD_RX_DEFINE_INIT(CVnPropertyBase, OdRxObject, "CVnPropertyBase", nullptr)

namespace {
// A flag, not a count: one destroy undoes any number of creates.
bool g_factory = false;
}
void CVnPropertyPEClassFactory::create() {
  odTrace("CVnPropertyPEClassFactory::create");
  g_factory = true;
}
void CVnPropertyPEClassFactory::destroy() {
  odTrace("CVnPropertyPEClassFactory::destroy");
  g_factory = false;
}
bool CVnPropertyPEClassFactory::exists() {
  return g_factory;
}

// Printers.

OD_RX_DEFINE_QUERYX(CVnPrintObjectInfoPE, OdRxObject)
OdRxObjectPtr CVnPrintObjectInfoPE::pseudoConstructor() {
  return OdRxObjectPtr();
}
OD_RX_DEFINE_INIT(CVnPrintObjectInfoPE, OdRxObject, "CVnPrintObjectInfoPE", nullptr)

CVnString CVnPrintObjectInfoPE::GetClassName(OdDbObject* object) {
  if (!object || !object->isA()) return CVnString();
  QString n = QString::fromStdWString(object->isA()->name().str());
  // OdDbLine becomes "LINE"; a class name without the prefix is merely put in capitals.
  if (n.startsWith(QLatin1String("OdDb"))) n = n.mid(4);
  return CVnString(n.toUpper());
}

// The default report is the header alone; a printer for a particular class adds its own lines to
// it.
void CVnPrintObjectInfoPE::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  PrintObjectHeader(object, context);
}

void CVnPrintObjectInfoPE::PrintObjectHeader(OdDbObject* object, CVnPrintInfoContext& context) {
  if (!object) return;
  context.PrintHeader(GetClassName(object), CVnString(object->getDbHandle().ascii()));
  OdSmartPtr<OdDbEntity> ent = OdDbEntity::cast(object);
  // Objects that are not entities have no layer, so their report stops after the class name and
  // handle.
  if (!ent.isNull()) context.PrintString(CVnString(L"Layer"), CVnString(ent->layer()));
}

// Maps a recorded line back to the name of the method that recorded it. The two point kinds share
// a name because they come from overloads of PrintPoint.
const char* CVnPrintLine::opName(Op op) {
  switch (op) {
    case kHeader:
      return "PrintHeader";
    case kPoint:
    case kPoint2d:
      return "PrintPoint";
    case kDist:
      return "PrintDist";
    case kAngle:
      return "PrintAngle";
    case kArea:
      return "PrintArea";
    case kScale:
      return "PrintScale";
    case kWidth:
      return "PrintWidth";
    case kInt:
      return "PrintInt";
    case kBool:
      return "PrintBool";
    case kString:
      return "PrintString";
    case kVector3d:
      return "PrintVector3D";
  }
  return "?";
}

// Like the Print methods below, this passes the raw value and its kind to add; no units or
// precision are applied at this stage.
void CVnPrintInfoContext::PrintHeader(const CVnString& c, const CVnString& h) {
  add(CVnPrintLine::kHeader, c, h);
}
void CVnPrintInfoContext::PrintPoint(const CVnString& l, const OdGePoint3d& p) {
  add(CVnPrintLine::kPoint, l, p);
}
void CVnPrintInfoContext::PrintPoint(const CVnString& l, const OdGePoint2d& p) {
  add(CVnPrintLine::kPoint2d, l, p);
}
void CVnPrintInfoContext::PrintDist(const CVnString& l, double d) {
  add(CVnPrintLine::kDist, l, d);
}
void CVnPrintInfoContext::PrintAngle(const CVnString& l, double a) {
  add(CVnPrintLine::kAngle, l, a);
}
void CVnPrintInfoContext::PrintArea(const CVnString& l, double a) {
  add(CVnPrintLine::kArea, l, a);
}
void CVnPrintInfoContext::PrintScale(const CVnString& l, double s) {
  add(CVnPrintLine::kScale, l, s);
}
void CVnPrintInfoContext::PrintWidth(const CVnString& l, double w) {
  add(CVnPrintLine::kWidth, l, w);
}
void CVnPrintInfoContext::PrintInt(const CVnString& l, int v) {
  add(CVnPrintLine::kInt, l, v);
}
void CVnPrintInfoContext::PrintBool(const CVnString& l, bool v) {
  add(CVnPrintLine::kBool, l, v);
}
void CVnPrintInfoContext::PrintString(const CVnString& l, const CVnString& v) {
  add(CVnPrintLine::kString, l, v);
}
void CVnPrintInfoContext::PrintString(const CVnString& text) {
  // The monostate marks a line that has text but no value, which keeps it apart from a label with
  // an empty string as its value.
  add(CVnPrintLine::kString, text, std::monostate());
}
// A negative m_checksLeft means no limit. Otherwise it is the number of checks that still succeed:
// starting from 2, the answers are true, true, then false from there on.
bool CVnPrintInfoContext::CheckCounter() {
  if (m_checksLeft < 0) return true;
  if (m_checksLeft == 0) return false;
  --m_checksLeft;
  return true;
}
void CVnPrintInfoContext::PrintVector3D(const CVnString& l, const OdGeVector3d& v) {
  add(CVnPrintLine::kVector3d, l, v);
}

// Working plane.

namespace {
// The plane-to-world transform of an orthonormal frame, and its inverse: the transpose with the origin moved back.
void planeTransforms(const OdGePoint3d& origin, const OdGeVector3d& x, const OdGeVector3d& y, OdGeMatrix3d& toPlane,
                     OdGeMatrix3d& fromPlane) {
  // The third axis is derived, so the frame is right-handed. The x and y axes must be unit length
  // and perpendicular, or the transpose below is not the inverse.
  fromPlane.setCoordSystem(origin, x, y, x.crossProduct(y).normal());
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) toPlane(r, c) = fromPlane(c, r);
  for (int r = 0; r < 3; ++r) {
    double t = 0;
    // The translation is minus the origin measured along each plane axis. With origin (10,0,0), x
    // = (0,1,0) and y = (-1,0,0), t is 0 for x and 10 for y, so the world origin lies at (0,10) in
    // the plane. The bottom row is not written and keeps the identity values it was constructed
    // with.
    for (int c = 0; c < 3; ++c) t -= toPlane(r, c) * fromPlane(c, 3);
    toPlane(r, 3) = t;
  }
}
}  // namespace

OdGeMatrix3d vnWorldToWorkingPlane(const OdDbDatabase* db) {
  // Without a drawing the plane is the world itself, so the transform is the identity.
  if (!db) return OdGeMatrix3d();
  OdGeMatrix3d toPlane, fromPlane;
  planeTransforms(db->getUCSORG(), db->getUCSXDIR(), db->getUCSYDIR(), toPlane, fromPlane);
  return toPlane;
}

// The drawing is kept as well as its plane, because FormatValue reads the default units and
// precision from it. The matrices are a snapshot: a later change of the UCS does not reach this
// converter.
WorkingPlaneConverter::WorkingPlaneConverter(const OdDbDatabase* db) : m_db(db) {
  if (db) planeTransforms(db->getUCSORG(), db->getUCSXDIR(), db->getUCSYDIR(), m_toPlane, m_fromPlane);
}

WorkingPlaneConverter::WorkingPlaneConverter(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                             const OdGeVector3d& yAxis) {
  planeTransforms(origin, xAxis, yAxis, m_toPlane, m_fromPlane);
}

// The converters of the planes a thread asked for last, by the plane itself; the oldest asked makes room.
struct WorkingPlaneConverter::Cache {
  // A lastUse of 0 marks a slot that has not been filled, which is why lookUp tests it before
  // comparing planes.
  struct Slot {
    OdGePoint3d origin;
    OdGeVector3d x, y;
    WorkingPlaneConverter converter;
    unsigned long lastUse = 0;
  };
  static constexpr int kSlots = 4;
  Slot slots[kSlots];
  // Raised before it is used, so the first stamp is 1 and cannot be mistaken for an empty slot.
  unsigned long clock = 0;

  // One pass both searches for the plane and finds the slot to replace. Empty slots have the
  // lowest stamp and fill first. After planes A, B, C and D with stamps 1 to 4, asking for A again
  // stamps it 5, and a new plane E then replaces B.
  const WorkingPlaneConverter& lookUp(const OdGePoint3d& o, const OdGeVector3d& x, const OdGeVector3d& y) {
    Slot* oldest = &slots[0];
    for (Slot& s : slots) {
      if (s.lastUse && s.origin == o && s.x == x && s.y == y) {
        s.lastUse = ++clock;
        return s.converter;
      }
      if (s.lastUse < oldest->lastUse) oldest = &s;
    }
    *oldest = Slot{o, x, y, WorkingPlaneConverter(o, x, y), ++clock};
    // The reference points into the slot, so a later request for another plane may overwrite what
    // it refers to.
    return oldest->converter;
  }
};

// Finds the converter by the drawing's present plane, so a changed UCS is picked up at the next
// call and drawings with equal planes share one. Use the reference at once or copy the converter;
// do not hold it across further calls.
const WorkingPlaneConverter& WorkingPlaneConverter::ForDatabase(const OdDbDatabase* db) {
  static const WorkingPlaneConverter kWorld;
  if (!db) return kWorld;
  // One cache per thread needs no lock, but the returned reference must not be handed to a thread
  // that may outlive this one.
  thread_local Cache cache;
  return cache.lookUp(db->getUCSORG(), db->getUCSXDIR(), db->getUCSYDIR());
}

namespace {
// Inches as a whole number and a fraction of the precision's power of two, reduced.
QString fraction(double inches, int precision) {
  // The clamp to 0 through 8 keeps the denominator between 1 and 256; precision 4 gives
  // sixteenths.
  const int denominator = 1 << std::min(std::max(precision, 0), 8);
  long long whole = static_cast<long long>(std::floor(inches));
  long long numerator = std::llround((inches - static_cast<double>(whole)) * denominator);
  int d = denominator;
  // Rounding can fill the whole inch: 5.999 at precision 4 gives 16 sixteenths, which has to
  // become 6 and not "5 16/16".
  if (numerator == d) {
    ++whole;
    numerator = 0;
  }
  // The denominator is a power of two, so halving is enough to reduce fully: 8/16 ends as 1/2.
  while (numerator != 0 && numerator % 2 == 0 && d % 2 == 0) {
    numerator /= 2;
    d /= 2;
  }
  QString out = QString::number(whole);
  if (numerator != 0) out += QStringLiteral(" %1/%2").arg(numerator).arg(d);
  return out;
}
}  // namespace

// The modes follow LUNITS: 1 scientific, 3 engineering, 4 architectural, 5 fractional, and
// anything else decimal. A negative mode or precision asks for the drawing's setting, or for
// decimal with four places when there is no drawing. The last argument is ignored.
CVnString WorkingPlaneConverter::FormatValue(double value, int mode, int precision, int) const {
  if (mode < 0) mode = m_db ? m_db->getLUNITS() : 2;
  if (precision < 0) precision = m_db ? m_db->getLUPREC() : 4;
  precision = std::min(precision, 16);
  // Infinite and NaN values leave here because the feet and fraction branches cast to long long,
  // which is undefined for them.
  if (std::isnan(value)) return CVnString(L"nan");
  if (std::isinf(value)) return CVnString(value < 0 ? L"-inf" : L"inf");
  // The sign is set aside because the branches below use floor. Fed directly to fraction, -1.5
  // would have a whole part of -2 and print as "-2 1/2".
  const QString sign = value < 0 ? QStringLiteral("-") : QString();
  const double a = std::fabs(value);
  switch (mode) {
    case 1:
      return CVnString(QString::number(value, 'E', precision));
    case 3:
    case 4: {
      // Feet and inches from a value in inches.
      double feet = std::floor(a / 12.0);
      double inches = a - feet * 12.0;
      QString in = mode == 3 ? QString::number(inches, 'f', precision) : fraction(inches, precision);
      return CVnString(sign + QStringLiteral("%1'-%2\"").arg(static_cast<long long>(feet)).arg(in));
    }
    case 5:
      return CVnString(sign + fraction(a, precision));
    default:
      // Uses the signed value, since QString::number writes the minus itself.
      return CVnString(QString::number(value, 'f', precision));
  }
}

namespace {
// A plain number, a fraction "b/c" or a whole number and a fraction "a b/c", unsigned.
bool readInches(const QString& text, double& out) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  const QStringList parts = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // At most a whole number and a fraction; runs of spaces between them do not count as parts.
  if (parts.size() > 2) return false;
  double sum = 0.0;
  for (int i = 0; i < parts.size(); ++i) {
    const QString& p = parts[i];
    bool ok = false;
    const int slash = p.indexOf(QLatin1Char('/'));
    if (slash < 0) {
      // Only the first part may be a whole or decimal number.
      if (i > 0) return false;
      double v = p.toDouble(&ok);
      if (!ok || !std::isfinite(v) || p.startsWith(QLatin1Char('-')) || p.startsWith(QLatin1Char('+'))) return false;
      sum += v;
      continue;
    }
    bool okDen = false;
    const unsigned long long num = p.left(slash).toULongLong(&ok);
    const unsigned long long den = p.mid(slash + 1).toULongLong(&okDen);
    // Text that is missing or not an integer on either side of the slash fails, as does a zero
    // denominator, which must not reach the division.
    if (!ok || !okDen || den == 0) return false;
    // A whole number before a fraction, never a fraction before anything.
    if (parts.size() == 2 && i == 0) return false;
    // For "1 3/4" the first pass adds 1 and this one adds 0.75, giving 1.75.
    sum += static_cast<double>(num) / static_cast<double>(den);
  }
  out = sum;
  return std::isfinite(sum);
}
}  // namespace

// Reads decimal, fractional and feet-and-inches text whatever the current units are; the two
// integer arguments are ignored. The value is written only on success, so a caller's old number
// survives bad input.
bool WorkingPlaneConverter::ParseValue(const CVnString& text, double& value, int, int) const {
  QString t = text.toQString().trimmed();
  double sign = 1.0;
  // The sign is removed first and applied to the total at the end. For -1'-6" the rest gives 1 *
  // 12 + 6 = 18, and the result is -18; the inner dash is just a separator.
  if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
    if (t.startsWith(QLatin1Char('-'))) sign = -1.0;
    t = t.mid(1).trimmed();
  }
  if (t.isEmpty()) return false;
  double result = 0.0;
  const int foot = t.indexOf(QLatin1Char('\''));
  if (foot >= 0 || t.endsWith(QLatin1Char('"'))) {
    // Feet and inches: feet' then, after an optional dash, inches with an optional ".
    double feet = 0.0, inches = 0.0;
    QString rest = t;
    if (foot >= 0) {
      // readInches accepts a fraction, so the slash is tested separately: feet must be a plain
      // number.
      if (!readInches(t.left(foot), feet) || t.left(foot).contains(QLatin1Char('/'))) return false;
      rest = t.mid(foot + 1).trimmed();
      if (rest.startsWith(QLatin1Char('-'))) rest = rest.mid(1).trimmed();
    }
    if (rest.endsWith(QLatin1Char('"'))) rest.chop(1);
    // Inches may be left out after a foot mark: 5' is 60.
    if (!rest.trimmed().isEmpty() && !readInches(rest, inches)) return false;
    // An inch mark with no number before it is not a value.
    if (foot < 0 && rest.trimmed().isEmpty()) return false;
    result = feet * 12.0 + inches;
  } else {
    bool ok = false;
    result = t.toDouble(&ok);
    // A direct conversion comes first and also covers exponents. Text such as "2 1/2" fails it and
    // is then read as a fraction, giving 2.5.
    if (!ok && !readInches(t, result)) return false;
    if (ok && (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))) return false;
  }
  if (!std::isfinite(result)) return false;
  value = sign * result;
  return true;
}

// Read from the drawing at each call, so the plane follows UCS changes; without a drawing it is
// the default plane.
OdGePlane WorkingPlaneManager::GetWorkingPlane() const {
  if (!m_db) return OdGePlane();
  return OdGePlane(m_db->getUCSORG(), m_db->getUCSXDIR(), m_db->getUCSYDIR());
}

namespace {
CVnDocument* g_activeDocument = nullptr;

// Lets code that knows just the OdAbstractViewPE protocol read the UCS of a CVnView. For an object
// of another type the outputs are left as the caller set them.
class ViewExtension : public OdAbstractViewPE {
 public:
  void getUcs(const OdRxObject* view, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const override {
    if (const auto* v = dynamic_cast<const CVnView*>(view)) v->GetUcs(origin, xAxis, yAxis);
  }
};
}  // namespace

OdRxObject* CVnView::x(const OdRxClass* pClass) const {
  // The extension has no state of its own, so one static object serves all views and no caller has
  // to free it.
  static OdStaticRxObject<ViewExtension> s_extension;
  if (pClass && pClass == OdAbstractViewPE::desc()) return &s_extension;
  return OdRxObject::x(pClass);
}

void CVnView::GetUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const {
  // A view follows its drawing's UCS until SetUcs gives it its own; a view without a drawing uses
  // the stored frame in either case.
  if (m_own || !m_db) {
    origin = m_origin;
    xAxis = m_x;
    yAxis = m_y;
    return;
  }
  origin = m_db->getUCSORG();
  xAxis = m_db->getUCSXDIR();
  yAxis = m_db->getUCSYDIR();
}

OdGeMatrix3d CVnView::GetCoordinateSystemMatrix() const {
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  GetUcs(origin, xAxis, yAxis);
  // The matrix takes view UCS coordinates to world coordinates, with the third axis computed from
  // the other two.
  return OdGeMatrix3d().setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis).normal());
}

void CVnView::SetUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
  // From here on, changes to the drawing's UCS no longer show in this view.
  m_own = true;
  m_origin = origin;
  m_x = xAxis;
  m_y = yAxis;
}
CVnDocument* vnActiveDocument() {
  return g_activeDocument;
}
void vnSetActiveDocument(CVnDocument* doc) {
  g_activeDocument = doc;
}

// Hyperlinks.

bool CVnUtils::IsHyperLink(OdDbObject* object, CVnString& url, bool) {
  OdSmartPtr<OdDbEntity> ent = OdDbEntity::cast(object);
  // The entity must already be open for reading. On false, url keeps its old content.
  if (ent.isNull() || !ent->isReadEnabled() || ent->hyperlink().isEmpty()) return false;
  url = CVnString(ent->hyperlink());
  return true;
}

bool CVnUtils::SetHyperLink(OdDbObject* object, const CVnString& text) {
  OdSmartPtr<OdDbEntity> ent = OdDbEntity::cast(object);
  // The caller opens the object for writing; this method does not upgrade the open mode itself.
  if (ent.isNull() || !ent->isWriteEnabled()) return false;
  return ent->setHyperlink(text.toOdString()) == eOk;
}

// System services.

const char* const CVnVariant::varies = "*VARIES*";

// No box is shown: the message is recorded and the next prepared answer is returned. Once the
// answers run out, the result is 0. The record takes the caption first, the reverse of the
// parameter order.
int SystemServices::ShowMessageBox(const CVnString& text, const CVnString& caption, int) {
  m_messages.push_back(VnMessageRecord{caption, text});
  return m_nextAnswer < m_answers.size() ? m_answers[m_nextAnswer++] : 0;
}

void SystemServices::WriteCommandLine(const CVnString& text) {
  m_commandLine.push_back(text);
}

SystemServices* GetVnSystemServices() {
  static SystemServices s;
  return &s;
}

// Picture sizes.

double CVnUtils::transformMMToUnit(double widthMM, double heightMM, OdDb::UnitsValue unit, bool width) {
  // Millimetres in one unit, by INSUNITS code.
  static const double kMillimetres[] = {1.0,
                                        25.4,
                                        304.8,
                                        1609344.0,
                                        1.0,
                                        10.0,
                                        1000.0,
                                        1.0e6,
                                        25.4e-6,
                                        0.0254,
                                        914.4,
                                        1.0e-7,
                                        1.0e-6,
                                        1.0e-3,
                                        100.0,
                                        1.0e4,
                                        1.0e5,
                                        1.0e12,
                                        1.495978707e14,
                                        9.4607304725808e18,
                                        3.0856775814913673e19,
                                        1200000.0 / 3937.0,
                                        100000.0 / 3937.0,
                                        3600000.0 / 3937.0,
                                        6336000000.0 / 3937.0};
  const double mm = width ? widthMM : heightMM;
  const int code = static_cast<int>(unit);
  // Code 0 has no unit, so the size stays in millimetres, as it does for codes out of range. The
  // table is indexed by code and needs an entry for every one up to kUnitsMax.
  if (code <= 0 || code > static_cast<int>(OdDb::kUnitsMax)) return mm;
  // A 50.8 mm width in inches, code 1, is 50.8 / 25.4 = 2.
  return mm / kMillimetres[code];
}
