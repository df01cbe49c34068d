// Polyface, polygon and subdivision meshes. The vertex and face records of the first two are database objects
// their mesh owns: nested under their key, each with its handle and the keys of its class (the entity's and the
// object's among them), in the mesh's order. They are not listed apart.
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbSubDMesh.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

// Only inside a mesh: no object in a file is a record of its own.
template <class V>
ClassBinding positionRecord(const char* className) {
  // Position is the one key the record adds; the entity's and the object's come from the base
  // classes through chainOf. Section::kInherit, the null placer and the closing true (abstract)
  // give it no section and no placement of its own: it enters a drawing through its mesh's append.
  return {className, {point3d<V>("position", &V::position, &V::setPosition)}, Section::kInherit, nullptr, true};
}
const ClassRegistration kPolyFaceVertex{positionRecord<OdDbPolyFaceMeshVertex>("OdDbPolyFaceMeshVertex")};
const ClassRegistration kPolygonVertex{positionRecord<OdDbPolygonMeshVertex>("OdDbPolygonMeshVertex")};

using F = OdDbFaceRecord;
// Gives four numbers for every face, in corner order, whatever the corners hold.
std::vector<int> faceVertices(const F& f) {
  std::vector<int> out;
  for (int i = 0; i < 4; ++i) out.push_back(f.getVertexAt(i));
  return out;
}
// Reads list[0] to list[3] without looking at the length, so it needs at least four entries;
// kFaceRecord gives the count 4 to the sequence. The cast to short loses nothing because the codec
// there keeps numbers within -32768 to 32767.
void setFaceVertices(F& f, const std::vector<int>& list) {
  for (int i = 0; i < 4; ++i) f.setVertexAt(i, static_cast<short>(list[static_cast<size_t>(i)]));
}
const ClassRegistration kFaceRecord{{
    "OdDbFaceRecord",
    {sequence<F>("vertices", faceVertices, setFaceVertices, IntCodec{-32768, 32767}, 4)},
    Section::kInherit,
    nullptr,
    /*abstract=*/true,
}};

// The records of class R among the owner's, each saved with its handle; loaded through append, in file order.
template <class Owner, class R>
FieldBinding records(const char* key, OdDbObjectId (Owner::*append)(R*, const OdDbHandle&)) {
  auto save = [](const OdRxObject& o, SaveContext& ctx) {
    Json out = Json::array();
    for (const OdDbObjectId& id : static_cast<const Owner&>(o).vertexIds()) {
      // The second argument opens erased records too, so they are saved with the rest and keep
      // their place in the order.
      OdDbObjectPtr r = id.openObject(OdDb::kForRead, true);
      // A polyface mesh lists vertices and face records together in vertexIds(), so each key picks
      // out its own class here.
      if (r.isNull() || !r->isKindOf(R::desc())) continue;
      Json j{{"handle", handleText(id)}};
      // The chain is that of R, not of the record's own class, so a record of a derived class
      // gives the keys of R and its bases.
      j.update(saveKeys(*r, chainOf(R::desc()), ctx));
      out.push_back(j);
    }
    return out;
  };
  // Gathers the handles the records give without creating any record; a null handle is left out of
  // the list.
  auto handles = [](const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.expected("an array of records", j);
    const std::string k = ctx.key();
    std::vector<OdDbHandle> out;
    for (size_t i = 0; i < j.size(); ++i) {
      OdDbHandle h = nestedHandle(j[i], ctx, elementKey(k, i));
      if (!h.isNull()) out.push_back(h);
    }
    // elementKey has moved the context's key to a single record; putting it back makes later
    // messages name the whole list.
    ctx.setKey(k);
    return out;
  };
  auto load = [append](OdRxObject& o, const Json& j, LoadContext& ctx) {
    auto& owner = static_cast<Owner&>(o);
    const std::string k = ctx.key();
    if (!j.is_array()) ctx.expected("an array of records", j);
    for (size_t i = 0; i < j.size(); ++i) {
      OdDbHandle h = nestedHandle(j[i], ctx, elementKey(k, i));
      OdSmartPtr<R> record = R::createObject();
      // The record joins its mesh, under the handle from the file, before its keys are loaded, so
      // the setters work on an object that already has an owner. The handle is spent here, which
      // is why loadKeys is told about that key separately.
      applySetter(ctx, [&] { (owner.*append)(record.get(), h); });
      loadKeys(*record, j[i], chainOf(R::desc()), ctx, elementKey(k, i), {"handle"});
    }
    ctx.setKey(k);
  };
  FieldBinding f{key, Stage::kFields, save, load, handles};
  f.handlesPacked = [](std::string_view p, std::vector<OdDbHandle>& out) { return packedNestedHandles(p, false, out); };
  f.write = [](const OdRxObject& o, SaveContext& ctx, std::string& out) {
    // Worked out once for each pair of Owner and R, not for every mesh written.
    static const std::vector<const ClassBinding*> chain = chainOf(R::desc());
    writeRecords(out, static_cast<const Owner&>(o).vertexIds(), chain, ctx, R::desc());
  };
  // As load, without a JSON value made of the records.
  f.loadPacked = [append](OdRxObject& o, std::string_view p, LoadContext& ctx) {
    PackedReader a;
    // False comes before anything is appended, so the JSON loader can start on an untouched mesh
    // and give the refusal.
    if (!a.array(p)) return false;
    auto& owner = static_cast<Owner&>(o);
    const std::string k = ctx.key();
    loadPackedRecords<R>(a, ctx, k, [&](R* r, const OdDbHandle& h) { return (owner.*append)(r, h); });
    return true;
  };
  return f;
}

using PF = OdDbPolyFaceMesh;
// Both keys read the same vertexIds() list and split it by class, so each keeps its own order but
// how vertices and faces were interleaved is not saved.
const ClassRegistration kPolyFaceMesh{{
    "OdDbPolyFaceMesh",
    {
        records<PF, OdDbPolyFaceMeshVertex>("vertices", &PF::appendVertex),
        records<PF, OdDbFaceRecord>("faces", &PF::appendFaceRecord),
    },
}};

using PM = OdDbPolygonMesh;
// The closed flags have no setter taking a boolean, so a lambda picks between the make-closed and
// make-open calls. Sizes and densities are held to the signed 16-bit range.
const ClassRegistration kPolygonMesh{{
    "OdDbPolygonMesh",
    {
        enumeration<PM, OdDb::PolyMeshType>("polyMeshType", &PM::polyMeshType, &PM::setPolyMeshType, OdDb::kSimpleMesh,
                                            OdDb::kBezierSurfaceMesh),
        integer<PM>("mSize", &PM::mSize, &PM::setMSize, -32768, 32767),
        integer<PM>("nSize", &PM::nSize, &PM::setNSize, -32768, 32767),
        boolean<PM>("isMClosed", &PM::isMClosed, [](PM& m, bool on) { on ? m.makeMClosed() : m.makeMOpen(); }),
        boolean<PM>("isNClosed", &PM::isNClosed, [](PM& m, bool on) { on ? m.makeNClosed() : m.makeNOpen(); }),
        integer<PM>("mSurfaceDensity", &PM::mSurfaceDensity, &PM::setMSurfaceDensity, -32768, 32767),
        integer<PM>("nSurfaceDensity", &PM::nSurfaceDensity, &PM::setNSurfaceDensity, -32768, 32767),
        records<PM, OdDbPolygonMeshVertex>("vertices", &PM::appendVertex),
    },
}};

using SD = OdDbSubDMesh;
std::vector<OdGePoint3d> subDVertices(const SD& m) {
  OdGePoint3dArray points;
  m.getVertices(points);
  return std::vector<OdGePoint3d>(points.begin(), points.end());
}
// Hands back the SDK's result, so a vertex list it refuses is not lost silently.
OdResult setSubDVertices(SD& m, const std::vector<OdGePoint3d>& list) {
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : list) points.append(p);
  return m.setVertices(points);
}
// Faces are a list of lists, as in [[0,1,2],[0,2,3]], each number from 0 to INT32_MAX.
const ClassRegistration kSubDMesh{{
    "OdDbSubDMesh",
    {
        sequence<SD>("vertices", subDVertices, setSubDVertices, Point3dCodec{}),
        sequence<SD>("faces", &SD::faces, &SD::setFaces, SequenceCodec<IntCodec>{IntCodec{0, INT32_MAX}}),
    },
}};

}  // namespace
}  // namespace vnhost::json
