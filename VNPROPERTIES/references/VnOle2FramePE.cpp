#include "references/VnOle2FramePE.h"

#include <cmath>

OD_RX_DEFINE_MEMBERS(CVnOle2FramePE, CVnEntityPE, "CVnOle2FramePE")

namespace {
using T = OdDbOle2Frame;

OdRectangle3d cornersOf(const T* frame) {
  OdRectangle3d r;
  frame->position(r);
  return r;
}

bool finite(const OdRectangle3d& r) {
  return vnIsFinite(r.upLeft) && vnIsFinite(r.upRight) && vnIsFinite(r.lowLeft) && vnIsFinite(r.lowRight);
}
OdRectangle3d moved(const OdRectangle3d& r, const OdGeVector3d& by) {
  return {r.upLeft + by, r.upRight + by, r.lowLeft + by, r.lowRight + by};
}

// The frame's position.
OdGePoint3d lowerLeft(const T* frame) {
  return cornersOf(frame).lowLeft;
}
// Every corner follows: a move that would take one out of range writes nothing.
int moveTo(T* frame, const OdGePoint3d& p) {
  const OdRectangle3d r = cornersOf(frame);
  const OdGeVector3d by = p - r.lowLeft;
  if (!finite(moved(r, by))) return kVnSetRefused;
  frame->transformBy(OdGeMatrix3d::translation(by));
  return kVnSetOk;
}
// Puts the lower-left corner back where a resize moved it from.
void keepLowerLeft(T* frame, const OdGePoint3d& kept) {
  const OdGePoint3d now = lowerLeft(frame);
  if (!now.isEqualTo(kept, OdGeContext::gTol)) frame->transformBy(OdGeMatrix3d::translation(kept - now));
}

// Signed differences of world coordinates, as the palette shows them.
double width(const T* frame) {
  const OdRectangle3d r = cornersOf(frame);
  return r.lowRight.x - r.lowLeft.x;
}
double height(const T* frame) {
  const OdRectangle3d r = cornersOf(frame);
  return r.upLeft.y - r.lowLeft.y;
}

struct Axis {
  double (*size)(const T*);
  double (T::*scale)() const;
  void (T::*setScale)(double);
  bool alongWidth;
};
constexpr Axis kWidth{width, &T::scaleWidth, &T::setScaleWidth, true};
constexpr Axis kHeight{height, &T::scaleHeight, &T::setScaleHeight, false};

bool nearZero(double s) {
  return !(s < -1e-10 || s > 1e-10);
}

// Whether the frame can take the percentage: the SDK resizes the frame in proportion along the axis's edge about
// its upper-left corner (from a stored percentage near 0 the current size counts as 100), and the frame is then
// moved back to its lower-left corner. Every corner of both must be finite, and the edge must not shrink to
// nothing.
template <const Axis& A>
bool takesPercent(const T* frame, double percent) {
  const double s = (frame->*A.scale)();
  const double factor = nearZero(s) ? percent / 100.0 : percent / s;
  if (!std::isfinite(factor) || factor == 0.0) return false;
  const OdRectangle3d r = cornersOf(frame);
  OdGeVector3d across = r.upRight - r.upLeft, down = r.lowLeft - r.upLeft;
  OdGeVector3d& sized = A.alongWidth ? across : down;
  sized = sized * factor;
  const OdRectangle3d resized{r.upLeft, r.upLeft + across, r.upLeft + down, r.upLeft + across + down};
  return finite(resized) && finite(moved(resized, r.lowLeft - resized.lowLeft));
}

// A stored scale within 1e-10 of 0 shows the size itself.
template <const Axis& A>
double scalePercent(const T* frame) {
  const double s = (frame->*A.scale)();
  return nearZero(s) ? A.size(frame) : s;
}

// The new size as a percentage of the natural size, the size at 100; a frame without a size has none.
template <const Axis& A>
int setSize(T* frame, double v) {
  const OdGePoint3d kept = lowerLeft(frame);
  const double now = A.size(frame), s = (frame->*A.scale)();
  const double natural = nearZero(s) ? now : now / s * 100.0;
  const double percent = v / natural * 100.0;
  if (natural == 0.0 || !std::isfinite(percent) || percent == 0.0 || !takesPercent<A>(frame, percent))
    return kVnSetRefused;
  (frame->*A.setScale)(percent);
  keepLowerLeft(frame, kept);
  return kVnSetOk;
}

// A frame without "ACAD" data gets its rotation written back, once the value is taken.
template <const Axis& A>
int setPercent(T* frame, double percent) {
  if (!takesPercent<A>(frame, percent)) return kVnSetRefused;
  if (frame->xData(L"ACAD").isNull()) frame->setRotation(frame->rotation());
  const OdGePoint3d kept = lowerLeft(frame);
  (frame->*A.setScale)(percent);
  keepLowerLeft(frame, kept);
  return kVnSetOk;
}

CVnVariant typeText(const T* frame) {
  static const char* const kTypes[] = {"Unknown", "Link", "Embedded", "Static"};
  const int t = frame->getType();
  return CVnVariant(vnTr("property_values", kTypes[t >= 0 && t <= 3 ? t : 0]));
}

// A stored 3 shows as the last entry.
int quality(const T* frame) {
  const int q = frame->outputQuality();
  return q > T::kHighGraphics ? T::kHighGraphics : q;
}
const VnChoice kQualities[] = {
    {"Monochrome", T::kMonochrome}, {"Low graphics", T::kLowGraphics}, {"High graphics", T::kHighGraphics}};
const VnChoiceList kQualityList = vnChoices(kQualities);

CVnVariant sourceApplication(const T* frame) {
  return CVnVariant(CVnString(frame->getUserType()));
}

constexpr auto kNonZero = VnRange::kNonZero;
constexpr auto kDistance = VnDouble::kDistance;

const VnRow kRows[] = {
    vnOrdinateRow<T, lowerLeft, moveTo, kVnX>("Geometry", "Position X", L":/Geometry/Geometry_PositionX.png"),
    vnOrdinateRow<T, lowerLeft, moveTo, kVnY>("Geometry", "Position Y", L":/Geometry/Geometry_PositionY.png"),
    vnOrdinateRow<T, lowerLeft, moveTo, kVnZ>("Geometry", "Position Z", L":/Geometry/Geometry_PositionZ.png"),
    vnDoubleRow<T, width, setSize<kWidth>, kNonZero>("Geometry", "Width", L":/Geometry/Geometry_Width.png"),
    vnDoubleRow<T, height, setSize<kHeight>, kNonZero>("Geometry", "Height", L":/Geometry/Geometry_Height.png"),
    vnDoubleRow<T, scalePercent<kWidth>, setPercent<kWidth>, kNonZero, kDistance>(
        "Geometry", "Scale width %", L":/Geometry/Geometry_ScaleWidth.png"),
    vnDoubleRow<T, scalePercent<kHeight>, setPercent<kHeight>, kNonZero, kDistance>(
        "Geometry", "Scale height %", L":/Geometry/Geometry_ScaleHeight.png"),
    vnYesNoRow<T, &T::lockAspect, &T::setLockAspect>("Geometry", "Lock aspect ratio",
                                                     L":/Geometry/Geometry_LockAspect.png"),
    vnComputedRow<T, typeText>("Misc", "Type", L":/Misc/Misc_Type.png"),
    vnChoiceRow<T, quality, &T::setOutputQuality, &kQualityList>("Misc", "Print quality",
                                                                 L":/Misc/Misc_PlotQuality.png"),
    vnComputedRow<T, sourceApplication>("Misc", "Source application", L":/Misc/Misc_SourceApplication.png"),
};

// The rotation the "ACAD" data records: the real right after the first 16-bit 40; the last element is never
// taken as that 40.
bool recordedRotation(const T* frame, double& rotation) {
  OdResBufPtr chain = frame->xData(L"ACAD");
  for (OdResBufPtr rb = chain; !rb.isNull(); rb = rb->next()) {
    if (rb->last().get() == rb.get()) return false;
    if (rb->restype() == OdResBuf::kDxfXdInteger16 && rb->getInt16() == 40) {
      OdResBufPtr value = rb->next();
      if (value.isNull() || value->restype() != OdResBuf::kDxfXdReal) return false;
      rotation = value->getDouble();
      return true;
    }
  }
  return false;
}
}  // namespace

VnRowTable CVnOle2FramePE::rows() {
  return vnRows(kRows);
}

void CVnOle2FrameInfo::printBody(OdDbOle2Frame* frame, VnPrintOut& out) {
  static const char* const kTypes[] = {"Unknown", "Link", "Embedded", "Static"};
  const int type = frame->getType();
  out.text("Type", vnTr("info_values", kTypes[type >= 1 && type <= 3 ? type : 0]));
  out.text("Source Application", CVnString(frame->getUserType()));
  const OdRectangle3d r = cornersOf(frame);
  out.point("Position", r.upLeft);
  out.dist("Width", std::fabs(r.upRight.x - r.upLeft.x));
  out.dist("Height", std::fabs(r.lowLeft.y - r.upLeft.y));
  double rotation = 0.0;
  if (recordedRotation(frame, rotation)) out.angle("Rotation:", rotation);
  static const char* const kQualityTexts[] = {"Monochrome", "Low Graphics", "High Graphics"};
  const int q = frame->outputQuality();
  out.text("Print Quality", vnTr("info_values", q >= 0 && q <= 2 ? kQualityTexts[q] : "Unknown"));
}
