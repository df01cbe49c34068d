/*
 * Holds a layer's own display settings together with a list of per-viewport overrides for five of
 * them: colour, linetype, lineweight, plot style and transparency. The getters without arguments
 * answer the layer's own value, while their overloads that take a viewport id can answer an
 * override instead. Each inline setter calls assertWriteEnabled before it assigns, so a refused
 * write leaves the old value in place. The overrides are read and replaced as a whole list: to
 * change one viewport, copy the list, edit the copy and set it back.
 */
#pragma once
// Layers.
#include <vector>

#include "CmColor.h"
#include "DbSymbolTableRecord.h"
#include "OdaDefs.h"

class OD_SDK_API OdDbLayerTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbLayerTableRecord);

 public:
  static OdSmartPtr<OdDbLayerTableRecord> createObject() { return odCreateObject<OdDbLayerTableRecord>(); }
  OdCmColor color() const { return m_color; }
  void setColor(const OdCmColor& c) {
    assertWriteEnabled();
    m_color = c;
  }
  bool isOff() const { return m_off; }
  void setIsOff(bool on) {
    assertWriteEnabled();
    m_off = on;
  }
  bool isFrozen() const { return m_frozen; }
  void setIsFrozen(bool on) {
    assertWriteEnabled();
    m_frozen = on;
  }
  bool isLocked() const { return m_locked; }
  void setIsLocked(bool on) {
    assertWriteEnabled();
    m_locked = on;
  }
  OdDb::LineWeight lineWeight() const { return m_lw; }
  void setLineWeight(OdDb::LineWeight lw) {
    assertWriteEnabled();
    m_lw = lw;
  }
  // A layer that names none takes the drawing's "Continuous" as it joins the drawing.
  OdDbObjectId linetypeObjectId() const { return m_ltype; }
  void setLinetypeObjectId(const OdDbObjectId& id) {
    assertWriteEnabled();
    m_ltype = id;
  }
  OdString description() const { return m_description; }
  void setDescription(const OdString& s) {
    assertWriteEnabled();
    m_description = s;
  }
  bool isPlottable() const { return m_plottable; }
  void setIsPlottable(bool on) {
    assertWriteEnabled();
    m_plottable = on;
  }
  bool isHidden() const { return m_hidden; }
  void setIsHidden(bool on) {
    assertWriteEnabled();
    m_hidden = on;
  }
  OdString plotStyleName() const { return m_plotStyle; }
  // The name is stored as given, with no lookup, so the result is eOk whenever the call returns; a
  // refused write does not show in it.
  OdResult setPlotStyleName(const OdString& name) {
    assertWriteEnabled();
    m_plotStyle = name;
    return eOk;
  }
  OdCmTransparency transparency() const { return m_transparency; }
  void setTransparency(const OdCmTransparency& t) {
    assertWriteEnabled();
    m_transparency = t;
  }
  // Frozen in viewports made from now on.
  bool VPDFLT() const { return m_vpdflt; }
  // Kept apart from m_frozen: setting it leaves isFrozen() as it was.
  void setVPDFLT(bool on) {
    assertWriteEnabled();
    m_vpdflt = on;
  }

  // What the layer shows in one viewport: an override there, else its own value; the flag tells which.
  struct ViewportOverride {
    OdDbObjectId viewport;
    // One flag for each value below, since an entry may override some settings and not others:
    // with hasColor true and hasLinetype false, the colour is the viewport's and the linetype
    // stays the layer's. A value set without its flag does not count as an override.
    bool hasColor = false, hasLinetype = false, hasLineWeight = false, hasPlotStyle = false, hasTransparency = false;
    OdCmColor color;
    OdDbObjectId linetype;
    OdDb::LineWeight lineWeight = OdDb::kLnWtByLwDefault;
    OdString plotStyle;
    OdCmTransparency transparency;
  };
  OdCmColor color(const OdDbObjectId& viewport, bool* isOverride) const;
  OdDbObjectId linetypeObjectId(const OdDbObjectId& viewport, bool* isOverride) const;
  OdDb::LineWeight lineWeight(const OdDbObjectId& viewport, bool* isOverride) const;
  OdString plotStyleName(const OdDbObjectId& viewport, bool* isOverride) const;
  OdCmTransparency transparency(const OdDbObjectId& viewport, bool* isOverride) const;
  const std::vector<ViewportOverride>& viewportOverrides() const { return m_overrides; }
  // Replaces the whole list, without checking for repeated or null viewport ids. Iterators and
  // element references taken earlier from viewportOverrides() must not be used after this call.
  void setViewportOverrides(const std::vector<ViewportOverride>& overrides) {
    assertWriteEnabled();
    m_overrides = overrides;
  }

  void setDatabaseDefaults(OdDbDatabase* db) override;

 protected:
  // Layer "0" and the drawing's current layer cannot be erased.
  OdResult subErase(bool erasing) override;

 private:
  const ViewportOverride* overrideFor(const OdDbObjectId& viewport) const;
  OdCmColor m_color = OdCmColor::fromIndex(7);
  bool m_off = false, m_frozen = false, m_locked = false;
  OdDb::LineWeight m_lw = OdDb::kLnWtByLwDefault;
  OdDbObjectId m_ltype;
  OdString m_description;
  bool m_plottable = true, m_hidden = false, m_vpdflt = false;
  OdString m_plotStyle{L"Normal"};
  OdCmTransparency m_transparency;
  std::vector<ViewportOverride> m_overrides;
};
using OdDbLayerTableRecordPtr = OdSmartPtr<OdDbLayerTableRecord>;
