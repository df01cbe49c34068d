// Drawing files the loader must refuse, and saves that must not be written: vnhost exits with 2, names the object
// and key, and leaves the input and the file it would replace as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "VnHost.h"

namespace {

// Runs drawings that must be refused through the vnhost program and checks what it reports and
// what it leaves on disk. Tables of cases pair a JSON drawing with the message it must cause, and
// one shared function starts a process for each case. The tests on the size limit call the load
// and save functions directly instead, because they change or read a limit held in their own
// process. They search for the largest drawing that may be saved, then check that one more line is
// refused.
struct Refusal {
  // The label only shows in the failure trace. It tells apart cases that run through the same
  // lines of the shared function.
  const char* what;
  // A std::string, not a pointer to a literal, because the grid cases below build their drawings
  // by joining generated tables.
  std::string drawing;
  // Only a part of the error output, found by search. A case may give the object and the key or
  // begin at the key, so a change to the wording must keep these fragments whole.
  const char* message;
};

// Paths in the messages count from zero and follow the nesting: the second edge of the first loop
// without a radius is "loops[0].edges[1].radius". Where a value refers to another object, that
// object is in the same drawing, so the reference itself resolves and only its class is wrong. The
// cases that give a name instead of a handle check keys that accept handles alone, and block keys
// that look for the name among block records only.
const Refusal kRefusals[] = {
    // A value the loader has no default for.
    {"arc edge without a radius",
     R"({"objects": [{"class": "OdDbHatch", "handle": "30", "loops": [{"loopType": 1, "edges": [
         {"startPoint": [0, 0], "endPoint": [4, 0]}, {"center": [2, 0], "startAng": 0, "endAng": 3.14}]}]}]})",
     R"(objects[0] (OdDbHatch, handle 30), key "loops[0].edges[1].radius": missing)"},
    // A nested value checked as its flat key is.
    {"multiline text width NaN",
     R"({"objects": [{"class": "OdDbAttributeDefinition", "handle": "30", "isMTextAttributeDefinition": true,
         "mTextAttributeDefinition": {"contents": "A", "width": "nan"}}]})",
     R"(key "mTextAttributeDefinition.width": the drawing refuses the value)"},
    {"multiline text width infinite",
     R"({"objects": [{"class": "OdDbAttributeDefinition", "handle": "30", "isMTextAttributeDefinition": true,
         "mTextAttributeDefinition": {"width": "-inf"}}]})",
     R"(key "mTextAttributeDefinition.width": the drawing refuses the value)"},
    {"multiline text width negative",
     R"({"objects": [{"class": "OdDbAttributeDefinition", "handle": "30", "isMTextAttributeDefinition": true,
         "mTextAttributeDefinition": {"width": -2}}]})",
     R"(key "mTextAttributeDefinition.width": the drawing refuses the value)"},
    // Arrowheads and block contents are block records.
    {"dimblk a layer",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls"},
                     {"class": "OdDbDimStyleTableRecord", "handle": "31", "name": "D", "dimblk": "30"}]})",
     R"(records[1] (OdDbDimStyleTableRecord, handle 31), key "dimblk": refers to handle 30, which is of class )"
     R"(OdDbLayerTableRecord, not OdDbBlockTableRecord)"},
    {"dimblk1 override a text style",
     R"({"records": [{"class": "OdDbTextStyleTableRecord", "handle": "30", "name": "Notes"}],
         "objects": [{"class": "OdDbAlignedDimension", "handle": "31", "dimblk1": "30"}]})",
     R"(key "dimblk1": refers to handle 30, which is of class OdDbTextStyleTableRecord, not OdDbBlockTableRecord)"},
    {"dimblk2 a linetype",
     R"({"records": [{"class": "OdDbLinetypeTableRecord", "handle": "30", "name": "Dashed"},
                     {"class": "OdDbDimStyleTableRecord", "handle": "31", "name": "D", "dimblk2": "30"}]})",
     R"(key "dimblk2": refers to handle 30, which is of class OdDbLinetypeTableRecord, not OdDbBlockTableRecord)"},
    {"dimblk2 a block by name",
     R"({"records": [{"class": "OdDbBlockTableRecord", "handle": "30", "name": "Dot"},
                     {"class": "OdDbDimStyleTableRecord", "handle": "31", "name": "D", "dimblk2": "Dot"}]})",
     R"(key "dimblk2": "Dot" is not a hexadecimal handle)"},
    {"dimldrblk a line",
     R"({"objects": [{"class": "OdDbLine", "handle": "30"}, {"class": "OdDbLeader", "handle": "31",
         "dimldrblk": "30"}]})",
     R"(key "dimldrblk": refers to handle 30, which is of class OdDbLine, not OdDbBlockTableRecord)"},
    {"arrowSymbolId a layer",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls"}],
         "objects": [{"class": "OdDbMLeader", "handle": "31", "arrowSymbolId": "30"}]})",
     R"(key "arrowSymbolId": refers to handle 30, which is of class OdDbLayerTableRecord, not OdDbBlockTableRecord)"},
    {"blockContentId a text style",
     R"({"records": [{"class": "OdDbTextStyleTableRecord", "handle": "30", "name": "Notes"}],
         "objects": [{"class": "OdDbMLeader", "handle": "31", "blockContentId": "30"}]})",
     R"(key "blockContentId": refers to handle 30, which is of class OdDbTextStyleTableRecord, not )"
     R"(OdDbBlockTableRecord)"},
    // An ordinate's origin and axis.
    {"ordinate origin not finite",
     R"({"objects": [{"class": "OdDbOrdinateDimension", "handle": "30", "origin": ["inf", 0, 0]}]})",
     R"(objects[0] (OdDbOrdinateDimension, handle 30), key "origin": the drawing refuses the value)"},
    {"ordinate axis a number",
     R"({"objects": [{"class": "OdDbOrdinateDimension", "handle": "30", "isUsingXAxis": 1}]})",
     R"(objects[0] (OdDbOrdinateDimension, handle 30), key "isUsingXAxis": expected true or false, got an integer)"},
    // A cylinder is elliptical exactly when its radii differ.
    {"cylinder elliptical with equal radii",
     R"({"objects": [{"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "cylinder",
         "isElliptical": true, "firstRadius": 2, "secondRadius": 2}}]})",
     R"(objects[0] (OdDb3dSolid, handle 30), key "shape.isElliptical": true disagrees with the radii: )"
     R"(firstRadius 2.0 and secondRadius 2.0 are equal, and a cylinder is elliptical when its two radii differ)"},
    {"cylinder circular with radii that differ",
     R"({"objects": [{"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "cylinder",
         "firstRadius": 3, "secondRadius": 5, "isElliptical": false}}]})",
     R"(key "shape.isElliptical": false disagrees with the radii: firstRadius 3.0 and secondRadius 5.0 differ)"},
    {"cylinder circular by its default radii",
     R"({"objects": [{"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "cylinder",
         "isElliptical": true}}]})",
     R"(key "shape.isElliptical": true disagrees with the radii: firstRadius 1.0 and secondRadius 1.0 are equal)"},
    {"cylinder elliptical a word",
     R"({"objects": [{"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "cylinder",
         "isElliptical": "yes"}}]})",
     R"(key "shape.isElliptical": expected true or false, got the string "yes")"},
    // A revolve's axis is kept as stored, zero too, but never a vector of no numbers.
    {"revolve axis not finite",
     R"({"objects": [{"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "revolve",
         "axisDirection": ["nan", 0, 0]}}]})",
     R"(key "shape.axisDirection": expected a vector of 3 finite numbers)"},
    {"revolve axis of two numbers",
     R"({"objects": [{"class": "OdDb3dSolid", "handle": "30", "shape": {"kind": "revolve",
         "axisDirection": [0, 0]}}]})",
     R"(key "shape.axisDirection": expected an array of 3 numbers)"},
    // A viewport is clipped by an entity.
    {"nonRectClipEntityId a layer",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls"}],
         "objects": [{"class": "OdDbViewport", "handle": "31", "nonRectClipEntityId": "30"}]})",
     R"(objects[0] (OdDbViewport, handle 31), key "nonRectClipEntityId": refers to handle 30, which is of class )"
     R"(OdDbLayerTableRecord, not OdDbEntity)"},
    {"nonRectClipEntityId a layer by name",
     R"({"objects": [{"class": "OdDbViewport", "handle": "31", "nonRectClipEntityId": "Defpoints"}]})",
     R"(key "nonRectClipEntityId": "Defpoints" is not a hexadecimal handle)"},
    // Layer "0" and the current layer stay.
    {"layer 0 erased",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "0", "isErased": true}]})",
     R"(records[0] (OdDbLayerTableRecord, handle 30), key "isErased": the drawing refuses the value )"
     R"((eCannotBeErasedByCaller))"},
    {"current layer erased",
     R"({"header": {"clayer": "Walls"},
         "records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls", "isErased": true}]})",
     R"(records[0] (OdDbLayerTableRecord, handle 30), key "isErased": the drawing refuses the value )"
     R"((eCannotBeErasedByCaller))"},
    {"current layer by handle erased",
     R"({"header": {"clayer": "30"},
         "records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls", "isErased": true}]})",
     R"(key "isErased": the drawing refuses the value (eCannotBeErasedByCaller))"},
    // Block records by name or handle; the messages name the key once.
    {"dynamicBlockTableRecord an unknown name",
     R"({"objects": [{"class": "OdDbBlockReference", "handle": "30", "dynamicBlockTableRecord": "Door"}]})",
     R"(objects[0] (OdDbBlockReference, handle 30), key "dynamicBlockTableRecord": no OdDbBlockTableRecord is )"
     R"(named "Door")"},
    {"blockTableRecord a layer by name",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls"}],
         "objects": [{"class": "OdDbBlockReference", "handle": "31", "blockTableRecord": "Walls"}]})",
     R"(key "blockTableRecord": no OdDbBlockTableRecord is named "Walls")"},
    {"dynamicBlockTableRecord a layer",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls"}],
         "objects": [{"class": "OdDbBlockReference", "handle": "31", "dynamicBlockTableRecord": "30"}]})",
     R"(key "dynamicBlockTableRecord": refers to handle 30, which is of class OdDbLayerTableRecord, not )"
     R"(OdDbBlockTableRecord)"},
    {"dynamic-block value of the wrong type",
     R"({"objects": [{"class": "OdDbBlockReference", "handle": "30",
         "dynBlockProperties": [{"name": "Width", "value": [40, "wide"]}]}]})",
     R"(objects[0] (OdDbBlockReference, handle 30), key "dynBlockProperties[0].value": expected a number for )"
     R"(group code 40)"},
    {"dynamic-block value no pair",
     R"({"objects": [{"class": "OdDbBlockReference", "handle": "30",
         "dynBlockProperties": [{"name": "Width", "value": 0.9}]}]})",
     R"(objects[0] (OdDbBlockReference, handle 30), key "dynBlockProperties[0].value": expected [group code, value])"},
    {"dynamic-block allowed value of a 16-bit code out of range",
     R"({"objects": [{"class": "OdDbBlockReference", "handle": "30",
         "dynBlockProperties": [{"name": "Flip", "allowedValues": [[70, 0], [70, 70000]]}]}]})",
     R"(key "dynBlockProperties[0].allowedValues[1]": expected a 16-bit integer for group code 70)"},
    {"dynamic-block allowed value of a code out of range",
     R"({"objects": [{"class": "OdDbBlockReference", "handle": "30",
         "dynBlockProperties": [{"name": "Flip", "allowedValues": [[70000, 0]]}]}]})",
     R"(key "dynBlockProperties[0].allowedValues[0]": the group code 70000 is outside the 16-bit range of group )"
     R"(codes)"},
};

// A file that cannot be opened reads as empty. The callers compare with contents that are not
// empty, so a deleted file still fails the comparison.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that, and a failed open leaves only this function, not
// the caller. The file is closed on return, so the bytes are on disk before the program is
// started.
void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each drawing run through vnhost: exit 2, the message, and the input and the -o file as they were.
template <std::size_t N>
void expectEachRefused(const Refusal (&cases)[N]) {
  // The array is taken by reference, so its length comes from the type and each table runs in full
  // without a count kept by hand.
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own directory, removed at the end of the pass. Files from one case
    // therefore cannot show up in the directory listing of the next.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("in.json"), out = dir.filePath("out.json");
    write(in, QByteArray::fromStdString(c.drawing));
    // A valid drawing that differs from every input. If the program emptied or replaced the output
    // file, the comparison below would show it.
    const QByteArray previous = R"({"objects": [{"class": "OdDbLine", "handle": "2A"}]})";
    write(out, previous);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on unchanged, since the program may need it to start.
    // Only the module to load is set for the test.
    env.insert("VN_MODULE", VN_STUB_MODULE);
    p.setProcessEnvironment(env);
    // The command asks for a listing and a save in one run, so a refused drawing must stop both.
    p.start(VNHOST_EXE, {"-d", in, "-o", out, "objects"});
    // Waits at most a minute. On a timeout the ASSERT leaves the function, so the remaining cases
    // of the table are not run.
    ASSERT_TRUE(p.waitForFinished(60000));
    // The exit code below means something only after a normal exit. A crash is caught here and not
    // taken for a refusal.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2);
    const std::string err = p.readAllStandardError().toStdString();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The objects command would print its listing to standard output, so an empty output shows
    // that the drawing was refused before anything was listed.
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_EQ(contents(in), QByteArray::fromStdString(c.drawing));
    EXPECT_EQ(contents(out), previous);
    // Hidden files are listed too, so a temporary file left behind by a half-done save would be
    // found. The listing is sorted by name, which gives in.json before out.json.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"in.json", "out.json"}));
  }
}

TEST(DrawingFileRefusal, BadInputExitsWith2AndWritesNothing) {
  expectEachRefused(kRefusals);
}

// A table of the given grid, every size 1.
std::string table(const char* handle, std::size_t rows, std::size_t columns) {
  // Writes n ones as a JSON array: 3 gives [1,1,1] and 0 gives []. The comma goes before each
  // entry but the first, so none is left at the end.
  auto sizes = [](std::size_t n) {
    std::string list;
    for (std::size_t i = 0; i < n; ++i) list += i ? ",1" : "1";
    return "[" + list + "]";
  };
  // The grid has no count of its own in the file. The lengths of the two lists are the row and
  // column counts, so a 2000 by 2000 grid needs only 4000 numbers to ask for 4000000 cells.
  return std::string(R"({"class": "OdDbTable", "handle": ")") + handle + R"(", "rowHeights": )" + sizes(rows) +
         R"(, "columnWidths": )" + sizes(columns) + "}";
}

// A table holds every cell of its grid: the drawing's tables hold at most a million cells together, refused at
// the size that takes them past it, before any cell is made.
const Refusal kGridRefusals[] = {
    {"2000 by 2000", R"({"objects": [)" + table("B1", 2000, 2000) + "]}",
     R"(objects[0] (OdDbTable, handle B1), key "columnWidths": a grid of 2000 rows and 2000 columns would give )"
     R"(the drawing's tables 4000000 cells, more than the 1000000 a drawing may hold)"},
    {"one row past a million cells", R"({"objects": [)" + table("B1", 1001, 1000) + "]}",
     R"(key "columnWidths": a grid of 1001 rows and 1000 columns would give the drawing's tables 1001000 cells)"},
    {"two tables past it together", R"({"objects": [)" + table("B1", 600, 1000) + ", " + table("B2", 400, 1001) + "]}",
     R"(objects[1] (OdDbTable, handle B2), key "columnWidths": a grid of 400 rows and 1001 columns would give the )"
     R"(drawing's tables 1000400 cells)"},
};

TEST(DrawingFileRefusal, ATableGridPastTheBoundIsRefused) {
  // The cases sit close to the bound. 1001 by 1000 is 1001000 cells, one row too many. 600 by 1000
  // and 400 by 1001 are 600000 and 400400, each allowed alone but 1000400 together, so the second
  // table is the one named.
  expectEachRefused(kGridRefusals);
}

// A DGN reference shows a DGN definition and a PDF reference a PDF one.
const Refusal kUnderlayRefusals[] = {
    {"DGN reference naming a PDF definition",
     R"({"records": [{"class": "OdDbPdfDefinition", "handle": "30", "name": "Plan"}],
         "objects": [{"class": "OdDbDgnReference", "handle": "31", "definitionId": "30"}]})",
     R"(objects[0] (OdDbDgnReference, handle 31), key "definitionId": refers to handle 30, which is of class )"
     R"(OdDbPdfDefinition, not OdDbDgnDefinition)"},
    {"PDF reference naming a DGN definition",
     R"({"records": [{"class": "OdDbDgnDefinition", "handle": "30", "name": "Site"}],
         "objects": [{"class": "OdDbPdfReference", "handle": "31", "definitionId": "30"}]})",
     R"(key "definitionId": refers to handle 30, which is of class OdDbDgnDefinition, not OdDbPdfDefinition)"},
    {"DGN reference naming a layer",
     R"({"records": [{"class": "OdDbLayerTableRecord", "handle": "30", "name": "Walls"}],
         "objects": [{"class": "OdDbDgnReference", "handle": "31", "definitionId": "30"}]})",
     R"(key "definitionId": refers to handle 30, which is of class OdDbLayerTableRecord, not OdDbDgnDefinition)"},
};

TEST(DrawingFileRefusal, AnUnderlayTakesADefinitionOfItsKind) {
  // Both kinds are tried with the other's definition, as a check in one direction could pass by
  // accepting any underlay definition. The layer case covers a record that is no definition at
  // all.
  expectEachRefused(kUnderlayRefusals);
}

// An image's or wipeout's display options are single option bits: a sum of them, which the save dropped, is
// refused.
const Refusal kDisplayOptionRefusals[] = {
    {"image 3", R"({"objects": [{"class": "OdDbRasterImage", "handle": "30", "displayOptions": [1, 3]}]})",
     R"(objects[0] (OdDbRasterImage, handle 30), key "displayOptions[1]": the value 3 is not an option bit )"
     R"((1, 2, 4 or 8))"},
    {"wipeout 5", R"({"objects": [{"class": "OdDbWipeout", "handle": "30", "displayOptions": [5]}]})",
     R"(key "displayOptions[0]": the value 5 is not an option bit (1, 2, 4 or 8))"},
    {"image 0", R"({"objects": [{"class": "OdDbRasterImage", "displayOptions": [0]}]})",
     R"(key "displayOptions[0]": the value 0 is not an option bit (1, 2, 4 or 8))"},
    {"wipeout 16", R"({"objects": [{"class": "OdDbWipeout", "displayOptions": [8, 16]}]})",
     R"(key "displayOptions[1]": the value 16 is not an option bit (1, 2, 4 or 8))"},
    {"image a text", R"({"objects": [{"class": "OdDbRasterImage", "displayOptions": ["1"]}]})",
     R"(key "displayOptions[0]": expected an integer, got the string "1")"},
};

TEST(DrawingFileRefusal, DisplayOptionsAreOptionBits) {
  // 3 and 5 are sums of allowed bits, 0 has no bit, and 16 is a single bit past the highest one
  // allowed, so a test for a power of two would not be enough. In [1, 3] and [8, 16] the first
  // entry is valid, and the message must point at index 1.
  expectEachRefused(kDisplayOptionRefusals);
}

// A table's messages name the cell off the grid by its place, and an override code by the range it is outside.
const Refusal kTableMessages[] = {
    {"column off the grid",
     R"({"objects": [{"class": "OdDbTable", "handle": "B1", "rowHeights": [2, 2], "columnWidths": [10, 15],
         "cells": [{"row": 0, "column": 0, "textString": "A"}, {"row": 1, "column": 2}]}]})",
     R"(objects[0] (OdDbTable, handle B1), key "cells[1]": the cell at row 1, column 2 is off the table's grid of )"
     R"(2 rows and 2 columns)"},
    {"row off the grid",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [2], "columnWidths": [10, 15],
         "cells": [{"row": 5, "column": 0}]}]})",
     R"(key "cells[0]": the cell at row 5, column 0 is off the table's grid of 1 rows and 2 columns)"},
    {"a cell of a table without a grid", R"({"objects": [{"class": "OdDbTable", "cells": [{"row": 0, "column": 0}]}]})",
     R"(key "cells[0]": the cell at row 0, column 0 is off the table's grid of 0 rows and 0 columns)"},
    {"cell override code below its range",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [2], "columnWidths": [10],
         "cells": [{"row": 0, "column": 0, "cellStyleOverrides": [130, -1]}]}]})",
     R"(key "cells[0].cellStyleOverrides[1]": the code -1 is outside 0..4294967295)"},
    {"cell override code above its range",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [2], "columnWidths": [10],
         "cells": [{"row": 0, "column": 0, "cellStyleOverrides": [4294967296]}]}]})",
     R"(key "cells[0].cellStyleOverrides[0]": the code 4294967296 is outside 0..4294967295)"},
    {"cell override code of another type",
     R"({"objects": [{"class": "OdDbTable", "rowHeights": [2], "columnWidths": [10],
         "cells": [{"row": 0, "column": 0, "cellStyleOverrides": [130.5]}]}]})",
     R"(key "cells[0].cellStyleOverrides[0]": expected a code, got a number)"},
    {"table override code below its range", R"({"objects": [{"class": "OdDbTable", "tableStyleOverrides": [3, -2]}]})",
     R"(key "tableStyleOverrides[1]": the value -2 is outside 0..2147483647)"},
};

TEST(DrawingFileRefusal, TableMessagesNameWhatIsWrong) {
  // The places are zero-based, so column 2 of a two-column grid is the first one off it. The two
  // kinds of override code have different bounds: cell codes go up to 4294967295, and 4294967296
  // is one too many, while table codes stop at 2147483647. The 130.5 case checks the type before
  // the range.
  expectEachRefused(kTableMessages);
}

// Restores the size limit when a test ends.
class DrawingSizeLimit : public ::testing::Test {
 protected:
  // The limit belongs to the whole process, so a small one left behind would make later tests
  // fail. TearDown runs even after a failed ASSERT has left the test body.
  void TearDown() override { vnhost::setDrawingSizeLimit(m_limit); }
  // Read when the fixture object is made, before the test body sets its own limit, so it holds the
  // value to put back.
  std::size_t m_limit = vnhost::drawingSizeLimit();
};

// Each line gives its class and nothing else, so the loader fills in the rest. Two lines give
// {"objects": [{"class": "OdDbLine"}, {"class": "OdDbLine"}]}, and none gives an empty list.
std::string lines(size_t n) {
  std::string text = R"({"objects": [)";
  for (size_t i = 0; i < n; ++i) text += i ? R"(, {"class": "OdDbLine"})" : R"({"class": "OdDbLine"})";
  return text + "]}";
}

// A drawing of default lines saves to several times its size. The largest one whose save the limit allows saves,
// and the file loads again and saves as the same text; one more line and the save is refused, the file it would
// replace left as it was.
TEST_F(DrawingSizeLimit, ASaveAlwaysLoadsAgain) {
  // 64 << 10 is 65536 bytes, small enough to reach with few lines, so the repeated loads and saves
  // of the search stay quick.
  const std::size_t limit = 64 << 10;
  vnhost::setDrawingSizeLimit(limit);
  auto savedSize = [](size_t n) { return vnhost::saveDrawingJson(vnhost::loadDrawingJson(lines(n))).size(); };
  // The first size covers the parts every file has plus one line, and the difference to two lines
  // is the cost of one more.
  const std::size_t base = savedSize(1), each = savedSize(2) - base;
  // A starting guess that takes every line to cost the same. With a base of 400 and 100 for each
  // line it would be 1 + 65136 / 100 = 652 lines. The loops after it settle the exact number,
  // since the lines need not all be equally long.
  size_t n = 1 + (limit - base) / each;
  while (savedSize(n) > limit) --n;
  // Goes up one line at a time until a save is refused. At the break n lines can still be saved
  // and n + 1 cannot, and the rest of the test depends on exactly that.
  for (;;) {
    try {
      // Only the exception matters here: savedSize throws BadInput when the text would pass the
      // limit, and its result is not used.
      savedSize(n + 1);
    } catch (const vnhost::BadInput&) {
      break;
    }
    ++n;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("out.json").toStdString();
  // The search only made text in memory. This writes a file, which the refused save further down
  // must then leave alone.
  vnhost::saveDrawingFile(vnhost::loadDrawingJson(lines(n)), path);
  const QByteArray saved = contents(QString::fromStdString(path));
  EXPECT_LE(static_cast<std::size_t>(saved.size()), limit);
  // Room for less than one more line is left, which confirms that the search stopped at the limit
  // and not far below it.
  EXPECT_GT(static_cast<std::size_t>(saved.size()) + each, limit);
  vnhost::Drawing again = vnhost::loadDrawingFile(path);
  EXPECT_EQ(again.objects.size(), n);
  // Equal text after loading and saving again shows that nothing was lost or reordered on the way,
  // which the object count alone would not tell.
  EXPECT_EQ(vnhost::saveDrawingJson(again), saved.toStdString());

  try {
    vnhost::saveDrawingFile(vnhost::loadDrawingJson(lines(n + 1)), path);
    // Reached only if the save did not throw, so a save past the limit cannot pass unnoticed.
    ADD_FAILURE() << "a save past the limit was written";
  } catch (const vnhost::BadInput& e) {
    EXPECT_NE(std::string(e.what()).find("not saved: the drawing's text would be larger than a drawing file may be"),
              std::string::npos)
        << e.what();
  }
  // Compared with the bytes of the earlier save to the same path. A save that opened the file
  // before checking the size would have emptied it.
  EXPECT_EQ(contents(QString::fromStdString(path)), saved);
  // No input file is written in this test, so out.json must be the only entry. A temporary file
  // from the refused save would show up as a second one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"out.json"});
}

// A default line saves compactly: half a million of them (an 11.5 MB file) fit the tool's limit, measured on a
// twentieth of them.
TEST(DrawingSaveSize, DefaultLinesSaveWithinTheLimit) {
  // Large enough for the average cost of a line to outweigh the fixed parts of the file, yet a
  // twentieth of the work.
  const size_t n = 25000;
  const std::string saved = vnhost::saveDrawingJson(vnhost::loadDrawingJson(lines(n)));
  // 500000 / 25000 is 20, so the size is multiplied by 20. That counts the fixed parts twenty
  // times over, which puts the estimate on the high side. The limit is the one in force for the
  // process, so this test counts on the fixture above having put it back.
  EXPECT_LT(saved.size() * (500000 / n), vnhost::drawingSizeLimit()) << saved.size() / n << " bytes a line";
  // The compact form must still hold every line, so the saved text is loaded and its objects are
  // counted.
  EXPECT_EQ(vnhost::loadDrawingJson(saved, "saved").objects.size(), n);
}

}  // namespace
