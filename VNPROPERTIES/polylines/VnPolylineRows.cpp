#include "polylines/VnPolylineRows.h"

namespace {
const VnChoice kEnabledDisabledEntries[] = {{"Enabled", 1}, {"Disabled", 0}};
}
const VnChoiceList kVnEnabledDisabled = vnChoices(kEnabledDisabledEntries);
