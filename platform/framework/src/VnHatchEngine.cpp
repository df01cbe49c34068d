/*
 * Converts 2D boundary edges into polylines, one for each edge that is not null, appended to the
 * caller's array. An edge that is neither a line nor a circular arc throws, and the polylines
 * appended before it stay in the array.
 */
#include "VnHatchEngine.h"

#include <algorithm>
#include <cmath>

#include "GeCircArc2d.h"

void CVnHatchEngine::EdgesToDbSegments(const OdArray<OdGeCurve2d*>& edges, const OdGeVector3d& normal,
                                       OdArray<OdRxObjectPtr>& segments) {
  for (const OdGeCurve2d* edge : edges) {
    if (!edge) continue;
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    pl->setNormal(normal);
    if (edge->type() == OdGe::kLineSeg2d) {
      pl->addVertexAt(0, edge->startPoint());
      pl->addVertexAt(1, edge->endPoint());
    } else if (edge->type() == OdGe::kCircArc2d) {
      const auto* arc = static_cast<const OdGeCircArc2d*>(edge);
      const double sweep = arc->endAng() - arc->startAng();
      // Each piece spans at most a quarter turn. A sweep of pi gives 2 pieces and a bulge of
      // tan(pi/8), about 0.414; the 1e-9 keeps rounding from adding a third.
      const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / OdaPI2 - 1e-9)));
      const double step = sweep / pieces;
      const double bulge = std::tan(step / 4.0) * (arc->isClockWise() ? -1.0 : 1.0);
      for (int i = 0; i <= pieces; ++i) {
        const double a = arc->isClockWise() ? arc->endAng() - i * step : arc->startAng() + i * step;
        const OdGePoint2d p(arc->center().x + arc->radius() * std::cos(a),
                            arc->center().y + arc->radius() * std::sin(a));
        pl->addVertexAt(static_cast<unsigned>(i), p, i < pieces ? bulge : 0.0);
      }
    } else {
      throw OdError(eNotImplemented, "edge kind");
    }
    segments.append(OdRxObjectPtr(pl.get()));
  }
}
