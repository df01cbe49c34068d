/*
 * Stores a multileader style's name, description, content type and block colour through the shared
 * write helpers. The content type alone is held to a range, from kNoneContent to
 * kToleranceContent.
 */
#include "DbMLeaderStyle.h"

OD_DB_DEFINE_MEMBERS(OdDbMLeaderStyle, OdDbObject)

void OdDbMLeaderStyle::setName(const OdString& s) {
  writeValue("setName", m_name, s);
}
void OdDbMLeaderStyle::setDescription(const OdString& s) {
  writeValue("setDescription", m_description, s);
}
void OdDbMLeaderStyle::setContentType(ContentType t) {
  writeEnum("setContentType", m_contentType, t, kNoneContent, kToleranceContent);
}
void OdDbMLeaderStyle::setBlockColor(const OdCmColor& c) {
  writeValue("setBlockColor", m_blockColor, c);
}
