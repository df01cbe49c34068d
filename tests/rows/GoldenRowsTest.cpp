// The palette of every sample object of every served class, as the host shows it (every row's metadata, whether it
// has a setter, and its value), compared with the dump checked in under golden/: one file per class and catalogue.
// After an intended change, rewrite the dumps and review their diff:
//   VN_UPDATE_GOLDEN=1 build/default/bin/vn_rows_tests --gtest_filter='Sample/Golden*'
#include <QDir>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "SampleRows.h"
#include "VnContract.h"
#include "VnHostJson.h"
#include "VnSamples.h"
#include "VnTestSupport.h"

namespace {

using vnhost::Json;

bool updating() {
  const char* env = std::getenv("VN_UPDATE_GOLDEN");
  return env && *env && std::string(env) != "0";
}

std::string goldenPath(const std::string& cls, bool catalogue) {
  return std::string(VN_GOLDEN_DIR) + "/" + cls + (catalogue ? ".catalogue" : "") + ".json";
}

// The classes to compare: those with a dump, and every served class the sample has objects of, so a class that
// stops being served or starts being served without a dump fails.
std::vector<std::string> goldenClasses() {
  std::set<std::string> out;
  for (const QString& f : QDir(QStringLiteral(VN_GOLDEN_DIR)).entryList({"*.json"}, QDir::Files))
    out.insert(f.section('.', 0, 0).toStdString());
  vntest::loadedModule();
  std::vector<OdRxClass*> served = vncontract::servedClasses();
  vnhost::Drawing d = vnhost::makeSampleDrawing();
  for (const OdDbObjectId& id : vnrows::objectsWithExtension(d)) {
    OdRxClass* cls = id.objectUnopened()->isA();
    if (std::find(served.begin(), served.end(), cls) != served.end()) out.insert(cls->name().toUtf8());
  }
  return {out.begin(), out.end()};
}

// A row as the host prints it, with whether it has a setter before its value.
Json rowJson(const vnhost::PaletteRow& row, bool hasSetter) {
  Json host = vnhost::rowToJson(row);
  Json out;
  for (auto it = host.begin(); it != host.end(); ++it) {
    if (it.key() == "value") out["hasSetter"] = hasSetter;
    out[it.key()] = it.value();
  }
  return out;
}

// Every sample object of the class, one row a line so a change reads as a short diff.
std::string dump(const std::string& cls) {
  vnhost::Drawing d = vnhost::makeSampleDrawing();
  vnhost::Host host;
  std::ostringstream out;
  out << "{\"objects\": [";
  bool first = true;
  for (const OdDbObjectId& id : vnrows::objectsWithExtension(d)) {
    if (id.objectUnopened()->isA()->name().toUtf8() != cls) continue;
    vnrows::Palette p = vnrows::paletteOf(host, d, id);
    Json head = vnhost::paletteObjectToJson(p.object);
    head.erase("rows");
    std::string text = head.dump();
    out << (first ? "\n" : ",\n") << "  " << text.substr(0, text.size() - 1) << ", \"rows\": [";
    first = false;
    for (size_t i = 0; i < p.object.rows.size(); ++i)
      out << (i ? ",\n" : "\n") << "    " << rowJson(p.object.rows[i], p.hasSetter[i]).dump();
    out << "\n  ]}";
  }
  out << "\n]}\n";
  return out.str();
}

// Where got departs from want, one line each; doubles may differ in their last digits between builds.
void compare(const Json& want, const Json& got, const std::string& at, std::vector<std::string>& out) {
  if (want.is_number() && got.is_number()) {
    if (!vnrows::nearlyEqual(want.get<double>(), got.get<double>()))
      out.push_back(at + ": " + want.dump() + " is now " + got.dump());
    return;
  }
  if (want.type() != got.type()) {
    out.push_back(at + ": " + want.dump() + " is now " + got.dump());
    return;
  }
  if (want.is_object()) {
    for (auto it = want.begin(); it != want.end(); ++it) {
      if (!got.contains(it.key()))
        out.push_back(at + "." + it.key() + ": gone");
      else
        compare(it.value(), got[it.key()], at + "." + it.key(), out);
    }
    for (auto it = got.begin(); it != got.end(); ++it)
      if (!want.contains(it.key())) out.push_back(at + "." + it.key() + ": new, " + it.value().dump());
    return;
  }
  if (want.is_array()) {
    // Rows by category and name, objects by handle, so a message says which.
    auto label = [](const Json& j, size_t i) {
      if (j.is_object() && j.contains("name")) return "[" + j.value("category", "") + "/" + j.value("name", "") + "]";
      if (j.is_object() && j.contains("handle")) return "[" + j.value("handle", "") + "]";
      return "[" + std::to_string(i) + "]";
    };
    if (want.size() != got.size())
      out.push_back(at + ": " + std::to_string(want.size()) + " entries are now " + std::to_string(got.size()));
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i)
      compare(want[i], got[i], at + label(want[i], i), out);
    return;
  }
  if (want != got) out.push_back(at + ": " + want.dump() + " is now " + got.dump());
}

class Golden : public ::testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(Golden, RowsAreAsDumped) {
  const auto& [cls, withCatalogue] = GetParam();
  vntest::CatalogueScope scope(withCatalogue);
  const std::string path = goldenPath(cls, withCatalogue);
  const std::string now = dump(cls);
  const Json got = Json::parse(now);
  if (updating()) {
    if (got["objects"].empty()) {
      std::remove(path.c_str());
    } else {
      std::ofstream(path) << now;
    }
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no dump " << path << "; write it with VN_UPDATE_GOLDEN=1 and review it";
  Json want;
  ASSERT_NO_THROW(want = Json::parse(in)) << path;
  std::vector<std::string> differences;
  compare(want, got, cls, differences);
  for (size_t i = 0; i < differences.size() && i < 40; ++i) ADD_FAILURE() << differences[i];
  EXPECT_TRUE(differences.empty()) << differences.size() << " differences from " << path
                                   << "; if intended, rewrite it with VN_UPDATE_GOLDEN=1 and review the diff";
}

INSTANTIATE_TEST_SUITE_P(Sample, Golden, ::testing::Combine(::testing::ValuesIn(goldenClasses()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Golden::ParamType>& p) {
                           return std::get<0>(p.param) + (std::get<1>(p.param) ? "_TestCatalogue" : "");
                         });

}  // namespace
