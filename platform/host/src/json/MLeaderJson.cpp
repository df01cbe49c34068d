// Multileader styles and multileaders. A style is kept in the named-objects dictionary's "ACAD_MLEADERSTYLE"
// dictionary under its name, and goes in "records"; a multileader refers to it by handle. The content text
// is a nested object with the keys of a multiline text's own.
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLinetypeTableRecord.h"
#include "DbMLeader.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using S = OdDbMLeaderStyle;
using L = OdDbMLeader;

const wchar_t* const kStyleDictionary = L"ACAD_MLEADERSTYLE";

OdDbObjectId placeStyle(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  OdDbDatabase* db = ctx.db();
  auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
  OdDbObjectId dictId = nod->getAt(kStyleDictionary);
  if (dictId.isNull()) {
    OdDbDictionaryPtr dict = OdDbDictionary::createObject();
    dictId = nod->setAt(kStyleDictionary, db->addOdDbObject(dict.get(), nod->objectId()));
  }
  auto* dict = static_cast<OdDbDictionary*>(dictId.objectUnopened());
  const OdString name = static_cast<S*>(object)->getName();
  ctx.setKey("name");
  if (name.isEmpty()) ctx.fail("a multileader style needs a name");
  if (dict->has(name)) ctx.fail("another multileader style is named \"" + name.toUtf8() + "\"");
  return dict->setAt(name, db->addOdDbObject(object, dictId, handle));
}

const ClassRegistration kMLeaderStyle{{
    "OdDbMLeaderStyle",
    {
        text<S>("name", &S::getName, &S::setName, Stage::kIdentity),
        text<S>("description", &S::description, &S::setDescription),
        enumeration<S, S::ContentType>("contentType", &S::contentType, &S::setContentType, S::kNoneContent,
                                       S::kToleranceContent),
        color<S>("blockColor", &S::blockColor, &S::setBlockColor),
    },
    Section::kRecords,
    placeStyle,
}};

Json saveMText(const OdRxObject& o, SaveContext& ctx) {
  OdDbMTextPtr text = static_cast<const L&>(o).mtext();
  return text.isNull() ? Json(nullptr) : saveKeys(*text, ownKeysOf("OdDbMText"), ctx);
}

// null leaves the content as it is; a text makes it text content.
void loadMText(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (j.is_null()) return;
  auto& leader = static_cast<L&>(o);
  OdDbMTextPtr text = leader.mtext();
  if (text.isNull()) text = OdDbMText::createObject();
  const std::string key = ctx.key();
  loadKeys(*text, j, ownKeysOf("OdDbMText"), ctx, key);
  applySetter(ctx, [&] { leader.setMText(text.get()); });
}

// Left, right, top and bottom leaders, in the SDK's order of directions.
using Attachments = std::vector<S::TextAttachmentType>;

Attachments attachments(const L& leader) {
  Attachments out;
  for (int d = S::kLeftLeader; d <= S::kBottomLeader; ++d)
    out.push_back(leader.textAttachmentType(static_cast<S::LeaderDirectionType>(d)));
  return out;
}

void setAttachments(L& leader, const Attachments& list) {
  for (size_t i = 0; i < list.size(); ++i)
    leader.setTextAttachmentType(list[i], static_cast<S::LeaderDirectionType>(S::kLeftLeader + i));
}

// Three numbers, x, y and z.
struct Scale3dCodec {
  Json save(const OdGeScale3d& s, SaveContext&) const {
    return Json::array({doubleToJson(s.sx), doubleToJson(s.sy), doubleToJson(s.sz)});
  }
  OdGeScale3d load(const Json& j, LoadContext& ctx) const {
    double v[3];
    if (!j.is_array() || j.size() != 3) ctx.expected("an array of 3 numbers", j);
    for (size_t i = 0; i < 3; ++i)
      if (!doubleFromJson(j[i], v[i])) ctx.expected("an array of 3 numbers", j[i]);
    return OdGeScale3d(v[0], v[1], v[2]);
  }
};

// The content text before the content type, which setting a text turns to text content.
const ClassRegistration kMLeader{{
    "OdDbMLeader",
    {
        reference<L>("MLeaderStyle", &L::MLeaderStyle, &L::setMLeaderStyle, &S::desc),
        real<L>("scale", &L::scale, &L::setScale),
        blockReference<L>("arrowSymbolId", &L::arrowSymbolId, &L::setArrowSymbolId),
        real<L>("arrowSize", &L::arrowSize, &L::setArrowSize),
        color<L>("leaderLineColor", &L::leaderLineColor, &L::setLeaderLineColor),
        reference<L>("leaderLineTypeId", &L::leaderLineTypeId, &L::setLeaderLineTypeId, &OdDbLinetypeTableRecord::desc),
        enumeration<L, S::LeaderType>("leaderLineType", &L::leaderLineType, &L::setLeaderLineType, S::kInVisibleLeader,
                                      S::kSplineLeader),
        lineWeight<L>("leaderLineWeight", &L::leaderLineWeight, &L::setLeaderLineWeight),
        boolean<L>("enableDogleg", &L::enableDogleg, &L::setEnableDogleg),
        real<L>("doglegLength", &L::doglegLength, &L::setDoglegLength),
        boolean<L>("extendLeaderToText", &L::extendLeaderToText, &L::setExtendLeaderToText),
        boolean<L>("enableLanding", &L::enableLanding, &L::setEnableLanding),
        real<L>("landingGap", &L::landingGap, &L::setLandingGap),
        enumeration<L, S::TextAttachmentDirection>("textAttachmentDirection", &L::textAttachmentDirection,
                                                   &L::setTextAttachmentDirection, S::kAttachmentHorizontal,
                                                   S::kAttachmentVertical),
        real<L>("textHeight", &L::textHeight, &L::setTextHeight),
        enumeration<L, S::TextAlignmentType>("textAlignmentType", &L::textAlignmentType, &L::setTextAlignmentType,
                                             S::kLeftAlignment, S::kRightAlignment),
        sequence<L>("textAttachmentTypes", attachments, setAttachments,
                    EnumCodec<S::TextAttachmentType>{S::kAttachmentTopOfTop, S::kAttachmentLinedCenter}, 4),
        boolean<L>("enableFrameText", &L::enableFrameText, &L::setEnableFrameText),
        FieldBinding{"mtext", Stage::kFields, saveMText, loadMText},
        enumeration<L, S::ContentType>("contentType", &L::contentType, &L::setContentType, S::kNoneContent,
                                       S::kToleranceContent),
        blockReference<L>("blockContentId", &L::blockContentId, &L::setBlockContentId),
        bind<L>("blockScale", &L::blockScale, &L::setBlockScale, Scale3dCodec{}),
        color<L>("blockColor", &L::blockColor, &L::setBlockColor),
        vector3d<L>("normal", &L::normal, &L::setNormal),
    },
}};

}  // namespace
}  // namespace vnhost::json
