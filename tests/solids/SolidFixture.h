#pragma once
// Solids as the tests build them: a 3D solid with a recorded primitive of a kind, the setters the record was
// called with, and the listing's body lines.
#include <string>
#include <vector>

#include "Db3dSolid.h"
#include "Vn3dSolidShape.h"
#include "VnSystemServices.h"
#include "VnTestSupport.h"

namespace solidtest {

class Solids : public vntest::ModuleTest {
 protected:
  // A solid recording shape (none when null), at (1, 2, 3).
  OdDbObjectId addSolid(const OdSmartPtr<CVn3dSolidShape>& shape) {
    auto s = OdDb3dSolid::createObject();
    if (!shape.isNull()) {
      shape->SetPosition(OdGePoint3d(1, 2, 3));
      s->setRecordedShape(OdRxObjectPtr(shape.get()));
    }
    return vntest::addEntity(db.get(), s.get());
  }
  template <class Kind>
  OdSmartPtr<Kind> shapeOf(const OdDbObjectId& id) {
    OdDbObjectPtr o = id.openObject();
    return Kind::cast(OdDb3dSolid::cast(o.get())->recordedShape().get());
  }
};

// The record's setters a write called, in order.
inline std::vector<std::string> recordCalls() {
  std::vector<std::string> out;
  for (const std::string& line : odTraceLog())
    if (line.rfind("CVn", 0) == 0) out.push_back(line);
  return out;
}

// Runs a write with the trace on and the message records cleared.
template <class F>
int traced(F write) {
  GetVnSystemServices()->clearRecords();
  odTraceLog().clear();
  odTraceEnable(true);
  const int result = write();
  odTraceEnable(false);
  return result;
}

inline bool showedInvalidInput() {
  const auto& m = GetVnSystemServices()->messages();
  return m.size() == 1 && m[0].text == CVnString(L"Invalid input.") && m[0].caption == CVnString(L"Error");
}

// "label" lines of the listing after the two header lines.
inline std::vector<std::string> bodyLabels(OdDbObject* o) {
  std::vector<std::string> out;
  const auto lines = vntest::listing(o, false);
  for (size_t i = 2; i < lines.size(); ++i) out.push_back(lines[i].label.toQString().toStdString());
  return out;
}

// A write to the row of a solid recording shape: its answer, whether it showed "Invalid input." (and no other
// message), and the record's one setter call (none when empty).
template <class Write>
void expectWrite(const OdSmartPtr<CVn3dSolidShape>& shape, const char* row, Write write, int result, bool box,
                 const std::string& call) {
  const std::string what = std::string(shape->isA()->name().toUtf8()) + " " + row;
  EXPECT_EQ(traced(write), result) << what;
  EXPECT_EQ(showedInvalidInput(), box) << what;
  EXPECT_EQ(GetVnSystemServices()->messages().empty(), !box) << what;
  EXPECT_EQ(recordCalls(), call.empty() ? std::vector<std::string>{} : std::vector<std::string>{call}) << what;
}

// The listing's body lines have these labels, and its distance lines these values.
inline void expectListing(OdDbObject* o, const std::vector<std::string>& labels, const std::vector<double>& distances) {
  EXPECT_EQ(bodyLabels(o), labels);
  std::vector<double> found;
  for (const CVnPrintLine& line : vntest::listing(o, false))
    if (line.op == CVnPrintLine::kDist) found.push_back(std::get<double>(line.value));
  const std::string what = labels.size() > 1 ? labels[1] : std::string();
  ASSERT_EQ(found.size(), distances.size()) << what;
  for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], distances[i], 1e-12) << what;
}

}  // namespace solidtest
