// vnhost run as a program: the real module where it is built, the stub module for what the real one lacks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "DbLine.h"
#include "VnHost.h"
#include "VnHostJson.h"
#include "VnSamples.h"

namespace {

using vnhost::Json;

struct ProcessResult {
  int code = -1;
  std::string out, err;
};

ProcessResult vnhost(const std::string& module, const QStringList& args, const std::string& input = std::string()) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VN_MODULE", QString::fromStdString(module));
  p.setProcessEnvironment(env);
  p.start(VNHOST_EXE, args);
  if (!p.waitForStarted()) return ProcessResult();
  p.write(input.data(), static_cast<qint64>(input.size()));
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return ProcessResult{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                       p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// vnhost run from a shell script in folder, as "$0": for bytes no QString holds (text that is not UTF-8) and for
// limits set with ulimit.
ProcessResult vnhostShell(const std::string& module, const QString& folder, const std::string& script) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VN_MODULE", QString::fromStdString(module));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  p.start("/bin/sh", {"-c", QString::fromStdString(script), VNHOST_EXE});
  if (!p.waitForStarted()) return ProcessResult();
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return ProcessResult{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                       p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

std::string realModule() {
#ifdef VN_REAL_MODULE
  return VN_REAL_MODULE;
#else
  return std::string();
#endif
}

const char* const kDrawing = R"({
  "header": {"lunits": 4, "luprec": 4},
  "records": [{"class": "OdDbLayerTableRecord", "handle": "21", "name": "Walls"}],
  "objects": [{"class": "OdDbLine", "handle": "2A", "layer": "Walls", "thickness": 2.5,
               "startPoint": [0, 0, 0], "endPoint": [30.5, 0, 0]},
              {"class": "OdDbCamera", "handle": "2B"}]
})";

struct FailingRun {
  const char* what;
  const char* script;  // run in the test's folder, vnhost as "$0", in.json the drawing, out.json an older output
  const char* says;
};

class VnhostCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QFile f(file("in.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDrawing);
  }
  QString file(const char* name) const { return dir.filePath(name); }
  QStringList withDrawing(QStringList args) const { return QStringList{"-d", file("in.json")} + args; }
  void write(const char* name, const std::string& bytes) const {
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // Every file of the folder, hidden ones (a save's temporary file) among them, with its bytes.
  std::map<std::string, QByteArray> files() const {
    std::map<std::string, QByteArray> out;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
      QFile f(dir.filePath(name));
      out[name.toStdString()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    return out;
  }
  // Each run of a table that fails: its exit status, what its message says, and the folder's files (the drawing,
  // an -o file that was there before, no temporary file) as they were.
  void expectEachFails(const std::vector<FailingRun>& cases, int code) const {
    const auto before = files();
    for (const FailingRun& c : cases) {
      SCOPED_TRACE(c.what);
      ProcessResult r = vnhostShell(VN_STUB_MODULE, dir.path(), c.script);
      EXPECT_EQ(r.code, code) << r.err;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
      EXPECT_EQ(files(), before);
    }
  }

  QTemporaryDir dir;
};

class VnhostCliReal : public VnhostCli {
 protected:
  void SetUp() override {
    if (realModule().empty()) GTEST_SKIP() << "the module is not built";
    VnhostCli::SetUp();
  }
};

// The entry with this handle, or null.
Json byHandle(const Json& objects, const std::string& handle) {
  for (const Json& o : objects)
    if (o["handle"] == handle) return o;
  return Json();
}

const Json& rowNamed(const Json& rows, const std::string& name) {
  for (const Json& r : rows)
    if (r["name"] == name) return r;
  throw std::runtime_error("no row " + name);
}

TEST_F(VnhostCliReal, PropsOfALineAsJson) {
  ProcessResult r = vnhost(realModule(), withDrawing({"--json", "props", "2A"}));
  ASSERT_EQ(r.code, 0) << r.err;
  Json doc = Json::parse(r.out);
  const Json& o = doc["objects"][0];
  EXPECT_EQ(o["handle"], "2A");
  EXPECT_EQ(o["class"], "OdDbLine");
  EXPECT_EQ(o["displayClass"], "Line");
  const Json& thickness = rowNamed(o["rows"], "Thickness");
  EXPECT_EQ(thickness["value"], Json::parse(R"({"type":2,"value":2.5,"flag":true})"));
  std::vector<std::string> keys;
  for (const auto& item : thickness.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"category", "name", "type", "editor", "description", "dynamic", "readOnly",
                                            "visibility", "icon", "darkIcon", "hasGroupAction", "value"}));
}

TEST_F(VnhostCliReal, SetWithOutputWritesTheChangedDrawing) {
  ProcessResult r =
      vnhost(realModule(), withDrawing({"-o", file("out.json"), "--json", "set", "2A", "Thickness", "double:-4"}));
  ASSERT_EQ(r.code, 0) << r.err;
  Json doc = Json::parse(r.out);
  EXPECT_EQ(doc["result"], kVnSetOk);
  EXPECT_EQ(doc["row"]["value"]["value"], -4.0);
  vnhost::Drawing saved = vnhost::loadDrawingFile(file("out.json").toStdString());
  auto line = OdDbLine::cast(vnhost::findObject(saved, "2A").openObject().get());
  ASSERT_FALSE(line.isNull());
  EXPECT_EQ(line->thickness(), -4.0);
  EXPECT_EQ(line->layer(), OdString(L"Walls"));
}

TEST_F(VnhostCliReal, AnUnknownHandleExitsWith2AndWritesNothing) {
  ProcessResult r = vnhost(realModule(), withDrawing({"-o", file("out.json"), "props", "99"}));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("\"99\""), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_FALSE(QFile::exists(file("out.json")));
}

TEST_F(VnhostCliReal, TheDemoRunsWithoutADrawing) {
  ProcessResult r = vnhost(realModule(), {});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("2A  OdDbLine  Line"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2B  OdDbCamera  Entity"), std::string::npos) << r.out;
  // What a newcomer needs to read it: the working plane the palette's coordinates are in, numbers as a person
  // reads them, and one line for the objects without an extension or a listing.
  EXPECT_NE(r.out.find("X axis turned 30 degrees about Z"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Annotation scale: 1:2."), std::string::npos) << r.out;
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\n    Start X +13\\.66\n"))) << r.out;
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\nNo property extension: [^\n]*OdDbRegAppTableRecord 26 ")))
      << r.out;
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\nNo listing: OdDbLayerTableRecord 20 21 "))) << r.out;
  EXPECT_EQ(r.out.find("(no extension)"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("(no listing)"), std::string::npos) << r.out;
  ProcessResult json = vnhost(realModule(), {"--json", "demo"});
  ASSERT_EQ(json.code, 0) << json.err;
  const Json doc = Json::parse(json.out);
  for (const Json& o : doc["props"]["objects"])
    if (o["handle"] == "2A") {
      EXPECT_EQ(rowNamed(o["rows"], "Start X")["value"]["value"], 13.660254037844382);
    }
}

// A class is served when its objects show a display class of their own, not the entity's.
TEST_F(VnhostCliReal, TheDemoListsAnObjectOfEveryServedClass) {
  vnhost::saveDrawingFile(vnhost::makeSampleDrawing(), file("samples.json").toStdString());
  ProcessResult samples = vnhost(realModule(), {"-d", file("samples.json"), "--json", "objects"});
  ASSERT_EQ(samples.code, 0) << samples.err;
  std::set<std::string> served{"OdDbCamera"}, sampleClasses;
  const Json sampleDoc = Json::parse(samples.out);
  for (const Json& o : sampleDoc["objects"]) {
    sampleClasses.insert(o["class"].get<std::string>());
    if (o["displayClass"] != "" && o["displayClass"] != "Entity") served.insert(o["class"].get<std::string>());
  }
  EXPECT_GT(served.size(), 5u);

  ProcessResult demo = vnhost(realModule(), {"--json", "objects"});
  ASSERT_EQ(demo.code, 0) << demo.err;
  std::map<std::string, std::string> demoClasses;
  const Json demoDoc = Json::parse(demo.out);
  for (const Json& o : demoDoc["objects"])
    demoClasses[o["class"].get<std::string>()] = o["displayClass"].get<std::string>();
  for (const std::string& c : served) EXPECT_TRUE(demoClasses.count(c)) << c << " is served but not in the demo";
  for (const auto& [c, display] : demoClasses) EXPECT_TRUE(sampleClasses.count(c)) << c << " is no sample class";
  EXPECT_EQ(demoClasses["OdDbCamera"], "Entity");
}

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// State the file form loses shows in the palette or the listing even where two saves agree: every sample object,
// loaded from the sample's own file, reads the same after a save and a load, and a second save is the first.
TEST_F(VnhostCliReal, EverySampleObjectReadsTheSameAfterASaveAndALoad) {
  QFile source(file("s0.json"));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write(QByteArray::fromStdString(vnhost::sampleDrawingDocument().dump()));
  source.close();
  ProcessResult first = vnhost(realModule(), {"-d", file("s0.json"), "--json", "-o", file("s1.json"), "demo"});
  ASSERT_EQ(first.code, 0) << first.err;
  ProcessResult again = vnhost(realModule(), {"-d", file("s1.json"), "--json", "-o", file("s2.json"), "demo"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(contents(file("s2.json")), contents(file("s1.json")));
  const Json a = Json::parse(first.out), b = Json::parse(again.out);
  for (const char* part : {"props", "list"}) {
    ASSERT_EQ(a[part]["objects"].size(), b[part]["objects"].size());
    for (size_t i = 0; i < a[part]["objects"].size(); ++i) {
      const Json& o = a[part]["objects"][i];
      EXPECT_EQ(o, b[part]["objects"][i]) << part << " of " << o["handle"];
    }
  }
}

// A loft's normal option is kept as stored, also outside the enumeration's names: the palette shows the option
// plus one (the largest names no entry) for a lofted surface and "Ruled" for a solid's loft, the solid's listing
// leaves the line's text empty, and the save writes the option as it was.
TEST_F(VnhostCliReal, ALoftNormalOutsideItsOptionsIsKeptAsStored) {
  struct Case {
    const char* object;  // the object 30, its normal option n
    long long normal;
    const char* row;
    int current;
  } const cases[] = {
      {R"({"class": "OdDbLoftedSurface", "handle": "30", "loftOptions": {"normal": n}})", 99, "Surface normals", 100},
      {R"({"class": "OdDbLoftedSurface", "handle": "30", "loftOptions": {"normal": n}})", -1, "Surface normals", 0},
      {R"({"class": "OdDbLoftedSurface", "handle": "30", "loftOptions": {"normal": n}})", 2147483647, "Surface normals",
       -1},
      {R"({"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "loft", "loftOptions": {"normal": n}}})", -1,
       "Surface normal type", 0},
      {R"({"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "loft", "loftOptions": {"normal": n}}})",
       -2147483648, "Surface normal type", 0},
      {R"({"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "loft", "loftOptions": {"normal": n}}})", 99,
       "Surface normal type", 0},
  };
  for (const Case& c : cases) {
    std::string object = c.object;
    object.replace(object.find(": n}"), 4, ": " + std::to_string(c.normal) + "}");
    SCOPED_TRACE(object);
    write("loft.json", R"({"objects": [)" + object + "]}");
    ProcessResult r = vnhost(realModule(), {"-d", file("loft.json"), "--json", "-o", file("out.json"), "demo"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json doc = Json::parse(r.out);
    const Json value = rowNamed(byHandle(doc["props"]["objects"], "30")["rows"], c.row)["value"];
    EXPECT_EQ(value["current"], c.current) << value.dump();
    const Json saved = Json::parse(contents(file("out.json")).toStdString())["objects"][0];
    const Json& options = saved.contains("shape") ? saved["shape"]["loftOptions"] : saved["loftOptions"];
    EXPECT_EQ(options["normal"], c.normal);
  }
}

// What a drawing file leaves out reads as a real drawing's default. A layer without a linetype shows the
// drawing's "Continuous" (given here after the layer); a block reference that names no dynamic block definition has
// its own block as one: with dynamic-block properties it lists them under its block's name, and a reference
// straight to a dynamic block shows that block's dynamic name.
TEST_F(VnhostCliReal, WhatTheFileLeavesOutReadsAsARealDrawingsDefault) {
  write("defaults.json", R"({"records": [
      {"class": "OdDbLayerTableRecord", "handle": "31", "name": "Walls"},
      {"class": "OdDbLinetypeTableRecord", "handle": "32", "name": "Continuous"},
      {"class": "OdDbBlockTableRecord", "handle": "30", "name": "Door"},
      {"class": "OdDbBlockTableRecord", "handle": "33", "name": "FRAME", "dynamicBlockName": "Door frame"}],
    "objects": [
      {"class": "OdDbBlockReference", "handle": "40", "blockTableRecord": "Door", "annotative": true,
       "dynBlockProperties": [{"name": "Width", "unitsType": 2, "value": [40, 0.9]}]},
      {"class": "OdDbBlockReference", "handle": "41", "blockTableRecord": "FRAME"}]})");
  auto rows = [&](const char* handle) {
    ProcessResult props = vnhost(realModule(), {"-d", file("defaults.json"), "--json", "props", handle});
    EXPECT_EQ(props.code, 0) << props.err;
    return Json::parse(props.out)["objects"][0]["rows"];
  };
  const Json layer = rows("31");
  for (const char* row : {"LineStyle", "LinetypeInViewport"})
    EXPECT_EQ(rowNamed(layer, row)["value"], Json::parse(R"({"type": 8, "value": "32"})")) << row;
  EXPECT_EQ(rowNamed(rows("41"), "Name")["value"]["value"], "Door frame");

  struct Listing {
    const char* handle;
    std::vector<std::string> labels;
    const char* block;
  };
  const std::vector<std::string> block = {"Block", "Position", "X scale", "Y scale", "Z scale", "Rotation angle"};
  std::vector<std::string> dynamic = {"BLOCK REFERENCE", "Layer", "Annotative", "Annotative Scale"};
  dynamic.insert(dynamic.end(), block.begin(), block.end());
  dynamic.insert(dynamic.end(), {"Custom Properties", "Width"});
  std::vector<std::string> plain = {"BLOCK REFERENCE", "Layer", "Annotative"};
  plain.insert(plain.end(), block.begin(), block.end());
  for (const Listing& c : {Listing{"40", dynamic, "Door"}, Listing{"41", plain, "Door frame"}}) {
    SCOPED_TRACE(c.handle);
    ProcessResult list = vnhost(realModule(), {"-d", file("defaults.json"), "--json", "list", c.handle});
    ASSERT_EQ(list.code, 0) << list.err;
    const Json o = Json::parse(list.out)["objects"][0];
    EXPECT_FALSE(o.contains("sdkError")) << o.dump();
    std::vector<std::string> labels;
    for (const Json& line : o["lines"]) {
      labels.push_back(line["label"]);
      if (line["label"] == "Block") {
        EXPECT_EQ(line["value"], c.block);
      }
    }
    EXPECT_EQ(labels, c.labels);
  }
}

// A refused set changes nothing the file holds: the empty variant, given to every row that offers an edit on
// every sample object, is refused, and the drawing saved after it all is the one saved without it. (A read-only
// row's set is bad input, which writes no file at all.)
TEST_F(VnhostCliReal, RefusedSetsLeaveTheSavedFileIdentical) {
  vnhost::saveDrawingFile(vnhost::makeSampleDrawing(), file("s1.json").toStdString());
  // One process reads every object's palette: a process per object is slow under the sanitizers.
  ProcessResult demo = vnhost(realModule(), {"-d", file("s1.json"), "--json", "demo"});
  ASSERT_EQ(demo.code, 0) << demo.err;
  auto quoted = [](std::string s) {
    for (size_t p = 0; (p = s.find('\'', p)) != std::string::npos; p += 4) s.replace(p, 1, "'\\''");
    return "'" + s + "'";
  };
  std::string lines;
  size_t sets = 0;
  // The vertex pick is the palette's own: a vertex list's setter answers 5100 and writes nothing.
  std::vector<bool> picks;
  const Json palettes = Json::parse(demo.out)["props"];
  for (const Json& o : palettes["objects"]) {
    for (const Json& row : o["rows"]) {
      // A row with a group action is edited through it; its setter writes nothing whatever it is given.
      if (row["readOnly"].get<bool>() || row["hasGroupAction"].get<bool>()) continue;
      lines += "set " + o["handle"].get<std::string>() + " " + quoted(row["name"]) + " empty --category " +
               quoted(row["category"]) + "\n";
      // The corner lists of faces, 2D solids and traces take a whole list of points and refuse anything else.
      const std::string cls = o["class"];
      const bool corners = cls == "OdDbFace" || cls == "OdDbSolid" || cls == "OdDbTrace";
      // A table cell's borders are edited in the host's cell-format command, which their setters start.
      picks.push_back(
          (row["editor"] == "{VN-EDITOR-VERTEX}" && !corners) || row["editor"] == "{VN-EDITOR-SPLINE-CONTROL-POINT}" ||
          row["editor"] == "{VN-EDITOR-SPLINE-FIT-POINT}" || row["editor"] == "{VN-EDITOR-LINEEDIT-TOOLBUTTON}");
      ++sets;
    }
  }
  ASSERT_GT(sets, 100u);
  ProcessResult r = vnhost(realModule(), {"-d", file("s1.json"), "--json", "-o", file("s2.json"), "batch"}, lines);
  ASSERT_EQ(r.code, 0) << r.err;
  size_t start = 0, line = 0, refused = 0;
  for (size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1, ++line) {
    Json doc = Json::parse(r.out.substr(start, nl - start));
    const int expected = line < picks.size() && picks[line] ? 5100 : kVnSetRefused;
    EXPECT_EQ(doc["result"], expected) << doc.dump().substr(0, 300);
    refused += doc["result"] == expected;
  }
  EXPECT_EQ(refused, sets);
  EXPECT_EQ(contents(file("s2.json")), contents(file("s1.json")));
}

// An edit whose result the drawing cannot hold (an attribute or a cloud vertex carried along, a corner, a size
// shared out among columns or rows, a point of a working plane far out) is refused before anything is written: the
// input and an older output stay as they were, byte for byte, and no SDK error is raised. A large edit that stays
// in range is made, and its saved drawing loads.
TEST_F(VnhostCliReal, AnEditTheDrawingCannotHoldWritesNothing) {
  struct Case {
    const char* drawing;  // a reproduction among the fuzz regressions
    const char* handle;
    const char* row;
    const char* value;
    int result;
  };
  const char* const attribute = "block-reference-attribute-far-out.json";
  const char* const cloud = "revision-cloud-vertex-far-out.json";
  const char* const insert = "multiple-insert-attribute-far-out.json";
  const char* const plane = "block-reference-working-plane-far-out.json";
  const char* const frame = "ole-frame-corners-far-out.json";
  const char* const table = "table-sizes-shared-out.json";
  const char* const quarter = "double:1.5707963267948966";
  const Case cases[] = {
      {attribute, "30", "Position X", "double:1e308", kVnSetRefused},
      {attribute, "32", "Rotation", quarter, kVnSetRefused},
      {attribute, "30", "Position X", "double:-1e308", kVnSetOk},
      {attribute, "30", "Rotation", quarter, kVnSetOk},
      {cloud, "30", "Position X", "double:1e308", kVnSetRefused},
      {cloud, "30", "Position X", "double:-1e308", kVnSetOk},
      {insert, "30", "Position X", "double:1e308", kVnSetRefused},
      {insert, "32", "Rotation", quarter, kVnSetRefused},
      {insert, "30", "Position Y", "double:1e308", kVnSetOk},
      {plane, "30", "Position X", "double:1e308", kVnSetRefused},
      {plane, "32", "Position X", "double:1e308", kVnSetRefused},
      {plane, "30", "Position X", "double:0", kVnSetOk},
      {frame, "30", "Position X", "double:1e308", kVnSetRefused},
      {frame, "31", "Scale width %", "double:1e308", kVnSetRefused},
      {frame, "31", "Scale height %", "double:5e-324", kVnSetRefused},
      {frame, "31", "Position X", "double:1e300", kVnSetOk},
      {frame, "31", "Scale width %", "double:1e300", kVnSetOk},
      {frame, "31", "Width", "double:1e308", kVnSetOk},
      {table, "B1", "Table width", "double:1e308", kVnSetRefused},
      {table, "B1", "Table width", "double:5e-324", kVnSetRefused},
      {table, "B1", "Table height", "double:5e-324", kVnSetRefused},
      {table, "B2", "Direction", "tag:0", kVnSetRefused},
      {table, "B1", "Table width", "double:1e300", kVnSetOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + " " + c.handle + " " + c.row + " " + c.value);
    const QString in = file("in.json"), out = file("out.json");
    QFile::remove(in);
    QFile::remove(out);
    ASSERT_TRUE(QFile::copy(QString(VN_REGRESSIONS_DIR "/") + c.drawing, in));
    ASSERT_EQ(vnhost(realModule(), {"-d", in, "-o", out, "objects"}).code, 0);
    const QByteArray input = contents(in), older = contents(out);
    ProcessResult r = vnhost(realModule(), {"-d", in, "-o", out, "--json", "set", c.handle, c.row, c.value});
    ASSERT_EQ(r.code, 0) << r.err;
    Json doc = Json::parse(r.out);
    EXPECT_EQ(doc["result"], c.result);
    EXPECT_FALSE(doc.contains("sdkError")) << doc["sdkError"].dump();
    EXPECT_EQ(contents(in), input);
    if (c.result == kVnSetRefused) {
      EXPECT_EQ(contents(out), older);
    } else {
      EXPECT_NE(contents(out), older);
      EXPECT_EQ(vnhost(realModule(), {"-d", out, "objects"}).code, 0);
      const std::string typed = c.value;
      if (typed.rfind("double:", 0) == 0) {
        EXPECT_DOUBLE_EQ(doc["row"]["value"]["value"].get<double>(), std::stod(typed.substr(7)));
      }
    }
  }
}

// A drawing of one object, a command run on it with the real module that saves to out.json, and that file loaded
// again: the command's --json document, the saved object and its palette after the reload. The drawing stays as
// it was, and a save of the reload is out.json's bytes again.
class VnhostCliSaves : public VnhostCliReal {
 protected:
  struct Run {
    Json command, saved, palette;
  };
  Run runAndReload(const std::string& object, const QStringList& command) {
    const std::string drawing = R"({"objects": [)" + object + "]}";
    write("one.json", drawing);
    Run run;
    ProcessResult r =
        vnhost(realModule(), QStringList{"-d", file("one.json"), "--json", "-o", file("out.json")} + command);
    EXPECT_EQ(r.code, 0) << r.err;
    if (r.code != 0) return run;
    run.command = Json::parse(r.out);
    EXPECT_EQ(contents(file("one.json")), QByteArray::fromStdString(drawing));
    const QByteArray saved = contents(file("out.json"));
    run.saved = Json::parse(saved.toStdString())["objects"][0];
    const QString handle = QString::fromStdString(run.saved["handle"].get<std::string>());
    ProcessResult again =
        vnhost(realModule(), {"-d", file("out.json"), "--json", "-o", file("again.json"), "props", handle});
    EXPECT_EQ(again.code, 0) << again.err;
    if (again.code != 0) return run;
    run.palette = Json::parse(again.out)["objects"][0]["rows"];
    EXPECT_EQ(contents(file("again.json")), saved);
    return run;
  }
  // The saved bytes of the drawing of one object as a run that changes nothing saves it.
  QByteArray plainSave(const std::string& object) {
    write("plain.json", R"({"objects": [)" + object + "]}");
    ProcessResult r = vnhost(realModule(), {"-d", file("plain.json"), "-o", file("plainOut.json"), "objects"});
    EXPECT_EQ(r.code, 0) << r.err;
    return contents(file("plainOut.json"));
  }
  static std::vector<std::string> names(const Json& rows, const std::string& from) {
    std::vector<std::string> out;
    bool on = false;
    for (const Json& row : rows) {
      on = on || row["name"] == from;
      if (on) out.push_back(row["name"]);
    }
    return out;
  }
};

// An ordinate measures the defining point's distance from its origin along its own axis; a file that leaves the
// axis out takes it from the leader as files written before the key did, and one that leaves the origin out
// measures from the world origin. The save writes both, and the saved file reads the same.
TEST_F(VnhostCliSaves, AnOrdinateMeasuresFromItsOriginAlongItsAxis) {
  struct Case {
    const char* what;
    const char* keys;  // after the class and the handle
    double measurement;
    bool usingX;
    const char* origin;  // saved
  } const cases[] = {
      {"upright leader, no origin", R"("definingPoint": [10, 5, 0], "leaderEndPoint": [10, 12, 0])", 10, true,
       "[0.0, 0.0, 0.0]"},
      {"upright leader and an origin",
       R"("definingPoint": [10, 5, 0], "leaderEndPoint": [10, 12, 0], "origin": [6, 0, 0])", 4, true,
       "[6.0, 0.0, 0.0]"},
      {"level leader", R"("definingPoint": [10, 5, 0], "leaderEndPoint": [14, 6, 0])", 5, false, "[0.0, 0.0, 0.0]"},
      {"Y given before the points, against an upright leader",
       R"("isUsingXAxis": false, "definingPoint": [10, 5, 0], "leaderEndPoint": [10, 12, 0], "origin": [6, 1, 0])", 4,
       false, "[6.0, 1.0, 0.0]"},
      {"X given with a level leader",
       R"("definingPoint": [10, 5, 0], "leaderEndPoint": [14, 6, 0], "origin": [6, 2, 0], "isUsingXAxis": true)", 4,
       true, "[6.0, 2.0, 0.0]"},
      {"the origin beyond the point", R"("definingPoint": [10, 5, 0], "origin": [10, 12.5, 0])", 7.5, false,
       "[10.0, 12.5, 0.0]"},
      {"no points", R"("origin": [0, -3, 0])", 3, false, "[0.0, -3.0, 0.0]"},
      // The plane of the normal (1, 0, 0) has its X axis along Y and its Y axis along Z: the leader runs upright.
      {"a plane of its own, the leader along its Y axis",
       R"("normal": [1, 0, 0], "definingPoint": [0, 2, 5], "leaderEndPoint": [0, 2, 9], "origin": [0, 0, 1])", 2, true,
       "[0.0, 0.0, 1.0]"},
      {"a plane of its own, Y given",
       R"("normal": [1, 0, 0], "definingPoint": [0, 2, 5], "origin": [0, 0, 1], "isUsingXAxis": false)", 4, false,
       "[0.0, 0.0, 1.0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run run = runAndReload(std::string(R"({"class": "OdDbOrdinateDimension", "handle": "30", )") + c.keys + "}",
                                 {"props", "30"});
    if (run.palette.is_null()) continue;
    EXPECT_EQ(rowNamed(run.command["objects"][0]["rows"], "Measurement")["value"]["value"], c.measurement);
    EXPECT_EQ(run.saved["origin"], Json::parse(c.origin));
    EXPECT_EQ(run.saved["isUsingXAxis"], c.usingX);
    EXPECT_EQ(run.saved["measurement"], c.measurement);
    EXPECT_EQ(rowNamed(run.palette, "Measurement")["value"]["value"], c.measurement);
  }
}

// "Yes" in Elliptical parts a circular cylinder's radii, and the next palette is an elliptical cylinder's; radii
// typed equal make it circular again. The file's isElliptical is what the radii say.
TEST_F(VnhostCliSaves, TheRadiiDecideWhetherACylinderIsElliptical) {
  const std::vector<std::string> circular = {"Elliptical", "Radius", "Height"};
  const std::vector<std::string> elliptical = {"Elliptical", "Major radius", "Minor radius", "Height", "Rotation"};
  struct Case {
    const char* what;
    const char* shape;  // the shape's keys after its kind
    QStringList set;
    int result;
    std::vector<std::string> rows;  // from Elliptical on, after the reload
    bool saved;                     // isElliptical
    double first, second;           // the saved radii
  } const cases[] = {
      {"Yes on a circular cylinder",
       R"("radius": 2, "firstRadius": 2, "secondRadius": 2)",
       {"Elliptical", "item:Yes"},
       5100,
       elliptical,
       true,
       2,
       2 / 1e8 + 2.0},
      {"No on a circular cylinder",
       R"("radius": 2, "firstRadius": 2, "secondRadius": 2, "isElliptical": false)",
       {"Elliptical", "item:No"},
       5100,
       circular,
       false,
       2,
       2},
      {"a record that refuses its setters",
       R"("radius": 2, "firstRadius": 2, "secondRadius": 2, "status": 5)",
       {"Elliptical", "item:Yes"},
       5100,
       circular,
       false,
       2,
       2},
      {"elliptical by its radii alone, the minor typed as the major",
       R"("firstRadius": 3, "secondRadius": 5)",
       {"Minor radius", "double:5"},
       5100,
       circular,
       false,
       5,
       5},
      {"elliptical, a new major",
       R"("firstRadius": 3, "secondRadius": 5, "isElliptical": true)",
       {"Major radius", "double:4"},
       5100,
       elliptical,
       true,
       3,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run run = runAndReload(std::string(R"({"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": )") +
                                     R"("cylinder", "height": 4, )" + c.shape + "}}",
                                 QStringList{"set", "30"} + c.set + QStringList{"--category", "Geometry"});
    if (run.palette.is_null()) continue;
    EXPECT_EQ(run.command["result"], c.result);
    EXPECT_EQ(names(run.palette, "Elliptical"), c.rows);
    EXPECT_EQ(rowNamed(run.palette, "Elliptical")["value"]["current"], c.saved ? 0 : 1);
    EXPECT_EQ(run.saved["shape"]["isElliptical"], c.saved);
    EXPECT_EQ(run.saved["shape"]["firstRadius"], c.first);
    EXPECT_EQ(run.saved["shape"]["secondRadius"], c.second);
  }
}

// A revolve's axis direction is the record's own, so the zero vector a typed 0 leaves is saved and loads again;
// a record that refuses the value leaves the saved file as a run without the set writes it.
TEST_F(VnhostCliSaves, ARevolveWhoseAxisIsTypedToZeroLoadsAgain) {
  struct Case {
    const char* what;
    const char* shape;  // the shape's keys after its kind
    const char* row;
    int result;
    Json axis;  // saved
  } const cases[] = {
      {"X of (1, 0, 0)", R"("axisDirection": [1, 0, 0])", "Axis direction X", 5100, {0.0, 0.0, 0.0}},
      {"X of (1, 1, 0)", R"("axisDirection": [1, 1, 0])", "Axis direction X", 5100, {0.0, 1.0, 0.0}},
      {"Y of the default axis", R"("revolveAngle": 1)", "Axis direction Y", 5100, {0.0, 0.0, 0.0}},
      {"Z of a zero axis", R"("axisDirection": [0, 0, 0])", "Axis direction Z", 5100, {0.0, 0.0, 0.0}},
      {"X of a record that refuses it",
       R"("axisDirection": [1, 0, 0], "status": 5)",
       "Axis direction X",
       -5001,
       {1.0, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string object =
        std::string(R"({"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "revolve", )") + c.shape + "}}";
    const QByteArray plain = plainSave(object);
    const Run run = runAndReload(object, {"set", "30", c.row, "double:0", "--category", "Geometry"});
    if (run.palette.is_null()) continue;
    EXPECT_EQ(run.command["result"], c.result);
    EXPECT_EQ(run.saved["shape"]["axisDirection"], c.axis);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(rowNamed(run.palette, std::string("Axis direction ") + "XYZ"[i])["value"]["value"], c.axis[i]);
    if (c.result != 5100) {
      EXPECT_EQ(contents(file("out.json")), plain);
    }
  }
}

TEST_F(VnhostCli, ABadDrawingExitsWith2NamingObjectAndKey) {
  QFile f(file("bad.json"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"objects": [{"class": "OdDbLine", "handle": "2A", "thickness": true}]})");
  f.close();
  ProcessResult r = vnhost(VN_STUB_MODULE, {"-d", file("bad.json"), "objects"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("objects[0] (OdDbLine, handle 2A), key \"thickness\""), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
}

TEST_F(VnhostCli, BadValuesCommandsAndOptionsExitWith2) {
  const QStringList cases[] = {
      {"set", "2A", "Thickness", "double:x", "--category", "Geometry"},
      {"set", "2A", "Thickness", "double:1"},
      {"set", "2A", "Nope", "int:1"},
      {"props", "2A", "--extra", "bogus"},
      {"props", "2A", "--frobnicate"},
      {"frobnicate"},
      {"action", "2A", "Color"},
      {"matchprop", "2A"},
      {"--translations", "/nonexistent/vn.qm", "objects"},
  };
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    ProcessResult r = vnhost(VN_STUB_MODULE, withDrawing(QStringList{"-o", file("out.json")} + args));
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_FALSE(r.err.empty());
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_FALSE(QFile::exists(file("out.json")));
  }
}

struct CommandLineCase {
  const char* what;
  const char* script;  // run in the test's folder, vnhost as "$0", in.json the drawing
  const char* says;    // what the message names
};

// Careless and hostile command lines: each exits 2 with a message naming what was wrong, prints nothing on
// standard output and writes no output file.
TEST_F(VnhostCli, CarelessAndHostileCommandLinesExitWith2) {
  QFile huge(file("huge.json"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write(R"({"objects": [{"class": "OdDbLine", "thickness": -1e400}]})");
  huge.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  const CommandLineCase cases[] = {
      {"empty drawing name", R"sh("$0" -d "" -o out.json objects)sh", "-d needs a file name"},
      {"empty output name", R"sh("$0" -d in.json -o "" objects)sh", "-o needs a file name"},
      {"drawing given twice", R"sh("$0" -d in.json --drawing in.json -o out.json objects)sh",
       "--drawing is given twice"},
      {"output given twice", R"sh("$0" -d in.json -o out.json --output out.json objects)sh", "--output is given twice"},
      {"flag given twice", R"sh("$0" -d in.json --json -o out.json --json objects)sh", "--json is given twice"},
      {"overlong slash", R"sh("$0" -d in.json -o out.json props "$(printf '\300\257')")sh",
       "\\xC0\\xAF\" is not valid UTF-8"},
      {"byte FF", R"sh("$0" -d in.json -o out.json set 2A Hyperlink "string:$(printf 'a\377')")sh", "\\xFF"},
      {"lone surrogate", R"sh("$0" -d in.json -o out.json set 2A Hyperlink "string:$(printf '\355\240\200')")sh",
       "not valid UTF-8"},
      {"above U+10FFFF", R"sh("$0" -d in.json -o out.json props "$(printf '\364\220\200\200')")sh", "not valid UTF-8"},
      {"number a double cannot hold", R"sh("$0" -d huge.json -o out.json objects)sh", "a number a double cannot hold"},
      {"endless input", R"sh("$0" -d /dev/zero -o out.json objects)sh", "larger than a drawing file may be"},
      {"folder as drawing", R"sh("$0" -d folder -o out.json objects)sh", "a folder, not a drawing"},
      {"read-only row", R"sh("$0" -d in.json -o out.json set 2A Length double:9)sh", "row is read-only"},
      {"batch line not UTF-8", R"sh(printf 'props 2A\nprops \377\n' | "$0" -d in.json -o out.json batch)sh",
       "line 2: the line \"props \\xFF\" is not UTF-8 text"},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessResult r = vnhostShell(VN_STUB_MODULE, dir.path(), c.script);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    if (std::string(c.what).rfind("batch", 0) != 0) {
      EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(QFile::exists(file("out.json")));
  }
}

// A save that fails part-way (here at a file-size limit) leaves the drawing it would replace as it was.
TEST_F(VnhostCli, AFailedSaveLeavesTheFileItWouldReplace) {
  QFile in(file("in.json"));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray before = in.readAll();
  in.close();
  for (const char* script :
       {R"sh(ulimit -f 1; exec "$0" -d in.json -o in.json set 2A Thickness double:1 --category Geometry)sh",
        R"sh("$0" -d in.json -o /dev/full objects)sh"}) {
    SCOPED_TRACE(script);
    ProcessResult r = vnhostShell(VN_STUB_MODULE, dir.path(), script);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("cannot write the drawing"), std::string::npos) << r.err;
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
    in.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"in.json"});
  }
}

TEST_F(VnhostCli, AListItemIsPickedByItsTextAndTheDrawingWritten) {
  ProcessResult r = vnhost(VN_STUB_MODULE, withDrawing({"set", "2A", "Weight", "item:Thin", "-o", file("out.json")}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("result: 5100\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("row: Misc / Weight = Thin (1 of 2)\n"), std::string::npos) << r.out;
  vnhost::Drawing saved = vnhost::loadDrawingFile(file("out.json").toStdString());
  EXPECT_EQ(OdDbLine::cast(vnhost::findObject(saved, "2A").openObject().get())->thickness(), 0.5);
}

TEST_F(VnhostCli, BatchRunsLineByLineInOneProcess) {
  std::string input =
      "set 2A \"Thickness\" double:1 --category Geometry\n"
      "\n"
      "set 2A Weight 'item:Thick'   # the list's text\n"
      "props 2A\n"
      "bogus\n"
      "list 2B\n";
  ProcessResult r = vnhost(VN_STUB_MODULE, withDrawing({"--json", "-o", file("out.json"), "batch"}), input);
  EXPECT_EQ(r.code, 2) << "a bad line fails the run";
  EXPECT_FALSE(QFile::exists(file("out.json")));
  std::vector<Json> docs;
  size_t start = 0;
  for (size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
    docs.push_back(Json::parse(r.out.substr(start, nl - start)));
  ASSERT_EQ(docs.size(), 5u) << r.out;
  EXPECT_EQ(docs[0]["row"]["value"]["value"], 1.0);
  EXPECT_EQ(docs[1]["row"]["value"]["current"], 1);
  EXPECT_EQ(rowNamed(docs[2]["objects"][0]["rows"], "Length")["value"]["value"], 30.5);
  EXPECT_EQ(docs[2]["objects"][0]["rows"][5]["value"]["value"], 2.0) << "the second set carried over";
  EXPECT_TRUE(docs[3].contains("error"));
  EXPECT_NE(r.err.find("line 5"), std::string::npos) << r.err;
  EXPECT_EQ(docs[4]["objects"][0]["sdkError"]["code"], eInvalidInput) << "an SDK error is reported, the run goes on";
}

TEST_F(VnhostCli, TheListingIsInTheDrawingsUnits) {
  ProcessResult r = vnhost(VN_STUB_MODULE, withDrawing({"list", "2A"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("LINE  Handle = 2A"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  Length      2'-6 1/2\"\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  from point  X = 0'-0\"  Y = 0'-0\"  Z = 0'-0\"\n"), std::string::npos) << r.out;
}

// An erased object is named by objects and the demo, and has no palette or listing.
TEST_F(VnhostCli, AnErasedObjectIsNamedButHasNoPaletteOrListing) {
  QFile f(file("erased.json"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      R"({"objects": [{"class": "OdDbLine", "handle": "2A"}, {"class": "OdDbLine", "handle": "2C", "isErased": true}]})");
  f.close();
  const QStringList drawing{"-d", file("erased.json")};
  ProcessResult text = vnhost(VN_STUB_MODULE, drawing + QStringList{"objects"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("2A  OdDbLine  Line\n2C  OdDbLine  (erased)\n"), std::string::npos) << text.out;
  ProcessResult json = vnhost(VN_STUB_MODULE, drawing + QStringList{"--json", "objects"});
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_EQ(byHandle(Json::parse(json.out)["objects"], "2C"),
            (Json{{"handle", "2C"}, {"class", "OdDbLine"}, {"displayClass", ""}, {"isErased", true}}));
  ProcessResult demo = vnhost(VN_STUB_MODULE, drawing + QStringList{"demo"});
  ASSERT_EQ(demo.code, 0) << demo.err;
  EXPECT_NE(demo.out.find("Erased, not shown: OdDbLine 2C\n"), std::string::npos) << demo.out;
  ProcessResult demoJson = vnhost(VN_STUB_MODULE, drawing + QStringList{"--json", "demo"});
  ASSERT_EQ(demoJson.code, 0) << demoJson.err;
  const Json demoDoc = Json::parse(demoJson.out);
  for (const char* part : {"props", "list"}) {
    EXPECT_FALSE(byHandle(demoDoc[part]["objects"], "2A").is_null()) << part;
    EXPECT_TRUE(byHandle(demoDoc[part]["objects"], "2C").is_null()) << part;
  }
  for (const char* command : {"props", "list"}) {
    ProcessResult r = vnhost(VN_STUB_MODULE, drawing + QStringList{command, "2A", "2C"});
    EXPECT_EQ(r.code, 2) << command;
    EXPECT_NE(r.err.find("2C (OdDbLine) is erased"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

// Written one object at a time, the documents are what one dump of the whole gives.
TEST_F(VnhostCli, StreamedDocumentsAreCompactJsonOnOneLine) {
  for (const QStringList& command : {QStringList{"props", "2A", "2B"}, QStringList{"list", "2A", "2B"},
                                     QStringList{"objects"}, QStringList{"demo"}}) {
    SCOPED_TRACE(command.join(' ').toStdString());
    ProcessResult r = vnhost(VN_STUB_MODULE, withDrawing(QStringList{"--json"} + command));
    ASSERT_EQ(r.code, 0) << r.err;
    Json doc = Json::parse(r.out);
    EXPECT_EQ(doc.dump() + "\n", r.out);
    const Json& objects = doc.contains("props") ? doc["props"]["objects"] : doc["objects"];
    if (command.size() > 1) {
      ASSERT_EQ(objects.size(), 2u);
    }
    EXPECT_EQ(byHandle(objects, "2B")["handle"], "2B");
  }
}

// A document cut by a full disk or a closed descriptor is no result: the run fails after its last flush, and
// what it would have saved is not saved.
TEST_F(VnhostCli, OutputThatCannotBeWrittenExitsWith1AndSavesNothing) {
  write("out.json", "{}\n");
  const char* says = "vnhost: cannot write the output";
  expectEachFails(
      {
          {"objects", R"sh("$0" -d in.json objects > /dev/full)sh", says},
          {"props --json", R"sh("$0" -d in.json --json props 2A 2B > /dev/full)sh", says},
          {"list", R"sh("$0" -d in.json list 2A > /dev/full)sh", says},
          {"list --json", R"sh("$0" -d in.json --json list 2A 2B > /dev/full)sh", says},
          {"demo", R"sh("$0" -d in.json demo > /dev/full)sh", says},
          {"demo --json", R"sh("$0" -d in.json --json demo > /dev/full)sh", says},
          {"set with -o", R"sh("$0" -d in.json -o out.json set 2A Thickness double:7 --category Geometry >/dev/full)sh",
           says},
          {"set over the drawing",
           R"sh("$0" -d in.json -o in.json set 2A Thickness double:7 --category Geometry > /dev/full)sh", says},
          {"batch", R"sh(printf 'objects\nprops 2A\n' | "$0" -d in.json -o out.json --json batch > /dev/full)sh", says},
          {"closed output", R"sh("$0" -d in.json objects >&-)sh", says},
          {"help", R"sh("$0" --help > /dev/full)sh", says},
      },
      1);
}

// The pattern catalogue is read as the drawing file is: its depth, a key given twice, a NUL and text that is not
// UTF-8 are bad input, whatever comes after them.
TEST_F(VnhostCli, AHostilePatternCatalogueIsBadInput) {
  write("out.json", "{}\n");
  const std::string deep =
      R"({"imperial": {"predefined": )" + std::string(100000, '[') + std::string(100000, ']') + R"(}, "metric": {}})";
  write("deep.json", deep);
  write("twice.json", R"({"imperial": {"predefined": []}, "imperial": {"custom": []}})");
  write("twiceInPattern.json", R"({"metric": {"custom": [{"name": "A", "lines": [], "name": "B"}]}})");
  write("nul.json", R"({"imperial": {"predefined": [{"name": "ANSI\u000031", "lines": []}]}})");
  write("notUtf8.json", "{\"imperial\": {\"predefined\": [{\"name\": \"ANSI\xff\", \"lines\": []}]}}");
  write("nulByte.json", std::string("{\"imperial\": {}}\0{", 18));
  write("huge.json", R"({"imperial": {"predefined": [{"name": "A", "lines": [{"angle": 1e400}]}]}})");
  write("cut.json", R"({"imperial": {"predefined": [)");
  const char* run = R"sh("$0" -d in.json -o out.json --patterns )sh";
  std::vector<std::string> scripts;
  const std::pair<const char*, const char*> cases[] = {
      {"deep.json", "deep.json: imperial.predefined[0][0]"},
      {"deep.json", "nesting deeper than the drawing form holds (64 levels)"},
      {"twice.json", "the key \"imperial\" is given twice"},
      {"twiceInPattern.json", "metric.custom[0]: the key \"name\" is given twice"},
      {"nul.json", "a NUL character in a text"},
      {"notUtf8.json", "ill-formed UTF-8"},
      {"nulByte.json", "a NUL byte at byte 16"},
      {"huge.json", "a number a double cannot hold (1e400)"},
      {"cut.json", "cut.json: not a readable"},
  };
  std::vector<FailingRun> runs;
  for (const auto& [name, says] : cases) scripts.push_back(std::string(run) + name + " set 2A Thickness double:7");
  for (size_t i = 0; i < scripts.size(); ++i) runs.push_back({cases[i].first, scripts[i].c_str(), cases[i].second});
  expectEachFails(runs, 2);
}

// A group action's row is looked for among the rows the selection shares: missing there, the selection lacks it,
// not its first object.
TEST_F(VnhostCli, AnActionsRowMissingFromTheSelectionIsNamedAsTheSelections) {
  write("out.json", "{}\n");
  expectEachFails(
      {
          {"line and camera", R"sh("$0" -d in.json -o out.json action 2A 2B Weight)sh",
           "vnhost: the selection's common rows have no row \"Weight\"\n"},
          {"with its category", R"sh("$0" -d in.json -o out.json action 2A 2B Weight --category Misc)sh",
           "vnhost: the selection's common rows have no row \"Weight\" in category \"Misc\"\n"},
          {"two lines", R"sh("$0" -d in.json -o out.json action 2A 2A Nope)sh",
           "vnhost: the selection's common rows have no row \"Nope\"\n"},
          {"one object", R"sh("$0" -d in.json -o out.json action 2A Weight2)sh",
           "vnhost: object 2A (OdDbLine) has no row \"Weight2\"\n"},
      },
      2);
}

// Runs editing one drawing at once take turns: each run's edit is in the file they leave, whether a run names
// the file itself or through a link.
TEST_F(VnhostCli, ConcurrentEditsOfOneDrawingAreAllKept) {
  const int runs = 8;
  std::string objects;
  for (int i = 0; i < runs; ++i)
    objects += std::string(i ? "," : "") + R"({"class": "OdDbLine", "handle": ")" + std::to_string(30 + i) + "\"}";
  write("shared.json", R"({"objects": [)" + objects + "]}");
  ASSERT_TRUE(QFile::link(file("shared.json"), file("link.json")));
  std::vector<std::unique_ptr<QProcess>> processes;
  for (int i = 0; i < runs; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VN_MODULE", VN_STUB_MODULE);
    p->setProcessEnvironment(env);
    const QString drawing = file(i % 2 ? "link.json" : "shared.json");
    p->start(VNHOST_EXE, {"-d", drawing, "-o", file("shared.json"), "set", QString::number(30 + i), "Thickness",
                          "double:" + QString::number(i + 1), "--category", "Geometry"});
    processes.push_back(std::move(p));
  }
  for (auto& p : processes) {
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  vnhost::Drawing saved = vnhost::loadDrawingFile(file("shared.json").toStdString());
  for (int i = 0; i < runs; ++i) {
    auto line = OdDbLine::cast(vnhost::findObject(saved, std::to_string(30 + i)).openObject().get());
    ASSERT_FALSE(line.isNull());
    EXPECT_EQ(line->thickness(), i + 1) << "the edit of run " << i;
  }
  EXPECT_TRUE(QFileInfo(file("link.json")).isSymLink());
}

// A save interrupted by SIGINT or SIGTERM ends as the signal would end it, without the partly written temporary
// file, and the drawing it would replace as it was. The run is stopped while the temporary file exists.
TEST_F(VnhostCli, AnInterruptedSaveRemovesItsTemporaryFile) {
  std::string objects;
  for (int i = 0; i < 40000; ++i)
    objects += std::string(i ? "," : "") + R"({"class": "OdDbLine", "endPoint": [1, 2, 3]})";
  write("big.json", R"({"objects": [)" + objects + "]}");
  write("out.json", "{}\n");
  const auto before = files();
  struct Case {
    int signal;
    const char* output;
  };
  for (const Case& c : {Case{SIGTERM, "out.json"}, Case{SIGINT, "big.json"}, Case{SIGINT, "out.json"}}) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + " saving " + c.output);
    bool caught = false;
    // A save may finish before the test sees its file, more often on a busy machine: it tries again.
    for (int attempt = 0; attempt < 40 && !caught; ++attempt) {
      const std::string exe = VNHOST_EXE, drawing = file("big.json").toStdString(),
                        output = file(c.output).toStdString();
      std::vector<const char*> argv{exe.c_str(), "-d", drawing.c_str(), "-o", output.c_str(), "objects", nullptr};
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      // The run's signals as a terminal's foreground job has them, whatever the test's are.
      posix_spawnattr_t attr;
      posix_spawnattr_init(&attr);
      sigset_t defaults;
      sigemptyset(&defaults);
      sigaddset(&defaults, SIGINT);
      sigaddset(&defaults, SIGTERM);
      posix_spawnattr_setsigdefault(&attr, &defaults);
      posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
      const std::string module = "VN_MODULE=" + std::string(VN_STUB_MODULE);
      std::vector<const char*> envp{module.c_str(), nullptr};
      pid_t pid = 0;
      ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, &attr, const_cast<char* const*>(argv.data()),
                            const_cast<char* const*>(envp.data())),
                0);
      posix_spawn_file_actions_destroy(&actions);
      posix_spawnattr_destroy(&attr);
      const QString prefix = QString(".") + c.output + ".";
      auto temporary = [&] {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
          if (name.startsWith(prefix)) return true;
        return false;
      };
      int status = 0;
      while (waitpid(pid, &status, WNOHANG) == 0 && !temporary()) {
      }
      if (!temporary()) continue;
      kill(pid, SIGSTOP);
      ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
      if (!WIFSTOPPED(status)) continue;  // it ended first, and is reaped: no signal to a reused pid
      caught = temporary();
      kill(pid, c.signal);
      kill(pid, SIGCONT);
      while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
      }
      if (!caught) continue;
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
      EXPECT_EQ(files(), before);
    }
    EXPECT_TRUE(caught) << "no run was stopped while it wrote";
  }
}

TEST_F(VnhostCli, TheModuleThatCannotLoadExitsWith1) {
  ProcessResult r = vnhost(file("missing.so").toStdString(), withDrawing({"objects"}));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("missing.so"), std::string::npos) << r.err;
}

}  // namespace
