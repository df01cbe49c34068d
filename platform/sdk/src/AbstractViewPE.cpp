/*
 * Supplies the base view's field width and height, zero unless overridden.
 */
#include "AbstractViewPE.h"

OD_RX_DEFINE_MEMBERS_NOCTOR(OdAbstractViewPE, OdRxObject, "OdAbstractViewPE")

double OdAbstractViewPE::fieldWidth(const OdRxObject*) const {
  return 0.0;
}
double OdAbstractViewPE::fieldHeight(const OdRxObject*) const {
  return 0.0;
}
