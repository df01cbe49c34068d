#pragma once
// The host's plot settings per layout. Where the host keeps settings of its own for a layout, they take the place
// of the layout's own style sheet and show-plot-styles flag. Calls are recorded in the SDK trace.
#include <map>
#include <memory>

#include "DbObjectId.h"
#include "VnKernel.h"
#include "VnString.h"

class VN_KERNEL_API CVnPlotSettings {
 public:
  CVnString GetStyleSheet() const { return m_styleSheet; }
  void SetStyleSheet(const CVnString& name);
  bool GetShowPlotStyles() const { return m_showPlotStyles; }
  void SetShowPlotStyles(bool on);

 private:
  CVnString m_styleSheet;
  bool m_showPlotStyles = false;
};
using CVnPlotSettingsPtr = std::shared_ptr<CVnPlotSettings>;

class VN_KERNEL_API CVnPlotSettingsManager {
 public:
  // The host's manager; null until the host installs one.
  static CVnPlotSettingsManager* GetManager();
  static void SetManager(CVnPlotSettingsManager* manager);
  // The host's settings for the layout; null when it keeps none.
  CVnPlotSettingsPtr GetPlotSettings(const OdDbObjectId& layoutId) const;
  // Makes the host keep settings of its own for the layout.
  CVnPlotSettingsPtr AddPlotSettings(const OdDbObjectId& layoutId);

 private:
  std::map<OdDbObjectId, CVnPlotSettingsPtr> m_settings;
};
