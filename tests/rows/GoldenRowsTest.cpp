// The palette and listing of every sample object, compared with the dump checked in under golden/: one text file
// per class, written under the test catalogue so that every translated text shows its context and key. The run
// without a catalogue is checked against the same file with each "<context|key>" read back as "key" (or against
// CLASS.plain.txt, kept only where that run departs from it).
//
// A class's file holds the rows its own extension levels declare, one line each as the first sample object that
// shows them has them; then each of its objects: the value of every row it declares, any inherited row whose line
// differs from the line its declaring class's file holds (with its value), and the object's listing in world
// coordinates and in the working plane. A class whose level declares rows but which has no sample object of its
// own (the entity base and its General rows) gets a file of declarations only.
//
// After an intended change, rewrite the dumps and review their diff:
//   VN_UPDATE_GOLDEN=1 build/default/bin/vn_rows_tests --gtest_filter='Sample/Golden*'
#include <QDir>
#include <QRegularExpression>
#include <cstdlib>
#include <fstream>
#include <map>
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

// CLASS.txt; CLASS.plain.txt for the run without a catalogue, kept only where that run is not the catalogue's
// with its keys read back (a list that merges entries whose texts agree without a catalogue).
std::string goldenPath(const std::string& cls, bool plain = false) {
  return std::string(VN_GOLDEN_DIR) + "/" + cls + (plain ? ".plain" : "") + ".txt";
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::string();
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string text(const CVnString& s) {
  return s.toUtf8();
}

// The dark icon every light one has, which a line names only when a row departs from it.
std::string darkIconOf(const std::string& icon) {
  const size_t slash = icon.find('/', 2);
  if (icon.rfind(":/", 0) != 0 || slash == std::string::npos || icon.size() < 4 ||
      icon.compare(icon.size() - 4, 4, ".png") != 0)
    return std::string();
  const std::string folder = icon.substr(2, slash - 2);
  return ":/" + folder + "/svg_icons/" + folder + icon.substr(slash, icon.size() - slash - 4) + ".svg";
}

// category | name | type | editor | icon | read-only | setter, then what departs from the usual: a dynamic row,
// visibility flags, a description, a group action, a dark icon of another name.
std::string rowLine(const vnhost::PaletteRow& row, bool hasSetter) {
  std::string out = text(row.category) + " | " + text(row.name) + " | " + std::to_string(row.type) + " | " +
                    (row.editor.isEmpty() ? "-" : text(row.editor)) + " | " +
                    (row.icon.isEmpty() ? "-" : text(row.icon)) + " | " + (row.readOnly ? "read-only" : "writable") +
                    " | " + (hasSetter ? "setter" : "no setter");
  if (row.dynamic) out += " | dynamic";
  if (row.visibility) out += " | visibility " + std::to_string(row.visibility);
  if (!row.description.isEmpty()) out += " | description \"" + text(row.description) + "\"";
  if (row.hasGroupAction) out += " | group action";
  if (text(row.darkIcon) != darkIconOf(text(row.icon)))
    out += " | dark icon " + (row.darkIcon.isEmpty() ? std::string("-") : text(row.darkIcon));
  return out;
}

std::string rowKey(const vnhost::PaletteRow& row) {
  return text(row.category) + " | " + text(row.name);
}

std::string listingLine(const CVnPrintLine& line) {
  return std::string(CVnPrintLine::opName(line.op)) + " \"" + text(line.label) + "\" " +
         vnhost::printValueToJson(line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One row of one object, with the SDK class whose extension level declares it.
struct ShownRow {
  vnhost::PaletteRow row;
  bool hasSetter = false;
  std::string declaredBy;
};

struct ShownObject {
  OdDbObjectId id;
  std::string cls, displayClass, sdkError;
  std::vector<ShownRow> rows;
  std::vector<std::string> listing[2];  // world, working plane
};

std::vector<ShownObject> sampleObjects(vnhost::Drawing& d) {
  vnhost::Host host;
  std::vector<ShownObject> out;
  // The objects of classes served by an extension of their own: the others show the entity base's rows only.
  const std::vector<OdRxClass*> served = vncontract::servedClasses();
  for (const OdDbObjectId& id : vnrows::objectsWithExtension(d)) {
    if (std::find(served.begin(), served.end(), id.objectUnopened()->isA()) == served.end()) continue;
    ShownObject o;
    o.id = id;
    o.cls = id.objectUnopened()->isA()->name().toUtf8();
    vnrows::Palette p = vnrows::paletteOf(host, d, id);
    o.displayClass = text(p.object.displayClass);
    if (p.object.sdkError.raised) o.sdkError = p.object.sdkError.text;
    // The declaring class of each row, found while the rows' container holds their descriptions.
    std::vector<std::pair<CVnString, std::string>> levels;
    {
      vncontract::ActiveDocument doc(d);
      vncontract::ObjectRows rows(id);
      for (const vncontract::Row& r : rows.rows)
        levels.emplace_back(r.desc->GetName(), r.served ? r.served->name().toUtf8() : std::string());
    }
    for (size_t i = 0; i < p.object.rows.size(); ++i) {
      ShownRow r{p.object.rows[i], i < p.hasSetter.size() && p.hasSetter[i], o.cls};
      if (i < levels.size() && levels[i].first == r.row.name && !levels[i].second.empty())
        r.declaredBy = levels[i].second;
      else
        ADD_FAILURE() << vnrows::describe(id, r.row) << ": no level declares it";
      o.rows.push_back(std::move(r));
    }
    host.setDrawing(&d);
    for (int inUcs = 0; inUcs < 2; ++inUcs)
      for (const vnhost::ListedObject& listed : host.list(OdDbObjectIdArray{id}, inUcs != 0)) {
        for (const CVnPrintLine& line : listed.lines) o.listing[inUcs].push_back(listingLine(line));
        if (listed.sdkError.raised) o.listing[inUcs].push_back("sdk error " + listed.sdkError.text);
      }
    out.push_back(std::move(o));
  }
  return out;
}

// Every class's dump of the sample drawing, under the catalogue in force.
std::map<std::string, std::string> dumps() {
  vnhost::Drawing d = vnhost::makeSampleDrawing();
  const std::vector<ShownObject> objects = sampleObjects(d);
  // The line of each declared row, as the first object that shows it has it: by class, in order of appearance.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> declared;
  std::map<std::pair<std::string, std::string>, std::string> lineOf;
  auto declare = [&](const ShownObject& o, bool ownOnly) {
    for (const ShownRow& r : o.rows) {
      if (ownOnly != (r.declaredBy == o.cls)) continue;
      const auto key = std::make_pair(r.declaredBy, rowKey(r.row));
      if (lineOf.count(key)) continue;
      lineOf[key] = rowLine(r.row, r.hasSetter);
      declared[r.declaredBy].emplace_back(key.second, lineOf[key]);
    }
  };
  // A class's own objects first, so that its file shows its rows as they are on them.
  for (const ShownObject& o : objects) declare(o, true);
  for (const ShownObject& o : objects) declare(o, false);

  std::map<std::string, std::ostringstream> out;
  for (const auto& [cls, rows] : declared) {
    std::ostringstream& f = out[cls];
    f << "class " << cls << "\nrows\n";
    for (const auto& row : rows) f << "  " << row.second << "\n";
  }
  for (const ShownObject& o : objects) {
    std::ostringstream& f = out[o.cls];
    if (f.tellp() == 0) f << "class " << o.cls << "\n";
    f << "object " << vnhost::handleText(o.id) << " " << o.displayClass << "\n";
    if (!o.sdkError.empty()) f << "  sdk error " << o.sdkError << "\n";
    for (const ShownRow& r : o.rows) {
      const bool own = r.declaredBy == o.cls;
      const std::string line = rowLine(r.row, r.hasSetter);
      const bool differs = lineOf[{r.declaredBy, rowKey(r.row)}] != line;
      if (!own && !differs) continue;
      f << "  " << (differs ? line + (own ? "" : " | from " + r.declaredBy) : rowKey(r.row)) << "\n    "
        << vnhost::variantToJson(r.row.value).dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    }
    const char* planes[] = {"world", "working plane"};
    for (int inUcs = 0; inUcs < 2; ++inUcs) {
      f << "  listing, " << planes[inUcs] << "\n";
      for (const std::string& line : o.listing[inUcs]) f << "    " << line << "\n";
    }
  }
  std::map<std::string, std::string> texts;
  for (auto& [cls, f] : out) texts[cls] = f.str();
  return texts;
}

// Each "<context|key>" of the test catalogue read back as the key, as the run without a catalogue shows it.
std::string withoutCatalogue(const std::string& dump) {
  static const QRegularExpression translated(QStringLiteral("<[a-z_A-Z]+\\|([^<>]*)>"));
  return QString::fromStdString(dump).replace(translated, QStringLiteral("\\1")).toStdString();
}

std::vector<std::string> linesOf(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Equal but for numbers that differ in their last digits, as between builds.
bool sameLine(const std::string& a, const std::string& b) {
  if (a == b) return true;
  static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?([eE][-+]?\\d+)?"));
  const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b);
  QString restA = qa, restB = qb;
  restA.replace(number, QStringLiteral("#"));
  restB.replace(number, QStringLiteral("#"));
  if (restA != restB) return false;
  auto ia = number.globalMatch(qa), ib = number.globalMatch(qb);
  while (ia.hasNext() && ib.hasNext())
    if (!vnrows::nearlyEqual(ia.next().captured(0).toDouble(), ib.next().captured(0).toDouble())) return false;
  return !ia.hasNext() && !ib.hasNext();
}

// Where got departs from want, a line each.
std::vector<std::string> differences(const std::string& want, const std::string& got) {
  const std::vector<std::string> a = linesOf(want), b = linesOf(got);
  std::vector<std::string> out;
  std::string object;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string* x = i < a.size() ? &a[i] : nullptr;
    const std::string* y = i < b.size() ? &b[i] : nullptr;
    if (x && x->rfind("object ", 0) == 0) object = *x;
    if (x && y && sameLine(*x, *y)) continue;
    out.push_back((object.empty() ? "" : object + ": ") + "line " + std::to_string(i + 1) + " \"" +
                  (x ? *x : "(none)") + "\" is now \"" + (y ? *y : "(none)") + "\"");
    if (!x || !y || (x->rfind("object ", 0) == 0) != (y->rfind("object ", 0) == 0)) break;
  }
  return out;
}

// The classes to compare: those with a dump, and every class the sample's dumps hold, so that a class that stops
// being served or starts being served without a dump fails.
std::vector<std::string> goldenClasses() {
  std::set<std::string> out;
  for (const QString& f : QDir(QStringLiteral(VN_GOLDEN_DIR)).entryList({"*.txt"}, QDir::Files))
    out.insert(f.section('.', 0, 0).toStdString());
  vntest::loadedModule();
  vntest::CatalogueScope scope(true);
  for (const auto& dump : dumps()) out.insert(dump.first);
  return {out.begin(), out.end()};
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, RowsAndListingsAreAsDumped) {
  const std::string cls = GetParam();
  const std::string path = goldenPath(cls);
  std::map<std::string, std::string> catalogued, plain;
  {
    vntest::CatalogueScope scope(true);
    catalogued = dumps();
  }
  {
    vntest::CatalogueScope scope(false);
    plain = dumps();
  }
  const std::string now = catalogued[cls];
  const std::string plainPath = goldenPath(cls, true);
  if (updating()) {
    std::remove(path.c_str());
    std::remove(plainPath.c_str());
    if (!now.empty()) std::ofstream(path) << now;
    if (!plain[cls].empty() && plain[cls] != withoutCatalogue(now)) std::ofstream(plainPath) << plain[cls];
    GTEST_SKIP() << "rewrote " << path;
  }
  const std::string want = contentsOf(path);
  ASSERT_FALSE(want.empty()) << "no dump " << path << "; write it with VN_UPDATE_GOLDEN=1 and review it";
  const std::string wantPlain = contentsOf(plainPath);
  for (const auto& [run, expected, got] :
       {std::make_tuple("under the test catalogue", want, now),
        std::make_tuple("without a catalogue", wantPlain.empty() ? withoutCatalogue(want) : wantPlain, plain[cls])}) {
    const std::vector<std::string> found = differences(expected, got);
    for (size_t i = 0; i < found.size() && i < 40; ++i) ADD_FAILURE() << run << ": " << found[i];
    EXPECT_TRUE(found.empty()) << found.size() << " differences " << run << " from " << path
                               << "; if intended, rewrite it with VN_UPDATE_GOLDEN=1 and review the diff";
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, Golden, ::testing::ValuesIn(goldenClasses()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
