#pragma once
// A solid recorded as a pyramid: the radius mode of the whole module ("Corner" or "Side") in which its radii are
// shown and taken, its sides, height and rotation; the pyramid's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnPyramidPE : public VnPrimitivePE<CVnPyramidPE> {
  OD_RX_DECLARE_MEMBERS(CVnPyramidPE);

 public:
  static const VnDynamicTable& dynamicRows();
  // The radius mode of every pyramid: true "Corner" (the stored corner distance), false "Side" (the distance to
  // the middle of a side). "Side" at load and again at each start-up.
  static bool m_IsInscribed;
};

class CVnPyramidInfo : public VnPrimitiveInfo<CVnPyramidInfo, CVnPyramid> {
 public:
  static void printLines(CVnPyramid* pyramid, VnPrintOut& out);
};
