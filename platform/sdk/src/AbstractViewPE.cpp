#include "AbstractViewPE.h"

OD_RX_DEFINE_MEMBERS_NOCTOR(OdAbstractViewPE, OdRxObject, "OdAbstractViewPE")
