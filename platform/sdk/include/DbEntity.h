#pragma once
// Entities with their common settings.
#include "CmColor.h"
#include "DbObject.h"
#include "GeExtents3d.h"
#include "OdaDefs.h"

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
  OdString plotStyleName() const { return *m_plotStyle; }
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
  // 0 visible, 1 invisible.
  int visibility() const { return m_visibility; }
  void setVisibility(int v) { m_visibility = v; }
  // An entity on a locked layer opens for read only.
  bool refusesOpenForWrite() const override { return isOnLockedLayer(); }

  // The box around the entity's geometry, world coordinates; eNotApplicable, with the box untouched, while the
  // host gave none (the stand-in computes no geometry of its own).
  OdResult getGeomExtents(OdGeExtents3d& extents) const;
  // Host and tests: the box the query answers, or none.
  void setGeomExtents(const OdGeExtents3d& extents);
  void clearGeomExtents() { m_hasExtents = false; }
  bool hasGeomExtents() const { return m_hasExtents; }

  // Moves, turns, scales or mirrors the entity by an affine transform; eNotApplicable for a class that cannot.
  virtual OdResult transformBy(const OdGeMatrix3d& xform);

 protected:
  OdResult checkLayerUnlocked(const char* what, bool doSubents) const;

 private:
  OdCmColor m_color;
  OdDbObjectId m_layer, m_linetype;
  double m_ltScale = 1.0;
  // Plot style names are few and most entities share one: each entity points at the one kept copy of its name,
  // so that reading it touches no memory of the entity's own.
  static const OdString* keptPlotStyleName(const OdString& name);
  static const OdString* byLayerPlotStyleName();
  const OdString* m_plotStyle = byLayerPlotStyleName();
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
  OdCmTransparency m_transparency;
  OdString m_hyperlink;
  bool m_hasExtents = false;
  OdGeExtents3d m_extents;
  int m_visibility = 0;
};
using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;
