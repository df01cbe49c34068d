/*
 * Brings the runtime class system up and down, counting its users. The first odInitialize creates
 * the root classes and the module class, runs the class table from top to bottom, and attaches the
 * solid shape extension to the solid class. Further calls only raise the count. The odUninitialize
 * call that matches the first start undoes those steps in reverse. Descriptors are global state,
 * so code that uses desc(), the class dictionary or the module linker belongs between the two
 * calls.
 */
#include "SdkInit.h"

#include "AbstractViewPE.h"
#include "Db2LineAngularDimension.h"
#include "Db2dPolyline.h"
#include "Db3PointAngularDimension.h"
#include "Db3dPolyline.h"
#include "DbAlignedDimension.h"
#include "DbArc.h"
#include "DbArcAlignedText.h"
#include "DbArcDimension.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbCamera.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDiametricDimension.h"
#include "DbDictionary.h"
#include "DbDimStyleTable.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbEntity.h"
#include "DbFace.h"
#include "DbFcf.h"
#include "DbField.h"
#include "DbGroup.h"
#include "DbHatch.h"
#include "DbHelix.h"
#include "DbLayerTable.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "DbOrdinateDimension.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbProxyEntity.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRay.h"
#include "DbRegAppTable.h"
#include "DbRegion.h"
#include "DbRotatedDimension.h"
#include "DbShape.h"
#include "DbSolid.h"
#include "DbSubDMesh.h"
#include "DbSurface.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DbTextStyleTableRecord.h"
#include "DbTrace.h"
#include "DbXline.h"
#include "DbXrecord.h"
#include "ResBuf.h"
#include "Vn3dSolidShape.h"

// The root pair registers OdRxObject and OdRxClass. They are declared here by hand, so a changed
// signature at the definition must be repeated here or the link fails.
void odRxInitRoot();
void odRxUninitRoot();
// The module pair uses the OdRxObject descriptor as parent, so it must run inside the root pair:
// set up after it, taken down before it.
void odRxInitModuleClass();
void odRxUninitModuleClass();

namespace {
// Starts that have not yet been matched by a stop. It is a plain int without a lock, so starts and
// stops must not overlap on different threads.
int g_initCount = 0;

// One class's pair of static registration functions. Keeping both in one entry lets a single table
// drive start and stop, so a class added for one is never forgotten in the other. Since
// newOdRxClass refuses a name that is already registered, a class belongs in the table once, below
// its parent.
struct ClassEntry {
  // Run from the top of the table down, when the entries above are already registered.
  void (*init)();
  // Run from the bottom of the table up, so a class goes while its parent is still registered.
  void (*uninit)();
};

// Parents before children.
const ClassEntry kClasses[] = {
    {&OdResBuf::rxInit, &OdResBuf::rxUninit},
    {&OdDbDatabase::rxInit, &OdDbDatabase::rxUninit},
    {&OdDbObject::rxInit, &OdDbObject::rxUninit},
    {&OdDbDictionary::rxInit, &OdDbDictionary::rxUninit},
    {&OdDbField::rxInit, &OdDbField::rxUninit},
    {&OdDbSymbolTable::rxInit, &OdDbSymbolTable::rxUninit},
    {&OdDbSymbolTableRecord::rxInit, &OdDbSymbolTableRecord::rxUninit},
    {&OdDbLayerTable::rxInit, &OdDbLayerTable::rxUninit},
    {&OdDbLinetypeTable::rxInit, &OdDbLinetypeTable::rxUninit},
    {&OdDbRegAppTable::rxInit, &OdDbRegAppTable::rxUninit},
    {&OdDbBlockTable::rxInit, &OdDbBlockTable::rxUninit},
    {&OdDbBlockTableRecord::rxInit, &OdDbBlockTableRecord::rxUninit},
    {&OdDbLayerTableRecord::rxInit, &OdDbLayerTableRecord::rxUninit},
    {&OdDbLinetypeTableRecord::rxInit, &OdDbLinetypeTableRecord::rxUninit},
    {&OdDbRegAppTableRecord::rxInit, &OdDbRegAppTableRecord::rxUninit},
    {&OdDbEntity::rxInit, &OdDbEntity::rxUninit},
    {&OdDbCurve::rxInit, &OdDbCurve::rxUninit},
    {&OdDbLine::rxInit, &OdDbLine::rxUninit},
    {&OdDbCamera::rxInit, &OdDbCamera::rxUninit},
    {&OdDbPolyFaceMesh::rxInit, &OdDbPolyFaceMesh::rxUninit},
    {&OdDbDimension::rxInit, &OdDbDimension::rxUninit},
    {&OdDbPoint::rxInit, &OdDbPoint::rxUninit},
    {&OdDbProxyEntity::rxInit, &OdDbProxyEntity::rxUninit},
    {&OdDbGroup::rxInit, &OdDbGroup::rxUninit},
    {&OdDbXrecord::rxInit, &OdDbXrecord::rxUninit},
    {&OdDbArcAlignedText::rxInit, &OdDbArcAlignedText::rxUninit},
    {&OdDbTextStyleTable::rxInit, &OdDbTextStyleTable::rxUninit},
    {&OdDbDimStyleTable::rxInit, &OdDbDimStyleTable::rxUninit},
    {&OdDbTextStyleTableRecord::rxInit, &OdDbTextStyleTableRecord::rxUninit},
    {&OdDbDimStyleTableRecord::rxInit, &OdDbDimStyleTableRecord::rxUninit},
    {&OdDbText::rxInit, &OdDbText::rxUninit},
    {&OdDbAttributeDefinition::rxInit, &OdDbAttributeDefinition::rxUninit},
    {&OdDbAttribute::rxInit, &OdDbAttribute::rxUninit},
    {&OdDbMText::rxInit, &OdDbMText::rxUninit},
    {&OdDbPolyline::rxInit, &OdDbPolyline::rxUninit},
    {&OdDbVertex::rxInit, &OdDbVertex::rxUninit},
    {&OdDb2dVertex::rxInit, &OdDb2dVertex::rxUninit},
    {&OdDb2dPolyline::rxInit, &OdDb2dPolyline::rxUninit},
    {&OdDb3dPolylineVertex::rxInit, &OdDb3dPolylineVertex::rxUninit},
    {&OdDb3dPolyline::rxInit, &OdDb3dPolyline::rxUninit},
    {&OdDbSpline::rxInit, &OdDbSpline::rxUninit},
    {&OdDbCircle::rxInit, &OdDbCircle::rxUninit},
    {&OdDbArc::rxInit, &OdDbArc::rxUninit},
    {&OdDbEllipse::rxInit, &OdDbEllipse::rxUninit},
    {&OdDbHelix::rxInit, &OdDbHelix::rxUninit},
    {&OdDbRay::rxInit, &OdDbRay::rxUninit},
    {&OdDbXline::rxInit, &OdDbXline::rxUninit},
    {&OdAbstractViewPE::rxInit, &OdAbstractViewPE::rxUninit},
    {&OdDbAlignedDimension::rxInit, &OdDbAlignedDimension::rxUninit},
    {&OdDbRotatedDimension::rxInit, &OdDbRotatedDimension::rxUninit},
    {&OdDbArcDimension::rxInit, &OdDbArcDimension::rxUninit},
    {&OdDbOrdinateDimension::rxInit, &OdDbOrdinateDimension::rxUninit},
    {&OdDb2LineAngularDimension::rxInit, &OdDb2LineAngularDimension::rxUninit},
    {&OdDb3PointAngularDimension::rxInit, &OdDb3PointAngularDimension::rxUninit},
    {&OdDbDiametricDimension::rxInit, &OdDbDiametricDimension::rxUninit},
    {&OdDbRadialDimension::rxInit, &OdDbRadialDimension::rxUninit},
    {&OdDbRadialDimensionLarge::rxInit, &OdDbRadialDimensionLarge::rxUninit},
    {&OdDbLeader::rxInit, &OdDbLeader::rxUninit},
    {&OdDbFcf::rxInit, &OdDbFcf::rxUninit},
    {&OdDbMLeaderStyle::rxInit, &OdDbMLeaderStyle::rxUninit},
    {&OdDbMLeader::rxInit, &OdDbMLeader::rxUninit},
    {&OdDbBlockReference::rxInit, &OdDbBlockReference::rxUninit},
    {&OdDbMInsertBlock::rxInit, &OdDbMInsertBlock::rxUninit},
    {&OdDbBlockParameter::rxInit, &OdDbBlockParameter::rxUninit},
    {&OdDbBlockFlipParameter::rxInit, &OdDbBlockFlipParameter::rxUninit},
    {&OdDbDynBlockReferenceProperty::rxInit, &OdDbDynBlockReferenceProperty::rxUninit},
    {&OdDbTable::rxInit, &OdDbTable::rxUninit},
    {&OdDbTableStyle::rxInit, &OdDbTableStyle::rxUninit},
    {&OdDbFace::rxInit, &OdDbFace::rxUninit},
    {&OdDbSolid::rxInit, &OdDbSolid::rxUninit},
    {&OdDbTrace::rxInit, &OdDbTrace::rxUninit},
    {&OdDbShape::rxInit, &OdDbShape::rxUninit},
    {&OdDbPolyFaceMeshVertex::rxInit, &OdDbPolyFaceMeshVertex::rxUninit},
    {&OdDbFaceRecord::rxInit, &OdDbFaceRecord::rxUninit},
    {&OdDbPolygonMesh::rxInit, &OdDbPolygonMesh::rxUninit},
    {&OdDbPolygonMeshVertex::rxInit, &OdDbPolygonMeshVertex::rxUninit},
    {&OdDbSubDMesh::rxInit, &OdDbSubDMesh::rxUninit},
    {&OdDbMlineStyle::rxInit, &OdDbMlineStyle::rxUninit},
    {&OdDbMline::rxInit, &OdDbMline::rxUninit},
    {&OdDbHatch::rxInit, &OdDbHatch::rxUninit},
    {&OdDb3dSolid::rxInit, &OdDb3dSolid::rxUninit},
    {&OdDbRegion::rxInit, &OdDbRegion::rxUninit},
    {&OdDbBody::rxInit, &OdDbBody::rxUninit},
    {&OdDbSurface::rxInit, &OdDbSurface::rxUninit},
    {&OdDbExtrudedSurface::rxInit, &OdDbExtrudedSurface::rxUninit},
    {&OdDbLoftedSurface::rxInit, &OdDbLoftedSurface::rxUninit},
    {&OdDbPlaneSurface::rxInit, &OdDbPlaneSurface::rxUninit},
    {&OdDbRevolvedSurface::rxInit, &OdDbRevolvedSurface::rxUninit},
    {&OdDbSweptSurface::rxInit, &OdDbSweptSurface::rxUninit},
    {&CVn3dSolidShapePE::rxInit, &CVn3dSolidShapePE::rxUninit},
    {&CVn3dSolidShape::rxInit, &CVn3dSolidShape::rxUninit},
    {&CVnBox::rxInit, &CVnBox::rxUninit},
    {&CVnCylinder::rxInit, &CVnCylinder::rxUninit},
    {&CVnCone::rxInit, &CVnCone::rxUninit},
    {&CVnPyramid::rxInit, &CVnPyramid::rxUninit},
    {&CVnSphere::rxInit, &CVnSphere::rxUninit},
    {&CVnTorus::rxInit, &CVnTorus::rxUninit},
    {&CVnWedge::rxInit, &CVnWedge::rxUninit},
    {&CVnExtrusion::rxInit, &CVnExtrusion::rxUninit},
    {&CVnRevolve::rxInit, &CVnRevolve::rxUninit},
    {&CVnSweep::rxInit, &CVnSweep::rxUninit},
    {&CVnLoft::rxInit, &CVnLoft::rxUninit},
    {&CVnOtherShape::rxInit, &CVnOtherShape::rxUninit},
};
}  // namespace

// Every call needs its own odUninitialize. Two libraries in one process can each call the pair,
// and the classes stay until the second one has finished.
void odInitialize() {
  // The test sees the count before it is raised: the first call reads 0 and goes on, the second
  // reads 1 and returns. Raising it ahead of the work also makes a nested call during start-up
  // return at once.
  if (g_initCount++ > 0) return;
  // Has to precede everything else, because until it runs OdRxObject::desc() is null and a class
  // registered under it would get no parent, which would make its kind tests against OdRxObject
  // fail.
  odRxInitRoot();
  odRxInitModuleClass();
  // Solids and the extension's key class are both in the table, so the addX call below can run
  // only after this loop; before it, their descriptors would not be there to use.
  for (const auto& c : kClasses) c.init();
  // The host's library records solid primitives for every solid.
  OdDb3dSolid::desc()->addX(CVn3dSolidShapePE::desc(), vnSolidShapeExtension());
}

// Calls beyond the number of starts do nothing, so an extra one is harmless to the count.
void odUninitialize() {
  // At 0 the first test ends the call before the decrement, so the count never goes negative. At 2
  // it drops to 1 and returns; at 1 it drops to 0 and the teardown runs.
  if (g_initCount == 0 || --g_initCount > 0) return;
  // Done while both descriptors are still registered. The result is ignored, so the reference the
  // table held on the extension is dropped at the end of this statement.
  OdDb3dSolid::desc()->delX(CVn3dSolidShapePE::desc());
  // Walking backwards removes children before parents, the mirror of the start.
  for (auto it = std::rbegin(kClasses); it != std::rend(kClasses); ++it) it->uninit();
  // Still needs the registry entry made at start: unregistering a name that is not there throws
  // eNotInitializedYet.
  odRxUninitModuleClass();
  // Last, since the classes above descend from these roots. Afterwards the root descriptors are
  // null again, and the next odInitialize starts from the beginning.
  odRxUninitRoot();
}
