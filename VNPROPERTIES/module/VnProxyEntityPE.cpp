/*
 * Registers the proxy entity's property class with the run-time type system.
 */
#include "module/VnProxyEntityPE.h"

OD_RX_DEFINE_MEMBERS(CVnProxyEntityPE, CVnEntityPE, "CVnProxyEntityPE")
