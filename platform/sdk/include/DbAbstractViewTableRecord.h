#pragma once
// The records that hold a view: model view tiles and named views.
#include "DbSymbolTableRecord.h"
#include "Ge.h"

class OD_SDK_API OdDbAbstractViewTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbAbstractViewTableRecord);

 public:
  // The view's centre in its own display coordinates, relative to the target.
  OdGePoint2d centerPoint() const { return m_center; }
  void setCenterPoint(const OdGePoint2d& p) {
    assertWriteEnabled();
    m_center = p;
  }
  double height() const { return m_height; }
  void setHeight(double h) {
    assertWriteEnabled();
    m_height = h;
  }
  double width() const { return m_width; }
  void setWidth(double w) {
    assertWriteEnabled();
    m_width = w;
  }
  OdGePoint3d target() const { return m_target; }
  void setTarget(const OdGePoint3d& p) {
    assertWriteEnabled();
    m_target = p;
  }
  // The coordinate-system record the view keeps (null: none).
  OdDbObjectId ucsName() const { return m_ucsName; }
  void setUcs(const OdDbObjectId& id) {
    assertWriteEnabled();
    m_ucsName = id;
  }

 private:
  OdGePoint2d m_center;
  double m_height = 1.0, m_width = 1.0;
  OdGePoint3d m_target;
  OdDbObjectId m_ucsName;
};
using OdDbAbstractViewTableRecordPtr = OdSmartPtr<OdDbAbstractViewTableRecord>;
