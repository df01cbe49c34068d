// Per served class: the palette of one object (the host's request, then every getter), the host's palette of
// selections of 1, 100, 10,000 and 100,000 objects, the listing of one object, and a baseline that reads the same
// values straight from the stand-in object; and the host's palette of 100,000 objects of every served class in turn.
// With --instructions the program instead runs each class's palette and baselines a fixed number of times, each
// run between two callgrind client requests, for scripts/bench-instructions.sh to count.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "Db2LineAngularDimension.h"
#include "Db2dPolyline.h"
#include "Db3PointAngularDimension.h"
#include "Db3dPolyline.h"
#include "Db3dSolid.h"
#include "DbAlignedDimension.h"
#include "DbArc.h"
#include "DbArcAlignedText.h"
#include "DbArcDimension.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDiametricDimension.h"
#include "DbDictionary.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbFace.h"
#include "DbFcf.h"
#include "DbGroup.h"
#include "DbHatch.h"
#include "DbHelix.h"
#include "DbLayerTableRecord.h"
#include "DbLeader.h"
#include "DbLight.h"
#include "DbLine.h"
#include "DbLinetypeTableRecord.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "DbOle2Frame.h"
#include "DbOrdinateDimension.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRasterImage.h"
#include "DbRay.h"
#include "DbRegion.h"
#include "DbRotatedDimension.h"
#include "DbShape.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbSubDMesh.h"
#include "DbSurface.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "DbTableStyle.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "DbTrace.h"
#include "DbUnderlayReference.h"
#include "DbViewTableRecord.h"
#include "DbViewport.h"
#include "DbViewportTableRecord.h"
#include "DbXline.h"
#include "JsonBinding.h"
#include "SdkInit.h"
#include "Vn3dSolidShape.h"
#include "VnHost.h"
#include "VnSamples.h"
#include "VnTableUtils.h"
#include "WorkingPlaneConverter.h"

namespace {

vnhost::Host* g_host = nullptr;

// A drawing with a selection of n objects made of copies of sample objects.
struct Selection {
  vnhost::Drawing drawing;
  OdDbObjectIdArray ids;
};

// The palette of the table the host's table editor has in edit, with the editor's cells in edit on its copy.
const std::string kTableCells = "OdDbTable:cells";

// Whether a sample object is of the class, or of a class and the kind of its recorded primitive
// ("OdDb3dSolid:sphere"), or is the table the drawing's table editor names.
bool isSampleOf(const vnhost::Json& o, const std::string& name, const vnhost::Json& doc) {
  if (name == kTableCells) {
    const vnhost::Json& editor = doc["host"]["tableEditor"];
    return o.value("class", "") == "OdDbTable" && editor.is_object() &&
           o.value("handle", "") == editor.value("table", "");
  }
  const size_t colon = name.find(':');
  if (colon == std::string::npos) return o.value("class", "") == name;
  return o.value("class", "") == name.substr(0, colon) && o.contains("shape") &&
         o["shape"].value("kind", "") == name.substr(colon + 1);
}

// The sample drawing with n objects added, copies of the first sample object of each class in turn.
std::unique_ptr<Selection> drawingOf(const std::vector<std::string>& classes, int n) {
  vnhost::Json doc = vnhost::sampleDrawingDocument();
  std::vector<vnhost::Json> samples;
  for (const std::string& cls : classes)
    for (const auto& o : doc["objects"])
      if (isSampleOf(o, cls, doc)) {
        vnhost::Json sample = o;
        sample.erase("handle");
        // Sub-objects of the copies take handles of their own.
        for (const char* key : {"vertices", "faces", "attributes"})
          if (sample.contains(key))
            for (auto& v : sample[key])
              if (v.is_object()) v.erase("handle");
        samples.push_back(sample);
        break;
      }
  for (int i = 0; i < n; ++i) doc["objects"].push_back(samples[static_cast<size_t>(i) % samples.size()]);
  auto s = std::make_unique<Selection>();
  s->drawing = vnhost::loadDrawingJson(doc.dump(), "bench");
  const auto& all = s->drawing.objects;
  for (unsigned i = all.size() - static_cast<unsigned>(n); i < all.size(); ++i) s->ids.append(all[i]);
  return s;
}

// The drawing of one class and size at a time: the large ones do not all fit in memory at once.
std::pair<std::vector<std::string>, int> g_currentKey;
std::unique_ptr<Selection> g_current;

Selection& selectionOf(const std::vector<std::string>& classes, int n) {
  if (!g_current || g_currentKey != std::make_pair(classes, n)) {
    g_current.reset();
    g_current = drawingOf(classes, n);
    g_currentKey = {classes, n};
  }
  return *g_current;
}

// The sample drawing's records: a record's palette, listing and reads are of the sample's own first record of its
// class; a selection of records is not made.
vnhost::Drawing* g_records = nullptr;
OdDbObjectId recordOf(const std::string& cls) {
  if (g_records)
    for (const auto& id : g_records->records)
      if (OdDbObjectPtr o = id.openObject(); !o.isNull() && o->isA()->name().toUtf8() == cls) return id;
  return OdDbObjectId();
}
// The first copy of the class's sample object, or its first sample record.
OdDbObjectPtr sampleOf(const std::string& cls) {
  OdDbObjectId record = recordOf(cls);
  return record.isNull() ? selectionOf({cls}, 1).ids[0].openObject() : record.openObject();
}

// While alive, for "OdDbTable:cells": the host's table editor has the drawing's editor cells in edit on the copy;
// the editor's state before comes back after.
class CellEdit {
 public:
  CellEdit(const std::string& cls, const OdDbObject* o)
      : m_on(cls == kTableCells), m_table(CVnTableUtils::EditedTable()), m_cells(CVnTableUtils::EditedCells()) {
    if (m_on) CVnTableUtils::SetEditSelection(o->objectId(), selectionOf({cls}, 1).drawing.host.tableEditorCells);
  }
  ~CellEdit() {
    if (m_on) CVnTableUtils::SetEditSelection(m_table, m_cells);
  }
  CellEdit(const CellEdit&) = delete;
  CellEdit& operator=(const CellEdit&) = delete;

 private:
  bool m_on;
  OdDbObjectId m_table;
  std::vector<std::pair<int, int>> m_cells;
};

std::vector<std::string> g_served;
// The served classes of entities: a selection of them shares the entity's rows. A group or a record in a
// selection leaves no row common to all.
std::vector<std::string> g_servedEntities;

// Each request asks for the override first and releases it, as the host does.
void palette(CVnPropertyPEImpl* pe, OdDbObject* o) {
  CVnPropertyPEImpl* chosen = pe->GetPropertyPEOverride(o);
  {
    CVnPropertiesContainer* c = nullptr;
    (chosen ? chosen : pe)->GetPropertyNames(o, c, o->isA(), nullptr, false);
    std::unique_ptr<CVnPropertiesContainer> owner(c);
    for (int i = 0; i < c->GetCount(); ++i) {
      CVnPropertyDescription* d = c->GetAt(i);
      benchmark::DoNotOptimize(d->GetGetMethod()(o, d, CVnVariant()));
      if (d->GetIsReadOnlyMethod()) benchmark::DoNotOptimize(d->GetIsReadOnlyMethod()(o, d));
    }
  }
  if (chosen) chosen->release();
}

void BM_Palette(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  // The extension is found outside the loop: the SDK's lookup along the class tree is not the module's work.
  CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
  CellEdit edit(cls, o.get());
  for (auto _ : state) palette(pe, o.get());
  state.SetItemsProcessed(state.iterations());
}

// The host's palette of the whole selection; cls empty: every served entity class in turn.
void BM_Selection(benchmark::State& state, std::string cls) {
  const int n = static_cast<int>(state.range(0));
  Selection& s = selectionOf(cls.empty() ? g_servedEntities : std::vector<std::string>{cls}, n);
  g_host->setDrawing(&s.drawing);
  size_t rows = 0;
  for (auto _ : state) rows = g_host->selectionPalette(s.ids).rows.size();
  state.counters["rows"] = static_cast<double>(rows);
  g_host->setDrawing(nullptr);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Listing(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  CVnPrintObjectInfoPE* printer = vnhost::Host::printerOf(o.get());
  OdGeMatrix3d m = vnWorldToWorkingPlane(o->database());
  for (auto _ : state) {
    CVnPrintInfoContext ctx(true, m);
    if (printer) printer->PrintObjectInfo(o.get(), ctx);
    benchmark::DoNotOptimize(ctx.lines().size());
  }
  state.SetItemsProcessed(state.iterations());
}

// The values the palette shows, read straight from the object and put in variants the same way.
void readCommon(OdDbEntity* e) {
  benchmark::DoNotOptimize(CVnVariant(e->color()));
  benchmark::DoNotOptimize(CVnVariant(e->layerId()));
  benchmark::DoNotOptimize(CVnVariant(e->linetypeId()));
  benchmark::DoNotOptimize(CVnVariant(e->linetypeScale(), false));
  benchmark::DoNotOptimize(CVnVariant(CVnString(e->plotStyleName())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(e->lineWeight())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(e->hyperlink())));
  benchmark::DoNotOptimize(CVnVariant(e->transparency()));
}

void readPoint3(const OdGePoint3d& world, const WorkingPlaneConverter& wp) {
  OdGePoint3d p = world;
  wp.ToWorkingPlane(p);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
}

void baselineLine(OdDbObject* o) {
  OdDbLinePtr l = OdDbLine::cast(o);
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  benchmark::DoNotOptimize(CVnVariant(l->thickness(), true));
  readPoint3(l->startPoint(), wp);
  readPoint3(l->endPoint(), wp);
  OdGePoint3d s = l->startPoint(), e = l->endPoint();
  wp.ToWorkingPlane(s);
  wp.ToWorkingPlane(e);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(e[a] - s[a], true));
  benchmark::DoNotOptimize(CVnVariant(l->endPoint().distanceTo(l->startPoint()), true));
  benchmark::DoNotOptimize(CVnVariant(OdGeVector2d(e.x - s.x, e.y - s.y).angle(), true));
}

void baselinePoint(OdDbObject* o) {
  OdDbPointPtr p = OdDbPoint::cast(o);
  WorkingPlaneConverter wp(p->database());
  readCommon(p.get());
  benchmark::DoNotOptimize(CVnVariant(p->thickness(), true));
  readPoint3(p->position(), wp);
}

void baselineText(OdDbObject* o) {
  OdDbTextPtr t = OdDbText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(t->thickness(), true));
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  benchmark::DoNotOptimize(CVnVariant(t->height(), true));
  benchmark::DoNotOptimize(CVnVariant(t->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(t->widthFactor(), true));
  benchmark::DoNotOptimize(CVnVariant(t->oblique(), true));
  readPoint3(t->alignmentPoint(), wp);
  readPoint3(t->position(), wp);
}

void baselineEntity(OdDbObject* o) {
  readCommon(OdDbEntity::cast(o).get());
}

void baselineGroup(OdDbObject* o) {
  OdDbGroupPtr g = OdDbGroup::cast(o);
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->name())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->description())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(g->isSelectable() ? L"Yes" : L"No")));
  CVnVariantCollection members;
  for (const OdDbObjectId& id : g->allEntityIds())
    members.Add(CVnVariant(CVnString(g->name())), CVnVariant(CVnString(id.getHandle().ascii())));
  benchmark::DoNotOptimize(CVnVariant(members));
}

void baselineAttributeDefinition(OdDbObject* o) {
  OdDbAttributeDefinitionPtr a = OdDbAttributeDefinition::cast(o);
  baselineText(o);
  benchmark::DoNotOptimize(CVnVariant(CVnString(a->tag())));
  benchmark::DoNotOptimize(CVnVariant(CVnString(a->prompt())));
  for (bool flag : {a->isInvisible(), a->isConstant(), a->isVerifiable(), a->isPreset(), a->lockPositionInBlock(),
                    a->isMirroredInY(), a->isMirroredInX(), a->isMTextAttributeDefinition()})
    benchmark::DoNotOptimize(CVnVariant(flag ? 0 : 1));
}

void baselineMText(OdDbObject* o) {
  OdDbMTextPtr t = OdDbMText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->contents())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->attachment())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->flowDirection())));
  benchmark::DoNotOptimize(CVnVariant(t->width(), true));
  benchmark::DoNotOptimize(CVnVariant(t->textHeight(), true));
  benchmark::DoNotOptimize(CVnVariant(t->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(t->backgroundFillOn() ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(t->lineSpacingFactor(), true));
  benchmark::DoNotOptimize(CVnVariant(t->textHeight() * t->lineSpacingFactor() * 5.0 / 3.0, true));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(t->lineSpacingStyle())));
  readPoint3(t->location(), wp);
}

void baselineArcAlignedText(OdDbObject* o) {
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString())));
  for (double d : {t->textSize(), t->xScale(), t->charSpacing(), t->radius(), t->startAngle(), t->endAngle(),
                   t->offsetFromArc(), t->leftOffset(), t->rightOffset()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readPoint3(t->center(), wp);
  OdGeVector3d n = t->normal();
  wp.ToWorkingPlane(n);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(n[a], true));
}

// A value list of n texts or of the numbers 1 to n, as the palette's lists and vertex lists are.
void readList(int n, bool numbers = false) {
  CVnVariantCollection list;
  for (int i = 1; i <= n; ++i) list.Add(numbers ? CVnVariant(i) : CVnVariant(CVnString(L"choice")), CVnVariant(i));
  benchmark::DoNotOptimize(CVnVariant(list));
}

// The length along the curve; the area first when the palette shows it.
double readCurve(const OdDbCurve* c, bool withArea) {
  double area = 0.0, end = 0.0, length = 0.0;
  if (withArea) c->getArea(area);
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
  OdGePoint3d at;
  p->getPointAt(0, at);
  readPoint3(at, wp);
  double start = 0.0, end = 0.0;
  p->getWidthsAt(0, start, end);
  benchmark::DoNotOptimize(CVnVariant(start, true));
  benchmark::DoNotOptimize(CVnVariant(end, true));
  benchmark::DoNotOptimize(CVnVariant(p->getConstantWidth(), true));
  benchmark::DoNotOptimize(CVnVariant(p->elevation(), true));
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
  int n = 0;
  double width = 0.0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    if (n++ == 0) {
      OdGePoint3d at = v->position();
      readPoint3(at.transformBy(OdGeMatrix3d::planeToWorld(p->normal())), wp);
      benchmark::DoNotOptimize(CVnVariant(v->startWidth(), true));
      benchmark::DoNotOptimize(CVnVariant(v->endWidth(), true));
    }
    width += v->startWidth();
  }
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
    if (n++ == 0) readPoint3(v->position(), wp);
  }
  readList(n, true);
  readCurve(p.get(), false);
  readList(3);
  readList(2);
}

// The four corners' list and the first corner in the working plane.
CVnVariant cornerList() {
  CVnVariantCollection c;
  for (int i = 0; i < 4; ++i) c.Add(CVnVariant(i), CVnVariant(i));
  return CVnVariant(c);
}
CVnVariant twoChoices(const wchar_t* first, const wchar_t* second, bool isFirst) {
  CVnVariantCollection c;
  c.Add(CVnVariant(first), CVnVariant(1));
  c.Add(CVnVariant(second), CVnVariant(0));
  c.SetCurrentIndex(isFirst ? 0 : 1);
  return CVnVariant(c);
}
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
  for (int e = 0; e < 4; ++e) {
    bool visible = false;
    f->isEdgeVisibleAt(e, visible);
    benchmark::DoNotOptimize(twoChoices(L"Visible", L"Hidden", visible));
  }
}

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
  for (double d : {s->size(), s->rotation(), s->widthFactor(), s->oblique()})
    benchmark::DoNotOptimize(CVnVariant(d < 0 ? d + 6.283185307179586 : d, true));
}

template <class T, class V>
void baselineMeshVertices(T* m, const WorkingPlaneConverter& wp) {
  int n = 0;
  for (OdDbObjectIteratorPtr it = m->vertexIterator(); !it->done(); it->step())
    n += !V::cast(it->objectId().openObject().get()).isNull();
  benchmark::DoNotOptimize(numbers(n));
  OdDbObjectIteratorPtr it = m->vertexIterator();
  OdSmartPtr<V> v = V::cast(it->objectId().openObject().get());
  if (!v.isNull()) readPoint3(v->position(), wp);
}

void baselinePolyFaceMesh(OdDbObject* o) {
  OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::cast(o);
  WorkingPlaneConverter wp(m->database());
  readCommon(m.get());
  baselineMeshVertices<OdDbPolyFaceMesh, OdDbPolyFaceMeshVertex>(m.get(), wp);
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
  OdDbMlineStylePtr style = OdDbMlineStyle::cast(m->style().openObject().get());
  benchmark::DoNotOptimize(CVnVariant(style.isNull() ? CVnString(L"Standard") : CVnString(style->name())));
  CVnVariantCollection j;
  for (int tag : {0, 1, 2}) j.Add(CVnVariant(L"J"), CVnVariant(tag));
  j.SetCurrentIndex(m->justification());
  benchmark::DoNotOptimize(CVnVariant(j));
  benchmark::DoNotOptimize(CVnVariant(m->scale(), false));
}

void readVector3(const OdGeVector3d& world, const WorkingPlaneConverter& wp) {
  OdGeVector3d v = world;
  wp.ToWorkingPlane(v);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(v[a], true));
}

void baselineCircle(OdDbObject* o) {
  OdDbCirclePtr c = OdDbCircle::cast(o);
  WorkingPlaneConverter wp(c->database());
  readCommon(c.get());
  const double r = c->radius();
  for (double d : {c->thickness(), r, r + r, r * Oda2PI}) benchmark::DoNotOptimize(CVnVariant(d, true));
  benchmark::DoNotOptimize(CVnVariant(wp.FormatValue(OdaPI * r * r, -1, -1, -1)));
  readPoint3(c->center(), wp);
  readVector3(c->normal(), wp);
}

void baselineArc(OdDbObject* o) {
  OdDbArcPtr a = OdDbArc::cast(o);
  WorkingPlaneConverter wp(a->database());
  readCommon(a.get());
  OdGePoint3d s, e;
  a->getStartPoint(s);
  a->getEndPoint(e);
  readPoint3(s, wp);
  readPoint3(a->center(), wp);
  readPoint3(e, wp);
  double sweep = Oda2PI - a->startAngle() + a->endAngle();
  if (sweep >= Oda2PI) sweep -= Oda2PI;
  const double r = a->radius();
  for (double d :
       {a->thickness(), r, a->startAngle(), a->endAngle(), sweep, sweep * r, 0.5 * r * r * (sweep - std::sin(sweep))})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readVector3(a->normal(), wp);
}

void baselineEllipse(OdDbObject* o) {
  OdDbEllipsePtr e = OdDbEllipse::cast(o);
  WorkingPlaneConverter wp(e->database());
  readCommon(e.get());
  OdGePoint3d s, t;
  e->getStartPoint(s);
  e->getEndPoint(t);
  readPoint3(s, wp);
  readPoint3(e->center(), wp);
  readPoint3(t, wp);
  for (double d : {e->majorAxis().length(), e->minorAxis().length(), e->radiusRatio(), e->startAngle(), e->endAngle()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readVector3(e->majorAxis(), wp);
  readVector3(e->minorAxis(), wp);
}

void baselineHelix(OdDbObject* o) {
  OdDbHelixPtr h = OdDbHelix::cast(o);
  WorkingPlaneConverter wp(h->database());
  readCommon(h.get());
  readPoint3(h->axisPoint(), wp);
  CVnVariantCollection constrain, twist;
  for (const wchar_t* key : {L"Pitch", L"Revolutions", L"Height"})
    constrain.Add(CVnVariant(CVnString(key)), CVnVariant(0));
  for (const wchar_t* key : {L"CCW", L"CW"}) twist.Add(CVnVariant(CVnString(key)), CVnVariant(0));
  benchmark::DoNotOptimize(CVnVariant(constrain));
  benchmark::DoNotOptimize(CVnVariant(twist));
  for (double d :
       {h->height(), h->turns(), h->turnHeight(), h->baseRadius(), h->topRadius(), h->turnSlope(), h->totalLength()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
}

template <class T>
void baselineRayLine(OdDbObject* o) {
  OdSmartPtr<T> l = T::cast(o);
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  readPoint3(l->basePoint(), wp);
  readPoint3(l->basePoint() + l->unitDir(), wp);
  readVector3(l->unitDir(), wp);
}

void baselineSpline(OdDbObject* o) {
  OdDbSplinePtr s = OdDbSpline::cast(o);
  WorkingPlaneConverter wp(s->database());
  readCommon(s.get());
  for (int n : {s->numControlPoints(), s->numFitPoints(), s->degree()}) benchmark::DoNotOptimize(CVnVariant(n));
  for (int n : {s->numControlPoints(), s->numFitPoints()}) {
    CVnVariantCollection list;
    for (int k = 1; k <= n; ++k) list.Add(CVnVariant(k), CVnVariant(k));
    benchmark::DoNotOptimize(CVnVariant(list));
  }
  OdGePoint3d p;
  if (s->numControlPoints() > 0) s->getControlPointAt(0, p);
  readPoint3(p, wp);
  if (s->numFitPoints() > 0) s->getFitPointAt(0, p);
  readPoint3(p, wp);
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->isClosed() ? L"Yes" : L"No")));
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->isPlanar() ? L"Yes" : L"No")));
  OdGeVector3d start, end;
  s->getFitTangents(start, end);
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(start[a] + end[a], true));
  double area = 0;
  s->getArea(area);
  for (double d : {s->fitTolerance(), area}) benchmark::DoNotOptimize(CVnVariant(d, true));
}

void baselineHatch(OdDbObject* o) {
  OdDbHatchPtr h = OdDbHatch::cast(o);
  WorkingPlaneConverter wp(h->database());
  readCommon(h.get());
  OdGePoint3d origin(h->originPoint().x, h->originPoint().y, h->elevation());
  wp.ToWorkingPlane(origin);
  for (int a = 0; a < 2; ++a) benchmark::DoNotOptimize(CVnVariant(origin[a], true));
  benchmark::DoNotOptimize(CVnVariant(h->associative() ? 0 : 1));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(h->hatchStyle())));
  benchmark::DoNotOptimize(CVnVariant(h->elevation(), true));
  double area = 0.0;
  h->getArea(area);
  benchmark::DoNotOptimize(CVnVariant(area, true));
  benchmark::DoNotOptimize(CVnVariant(h->objectId()));
  if (h->isHatch()) {
    benchmark::DoNotOptimize(CVnVariant(static_cast<int>(h->patternType())));
    benchmark::DoNotOptimize(CVnVariant(CVnString(h->patternName())));
    benchmark::DoNotOptimize(CVnVariant(h->patternAngle(), true));
    benchmark::DoNotOptimize(CVnVariant(h->patternScale(), false));
    benchmark::DoNotOptimize(CVnVariant(h->patternSpace(), true));
  } else {
    OdCmColorArray colors;
    OdGeDoubleArray values;
    h->getGradientColors(colors, values);
    for (const OdCmColor& c : colors) benchmark::DoNotOptimize(CVnVariant(c));
    benchmark::DoNotOptimize(CVnVariant(h->gradientAngle(), true));
    benchmark::DoNotOptimize(CVnVariant(h->gradientShift() == 0.0 ? 0 : 1));
  }
  benchmark::DoNotOptimize(CVnVariant(h->isAnnotative() ? 0 : 1));
  benchmark::DoNotOptimize(CVnVariant(area, true));
}

// The dimension base's values as they are stored: no lists, no lookups of arrow blocks or styles.
void baselineDimension(OdDbObject* o) {
  OdDbDimensionPtr d = OdDbDimension::cast(o);
  WorkingPlaneConverter wp(d->database());
  readCommon(d.get());
  benchmark::DoNotOptimize(CVnVariant(d->dimensionStyle()));
  benchmark::DoNotOptimize(CVnVariant(d->dimtxsty()));
  benchmark::DoNotOptimize(CVnVariant(d->dimclrt()));
  benchmark::DoNotOptimize(CVnVariant(d->dimtfillclr()));
  for (double v : {d->dimasz(), d->dimtxt(), d->dimgap(), d->textRotation(), d->dimscale(), d->dimrnd(), d->dimtm(),
                   d->dimtp(), d->dimtfac()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(d->dimtmove()), int(d->dimdsep()), int(d->dimzin()), int(d->dimtzin()), int(d->dimtolj()),
                int(d->dimtdec()), int(d->inspectionFrame()), d->inspection() ? 1 : 0})
    benchmark::DoNotOptimize(CVnVariant(v));
  for (const OdString& t : {d->dimensionText(), d->dimpost(), d->inspectionLabel(), d->inspectionRate()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  readPoint3(d->textPosition(), wp);
}

// A linear kind: the base's values, the two-arrow and linear rows' variables.
template <class K>
void baselineLinear(OdDbObject* o) {
  baselineDimension(o);
  OdSmartPtr<K> d = K::cast(o);
  for (OdDbObjectId id : {d->dimblk(), d->dimblk1(), d->dimblk2(), d->dimltype(), d->dimltex1(), d->dimltex2()})
    benchmark::DoNotOptimize(CVnVariant(id));
  for (double v :
       {d->getMeasurement(), d->dimlfac(), d->dimaltrnd(), d->dimaltf(), d->dimexe(), d->dimexo(), d->dimfxl()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(d->dimlwd()), int(d->dimlwe()), int(d->dimjust()), int(d->dimtad()), int(d->dimatfit()),
                int(d->dimfrac()), int(d->dimlunit()), int(d->dimdec()), int(d->dimaltu()), int(d->dimaltd()),
                int(d->dimaltz()), int(d->dimalttz()), int(d->dimalttd())})
    benchmark::DoNotOptimize(CVnVariant(v));
  for (bool b : {d->dimsd1(), d->dimsd2(), d->dimse1(), d->dimse2(), d->dimfxlon(), d->dimtoh(), d->dimtih(),
                 d->dimtofl(), d->dimsoxd(), d->dimtix(), d->dimalt()})
    benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
  benchmark::DoNotOptimize(CVnVariant(CVnString(d->dimapost())));
}

// The solid's record read through the same shape extension: kind, position and the box's values.
void baseline3dSolid(OdDbObject* o) {
  readCommon(OdDbEntity::cast(o).get());
  OdSmartPtr<CVn3dSolidShapePE> pe(static_cast<CVn3dSolidShapePE*>(o->x(CVn3dSolidShapePE::desc())), kOdRxObjAttach);
  CVn3dSolidShapePtr shape = pe->GetShape(OdDb3dSolidPtr(o), 0);
  OdSmartPtr<CVnBox> box = CVnBox::cast(shape.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Box")));
  const OdGePoint3d p = shape->GetPosition();
  for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
  for (double d : {box->GetLength(), box->GetWidth(), box->GetHeight(),
                   shape->GetTransform().getCsXAxis().angleOnPlane(OdGePlane::kXYPlane) * 180.0 / OdaPI})
    benchmark::DoNotOptimize(CVnVariant(d, true));
}

// A solid's record of a kind, read through the shape extension as the palette reads it; the common rows, the kind's
// text and, for a placed kind, the position read with it.
template <class Kind>
OdSmartPtr<Kind> readRecord(OdDbObject* o, const wchar_t* text, bool placed) {
  readCommon(OdDbEntity::cast(o).get());
  OdSmartPtr<CVn3dSolidShapePE> pe(static_cast<CVn3dSolidShapePE*>(o->x(CVn3dSolidShapePE::desc())), kOdRxObjAttach);
  CVn3dSolidShapePtr shape = pe->GetShape(OdDb3dSolidPtr(o), 0);
  benchmark::DoNotOptimize(CVnVariant(CVnString(text)));
  if (placed) {
    const OdGePoint3d p = shape->GetPosition();
    for (int a = 0; a < 3; ++a) benchmark::DoNotOptimize(CVnVariant(p[a], true));
  }
  return Kind::cast(shape.get());
}
double degreesOf(double radians) {
  return radians * 180.0 / OdaPI;
}
double rotationOf(const CVn3dSolidShape* s) {
  return degreesOf(s->GetTransform().getCsXAxis().angleOnPlane(OdGePlane::kXYPlane));
}
void readDoubles(std::initializer_list<double> values) {
  for (double d : values) benchmark::DoNotOptimize(CVnVariant(d, true));
}
// A value list of n entries with its current one.
void readList(int n, int current) {
  CVnVariantCollection list;
  for (int tag = 0; tag < n; ++tag) list.Add(CVnVariant(CVnString(L"Entry")), CVnVariant(tag));
  list.SetCurrentIndex(current);
  benchmark::DoNotOptimize(CVnVariant(list));
}

void baselinePyramid(OdDbObject* o) {
  OdSmartPtr<CVnPyramid> p = readRecord<CVnPyramid>(o, L"Pyramid", true);
  readList(2, 1);
  const double side = std::cos(OdaPI / p->GetNumberOfSides());
  readDoubles({p->GetBaseRadius() * side, p->GetTopRadius() * side});
  benchmark::DoNotOptimize(CVnVariant(p->GetNumberOfSides()));
  readDoubles({p->GetHeight(), rotationOf(p.get())});
}
void baselineSphere(OdDbObject* o) {
  OdSmartPtr<CVnSphere> s = readRecord<CVnSphere>(o, L"Sphere", true);
  readDoubles({s->GetRadius(), 2.0 * s->GetRadius()});
}
void baselineTorus(OdDbObject* o) {
  OdSmartPtr<CVnTorus> t = readRecord<CVnTorus>(o, L"Torus", true);
  readDoubles({t->GetTorusRadius(), t->GetTubeRadius()});
}
void baselineWedge(OdDbObject* o) {
  OdSmartPtr<CVnWedge> w = readRecord<CVnWedge>(o, L"Wedge", true);
  readDoubles({w->GetLength(), w->GetWidth(), w->GetHeight(), rotationOf(w.get())});
}
void baselineRevolve(OdDbObject* o) {
  OdSmartPtr<CVnRevolve> r = readRecord<CVnRevolve>(o, L"Revolve", false);
  const OdGePoint3d p = r->GetAxisPoint();
  const OdGeVector3d d = r->GetAxisDirection();
  readDoubles({degreesOf(r->GetRevolveAngle()), p.x, p.y, p.z, d.x, d.y, d.z});
}
void baselineSweep(OdDbObject* o) {
  OdSmartPtr<CVnSweep> s = readRecord<CVnSweep>(o, L"Sweep", false);
  readDoubles({degreesOf(s->GetProfileRotation()), s->GetScale(), degreesOf(s->GetTwist())});
  OdDbSweepOptions options;
  s->GetSweepOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(options.bank() ? L"Yes" : L"No")));
  readDoubles({0.0});
}
void baselineLoft(OdDbObject* o) {
  OdSmartPtr<CVnLoft> l = readRecord<CVnLoft>(o, L"Loft with guide curves", false);
  benchmark::DoNotOptimize(CVnVariant(l->GetNumberOfCrossSections()));
  if (l->GetNumberOfGuideCurves() > 0) benchmark::DoNotOptimize(CVnVariant(l->GetNumberOfGuideCurves()));
  OdDbLoftOptions options;
  l->GetLoftOptions(options);
  readList(4, 3);
  if (options.normal() == OdDbLoftOptions::kUseDraftAngles)
    readDoubles({degreesOf(l->GetStartDraftAngle()), degreesOf(l->GetEndDraftAngle()), l->GetStartMagnitude(),
                 l->GetEndMagnitude()});
  else
    readList(4, 0);
}

void readIsolines(OdDbSurface* s) {
  readCommon(s);
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(s->uIsolineDensity())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(s->vIsolineDensity())));
}

void baselineSurface(OdDbObject* o) {
  readIsolines(OdDbSurface::cast(o).get());
}

void baselinePlaneSurface(OdDbObject* o) {
  readIsolines(OdDbSurface::cast(o).get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Planar")));
}

void baselineExtrudedSurface(OdDbObject* o) {
  OdSmartPtr<OdDbExtrudedSurface> s = OdDbExtrudedSurface::cast(o);
  WorkingPlaneConverter wp(s->database());
  readIsolines(s.get());
  OdDbSweepOptions options;
  s->getSweepOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Extruded")));
  benchmark::DoNotOptimize(CVnVariant(s->getHeight(), true));
  benchmark::DoNotOptimize(CVnVariant(options.draftAngle(), true));
  readVector3(s->getSweepVec(), wp);
}

void baselineLoftedSurface(OdDbObject* o) {
  OdSmartPtr<OdDbLoftedSurface> s = OdDbLoftedSurface::cast(o);
  readIsolines(s.get());
  OdDbLoftOptions options;
  s->getLoftOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Loft with guide curves")));
  benchmark::DoNotOptimize(CVnVariant(s->numCrossSections()));
  benchmark::DoNotOptimize(CVnVariant(s->numGuideCurves()));
  CVnVariantCollection normals;
  for (int tag = 0; tag < 7; ++tag) normals.Add(CVnVariant(CVnString(L"Normal")), CVnVariant(tag));
  normals.SetCurrentIndex(options.ruled() ? 0 : static_cast<int>(options.normal()) + 1);
  benchmark::DoNotOptimize(CVnVariant(normals));
  benchmark::DoNotOptimize(CVnVariant(CVnString(options.closed() ? L"Yes" : L"No")));
}

void baselineRevolvedSurface(OdDbObject* o) {
  OdSmartPtr<OdDbRevolvedSurface> s = OdDbRevolvedSurface::cast(o);
  WorkingPlaneConverter wp(s->database());
  readIsolines(s.get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Revolve")));
  benchmark::DoNotOptimize(CVnVariant(s->getRevolveAngle(), true));
  readPoint3(s->getAxisPnt(), wp);
  readVector3(s->getAxisVec(), wp);
}

void baselineSweptSurface(OdDbObject* o) {
  OdSmartPtr<OdDbSweptSurface> s = OdDbSweptSurface::cast(o);
  readIsolines(s.get());
  OdDbSweepOptions options;
  s->getSweepOptions(options);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Sweep")));
  benchmark::DoNotOptimize(CVnVariant(options.alignAngle(), true));
  benchmark::DoNotOptimize(CVnVariant(options.scaleFactor(), false));
  benchmark::DoNotOptimize(CVnVariant(options.twistAngle(), true));
  benchmark::DoNotOptimize(CVnVariant(CVnString(options.bank() ? L"Yes" : L"No")));
}

void baselineRegion(OdDbObject* o) {
  OdDbRegionPtr r = OdDbRegion::cast(o);
  readCommon(r.get());
  double area = 0.0, perimeter = 0.0;
  r->getArea(area);
  r->getPerimeter(perimeter);
  benchmark::DoNotOptimize(CVnVariant(WorkingPlaneConverter(r->database()).FormatValue(area, -1, -1, -1)));
  benchmark::DoNotOptimize(CVnVariant(perimeter, true));
}

// An image's values as stored: the orientation read once, the natural size from the definition, the file's name
// and path as stored.
void baselineRasterImage(OdDbObject* o) {
  OdDbRasterImagePtr r = OdDbRasterImage::cast(o);
  WorkingPlaneConverter wp(r->database());
  readCommon(r.get());
  for (int v : {r->brightness(), r->contrast(), r->fade()}) benchmark::DoNotOptimize(CVnVariant(v));
  OdGePoint3d origin;
  OdGeVector3d u, v;
  r->getOrientation(origin, u, v);
  readPoint3(origin, wp);
  double natural = 1.0;
  OdDbObjectPtr d = r->imageDefId().openObject();
  OdDbRasterImageDefPtr def = OdDbRasterImageDef::cast(d.get());
  if (!def.isNull()) natural = def->size().x * def->resolutionMMPerPixel().x;
  for (double x : {OdGeVector2d(u.x, u.y).angle(), u.length(), v.length()})
    benchmark::DoNotOptimize(CVnVariant(x, true));
  benchmark::DoNotOptimize(CVnVariant(u.length() / natural, false));
  readList(2);
  readList(2);
  readList(2);
  if (!def.isNull() && !o->isKindOf(OdDbWipeout::desc())) {
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->sourceFileName())));
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->sourceFileName())));
  }
}

// An underlay's values as stored: the definition opened for the size, the name found in its dictionary.
template <class Def>
void baselineUnderlay(OdDbObject* o) {
  OdSmartPtr<OdDbUnderlayReference> u = OdDbUnderlayReference::cast(o);
  WorkingPlaneConverter wp(u->database());
  readCommon(u.get());
  for (int v : {static_cast<int>(u->contrast()), static_cast<int>(u->fade())}) benchmark::DoNotOptimize(CVnVariant(v));
  readList(2);
  readList(2);
  readPoint3(u->position(), wp);
  benchmark::DoNotOptimize(CVnVariant(u->rotation(), true));
  OdDbObjectPtr d = u->definitionId().openObject();
  OdSmartPtr<Def> def = Def::cast(d.get());
  OdGePoint2d min, max;
  if (!def.isNull() && def->getUnderlayItem()) def->getUnderlayItem()->getExtents(min, max);
  benchmark::DoNotOptimize(CVnVariant((max.x - min.x) * u->scaleFactors().sx, true));
  benchmark::DoNotOptimize(CVnVariant((max.y - min.y) * u->scaleFactors().sy, true));
  benchmark::DoNotOptimize(CVnVariant(u->scaleFactors().sx, false));
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"name")));
  if (!def.isNull()) {
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->getItemName())));
    benchmark::DoNotOptimize(CVnVariant(CVnString(def->getSourceFileName())));
  }
  readList(2);
  readList(2);
  benchmark::DoNotOptimize(CVnVariant(CVnString(u->underlayLayerCount() ? L"Applied" : L"None")));
}

void baselineOle2Frame(OdDbObject* o) {
  OdDbOle2FramePtr f = OdDbOle2Frame::cast(o);
  WorkingPlaneConverter wp(f->database());
  readCommon(f.get());
  OdRectangle3d r;
  f->position(r);
  readPoint3(r.lowLeft, wp);
  for (double d : {r.lowRight.x - r.lowLeft.x, r.upLeft.y - r.lowLeft.y, f->scaleWidth(), f->scaleHeight()})
    benchmark::DoNotOptimize(CVnVariant(d, true));
  readList(2);
  benchmark::DoNotOptimize(CVnVariant(CVnString(L"Link")));
  readList(3);
  benchmark::DoNotOptimize(CVnVariant(CVnString(f->getUserType())));
}

// A leader's values as stored: the chosen vertex in the working plane, no lookup of its arrow block.
void baselineLeader(OdDbObject* o) {
  OdDbLeaderPtr l = OdDbLeader::cast(o);
  WorkingPlaneConverter wp(l->database());
  readCommon(l.get());
  benchmark::DoNotOptimize(CVnVariant(l->numVertices()));
  if (l->numVertices() > 0) readPoint3(l->vertexAt(0), wp);
  benchmark::DoNotOptimize(CVnVariant(l->dimensionStyle()));
  benchmark::DoNotOptimize(CVnVariant(l->dimldrblk()));
  benchmark::DoNotOptimize(CVnVariant(l->dimclrd()));
  for (double v : {l->dimasz(), l->dimscale(), l->dimgap()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(l->dimlwd()), (l->isSplined() ? 1 : 0) + (l->hasArrowHead() ? 2 : 0)})
    benchmark::DoNotOptimize(CVnVariant(v));
}

// A block reference's values as stored: position, factors, rotation and its block's name and units, and each
// attribute's text.
void baselineBlockReference(OdDbObject* o) {
  OdDbBlockReferencePtr r = OdDbBlockReference::cast(o);
  WorkingPlaneConverter wp(r->database());
  readCommon(r.get());
  readPoint3(r->position(), wp);
  const OdGeScale3d s = r->scaleFactors();
  for (double v : {s.sx, s.sy, s.sz}) benchmark::DoNotOptimize(CVnVariant(v, false));
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(r->blockTableRecord().openObject().get());
  benchmark::DoNotOptimize(CVnVariant(CVnString(block.isNull() ? OdString() : block->getName())));
  benchmark::DoNotOptimize(CVnVariant(r->rotation(), true));
  benchmark::DoNotOptimize(CVnVariant(block.isNull() ? 0 : block->blockInsertUnits()));
  benchmark::DoNotOptimize(CVnVariant(1.0, true));
  for (OdDbObjectIteratorPtr it = r->attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr a = r->openAttribute(it->objectId(), OdDb::kForRead);
    if (!a.isNull()) benchmark::DoNotOptimize(CVnVariant(CVnString(a->textString())));
  }
}

// A multiple insert's values as stored: position, factors, rotation, the grid, and its block's name, units and
// scaling mode read once.
void baselineMInsertBlock(OdDbObject* o) {
  OdDbMInsertBlockPtr m = OdDbMInsertBlock::cast(o);
  WorkingPlaneConverter wp(m->database());
  readCommon(m.get());
  readPoint3(m->position(), wp);
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(m->blockTableRecord().openObject().get());
  const OdGeScale3d s = m->scaleFactors();
  for (double v : {s.sx, s.sy, s.sz}) benchmark::DoNotOptimize(CVnVariant(v, false));
  benchmark::DoNotOptimize(block.isNull() || block->blockScaling() != 0);
  benchmark::DoNotOptimize(CVnVariant(CVnString(block.isNull() ? OdString() : block->getName())));
  benchmark::DoNotOptimize(CVnVariant(m->rotation(), true));
  for (int n : {m->columns(), m->rows()}) benchmark::DoNotOptimize(CVnVariant(n));
  for (double d : {m->columnSpacing(), m->rowSpacing()}) benchmark::DoNotOptimize(CVnVariant(d, true));
  benchmark::DoNotOptimize(CVnVariant(block.isNull() ? 0 : block->blockInsertUnits()));
  benchmark::DoNotOptimize(CVnVariant(double(m->database()->getINSUNITS()), true));
}

void baselineFcf(OdDbObject* o) {
  OdDbFcfPtr f = OdDbFcf::cast(o);
  WorkingPlaneConverter wp(f->database());
  readCommon(f.get());
  readPoint3(f->location(), wp);
  for (OdDbObjectId id : {f->dimensionStyle(), f->dimtxsty()}) benchmark::DoNotOptimize(CVnVariant(id));
  for (const OdCmColor& c : {f->dimclrt(), f->dimclrd()}) benchmark::DoNotOptimize(CVnVariant(c));
  for (double v : {f->dimtxt(), f->dimscale()}) benchmark::DoNotOptimize(CVnVariant(v, true));
}

void baselineTextStyle(OdDbObject* o) {
  OdDbTextStyleTableRecordPtr r = OdDbTextStyleTableRecord::cast(o);
  for (const OdString& t : {r->getName(), r->fileName(), r->bigFontFileName()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  for (double v : {r->textSize(), r->obliquingAngle(), r->xScale()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  for (bool b : {r->isVertical(), r->isBackwards(), r->isUpsideDown()}) benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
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
  for (int i = r->numElements() - 1; i >= 0; --i) {
    double offset = 0.0;
    OdCmColor color;
    OdDbObjectId linetype;
    r->getElementAt(i, offset, color, linetype);
    offsets.Add(CVnVariant(offset, true), CVnVariant(i));
    colors.Add(CVnVariant(color), CVnVariant(i));
    linetypes.Add(CVnVariant(linetype), CVnVariant(i));
  }
  for (const auto* c : {&offsets, &colors, &linetypes}) benchmark::DoNotOptimize(CVnVariant(*c));
  benchmark::DoNotOptimize(CVnVariant(CVnString(r->name())));
}

// The style's variables, one read per row as the rows read them (several rows show one variable), stored values
// only: no arrow names, no texts for the flags.
void baselineDimensionStyle(OdDbObject* o) {
  OdDbDimStyleTableRecordPtr r = OdDbDimStyleTableRecord::cast(o);
  for (OdDbObjectId id :
       {r->dimblk1(), r->dimblk2(), r->dimldrblk(), r->dimltype(), r->dimltex1(), r->dimltex2(), r->dimtxsty()})
    benchmark::DoNotOptimize(CVnVariant(id));
  for (double v : {r->dimasz(), r->dimaltf(), r->dimaltrnd(), r->dimscale(), r->dimscale(), r->dimrnd(), r->dimlfac(),
                   r->dimdli(), r->dimdle(),  r->dimexo(),    r->dimexe(),   r->dimfxl(),   r->dimcen(), r->dimjogang(),
                   r->dimtxt(), r->dimtfac(), r->dimgap(),    r->dimtp(),    r->dimtm(),    r->dimtfac()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(r->dimaunit()),  int(r->dimadec()),   int(r->dimazin()),  int(r->dimazin()),  int(r->dimarcsym()),
                int(r->dimarcsym()), int(r->dimarcsym()), int(r->dimaltu()),  int(r->dimaltd()),  int(r->dimaltz()),
                int(r->dimaltz()),   int(r->dimaltz()),   int(r->dimaltz()),  int(r->dimatfit()), int(r->dimatfit()),
                int(r->dimatfit()),  int(r->dimatfit()),  int(r->dimtmove()), int(r->dimtmove()), int(r->dimtmove()),
                int(r->dimlunit()),  int(r->dimdec()),    int(r->dimfrac()),  int(r->dimzin()),   int(r->dimzin()),
                int(r->dimzin()),    int(r->dimzin()),    int(r->dimzin()),   int(r->dimlwd()),   int(r->dimlwe()),
                int(r->dimjust()),   int(r->dimtad()),    int(r->dimtih()),   int(r->dimtih()),   int(r->dimtih()),
                int(r->dimlim()),    int(r->dimtdec()),   int(r->dimtolj()),  int(r->dimtzin()),  int(r->dimtzin()),
                int(r->dimtzin()),   int(r->dimtzin()),   int(r->dimalttd()), int(r->dimalttz()), int(r->dimalttz()),
                int(r->dimalttz()),  int(r->dimalttz()),  int(r->dimdsep())})
    benchmark::DoNotOptimize(CVnVariant(v));
  for (bool b : {r->dimalt(), r->dimapost().isEmpty(), r->dimtix(), r->dimsoxd(), r->dimupt(), r->dimtofl(),
                 r->dimsd1(), r->dimsd2(), r->dimse1(), r->dimse2(), r->dimfxlon(), r->dimtofl()})
    benchmark::DoNotOptimize(CVnVariant(b ? 1 : 0));
  for (const OdCmColor& c : {r->dimclrd(), r->dimclre(), r->dimclrt(), r->dimtfillclr()})
    benchmark::DoNotOptimize(CVnVariant(c));
  for (const OdString& t : {r->dimapost(), r->dimapost(), r->dimpost(), r->getName()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
}

void baselineViewRecord(OdDbObject* o) {
  OdDbViewTableRecordPtr r = OdDbViewTableRecord::cast(o);
  const OdGePoint2d c = r->centerPoint();
  CVnVariantCollection corners;
  corners.Add(CVnVariant(OdGePoint2d(c.x - 0.5 * r->width(), c.y - 0.5 * r->height())), CVnVariant(0));
  corners.Add(CVnVariant(OdGePoint2d(c.x + 0.5 * r->width(), c.y + 0.5 * r->height())), CVnVariant(1));
  benchmark::DoNotOptimize(CVnVariant(corners));
  for (const OdString& t : {r->getName(), r->getCategoryName()}) benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  benchmark::DoNotOptimize(CVnVariant(r->isPaperspaceView() ? 1 : 0));
}

void baselineLinetype(OdDbObject* o) {
  OdDbLinetypeTableRecordPtr r = OdDbLinetypeTableRecord::cast(o);
  for (const OdString& t : {r->getName(), r->comments()}) benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
}

// A light's stored values, one per row, the lists as their current index; the targeting record not looked up.
void baselineLight(OdDbObject* o) {
  OdDbLightPtr l = OdDbLight::cast(o);
  WorkingPlaneConverter wp(l->database());
  const OdGiShadowParameters& s = l->shadowParameters();
  const OdGiLightAttenuation& a = l->lightAttenuation();
  benchmark::DoNotOptimize(CVnVariant(CVnString(l->name())));
  for (int v : {int(l->lightType()), l->isOn() ? 1 : 0, s.shadowsOn() ? 1 : 0, l->isPlottable() ? 1 : 0,
                int(a.attenuationType()), a.useLimits() ? 1 : 0, int(s.shadowType()), int(s.shadowMapSize()),
                int(s.shadowSoftness())})
    benchmark::DoNotOptimize(CVnVariant(v));
  for (double v : {l->intensity(), a.startLimit(), a.endLimit()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  benchmark::DoNotOptimize(CVnVariant(l->lightColor()));
  readPoint3(l->position(), wp);
  readPoint3(l->targetLocation(), wp);
}

// A multileader's values as stored: no lists, no style or block lookups; the text content's copy taken once.
void baselineMLeader(OdDbObject* o) {
  OdDbMLeaderPtr m = OdDbMLeader::cast(o);
  readCommon(m.get());
  for (OdDbObjectId id : {m->MLeaderStyle(), m->arrowSymbolId(), m->leaderLineTypeId(), m->blockContentId()})
    benchmark::DoNotOptimize(CVnVariant(id));
  for (const OdCmColor& c : {m->leaderLineColor(), m->blockColor()}) benchmark::DoNotOptimize(CVnVariant(c));
  OdArray<int> leaders;
  m->getLeaderIndexes(leaders);
  double landing = leaders.isEmpty() ? 0.0 : m->doglegLength(leaders[leaders.size() - 1]);
  for (double v : {m->arrowSize(), m->scale(), landing, m->textHeight(), m->landingGap(), m->blockScale().sy})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {int(m->leaderLineWeight()), int(m->leaderLineType()), m->extendLeaderToText() ? 1 : 0,
                m->enableDogleg() ? 1 : 0, m->isAnnotative() ? 1 : 0, int(m->textAttachmentDirection()),
                int(m->textAlignmentType()), int(m->textAttachmentType(OdDbMLeaderStyle::kLeftLeader)),
                int(m->textAttachmentType(OdDbMLeaderStyle::kRightLeader)), m->enableFrameText() ? 1 : 0})
    benchmark::DoNotOptimize(CVnVariant(v));
  OdDbMTextPtr t = m->mtext();
  if (t.isNull()) return;
  benchmark::DoNotOptimize(CVnVariant(CVnString(t->contents())));
  benchmark::DoNotOptimize(CVnVariant(t->textStyle()));
  for (double v : {t->lineSpacingFactor(), t->textHeight() * t->lineSpacingFactor(), t->rotation(), t->width()})
    benchmark::DoNotOptimize(CVnVariant(v, true));
  for (int v : {t->backgroundFillOn() ? 0 : 1, int(t->flowDirection()), int(t->lineSpacingStyle())})
    benchmark::DoNotOptimize(CVnVariant(v));
}

// A table's values outside cell editing: the drawing's table styles listed from their dictionary, the two
// directions, the sizes, the insertion point in the working plane.
void baselineTable(OdDbObject* o) {
  OdDbTablePtr t = OdDbTable::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  CVnVariantCollection styles;
  OdDbObjectPtr dictObject = t->database()->getTableStyleDictionaryId(false).openObject();
  if (OdDbDictionaryPtr dict = OdDbDictionary::cast(dictObject.get()))
    for (unsigned i = 0; i < dict->numEntries(); ++i) {
      OdDbObjectPtr styleObject = dict->idAt(i).openObject();
      OdDbTableStylePtr style = OdDbTableStyle::cast(styleObject.get());
      if (!style.isNull()) styles.Add(CVnVariant(CVnString(style->getName())), CVnVariant(dict->idAt(i)));
    }
  benchmark::DoNotOptimize(CVnVariant(styles));
  CVnVariantCollection direction;
  direction.Add(CVnVariant(CVnString(L"Down")), CVnVariant(1));
  direction.Add(CVnVariant(CVnString(L"Up")), CVnVariant(0));
  direction.SetCurrentIndex(t->flowDirection() == OdDb::kTtoB ? 0 : 1);
  benchmark::DoNotOptimize(CVnVariant(direction));
  for (int v : {int(t->numRows()), int(t->numColumns())}) benchmark::DoNotOptimize(CVnVariant(v));
  for (double v : {t->width(), t->height()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  readPoint3(t->position(), wp);
  benchmark::DoNotOptimize(CVnVariant(t->objectId()));
}

// A table style's cell styles, each setting read once into the lists the palette shows, tagged by the cell
// style; the text style's name through its record.
void baselineTableStyle(OdDbObject* o) {
  OdDbTableStylePtr s = OdDbTableStyle::cast(o);
  OdArray<OdString> names;
  s->getCellStyles(names);
  CVnVariantCollection align, background, color, height, textStyle, horizontal, vertical, grid, weight;
  for (unsigned i = 0; i < names.size(); ++i) {
    const OdString& n = names[i];
    const CVnVariant tag(static_cast<int>(i));
    align.Add(CVnVariant(s->alignment(n)), tag);
    background.Add(CVnVariant(s->backgroundColor(n)), tag);
    color.Add(CVnVariant(s->color(n)), tag);
    height.Add(CVnVariant(s->textHeight(n), true), tag);
    horizontal.Add(CVnVariant(s->margin(OdDb::kCellMarginLeft, n), true), tag);
    vertical.Add(CVnVariant(s->margin(OdDb::kCellMarginTop, n), true), tag);
    OdDbObjectPtr record = s->textStyle(n).openObject();
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
    if (!style.isNull()) textStyle.Add(CVnVariant(CVnString(style->getName())), tag);
    for (int line = 1; line <= 32; line *= 2) {
      grid.Add(CVnVariant(s->gridColor(OdDb::GridLineType(line), n)), tag);
      weight.Add(CVnVariant(int(s->gridLineWeight(OdDb::GridLineType(line), n))), tag);
    }
  }
  for (const auto* c : {&align, &background, &color, &height, &textStyle, &horizontal, &vertical, &grid, &weight})
    benchmark::DoNotOptimize(CVnVariant(*c));
  CVnVariantCollection direction;
  direction.Add(CVnVariant(int(s->flowDirection())), CVnVariant(0));
  benchmark::DoNotOptimize(CVnVariant(direction));
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->getName())));
}

// The cells in edit of a table, each value read from the cell as stored: no comparison of the cells, no data
// formats. The lists the rows show (alignments, the three cell styles, locks, the drawing's text styles, data
// types) built once, the last cell's entry current.
void baselineTableCells(OdDbObject* o) {
  OdDbTablePtr t = OdDbTable::cast(o);
  static const wchar_t* const kAlignments[] = {L"Top Left",    L"Top Center",    L"Top Right",
                                               L"Middle Left", L"Middle Center", L"Middle Right",
                                               L"Bottom Left", L"Bottom Center", L"Bottom Right"};
  static const wchar_t* const kTypes[] = {L"Angle", L"Currency",   L"Date",  L"Decimal number", L"General",
                                          L"Note",  L"Percentage", L"Point", L"Whole number"};
  CVnVariantCollection align, style, locking, textStyles, dataType;
  for (int i = 0; i < 9; ++i) align.Add(CVnVariant(CVnString(kAlignments[i])), CVnVariant(i + 1));
  for (int i = 0; i < 9; ++i) dataType.Add(CVnVariant(CVnString(kTypes[i])), CVnVariant(i));
  int tag = 1;
  for (const wchar_t* name : {L"Data", L"Header", L"Title"}) {
    style.Add(CVnVariant(CVnString(name)), CVnVariant(tag));
    tag *= 2;
  }
  const std::pair<const wchar_t*, int> kLocks[] = {
      {L"Unlocked", 0}, {L"Content Locked", 1}, {L"Format Locked", 16}, {L"Content and Format Locked", 17}};
  for (const auto& [name, state] : kLocks) locking.Add(CVnVariant(CVnString(name)), CVnVariant(state));
  OdDbObjectPtr tableObject = t->database()->getTextStyleTableId().openObject();
  if (OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableObject.get()))
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbObjectPtr record = it->getRecord();
      if (OdDbTextStyleTableRecordPtr s = OdDbTextStyleTableRecord::cast(record.get()))
        textStyles.Add(CVnVariant(CVnString(s->getName())), CVnVariant(s->objectId()));
    }
  for (const auto& [row, column] : CVnTableUtils::EditedCells()) {
    align.SetCurrentIndex(int(t->alignment(row, column)) - 1);
    benchmark::DoNotOptimize(CVnVariant(t->backgroundColor(row, column)));
    benchmark::DoNotOptimize(CVnVariant(CVnString(t->cellStyle(row, column))));
    for (double v :
         {t->rowHeight(row), t->columnWidth(column), t->margin(row, column, OdDb::kCellMarginLeft),
          t->margin(row, column, OdDb::kCellMarginTop), t->textHeight(row, column), t->rotation(row, column, 0)})
      benchmark::DoNotOptimize(CVnVariant(v, true));
    benchmark::DoNotOptimize(CVnVariant(int(t->cellState(row, column))));
    for (OdDb::GridLineType line : {OdDb::kHorzTop, OdDb::kHorzBottom, OdDb::kVertLeft, OdDb::kVertRight}) {
      benchmark::DoNotOptimize(CVnVariant(t->gridColor(row, column, line)));
      benchmark::DoNotOptimize(CVnVariant(int(t->gridLineWeight(row, column, line))));
      OdDbObjectPtr linetype = t->gridLinetype(row, column, line).openObject();
      if (OdDbLinetypeTableRecordPtr l = OdDbLinetypeTableRecord::cast(linetype.get()))
        benchmark::DoNotOptimize(CVnVariant(CVnString(l->getName())));
    }
    benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString(row, column))));
    benchmark::DoNotOptimize(CVnVariant(t->contentColor(row, column)));
    benchmark::DoNotOptimize(CVnVariant(t->textStyle(row, column)));
    OdValue::DataType type = OdValue::kUnknown;
    OdValue::UnitType unit = OdValue::kUnitless;
    if (t->numContents(row, column) > 0) t->getDataType(row, column, 0, type, unit);
    benchmark::DoNotOptimize(CVnVariant(int(type)));
    benchmark::DoNotOptimize(CVnVariant(int(t->cellType(row, column))));
  }
  for (const auto* c : {&align, &style, &locking, &textStyles, &dataType}) benchmark::DoNotOptimize(CVnVariant(*c));
}

// A two-state row's list, straight from its flag.
void readFlag(bool on) {
  CVnVariantCollection list;
  list.Add(CVnVariant(L"Yes"), CVnVariant(1));
  list.Add(CVnVariant(L"No"), CVnVariant(0));
  list.SetCurrentIndex(on ? 0 : 1);
  benchmark::DoNotOptimize(CVnVariant(list));
}
// The drawing's scale names as a list, the named one current.
void readScales(const OdDbDatabase* db, const OdString& current) {
  CVnVariantCollection list;
  int i = 0;
  for (const OdDbScaleEntry& e : db->scales()) {
    if (e.name == current) list.SetCurrentIndex(i);
    list.Add(CVnVariant(CVnString(e.name)), CVnVariant(i++));
  }
  benchmark::DoNotOptimize(CVnVariant(list));
}

void baselineViewport(OdDbObject* o) {
  OdDbViewportPtr v = OdDbViewport::cast(o);
  WorkingPlaneConverter wp(v->database());
  readCommon(v.get());
  readPoint3(v->centerPoint(), wp);
  benchmark::DoNotOptimize(CVnVariant(v->height(), true));
  benchmark::DoNotOptimize(CVnVariant(v->width(), true));
  for (bool b : {v->isOn(), v->isNonRectClipOn(), v->isLocked(), v->isUcsSavedWithViewport()}) readFlag(b);
  CVnVariantCollection standard;
  standard.Add(CVnVariant(L"Scaled to fit"), CVnVariant(0));
  standard.Add(CVnVariant(L"Custom scale"), CVnVariant(1));
  for (const OdDbScaleEntry& e : v->database()->scales())
    standard.Add(CVnVariant(CVnString(e.name)), CVnVariant(static_cast<int>(standard.GetCount())));
  benchmark::DoNotOptimize(CVnVariant(standard));
  benchmark::DoNotOptimize(CVnVariant(v->customScale(), false));
  CVnVariantCollection shade;
  for (int tag : {0, 1, 2, 3}) shade.Add(CVnVariant(L"S"), CVnVariant(tag));
  shade.SetCurrentIndex(v->shadePlot());
  benchmark::DoNotOptimize(CVnVariant(shade));
  readScales(v->database(), v->annotationScaleName());
}

void baselineViewportTableRecord(OdDbObject* o) {
  OdDbViewportTableRecordPtr t = OdDbViewportTableRecord::cast(o);
  const OdDbDatabase* db = t->database();
  benchmark::DoNotOptimize(CVnVariant(db->getCECOLOR()));
  benchmark::DoNotOptimize(CVnVariant(db->getCLAYER()));
  benchmark::DoNotOptimize(CVnVariant(db->getCELTYPE()));
  benchmark::DoNotOptimize(CVnVariant(db->getCELTSCALE(), false));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(db->getCELWEIGHT())));
  benchmark::DoNotOptimize(CVnVariant(CVnString()));
  benchmark::DoNotOptimize(CVnVariant(db->getCETRANSPARENCY()));
  benchmark::DoNotOptimize(CVnVariant(CVnString(db->getCPLOTSTYLE())));
  benchmark::DoNotOptimize(CVnVariant(t->centerPoint().x + t->target().x, true));
  benchmark::DoNotOptimize(CVnVariant(t->centerPoint().y + t->target().y, true));
  benchmark::DoNotOptimize(CVnVariant(0.0, true));
  benchmark::DoNotOptimize(CVnVariant(t->height(), true));
  benchmark::DoNotOptimize(CVnVariant(t->width(), true));
  for (bool b : {t->iconEnabled(), t->iconAtOrigin(), t->isUcsSavedWithViewport()}) readFlag(b);
  readScales(db, db->getCANNOSCALE());
}

void baselineLayer(OdDbObject* o) {
  OdDbLayerTableRecordPtr r = OdDbLayerTableRecord::cast(o);
  for (const OdString& t : {r->getName(), r->description(), r->plotStyleName()})
    benchmark::DoNotOptimize(CVnVariant(CVnString(t)));
  benchmark::DoNotOptimize(CVnVariant(r->color()));
  for (bool b : {r->isFrozen(), r->isLocked(), r->isPlottable(), r->isOff()}) readFlag(b);
  for (bool b : {r->isHidden(), r->VPDFLT()}) benchmark::DoNotOptimize(CVnVariant(CVnString(b ? L"Yes" : L"No")));
  benchmark::DoNotOptimize(CVnVariant(r->linetypeObjectId()));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(r->lineWeight())));
  benchmark::DoNotOptimize(CVnVariant(static_cast<int>(r->transparency().alpha())));
}

const std::map<std::string, void (*)(OdDbObject*)> kBaselines = {
    {"OdDb3dSolid", baseline3dSolid},
    {"OdDb3dSolid:pyramid", baselinePyramid},
    {"OdDb3dSolid:sphere", baselineSphere},
    {"OdDb3dSolid:torus", baselineTorus},
    {"OdDb3dSolid:wedge", baselineWedge},
    {"OdDb3dSolid:revolve", baselineRevolve},
    {"OdDb3dSolid:sweep", baselineSweep},
    {"OdDb3dSolid:loft", baselineLoft},
    {"OdDbSurface", baselineSurface},
    {"OdDbExtrudedSurface", baselineExtrudedSurface},
    {"OdDbLoftedSurface", baselineLoftedSurface},
    {"OdDbPlaneSurface", baselinePlaneSurface},
    {"OdDbRevolvedSurface", baselineRevolvedSurface},
    {"OdDbSweptSurface", baselineSweptSurface},
    {"OdDbRegion", baselineRegion},
    {"OdDbBody", baselineEntity},
    {"OdDbTextStyleTableRecord", baselineTextStyle},
    {"OdDbMlineStyle", baselineMlineStyle},
    {"OdDbDimStyleTableRecord", baselineDimensionStyle},
    {"OdDbViewTableRecord", baselineViewRecord},
    {"OdDbLinetypeTableRecord", baselineLinetype},
    {"OdDbLight", baselineLight},
    {"OdDbLine", baselineLine},
    {"OdDbPoint", baselinePoint},
    {"OdDbProxyEntity", baselineEntity},
    {"OdDbGroup", baselineGroup},
    {"OdDbText", baselineText},
    {"OdDbAttributeDefinition", baselineAttributeDefinition},
    {"OdDbAttribute", baselineEntity},
    {"OdDbBlockReference", baselineBlockReference},
    {"OdDbMText", baselineMText},
    {"OdDbArcAlignedText", baselineArcAlignedText},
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
    {"OdDbCircle", baselineCircle},
    {"OdDbArc", baselineArc},
    {"OdDbEllipse", baselineEllipse},
    {"OdDbHelix", baselineHelix},
    {"OdDbRay", baselineRayLine<OdDbRay>},
    {"OdDbXline", baselineRayLine<OdDbXline>},
    {"OdDbSpline", baselineSpline},
    {"OdDbHatch", baselineHatch},
    {"OdDbDimension", baselineDimension},
    {"OdDbAlignedDimension", baselineLinear<OdDbAlignedDimension>},
    {"OdDbRotatedDimension", baselineLinear<OdDbRotatedDimension>},
    {"OdDbArcDimension", baselineLinear<OdDbArcDimension>},
    {"OdDbOrdinateDimension", baselineLinear<OdDbOrdinateDimension>},
    {"OdDbDiametricDimension", baselineLinear<OdDbDiametricDimension>},
    {"OdDbRadialDimension", baselineLinear<OdDbRadialDimension>},
    {"OdDbRadialDimensionLarge", baselineLinear<OdDbRadialDimensionLarge>},
    {"OdDb2LineAngularDimension", baselineLinear<OdDb2LineAngularDimension>},
    {"OdDb3PointAngularDimension", baselineLinear<OdDb3PointAngularDimension>},
    {"OdDbLeader", baselineLeader},
    {"OdDbFcf", baselineFcf},
    {"OdDbMLeader", baselineMLeader},
    {"OdDbRasterImage", baselineRasterImage},
    {"OdDbWipeout", baselineRasterImage},
    {"OdDbDgnReference", baselineUnderlay<OdDbDgnDefinition>},
    {"OdDbPdfReference", baselineUnderlay<OdDbPdfDefinition>},
    {"OdDbOle2Frame", baselineOle2Frame},
    {"OdDbViewport", baselineViewport},
    {"OdDbViewportTableRecord", baselineViewportTableRecord},
    {"OdDbLayerTableRecord", baselineLayer},
    {"OdDbTable", baselineTable},
    {"OdDbTableStyle", baselineTableStyle},
    {kTableCells, baselineTableCells},
    {"OdDbMInsertBlock", baselineMInsertBlock}};

// Every key the drawing file binds for the object's class chain, read as the saver reads it: one copy of each class's
// stored values, written once, in the binding.
struct KeyReader {
  std::vector<const vnhost::json::FieldBinding*> fields;
  explicit KeyReader(const OdDbObject* o) {
    for (const auto* b : vnhost::json::chainOf(o->isA()))
      for (const auto& f : b->fields) fields.push_back(&f);
  }
  void read(const OdDbObject* o) const {
    vnhost::json::SaveContext ctx(o->database());
    for (const auto* f : fields)
      if (!f->present || f->present(*o)) benchmark::DoNotOptimize(f->save(*o, ctx));
  }
};

void BM_Keys(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  KeyReader keys(o.get());
  for (auto _ : state) keys.read(o.get());
  state.SetItemsProcessed(state.iterations());
}

void BM_Baseline(benchmark::State& state, std::string cls) {
  OdDbObjectPtr o = sampleOf(cls);
  auto read = kBaselines.at(cls);
  CellEdit edit(cls, o.get());
  for (auto _ : state) read(o.get());
  state.SetItemsProcessed(state.iterations());
}

// Keeps each run's time per object for the summary table.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the run: the machine may be busy with other work.
    for (const auto& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      double items = r.counters.count("items_per_second") ? double(r.counters.at("items_per_second")) : 0.0;
      if (items > 0) m_nsPerObject[r.run_name.str()] = 1e9 / items;
    }
  }
  void Table(const std::vector<std::string>& classes) const {
    auto at = [&](const std::string& name) {
      auto it = m_nsPerObject.find(name);
      return it == m_nsPerObject.end() ? -1.0 : it->second;
    };
    auto cell = [](double v, const char* format = "%12.0f") {
      char buf[32];
      if (v < 0)
        std::snprintf(buf, sizeof buf, "%12s", "-");
      else
        std::snprintf(buf, sizeof buf, format, v);
      return std::string(buf);
    };
    std::printf("\nns per object%25s%12s%12s%12s%12s%12s%12s%12s\n", "palette", "sel 1", "sel 100", "sel 10000",
                "sel 100000", "listing", "baseline", "ratio");
    for (const auto& c : classes) {
      double palette = at("palette/" + c), base = at("baseline/" + c);
      std::string sel;
      for (const char* n : {"1", "100", "10000", "100000"}) sel += cell(at("selection/" + c + "/" + n));
      std::printf("%-26s%s%s%s%s%s\n", c.c_str(), cell(palette).c_str(), sel.c_str(), cell(at("listing/" + c)).c_str(),
                  cell(base).c_str(), cell(base > 0 ? palette / base : -1.0, "%12.1f").c_str());
    }
    std::printf("%-26s%s%s%s%s%s%s%s%s\n", "mixed", cell(-1).c_str(), cell(-1).c_str(), cell(-1).c_str(),
                cell(-1).c_str(), cell(at("selection/mixed/100000")).c_str(), cell(-1).c_str(), cell(-1).c_str(),
                cell(-1).c_str());
  }

 private:
  std::map<std::string, double> m_nsPerObject;
};

// The copies in a counted selection: the dump counts them all, scripts/bench-instructions.sh gives it per object.
constexpr int kCountedSelection = 100;

// Runs of a fixed count per class, each counted by callgrind from its zeroing to its dump, named
// "<run>/<class>". The first call of each run is outside the count: it fills the caches a palette keeps.
void countInstructions(const std::vector<std::string>& classes, int count) {
  auto counted = [&](const std::string& name, const std::function<void()>& once) {
    once();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < count; ++i) once();
    CALLGRIND_DUMP_STATS_AT(name.c_str());
  };
  for (const auto& cls : classes) {
    {
      OdDbObjectPtr o = sampleOf(cls);
      CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
      CellEdit edit(cls, o.get());
      counted("palette/" + cls, [&] { palette(pe, o.get()); });
      if (kBaselines.count(cls)) counted("baseline/" + cls, [&] { kBaselines.at(cls)(o.get()); });
      KeyReader keys(o.get());
      counted("keys/" + cls, [&] { keys.read(o.get()); });
    }
    // The host's palette of a selection of copies, right after the class's palette, so that both are counted in
    // much the same state of the heap; its drawing replaces the sample's. Records and the table's cells have none.
    if (!recordOf(cls).isNull() || cls == kTableCells) continue;
    Selection& s = selectionOf({cls}, kCountedSelection);
    g_host->setDrawing(&s.drawing);
    counted("selection/" + cls, [&] { benchmark::DoNotOptimize(g_host->selectionPalette(s.ids).rows.size()); });
    g_host->setDrawing(nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  odInitialize();
  vnhost::Host host;
  const char* env = std::getenv("VN_MODULE");
  host.loadModule(env && *env ? env : VN_MODULE_FILE);
  g_host = &host;

  // Served classes: those whose sample object has an extension of its own below the entity's.
  vnhost::Drawing samples = vnhost::makeSampleDrawing();
  g_records = &samples;
  OdDbObjectIdArray sampleIds = samples.records;
  sampleIds.append(samples.objects);
  for (const auto& id : sampleIds) {
    OdDbObjectPtr o = id.openObject();
    CVnPropertyPEImpl* pe = vnhost::Host::extensionOf(o.get());
    std::string cls = o->isA()->name().toUtf8();
    // Classes without an extension of their own show the entity's rows only.
    if (!pe || std::count(g_served.begin(), g_served.end(), cls) ||
        pe->isA() == odrxClassDictionary().getAt(L"CVnEntityPE"))
      continue;
    g_served.push_back(cls);
    // A light shows no entity rows: a selection with it shares none.
    if (o->isKindOf(OdDbEntity::desc()) && !o->isKindOf(OdDbLight::desc())) g_servedEntities.push_back(cls);
  }
  // A solid's primitive kinds with extensions of their own are measured on their first sample each, after the class's
  // first sample.
  for (const char* kind : {"pyramid", "sphere", "torus", "wedge", "revolve", "sweep", "loft"})
    g_served.push_back(std::string("OdDb3dSolid:") + kind);
  g_served.push_back(kTableCells);
  // --classes=A,B counts only those classes, for a profile of one of them.
  std::vector<std::string> counted = g_served;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--classes=", 0) == 0) {
      counted.clear();
      std::string list = std::strchr(argv[i], '=') + 1;
      for (size_t at = 0; at <= list.size();) {
        size_t end = std::min(list.find(',', at), list.size());
        if (end > at) counted.push_back(list.substr(at, end - at));
        at = end + 1;
      }
    }
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--instructions", 0) == 0) {
      const char* n = std::strchr(argv[i], '=');
      countInstructions(counted, n ? std::atoi(n + 1) : 20);
      g_current.reset();
      g_records = nullptr;
      host.unloadModule();
      return 0;
    }
  for (const auto& cls : g_served) {
    benchmark::RegisterBenchmark(("palette/" + cls).c_str(), BM_Palette, cls);
    if (!recordOf(cls).isNull() || cls == kTableCells) {
      // A record has no selection of copies; the host's editor keeps the sample table itself in edit, not copies.
    } else
      benchmark::RegisterBenchmark(("selection/" + cls).c_str(), BM_Selection, cls)
          ->Arg(1)
          ->Arg(100)
          ->Arg(10000)
          ->Arg(100000)
          ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("listing/" + cls).c_str(), BM_Listing, cls);
    if (kBaselines.count(cls)) benchmark::RegisterBenchmark(("baseline/" + cls).c_str(), BM_Baseline, cls);
    benchmark::RegisterBenchmark(("keys/" + cls).c_str(), BM_Keys, cls);
  }
  benchmark::RegisterBenchmark("selection/mixed", BM_Selection, std::string())
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond);
  // Three repetitions of a tenth of a second each unless the command line says otherwise.
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=3", minTime = "--benchmark_min_time=0.1",
              aggregates = "--benchmark_display_aggregates_only=true";
  for (std::string* a : {&repetitions, &minTime, &aggregates}) args.push_back(a->data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.Table(g_served);
  benchmark::Shutdown();
  g_current.reset();
  g_records = nullptr;
  host.unloadModule();
  return 0;
}
