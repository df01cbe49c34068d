// The baselines of polylines, faces, solids and traces, shapes, meshes, multilines and their styles.
#include "Baselines.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbFace.h"
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbShape.h"
#include "DbSolid.h"
#include "DbSubDMesh.h"
#include "DbTrace.h"

namespace vnbench {

namespace {

// The length along the curve; the area first when the palette shows it.
double readCurve(const OdDbCurve* c, bool withArea) {
  // The area stays 0.0 when withArea is false, and that is then what the caller gets back.
  double area = 0.0, end = 0.0, length = 0.0;
  if (withArea) c->getArea(area);
  // The distance at the end parameter is the whole length, so the end parameter has to be fetched
  // first.
  c->getEndParam(end);
  c->getDistAtParam(end, length);
  benchmark::DoNotOptimize(CVnVariant(length, true));
  return area;
}

void baselinePolyline(OdDbObject* o) {
  OdDbPolylinePtr p = OdDbPolyline::cast(o);
  WorkingPlaneConverter wp(p->database());
  readCommon(p.get());
  benchmark::DoNotOptimize(CVnVariant(p->thickness(), true));
  readList(static_cast<int>(p->numVerts()), true);
  // The overload for a 3D point gives world coordinates, so the plane transform of
  // baseline2dPolyline is not needed here.
  OdGePoint3d at;
  p->getPointAt(0, at);
  readPoint3(at, wp);
  double start = 0.0, end = 0.0;
  p->getWidthsAt(0, start, end);
  benchmark::DoNotOptimize(CVnVariant(start, true));
  benchmark::DoNotOptimize(CVnVariant(end, true));
  benchmark::DoNotOptimize(CVnVariant(p->getConstantWidth(), true));
  benchmark::DoNotOptimize(CVnVariant(p->elevation(), true));
  // readCurve hands the length to the benchmark itself and returns the area, which is formatted as
  // text here; baseline2dPolyline passes it on as a number.
  benchmark::DoNotOptimize(CVnVariant(wp.FormatValue(readCurve(p.get(), true), -1, -1, -1)));
  readList(2);
  readList(2);
  benchmark::DoNotOptimize(CVnVariant(p->objectId()));
}

void baseline2dPolyline(OdDbObject* o) {
  OdDb2dPolylinePtr p = OdDb2dPolyline::cast(o);
  WorkingPlaneConverter wp(p->database());
  readCommon(p.get());
  benchmark::DoNotOptimize(CVnVariant(p->thickness(), true));
  // One pass over the vertices does three jobs: it counts them, reads the first one and sums the
  // start widths.
  int n = 0;
  double width = 0.0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    // The test holds for the first vertex only, while the increment runs for each one, so n ends
    // as the vertex count.
    if (n++ == 0) {
      OdGePoint3d at = v->position();
      // A 2D vertex is stored in the polyline's own plane, so it is brought to world coordinates
      // by the normal before the working plane is applied. With a normal along the world Z axis
      // the point does not change.
      readPoint3(at.transformBy(OdGeMatrix3d::planeToWorld(p->normal())), wp);
      benchmark::DoNotOptimize(CVnVariant(v->startWidth(), true));
      benchmark::DoNotOptimize(CVnVariant(v->endWidth(), true));
    }
    // Only start widths are summed: 0.5, 0.5 and 1 give 2.
    width += v->startWidth();
  }
  // The list needs the vertex count, which is known only after the loop.
  readList(n, true);
  benchmark::DoNotOptimize(CVnVariant(width, true));
  benchmark::DoNotOptimize(CVnVariant(p->elevation(), true));
  benchmark::DoNotOptimize(CVnVariant(readCurve(p.get(), true), true));
  readList(4);
  readList(2);
  readList(2);
  benchmark::DoNotOptimize(CVnVariant(p->objectId()));
}

void baseline3dPolyline(OdDbObject* o) {
  OdDb3dPolylinePtr p = OdDb3dPolyline::cast(o);
  WorkingPlaneConverter wp(p->database());
  readCommon(p.get());
  int n = 0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::cast(it->entity().get());
    // Vertices of a 3D polyline are stored in world coordinates, so the position goes to
    // readPoint3 as it is.
    if (n++ == 0) readPoint3(v->position(), wp);
  }
  readList(n, true);
  // No area is asked for, so the returned 0.0 is dropped and only the length is read.
  readCurve(p.get(), false);
  readList(3);
  readList(2);
}

// The four corners' list and the first corner in the working plane.
CVnVariant cornerList() {
  // The entries run from 0 to 3, each index serving as both label and value. The corner's point is
  // read by the callers, baselineFace and baselineCorners.
  CVnVariantCollection c;
  for (int i = 0; i < 4; ++i) c.Add(CVnVariant(i), CVnVariant(i));
  return CVnVariant(c);
}
// Position and value run opposite ways: the first choice sits at index 0 with value 1, the second
// at index 1 with value 0. So isFirst true selects index 0, whose value is 1.
CVnVariant twoChoices(const wchar_t* first, const wchar_t* second, bool isFirst) {
  CVnVariantCollection c;
  c.Add(CVnVariant(first), CVnVariant(1));
  c.Add(CVnVariant(second), CVnVariant(0));
  c.SetCurrentIndex(isFirst ? 0 : 1);
  return CVnVariant(c);
}
// Counts from 1, unlike cornerList: n = 3 gives 1, 2, 3, and n = 0 gives an empty list.
CVnVariant numbers(int n) {
  CVnVariantCollection c;
  for (int k = 1; k <= n; ++k) c.Add(CVnVariant(k), CVnVariant(k));
  return CVnVariant(c);
}

void baselineFace(OdDbObject* o) {
  OdDbFacePtr f = OdDbFace::cast(o);
  WorkingPlaneConverter wp(f->database());
  readCommon(f.get());
  benchmark::DoNotOptimize(cornerList());
  OdGePoint3d p;
  f->getVertexAt(0, p);
  readPoint3(p, wp);
  // All four edges are asked in turn, and each builds a two-choice list of its own. The flag is
  // filled through the reference and starts as false for each edge.
  for (int e = 0; e < 4; ++e) {
    bool visible = false;
    f->isEdgeVisibleAt(e, visible);
    benchmark::DoNotOptimize(twoChoices(L"Visible", L"Hidden", visible));
  }
}

// Serves both solids and traces. T has to offer cast, database, thickness and getPointAt with
// these signatures, and each T needs its own entry in addPolylinesBaselines.
template <class T>
void baselineCorners(OdDbObject* o) {
  OdSmartPtr<T> t = T::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(t->thickness(), true));
  benchmark::DoNotOptimize(cornerList());
  OdGePoint3d p;
  t->getPointAt(0, p);
  readPoint3(p, wp);
}

void baselineShape(OdDbObject* o) {
  OdDbShapePtr s = OdDbShape::cast(o);
  WorkingPlaneConverter wp(s->database());
  readCommon(s.get());
  benchmark::DoNotOptimize(CVnVariant(s->thickness(), true));
  readPoint3(s->position(), wp);
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->name())));
  // A negative angle is moved up by one full turn, so -1.57 becomes about 4.71; zero and positive
  // values pass unchanged.
  for (double d : {s->size(), s->rotation(), s->widthFactor(), s->oblique()})
    benchmark::DoNotOptimize(CVnVariant(d < 0 ? d + 6.283185307179586 : d, true));
}

// V appears in no parameter, so it cannot be deduced and the callers name both types.
template <class T, class V>
void baselineMeshVertices(T* m, const WorkingPlaneConverter& wp) {
  int n = 0;
  // Every object the iterator gives is opened, but only those that cast to V add 1; one of another
  // class casts to null and adds 0.
  for (OdDbObjectIteratorPtr it = m->vertexIterator(); !it->done(); it->step())
    n += !V::cast(it->objectId().openObject().get()).isNull();
  benchmark::DoNotOptimize(numbers(n));
  // The first iterator has run to its end, so a new one is needed to get back to the first object.
  // If that object is not a V, no point is read.
  OdDbObjectIteratorPtr it = m->vertexIterator();
  OdSmartPtr<V> v = V::cast(it->objectId().openObject().get());
  if (!v.isNull()) readPoint3(v->position(), wp);
}

void baselinePolyFaceMesh(OdDbObject* o) {
  OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::cast(o);
  WorkingPlaneConverter wp(m->database());
  readCommon(m.get());
  baselineMeshVertices<OdDbPolyFaceMesh, OdDbPolyFaceMeshVertex>(m.get(), wp);
  // These counts come from the mesh's own getters, apart from the vertices counted by iteration in
  // baselineMeshVertices.
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(m->numVertices())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(m->numFaces())));
}

void baselinePolygonMesh(OdDbObject* o) {
  OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(o);
  WorkingPlaneConverter wp(m->database());
  readCommon(m.get());
  baselineMeshVertices<OdDbPolygonMesh, OdDbPolygonMeshVertex>(m.get(), wp);
  benchmark::DoNotOptimize(twoChoices(L"Yes", L"No", m->isMClosed()));
  benchmark::DoNotOptimize(twoChoices(L"Yes", L"No", m->isNClosed()));
  for (short v : {m->mSurfaceDensity(), m->nSurfaceDensity(), m->mSize(), m->nSize()})
    benchmark::DoNotOptimize(CVnVariant(static_cast<int>(v)));
  // The tags are not consecutive, so they are listed one by one; a plain counter would give other
  // values.
  CVnVariantCollection fit;
  for (int tag : {0, 5, 6, 8}) fit.Add(CVnVariant(L"Fit"), CVnVariant(tag));
  benchmark::DoNotOptimize(CVnVariant(fit));
}

void baselineSubDMesh(OdDbObject* o) {
  OdDbSubDMeshPtr m = OdDbSubDMesh::cast(o);
  readCommon(m.get());
  OdGePoint3dArray points;
  m->getVertices(points);
  benchmark::DoNotOptimize(numbers(static_cast<int>(points.size())));
  // The whole vertex array is fetched again for each axis, four times in all with the count above,
  // so the cost of this baseline grows with the mesh. Reading points[0] requires a mesh with at
  // least one vertex. The coordinates are read without a working-plane conversion.
  for (int a = 0; a < 3; ++a) {
    m->getVertices(points);
    benchmark::DoNotOptimize(CVnVariant(points[0][a], true));
  }
  int faces = 0, vertices = 0;
  m->numOfFaces(faces);
  m->numOfVertices(vertices);
  benchmark::DoNotOptimize(CVnVariant(faces));
  benchmark::DoNotOptimize(CVnVariant(vertices));
}

void baselineMline(OdDbObject* o) {
  OdDbMlinePtr m = OdDbMline::cast(o);
  readCommon(m.get());
  // The multiline holds only its style's id, so the style is opened to get its name. If that gives
  // no style, the name falls back to Standard.
  OdDbMlineStylePtr style = OdDbMlineStyle::cast(m->style().openObject().get());
  benchmark::DoNotOptimize(CVnVariant(style.isNull() ? CVnString(L"Standard") : CVnString(style->name())));
  CVnVariantCollection j;
  for (int tag : {0, 1, 2}) j.Add(CVnVariant(L"J"), CVnVariant(tag));
  // The justification's value is used directly as a position, which works because tags 0, 1 and 2
  // are added in that order; reordering them would select the wrong entry.
  j.SetCurrentIndex(m->justification());
  benchmark::DoNotOptimize(CVnVariant(j));
  benchmark::DoNotOptimize(CVnVariant(m->scale(), false));
}

// The style's stored values, one per row: flags as numbers, the line elements' ids, no names looked up.
void baselineMlineStyle(OdDbObject* o) {
  OdDbMlineStylePtr r = OdDbMlineStyle::cast(o);
  for (bool b : {r->showMiters(), r->startRoundCap(), r->endRoundCap(), r->startInnerArcs(), r->endInnerArcs(),
                 r->startSquareCap(), r->endSquareCap()})
    benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(r->fillColor()));
  for (double v : {r->startAngle(), r->endAngle()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  CVnVariantCollection offsets, colors, linetypes;
  // Elements are added from the last to the first, so with three of them position 0 holds element
  // 2. The second variant keeps the element's real index, and the three collections stay in step
  // because each turn adds one entry to each.
  for (int i = r->numElements() - 1; i >= 0; --i) {
    double offset = 0.0;
    OdCmColor color;
    OdDbObjectId linetype;
    r->getElementAt(i, offset, color, linetype);
    offsets.Add(CVnVariant(offset, true), CVnVariant(i));
    colors.Add(CVnVariant(color), CVnVariant(i));
    linetypes.Add(CVnVariant(linetype), CVnVariant(i));
  }
  // The list holds pointers because a braced list of the collections themselves would copy each
  // one once more.
  for (const auto* c : {&offsets, &colors, &linetypes}) benchmark::DoNotOptimize(CVnVariant(*c));
  benchmark::DoNotOptimize(CVnVariant(CVnString(r->name())));
}

}  // namespace

// The names must match the classes' own names, by which PaletteBench.cpp finds the functions.
// Solids and traces get separate instances of the same template.
void addPolylinesBaselines(Baselines& all) {
  all.insert({
      {"OdDbMlineStyle", baselineMlineStyle},
      {"OdDbPolyline", baselinePolyline},
      {"OdDb2dPolyline", baseline2dPolyline},
      {"OdDb3dPolyline", baseline3dPolyline},
      {"OdDbFace", baselineFace},
      {"OdDbSolid", baselineCorners<OdDbSolid>},
      {"OdDbTrace", baselineCorners<OdDbTrace>},
      {"OdDbShape", baselineShape},
      {"OdDbPolyFaceMesh", baselinePolyFaceMesh},
      {"OdDbPolygonMesh", baselinePolygonMesh},
      {"OdDbSubDMesh", baselineSubDMesh},
      {"OdDbMline", baselineMline},
  });
}

}  // namespace vnbench
