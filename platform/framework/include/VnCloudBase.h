#pragma once
// The host's revision-cloud builder: lays arcs along an outline and turns them into a block reference.
#include <optional>
#include <string>
#include <vector>

#include "CmColor.h"
#include "DbBlockReference.h"
#include "DbCurve.h"
#include "GePoint3dArray.h"
#include "VnPropertyFramework.h"

// The builder's settings. The constructor is the caller's: it takes its defaults from the active drawing.
struct CLOUDLINE_COMMAND_DATA {
  CLOUDLINE_COMMAND_DATA();
  int style;  // 0 rectangular, 1 elliptical, 2 freehand
  double arcRadius;
  OdCmColor color;
  int lineWeight;  // an OdDb::LineWeight
  CVnString linetypeName;
  CVnString layerName;
  OdDbObjectId layerId;
  OdDbObjectId linetypeId;
  bool flag1, flag2, flag3, flag4;
};

class VN_FRAMEWORK_API CVnCloudBase {
 public:
  CVnCloudBase();
  ~CVnCloudBase();
  CVnCloudBase(const CVnCloudBase&) = delete;
  CVnCloudBase& operator=(const CVnCloudBase&) = delete;

  void setBaseCurve(OdSmartPtr<OdDbCurve> curve);
  void setCloudSetting(CLOUDLINE_COMMAND_DATA settings);
  // Lays one arc per outline edge, in the drawing of the cloud being rebuilt; -5001 when it cannot (no outline,
  // fewer than two vertices, or told to fail).
  int cloudBaseMain(bool flag);
  OdArray<OdDbObjectId> getObjIdArrArc() const { return m_arcs; }
  // Gives the reference a new block of the arcs, drawn about the base point, and places it there with the scale it
  // had; writes the "PE_CLOUD" record of the outline in build space. The reference is left open for write.
  void convertToBlock(OdArray<OdDbObjectId> arcs, CLOUDLINE_COMMAND_DATA& settings, OdGePoint3d basePoint,
                      OdSmartPtr<OdDbBlockReference>& reference, bool shared);

  // What the builders of one process received, for tests: each call in order, and the last call's data.
  struct Record {
    std::vector<std::string> calls;
    OdGePoint3dArray outline;
    std::optional<CLOUDLINE_COMMAND_DATA> settings;
    OdGePoint3d basePoint;
    bool shared = false;
  };
  static Record& record();
  static void clearRecord();
  // The next builds answer -5001 while set.
  static void setFails(bool fails);

 private:
  OdGePoint3dArray m_outline;
  bool m_hasSettings = false;
  int m_style = 2;
  double m_radius = 1.0;
  OdArray<OdDbObjectId> m_arcs;
};
