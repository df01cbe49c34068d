#pragma once
// The host's JSON forms: values, colours and transparencies as the drawing file and the --json output write them.
#include <nlohmann/json.hpp>
#include <vector>

#include "HostApplication.h"
#include "VnHost.h"

namespace vnhost {

// Keys keep the order they are written in.
using Json = nlohmann::ordered_json;

// A double; NaN and infinities as the strings "nan", "inf" and "-inf", which JSON numbers cannot hold.
VN_HOST_API Json doubleToJson(double d);
// Numbers and those three strings; false for anything else.
VN_HOST_API bool doubleFromJson(const Json& j, double& out);

// "ByLayer", "ByBlock", "None", an index number or [r,g,b].
VN_HOST_API Json colorToJson(const OdCmColor& color);
VN_HOST_API bool colorFromJson(const Json& j, OdCmColor& out);
// "ByLayer", "ByBlock" or the alpha number.
VN_HOST_API Json transparencyToJson(const OdCmTransparency& t);
VN_HOST_API bool transparencyFromJson(const Json& j, OdCmTransparency& out);

// null for the empty variant, otherwise {"type":N, ...}.
VN_HOST_API Json variantToJson(const CVnVariant& v);
VN_HOST_API Json sdkErrorToJson(const SdkErrorInfo& e);
VN_HOST_API Json rowToJson(const PaletteRow& row);
VN_HOST_API Json paletteObjectToJson(const PaletteObject& object);
// Appends the compact text of paletteObjectToJson(object), made without building the document.
VN_HOST_API void writePaletteObjectJson(std::string& out, const PaletteObject& object);
VN_HOST_API Json listedObjectToJson(const ListedObject& object);
// Appends the compact text of listedObjectToJson(object), made without building the document.
VN_HOST_API void writeListedObjectJson(std::string& out, const ListedObject& object);
// The value one print operation received.
VN_HOST_API Json printValueToJson(const CVnPrintLine& line);

// The documents of the commands.
VN_HOST_API Json paletteToJson(const std::vector<PaletteObject>& objects);
VN_HOST_API Json setOutcomeToJson(const SetOutcome& outcome);
VN_HOST_API Json actionOutcomeToJson(const ActionOutcome& outcome);
VN_HOST_API Json listingToJson(const std::vector<ListedObject>& objects);
VN_HOST_API Json matchpropToJson(const std::vector<MatchTarget>& targets);

// A JSON text parsed with the drawing file's limits and refusals: BadInput naming source and the place for a text
// that is no JSON or not UTF-8, holds a NUL, a number a double cannot hold or a key given twice in one object,
// nests deeper than 64 levels or is larger than 256 MB. The host's own catalogues read their files through it.
VN_HOST_API Json parseJsonText(const std::string& text, const std::string& source);

// The host's hatch-pattern catalogue: {"imperial": {"predefined": [PATTERN...], "custom": [...]}, "metric": {...}},
// PATTERN {"name": ..., "lines": [{"angle", "basePoint", "offset", "dashes"}]}; BadInput for any other form.
VN_HOST_API HatchPatternService::Catalogue patternCatalogueFromJson(const Json& j);
// Reads such a file and puts it in place of the host's catalogue.
VN_HOST_API void loadPatternCatalogueFile(const std::string& path);

}  // namespace vnhost
