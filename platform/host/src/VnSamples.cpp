// The sample drawing, written as a drawing file so that building it also reads the file form. Each class has one
// or more objects; where the SDK derives a value from others (a justified text's position), it is computed here
// by the SDK so that every sample is a state the SDK itself would reach.
#include "VnSamples.h"

#include <algorithm>

#include "DbText.h"
#include "HostInternal.h"
#include "json/JsonBinding.h"

namespace vnhost {

namespace {

// The raw string's json delimiter lets the text hold quotes freely and leaves backslashes to the
// JSON parser, so \\P here reaches the drawing as \P. When editing, give each defined object a
// handle used nowhere else, nested vertices and attributes included, and keep the references that
// name it: group 2F lists 2A and 2D, leader 3F points at 35. Angles are radians, so
// 0.5235987755982988 is 30 degrees. Counts must agree too: spline EA has 5 control points of
// degree 3 and therefore 5 + 3 + 1 = 9 knots. Faces of the polyface mesh count vertices from 1,
// those of OdDbSubDMesh from 0.
const char* const kSampleDrawing = R"json({
  "header": {
    "ucs": {"origin": [100, 50, 0], "xAxis": [0.8660254037844387, 0.5, 0], "yAxis": [-0.5, 0.8660254037844387, 0]},
    "luprec": 3, "cannoscale": "1:2", "splinesegs": 4, "insunits": 1
  },
  "records": [
    {"class": "OdDbLayerTableRecord", "handle": "20", "name": "0"},
    {"class": "OdDbLayerTableRecord", "handle": "21", "name": "Walls", "color": 1, "lineWeight": 35,
     "linetypeObjectId": "Dashed"},
    {"class": "OdDbLayerTableRecord", "handle": "22", "name": "Locked", "isLocked": true, "color": 8},
    {"class": "OdDbLayerTableRecord", "handle": "23", "name": "Annotation", "color": [0, 128, 255], "lineWeight": 18},
    {"class": "OdDbLayerTableRecord", "handle": "24", "name": "Hidden", "isOff": true},
    {"class": "OdDbLinetypeTableRecord", "handle": "25", "name": "Dashed", "comments": "__ __ __ __",
     "patternLength": 0.75},
    {"class": "OdDbRegAppTableRecord", "handle": "26", "name": "VNSAMPLE"},
    {"class": "OdDbRegAppTableRecord", "handle": "6D", "name": "AcDbMLeaderContent"},
    {"class": "OdDbTextStyleTableRecord", "handle": "27", "name": "Notes", "fileName": "simplex", "xScale": 0.8,
     "obliquingAngle": 0.17453292519943295, "priorSize": 2.5},
    {"class": "OdDbTextStyleTableRecord", "handle": "28", "name": "Titles", "fileName": "", "typeface": "Sans",
     "bold": true, "italic": true, "pitchAndFamily": 34, "textSize": 5, "isBackwards": true},
    {"class": "OdDbDimStyleTableRecord", "handle": "29", "name": "Architectural", "dimasz": 0.125, "dimscale": 2,
     "dimtxsty": "Notes", "dimclrd": 3, "dimclre": 3, "dimclrt": 2, "dimlwd": 25, "dimzin": 8, "dimpost": "<> mm",
     "dimtih": false, "dimtoh": false, "dimdsep": 44, "dimltype": "Dashed", "dimdec": 2, "dimlunit": 4,
     "dimgap": 0.05, "dimtad": 1, "dimtfill": 2, "dimtfillclr": 7, "dimalt": true, "dimaltf": 0.03937007874015748},
    {"class": "OdDbDimStyleTableRecord", "handle": "60", "name": "Metric", "dimasz": 2.5, "dimtxt": 2.5,
     "dimexe": 1.25, "dimexo": 0.625, "dimdec": 1, "dimlfac": 10},
    {"class": "OdDbMLeaderStyle", "handle": "61", "name": "Callouts", "description": "Round callouts",
     "contentType": 2, "blockColor": 5},
    {"class": "OdDbMlineStyle", "handle": "62", "name": "Double", "showMiters": true, "filled": true,
     "fillColor": 4, "startAngle": 1.5707963267948966, "endAngle": 0.7853981633974483, "startSquareCap": true,
     "endRoundCap": true, "startInnerArcs": true,
     "elements": [{"offset": 0.5, "color": 1, "linetype": "Dashed"}, {"offset": 0, "color": "ByBlock"},
                  {"offset": -0.5, "color": [0, 128, 255], "linetype": "Continuous"}]},
    {"class": "OdDbTextStyleTableRecord", "handle": "63", "name": "Symbols", "fileName": "ltypeshp.shx",
     "isShapeFile": true},
    {"class": "OdDbBlockTableRecord", "handle": "6E", "name": "_Dot"},
    {"class": "OdDbBlockTableRecord", "handle": "6F", "name": "Marker"},
    {"class": "OdDbXrecord", "handle": "3F0", "name": "VNSAMPLE_SETTINGS",
     "rbChain": [[1, "sample"], [40, 1.5], [70, 2], [90, 70000], [76, 1], [10, [1, 2, 3]]]},
    {"class": "OdDbRegAppTableRecord", "handle": "280", "name": "PE_CLOUD"},
    {"class": "OdDbRegAppTableRecord", "handle": "281", "name": "AcadAnnoPO"},
    {"class": "OdDbBlockTableRecord", "handle": "282", "name": "Door", "blockInsertUnits": 4},
    {"class": "OdDbBlockTableRecord", "handle": "283", "name": "DOORFRAME", "dynamicBlockName": "Door Frame",
     "blockScaling": 1},
    {"class": "OdDbBlockTableRecord", "handle": "284", "name": "*U5", "isAnonymous": true, "blockScaling": 1},
    {"class": "OdDbBlockTableRecord", "handle": "285", "name": "Site Plan", "isFromExternalReference": true},
    {"class": "OdDbBlockTableRecord", "handle": "286", "name": "North Arrow", "annotative": true,
     "xData": {"AcadAnnoPO": [[1001, "AcadAnnoPO"], [1070, 1]]}},
    {"class": "OdDbBlockTableRecord", "handle": "287", "name": "*U6", "isAnonymous": true},
    {"class": "OdDbXrecord", "handle": "288", "name": "CLOUDSETTINGS", "rbChain": [[40, 0.75]]}
  ],
  "objects": [
    {"class": "OdDbLine", "handle": "2A", "layer": "Walls", "color": 3, "linetypeScale": 2, "lineWeight": 35,
     "transparency": 200, "hyperlink": "walls.html", "startPoint": [110, 60, 0], "endPoint": [150, 90, 5],
     "thickness": 2.5},
    {"class": "OdDbCamera", "handle": "2B", "layer": "0"},
    {"class": "OdDbLine", "handle": "2C", "layer": "Locked", "color": "ByBlock", "linetype": "Dashed",
     "linetypeScale": 0.5, "startPoint": [90, 40, 0], "endPoint": [90, 80, 0], "normal": [0, 0, -1],
     "xData": {"VNSAMPLE": [[1001, "VNSAMPLE"], [1000, "sample"], [1070, 3], [1040, 0.5], [1010, [1, 2, 3]],
                            [1005, "2A"]]}},
    {"class": "OdDbPoint", "handle": "2D", "layer": "Annotation", "color": [200, 40, 40],
     "hyperlink": "https://example.com/lamp", "position": [120, 70, 3], "thickness": 1.5, "normal": [0, 1, 0]},
    {"class": "OdDbProxyEntity", "handle": "2E", "layer": "Walls", "originalClassName": "VnWidgetEntity"},
    {"class": "OdDbGroup", "handle": "2F", "name": "Fixtures", "description": "The wall and its lamp",
     "isSelectable": false, "allEntityIds": ["2A", "2D"]},
    {"class": "OdDbText", "handle": "30", "layer": "Annotation", "color": 4, "annotative": true,
     "textString": "Room 101", "textStyle": "Notes", "height": 2.5, "rotation": 0.5235987755982988,
     "widthFactor": 0.8, "oblique": 0.17453292519943295, "thickness": 0.5, "horizontalMode": 1, "verticalMode": 2,
     "alignmentPoint": [130, 80, 0]},
    {"class": "OdDbText", "handle": "31", "layer": "Annotation", "textString": "Issued 2026-03-14",
     "textStyle": "Titles", "height": 1.5, "horizontalMode": 2, "alignmentPoint": [160, 40, 0],
     "fields": {"TEXT": {"code": "Issued %<\\_FldIdx 0>%",
                         "children": [{"code": "%<\\VnVar Date>%", "value": "2026-03-14"}]}}},
    {"class": "OdDbText", "handle": "32", "layer": "Locked", "textString": "Fitted", "height": 2,
     "horizontalMode": 5, "position": [100, 30, 0], "alignmentPoint": [124, 36, 0], "isMirroredInX": true},
    {"class": "OdDbAttributeDefinition", "handle": "33", "layer": "Annotation", "tag": "ROOM",
     "prompt": "Room number", "textString": "101", "height": 1.8, "position": [105, 95, 0], "isVerifiable": true,
     "isPreset": true, "lockPositionInBlock": true, "textStyle": "Notes"},
    {"class": "OdDbAttribute", "handle": "34", "layer": "Annotation", "tag": "ROOM", "textString": "204",
     "height": 1.8, "rotation": 1.5707963267948966, "horizontalMode": 4, "alignmentPoint": [108, 100, 0],
     "isInvisible": true, "lockPositionInBlock": true},
    {"class": "OdDbMText", "handle": "35", "layer": "Annotation", "annotative": true, "transparency": "ByBlock",
     "contents": "First line\\PSecond line", "textStyle": "Titles", "textHeight": 2, "width": 40, "attachment": 5,
     "location": [150, 60, 0], "rotation": 0.2617993877991494, "lineSpacingFactor": 1.5, "lineSpacingStyle": 2,
     "backgroundFillOn": true, "backgroundFillColor": 2, "backgroundScaleFactor": 1.25, "columnType": 1,
     "columnWidth": 18, "columnGutterWidth": 4, "columnCount": 2},
    {"class": "OdDbMText", "handle": "36", "layer": "Walls", "contents": "Drawn by J. Doe", "textHeight": 1.2,
     "location": [170, 20, 0], "flowDirection": 5, "backgroundFillOn": true, "useBackgroundColorOn": true,
     "columnType": 2, "columnWidth": 12, "columnGutterWidth": 1.5,
     "fields": {"TEXT": {"code": "Drawn by %<\\VnVar Author>%", "value": "Drawn by J. Doe"}}},
    {"class": "OdDbArcAlignedText", "handle": "37", "layer": "Annotation", "color": 6, "textString": "Curved label",
     "textSize": 1.5, "xScale": 0.9, "charSpacing": 0.2, "alignment": 4, "center": [160, 90, 0], "radius": 12,
     "startAngle": 0.3, "endAngle": 2.2, "offsetFromArc": 0.5, "leftOffset": 0.25, "rightOffset": 0.25},
    {"class": "OdDbPolyline", "handle": "38", "layer": "Walls", "linetype": "Dashed", "lineWeight": 50,
     "vertices": [{"point": [100, 100], "bulge": 0, "startWidth": 0.5, "endWidth": 1},
                  {"point": [120, 100], "bulge": 0.414213562373095, "startWidth": 1, "endWidth": 1},
                  {"point": [130, 110], "bulge": -0.5, "startWidth": 0, "endWidth": 0.25},
                  {"point": [110, 120]}],
     "isClosed": true, "hasPlinegen": true, "elevation": 2, "thickness": 0.75},
    {"class": "OdDbPolyline", "handle": "39", "layer": "0", "color": 2,
     "vertices": [{"point": [60, 10], "startWidth": 0.5, "endWidth": 0.5},
                  {"point": [70, 15], "startWidth": 0.5, "endWidth": 0.5},
                  {"point": [80, 10], "startWidth": 0.5, "endWidth": 0.5}],
     "elevation": -1, "normal": [0, 0, -1]},
    {"class": "OdDb2dPolyline", "handle": "3A", "layer": "Walls", "linetypeScale": 3,
     "vertices": [{"handle": "100", "layer": "Walls", "position": [0, 0, 1.5], "startWidth": 0.2, "endWidth": 0.4},
                  {"handle": "101", "layer": "Walls", "position": [10, 0, 1.5], "bulge": 0.5},
                  {"handle": "102", "layer": "Walls", "position": [15, 8, 1.5], "startWidth": 0.4,
                   "endWidth": 0.1},
                  {"handle": "103", "layer": "Walls", "position": [5, 12, 1.5]}],
     "isLinetypeGenerationOn": true, "defaultStartWidth": 0.2, "defaultEndWidth": 0.4, "elevation": 1.5},
    {"class": "OdDb2dPolyline", "handle": "3B", "layer": "0", "color": 30,
     "vertices": [{"handle": "104", "position": [40, 0, 0], "vertexType": 1},
                  {"handle": "105", "position": [50, 10, 0], "vertexType": 1},
                  {"handle": "106", "position": [60, 0, 0], "vertexType": 1},
                  {"handle": "107", "position": [50, 5, 0], "vertexType": 2, "color": 1}],
     "polyType": 3, "isClosed": true, "thickness": 2},
    {"class": "OdDbDimension", "handle": "3C", "layer": "Annotation", "textPosition": [115, 55, 0],
     "dimensionText": "<> typ.", "textRotation": 0.2, "dimensionStyle": "Architectural",
     "inspection": true, "inspectionFrame": 17, "inspectionLabel": "A1", "inspectionRate": "100%",
     "dimtol": true, "dimtp": 0.2, "dimtm": 0.1, "dimtzin": 6, "extensionDictionary": {"ACAD_DIMASSOC": "26"}},
    {"class": "OdDbAlignedDimension", "handle": "3D", "layer": "Annotation", "annotative": true,
     "xLine1Point": [100, 50, 0], "xLine2Point": [140, 70, 0], "dimLinePoint": [96, 58, 0], "oblique": 0.1,
     "textPosition": [116, 64, 0], "dimensionStyle": "Architectural", "dimasz": 0.25, "dimclrt": 1,
     "dimtxsty": "Titles", "dimpost": "<>\"", "dimtih": true, "dimlwe": 35, "dimdsep": 46, "dimtfillclr": [10, 20, 30],
     "dimblk": "6E", "textRotation": -1.5707963267948966, "isConstraintObject": true},
    {"class": "OdDbRotatedDimension", "handle": "3E", "layer": "Walls", "xLine1Point": [150, 20, 0],
     "xLine2Point": [150, 45, 0], "dimLinePoint": [160, 30, 0], "rotation": 1.5707963267948966,
     "textPosition": [162, 32.5, 0], "dimensionStyle": "Metric", "dimdec": 0, "dimscale": 4, "dimse1": true,
     "dimsah": true, "dimblk1": "6F", "dimblk2": "6E", "dimgap": -0.1, "dimfxlon": true, "dimfxl": 2},
    {"class": "OdDbArcDimension", "handle": "64", "layer": "Annotation", "xLine1Point": [60, 20, 0],
     "xLine2Point": [40, 40, 0], "centerPoint": [40, 20, 0], "arcPoint": [56, 36, 0], "arcSymbolType": 1,
     "textPosition": [55, 37, 0], "dimlim": true},
    {"class": "OdDbOrdinateDimension", "handle": "65", "layer": "Annotation", "definingPoint": [70, 10, 0],
     "leaderEndPoint": [70, 25, 0], "textPosition": [70, 26, 0], "dimensionStyle": "Metric"},
    {"class": "OdDb2LineAngularDimension", "handle": "66", "layer": "Annotation", "xLine1Start": [0, 60, 0],
     "xLine1End": [20, 60, 0], "xLine2Start": [0, 60, 0], "xLine2End": [14, 74, 0], "arcPoint": [18, 66, 0],
     "textPosition": [19, 67, 0], "dimaunit": 1},
    {"class": "OdDb3PointAngularDimension", "handle": "67", "layer": "Annotation", "xLine1Point": [30, 60, 0],
     "xLine2Point": [20, 70, 0], "centerPoint": [20, 60, 0], "arcPoint": [28, 68, 0], "textPosition": [29, 69, 0]},
    {"class": "OdDbDiametricDimension", "handle": "68", "layer": "Annotation", "farChordPoint": [80, 60, 0],
     "chordPoint": [100, 60, 0], "textPosition": [102, 62, 0], "extArcOn": true,
     "dimensionStyle": "Architectural", "dimblk2": "6E", "dimcen": 0.25},
    {"class": "OdDbRadialDimension", "handle": "69", "layer": "Annotation", "center": [90, 80, 0],
     "chordPoint": [98, 86, 0], "textPosition": [99, 87, 0], "dimcen": -0.25, "dimtad": 3,
     "dimatfit": 1, "dimalt": false},
    {"class": "OdDbRadialDimensionLarge", "handle": "6A", "layer": "Walls", "center": [0, 100, 0],
     "chordPoint": [30, 120, 0], "jogPoint": [20, 110, 0], "overrideCenter": [15, 105, 0], "jogAngle": 0.5,
     "textPosition": [31, 121, 0], "dimblk1": "6F", "dimcen": 0},
    {"class": "OdDbLeader", "handle": "3F", "layer": "Annotation",
     "vertices": [[140, 50, 0], [146, 56, 0], [150, 58, 0]], "hasArrowHead": true, "isSplined": true,
     "hasHookLine": true, "annotationObjId": "35", "dimensionStyle": "Architectural", "dimasz": 0.3, "dimclrd": 5},
    {"class": "OdDbFcf", "handle": "40", "layer": "Annotation", "text": "POS|0.05|A^JFLAT|0.02",
     "location": [125, 35, 0], "normal": [0, 0, 1], "direction": [0, 1, 0], "dimensionStyle": "Architectural",
     "dimgap": 0.1, "dimclrt": 6, "dimtxt": 0.2},
    {"class": "OdDbLeader", "handle": "74", "layer": "0", "hasArrowHead": false},
    {"class": "OdDbLeader", "handle": "75", "layer": "Walls", "vertices": [[60, 20, 0], [66, 26, 2]],
     "direction": [0.6, 0.8, 0], "dimensionStyle": "Metric", "dimldrblk": "6E", "dimlwd": 30, "dimgap": -0.1,
     "dimscale": 1.5},
    {"class": "OdDbFcf", "handle": "76", "layer": "Annotation", "annotative": true, "text": "{\\Fgdt;j}|0.1|B",
     "location": [40, 70, 0], "dimensionStyle": "Metric", "dimtxsty": "Titles", "dimclrd": 1},
    {"class": "OdDbMLeader", "handle": "41", "layer": "Annotation", "annotative": true, "MLeaderStyle": "61",
     "scale": 2, "arrowSize": 0.25, "leaderLineColor": 1, "leaderLineTypeId": "Dashed", "leaderLineType": 2,
     "leaderLineWeight": 25, "doglegLength": 0.5, "extendLeaderToText": true, "landingGap": 0.12,
     "textHeight": 0.25, "textAlignmentType": 1, "textAttachmentTypes": [1, 3, 9, 10], "enableFrameText": true,
     "mtext": {"contents": "Check\\Pclearance", "textStyle": "Notes", "textHeight": 0.25, "attachment": 4,
               "location": [170, 70, 0], "width": 6},
     "contentType": 2,
     "leaders": [{"index": 0, "doglegLength": 0.5, "lines": [{"index": 0, "vertices": [[160, 60, 0], [168, 68, 0]]},
                                                            {"index": 1, "vertices": [[162, 58, 0], [168, 68, 0]]}]},
                 {"index": 2, "doglegLength": 0.75, "lines": [{"index": 3, "vertices": [[180, 60, 0], [172, 68, 2]]}]}]},
    {"class": "OdDbMLeader", "handle": "42", "layer": "Walls", "color": 5, "MLeaderStyle": "61",
     "leaderLineType": 1, "enableDogleg": false, "enableLanding": false, "textAttachmentDirection": 1,
     "contentType": 1, "blockContentId": "6F", "blockScale": [2, 3, 1], "blockColor": 3, "normal": [0, 0, -1],
     "leaders": [{"index": 0, "lines": [{"index": 0, "vertices": [[40, 40, 0], [44, 46, 0]]}]}], "overrides": [20]},
    {"class": "OdDbMLeader", "handle": "77", "layer": "Annotation", "leaderLineType": 0, "contentType": 0},
    {"class": "OdDbMLeader", "handle": "78", "layer": "0", "contentType": 3,
     "xData": {"AcDbMLeaderContent": [[1001, "AcDbMLeaderContent"], [1005, "2A"], [1000, "POS"], [1010, [1, 2, 3]],
                                      [1070, 2]]},
     "leaders": [{"index": 0, "lines": [{"index": 0, "vertices": [[20, 20, 0], [24, 24, 0]]}]}]},
    {"class": "OdDbPolyFaceMesh", "handle": "43", "layer": "Hidden", "color": 9,
     "vertices": [{"handle": "108", "position": [0, 0, 0]}, {"handle": "109", "position": [10, 0, 0]},
                  {"handle": "10A", "position": [10, 10, 0]}, {"handle": "10B", "position": [0, 10, 0]},
                  {"handle": "10C", "position": [5, 5, 8]}],
     "faces": [{"handle": "10D", "vertices": [1, 2, 5, 0]}, {"handle": "10E", "vertices": [2, -3, 5, 0]},
               {"handle": "10F", "vertices": [1, 2, 3, 4]}]},
    {"class": "OdDbAttributeDefinition", "handle": "44", "layer": "Annotation", "tag": "NOTE", "prompt": "Note",
     "textString": "Check clearance", "height": 1.5, "position": [140, 95, 0], "textStyle": "Notes",
     "mtextAttributeWidth": 24, "isMTextAttributeDefinition": true},
    {"class": "OdDb2dPolyline", "handle": "C0", "layer": "Walls", "polyType": 1,
     "vertices": [{"handle": "C3", "position": [0, 30, 0], "startWidth": 0.5, "endWidth": 0.75},
                  {"handle": "C4", "position": [5, 34, 0], "vertexType": 3, "startWidth": 0.75, "endWidth": 1},
                  {"handle": "C5", "position": [10, 35, 0], "isErased": true},
                  {"handle": "C6", "position": [10, 30, 0], "bulge": 0.25},
                  {"handle": "C7", "position": [15, 27, 0], "vertexType": 3},
                  {"handle": "C8", "position": [20, 30, 0]}]},
    {"class": "OdDb3dPolyline", "handle": "C1", "layer": "Walls", "color": 4,
     "vertices": [{"handle": "C9", "position": [0, 0, 0]}, {"handle": "CA", "position": [10, 0, 5]},
                  {"handle": "CB", "position": [10, 10, 5], "isErased": true},
                  {"handle": "CC", "position": [0, 10, 10]}],
     "isClosed": true},
    {"class": "OdDb3dPolyline", "handle": "C2", "layer": "0", "polyType": 1,
     "vertices": [{"handle": "CD", "position": [30, 0, 0], "vertexType": 1},
                  {"handle": "CE", "position": [32, 2.5, 0.5], "vertexType": 2},
                  {"handle": "CF", "position": [35, 4, 1.5], "vertexType": 2},
                  {"handle": "D0", "position": [40, 5, 2], "vertexType": 1},
                  {"handle": "D1", "position": [44, 5.5, 3], "vertexType": 2},
                  {"handle": "D2", "position": [47, 3, 3.5], "vertexType": 2, "isErased": true},
                  {"handle": "D3", "position": [50, 0, 4], "vertexType": 1}]},
    {"class": "OdDbFace", "handle": "45", "layer": "Walls", "color": 2,
     "vertices": [[100, 100, 0], [120, 100, 0], [120, 110, 5], [100, 110, 5]],
     "edgeVisible": [true, false, true, true]},
    {"class": "OdDbSolid", "handle": "46", "layer": "0", "color": 1, "thickness": 1.5,
     "points": [[60, 60, 0], [70, 60, 0], [60, 65, 0], [70, 65, 0]]},
    {"class": "OdDbTrace", "handle": "47", "layer": "Walls", "thickness": -0.5, "normal": [0, 0, -1],
     "points": [[80, 60, 2], [90, 60, 2], [80, 61, 2], [90, 61, 2]]},
    {"class": "OdDbShape", "handle": "48", "layer": "Annotation", "name": "TRACK1", "styleId": "Symbols",
     "position": [130, 20, 0], "size": 2.5, "rotation": -1.5707963267948966, "widthFactor": 0.8,
     "oblique": 0.2617993877991494, "thickness": 0.25, "linetypeScale": 1.5},
    {"class": "OdDbPolygonMesh", "handle": "49", "layer": "0", "mSize": 2, "nSize": 3, "isNClosed": true,
     "mSurfaceDensity": 8, "nSurfaceDensity": 10, "polyMeshType": 5,
     "vertices": [{"handle": "110", "position": [0, 0, 0]}, {"handle": "111", "position": [0, 5, 1]},
                  {"handle": "112", "position": [0, 10, 0]}, {"handle": "113", "position": [5, 0, 1]},
                  {"handle": "114", "position": [5, 5, 2]}, {"handle": "115", "position": [5, 10, 1]},
                  {"handle": "116", "position": [2.5, 5, 1.5]}]},
    {"class": "OdDbSubDMesh", "handle": "4A", "layer": "Walls", "color": 5,
     "vertices": [[0, 0, 0], [10, 0, 0], [10, 20, 0], [0, 20, 0], [5, 10, 5]],
     "faces": [[0, 1, 4], [1, 2, 4], [2, 3, 4], [3, 0, 4], [0, 3, 2, 1]]},
    {"class": "OdDbSubDMesh", "handle": "4D", "layer": "0"},
    {"class": "OdDbMline", "handle": "4B", "layer": "Walls", "style": "62", "justification": 1, "scale": 2,
     "vertices": [[140, 10, 0], [160, 10, 0], [160, 30, 0]]},
    {"class": "OdDbMline", "handle": "4C", "layer": "0", "vertices": [[170, 10, 0], [180, 15, 0]]},
    {"class": "OdDbCircle", "handle": "E0", "layer": "Walls", "center": [130, 40, 2], "radius": 6, "thickness": 1},
    {"class": "OdDbCircle", "handle": "E1", "layer": "0", "color": 4, "center": [90, 20, 0], "radius": 2.5,
     "normal": [0, 0.6, 0.8]},
    {"class": "OdDbArc", "handle": "E2", "layer": "Walls", "center": [140, 30, 0], "radius": 5,
     "startAngle": 4.71238898038469, "endAngle": 1.5707963267948966, "thickness": -1},
    {"class": "OdDbArc", "handle": "E3", "layer": "0", "center": [70, 60, 3], "radius": 4, "normal": [0, 0, -1],
     "startAngle": 0.5, "endAngle": 2},
    {"class": "OdDbEllipse", "handle": "E4", "layer": "Walls", "center": [110, 40, 0], "majorAxis": [8, 0, 0],
     "radiusRatio": 0.5},
    {"class": "OdDbEllipse", "handle": "E5", "layer": "0", "center": [120, 80, 1], "normal": [0, 0, -1],
     "majorAxis": [3, 4, 0], "radiusRatio": 0.4, "startAngle": 0.5, "endAngle": 4},
    {"class": "OdDbHelix", "handle": "E6", "layer": "Walls", "axisPoint": [150, 70, 0], "constrain": 1,
     "height": 10, "turns": 4, "turnHeight": 2.5, "baseRadius": 3, "topRadius": 1, "twist": false,
     "turnSlope": -0.3, "totalLength": 60.5},
    {"class": "OdDbHelix", "handle": "E7", "layer": "0", "axisPoint": [80, 90, 0], "height": 0, "turns": 4,
     "turnHeight": 0, "baseRadius": 1, "topRadius": 5, "turnSlope": 0, "totalLength": 75.4},
    {"class": "OdDbRay", "handle": "E8", "layer": "Annotation", "basePoint": [105, 55, 0], "unitDir": [0.6, 0.8, 0]},
    {"class": "OdDbXline", "handle": "E9", "layer": "Locked", "basePoint": [100, 50, 0], "unitDir": [0, 0, 1]},
    {"class": "OdDbXline", "handle": "EC", "layer": "Annotation", "basePoint": [95, 45, 1], "unitDir": [0.8, -0.6, 0]},
    {"class": "OdDbSpline", "handle": "EA", "layer": "Walls", "degree": 3,
     "controlPoints": [[100, 10, 0], [105, 20, 0], [115, 5, 0], [125, 18, 0], [130, 10, 0]],
     "knots": [0, 0, 0, 0, 0.5, 1, 1, 1, 1], "fitPoints": [[100, 10, 0], [113, 12, 0], [130, 10, 0]],
     "fitTolerance": 0.01, "fitTangents": [[1, 1, 0], [1, -1, 0]]},
    {"class": "OdDbSpline", "handle": "EB", "layer": "0", "color": 1, "degree": 2, "rational": true,
     "closed": true, "periodic": true,
     "controlPoints": [[150, 0, 0], [160, 0, 0], [160, 10, 0], [150, 10, 0], [150, 0, 0], [160, 0, 0]],
     "weights": [1, 0.8, 1, 0.8, 1, 0.8], "knots": [0, 1, 2, 3, 4, 5, 6, 7, 8]},
    {"class": "OdDbHatch", "handle": "70", "layer": "Walls", "color": 8, "patternType": 1,
     "patternName": "ACAD_ISO02W100", "patternAngle": -1.5707963267948966, "patternScale": 2, "originPoint": [5, 3],
     "elevation": 1, "associative": true, "hatchStyle": 1,
     "loops": [{"loopType": 3, "vertices": [[120, 10], [140, 10], [140, 30], [120, 30]], "bulges": [0, 0.25, 0, 0]},
               {"loopType": 0, "edges": [{"center": [130, 20], "radius": 4, "startAng": 0, "endAng": 3.141592653589793},
                                         {"center": [130, 20], "radius": 4, "startAng": 3.141592653589793,
                                          "endAng": 6.283185307179586}]}]},
    {"class": "OdDbHatch", "handle": "71", "layer": "0", "color": 2, "patternType": 1, "patternName": "SOLID",
     "loops": [{"loopType": 1, "edges": [{"startPoint": [135, 25], "endPoint": [150, 25]},
                                         {"startPoint": [150, 25], "endPoint": [150, 40]},
                                         {"startPoint": [150, 40], "endPoint": [135, 40]},
                                         {"startPoint": [135, 40], "endPoint": [135, 25]}]}]},
    {"class": "OdDbHatch", "handle": "72", "layer": "Walls", "hatchObjectType": 1, "gradientName": "CYLINDER",
     "gradientAngle": -0.5, "gradientShift": 0.25, "gradientColors": [1, [0, 128, 255]], "gradientValues": [0, 1],
     "hatchStyle": 2, "loops": [{"loopType": 3, "vertices": [[160, 10], [175, 10], [175, 20]]}]},
    {"class": "OdDbHatch", "handle": "73", "layer": "Annotation", "annotative": true, "patternType": 0,
     "patternName": "_U", "patternAngle": 0.7853981633974483, "patternSpace": 0.5, "patternDouble": true,
     "normal": [0, 0, -1], "elevation": -2,
     "loops": [{"loopType": 3, "vertices": [[0, 0], [10, 0], [10, 10], [0, 10]], "bulges": [0, 0, 0, 0]},
               {"loopType": 2, "vertices": [[2, 2], [4, 2], [4, 4], [2, 4]]}]},
    {"class": "OdDb3dSolid", "handle": "F0", "layer": "Walls",
     "shape": {"kind": "box", "position": [120, 60, 0], "xAxis": [0, 1, 0], "length": 4, "width": 3, "height": -2}},
    {"class": "OdDb3dSolid", "handle": "F1", "layer": "0",
     "shape": {"kind": "cylinder", "position": [130, 60, 0], "radius": 2, "firstRadius": 2, "secondRadius": 2,
               "height": 5}},
    {"class": "OdDb3dSolid", "handle": "F2", "layer": "0",
     "shape": {"kind": "cylinder", "position": [135, 60, 0], "xAxis": [1, 1, 0], "firstRadius": 3,
               "secondRadius": 5, "isElliptical": true, "height": 4}},
    {"class": "OdDb3dSolid", "handle": "F3", "layer": "Walls",
     "shape": {"kind": "cone", "position": [140, 60, 0], "baseRadius": 3, "baseSecondRadius": 3,
               "topRadius": 1, "height": 6}},
    {"class": "OdDb3dSolid", "handle": "F4", "layer": "Walls",
     "shape": {"kind": "cone", "position": [145, 60, 2], "xAxis": [0, -1, 0], "baseRadius": 4,
               "baseSecondRadius": 2, "topRadius": 2, "height": 3}},
    {"class": "OdDb3dSolid", "handle": "F5", "layer": "0",
     "shape": {"kind": "extrusion", "position": [150, 60, 0], "height": 8, "taperAngle": 0.7853981633974483,
               "direction": [0, 0.6, 0.8], "status": 5}},
    {"class": "OdDb3dSolid", "handle": "F6", "layer": "0"},
    {"class": "OdDb3dSolid", "handle": "F7", "layer": "0",
     "shape": {"kind": "helicoid", "position": [155, 60, 0]}},
    {"class": "OdDb3dSolid", "handle": "D4", "layer": "0",
     "shape": {"kind": "pyramid", "position": [160, 60, 0], "xAxis": [0, 1, 0], "baseRadius": 10, "topRadius": 2,
               "sides": 6, "height": 8}},
    {"class": "OdDb3dSolid", "handle": "D5", "layer": "Walls",
     "shape": {"kind": "pyramid", "position": [165, 60, 0], "baseRadius": 4, "topRadius": 0, "sides": 2,
               "height": -3}},
    {"class": "OdDb3dSolid", "handle": "D6", "layer": "0",
     "shape": {"kind": "sphere", "position": [170, 60, 2], "radius": 2}},
    {"class": "OdDb3dSolid", "handle": "D7", "layer": "0",
     "shape": {"kind": "torus", "position": [175, 60, 0], "torusRadius": 6, "tubeRadius": 1.5}},
    {"class": "OdDb3dSolid", "handle": "D8", "layer": "Walls",
     "shape": {"kind": "wedge", "position": [180, 60, 0], "xAxis": [0, 1, 0], "length": 5, "width": 3,
               "height": 2}},
    {"class": "OdDb3dSolid", "handle": "D9", "layer": "0",
     "shape": {"kind": "revolve", "position": [185, 60, 0], "revolveAngle": 1.5707963267948966,
               "axisPoint": [1, 2, 3], "axisDirection": [1, 0, 0]}},
    {"class": "OdDb3dSolid", "handle": "DA", "layer": "0",
     "shape": {"kind": "sweep", "position": [190, 60, 0], "profileRotation": 0.5, "twist": -0.25, "scale": 1.5,
               "sweepOptions": {"bank": true}}},
    {"class": "OdDb3dSolid", "handle": "DB", "layer": "0",
     "shape": {"kind": "loft", "position": [195, 60, 0], "numberOfCrossSections": 3, "numberOfGuideCurves": 2,
               "loftOptions": {"normal": 5, "ruled": false}, "startDraftAngle": 0.5, "endDraftAngle": -0.25,
               "startMagnitude": 2, "endMagnitude": 0}},
    {"class": "OdDb3dSolid", "handle": "DC", "layer": "Walls",
     "shape": {"kind": "loft", "position": [200, 60, 0], "numberOfCrossSections": 4, "numberOfGuideCurves": 0,
               "loftOptions": {"normal": 2, "ruled": false}, "status": 4}},
    {"class": "OdDb3dSolid", "handle": "DD", "layer": "0",
     "shape": {"kind": "loft", "position": [205, 60, 0], "numberOfCrossSections": 2, "numberOfGuideCurves": 0,
               "loftOptions": {"normal": 7, "ruled": true}}},
    {"class": "OdDbSurface", "handle": "F8", "layer": "0", "uIsolineDensity": 3, "vIsolineDensity": 65535},
    {"class": "OdDbExtrudedSurface", "handle": "F9", "layer": "Walls", "height": 12, "sweepVec": [0, 3, 4],
     "sweepOptions": {"draftAngle": -0.25, "twistAngle": 0.5, "scaleFactor": 1.5, "bank": true}},
    {"class": "OdDbLoftedSurface", "handle": "FA", "layer": "0", "numCrossSections": 3, "numGuideCurves": 0,
     "loftOptions": {"normal": 2, "closed": true}},
    {"class": "OdDbPlaneSurface", "handle": "FB", "layer": "0", "uIsolineDensity": 4, "vIsolineDensity": 6,
     "geomExtents": [[100, 10, 0], [110, 20, 0]]},
    {"class": "OdDbRevolvedSurface", "handle": "FC", "layer": "Walls", "revolveAngle": 3.141592653589793,
     "axisPnt": [120, 55, 1], "axisVec": [1, 0, 0]},
    {"class": "OdDbSweptSurface", "handle": "FD", "layer": "0",
     "sweepOptions": {"alignAngle": 0.3, "scaleFactor": 2, "twistAngle": -0.5, "bank": true}},
    {"class": "OdDbRegion", "handle": "FE", "layer": "Walls", "area": 288, "perimeter": 72,
     "geomExtents": [[100, 60, 0], [124, 72, 0]]},
    {"class": "OdDbBody", "handle": "FF", "layer": "0"},
    {"class": "OdDbBlockReference", "handle": "3F1", "layer": "Walls", "blockTableRecord": "Marker",
     "position": [140, 20, 0], "scaleFactors": [2, 2, 1], "rotation": 0.25},
    {"class": "OdDbBlockReference", "handle": "289", "layer": "Walls", "blockTableRecord": "Door",
     "position": [60, 20, 0], "scaleFactors": [0.03937007874015748, 0.03937007874015748, 0.03937007874015748],
     "rotation": 0.5,
     "attributes": [
       {"handle": "28A", "layer": "Annotation", "tag": "ROOM", "textString": "101", "height": 1.5,
        "position": [61, 21, 0]},
       {"handle": "28B", "layer": "Locked", "tag": "OWNER", "textString": "Facilities", "height": 1.5,
        "position": [61, 19, 0]},
       {"handle": "28C", "layer": "Annotation", "tag": "Room", "textString": "102", "height": 1.5,
        "position": [61, 17, 0]}]},
    {"class": "OdDbBlockReference", "handle": "28D", "layer": "Walls", "color": 1, "blockTableRecord": "*U6",
     "position": [5, 2.5, 0],
     "xData": {"PE_CLOUD": [[1001, "PE_CLOUD"], [1000, "Freehand"], [1011, [0, 0, 0]], [1011, [10, 0, 0]],
                            [1011, [10, 5, 0]], [1011, [0, 5, 0]], [1041, 0.5]]}},
    {"class": "OdDbBlockReference", "handle": "28E", "layer": "0", "blockTableRecord": "Site Plan",
     "position": [0, 100, 0]},
    {"class": "OdDbBlockReference", "handle": "28F", "layer": "0", "blockTableRecord": "*U5",
     "dynamicBlockTableRecord": "283", "position": [30, 40, 0],
     "dynBlockProperties": [
       {"name": "Origin", "shown": false, "value": [11, [0, 0, 0]]},
       {"name": "Width", "description": "Door width", "unitsType": 2, "value": [40, 0.9]},
       {"name": "Swing", "unitsType": 1, "value": [40, 1.5707963267948966]},
       {"name": "Flip state", "isFlip": true, "value": [70, 1], "allowedValues": [[70, 0], [70, 1]]},
       {"name": "Leaf", "value": [1, "Single"], "allowedValues": [[1, "Single"], [1, "Double"]]},
       {"name": "Panels", "readOnly": true, "value": [90, 4]}]},
    {"class": "OdDbBlockReference", "handle": "290", "layer": "Annotation", "annotative": true,
     "blockTableRecord": "North Arrow", "position": [80, 80, 0], "rotation": 0.3},
    {"class": "OdDbMInsertBlock", "handle": "291", "layer": "Walls", "blockTableRecord": "Door",
     "position": [20, 60, 0], "columns": 3, "rows": 2, "columnSpacing": 5, "rowSpacing": 4}
  ]
})json";

// Writes a point in the form pointOf reads back. The result has three numbers even if the point
// was read from two, in which case z is written as 0. Coordinates go through doubleToJson, as do
// the scalars placeText stores, so both take the same number encoding.
Json pointJson(const OdGePoint3d& p) {
  // The order x, y, z is what pointOf relies on, since it picks the coordinates by index.
  return Json::array({doubleToJson(p.x), doubleToJson(p.y), doubleToJson(p.z)});
}

// Reads a point by key, treating z as optional: [20, 30] gives (20, 30, 0) and [100, 30, 0] gives
// all three as written. A missing key is a normal case, because justified samples state an
// alignment point and may leave the position out, while text in the default alignment does the
// reverse.
OdGePoint3d pointOf(const Json& j, const char* key) {
  // A default OdGePoint3d is the origin. For text 30, which has no position, the origin is just a
  // placeholder that adjustAlignment replaces before anything is written back.
  if (!j.contains(key)) return OdGePoint3d();
  // Bound by reference, so the array is not copied. The object is const, so at() is used: unlike
  // the non-const operator[], it does not add a missing key.
  const Json& a = j.at(key);
  // The first two numbers are required: an array with fewer makes at() throw instead of yielding a
  // half-filled point. The size test guards the third. Whole numbers such as 100 convert to
  // double, but a string in their place throws.
  return OdGePoint3d(a.at(0).get<double>(), a.at(1).get<double>(), a.size() > 2 ? a.at(2).get<double>() : 0.0);
}

// Reads an optional number. The fallback covers an absent key and nothing else: a key that is
// present with a null or a string makes get throw, so a mistyped sample shows up at once instead
// of quietly taking the default. A whole number, such as a height of 2, is read as 2.0.
double numberOf(const Json& j, const char* key, double fallback) {
  return j.contains(key) ? j.at(key).get<double>() : fallback;
}

// A justified text holds its alignment point; the SDK places the rest (position, and for aligned and fitted
// text the rotation, height or width factor) as it would after an edit.
void placeText(Json& j) {
  // A scratch object: it is not added to any database, and the smart pointer releases it when the
  // function ends. What survives is the numbers copied back into j. A plain OdDbText also stands
  // in for attributes and attribute definitions, whose placement depends on the part they share
  // with text. It needs a started SDK, which sampleDrawingDocument sees to before calling here.
  OdDbTextPtr t = OdDbText::createObject();
  // The string has to be set before the adjustment because the placement depends on how wide it
  // is: right-aligned text starts further left the longer it gets. JSON strings are UTF-8, hence
  // the conversion. With no textString the text is empty.
  t->setTextString(OdString::fromUtf8(j.value("textString", std::string())));
  // The fallback here and in the next two lines is the new object's own value, so an absent key
  // leaves the SDK default in force and no default is repeated in this file.
  t->setHeight(numberOf(j, "height", t->height()));
  // Rotation is in radians. It turns the offset between the alignment point and the position, so
  // it has to be known before the adjustment. Text 30 is turned by 30 degrees, and its start
  // therefore lies down and to the left along that slanted baseline, not straight to the left.
  t->setRotation(numberOf(j, "rotation", t->rotation()));
  // The width factor scales the string's width and so moves the start of centred or right-aligned
  // text. For fitted text the value given here is a starting value, since the adjustment works out
  // the factor that fills the space.
  t->setWidthFactor(numberOf(j, "widthFactor", t->widthFactor()));
  // An absent mode counts as 0, which is left here and baseline on the next line. The cast does no
  // range check, so a mode in the sample has to be a value of the SDK's enumeration. Text 32 uses
  // 5, the fitted mode, which stretches the string between two points.
  t->setHorizontalMode(static_cast<OdDb::TextHorzMode>(j.value("horizontalMode", 0)));
  // Both modes together decide whether the text is justified. Text 30 sets both, text 31 sets the
  // horizontal one alone, and either is enough to leave the default alignment and reach the
  // adjustment below.
  t->setVerticalMode(static_cast<OdDb::TextVertMode>(j.value("verticalMode", 0)));
  // For most justified modes the position is a result and the value set here is overwritten.
  // Fitted text takes it as an input, the left end of the baseline, so text 32 has to state both
  // points.
  t->setPosition(pointOf(j, "position"));
  // This is the anchor the other justified modes are placed from. For fitted text it is the right
  // end: text 32 runs from (100, 30) to (124, 36), a baseline of sqrt(24 * 24 + 6 * 6), about
  // 24.74 long, rising at atan2(6, 24), about 0.245 radians.
  t->setAlignmentPoint(pointOf(j, "alignmentPoint"));
  // Left and baseline is the default alignment, where the position itself places the text and the
  // alignment point plays no part. Leaving here keeps the JSON exactly as written: attribute
  // definition 33 keeps its position of [105, 95, 0] and gains no keys. The test comes after both
  // modes are set, as it would otherwise see a new object's alignment.
  if (t->isDefaultAlignment()) return;
  // Recomputes the dependent values from the string, height, rotation, width factor, modes and
  // points set above. It has to follow every setter, because a value set later would not be
  // reflected in the placement, and it has to precede the reads below, which would otherwise
  // return the inputs.
  t->adjustAlignment();
  // Assigning through operator[] adds the key where it was missing, as for text 30 and 31, and
  // replaces it where it was given, as for text 32. The alignment point and the modes are inputs
  // and stay as they were written.
  j["position"] = pointJson(t->position());
  // For most modes this is the rotation that went in, but aligned and fitted text take theirs from
  // the line between the two points. Text 32 states no rotation and gets one here that follows its
  // sloping baseline.
  j["rotation"] = doubleToJson(t->rotation());
  // Aligned text gets its height from the distance between its points, while the other modes keep
  // the one set. Writing it back in every justified case avoids a branch per mode.
  j["height"] = doubleToJson(t->height());
  // Fitted text keeps its height and changes its width factor, so for text 32 this is the value
  // that makes the string span about 24.74 units. For a sample that stated no factor, such as text
  // 31, the default in use becomes explicit in the document.
  j["widthFactor"] = doubleToJson(t->widthFactor());
}

}  // namespace

// Returns the sample as a document ready to load, with the justified texts already placed. The
// literal is parsed anew on each call and the result returned by value, so a caller may change its
// copy without affecting the next one.
Json sampleDrawingDocument() {
  // Has to come first: the class dictionary searched in the loop and the text objects made in
  // placeText both need the SDK to be running.
  ensureSdk();
  // The literal is plain text to the compiler, so a slip such as a stray comma appears here, at
  // run time, as a parse exception. The document is not const because placeText writes into its
  // elements.
  Json doc = Json::parse(kSampleDrawing);
  // The non-const reference matters: with a copy, the computed placement would be lost at the end
  // of each pass. The walk covers the top level of objects alone. Attributes nested in a block
  // reference, such as 28A, are not visited, and they state a position and no justification, so
  // there is nothing to compute for them. Records are not walked either, as none of them is a
  // text.
  for (Json& o : doc["objects"]) {
    // Looks up the runtime class by the name in the sample, so the choice below follows the SDK's
    // own class tree and not a list of names kept here. An entry without a class key throws. A
    // name the dictionary does not hold gives null.
    OdRxClass* cls = odrxClassDictionary().getAt(OdString::fromUtf8(o.at("class").get<std::string>()));
    // The test takes in derived classes: attributes and attribute definitions are texts too, so
    // 33, 34 and 44 are passed on along with 30, 31 and 32. OdDbMText is not derived from OdDbText
    // and is left as written, with the location it states. The null check comes first, so an entry
    // whose class is not registered stays in the document unchanged.
    if (cls && cls->isDerivedFrom(OdDbText::desc())) placeText(o);
  }
  return doc;
}

// Builds a new drawing on each call, repeating the parsing, the placement and the load, so keep
// the result if it is needed more than once.
Drawing makeSampleDrawing() {
  // The document is turned back into text on purpose: loading it from a string exercises parsing
  // as well as object creation. The argument is evaluated before the call, so ensureSdk has
  // already run, inside sampleDrawingDocument, by the time the loader starts.
  return loadDrawingJson(sampleDrawingDocument().dump(), "sample drawing");
}

// Gives the names of the classes that the built sample contains and that json::findClass knows,
// each name once. The order is that of first appearance in the database walk. It is not sorted and
// need not match the order of the sample text, so a caller that needs a fixed order has to sort.
std::vector<std::string> sampleClasses() {
  // Held in a local for the whole walk, because the ids and object pointers used below belong to
  // this drawing's database.
  Drawing d = makeSampleDrawing();
  std::vector<std::string> out;
  // The walk goes over the finished database and not over the JSON, so a class is listed because
  // an object of it was made and not merely because the sample names it. Objects other than
  // entities can turn up here as well, and the checks in the loop decide which of them count.
  for (const OdDbObjectId& id : d.db->allObjectIds()) {
    // The pointer is used within this pass and not kept. Nothing is changed through it, hence the
    // const.
    const OdDbObject* o = id.objectUnopened();
    // An id may yield no object, and the class pointer is dereferenced on the next line, so both
    // are tested. The object has to be tested first, since isA is called through it. A failed test
    // skips that id and the walk goes on.
    if (!o || !o->isA()) continue;
    // isA gives the object's actual class and not a base, so a circle counts as OdDbCircle and not
    // as an entity or a curve. The name is copied into a std::string, which lets the result
    // outlive the drawing.
    std::string name = o->isA()->name().toUtf8();
    if (json::findClass(name) && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  // The strings are the list's own copies, so they stay valid after d is destroyed on return.
  return out;
}

}  // namespace vnhost
