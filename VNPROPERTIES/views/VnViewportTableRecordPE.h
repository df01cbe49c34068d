#pragma once
// Model view tiles: the drawing's current settings under "General", the plot-style rows, the tile's view and
// coordinate-system rows, and the drawing's current annotation scale.
#include "DbViewportTableRecord.h"
#include "module/VnPropertyPE.h"

class CVnViewportTableRecordPE
    : public VnPropertyPE<CVnViewportTableRecordPE, CVnPropertyPEImpl, OdDbViewportTableRecord> {
  OD_RX_DECLARE_MEMBERS(CVnViewportTableRecordPE);

 public:
  static constexpr const char* kClassKey = "ViewportTableRecord";
  static VnRowTable rows();
  static const VnDynamicTable& dynamicRows();
};
