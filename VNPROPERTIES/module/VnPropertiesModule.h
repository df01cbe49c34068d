#pragma once
// The module object: one instance of every attached extension and printer, and their registration.
#include <vector>

#include "RxModule.h"
#include "VnArcAlignedTextPE.h"
#include "VnAttributeDefinitionPE.h"
#include "VnAttributePE.h"
#include "VnEntityPE.h"
#include "VnGroupPE.h"
#include "VnLinePE.h"
#include "VnMTextPE.h"
#include "VnPointPE.h"
#include "VnProxyEntityPE.h"
#include "VnTextPE.h"
#include "VnTextStylePE.h"

// One row of the wiring table: where an extension and its printer are attached.
struct VnWiring {
  int row;  // position in the extension passes (1 to 63 first, 64 to 69 second)
  OdRxClass* sdkClass;
  OdRxObject* extension;
  int printerPosition;  // 0: no printer
  OdRxObject* printer;
};

// A run-time class of the module, in registration order.
struct VnRxClass {
  enum Kind { kBase, kConcrete, kLast, kPrimitive };
  const char* name;
  Kind kind;
  int basePosition;  // for bases: position in the unregistration of the bases
  void (*rxInit)();
  void (*rxUninit)();
};

class CVnPropertiesModule : public OdRxModule {
 public:
  void initApp() override;
  void uninitApp() override;

  // The classes whose extensions exist so far, in the table's order.
  std::vector<VnWiring> wiring();
  static const std::vector<VnRxClass>& rxClasses();

 private:
  // Extensions, in member order.
  OdStaticRxObject<CVnArcAlignedTextPE> m_ArcAlignedTextPE;
  OdStaticRxObject<CVnAttributeDefinitionPE> m_AttributeDefinitionPE;
  OdStaticRxObject<CVnAttributePE> m_AttributePE;
  OdStaticRxObject<CVnEntityPE> m_EntityPE;
  OdStaticRxObject<CVnLinePE> m_LinePE;
  OdStaticRxObject<CVnMTextPE> m_MTextPE;
  OdStaticRxObject<CVnPointPE> m_PointPE;
  OdStaticRxObject<CVnProxyEntityPE> m_ProxyEntityPE;
  OdStaticRxObject<CVnTextPE> m_TextPE;
  OdStaticRxObject<CVnTextStylePE> m_TextStylePE;
  // Printers, in member order.
  OdStaticRxObject<CVnAttributeDefinitionInfo> m_AttributeDefinitionInfo;
  OdStaticRxObject<CVnBlockAttributeInfo> m_BlockAttributeInfo;
  OdStaticRxObject<CVnPrintObjectInfoPE> m_PrintObjectInfoPE;
  OdStaticRxObject<CVnLineInfo> m_LineInfo;
  OdStaticRxObject<CVnMTextInfo> m_MTextInfo;
  OdStaticRxObject<CVnPointInfo> m_PointInfo;
  OdStaticRxObject<CVnProxyEntityInfo> m_ProxyEntityInfo;
  OdStaticRxObject<CVnTextInfo> m_TextInfo;
  // Attached under its own class as key.
  OdStaticRxObject<CVnGroupPE> m_GroupPE;
};
