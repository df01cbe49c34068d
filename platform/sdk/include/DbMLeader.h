#pragma once
// Multileaders and their styles.
#include "DbMText.h"

// Scale factors along X, Y and Z.
class OD_SDK_API OdGeScale3d {
 public:
  OdGeScale3d() = default;
  explicit OdGeScale3d(double s) : sx(s), sy(s), sz(s) {}
  OdGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  bool operator==(const OdGeScale3d& o) const { return sx == o.sx && sy == o.sy && sz == o.sz; }
  bool operator!=(const OdGeScale3d& o) const { return !(*this == o); }
  double sx = 1.0, sy = 1.0, sz = 1.0;
};

class OD_SDK_API OdDbMLeaderStyle : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbMLeaderStyle);

 public:
  // Int-based, so that a setter sees any other code and can refuse it.
  enum ContentType : int { kNoneContent = 0, kBlockContent = 1, kMTextContent = 2, kToleranceContent = 3 };
  enum LeaderType : int { kInVisibleLeader = 0, kStraightLeader = 1, kSplineLeader = 2 };
  enum LeaderDirectionType : int {
    kUnknownLeader = 0,
    kLeftLeader = 1,
    kRightLeader = 2,
    kTopLeader = 3,
    kBottomLeader = 4
  };
  enum TextAttachmentDirection : int { kAttachmentHorizontal = 0, kAttachmentVertical = 1 };
  enum TextAlignmentType : int { kLeftAlignment = 0, kCenterAlignment = 1, kRightAlignment = 2 };
  // 0 to 8 for left and right leaders, 9 and 10 for top and bottom ones.
  enum TextAttachmentType : int {
    kAttachmentTopOfTop = 0,
    kAttachmentMiddleOfTop = 1,
    kAttachmentBottomOfTop = 2,
    kAttachmentBottomOfTopLine = 3,
    kAttachmentMiddle = 4,
    kAttachmentMiddleOfBottom = 5,
    kAttachmentBottomOfBottom = 6,
    kAttachmentBottomLine = 7,
    kAttachmentAllLine = 8,
    kAttachmentCenter = 9,
    kAttachmentLinedCenter = 10,
  };

  static OdSmartPtr<OdDbMLeaderStyle> createObject() { return odCreateObject<OdDbMLeaderStyle>(); }
  OdString getName() const { return m_name; }
  void setName(const OdString& s);
  OdString description() const { return m_description; }
  void setDescription(const OdString& s);
  ContentType contentType() const { return m_contentType; }
  void setContentType(ContentType t);
  OdCmColor blockColor() const { return m_blockColor; }
  void setBlockColor(const OdCmColor& c);

 private:
  OdString m_name, m_description;
  ContentType m_contentType = kMTextContent;
  OdCmColor m_blockColor = OdCmColor(OdCmEntityColor::kByBlock);
};
using OdDbMLeaderStylePtr = OdSmartPtr<OdDbMLeaderStyle>;

class OD_SDK_API OdDbMLeader : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbMLeader);

 public:
  OdDbMLeader();
  static OdSmartPtr<OdDbMLeader> createObject() { return odCreateObject<OdDbMLeader>(); }

  OdDbObjectId MLeaderStyle() const { return m_style; }
  void setMLeaderStyle(const OdDbObjectId& id);
  double scale() const { return m_scale; }
  void setScale(double s);

  OdDbObjectId arrowSymbolId() const { return m_arrow; }
  void setArrowSymbolId(const OdDbObjectId& id);
  double arrowSize() const { return m_arrowSize; }
  void setArrowSize(double s);
  OdCmColor leaderLineColor() const { return m_lineColor; }
  void setLeaderLineColor(const OdCmColor& c);
  OdDbObjectId leaderLineTypeId() const { return m_lineType; }
  void setLeaderLineTypeId(const OdDbObjectId& id);
  // Raises OdError(eInvalidInput) outside the enumeration.
  OdDbMLeaderStyle::LeaderType leaderLineType() const { return m_leaderType; }
  void setLeaderLineType(OdDbMLeaderStyle::LeaderType t);
  OdDb::LineWeight leaderLineWeight() const { return m_lineWeight; }
  void setLeaderLineWeight(OdDb::LineWeight w);

  bool enableDogleg() const { return m_dogleg; }
  void setEnableDogleg(bool on);
  double doglegLength() const { return m_doglegLength; }
  void setDoglegLength(double d);
  bool extendLeaderToText() const { return m_extendToText; }
  void setExtendLeaderToText(bool on);
  bool enableLanding() const { return m_landing; }
  void setEnableLanding(bool on);
  double landingGap() const { return m_landingGap; }
  void setLandingGap(double d);

  OdDbMLeaderStyle::TextAttachmentDirection textAttachmentDirection() const { return m_attachDirection; }
  void setTextAttachmentDirection(OdDbMLeaderStyle::TextAttachmentDirection d);
  double textHeight() const { return m_textHeight; }
  void setTextHeight(double h);
  OdDbMLeaderStyle::TextAlignmentType textAlignmentType() const { return m_alignment; }
  void setTextAlignmentType(OdDbMLeaderStyle::TextAlignmentType t);
  // For the leaders of one direction, 1 to 4; other directions raise OdError(eInvalidInput).
  OdDbMLeaderStyle::TextAttachmentType textAttachmentType(OdDbMLeaderStyle::LeaderDirectionType d) const;
  void setTextAttachmentType(OdDbMLeaderStyle::TextAttachmentType t, OdDbMLeaderStyle::LeaderDirectionType d);
  bool enableFrameText() const { return m_frameText; }
  void setEnableFrameText(bool on);

  OdDbMLeaderStyle::ContentType contentType() const { return m_contentType; }
  void setContentType(OdDbMLeaderStyle::ContentType t);
  // A copy of the content text, outside the database; null unless the content is text.
  OdDbMTextPtr mtext() const;
  // Takes a copy of the text as the content, which becomes text content.
  void setMText(const OdDbMText* text);
  OdDbObjectId blockContentId() const { return m_block; }
  void setBlockContentId(const OdDbObjectId& id);
  OdGeScale3d blockScale() const { return m_blockScale; }
  void setBlockScale(const OdGeScale3d& s);
  OdCmColor blockColor() const { return m_blockColor; }
  void setBlockColor(const OdCmColor& c);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

 private:
  OdDbObjectId m_style, m_arrow, m_lineType, m_block;
  double m_scale = 1.0, m_arrowSize = 0.18;
  OdCmColor m_lineColor = OdCmColor(OdCmEntityColor::kByBlock);
  OdDbMLeaderStyle::LeaderType m_leaderType = OdDbMLeaderStyle::kStraightLeader;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByBlock;
  bool m_dogleg = true, m_extendToText = false, m_landing = true, m_frameText = false;
  double m_doglegLength = 0.36, m_landingGap = 0.09, m_textHeight = 0.18;
  OdDbMLeaderStyle::TextAttachmentDirection m_attachDirection = OdDbMLeaderStyle::kAttachmentHorizontal;
  OdDbMLeaderStyle::TextAlignmentType m_alignment = OdDbMLeaderStyle::kLeftAlignment;
  OdDbMLeaderStyle::TextAttachmentType m_attachment[4];
  OdDbMLeaderStyle::ContentType m_contentType = OdDbMLeaderStyle::kMTextContent;
  OdDbMTextPtr m_mtext;
  OdGeScale3d m_blockScale;
  OdCmColor m_blockColor = OdCmColor(OdCmEntityColor::kByBlock);
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbMLeaderPtr = OdSmartPtr<OdDbMLeader>;
