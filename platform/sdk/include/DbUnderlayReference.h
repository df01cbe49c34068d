#pragma once
// DGN and PDF underlays: entities that show an external file through a definition object, which names the file
// and, while the file is loaded, holds its underlay item.
#include <cstdint>
#include <vector>

#include "DbEntity.h"
#include "GeScale3d.h"

// The loaded content of an underlay file: its 2D extents in the item's own units.
class OD_SDK_API OdDbUnderlayItem {
 public:
  OdDbUnderlayItem(const OdGePoint2d& min, const OdGePoint2d& max) : m_min(min), m_max(max) {}
  void getExtents(OdGePoint2d& min, OdGePoint2d& max) const {
    min = m_min;
    max = m_max;
  }

 private:
  OdGePoint2d m_min, m_max;
};

class OD_SDK_API OdDbUnderlayDefinition : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbUnderlayDefinition);

 public:
  // The DGN model name or the PDF page number.
  OdString getItemName() const { return m_itemName; }
  void setItemName(const OdString& name);
  OdString getSourceFileName() const { return m_source; }
  void setSourceFileName(const OdString& path);
  // Null while the file is not loaded.
  const OdDbUnderlayItem* getUnderlayItem() const { return m_loaded ? &m_item : nullptr; }
  bool isLoaded() const { return m_loaded; }
  // Host and tests: the file loaded with these extents, or not loaded.
  void setLoadedExtents(const OdGePoint2d& min, const OdGePoint2d& max);
  void unload();

 private:
  OdString m_itemName, m_source;
  bool m_loaded = false;
  OdDbUnderlayItem m_item{OdGePoint2d(), OdGePoint2d()};
};

class OD_SDK_API OdDbDgnDefinition : public OdDbUnderlayDefinition {
  OD_RX_DECLARE_MEMBERS(OdDbDgnDefinition);

 public:
  static OdSmartPtr<OdDbDgnDefinition> createObject() { return odCreateObject<OdDbDgnDefinition>(); }
};
class OD_SDK_API OdDbPdfDefinition : public OdDbUnderlayDefinition {
  OD_RX_DECLARE_MEMBERS(OdDbPdfDefinition);

 public:
  static OdSmartPtr<OdDbPdfDefinition> createObject() { return odCreateObject<OdDbPdfDefinition>(); }
};

// A layer of the underlay's file; state 0 is off.
class OD_SDK_API OdUnderlayLayer {
 public:
  enum State : int { kOff = 0, kOn = 1 };
  OdString name() const { return m_name; }
  void setName(const OdString& name) { m_name = name; }
  State state() const { return m_state; }
  void setState(State s) { m_state = s; }

 private:
  OdString m_name;
  State m_state = kOn;
};

class OD_SDK_API OdDbUnderlayReference : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbUnderlayReference);

 public:
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdGeScale3d scaleFactors() const { return m_scale; }
  // Raises OdError(eInvalidInput) for a factor that is not finite or is 0.
  void setScaleFactors(const OdGeScale3d& s);
  double rotation() const { return m_rotation; }
  void setRotation(double radians);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  OdDbObjectId definitionId() const { return m_definition; }
  void setDefinitionId(const OdDbObjectId& id);

  // 0 to 100.
  std::uint8_t contrast() const { return m_contrast; }
  void setContrast(std::uint8_t value);
  std::uint8_t fade() const { return m_fade; }
  void setFade(std::uint8_t value);
  bool isMonochrome() const { return m_monochrome; }
  void setIsMonochrome(bool on);
  bool isAdjustedForBackground() const { return m_adjusted; }
  void setIsAdjustedForBackground(bool on);
  bool isOn() const { return m_on; }
  void setIsOn(bool on);
  bool isClipped() const { return m_clipped; }
  void setIsClipped(bool on);

  unsigned underlayLayerCount() const { return static_cast<unsigned>(m_layers.size()); }
  OdResult getUnderlayLayer(int index, OdUnderlayLayer& layer) const;
  OdResult setUnderlayLayer(int index, const OdUnderlayLayer& layer);
  // Host and tests: the file's layers, replaced as a whole.
  void setUnderlayLayers(const std::vector<OdUnderlayLayer>& layers);

 private:
  OdGePoint3d m_position;
  OdGeScale3d m_scale;
  double m_rotation = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
  OdDbObjectId m_definition;
  std::uint8_t m_contrast = 20, m_fade = 0;
  bool m_monochrome = false, m_adjusted = false, m_on = true, m_clipped = true;
  std::vector<OdUnderlayLayer> m_layers;
};

class OD_SDK_API OdDbDgnReference : public OdDbUnderlayReference {
  OD_RX_DECLARE_MEMBERS(OdDbDgnReference);

 public:
  static OdSmartPtr<OdDbDgnReference> createObject() { return odCreateObject<OdDbDgnReference>(); }
};
class OD_SDK_API OdDbPdfReference : public OdDbUnderlayReference {
  OD_RX_DECLARE_MEMBERS(OdDbPdfReference);

 public:
  static OdSmartPtr<OdDbPdfReference> createObject() { return odCreateObject<OdDbPdfReference>(); }
};
