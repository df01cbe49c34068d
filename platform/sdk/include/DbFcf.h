#pragma once
// Geometric-tolerance frames, drawn in a dimension style.
#include "DbDimStyledEntity.h"
#include "DbEntity.h"

class OD_SDK_API OdDbFcf : public OdDbDimStyledEntity<OdDbEntity> {
  OD_RX_DECLARE_MEMBERS(OdDbFcf);

 public:
  static OdSmartPtr<OdDbFcf> createObject() { return odCreateObject<OdDbFcf>(); }

  // The frame's contents, lines separated by "^J"; a line number of -1 answers all of them.
  OdString text(int lineNo = -1) const;
  void setText(const OdString& s);
  // The insertion point (world).
  OdGePoint3d location() const { return m_location; }
  void setLocation(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d direction() const { return m_direction; }
  // Raises OdError(eInvalidInput) for zero or parallel vectors.
  void setOrientation(const OdGeVector3d& normal, const OdGeVector3d& direction);

 private:
  OdString m_text;
  OdGePoint3d m_location;
  OdGeVector3d m_normal{0, 0, 1}, m_direction{1, 0, 0};
};
using OdDbFcfPtr = OdSmartPtr<OdDbFcf>;
