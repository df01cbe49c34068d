// The drawing file under input made to break it: deep nesting, huge values, long chains, devices and failing
// writes. Each input is generated small where a small one shows the fault.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DbBlockReference.h"
#include "DbDimStyleTableRecord.h"
#include "DbEntity.h"
#include "DbFcf.h"
#include "DbLine.h"
#include "VnHost.h"
#include "VnHostJson.h"

namespace {

using vnhost::BadInput;
using vnhost::Drawing;
using vnhost::Json;

std::string repeated(const std::string& s, size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The message of the BadInput that loading text raises; empty when it loads.
std::string refusal(const std::string& text) {
  try {
    vnhost::loadDrawingJson(text, "hostile.json");
  } catch (const BadInput& e) {
    return e.what();
  }
  return std::string();
}

struct Nesting {
  const char* where;
  std::string before, open, close, after;
};

// A hundred thousand levels, then another key: the parse stops at the form's depth, long before the stack.
TEST(HostileInput, DeepNestingIsRefusedWhereverItIs) {
  const size_t n = 100000;
  const Nesting cases[] = {
      {"records", R"({"records": )", "[", "]", R"(, "objects": []})"},
      {"header.ucs", R"({"header": {"ucs": )", R"({"a": )", "}", R"(, "lunits": 2}})"},
      {"xData", R"({"objects": [{"class": "OdDbLine", "xData": )", "[", "]", R"(, "thickness": 1}]})"},
      {"startPoint", R"({"objects": [{"class": "OdDbLine", "startPoint": )", R"({"x": )", "}",
       R"(, "endPoint": [1, 2, 3]}]})"},
  };
  for (const Nesting& c : cases) {
    SCOPED_TRACE(c.where);
    std::string msg = refusal(c.before + repeated(c.open, n) + "0" + repeated(c.close, n) + c.after);
    EXPECT_NE(msg.find("nesting deeper than the drawing form holds"), std::string::npos) << msg.substr(0, 200);
    EXPECT_NE(msg.find(c.where), std::string::npos) << msg.substr(0, 200);
  }
}

// The limit counts every level from the top: 64 levels parse (and fail on their value), 65 do not.
TEST(HostileInput, TheNestingLimitIsSixtyFourLevels) {
  auto records = [](size_t levels) {
    return R"({"records": )" + repeated("[", levels - 1) + repeated("]", levels - 1) + "}";
  };
  std::string at = refusal(records(64));
  EXPECT_EQ(at.find("nesting"), std::string::npos) << at;
  EXPECT_NE(at.find("expected an object"), std::string::npos) << at;
  EXPECT_NE(refusal(records(65)).find("nesting deeper"), std::string::npos);
}

struct Huge {
  const char* what;
  std::string text;
  bool quoted = true;  // the message quotes the value's start
};

// A megabyte of text where a value goes: the message quotes about 80 characters of it.
TEST(HostileInput, MessagesCutHugeValues) {
  const std::string big(1000000, 'X');
  const Huge cases[] = {
      {"class name", R"({"objects": [{"class": ")" + big + R"("}]})"},
      {"unknown key", R"({"objects": [{"class": "OdDbLine", ")" + big + R"(": 1}]})"},
      {"reference", R"({"objects": [{"class": "OdDbLine", "layer": ")" + big + R"("}]})"},
      {"application name", R"({"objects": [{"class": "OdDbLine", "xData": {")" + big + R"(": [[1000, "x"]]}}]})"},
      {"string of the wrong type", R"({"objects": [{"class": "OdDbLine", "thickness": ")" + big + R"("}]})"},
      {"key given twice", R"({"objects": [{")" + big + R"(": 1, ")" + big + R"(": 2}]})"},
      {"a value that is no JSON", R"({"objects": [)" + big + "]}", false},
  };
  for (const Huge& c : cases) {
    SCOPED_TRACE(c.what);
    std::string msg = refusal(c.text);
    EXPECT_FALSE(msg.empty());
    EXPECT_LT(msg.size(), 600u) << msg.substr(0, 600);
    if (c.quoted) {
      EXPECT_NE(msg.find("XXXXXXXX..."), std::string::npos) << msg.substr(0, 600);
    }
  }
}

// A NUL byte outside a string is no JSON, though a parser reading up to it would load what comes before.
TEST(HostileInput, ANulByteAnywhereIsRefused) {
  for (const std::string& text :
       {std::string("{\"objects\": []}\0garbage", 23), std::string("{\"objects\": [\0]}", 16)}) {
    std::string msg = refusal(text);
    EXPECT_NE(msg.find("a NUL byte at byte"), std::string::npos) << msg;
  }
}

// A chain of many pairs loads in linear time, saves whole, and is freed node by node (recursively it overflowed
// the stack).
TEST(HostileInput, ALongXDataChainLoadsSavesAndFrees) {
  const size_t pairs = 100000;
  std::string chain = R"([[1001, "LONG"])" + repeated(R"(, [1070, 7])", pairs) + "]";
  std::string saved;
  {
    Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbLine", "handle": "30", "xData": {"LONG": )" +
                                        chain + "}}]}");
    saved = vnhost::saveDrawingJson(d);
  }
  Json doc = Json::parse(saved);
  EXPECT_EQ(doc["objects"][0]["xData"]["LONG"].size(), pairs + 1);
}

// A key that takes a block record by handle, pointed at one: the save writes the handle, which loads again (the
// name, written before, did not).
TEST(HostileInput, AReferenceToAnyObjectSavesAHandle) {
  Drawing d = vnhost::loadDrawingJson(R"({"records": [
      {"class": "OdDbBlockTableRecord", "handle": "30", "name": "Walls"},
      {"class": "OdDbDimStyleTableRecord", "handle": "31", "name": "D", "dimblk": "30", "dimblk1": "30"}]})");
  std::string saved = vnhost::saveDrawingJson(d);
  Json doc = Json::parse(saved);
  for (const Json& r : doc["records"])
    if (r["handle"] == "31") {
      EXPECT_EQ(r["dimblk"], "30");
      EXPECT_EQ(r["dimblk1"], "30");
    }
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
}

// A block reference's block and dynamic block definition take a block record's name or handle, as every other
// record reference does, and save both by name where the name finds the record again. A handle written instead
// that is also another block's name saves with a leading zero, so that it finds its own record. The definition
// saves only where it is not the reference's own block, which the SDK answers when the reference names none.
TEST(HostileInput, BlockRecordReferencesTakeNamesAndHandlesAndSaveAlike) {
  struct Case {
    const char* what;
    const char* keys;
    const char* block;       // the saved blockTableRecord
    const char* definition;  // the saved dynamicBlockTableRecord; null: left out
    const char* answered;    // the handle of the definition the reference answers
  };
  const Case cases[] = {
      {"both by name", R"("blockTableRecord": "*U5", "dynamicBlockTableRecord": "Door")", "*U5", "Door", "30"},
      {"both by handle", R"("blockTableRecord": "31", "dynamicBlockTableRecord": "30")", "*U5", "Door", "30"},
      {"name and handle", R"("blockTableRecord": "*u5", "dynamicBlockTableRecord": "30")", "*U5", "Door", "30"},
      {"the definition left out", R"("blockTableRecord": "Door")", "Door", nullptr, "30"},
      {"the definition null", R"("blockTableRecord": "Door", "dynamicBlockTableRecord": null)", "Door", nullptr, "30"},
      {"the definition its own block", R"("blockTableRecord": "Door", "dynamicBlockTableRecord": "Door")", "Door",
       nullptr, "30"},
      {"a name that looks like a handle", R"("blockTableRecord": "Door", "dynamicBlockTableRecord": "33")", "Door",
       "33", "32"},
      {"an erased block whose handle is another block's name",
       R"("blockTableRecord": "Door", "dynamicBlockTableRecord": "033")", "Door", "033", "33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = std::string(R"({"records": [
        {"class": "OdDbBlockTableRecord", "handle": "30", "name": "Door", "dynamicBlockName": "Door"},
        {"class": "OdDbBlockTableRecord", "handle": "31", "name": "*U5", "isAnonymous": true},
        {"class": "OdDbBlockTableRecord", "handle": "32", "name": "33"},
        {"class": "OdDbBlockTableRecord", "handle": "33", "name": "Window", "isErased": true}],
      "objects": [{"class": "OdDbBlockReference", "handle": "40", )") +
                             c.keys + "}]}";
    Drawing d = vnhost::loadDrawingJson(file);
    const std::string saved = vnhost::saveDrawingJson(d);
    const Json reference = Json::parse(saved)["objects"][0];
    EXPECT_EQ(reference["blockTableRecord"], c.block);
    if (c.definition) {
      EXPECT_EQ(reference.value("dynamicBlockTableRecord", Json()), c.definition);
    } else {
      EXPECT_FALSE(reference.contains("dynamicBlockTableRecord"));
    }
    OdDbBlockReferencePtr r(vnhost::findObject(d, "40").openObject());
    EXPECT_EQ(r->dynamicBlockTableRecord(), vnhost::findObject(d, c.answered));
    Drawing again = vnhost::loadDrawingJson(saved, "saved");
    OdDbBlockReferencePtr r2(vnhost::findObject(again, "40").openObject());
    EXPECT_EQ(r2->blockTableRecord().getHandle(), r->blockTableRecord().getHandle());
    EXPECT_EQ(r2->dynamicBlockTableRecord().getHandle(), r->dynamicBlockTableRecord().getHandle());
    EXPECT_EQ(vnhost::saveDrawingJson(again), saved);
  }
}

// A tolerance frame's direction is turned into the plane of its normal; turned again, as a saved frame's is, it
// stays as it is, so that the save loads and saves as the same text. Directions near the normal take two turns.
TEST(HostileInput, AToleranceFramesDirectionSavesStably) {
  std::vector<std::pair<std::string, std::string>> frames = {
      {"[1, 0, 1]", "[1, 1, 0]"},      {"[0, 0, 1]", "[3, 4, 0]"},    {"[0.1, 0.2, 0.3]", "[0.3, 0.2, 0.1]"},
      {"[1, 1, 1]", "[1, 1, 1.0001]"}, {"[0, 0, 1]", "[1e-6, 0, 1]"}, {"[1e300, 0, 1e300]", "[1e-3, 2e-3, 0]"},
  };
  std::mt19937 random(11);
  std::uniform_real_distribution<double> part(-10.0, 10.0);
  auto vector = [&] {
    char text[96];
    std::snprintf(text, sizeof text, "[%.17g, %.17g, %.17g]", part(random), part(random), part(random));
    return std::string(text);
  };
  for (int i = 0; i < 300; ++i) frames.emplace_back(vector(), vector());
  for (const auto& [normal, direction] : frames) {
    SCOPED_TRACE(normal + " " + direction);
    Drawing d = vnhost::loadDrawingJson(R"({"objects": [{"class": "OdDbFcf", "handle": "30", "normal": )" + normal +
                                        R"(, "direction": )" + direction + "}]}");
    OdDbFcfPtr f(vnhost::findObject(d, "30").openObject());
    EXPECT_NEAR(f->direction().length(), 1.0, 1e-15);
    EXPECT_NEAR(f->direction().dotProduct(f->normal()), 0.0, 4e-15);
    const std::string saved = vnhost::saveDrawingJson(d);
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
  }
}

// Load then save is the identity on its own output, for vectors given at any length and for one whose length
// the squares of its parts would overflow.
TEST(HostileInput, VectorsOfAnyLengthSaveStably) {
  for (const char* normal : {"[0, 3, 4]", "[1, 1, 1]", "[3e-9, 4e-9, 0]", "[1e308, 0, 1]",
                             "[1.7e308, -1.7e308, 1.7e308]", "[0.1, 0.2, 0.3]"}) {
    SCOPED_TRACE(normal);
    Drawing d =
        vnhost::loadDrawingJson(std::string(R"({"objects": [{"class": "OdDbLine", "normal": )") + normal + "}]}");
    OdGeVector3d n = OdDbLine::cast(d.objects[0].openObject().get())->normal();
    EXPECT_NEAR(n.length(), 1.0, 1e-15);
    std::string saved = vnhost::saveDrawingJson(d);
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
  }
}

// The working plane's axes are made orthonormal at load; a plane saved so loads as itself. Given axes of every
// kind: tilted, of other lengths, not perpendicular, and pairs drawn at random.
TEST(HostileInput, AWorkingPlaneSavesStably) {
  std::vector<std::pair<std::string, std::string>> axes = {
      {"[0.8660254037844387, 0.5, 1]", "[-0.5, 0.8660254037844387, 0]"},
      {"[2, 0, 0]", "[0, 3, 0]"},
      {"[1, 0, 0]", "[1, 1, 0]"},
      {"[1, 2, 3]", "[-2, 1, 0.5]"},
      {"[0.6, 0.8, 0]", "[-0.8, 0.6, 0]"},
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<double> part(-10.0, 10.0);
  auto vector = [&] {
    return "[" + std::to_string(part(random)) + ", " + std::to_string(part(random)) + ", " +
           std::to_string(part(random)) + "]";
  };
  for (int i = 0; i < 200; ++i) axes.emplace_back(vector(), vector());
  for (const auto& [x, y] : axes) {
    SCOPED_TRACE(x + " " + y);
    Drawing d = vnhost::loadDrawingJson(R"({"header": {"ucs": {"origin": [1, 2, 3], "xAxis": )" + x + R"(, "yAxis": )" +
                                        y + "}}}");
    const OdGeVector3d ux = d.db->getUCSXDIR(), uy = d.db->getUCSYDIR();
    EXPECT_NEAR(ux.length(), 1.0, 1e-15);
    EXPECT_NEAR(uy.length(), 1.0, 1e-15);
    EXPECT_NEAR(ux.dotProduct(uy), 0.0, 1e-15);
    std::string saved = vnhost::saveDrawingJson(d);
    EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved")), saved);
  }
}

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
  // The names in the folder, the hidden ones (a temporary file) included.
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  static std::string refusedLoad(const std::string& file) {
    try {
      vnhost::loadDrawingFile(file);
    } catch (const BadInput& e) {
      return e.what();
    }
    return std::string();
  }
  QTemporaryDir dir;
};

TEST_F(HostileFiles, WhatIsNoDrawingFileIsRefused) {
  // A file larger than the limit is refused by its size, unread (a sparse file takes no room).
  QFile big(dir.filePath("big.json"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(qint64(257) << 20));
  big.close();
  struct Case {
    std::string file;
    const char* says;
  };
  const Case cases[] = {
      {"", "empty"},
      {path("missing.json"), "cannot open the drawing"},
      {dir.path().toStdString(), "a folder"},
      {path("big.json"), "larger than a drawing file may be (256 MB)"},
      {"/dev/zero", "larger than a drawing file may be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string msg = refusedLoad(c.file);
    EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
  }
}

TEST_F(HostileFiles, ASaveReplacesTheFileWholeAndKeepsItsPermissions) {
  Drawing d = vnhost::makeDemoDrawing();
  const std::string file = path("d.json");
  {
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  vnhost::saveDrawingFile(d, file);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(vnhost::saveDrawingJson(vnhost::loadDrawingFile(file)), vnhost::saveDrawingJson(d));
  EXPECT_EQ(entries(), QStringList{"d.json"}) << "no temporary file is left";
}

TEST_F(HostileFiles, ASaveWritesThroughALinkAndIntoADevice) {
  Drawing d = vnhost::makeDemoDrawing();
  const std::string target = path("target.json"), link = path("link.json");
  vnhost::saveDrawingFile(d, target);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  vnhost::saveDrawingFile(d, link);
  struct stat st {};
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
  EXPECT_EQ(entries().size(), 2);
  EXPECT_NO_THROW(vnhost::saveDrawingFile(d, "/dev/null"));
}

TEST_F(HostileFiles, AFailedSaveSaysSoAndLeavesNothingBehind) {
  Drawing d = vnhost::makeDemoDrawing();
  struct Case {
    std::string file;
    const char* says;
  };
  const Case cases[] = {
      {"", "empty"},
      {dir.path().toStdString(), "a folder"},
      {path("no/such/folder.json"), "cannot write the drawing"},
      {"/dev/full", "cannot write the drawing (write: No space left on device)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      vnhost::saveDrawingFile(d, c.file);
      ADD_FAILURE() << "saved";
    } catch (const BadInput& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(entries().isEmpty()) << entries().join(", ").toStdString();
}

}  // namespace
