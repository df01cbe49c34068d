#pragma once
// Entities with their common settings, and curves.
#include "DbDatabase.h"
#include "DbObject.h"
#include "DbSymbolTable.h"

class OD_SDK_API OdDbEntity : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbEntity);

 public:
  // The eight common settings. Setters refuse (and write nothing) while the entity's layer is locked.
  OdCmColor color() const { return m_color; }
  OdResult setColor(const OdCmColor& color, bool doSubents = true);
  OdDbObjectId layerId() const { return m_layer; }
  OdString layer() const;
  // Raises OdError_NotThatKindOfClass when the id is not a layer record.
  OdResult setLayer(const OdDbObjectId& id, bool doSubents = true, bool allowHiddenLayer = false);
  OdDbObjectId linetypeId() const { return m_linetype; }
  OdResult setLinetype(const OdDbObjectId& id, bool doSubents = true);
  double linetypeScale() const { return m_ltScale; }
  OdResult setLinetypeScale(double scale, bool doSubents = true);
  OdString plotStyleName() const { return m_plotStyle; }
  OdResult setPlotStyleName(const OdString& name, bool doSubents = true);
  OdDb::LineWeight lineWeight() const { return m_lineWeight; }
  OdResult setLineWeight(OdDb::LineWeight lw, bool doSubents = true);
  OdCmTransparency transparency() const { return m_transparency; }
  OdResult setTransparency(const OdCmTransparency& t, bool doSubents = true);
  // The entity's hyperlink as the host's utilities store it.
  OdString hyperlink() const { return m_hyperlink; }
  OdResult setHyperlink(const OdString& url);

  // Fills in the settings of a new entity from its database's defaults.
  void setDatabaseDefaults(OdDbDatabase* db);
  // Takes the eight common settings of another entity, as the SDK does for the sub-entities it makes.
  void setPropertiesFrom(const OdDbEntity* source);
  bool isOnLockedLayer() const;

 protected:
  OdResult checkLayerUnlocked(const char* what, bool doSubents) const;

 private:
  OdCmColor m_color;
  OdDbObjectId m_layer, m_linetype;
  double m_ltScale = 1.0;
  OdString m_plotStyle{L"ByLayer"};
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
  OdCmTransparency m_transparency;
  OdString m_hyperlink;
};
using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;

class OD_SDK_API OdDbCurve : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbCurve);

 public:
  virtual OdResult getStartPoint(OdGePoint3d& p) const;
  virtual OdResult getEndPoint(OdGePoint3d& p) const;
  // The area the curve encloses, an open curve as if it were closed.
  virtual OdResult getArea(double& area) const;
  virtual OdResult getEndParam(double& param) const;
  // The distance along the curve from its start to the parameter.
  virtual OdResult getDistAtParam(double param, double& dist) const;
};
using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;

class OD_SDK_API OdDbLine : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbLine);

 public:
  static OdSmartPtr<OdDbLine> createObject() { return odCreateObject<OdDbLine>(); }
  OdGePoint3d startPoint() const { return m_start; }
  void setStartPoint(const OdGePoint3d& p);
  OdGePoint3d endPoint() const { return m_end; }
  void setEndPoint(const OdGePoint3d& p);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;

 private:
  OdGePoint3d m_start, m_end;
  double m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbLinePtr = OdSmartPtr<OdDbLine>;

// An entity class with no settings of its own.
class OD_SDK_API OdDbCamera : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbCamera);

 public:
  static OdSmartPtr<OdDbCamera> createObject() { return odCreateObject<OdDbCamera>(); }
};
using OdDbCameraPtr = OdSmartPtr<OdDbCamera>;

class OD_SDK_API OdDbPolyFaceMesh : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbPolyFaceMesh);

 public:
  static OdSmartPtr<OdDbPolyFaceMesh> createObject() { return odCreateObject<OdDbPolyFaceMesh>(); }
};
using OdDbPolyFaceMeshPtr = OdSmartPtr<OdDbPolyFaceMesh>;

// Dimensions have a header of their own; they are still found through this one.
#include "DbDimension.h"
