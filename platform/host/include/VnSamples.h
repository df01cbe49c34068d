#pragma once
// Sample objects: a drawing with objects of every class the drawing file knows, in states away from the SDK's
// defaults, with the records they refer to. The demo drawing is made from it, and sweeps over the module run
// on it.
#include <string>
#include <vector>

#include "VnHost.h"
#include "VnHostJson.h"

namespace vnhost {

// The sample drawing as a drawing file: records and objects with handles of their own, in a working plane
// turned 30 degrees about Z and moved off the origin, with the annotation scale 1:2 current.
VN_HOST_API Json sampleDrawingDocument();
// That file, loaded.
VN_HOST_API Drawing makeSampleDrawing();
// The SDK classes the sample drawing has objects of, in the order they first occur; the classes of nested
// objects (vertices) and of the default records among them.
VN_HOST_API std::vector<std::string> sampleClasses();

}  // namespace vnhost
