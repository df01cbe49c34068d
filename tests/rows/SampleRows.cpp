/*
 * Joins the rows the host's palette shows for an object to the setters found by a second request,
 * made straight to the object's extension. The two answers are matched by position, so they must
 * hold the same rows in the same order. A mismatch is recorded as a test failure and the caller
 * still gets a palette back.
 */
#include "SampleRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "VnTestSupport.h"

namespace vnrows {

std::vector<OdDbObjectId> objectsWithExtension(const vnhost::Drawing& d) {
  std::vector<OdDbObjectId> out;
  for (const OdDbObjectId& id : d.db->allObjectIds())
    if (!id.isErased() && vncontract::attachedExtension(id.objectUnopened())) out.push_back(id);
  return out;
}

namespace {
// Whether each row the host's request answers has a setter, asked as the host asks.
std::vector<std::pair<CVnString, bool>> setters(const vnhost::Drawing& d, const OdDbObjectId& id) {
  std::vector<std::pair<CVnString, bool>> out;
  vncontract::ActiveDocument doc(d);
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  if (o.isNull()) return out;
  vncontract::HostExtension ext(o.get());
  if (!ext.get()) return out;
  CVnPropertiesContainer* c = nullptr;
  try {
    ext.get()->GetPropertyNames(o.get(), c, o->isA(), nullptr, false);
  } catch (const OdError&) {
    // The palette reports the error; the row counts then differ.
  }
  // Takes ownership even after an error, when the container may be null or partly filled; names
  // and flags are copied out before it is deleted.
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  for (int i = 0; c && i < c->GetCount(); ++i)
    out.emplace_back(c->GetAt(i)->GetName(), c->GetAt(i)->GetSetMethod() != nullptr);
  return out;
}
}  // namespace

Palette paletteOf(vnhost::Host& host, vnhost::Drawing& d, const OdDbObjectId& id, const CVnVariant& extra) {
  Palette p;
  host.setDrawing(&d);
  std::vector<vnhost::PaletteObject> objects = host.palette(OdDbObjectIdArray{id}, extra);
  if (objects.size() != 1) {
    ADD_FAILURE() << describe(id) << ": the palette has " << objects.size() << " objects";
    return p;
  }
  p.object = std::move(objects.front());
  std::vector<std::pair<CVnString, bool>> s = setters(d, id);
  // On this return the rows are filled but hasSetter stays empty, so indexing it by row would run
  // past its end.
  if (s.size() != p.object.rows.size()) {
    ADD_FAILURE() << describe(id) << ": the palette has " << p.object.rows.size() << " rows, a second request "
                  << s.size();
    return p;
  }
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].first.toUtf8(), p.object.rows[i].name.toUtf8()) << describe(id) << " row " << i;
    p.hasSetter.push_back(s[i].second);
  }
  return p;
}

// The comma operator makes the module load before the sweep drawing is built.
SweptSample::SweptSample() : d((vntest::loadedModule(), vncontract::makeSweepDrawing())) {}

bool nearlyEqual(double a, double b) {
  // Relative above 1, absolute below: 1000 and 1000.0000005 match (5e-7 against 1e-6), while 0 and
  // 1e-8 do not.
  return a == b || std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

std::string describe(const OdDbObjectId& id) {
  return vncontract::describe(id);
}

std::string describe(const OdDbObjectId& id, const vnhost::PaletteRow& row) {
  return describe(id) + " " + row.category.toUtf8() + "/" + row.name.toUtf8();
}

}  // namespace vnrows
