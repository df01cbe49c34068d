#pragma once
// The helix: axis point, constraint, height, turns, pitch, radii, twist, slope and length, with the rules of a flat
// helix, whose pitch runs across the radii; and its printer.
#include "DbHelix.h"
#include "module/VnEntityPE.h"

class CVnHelixPE : public VnPropertyPE<CVnHelixPE, CVnEntityPE, OdDbHelix> {
  OD_RX_DECLARE_MEMBERS(CVnHelixPE);

 public:
  static constexpr const char* kClassKey = "Helix";
  static VnRowTable rows();
};

class CVnHelixInfo : public VnPrinter<CVnHelixInfo, OdDbHelix> {
 public:
  void printBody(OdDbHelix* helix, VnPrintOut& out);
};
