/*
 * Hands the property framework two masks that hide inherited Misc rows from wipeouts.
 */
#include "references/VnWipeoutPE.h"

OD_RX_DEFINE_MEMBERS(CVnWipeoutPE, CVnRasterImagePE, "CVnWipeoutPE")

VnAdjustmentTable CVnWipeoutPE::adjustments() {
  static const VnAdjustment kAdjustments[] = {vnMasked("Misc", "Name"), vnMasked("Misc", "Path")};
  return vnAdjustments(kAdjustments);
}
