#pragma once
// Layouts: the model tab and the sheets, with their plot settings. Filed in the "ACAD_LAYOUT" dictionary.
#include "DbObject.h"

class OD_SDK_API OdDbLayout : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbLayout);

 public:
  static OdSmartPtr<OdDbLayout> createObject() { return odCreateObject<OdDbLayout>(); }
  OdString getLayoutName() const { return m_name; }
  void setLayoutName(const OdString& name) {
    assertWriteEnabled();
    m_name = name;
  }
  // The viewport that stands for the sheet itself, and the one the user works through.
  OdDbObjectId overallVportId() const { return m_overall; }
  void setOverallVportId(const OdDbObjectId& id) {
    assertWriteEnabled();
    m_overall = id;
  }
  OdDbObjectId activeViewportId() const { return m_active; }
  void setActiveViewportId(const OdDbObjectId& id) {
    assertWriteEnabled();
    m_active = id;
  }
  // The plot-style table the layout plots with (empty: none).
  OdString getCurrentStyleSheet() const { return m_styleSheet; }
  void setCurrentStyleSheet(const OdString& name) {
    assertWriteEnabled();
    traceCall("setCurrentStyleSheet", name.toUtf8());
    m_styleSheet = name;
  }
  bool showPlotStyles() const { return m_showPlotStyles; }
  void setShowPlotStyles(bool on) {
    assertWriteEnabled();
    traceCall("setShowPlotStyles", on ? "true" : "false");
    m_showPlotStyles = on;
  }

 private:
  OdString m_name;
  OdDbObjectId m_overall, m_active;
  OdString m_styleSheet;
  bool m_showPlotStyles = false;
};
using OdDbLayoutPtr = OdSmartPtr<OdDbLayout>;
