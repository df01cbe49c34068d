// Raster images, their definitions and wipeouts. A definition goes in "records"; an image refers to it by
// handle. A wipeout has the image's keys but no definition.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "DbRasterImage.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using D = OdDbRasterImageDef;
using I = OdDbRasterImage;

// Two numbers.
struct Vector2dCodec {
  // Goes through the point codec in both directions, so a vector has the same form in the file and
  // meets the same checks as a 2D point.
  Json save(const OdGeVector2d& v, SaveContext& ctx) const { return Point2dCodec{}.save(OdGePoint2d(v.x, v.y), ctx); }
  OdGeVector2d load(const Json& j, LoadContext& ctx) const {
    const OdGePoint2d p = Point2dCodec{}.load(j, ctx);
    return OdGeVector2d(p.x, p.y);
  }
};

// One part of the orientation, the others kept.
enum Part { kOrigin, kU, kV };
// The image gives its orientation only as a whole here, so one part is picked from the three. The
// choice must be made with if constexpr: the origin is a point and the others are vectors, and a
// plain if would give the function two return types.
template <Part P>
auto orientationPart(const I& image) {
  OdGePoint3d origin;
  OdGeVector3d u, v;
  image.getOrientation(origin, u, v);
  if constexpr (P == kOrigin)
    return origin;
  else
    return P == kU ? u : v;
}
// Reads the whole orientation, replaces one part and writes all three back. The origin, u and v
// keys can thus be loaded one after another, in any order, without undoing each other.
template <Part P, class V>
void setOrientationPart(I& image, const V& value) {
  OdGePoint3d origin;
  OdGeVector3d u, v;
  image.getOrientation(origin, u, v);
  if constexpr (P == kOrigin)
    origin = value;
  else
    (P == kU ? u : v) = value;
  image.setOrientation(origin, u, v);
}

// Saving, checking and setting all walk this list, so an option missing from it would be neither
// saved nor accepted. Its order is the order of the saved array.
const I::ImageDisplayOpt kOptions[] = {I::kShow, I::kShowUnAligned, I::kClip, I::kTransparent};

// One option bit: a sum of bits (3, 5) names no option, and the save would drop it.
struct OptionBitCodec {
  Json save(int v, SaveContext&) const { return v; }
  int load(const Json& j, LoadContext& ctx) const {
    long long v = 0;
    if (!j.is_number_integer()) ctx.expected("an integer", j);
    // The range test comes first and fills v; the search then refuses what lies in range but is no
    // single bit. For 6, the range 1 to 8 passes and the search fails.
    if (!integerFromJson(j, 1, 8, v) || std::find(std::begin(kOptions), std::end(kOptions), v) == std::end(kOptions))
      ctx.fail("the value " + j.dump() + " is not an option bit (1, 2, 4 or 8)");
    return static_cast<int>(v);
  }
};

std::vector<int> displayOptions(const I& image) {
  std::vector<int> bits;
  for (I::ImageDisplayOpt o : kOptions)
    if (image.isSetDisplayOpt(o)) bits.push_back(o);
  return bits;
}
// Sets every listed option on or off, so one that the file leaves out is turned off. With [1, 4],
// bits 1 and 4 go on, 2 and 8 go off; a repeated bit changes nothing, and an empty array clears
// all four.
void setDisplayOptions(I& image, const std::vector<int>& bits) {
  for (I::ImageDisplayOpt o : kOptions) {
    bool on = false;
    for (int b : bits) on = on || b == o;
    image.setDisplayOpt(o, on);
  }
}

// The cast keeps the value only from -128 to 127, which is why the keys that use it carry those
// bounds: 200 would turn into -56.
std::int8_t toInt8(int v) {
  return static_cast<std::int8_t>(v);
}

// Definitions are added with the named objects dictionary as the owner passed in, under the handle
// from the file.
OdDbObjectId placeDefinition(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  OdDbDatabase* db = ctx.db();
  return db->addOdDbObject(object, db->getNamedObjectsDictionaryId(), handle);
}

const ClassRegistration kImageDef{{
    "OdDbRasterImageDef",
    {
        text<D>("sourceFileName", &D::sourceFileName, &D::setSourceFileName),
        bind<D>("size", &D::size, &D::setSize, Vector2dCodec{}),
        bind<D>("resolutionMMPerPixel", &D::resolutionMMPerPixel, &D::setResolutionMMPerPixel, Vector2dCodec{}),
        integer<D>("resolutionUnits", &D::resolutionUnits, &D::setResolutionUnits, 0, 5),
    },
    Section::kRecords,
    placeDefinition,
}};

// The present test leaves the key out for a wipeout, which shares the image's bindings but has no
// definition to refer to.
FieldBinding imageDefinition() {
  FieldBinding f = reference<I>("imageDefId", &I::imageDefId, &I::setImageDefId, &D::desc);
  f.present = [](const OdRxObject& o) { return !o.isKindOf(OdDbWipeout::desc()); };
  return f;
}

// The origin, u and v keys are three views of one orientation. Each instantiation names the part
// and the value type, as the setter's type cannot be deduced when it is passed as an argument.
const ClassRegistration kImage{{
    "OdDbRasterImage",
    {
        point3d<I>("origin", orientationPart<kOrigin>, setOrientationPart<kOrigin, OdGePoint3d>),
        vector3d<I>("u", orientationPart<kU>, setOrientationPart<kU, OdGeVector3d>),
        vector3d<I>("v", orientationPart<kV>, setOrientationPart<kV, OdGeVector3d>),
        integer<I>(
            "brightness", [](const I& i) { return static_cast<int>(i.brightness()); },
            [](I& i, int v) { i.setBrightness(toInt8(v)); }, -128, 127),
        integer<I>(
            "contrast", [](const I& i) { return static_cast<int>(i.contrast()); },
            [](I& i, int v) { i.setContrast(toInt8(v)); }, -128, 127),
        integer<I>(
            "fade", [](const I& i) { return static_cast<int>(i.fade()); }, [](I& i, int v) { i.setFade(toInt8(v)); },
            -128, 127),
        sequence<I>("displayOptions", displayOptions, setDisplayOptions, OptionBitCodec{}),
        imageDefinition(),
    },
}};

const ClassRegistration kWipeout{{"OdDbWipeout", {}}};

}  // namespace
}  // namespace vnhost::json
