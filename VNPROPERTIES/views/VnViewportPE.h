#pragma once
// Layout viewports: the view, display, scale, coordinate-system and annotation rows in the entity form or, when
// the palette shows the document in tile form, the tile form with the plot-style rows; match properties; and the
// printer.
#include "DbViewport.h"
#include "module/VnEntityPE.h"

class CVnViewportPE : public VnPropertyPE<CVnViewportPE, CVnEntityPE, OdDbViewport> {
  OD_RX_DECLARE_MEMBERS(CVnViewportPE);

 public:
  static constexpr const char* kClassKey = "Viewport";
  static VnRowTable rows();
  static const VnDynamicTable& dynamicRows();
};

class CVnViewportInfo : public VnPrinter<CVnViewportInfo, OdDbViewport> {
 public:
  void printBody(OdDbViewport* viewport, VnPrintOut& out);
};
