#pragma once
// What vnhost prints for a person.
#include <string>
#include <vector>

#include "VnHost.h"

namespace vnhostcli {

// The palette of each object as a table grouped by category.
std::string paletteText(const std::vector<vnhost::PaletteObject>& objects);
// The listing: labelled lines, values in the drawing's units.
std::string listingText(const OdDbDatabase* db, const std::vector<vnhost::ListedObject>& objects);
std::string setText(const vnhost::SetOutcome& outcome);
std::string actionText(const vnhost::ActionOutcome& outcome);
std::string matchpropText(const std::vector<vnhost::MatchTarget>& targets);
std::string sdkErrorText(const vnhost::SdkErrorInfo& error);

}  // namespace vnhostcli
