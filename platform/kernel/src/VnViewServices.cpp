// The host services of viewports and views: the drawing's current viewport, plot settings and plot styles,
// the display, warnings and layer states.
#include "DbDatabase.h"
#include "DbLayout.h"
#include "HostApplication.h"
#include "VnDocument.h"
#include "VnPlotSettings.h"
#include "VnSystemServices.h"

std::uint16_t CVnDatabase::GetCurrentViewportNumber() const {
  // 0 stands for no drawing; the variable is narrowed to 16 bits.
  return m_db ? static_cast<std::uint16_t>(m_db->getCVPORT()) : 0;
}

bool CVnDatabase::IsTileMode() const {
  return m_db && m_db->getTILEMODE();
}

OdDbObjectId CVnDatabase::GetActiveBlockId() const {
  if (!m_db) return OdDbObjectId();
  // Paper space is active while the sheet's own viewport, number 1, is current.
  if (!m_db->getTILEMODE() && m_db->getCVPORT() == 1) return m_db->currentLayoutId();
  // Reached in tile mode, and also on a sheet when a viewport other than number 1 is current,
  // because work then goes through that viewport into model space.
  return m_db->getModelSpaceId();
}

CVnString CVnDatabase::GetCurrentAnnotationScale() const {
  return m_db ? CVnString(m_db->getCANNOSCALE()) : CVnString();
}

bool CVnDatabase::SetCurrentAnnotationScale(const CVnString& name) {
  // The scale must already exist in the drawing. An unknown name is refused before the trace, so
  // the trace shows accepted changes alone.
  if (!m_db || !m_db->findScale(name.toOdString())) return false;
  odTrace("CVnDatabase::SetCurrentAnnotationScale(" + name.toOdString().toUtf8() + ")");
  m_db->setCANNOSCALE(name.toOdString());
  return true;
}

void CVnDisplayDevice::Redraw() {
  ++m_redraws;
  odTrace("CVnDisplayDevice::Redraw");
}

void CVnLayErpHandler::SaveCurrentLayerState(CVnDocument*) {
  odTrace("CVnLayErpHandler::SaveCurrentLayerState");
}

// Records the warning and answers Ok at once, so callers continue as if the user had confirmed it.
int CVnMessageBox::warning(void*, const CVnString& title, const CVnString& text, int, int) {
  GetVnSystemServices()->RecordBox(title, text);
  return Ok;
}

void CVnPlotStyleService::GetPlotStyleTables(OdArray<OdString>& names) const {
  names = m_tables;
}

bool CVnPlotStyleService::SetCurrentPlotStyleTable(const OdDbObjectId& layoutId, const OdString& name) {
  // Traced before the layout is opened, so failed attempts appear in the trace too.
  odTrace("CVnPlotStyleService::SetCurrentPlotStyleTable(" + name.toUtf8() + ")");
  OdDbObjectPtr opened = layoutId.openObject(OdDb::kForWrite);
  // An id that cannot be opened, or that belongs to something other than a layout, gives null and
  // the name is not stored.
  OdDbLayoutPtr layout = OdDbLayout::cast(opened.get());
  if (layout.isNull()) return false;
  layout->setCurrentStyleSheet(name);
  return true;
}

// Changes these settings alone; the layout's own style sheet is set through CVnPlotStyleService.
void CVnPlotSettings::SetStyleSheet(const CVnString& name) {
  odTrace("CVnPlotSettings::SetStyleSheet(" + name.toOdString().toUtf8() + ")");
  m_styleSheet = name;
}

void CVnPlotSettings::SetShowPlotStyles(bool on) {
  odTrace(std::string("CVnPlotSettings::SetShowPlotStyles(") + (on ? "true" : "false") + ")");
  m_showPlotStyles = on;
}

namespace {
// Not owned: SetManager replaces the pointer without deleting the old manager, and it is null
// until the first call.
CVnPlotSettingsManager* g_manager = nullptr;
}  // namespace

CVnPlotSettingsManager* CVnPlotSettingsManager::GetManager() {
  return g_manager;
}
void CVnPlotSettingsManager::SetManager(CVnPlotSettingsManager* manager) {
  g_manager = manager;
}
CVnPlotSettingsPtr CVnPlotSettingsManager::GetPlotSettings(const OdDbObjectId& layoutId) const {
  // Uses find because indexing the map would add an empty entry for every layout merely asked
  // about. An unknown layout gives null.
  auto it = m_settings.find(layoutId);
  return it == m_settings.end() ? CVnPlotSettingsPtr() : it->second;
}
CVnPlotSettingsPtr CVnPlotSettingsManager::AddPlotSettings(const OdDbObjectId& layoutId) {
  // A reference into the map, so the assignment below stores the new settings there. A second call
  // for the same layout returns the same shared object, with its changes kept.
  CVnPlotSettingsPtr& s = m_settings[layoutId];
  if (!s) s = std::make_shared<CVnPlotSettings>();
  return s;
}
