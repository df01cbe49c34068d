#pragma once
// A light: its name, kind, state, shadows, intensity, colour and glyph; its position and, when the drawing counts
// it as targeted, its target; its attenuation; the details of its rendered shadow. No common entity rows.
#include "DbLight.h"
#include "module/VnPropertyPE.h"

class CVnLightPE : public VnPropertyPE<CVnLightPE, CVnPropertyPEImpl, OdDbLight> {
  OD_RX_DECLARE_MEMBERS(CVnLightPE);

 public:
  static constexpr const char* kClassKey = "Light";
  static VnRowTable rows();
  static const VnDynamicTable& dynamicRows();
};

// A light's listing is the header every object gets.
class CVnLightInfo : public CVnPrintObjectInfoPE {};
