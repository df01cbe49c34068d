#pragma once
// What vnhost prints for a person. Numbers of palette values take the drawing's precision.
#include <ostream>
#include <string>
#include <vector>

#include "VnHost.h"

namespace vnhostcli {

// The palette of one object as a table grouped by category.
void paletteText(std::ostream& out, const OdDbDatabase* db, const vnhost::PaletteObject& object);
// The listing of one object: labelled lines, values in the drawing's units.
void listingText(std::ostream& out, const OdDbDatabase* db, const vnhost::ListedObject& object);
std::string setText(const OdDbDatabase* db, const vnhost::SetOutcome& outcome);
std::string actionText(const OdDbDatabase* db, const vnhost::ActionOutcome& outcome);
std::string matchpropText(const std::vector<vnhost::MatchTarget>& targets);
std::string sdkErrorText(const vnhost::SdkErrorInfo& error);
// What the drawing is, before the demo: its working plane and annotation scale. name is the file, or empty for
// the built-in demo drawing.
std::string drawingBanner(const OdDbDatabase* db, const std::string& name);

}  // namespace vnhostcli
