/*
 * Defines the run-time class members of CVnAttributePE and adds no rows.
 */
#include "text/VnAttributePE.h"

OD_RX_DEFINE_MEMBERS(CVnAttributePE, CVnEntityPE, "CVnAttributePE")
