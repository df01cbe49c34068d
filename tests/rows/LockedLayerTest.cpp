// An entity on a locked layer refuses every write, whichever part of the module its row comes from: the host's set
// answers -5001, raises nothing and leaves the drawing as it was, while the row still reads. On the same layer
// unlocked the same write is applied, so the lock is what refuses it.
#include <gtest/gtest.h>

#include "SampleRows.h"
#include "VnHostJson.h"
#include "VnSamples.h"
#include "VnTestSupport.h"

namespace {

struct Case {
  const char* handle;  // a sample object, moved onto the layer "Locked"
  const char* category;
  const char* row;
  CVnVariant value;
  CVnVariant extra;
};

std::vector<Case> cases() {
  return {
      {"2A", "General", "LineColor", CVnVariant(OdCmColor::fromIndex(6)), CVnVariant()},
      {"2A", "Geometry", "Start X", CVnVariant(7.5, true), CVnVariant()},
      {"30", "Text", "Contents", CVnVariant(L"changed"), CVnVariant()},
      {"31", "Text", "Height", CVnVariant(4.5, true), CVnVariant()},
      {"31", "General", "Thickness", CVnVariant(0.75, true), CVnVariant()},
      {"38", "Geometry", "Vertex X", CVnVariant(9.0, true), CVnVariant(0)},
      {"E0", "Geometry", "Radius", CVnVariant(3.25, true), CVnVariant()},
      {"3E", "Fit", "Dim scale overall", CVnVariant(2.5, false), CVnVariant()},
      {"6A", "Lines && Arrows", "Jog location X", CVnVariant(12.0, true), CVnVariant()},
  };
}

// The sample drawing with the objects of the cases on the layer "Locked", locked or not.
vnhost::Drawing drawing(bool locked) {
  vnhost::Json doc = vnhost::sampleDrawingDocument();
  for (vnhost::Json& r : doc["records"])
    if (r.value("name", "") == "Locked") r["isLocked"] = locked;
  for (vnhost::Json& o : doc["objects"])
    for (const Case& c : cases())
      if (o.value("handle", "") == c.handle) o["layer"] = "Locked";
  return vnhost::loadDrawingJson(doc.dump(), "sample drawing");
}

TEST(LockedLayer, RefusesEveryWriteAndKeepsReading) {
  vntest::loadedModule();
  for (bool locked : {true, false}) {
    vnhost::Drawing d = drawing(locked);
    vnhost::Host host;
    host.setDrawing(&d);
    for (const Case& c : cases()) {
      const OdDbObjectId id = vnhost::findObject(d, c.handle);
      const CVnString name(QString::fromUtf8(c.row)), category(QString::fromUtf8(c.category));
      const std::string where = vnrows::describe(id) + " " + c.category + "/" + c.row + (locked ? " locked" : "");
      EXPECT_FALSE(host.findRow(id, name, &category, c.extra).value.IsEmpty()) << where << " does not read";
      const std::string before = vnhost::saveDrawingJson(d);
      const vnhost::SetOutcome out = host.set(id, name, &category, c.value, c.extra);
      EXPECT_FALSE(out.sdkError.raised) << where << ": " << out.sdkError.text;
      EXPECT_EQ(out.result, locked ? kVnSetRefused : kVnSetOk) << where;
      EXPECT_EQ(vnhost::saveDrawingJson(d) == before, locked) << where;
    }
  }
}

}  // namespace
