#pragma once
// Multiline text.
#include "DbEntity.h"
#include "GePoint3dArray.h"

namespace OdDb {
// Int-based, as are the text's own enumerations, so that a setter sees any other code and can refuse it.
enum LineSpacingStyle : int { kAtLeast = 1, kExactly = 2 };
}  // namespace OdDb

class OD_SDK_API OdDbMText : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbMText);

 public:
  enum AttachmentPoint : int {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9,
  };
  enum FlowDirection : int { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };
  enum ColumnType : int { kNoColumns = 0, kStaticColumns = 1, kDynamicColumns = 2 };

  static OdSmartPtr<OdDbMText> createObject() { return odCreateObject<OdDbMText>(); }
  // Takes every setting of the text's own (not the common entity settings) from other.
  void copyTextFrom(const OdDbMText& other);

  // The stored string, format codes included; "\P" breaks a paragraph.
  OdString contents() const { return m_contents; }
  void setContents(const OdString& s);
  OdDbObjectId textStyle() const { return m_style; }
  void setTextStyle(const OdDbObjectId& id);
  // The character height.
  double textHeight() const { return m_textHeight; }
  void setTextHeight(double h);
  // The height of the whole text: its paragraphs at textHeight, spaced 5/3 of it times the spacing factor.
  double height() const;
  // The defined width; 0 lets each paragraph run to its end.
  double width() const { return m_width; }
  void setWidth(double w);
  // Raises OdError(eInvalidInput) outside 1 to 9.
  AttachmentPoint attachment() const { return m_attachment; }
  void setAttachment(AttachmentPoint a);
  // The insertion point (world).
  OdGePoint3d location() const { return m_location; }
  void setLocation(const OdGePoint3d& p);
  double rotation() const { return m_rotation; }
  void setRotation(double r);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // The X axis of the text (world), from normal and rotation.
  OdGeVector3d direction() const;
  // Raises OdError(eInvalidInput) outside 1 to 5.
  FlowDirection flowDirection() const { return m_flow; }
  void setFlowDirection(FlowDirection d);

  double lineSpacingFactor() const { return m_spacingFactor; }
  void setLineSpacingFactor(double f);
  // Raises OdError(eInvalidInput) outside 1 and 2.
  OdDb::LineSpacingStyle lineSpacingStyle() const { return m_spacingStyle; }
  void setLineSpacingStyle(OdDb::LineSpacingStyle s);

  bool backgroundFillOn() const { return m_fill; }
  void setBackgroundFill(bool on);
  OdCmColor getBackgroundFillColor() const { return m_fillColor; }
  void setBackgroundFillColor(const OdCmColor& c);
  // The mask takes the drawing's background colour rather than its own.
  bool useBackgroundColorOn() const { return m_useBackground; }
  void setUseBackgroundColor(bool on);
  double getBackgroundScaleFactor() const { return m_fillScale; }
  void setBackgroundScaleFactor(double f);

  ColumnType getColumnType() const { return m_columnType; }
  void setColumnType(ColumnType t);
  double getColumnWidth() const { return m_columnWidth; }
  void setColumnWidth(double w);
  double getColumnGutterWidth() const { return m_gutter; }
  void setColumnGutterWidth(double w);
  int getColumnCount() const { return m_columnCount; }
  void setColumnCount(int n);

  // The text's box in world points: 0 top left, 1 top right, 2 bottom left, 3 bottom right. It is width() wide
  // (or, without a width, as wide as the longest paragraph at one textHeight a character), height() high, and
  // placed on the location by the attachment.
  void getBoundingPoints(OdGePoint3dArray& points) const;

  // A field under "TEXT" shows its value as the contents.
  void fieldTextChanged(const OdString& propName, const OdString& text) override;

 private:
  OdString m_contents;
  OdDbObjectId m_style;
  double m_textHeight = 0.2, m_width = 0.0, m_rotation = 0.0;
  AttachmentPoint m_attachment = kTopLeft;
  OdGePoint3d m_location;
  OdGeVector3d m_normal{0, 0, 1};
  FlowDirection m_flow = kLtoR;
  double m_spacingFactor = 1.0;
  OdDb::LineSpacingStyle m_spacingStyle = OdDb::kAtLeast;
  bool m_fill = false, m_useBackground = false;
  OdCmColor m_fillColor;
  double m_fillScale = 1.5;
  ColumnType m_columnType = kNoColumns;
  double m_columnWidth = 0.0, m_gutter = 0.0;
  int m_columnCount = 0;
};
using OdDbMTextPtr = OdSmartPtr<OdDbMText>;
