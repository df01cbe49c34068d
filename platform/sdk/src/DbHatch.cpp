/*
 * Stores a hatch's pattern, gradient and boundary loops, and works out its area and extents from
 * the loops. A loop is either a polyline of vertices and bulges or a list of curve edges;
 * forEachCurve hides the difference, so getArea and getGeomExtents see a plain run of curves.
 * getArea sums signed areas along a loop, samples it into a ring of points, and finds through
 * RingGrid how many other rings surround it, which decides whether the loop adds or subtracts.
 */
#include "DbHatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

OD_DB_DEFINE_MEMBERS(OdDbHatch, OdDbEntity)

namespace {
// The nesting of loops is told on chords this fraction of an arc's radius away from it.
constexpr double kNestingDeviation = 1e-3;

const OdGeCircArc2d* arcOf(const OdGeCurve2d& c) {
  // Null stands for a curve of another type, which the callers treat as its chord.
  return c.type() == OdGe::kCircArc2d ? static_cast<const OdGeCircArc2d*>(&c) : nullptr;
}

// Twice the signed area between the origin and the curve: the chord's cross product, and for an arc the circular
// segment between chord and arc, positive when it turns counter-clockwise.
double doubledArea(const OdGeCurve2d& c) {
  const OdGePoint2d p = c.startPoint(), q = c.endPoint();
  // The result depends on the origin for a single curve; it becomes an area when summed around a
  // closed loop.
  double a = p.x * q.y - q.x * p.y;
  if (const OdGeCircArc2d* arc = arcOf(c)) {
    const double sweep = arc->endAng() - arc->startAng();
    // For a counter-clockwise half circle of radius 1 from (1, 0) to (-1, 0), the cross product is
    // 0 and this adds pi, twice the half disc's area.
    a += (arc->isClockWise() ? -1.0 : 1.0) * arc->radius() * arc->radius() * (sweep - std::sin(sweep));
  }
  return a;
}

// The ends of the curve and, for an arc, its points furthest along the axes.
void addToBox(const OdGeCurve2d& c, OdGePoint2dArray& out) {
  out.append(c.startPoint());
  out.append(c.endPoint());
  const OdGeCircArc2d* arc = arcOf(c);
  if (!arc) return;
  // At most the five quarter turns an arc of one turn meets.
  int n = 0;
  // An arc from 45 to 200 degrees starts at k = 1 and adds the points at 90 and 180 degrees; 270
  // lies past its end.
  for (double k = std::ceil(arc->startAng() / OdaPI2); k * OdaPI2 <= arc->endAng() && n < 5; ++k, ++n) {
    const double a = k * OdaPI2;
    out.append(
        OdGePoint2d(arc->center().x + arc->radius() * std::cos(a), arc->center().y + arc->radius() * std::sin(a)));
  }
}

bool inside(const OdGePoint2d& p, const OdGePoint2dArray& ring) {
  bool in = false;
  // j starts at the last point so that the closing edge is tested too. For an empty ring the
  // subtraction wraps, but the loop does not run and j is not used.
  for (unsigned i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const OdGePoint2d& a = ring[i];
    const OdGePoint2d& b = ring[j];
    // An edge counts when its ends lie on different sides of the point's height and it crosses to
    // the right of the point; an odd number of crossings means inside. The height test also rules
    // out horizontal edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct Box {
  // The limits start reversed, so a box without points holds nothing and the first point added
  // sets all four.
  double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
  void add(const OdGePoint2d& p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  void add(const Box& b) {
    add(OdGePoint2d(b.minX, b.minY));
    add(OdGePoint2d(b.maxX, b.maxY));
  }
  bool holds(const OdGePoint2d& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// The rings whose boxes may hold a point, found through a grid of about one cell a ring, so that telling the
// nesting of many loops stays near linear.
class RingGrid {
 public:
  RingGrid(const std::vector<OdGePoint2dArray>& rings, const std::vector<Box>& boxes) : m_boxes(boxes) {
    // The common box must be complete before column and row are used, because they scale by it.
    for (size_t j = 0; j < rings.size(); ++j)
      if (rings[j].size() >= 3) m_all.add(boxes[j]);
    // 100 rings give a grid of 10 by 10 cells; the minimum of 1 keeps a cell even when there are
    // no rings.
    m_side = std::max<size_t>(1, static_cast<size_t>(std::sqrt(static_cast<double>(rings.size()))));
    m_cells.resize(m_side * m_side);
    for (size_t j = 0; j < rings.size(); ++j) {
      // Fewer than three points enclose no area, so such a ring cannot surround another.
      if (rings[j].size() < 3) continue;
      const size_t x0 = column(boxes[j].minX), x1 = column(boxes[j].maxX);
      const size_t y0 = row(boxes[j].minY), y1 = row(boxes[j].maxY);
      // A ring is entered in each cell its box touches, so a search needs to look at just the one
      // cell of its point.
      for (size_t y = y0; y <= y1; ++y)
        for (size_t x = x0; x <= x1; ++x) m_cells[y * m_side + x].push_back(j);
    }
  }
  // The rings of the point's cell whose boxes hold it.
  template <class F>
  void forEachHolding(const OdGePoint2d& p, F f) const {
    // A point outside the common box lies in no ring; without this test it would be sent to an
    // edge cell for nothing.
    if (!m_all.holds(p)) return;
    for (size_t j : m_cells[row(p.y) * m_side + column(p.x)])
      if (m_boxes[j].holds(p)) f(j);
  }

 private:
  size_t cell(double v, double lo, double hi) const {
    // A common box without width or height has no scale, so its values share cell 0.
    const double t = hi > lo ? (v - lo) / (hi - lo) * static_cast<double>(m_side) : 0.0;
    // A value outside the grid, or no number, goes to the nearest edge.
    if (!(t > 0.0)) return 0;
    // The upper limit itself gives t equal to m_side, one past the last cell, and is pulled back:
    // 10.0 becomes 9 in a grid of 10.
    return std::min(m_side - 1, static_cast<size_t>(t));
  }
  size_t column(double x) const { return cell(x, m_all.minX, m_all.maxX); }
  size_t row(double y) const { return cell(y, m_all.minY, m_all.maxY); }

  // Held by reference, so the boxes must outlive the grid; getArea keeps both as locals in that
  // order.
  const std::vector<Box>& m_boxes;
  Box m_all;
  size_t m_side = 1;
  std::vector<std::vector<size_t>> m_cells;
};
}  // namespace

void OdDbHatch::setHatchObjectType(HatchObjectType type) {
  writeEnum("setHatchObjectType", m_objectType, type, kHatchObject, kGradientObject);
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name) {
  writeEnum("setPattern", m_patternType, type, kUserDefined, kCustomDefined);
  m_patternName = name;
  // A pattern given by name alone drops the old line definition, while angle and scale stay as
  // they were.
  m_pattern.clear();
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name, double angle, double scale,
                           const OdHatchPattern& pattern, const OdGePoint2d&) {
  assertWriteEnabled();
  // NaN would slip past the comparison with zero, so the finite tests are needed as well. Nothing
  // is stored until the whole condition has passed.
  if (type < kUserDefined || type > kCustomDefined || !std::isfinite(angle) || !std::isfinite(scale) || scale <= 0.0)
    throw OdError(eInvalidInput, "setPattern");
  traceCall("setPattern", std::to_string(static_cast<int>(type)) + "," + name.toUtf8());
  m_patternType = type;
  m_patternName = name;
  m_patternAngle = angle;
  m_patternScale = scale;
  m_pattern = pattern;
}

void OdDbHatch::setPatternAngle(double angle) {
  writeFinite("setPatternAngle", m_patternAngle, angle);
}

void OdDbHatch::setPatternScale(double scale) {
  // Zero, negative values and NaN stop here; positive infinity passes this test and goes on to
  // writeFinite.
  if (!(scale > 0.0)) throw OdError(eInvalidInput, "setPatternScale");
  writeFinite("setPatternScale", m_patternScale, scale);
}

void OdDbHatch::setPatternSpace(double space) {
  if (!(space > 0.0)) throw OdError(eInvalidInput, "setPatternSpace");
  writeFinite("setPatternSpace", m_patternSpace, space);
}

void OdDbHatch::setPatternDouble(bool on) {
  writeValue("setPatternDouble", m_patternDouble, on);
}

void OdDbHatch::setOriginPoint(const OdGePoint2d& origin) {
  assertWriteEnabled();
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setOriginPoint");
  m_origin = origin;
}

void OdDbHatch::setGradient(GradientPatternType type, const OdString& name) {
  writeEnum("setGradient", m_gradientType, type, kPreDefinedGradient, kUserDefinedGradient);
  m_gradientName = name;
}

void OdDbHatch::setGradientAngle(double angle) {
  writeFinite("setGradientAngle", m_gradientAngle, angle);
}

void OdDbHatch::setGradientShift(double shift) {
  writeFinite("setGradientShift", m_gradientShift, shift);
}

void OdDbHatch::setGradientOneColorMode(bool on) {
  writeValue("setGradientOneColorMode", m_oneColorMode, on);
}

void OdDbHatch::getGradientColors(OdCmColorArray& colors, OdGeDoubleArray& values) const {
  colors = m_gradientColors;
  values = m_gradientValues;
}

void OdDbHatch::setGradientColors(unsigned int count, const OdCmColor* colors, const double* values) {
  assertWriteEnabled();
  // Null arrays are accepted with a count of 0, which empties both lists.
  if (count > 0 && (!colors || !values)) throw OdError(eInvalidInput, "setGradientColors");
  // The values are checked in a loop of their own, so a bad one throws before the old colours are
  // cleared.
  for (unsigned i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) throw OdError(eInvalidInput, "non-finite value");
  traceCall("setGradientColors", std::to_string(count));
  m_gradientColors.clear();
  m_gradientValues.clear();
  for (unsigned i = 0; i < count; ++i) {
    m_gradientColors.append(colors[i]);
    m_gradientValues.append(values[i]);
  }
}

void OdDbHatch::setElevation(double elevation) {
  writeFinite("setElevation", m_elevation, elevation);
}

void OdDbHatch::setNormal(const OdGeVector3d& normal) {
  writeNormal("setNormal", m_normal, normal);
}

void OdDbHatch::setAssociative(bool on) {
  writeValue("setAssociative", m_associative, on);
}

void OdDbHatch::setHatchStyle(HatchStyle style) {
  writeEnum("setHatchStyle", m_style, style, kNormal, kIgnore);
}

const OdDbHatch::Loop& OdDbHatch::loopAt(int index) const {
  // The other loop methods rely on this range test, so a bad index throws before any loop is
  // touched.
  if (index < 0 || index >= numLoops()) throw OdError_InvalidIndex();
  return m_loops[static_cast<size_t>(index)];
}

int OdDbHatch::loopTypeAt(int index) const {
  return loopAt(index).type;
}

void OdDbHatch::getLoopAt(int index, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const {
  const Loop& l = loopAt(index);
  // Edge loops have no vertices or bulges to give; their curves come from the other overload.
  if (!(l.type & kPolyline)) throw OdError(eInvalidInput, "not a polyline loop");
  vertices = l.vertices;
  bulges = l.bulges;
}

void OdDbHatch::getLoopAt(int index, OdGeCurve2dPtrArray& edges) const {
  const Loop& l = loopAt(index);
  edges.clear();
  // The pointers still belong to the loop, so they must not be deleted or used after the loop is
  // gone. A polyline loop gives an empty array.
  for (const auto& e : l.edges) edges.append(e.get());
}

void OdDbHatch::appendLoop(int loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  assertWriteEnabled();
  for (const OdGePoint2d& p : vertices)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw OdError(eInvalidInput, "non-finite point");
  for (double b : bulges)
    if (!std::isfinite(b)) throw OdError(eInvalidInput, "non-finite bulge");
  // Fewer bulges than vertices are allowed: forEachCurve takes the missing ones as 0, a straight
  // segment.
  if (bulges.size() > vertices.size()) throw OdError(eInvalidInput, "more bulges than vertices");
  traceCall("appendLoop", std::to_string(loopType | kPolyline));
  Loop l;
  // The polyline flag is added whether or not the caller passed it, since forEachCurve and
  // getLoopAt choose their path by it.
  l.type = loopType | kPolyline;
  l.vertices = vertices;
  l.bulges = bulges;
  m_loops.push_back(l);
}

void OdDbHatch::appendLoop(int loopType, const OdGeCurve2dPtrArray& edges) {
  assertWriteEnabled();
  // With the flag set, the edges would be ignored and the empty vertex list read in their place.
  if (loopType & kPolyline) throw OdError(eInvalidInput, "an edge loop is no polyline");
  for (const OdGeCurve2d* e : edges)
    if (!e) throw OdError(eInvalidInput, "null edge");
  traceCall("appendLoop", std::to_string(loopType));
  Loop l;
  l.type = loopType;
  // The hatch keeps copies, so the caller's curves may change or go away afterwards.
  for (const OdGeCurve2d* e : edges) l.edges.emplace_back(e->copy());
  m_loops.push_back(l);
}

void OdDbHatch::removeLoopAt(int index) {
  // Called for its range test alone, so that erase does not get a bad position. Loops behind the
  // removed one move down by one index.
  loopAt(index);
  assertWriteEnabled();
  traceCall("removeLoopAt", std::to_string(index));
  m_loops.erase(m_loops.begin() + index);
}

void OdDbHatch::forEachCurve(const Loop& loop, const std::function<void(const OdGeCurve2d&)>& f) const {
  if (!(loop.type & kPolyline)) {
    for (const auto& e : loop.edges) f(*e);
    return;
  }
  const unsigned n = loop.vertices.size();
  for (unsigned i = 0; i < n; ++i) {
    const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0.0;
    const OdGePoint2d& from = loop.vertices[i];
    // The remainder closes the polyline: with 4 vertices, the last segment runs from vertex 3 back
    // to vertex 0.
    const OdGePoint2d& to = loop.vertices[(i + 1) % n];
    // Two equal points have no chord to bend, so their bulge is ignored and they give a segment of
    // no length.
    if (bulge == 0.0 || from.isEqualTo(to))
      f(OdGeLineSeg2d(from, to));
    else
      f(OdGeCircArc2d(from, to, bulge, false));
  }
}

OdResult OdDbHatch::getArea(double& area) const {
  std::vector<double> areas;
  std::vector<OdGePoint2dArray> rings;
  areas.reserve(m_loops.size());
  rings.reserve(m_loops.size());
  for (const Loop& l : m_loops) {
    double a = 0.0;
    OdGePoint2dArray ring;
    forEachCurve(l, [&](const OdGeCurve2d& c) {
      // The area comes from the exact curves; the samples below serve just to tell the nesting.
      a += doubledArea(c);
      const OdGeCircArc2d* arc = arcOf(c);
      OdGePoint2dArray samples;
      // For an arc of radius 10 the allowed deviation is 0.01, so the number of chords does not
      // depend on the drawing's scale.
      c.getSamplePoints(arc ? arc->radius() * kNestingDeviation : 0.0, samples);
      // A curve after the first begins where the previous one ended, so its first sample is
      // skipped to avoid a doubled point.
      for (unsigned k = ring.isEmpty() ? 0 : 1; k < samples.size(); ++k) ring.append(samples[k]);
    });
    // The absolute value makes the direction in which a loop was drawn irrelevant; the sign is
    // chosen later from the nesting.
    areas.push_back(std::fabs(a) / 2.0);
    rings.push_back(ring);
  }
  std::vector<Box> boxes(rings.size());
  for (size_t i = 0; i < rings.size(); ++i)
    for (const OdGePoint2d& p : rings[i]) boxes[i].add(p);
  const RingGrid grid(rings, boxes);
  double total = 0.0;
  for (size_t i = 0; i < rings.size(); ++i) {
    if (rings[i].size() < 2) continue;
    int depth = 0;
    // One point stands for the whole ring, which takes the loops not to cross one another. The
    // ring itself is left out, since its first point lies on its own border.
    grid.forEachHolding(rings[i][0], [&](size_t j) {
      if (j != i && inside(rings[i][0], rings[j])) ++depth;
    });
    // Nested squares with sides 10, 6 and 2 have depths 0, 1 and 2, so the total is 100 - 36 + 4 =
    // 68.
    total += (depth % 2 ? -1.0 : 1.0) * areas[i];
  }
  area = std::fabs(total);
  return eOk;
}

OdResult OdDbHatch::getGeomExtents(OdGeExtents3d& extents) const {
  OdGeExtents3d box;
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  OdGePoint2dArray points;
  // The points are gathered in the hatch's own plane first and lifted to the elevation and turned
  // to world coordinates afterwards.
  for (const Loop& l : m_loops) forEachCurve(l, [&](const OdGeCurve2d& c) { addToBox(c, points); });
  for (const OdGePoint2d& p : points) {
    OdGePoint3d w(p.x, p.y, m_elevation);
    box.addPoint(w.transformBy(toWorld));
  }
  // A hatch without loops adds no points; the caller then gets an error and its extents are left
  // as they were.
  if (!box.isValidExtents()) return eInvalidInput;
  extents = box;
  return eOk;
}
