/*
 * Holds the single definition of the refusal texts whose addresses the shared underlay row
 * templates use.
 */
#include "references/VnUnderlayRows.h"

namespace vnunderlay {
const VnRefusalText kWidthRefused{"Invalid value for property Width", "Error"};
const VnRefusalText kHeightRefused{"Invalid value for property Height", "Error"};
const VnRefusalText kScaleRefused{"Invalid argument scaleFactor in ScaleFactor property?", "Error"};
}  // namespace vnunderlay
