/*
 * Registers the run-time class for vertex entities and adds no rows.
 */
#include "polylines/VnVertexPE.h"

OD_RX_DEFINE_MEMBERS(CVnVertexPE, CVnEntityPE, "CVnVertexPE")
