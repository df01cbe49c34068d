// Leaders: their vertices, flags and annotation, with their style and overrides.
#include "DbLeader.h"
#include "DimVarJson.h"

namespace vnhost::json {
namespace {

using L = OdDbLeader;

std::vector<OdGePoint3d> vertices(const L& leader) {
  std::vector<OdGePoint3d> out;
  for (int i = 0; i < leader.numVertices(); ++i) out.push_back(leader.vertexAt(i));
  return out;
}

// Replaces the whole list: vertices come off the end until none is left, then the new ones go on
// in order. Without the first loop a load would add to the vertices already there, and an empty
// list leaves the leader with none.
void setVertices(L& leader, const std::vector<OdGePoint3d>& points) {
  while (leader.numVertices() > 0) leader.removeLastVertex();
  for (const OdGePoint3d& p : points) leader.appendVertex(p);
}

// Arrowhead and spline each have a pair of calls rather than one setter, so a lambda picks by the
// flag; likewise a null annotation id detaches and any other attaches.
const ClassRegistration kLeader{{
    "OdDbLeader",
    withDimStyle<L>({
        sequence<L>("vertices", vertices, setVertices, Point3dCodec{}),
        boolean<L>("hasArrowHead", &L::hasArrowHead,
                   [](L& l, bool on) { on ? l.enableArrowHead() : l.disableArrowHead(); }),
        boolean<L>("isSplined", &L::isSplined,
                   [](L& l, bool on) { on ? l.setToSplineLeader() : l.setToStraightLeader(); }),
        boolean<L>("hasHookLine", &L::hasHookLine, &L::setHasHookLine),
        vector3d<L>("normal", &L::normal, &L::setNormal),
        vector3d<L>("direction", &L::direction, &L::setDirection),
        reference<L>("annotationObjId", &L::annotationObjId,
                     [](L& l, const OdDbObjectId& id) { id.isNull() ? l.detachAnnotation() : l.attachAnnotation(id); }),
    }),
}};

}  // namespace
}  // namespace vnhost::json
