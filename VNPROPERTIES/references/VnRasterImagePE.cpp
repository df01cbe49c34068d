/*
 * Builds the property rows of raster images. Position, rotation, width, height and scale all
 * derive from one orientation, an origin and two edge vectors: each setter reads it whole, changes
 * its part and writes it back whole. Sizes are checked before the write, so a refused value leaves
 * the image as it was. Scale also needs the image definition, for the picture's natural size. File
 * name and path are dynamic rows, offered per object because wipeouts share this class's rows but
 * not those two.
 */
#include "references/VnRasterImagePE.h"

#include <QFileInfo>

#include "VnDocument.h"
#include "VnUtils.h"

OD_RX_DEFINE_MEMBERS_NOCTOR(CVnRasterImagePE, CVnEntityPE, "CVnRasterImagePE")

namespace {
using T = OdDbRasterImage;

// The placement, read and written whole.
struct Orientation {
  OdGePoint3d origin;
  // The edges of the image: u runs along the width and v along the height, and their lengths are
  // the size in drawing units.
  OdGeVector3d u, v;
};
Orientation orientationOf(const T* image) {
  Orientation o;
  image->getOrientation(o.origin, o.u, o.v);
  return o;
}
void write(T* image, const Orientation& o) {
  image->setOrientation(o.origin, o.u, o.v);
}

OdGePoint3d origin(const T* image) {
  return orientationOf(image).origin;
}
// Only the origin is replaced; passing the edges back unchanged keeps size and rotation.
void setOrigin(T* image, const OdGePoint3d& p) {
  Orientation o = orientationOf(image);
  o.origin = p;
  write(image, o);
}

// In world XY; a width direction across that plane reads 0.
double rotation(const T* image) {
  const OdGeVector3d u = orientationOf(image).u;
  return vnPlanarAngle(u.x, u.y);
}
// Turns the image about its own normal through its position.
int setRotation(T* image, double r) {
  Orientation o = orientationOf(image);
  const OdGeVector3d n = o.u.crossProduct(o.v);
  // Edges that are parallel or of no length span no plane, so there is no axis to turn about.
  if (n.isZeroLength()) return kVnSetRefused;
  // The present angle must be measured before u is turned, since both lines below undo it. With
  // the normal along +Z, an image at 30 degrees set to 90 turns back by 30 and on by 90, a net 60.
  // Both edges get the same turn, so their lengths and the angle between them stay.
  const double a = OdGeVector2d(o.u.x, o.u.y).angle();
  o.u.rotateBy(-a, n).rotateBy(r, n);
  o.v.rotateBy(-a, n).rotateBy(r, n);
  write(image, o);
  return kVnSetOk;
}

double width(const T* image) {
  return orientationOf(image).u.length();
}
double height(const T* image) {
  return orientationOf(image).v.length();
}

// Rejects edges whose length has overflowed, is not a number or has shrunk to zero, any of which
// would leave an image that the setters here could not resize again.
bool writable(const OdGeVector3d& u, const OdGeVector3d& v) {
  const double lu = u.length(), lv = v.length();
  return std::isfinite(lu) && std::isfinite(lv) && lu > 0.0 && lv > 0.0;
}

// The new size along one edge, the other following so that the image keeps its aspect ratio.
template <bool Width>
int setSize(T* image, double size) {
  // For an image 4 wide and 2 high, a width of 8 gives a height of 8 * 2 / 4 = 4, and a height of
  // 8 gives a width of 8 / (2 / 4) = 16.
  Orientation o = orientationOf(image);
  const double lu = o.u.length(), lv = o.v.length();
  // A zero edge has no direction to keep and no ratio to divide by.
  if (lu == 0.0 || lv == 0.0) return kVnSetRefused;
  // The tiny tolerance lets very short edges still be brought to unit length. The old lengths were
  // saved above, because the ratio is needed afterwards.
  o.u.normalizeGetLength(1e-300);
  o.v.normalizeGetLength(1e-300);
  o.u = o.u * (Width ? size : size / (lv / lu));
  o.v = o.v * (Width ? size * lv / lu : size);
  if (!writable(o.u, o.v)) return kVnSetRefused;
  write(image, o);
  return kVnSetOk;
}

// The picture's size in drawing units, from its pixels and resolution; false when the image has no definition
// that opens or the picture has no width.
bool naturalSize(const T* image, double& w, double& h) {
  OdDbObjectPtr o = image->imageDefId().openObject(OdDb::kForRead);
  if (o.isNull()) return false;
  OdDbRasterImageDefPtr def(o);
  const OdGeVector2d pixels = def->size(), mm = def->resolutionMMPerPixel();
  const double wMM = pixels.x * mm.x, hMM = pixels.y * mm.y;
  int unit = 0;
  // The unit is taken from the active document. It stays 0 when the definition records no
  // resolution unit or no document is active.
  if (def->resolutionUnits() != 0)
    if (CVnDocument* doc = ACTIVE_DOCUMENT()) unit = doc->GetDatabase()->getINSUNITS();
  // These units are handled like unit 0, so the scale is then counted against a width of 1.
  if (unit == 8 || unit == 9 || (unit >= 11 && unit <= 20)) unit = 0;
  if (unit != 0) {
    w = CVnUtils::transformMMToUnit(wMM, hMM, static_cast<OdDb::UnitsValue>(unit), true);
    h = CVnUtils::transformMMToUnit(wMM, hMM, static_cast<OdDb::UnitsValue>(unit), false);
  } else {
    // Without a usable unit only the proportions count: 800 by 400 square pixels give 1 by 0.5, so
    // the scale of such an image equals its width.
    w = 1.0;
    h = hMM / wMM;
  }
  // A picture without width is caught here in both branches: the division above gives a value that
  // is not finite, or the converted width is 0.
  return std::isfinite(w) && std::isfinite(h) && w != 0.0;
}

// Measured on the width alone. The 1.0 for an image without a natural size is for display only;
// setScale refuses such an image.
double scale(const T* image) {
  double w = 0.0, h = 0.0;
  if (!naturalSize(image, w, h)) return 1.0;
  return width(image) / w;
}
int setScale(T* image, double s) {
  double w = 0.0, h = 0.0;
  if (!naturalSize(image, w, h)) return kVnSetRefused;
  Orientation o = orientationOf(image);
  // Both edges keep their direction but take their length from the picture, so a stretched image
  // returns to the natural proportions. A natural size of 1 by 0.5 at scale 10 becomes 10 by 5.
  o.u = o.u.normal(OdGeContext::gTol) * (w * s);
  o.v = o.v.normal(OdGeContext::gTol) * (s * h);
  // The natural height may still be 0 here, since naturalSize tests only the width for zero.
  if (!writable(o.u, o.v)) return kVnSetRefused;
  write(image, o);
  return kVnSetOk;
}

// The option is a template argument, so each switch row gets its own plain getter and setter.
template <T::ImageDisplayOpt O>
bool displayOpt(const T* image) {
  return image->isSetDisplayOpt(O);
}
template <T::ImageDisplayOpt O>
void setDisplayOpt(T* image, bool on) {
  image->setDisplayOpt(O, on);
}

// The definition's stored path; the empty variant when there is none or it does not open.
CVnVariant sourcePath(const T* image, bool baseName) {
  if (image->imageDefId().isNull()) return CVnVariant();
  // The second argument also opens an erased definition, so its path can still be shown;
  // naturalSize does not open erased ones.
  OdDbObjectPtr o = image->imageDefId().openObject(OdDb::kForRead, true);
  if (o.isNull()) return CVnVariant();
  OdDbRasterImageDefPtr def(o);
  const CVnString path(def->sourceFileName());
  // The base name drops the folder and only the last suffix: site.plan.png gives site.plan.
  return baseName ? CVnVariant(CVnString(QFileInfo(path.toQString()).completeBaseName())) : CVnVariant(path);
}
CVnVariant fileName(const T* image) {
  return sourcePath(image, true);
}
CVnVariant filePath(const T* image) {
  return sourcePath(image, false);
}

const VnRefusalText kWidthRefused{"Invalid value for property Width", "Error"};
const VnRefusalText kHeightRefused{"Invalid value for property Height", "Error"};
const VnRefusalText kScaleRefused{"Invalid argument scaleFactor in ScaleFactor property?", "Error"};
constexpr auto kPositive = VnRange::kPositive;
constexpr auto kDistance = VnDouble::kDistance;

const VnRow kRows[] = {
    vnIntegerRow<T, &T::brightness, &T::setBrightness, 0, 100>("Image Adjust", "Brightness",
                                                               L":/Image_Adjust/Image_Adjust_Brightness.png"),
    vnIntegerRow<T, &T::contrast, &T::setContrast, 0, 100>("Image Adjust", "Contrast",
                                                           L":/Image_Adjust/Image_Adjust_Contrast.png"),
    vnIntegerRow<T, &T::fade, &T::setFade, 0, 100>("Image Adjust", "Fade", L":/Image_Adjust/Image_Adjust_Fade.png"),
    vnOrdinateRow<T, origin, setOrigin, kVnX>("Geometry", "Position X", L":/Geometry/Geometry_PositionX.png"),
    vnOrdinateRow<T, origin, setOrigin, kVnY>("Geometry", "Position Y", L":/Geometry/Geometry_PositionY.png"),
    vnOrdinateRow<T, origin, setOrigin, kVnZ>("Geometry", "Position Z", L":/Geometry/Geometry_PositionZ.png"),
    vnDoubleRow<T, rotation, setRotation>("Geometry", "Rotation", L":/Geometry/Geometry_Rotation.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    vnDoubleRow<T, width, setSize<true>, kPositive, kDistance, &kWidthRefused>("Geometry", "Width",
                                                                               L":/Geometry/Geometry_Width.png"),
    vnDoubleRow<T, height, setSize<false>, kPositive, kDistance, &kHeightRefused>("Geometry", "Height",
                                                                                  L":/Geometry/Geometry_Height.png"),
    vnDoubleRow<T, scale, setScale, kPositive, VnDouble::kScale, &kScaleRefused>("Geometry", "Scale",
                                                                                 L":/Geometry/Geometry_ScaleMask.png"),
    vnYesNoRow<T, displayOpt<T::kShow>, setDisplayOpt<T::kShow>>("Misc", "Show image", L":/Misc/Misc_ShowImage.png"),
    vnYesNoRow<T, displayOpt<T::kClip>, setDisplayOpt<T::kClip>>("Misc", "Show clipped",
                                                                 L":/Misc/Misc_ShowClipped.png"),
    vnYesNoRow<T, displayOpt<T::kTransparent>, setDisplayOpt<T::kTransparent>>("Misc", "Transparency",
                                                                               L":/Misc/Misc_Transparency.png"),
};

// A wipeout has no picture file.
bool showsFile(const OdDbObject* object) {
  // The wipeout class derives from the raster image class, so the first kind test accepts it and
  // the second has to exclude it.
  return object && object->isKindOf(T::desc()) && !object->isKindOf(OdDbWipeout::desc());
}

const VnDynamicRow kFileRows[] = {
    vnShownWhen(showsFile, vnComputedRow<T, fileName>("Misc", "Name", L":/Misc/Misc_Name.png", kVnTypeString)),
    vnShownWhen(showsFile, vnComputedRow<T, filePath>("Misc", "Path", L":/Misc/Misc_Path.png", kVnTypeString)),
};
}  // namespace

VnRowTable CVnRasterImagePE::rows() {
  return vnRows(kRows);
}

const VnDynamicTable& CVnRasterImagePE::dynamicRows() {
  // Built once on the first call; later calls return a reference to the same table.
  static const VnDynamicTable table = vnDynamicTable<T>(kFileRows, kVnFixedRows);
  return table;
}
