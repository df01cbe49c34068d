#pragma once
// 2D, lightweight and 3D polylines in a drawing whose working plane is turned and shifted, and their rows asked as
// the palette asks them, with the extra variant the host hands per-vertex rows.
#include <memory>
#include <optional>
#include <vector>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbPolyline.h"
#include "VnDocument.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vntest {

// A 2D polyline vertex as a test gives it: in the polyline's own plane.
struct Vertex2d {
  double x, y;
  double startWidth = 0.0, endWidth = 0.0, bulge = 0.0;
  OdDb::Vertex2dType type = OdDb::k2dVertex;
  bool erased = false;
};

class PolylineTest : public ModuleTest {
 protected:
  void TearDown() override {
    vnSetActiveDocument(nullptr);
    document.reset();
    ModuleTest::TearDown();
  }

 public:
  // Open to the tables of cases, which build their polylines through the fixture.

  OdDbObjectId add2d(const std::vector<Vertex2d>& vertices, bool closed = false,
                     const OdGeVector3d& normal = OdGeVector3d::kZAxis) {
    OdDbObjectId id = addEntity(db.get(), OdDb2dPolyline::createObject().get());
    OdDb2dPolylinePtr p = OdDb2dPolyline::cast(id.openObject(OdDb::kForWrite).get());
    p->setNormal(normal);
    if (closed) p->makeClosed();
    for (const Vertex2d& v : vertices) {
      OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
      vertex->setPosition(OdGePoint3d(v.x, v.y, 0.0));
      vertex->setStartWidth(v.startWidth);
      vertex->setEndWidth(v.endWidth);
      vertex->setBulge(v.bulge);
      vertex->setVertexType(v.type);
      OdDbObjectId vid = p->appendVertex(vertex.get());
      if (v.erased) vid.openObject(OdDb::kForWrite)->erase();
    }
    return id;
  }
  OdDb2dPolylinePtr writable2d(const OdDbObjectId& id) {
    return OdDb2dPolyline::cast(id.openObject(OdDb::kForWrite).get());
  }
  // The vertices of a 2D or 3D polyline as its iterator walks them, erased ones passed over.
  static std::vector<OdDbObjectId> vertexIds(const OdDbObjectIteratorPtr& it) {
    std::vector<OdDbObjectId> out;
    for (; !it->done(); it->step()) out.push_back(it->objectId());
    return out;
  }

  OdDbObjectId addLw(const std::vector<OdGePoint2d>& points, bool closed = false) {
    OdSmartPtr<OdDbPolyline> p = OdDbPolyline::createObject();
    for (unsigned i = 0; i < points.size(); ++i) p->addVertexAt(i, points[i]);
    p->setClosed(closed);
    return addEntity(db.get(), p.get());
  }
  OdDbPolylinePtr lw(const OdDbObjectId& id) { return OdDbPolyline::cast(id.objectUnopened()); }
  OdDbPolylinePtr writableLw(const OdDbObjectId& id) {
    return OdDbPolyline::cast(id.openObject(OdDb::kForWrite).get());
  }

  // Vertices of the given types; fit vertices as a test places them.
  OdDbObjectId add3d(const std::vector<std::pair<OdGePoint3d, OdDb::Vertex3dType>>& vertices,
                     OdDb::Poly3dType type = OdDb::k3dSimplePoly) {
    OdDbObjectId id = addEntity(db.get(), OdDb3dPolyline::createObject().get());
    OdDb3dPolylinePtr p = OdDb3dPolyline::cast(id.openObject(OdDb::kForWrite).get());
    p->setPolyType(type);
    for (const auto& [at, vertexType] : vertices) {
      OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
      v->setPosition(at);
      v->setVertexType(vertexType);
      p->appendVertex(v.get());
    }
    return id;
  }

  // The row asked with an extra variant, the object open for read (write for a setter).
  CVnVariant readAt(const OdDbObjectId& id, const char* key, const CVnVariant& extra) {
    OdDbObjectPtr o = id.openObject(OdDb::kForRead);
    Rows rows = requestRows(o.get());
    return get(o.get(), rows.byKey(key), extra);
  }
  int writeAt(const OdDbObjectId& id, const char* key, const CVnVariant& value, const CVnVariant& extra) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), rows.byKey(key), value, extra);
  }
  // The numbers a vertex list shows, with its current index last.
  static std::vector<int> listed(const CVnVariant& list) {
    std::vector<int> out;
    const CVnVariantCollection& c = list.GetCollection();
    for (int i = 0; i < c.GetCount(); ++i) {
      EXPECT_EQ(c.GetAt(i).GetValue(), c.GetAt(i).GetTag());
      out.push_back(c.GetAt(i).GetTag().GetInt32());
    }
    out.push_back(c.GetCurrentIndex());
    return out;
  }
  // A world point in the drawing's working plane.
  OdGePoint3d inPlane(OdGePoint3d world) const {
    WorkingPlaneConverter(db.get()).ToWorkingPlane(world);
    return world;
  }

  // The host's active document over the test's drawing.
  CVnDocument& activate() {
    document = std::make_unique<CVnDocument>(db.get());
    vnSetActiveDocument(document.get());
    return *document;
  }

  // The listing as "label" lines (the header's class name for the header), stopping where the context says.
  std::vector<std::string> listingLabels(const OdDbObjectId& id, int checks = -1) {
    OdDbObjectPtr o = id.openObject(OdDb::kForRead);
    CVnPrintInfoContext ctx(false, OdGeMatrix3d());
    ctx.SetCheckCounterLimit(checks);
    printerOf(o.get())->PrintObjectInfo(o.get(), ctx);
    std::vector<std::string> out;
    for (const CVnPrintLine& l : ctx.lines())
      out.push_back(l.op == CVnPrintLine::kHeader ? "header" : l.label.toUtf8());
    lines = ctx.lines();
    return out;
  }
  static std::string tr(const char* context, const char* key) { return vnTestTr(context, key).toUtf8(); }
  // The SDK calls made during f on objects of the class, as "OdDb2dPolyline::splineFit(3,6)", without the handle.
  template <class F>
  static std::vector<std::string> callsDuring(const char* cls, F f) {
    odTraceLog().clear();
    odTraceEnable(true);
    f();
    odTraceEnable(false);
    std::vector<std::string> out;
    const std::string prefix = std::string(cls) + "::";
    for (const std::string& l : odTraceLog())
      if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(0, l.rfind(' ')));
    return out;
  }

  std::unique_ptr<CVnDocument> document;
  std::vector<CVnPrintLine> lines;
};

// The same under no catalogue and under the test catalogue, for the texts a row or a listing shows.
class CataloguedPolylineTest : public PolylineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    catalogue.emplace(GetParam());
    PolylineTest::SetUp();
  }
  void TearDown() override {
    PolylineTest::TearDown();
    catalogue.reset();
  }
  std::optional<CatalogueScope> catalogue;
};

}  // namespace vntest
