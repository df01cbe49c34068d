#pragma once
// Multileaders.
#include <map>
#include <vector>

#include "DbMLeaderStyle.h"
#include "DbMText.h"
#include "GeScale3d.h"
#include "OdaDefs.h"

class OD_SDK_API OdDbMLeader : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbMLeader);

 public:
  // Settings the multileader holds apart from its style; only the ones modelled here.
  enum PropertyOverrideType : int { kBlockColor = 20 };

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
  // The multileader-wide landing distance.
  double doglegLength() const { return m_doglegLength; }
  void setDoglegLength(double d);
  // The landing distance of one leader; an index that names no leader reads 0 and raises OdError(eInvalidIndex)
  // on a write.
  double doglegLength(int leaderIndex) const;
  void setDoglegLength(int leaderIndex, double d);

  // Leaders and their lines, by index. Indexes are never reused, so removing a leader leaves a gap (0 and 2).
  // A line index names one line of the whole multileader. Vertices are world points.
  void addLeader(int& leaderIndex);
  void removeLeader(int leaderIndex);
  // Raises OdError(eInvalidIndex) for a leader that does not exist.
  void addLeaderLine(int leaderIndex, int& lineIndex);
  void removeLeaderLine(int lineIndex);
  void addLastVertex(int lineIndex, const OdGePoint3d& point);
  void getLeaderIndexes(OdArray<int>& indexes) const;
  void getLeaderLineIndexes(int leaderIndex, OdArray<int>& indexes) const;
  OdResult numVertices(int lineIndex, int& count) const;
  OdResult getVertex(int lineIndex, int index, OdGePoint3d& point) const;

  // Whether the setting is the multileader's own rather than its style's: setBlockColor makes it so.
  bool isOverride(PropertyOverrideType t) const;
  void setOverride(PropertyOverrideType t, bool on = true);
  // True while the multileader is annotative.
  bool enableAnnotationScale() const { return isAnnotative(); }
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
  // The content text itself, for reading without a copy; null unless the content is text.
  const OdDbMText* mtextContent() const;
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
  struct Leader {
    double doglegLength = 0.36;
    std::vector<int> lines;
  };
  std::map<int, Leader> m_leaders;
  std::map<int, std::vector<OdGePoint3d>> m_lines;
  int m_nextLeader = 0, m_nextLine = 0;
  std::vector<int> m_overrides;
};
using OdDbMLeaderPtr = OdSmartPtr<OdDbMLeader>;
