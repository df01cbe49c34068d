// The host's hatch-pattern catalogue (vnhost --patterns): its file form and what the service then answers.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "VnHostJson.h"
#include "VnSystemServices.h"

namespace {

using vnhost::BadInput;
using vnhost::Json;

// The catalogue belongs to the service that the whole process shares. Loading the file replaces
// it, so the built-in one is put back at the end for tests that run later.
TEST(PatternCatalogue, FileFormGivesTheServicesLists) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("patterns.json").toStdString();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the loader opens it.
  std::ofstream(path) << R"({"metric": {"custom": [{"name": "TILES", "lines": [
      {"angle": 0.5, "basePoint": [1, 2], "offset": [0, 3], "dashes": [1, -0.5]}, {}]},
      {"name": "PLAIN"}]}})";
  HatchPatternService* service = GetVnSystemServices()->GetHostApplication()->GetHatchPatternService();
  vnhost::loadPatternCatalogueFile(path);
  OdArray<OdString> names;
  // A return of 0 is success. The arguments 2 and 1 select what the file lists under "metric" and
  // "custom".
  EXPECT_EQ(service->GetPatternNames(2, 1, names), 0);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], OdString(L"TILES"));
  // A measurement or type the file leaves out is one the service lacks.
  EXPECT_NE(service->GetPatternNames(1, 1, names), 0);
  EXPECT_NE(service->GetPatternNames(2, 0, names), 0);
  OdHatchPattern lines;
  EXPECT_EQ(service->GetPatternLines(2, L"TILES", 1, lines), 0);
  // The empty object in the file still counts as a line, with its settings left at their defaults.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].m_dLineAngle, 0.5);
  EXPECT_EQ(lines[0].m_basePoint.y, 2);
  EXPECT_EQ(lines[0].m_patternOffset.y, 3);
  EXPECT_EQ(lines[0].m_dashes.size(), 2u);
  // The array still holds the two TILES lines here, so the next check shows that a failed lookup
  // empties it.
  EXPECT_NE(service->GetPatternLines(2, L"NONE", 1, lines), 0);
  EXPECT_TRUE(lines.isEmpty());
  service->setCatalogue(HatchPatternService::builtInCatalogue());
}

TEST(PatternCatalogue, OtherFormsAreBadInput) {
  // The texts parse as JSON, so the exception has to come from the conversion, which checks
  // section names, types, array lengths and unknown keys.
  for (const char* text :
       {R"([])", R"({"imperial": []})", R"({"imperial": {"other": []}})", R"({"imperial": {"predefined": {}}})",
        R"({"lunar": {}})", R"({"imperial": {"predefined": [{"lines": []}]}})",
        R"({"imperial": {"predefined": [{"name": 3}]}})",
        R"({"imperial": {"predefined": [{"name": "A", "lines": [{"angle": "0"}]}]}})",
        R"({"imperial": {"predefined": [{"name": "A", "lines": [{"offset": [1]}]}]}})",
        R"({"imperial": {"predefined": [{"name": "A", "lines": [{"dashes": [1, null]}]}]}})",
        R"({"imperial": {"predefined": [{"name": "A", "colour": 1}]}})"})
    EXPECT_THROW(vnhost::patternCatalogueFromJson(Json::parse(text)), BadInput) << text;
  // A file that cannot be opened is reported with the same exception as one with the wrong
  // content.
  EXPECT_THROW(vnhost::loadPatternCatalogueFile("/nonexistent/patterns.json"), BadInput);
}

}  // namespace
