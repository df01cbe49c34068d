// Hatches and gradients. A loop is one element of "loops": its type and either its vertices with their bulges
// (a polyline loop) or its edges, each a line {startPoint, endPoint} or an arc {center, radius, startAng, endAng,
// isClockWise}.
#include <memory>

#include "DbHatch.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using H = OdDbHatch;

// The file's form of a straight edge. EdgeCodec fills it from a curve on save and builds the curve
// from it on load; nothing else uses it.
struct Line {
  OdGePoint2d startPoint, endPoint;
};
// The file's form of an arc edge. The two angles pass between it and OdGeCircArc2d unconverted, in
// both directions.
struct Arc {
  OdGePoint2d center;
  double radius = 0, startAng = 0, endAng = 0;
  bool isClockWise = false;
};

const ObjectCodec<Line> kLine{{
    member("startPoint", &Line::startPoint, Point2dCodec{}),
    member("endPoint", &Line::endPoint, Point2dCodec{}),
}};
// Only the radius is marked required, because its default of 0 is no usable arc; both angles at
// their default of 0 still pass the span check in EdgeCodec::load.
const ObjectCodec<Arc> kArc{{
    member("center", &Arc::center, Point2dCodec{}),
    required<Arc>(member("radius", &Arc::radius, PositiveCodec{})),
    member("startAng", &Arc::startAng, DoubleCodec{}),
    member("endAng", &Arc::endAng, DoubleCodec{}),
    member("isClockWise", &Arc::isClockWise, BoolCodec{}),
}};

using EdgePtr = std::shared_ptr<OdGeCurve2d>;

// An edge: an arc when it has a centre, else a line.
struct EdgeCodec {
  // The curve's own type picks the form. Whatever is not a circular arc is written as its two end
  // points, so the static_cast below is reached only for an OdGeCircArc2d.
  Json save(const EdgePtr& e, SaveContext& ctx) const {
    if (e->type() == OdGe::kCircArc2d) {
      const auto& a = static_cast<const OdGeCircArc2d&>(*e);
      return kArc.save(Arc{a.center(), a.radius(), a.startAng(), a.endAng(), a.isClockWise()}, ctx);
    }
    return kLine.save(Line{e->startPoint(), e->endPoint()}, ctx);
  }
  EdgePtr load(const Json& j, LoadContext& ctx) const {
    // The key "center" alone decides. An object with a radius but no centre is read as a line, and
    // so is a value that is no object, which leaves kLine to deal with it.
    if (j.is_object() && j.contains("center")) {
      // The angles are not wrapped, so an arc that crosses zero needs an endAng above a full turn:
      // 6 to 7 spans 1 and passes, while 6 to 0.72 is refused. The 1e-9 lets a full circle through
      // when its end was rounded up slightly. The test is written as a negated "in range" so that
      // a NaN angle would fail it too.
      Arc a = kArc.load(j, ctx);
      // An edge turns at most once round its centre.
      if (!(a.endAng >= a.startAng && a.endAng - a.startAng <= 2 * OdaPI + 1e-9))
        ctx.fail("an arc's endAng lies below its startAng or more than a full turn above it");
      return std::make_shared<OdGeCircArc2d>(a.center, a.radius, a.startAng, a.endAng, a.isClockWise);
    }
    Line l = kLine.load(j, ctx);
    return std::make_shared<OdGeLineSeg2d>(l.startPoint, l.endPoint);
  }
};

// One loop between the hatch and the file. The polyline flag says which part counts: vertices and
// bulges when true, edges when false; the other part stays empty.
struct Loop {
  int loopType = 0;
  bool polyline = false;
  std::vector<OdGePoint2d> vertices;
  std::vector<double> bulges;
  std::vector<EdgePtr> edges;
};

// The keys of a loop follow its kind: vertices and bulges, or edges.
struct LoopCodec {
  SequenceCodec<Point2dCodec> vertices{};
  SequenceCodec<DoubleCodec> bulges{};
  SequenceCodec<EdgeCodec> edges{};
  // The flag, not the contents, picks the keys, so a polyline loop without vertices still writes
  // an empty "vertices" and load can tell its kind again.
  Json save(const Loop& l, SaveContext& ctx) const {
    Json out = Json::object();
    out["loopType"] = l.loopType;
    if (l.polyline) {
      out["vertices"] = vertices.save(l.vertices, ctx);
      out["bulges"] = bulges.save(l.bulges, ctx);
    } else {
      out["edges"] = edges.save(l.edges, ctx);
    }
    return out;
  }
  Loop load(const Json& j, LoadContext& ctx) const {
    // The path of this loop is kept because the checks and parts below change the context's key;
    // each sets a longer one for its messages, and the loop's own is put back before returning.
    const std::string key = ctx.key();
    if (!j.is_object()) ctx.expected("an object with loopType and vertices or edges", j);
    for (const auto& item : j.items()) {
      ctx.setKey(key + "." + item.key());
      if (item.key() != "loopType" && item.key() != "vertices" && item.key() != "bulges" && item.key() != "edges")
        ctx.fail("unknown key");
    }
    ctx.setKey(key);
    Loop l;
    l.polyline = j.contains("vertices");
    // One comparison refuses two cases: with both keys present both sides are true, with neither
    // present both are false. Only exactly one of them gets past.
    if (l.polyline == j.contains("edges")) ctx.fail("a loop has either vertices or edges");
    if (!l.polyline && j.contains("bulges")) ctx.fail("bulges belong to a loop of vertices");
    // Reads one optional key under its own path. A key left out leaves its vector empty, so a loop
    // of vertices may come without bulges.
    auto part = [&](const char* k, auto& codec, auto& out) {
      if (!j.contains(k)) return;
      ctx.setKey(key + "." + k);
      out = codec.load(j.at(k), ctx);
    };
    if (j.contains("loopType")) {
      ctx.setKey(key + ".loopType");
      // Only the low six bits are accepted, 0 to 63; without the key the type stays 0.
      l.loopType = IntCodec{0, 0x3f}.load(j.at("loopType"), ctx);
    }
    part("vertices", vertices, l.vertices);
    part("bulges", bulges, l.bulges);
    part("edges", edges, l.edges);
    ctx.setKey(key);
    return l;
  }
};

// Reads the loops in index order into values of their own, for LoopCodec to save.
std::vector<Loop> loops(const H& h) {
  std::vector<Loop> out(static_cast<size_t>(h.numLoops()));
  for (int i = 0; i < h.numLoops(); ++i) {
    Loop& l = out[static_cast<size_t>(i)];
    l.loopType = h.loopTypeAt(i);
    // The flag bit in the loop's type chooses which getLoopAt overload is called below: vertices
    // with bulges, or edge curves.
    l.polyline = (l.loopType & H::kPolyline) != 0;
    if (l.polyline) {
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      h.getLoopAt(i, vertices, bulges);
      l.vertices.assign(vertices.begin(), vertices.end());
      l.bulges.assign(bulges.begin(), bulges.end());
    } else {
      OdGeCurve2dPtrArray edges;
      h.getLoopAt(i, edges);
      // Each curve is copied and the copy handed to a shared_ptr, so the result does not depend on
      // the hatch's own curves.
      for (const OdGeCurve2d* e : edges) l.edges.emplace_back(e->copy());
    }
  }
  return out;
}

// Replaces the whole list. The old loops are taken off from the last down to the first, then the
// new ones are appended, so the loop indices follow the order in the file.
void setLoops(H& h, const std::vector<Loop>& list) {
  while (h.numLoops() > 0) h.removeLoopAt(h.numLoops() - 1);
  for (const Loop& l : list) {
    if (l.polyline) {
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      for (const OdGePoint2d& p : l.vertices) vertices.append(p);
      for (double b : l.bulges) bulges.append(b);
      h.appendLoop(l.loopType, vertices, bulges);
    } else {
      OdGeCurve2dPtrArray edges;
      // The array receives plain pointers; the shared_ptrs in the list go on owning the curves.
      for (const EdgePtr& e : l.edges) edges.append(e.get());
      h.appendLoop(l.loopType, edges);
    }
  }
}

// The SDK hands out colours and values together; this getter and the next each keep one half, so
// that the file can hold them under two keys.
std::vector<OdCmColor> gradientColors(const H& h) {
  OdCmColorArray colors;
  OdGeDoubleArray values;
  h.getGradientColors(colors, values);
  return std::vector<OdCmColor>(colors.begin(), colors.end());
}
std::vector<double> gradientValues(const H& h) {
  OdCmColorArray colors;
  OdGeDoubleArray values;
  h.getGradientColors(colors, values);
  return std::vector<double>(values.begin(), values.end());
}
// The colours keep the values they had, the new ones spread evenly; the values must then match them in number.
void setGradientColors(H& h, const std::vector<OdCmColor>& colors) {
  // Starts from the values already there, since the SDK takes both arrays in one call and this key
  // brings only colours.
  std::vector<double> values = gradientValues(h);
  const size_t n = colors.size();
  // Only missing positions are filled, each with i / (n - 1). With no values yet, three colours
  // get 0, 0.5 and 1; with 0 and 1 already there, the third gets 2 / 2 = 1. A single colour gets
  // 0, which avoids dividing by zero. With fewer colours than values, the count n leaves the
  // surplus out.
  for (size_t i = values.size(); i < n; ++i) values.push_back(n > 1 ? static_cast<double>(i) / (n - 1) : 0.0);
  h.setGradientColors(static_cast<unsigned>(n), colors.data(), values.data());
}
// The colours stay and only their values change, so the colours must be set before this runs:
// three values for two colours are refused, as the call below reads both arrays to one count.
void setGradientValues(H& h, const std::vector<double>& values) {
  std::vector<OdCmColor> colors = gradientColors(h);
  if (values.size() != colors.size()) throw OdError(eInvalidInput, "one value per gradient colour");
  h.setGradientColors(static_cast<unsigned>(values.size()), colors.data(), values.data());
}

// Pattern type and name share one setter, as do gradient type and name, so each binding passes the
// other's current value along. gradientColors stands before gradientValues, whose setter checks
// its count against the colours.
const ClassRegistration kHatch{{
    "OdDbHatch",
    {
        enumeration<H, H::HatchObjectType>("hatchObjectType", &H::hatchObjectType, &H::setHatchObjectType, 0, 1),
        enumeration<H, H::HatchPatternType>(
            "patternType", &H::patternType, [](H& h, H::HatchPatternType t) { h.setPattern(t, h.patternName()); }, 0,
            2),
        text<H>("patternName", &H::patternName, [](H& h, const OdString& n) { h.setPattern(h.patternType(), n); }),
        real<H>("patternAngle", &H::patternAngle, &H::setPatternAngle),
        bind<H>("patternScale", &H::patternScale, &H::setPatternScale, PositiveCodec{}),
        bind<H>("patternSpace", &H::patternSpace, &H::setPatternSpace, PositiveCodec{}),
        boolean<H>("patternDouble", &H::patternDouble, &H::setPatternDouble),
        bind<H>("originPoint", &H::originPoint, &H::setOriginPoint, Point2dCodec{}),
        real<H>("elevation", &H::elevation, &H::setElevation),
        vector3d<H>("normal", &H::normal, &H::setNormal),
        boolean<H>("associative", &H::associative, &H::setAssociative),
        enumeration<H, H::HatchStyle>("hatchStyle", &H::hatchStyle, &H::setHatchStyle, 0, 2),
        enumeration<H, H::GradientPatternType>(
            "gradientType", &H::gradientType,
            [](H& h, H::GradientPatternType t) { h.setGradient(t, h.gradientName()); }, 0, 1),
        text<H>("gradientName", &H::gradientName, [](H& h, const OdString& n) { h.setGradient(h.gradientType(), n); }),
        real<H>("gradientAngle", &H::gradientAngle, &H::setGradientAngle),
        real<H>("gradientShift", &H::gradientShift, &H::setGradientShift),
        boolean<H>("gradientOneColorMode", &H::getGradientOneColorMode, &H::setGradientOneColorMode),
        sequence<H>("gradientColors", gradientColors, setGradientColors, ColorCodec{}),
        sequence<H>("gradientValues", gradientValues, setGradientValues, DoubleCodec{}),
        sequence<H>("loops", loops, setLoops, LoopCodec{}),
    },
}};

}  // namespace
}  // namespace vnhost::json
