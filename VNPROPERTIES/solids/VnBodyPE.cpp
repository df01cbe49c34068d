/*
 * Defines the body extension's run-time class as a child of CVnEntityPE.
 */
#include "solids/VnBodyPE.h"

OD_RX_DEFINE_MEMBERS(CVnBodyPE, CVnEntityPE, "CVnBodyPE")
