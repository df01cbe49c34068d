#include "VnPropertiesModule.h"

#include <algorithm>

#define VN_EXPORT extern "C" __attribute__((visibility("default")))

OdRxModule* g_pSingletonModule = nullptr;

std::vector<VnWiring> CVnPropertiesModule::wiring() {
  // row, SDK class, extension, printer position, printer
  return {
      {7, OdDbArcAlignedText::desc(), &m_ArcAlignedTextPE, 0, nullptr},
      {10, OdDbAttributeDefinition::desc(), &m_AttributeDefinitionPE, 9, &m_AttributeDefinitionInfo},
      {11, OdDbAttribute::desc(), &m_AttributePE, 10, &m_BlockAttributeInfo},
      {18, OdDbEntity::desc(), &m_EntityPE, 16, &m_PrintObjectInfoPE},
      {26, OdDbLine::desc(), &m_LinePE, 22, &m_LineInfo},
      {29, OdDbMText::desc(), &m_MTextPE, 24, &m_MTextInfo},
      {35, OdDbPoint::desc(), &m_PointPE, 30, &m_PointInfo},
      {40, OdDbProxyEntity::desc(), &m_ProxyEntityPE, 35, &m_ProxyEntityInfo},
      {54, OdDbText::desc(), &m_TextPE, 49, &m_TextInfo},
      {64, OdDbTextStyleTableRecord::desc(), &m_TextStylePE, 0, nullptr},
  };
}

const std::vector<VnRxClass>& CVnPropertiesModule::rxClasses() {
  static const std::vector<VnRxClass> classes = {
      {"CVnEntityPE", VnRxClass::kBase, 6, &CVnEntityPE::rxInit, &CVnEntityPE::rxUninit},
      {"CVnArcAlignedTextPE", VnRxClass::kConcrete, 0, &CVnArcAlignedTextPE::rxInit, &CVnArcAlignedTextPE::rxUninit},
      {"CVnAttributeDefinitionPE", VnRxClass::kConcrete, 0, &CVnAttributeDefinitionPE::rxInit,
       &CVnAttributeDefinitionPE::rxUninit},
      {"CVnAttributePE", VnRxClass::kConcrete, 0, &CVnAttributePE::rxInit, &CVnAttributePE::rxUninit},
      {"CVnGroupPE", VnRxClass::kConcrete, 0, &CVnGroupPE::rxInit, &CVnGroupPE::rxUninit},
      {"CVnLinePE", VnRxClass::kConcrete, 0, &CVnLinePE::rxInit, &CVnLinePE::rxUninit},
      {"CVnMTextPE", VnRxClass::kConcrete, 0, &CVnMTextPE::rxInit, &CVnMTextPE::rxUninit},
      {"CVnPointPE", VnRxClass::kConcrete, 0, &CVnPointPE::rxInit, &CVnPointPE::rxUninit},
      {"CVnProxyEntityPE", VnRxClass::kConcrete, 0, &CVnProxyEntityPE::rxInit, &CVnProxyEntityPE::rxUninit},
      {"CVnTextPE", VnRxClass::kConcrete, 0, &CVnTextPE::rxInit, &CVnTextPE::rxUninit},
  };
  return classes;
}

namespace {
constexpr int kFirstPassEnd = 63;

void attach(OdRxClass* sdkClass, OdRxClass* key, OdRxObject* x) {
  // The extension it replaces is released with the returned pointer.
  sdkClass->addX(key, x);
}

template <class Pred>
void registerWhere(Pred pred) {
  for (const auto& c : CVnPropertiesModule::rxClasses())
    if (pred(c)) c.rxInit();
}

// Detaching order: the first pass without the multileader, the multileader, the rest.
double detachRank(int row) {
  return row == 63 ? 44.5 : row;
}
}  // namespace

void CVnPropertiesModule::initApp() {
  CVnPropertyBase::rxInit();
  CVnPropertyPEClassFactory::create();

  std::vector<VnWiring> rows = wiring();
  std::stable_sort(rows.begin(), rows.end(), [](const VnWiring& a, const VnWiring& b) { return a.row < b.row; });
  for (const auto& w : rows)
    if (w.row <= kFirstPassEnd) attach(w.sdkClass, CVnPropertyBase::desc(), w.extension);

  registerWhere([](const VnRxClass& c) { return c.kind == VnRxClass::kBase; });
  registerWhere([](const VnRxClass& c) { return c.kind == VnRxClass::kConcrete; });
  registerWhere([](const VnRxClass& c) { return c.kind == VnRxClass::kLast; });

  for (const auto& w : rows)
    if (w.row > kFirstPassEnd) attach(w.sdkClass, CVnPropertyBase::desc(), w.extension);

  CVnPrintObjectInfoPE::rxInit();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const VnWiring& a, const VnWiring& b) { return a.printerPosition < b.printerPosition; });
  for (const auto& w : rows)
    if (w.printer) attach(w.sdkClass, CVnPrintObjectInfoPE::desc(), w.printer);

  attach(OdDbGroup::desc(), CVnGroupPE::desc(), &m_GroupPE);
  registerWhere([](const VnRxClass& c) { return c.kind == VnRxClass::kPrimitive; });
}

void CVnPropertiesModule::uninitApp() {
  std::vector<VnWiring> rows = wiring();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const VnWiring& a, const VnWiring& b) { return detachRank(a.row) < detachRank(b.row); });
  for (const auto& w : rows) w.sdkClass->delX(CVnPropertyBase::desc());
  OdDbGroup::desc()->delX(CVnGroupPE::desc());

  const auto& classes = rxClasses();
  for (const auto& c : classes)
    if (c.kind == VnRxClass::kConcrete) c.rxUninit();
  for (const auto& c : classes)
    if (c.kind == VnRxClass::kLast) c.rxUninit();
  std::vector<VnRxClass> bases;
  std::copy_if(classes.begin(), classes.end(), std::back_inserter(bases),
               [](const VnRxClass& c) { return c.kind == VnRxClass::kBase; });
  std::stable_sort(bases.begin(), bases.end(),
                   [](const VnRxClass& a, const VnRxClass& b) { return a.basePosition < b.basePosition; });
  for (const auto& c : bases) c.rxUninit();
  CVnPropertyBase::rxUninit();

  std::stable_sort(rows.begin(), rows.end(),
                   [](const VnWiring& a, const VnWiring& b) { return a.printerPosition < b.printerPosition; });
  for (const auto& w : rows)
    if (w.printer) w.sdkClass->delX(CVnPrintObjectInfoPE::desc());

  CVnPropertyPEClassFactory::destroy();
  CVnPrintObjectInfoPE::rxUninit();

  for (const auto& c : classes)
    if (c.kind == VnRxClass::kPrimitive) c.rxUninit();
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
