/*
 * Holds a multileader style's name, description, content type and block colour, and defines the
 * enumerations that OdDbMLeader uses for its own settings. A multileader refers to its style by id
 * and keeps its own values beside it, so the enumerations here serve both classes.
 */
#pragma once
// Multileader styles.
#include "CmColor.h"
#include "DbObject.h"

class OD_SDK_API OdDbMLeaderStyle : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbMLeaderStyle);

 public:
  // Int-based, so that a setter sees any other code and can refuse it.
  enum ContentType : int { kNoneContent = 0, kBlockContent = 1, kMTextContent = 2, kToleranceContent = 3 };
  enum LeaderType : int { kInVisibleLeader = 0, kStraightLeader = 1, kSplineLeader = 2 };
  enum LeaderDirectionType : int {
    // Names no side: OdDbMLeader takes attachment types only for directions 1 to 4, so passing
    // this 0 there raises eInvalidInput.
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
  // The same default as the block colour of a new OdDbMLeader, so the two agree until one is set.
  OdCmColor m_blockColor = OdCmColor(OdCmEntityColor::kByBlock);
};
using OdDbMLeaderStylePtr = OdSmartPtr<OdDbMLeaderStyle>;
