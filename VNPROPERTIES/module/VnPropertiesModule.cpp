#include "module/VnPropertiesModule.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#define VN_EXPORT extern "C" __attribute__((visibility("default")))

OdRxModule* g_pSingletonModule = nullptr;

namespace {
// The orders start-up and shut-down keep, over every class the module may serve.

// Extensions attached before the module's run-time classes are registered, then those attached after.
const char* const kFirstPass[] = {"OdDb2LineAngularDimension",
                                  "OdDb2dPolyline",
                                  "OdDb3dPolyline",
                                  "OdDb3dSolid",
                                  "OdDb3PointAngularDimension",
                                  "OdDbAlignedDimension",
                                  "OdDbArcAlignedText",
                                  "OdDbArcDimension",
                                  "OdDbArc",
                                  "OdDbAttributeDefinition",
                                  "OdDbAttribute",
                                  "OdDbBlockReference",
                                  "OdDbBody",
                                  "OdDbCircle",
                                  "OdDbDiametricDimension",
                                  "OdDbDimension",
                                  "OdDbEllipse",
                                  "OdDbEntity",
                                  "OdDbExtrudedSurface",
                                  "OdDbViewportTableRecord",
                                  "OdDbViewTableRecord",
                                  "OdDbFace",
                                  "OdDbFcf",
                                  "OdDbHatch",
                                  "OdDbLeader",
                                  "OdDbLine",
                                  "OdDbMInsertBlock",
                                  "OdDbMline",
                                  "OdDbMText",
                                  "OdDbOle2Frame",
                                  "OdDbOrdinateDimension",
                                  "OdDbSurface",
                                  "OdDbPlaneSurface",
                                  "OdDbLoftedSurface",
                                  "OdDbPoint",
                                  "OdDbPolyFaceMesh",
                                  "OdDbPolygonMesh",
                                  "OdDbSubDMesh",
                                  "OdDbPolyline",
                                  "OdDbProxyEntity",
                                  "OdDbRadialDimensionLarge",
                                  "OdDbRadialDimension",
                                  "OdDbRasterImage",
                                  "OdDbWipeout",
                                  "OdDbPdfReference",
                                  "OdDbDgnReference",
                                  "OdDbRay",
                                  "OdDbRegion",
                                  "OdDbRotatedDimension",
                                  "OdDbShape",
                                  "OdDbSolid",
                                  "OdDbSpline",
                                  "OdDbTable",
                                  "OdDbText",
                                  "OdDbTrace",
                                  "OdDbVertex",
                                  "OdDbViewport",
                                  "OdDbXline",
                                  "OdDbHelix",
                                  "OdDbRevolvedSurface",
                                  "OdDbSweptSurface",
                                  "OdDbLight",
                                  "OdDbMLeader"};
const char* const kSecondPass[] = {"OdDbTextStyleTableRecord", "OdDbTableStyle",          "OdDbDimStyleTableRecord",
                                   "OdDbMlineStyle",           "OdDbLinetypeTableRecord", "OdDbLayerTableRecord"};
// Shut-down detaches the first pass in its order but for the multileader, which goes right after the
// wipeout, then the second pass.
const char* const kDetachMovedClass = "OdDbMLeader";
const char* const kDetachMovedAfter = "OdDbWipeout";
const char* const kPrinters[] = {"OdDb2dPolyline",
                                 "OdDb2LineAngularDimension",
                                 "OdDb3dPolyline",
                                 "OdDb3dSolid",
                                 "OdDb3PointAngularDimension",
                                 "OdDbAlignedDimension",
                                 "OdDbArcDimension",
                                 "OdDbArc",
                                 "OdDbAttributeDefinition",
                                 "OdDbAttribute",
                                 "OdDbBlockReference",
                                 "OdDbBody",
                                 "OdDbCircle",
                                 "OdDbDiametricDimension",
                                 "OdDbEllipse",
                                 "OdDbEntity",
                                 "OdDbExtrudedSurface",
                                 "OdDbFace",
                                 "OdDbFcf",
                                 "OdDbHatch",
                                 "OdDbLeader",
                                 "OdDbLine",
                                 "OdDbMline",
                                 "OdDbMText",
                                 "OdDbOle2Frame",
                                 "OdDbOrdinateDimension",
                                 "OdDbSurface",
                                 "OdDbPlaneSurface",
                                 "OdDbLoftedSurface",
                                 "OdDbPoint",
                                 "OdDbPolyFaceMesh",
                                 "OdDbPolygonMesh",
                                 "OdDbSubDMesh",
                                 "OdDbPolyline",
                                 "OdDbProxyEntity",
                                 "OdDbRadialDimensionLarge",
                                 "OdDbRadialDimension",
                                 "OdDbRasterImage",
                                 "OdDbMLeader",
                                 "OdDbPdfReference",
                                 "OdDbDgnReference",
                                 "OdDbRay",
                                 "OdDbRegion",
                                 "OdDbRotatedDimension",
                                 "OdDbShape",
                                 "OdDbSolid",
                                 "OdDbSpline",
                                 "OdDbTable",
                                 "OdDbText",
                                 "OdDbTrace",
                                 "OdDbVertex",
                                 "OdDbViewport",
                                 "OdDbXline",
                                 "OdDbHelix",
                                 "OdDbRevolvedSurface",
                                 "OdDbSweptSurface",
                                 "OdDbLight"};
// Run-time classes: the bases, the concrete classes, the multileader's, and the primitives' last of all.
const char* const kBases[] = {"CVnEntityPE",      "CVnDimensionPE",       "CVnSurfacePE",
                              "CVnRasterImagePE", "CVnDimension1ArrowPE", "CVnDimension2ArrowPE"};
const char* const kBasesUnregistered[] = {"CVnDimension1ArrowPE", "CVnDimension2ArrowPE", "CVnRasterImagePE",
                                          "CVnSurfacePE",         "CVnDimensionPE",       "CVnEntityPE"};
const char* const kConcrete[] = {"CVn2dPolylinePE",
                                 "CVn2LineAngularDimensionPE",
                                 "CVn3dPolylinePE",
                                 "CVn3dSolidPE",
                                 "CVn3PointAngularDimensionPE",
                                 "CVnAlignedDimensionPE",
                                 "CVnArcAlignedTextPE",
                                 "CVnArcDimensionPE",
                                 "CVnArcPE",
                                 "CVnAttributeDefinitionPE",
                                 "CVnAttributePE",
                                 "CVnBlockReferencePE",
                                 "CVnBodyPE",
                                 "CVnCirclePE",
                                 "CVnDgnReferencePE",
                                 "CVnDiametricDimensionPE",
                                 "CVnEllipsePE",
                                 "CVnExtrudedSurfacePE",
                                 "CVnFacePE",
                                 "CVnFcfPE",
                                 "CVnGroupPE",
                                 "CVnHatchPE",
                                 "CVnHelixPE",
                                 "CVnLayerPE",
                                 "CVnLeaderPE",
                                 "CVnLightPE",
                                 "CVnLinePE",
                                 "CVnLoftedSurfacePE",
                                 "CVnMInsertBlockPE",
                                 "CVnMlinePE",
                                 "CVnMTextPE",
                                 "CVnOle2FramePE",
                                 "CVnOrdinateDimensionPE",
                                 "CVnPdfReferencePE",
                                 "CVnPlaneSurfacePE",
                                 "CVnPointPE",
                                 "CVnPolyFaceMeshPE",
                                 "CVnPolygonMeshPE",
                                 "CVnPolylinePE",
                                 "CVnProxyEntityPE",
                                 "CVnRadialDimensionLargePE",
                                 "CVnRadialDimensionPE",
                                 "CVnRayPE",
                                 "CVnRegionPE",
                                 "CVnRevolvedSurfacePE",
                                 "CVnRotatedDimensionPE",
                                 "CVnShapePE",
                                 "CVnSolidPE",
                                 "CVnSplinePE_Prop",
                                 "CVnSubDMeshPE",
                                 "CVnSweptSurfacePE",
                                 "CVnTablePE",
                                 "CVnTextPE",
                                 "CVnTracePE",
                                 "CVnVertexPE",
                                 "CVnViewportPE",
                                 "CVnViewportTableRecordPE",
                                 "CVnViewTableRecordPE",
                                 "CVnWipeoutPE",
                                 "CVnXlinePE"};
const char* const kLast[] = {"CVnMLeaderPE"};
const char* const kPrimitives[] = {"CVnBoxPE",       "CVnCylinderPE", "CVnTorusPE",  "CVnWedgePE",   "CVnSweepPE",
                                   "CVnExtrusionPE", "CVnPyramidPE",  "CVnSpherePE", "CVnRevolvePE", "CVnLoftPE"};

template <size_t N>
int positionIn(const char* const (&list)[N], const char* name) {
  for (size_t i = 0; i < N; ++i)
    if (std::strcmp(list[i], name) == 0) return static_cast<int>(i);
  return -1;
}

// The served classes found in the list, in the list's order.
template <size_t N, class Name>
std::vector<VnWiring> inOrder(const std::vector<VnWiring>& served, const char* const (&list)[N], Name name) {
  std::vector<VnWiring> out;
  for (size_t i = 0; i < N; ++i)
    for (const auto& w : served)
      if (std::strcmp(name(w), list[i]) == 0) out.push_back(w);
  return out;
}
const char* sdkName(const VnWiring& w) {
  return w.sdkName;
}
const char* rxName(const VnWiring& w) {
  return w.extensionName;
}

std::vector<VnWiring> detachOrder(const std::vector<VnWiring>& served) {
  std::vector<const char*> order;
  for (const char* c : kFirstPass) {
    if (std::strcmp(c, kDetachMovedClass) == 0) continue;
    order.push_back(c);
    if (std::strcmp(c, kDetachMovedAfter) == 0) order.push_back(kDetachMovedClass);
  }
  order.insert(order.end(), std::begin(kSecondPass), std::end(kSecondPass));
  std::vector<VnWiring> out;
  for (const char* c : order)
    for (const auto& w : served)
      if ((w.kind == VnServeKind::Extension || w.kind == VnServeKind::Record) && std::strcmp(w.sdkName, c) == 0)
        out.push_back(w);
  return out;
}

void attach(OdRxClass* sdkClass, OdRxClass* key, OdRxObject* x) {
  // The extension it replaces is released with the returned pointer.
  sdkClass->addX(key, x);
}

template <size_t N>
void registerIn(const std::vector<VnWiring>& served, const char* const (&list)[N]) {
  for (const auto& w : inOrder(served, list, rxName))
    if (w.rxInit) w.rxInit();
}
template <size_t N>
void unregisterIn(const std::vector<VnWiring>& served, const char* const (&list)[N]) {
  for (const auto& w : inOrder(served, list, rxName))
    if (w.rxUninit) w.rxUninit();
}

template <class Extension, VnServeKind K>
constexpr void (*rxInitOf())() {
  if constexpr (K == VnServeKind::Record)
    return nullptr;
  else
    return &Extension::rxInit;
}
template <class Extension, VnServeKind K>
constexpr void (*rxUninitOf())() {
  if constexpr (K == VnServeKind::Record)
    return nullptr;
  else
    return &Extension::rxUninit;
}
}  // namespace

std::vector<VnWiring> CVnPropertiesModule::wiring() {
  return {
#define VN_SERVED(folder, Sdk, Extension, Printer, Kind) \
  {#Sdk,                                                 \
   Sdk::desc(),                                          \
   #Extension,                                           \
   m_##Extension.extensionObject(),                      \
   m_##Extension.printerObject(),                        \
   VnServeKind::Kind,                                    \
   rxInitOf<Extension, VnServeKind::Kind>(),             \
   rxUninitOf<Extension, VnServeKind::Kind>()},
#include "module/VnServedClasses.inc"
#undef VN_SERVED
  };
}

void CVnPropertiesModule::initApp() {
  CVnPropertyBase::rxInit();
  CVnPropertyPEClassFactory::create();
  vnStartTranslationCache();

  std::vector<VnWiring> served = wiring();
  auto underBase = [](const std::vector<VnWiring>& list) {
    for (const auto& w : list)
      if (w.kind == VnServeKind::Extension || w.kind == VnServeKind::Record)
        attach(w.sdkClass, CVnPropertyBase::desc(), w.extension);
  };
  underBase(inOrder(served, kFirstPass, sdkName));
  registerIn(served, kBases);
  registerIn(served, kConcrete);
  registerIn(served, kLast);
  underBase(inOrder(served, kSecondPass, sdkName));

  CVnPrintObjectInfoPE::rxInit();
  for (const auto& w : inOrder(served, kPrinters, sdkName))
    if (w.printer) attach(w.sdkClass, CVnPrintObjectInfoPE::desc(), w.printer);

  for (const auto& w : served)
    if (w.kind == VnServeKind::OwnKey)
      attach(w.sdkClass, odrxClassDictionary().getAt(OdString(w.extensionName)), w.extension);
  registerIn(served, kPrimitives);
}

void CVnPropertiesModule::uninitApp() {
  std::vector<VnWiring> served = wiring();
  for (const auto& w : detachOrder(served)) w.sdkClass->delX(CVnPropertyBase::desc());
  for (const auto& w : served)
    if (w.kind == VnServeKind::OwnKey) w.sdkClass->delX(odrxClassDictionary().getAt(OdString(w.extensionName)));

  unregisterIn(served, kConcrete);
  unregisterIn(served, kLast);
  unregisterIn(served, kBasesUnregistered);
  CVnPropertyBase::rxUninit();

  for (const auto& w : inOrder(served, kPrinters, sdkName))
    if (w.printer) w.sdkClass->delX(CVnPrintObjectInfoPE::desc());

  CVnPropertyPEClassFactory::destroy();
  CVnPrintObjectInfoPE::rxUninit();
  vnStopTranslationCache();

  unregisterIn(served, kPrimitives);
}

VN_EXPORT OdRxModule* odrxCreateModuleObject(void* sysData, const wchar_t* moduleName) {
  if (!g_pSingletonModule)
    g_pSingletonModule = OdRxMacModule<CVnPropertiesModule, CVnPropertiesModule>::createModule(
        sysData, OdString(moduleName ? moduleName : L""));
  return g_pSingletonModule;
}

VN_EXPORT void odrxGetAPIVersion(int* major, int* minor, int* build, int* revision) {
  *major = 4;
  *minor = 1;
  *build = 1;
  *revision = 0;
}

VN_EXPORT void deleteModuleObject() {
  g_pSingletonModule = nullptr;
}
