// Multileader styles and multileaders. A style is kept in the named-objects dictionary's "ACAD_MLEADERSTYLE"
// dictionary under its name, and goes in "records"; a multileader refers to it by handle. The content text
// is a nested object with the keys of a multiline text's own.
#include <map>
#include <vector>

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
  return placeInDictionary(object, handle, ctx, namedDictionary(ctx.db(), kStyleDictionary),
                           static_cast<S*>(object)->getName(), "multileader style");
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

// [{index, doglegLength, lines: [{index, vertices}]}], in index order. Indexes are made in ascending order, so a
// file's gaps come from leaders and lines made and removed again.
Json saveLeaders(const OdRxObject& o, SaveContext& ctx) {
  const auto& m = static_cast<const L&>(o);
  Json out = Json::array();
  OdArray<int> leaders, lines;
  m.getLeaderIndexes(leaders);
  for (int leader : leaders) {
    Json jl{{"index", leader}, {"doglegLength", doubleToJson(m.doglegLength(leader))}, {"lines", Json::array()}};
    m.getLeaderLineIndexes(leader, lines);
    for (int line : lines) {
      Json vertices = Json::array();
      int n = 0;
      m.numVertices(line, n);
      for (int i = 0; i < n; ++i) {
        OdGePoint3d p;
        m.getVertex(line, i, p);
        vertices.push_back(Point3dCodec{}.save(p, ctx));
      }
      jl["lines"].push_back(Json{{"index", line}, {"vertices", vertices}});
    }
    out.push_back(jl);
  }
  return out;
}

int indexOf(const Json& j, LoadContext& ctx) {
  const Json* index = j.is_object() && j.contains("index") ? &j["index"] : nullptr;
  if (!index || !index->is_number_integer()) ctx.expected("an object with an integer index", j);
  const long long i = index->get<long long>();
  if (i < 0 || i > 65535) ctx.expected("an index from 0 to 65535", *index);
  return static_cast<int>(i);
}

// Leaders are made in the order given, which must be ascending; lines in ascending order of their indexes,
// whichever leader they belong to, as the multileader numbers them.
void loadLeaders(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& m = static_cast<L&>(o);
  if (!j.is_array()) ctx.expected("an array of leaders", j);
  struct Line {
    int leader;
    std::vector<OdGePoint3d> vertices;
  };
  std::map<int, Line> lines;
  std::vector<std::pair<int, const Json*>> leaders;
  for (const Json& jl : j) {
    const int leader = indexOf(jl, ctx);
    if (!leaders.empty() && leader <= leaders.back().first)
      ctx.fail("leader index " + std::to_string(leader) + " given twice or out of ascending order");
    leaders.push_back({leader, &jl});
    if (!jl.contains("lines")) continue;
    if (!jl["lines"].is_array()) ctx.expected("an array of lines", jl["lines"]);
    for (const Json& jn : jl["lines"]) {
      const int line = indexOf(jn, ctx);
      if (lines.count(line)) ctx.fail("line index " + std::to_string(line) + " given twice");
      Line& made = lines[line];
      made.leader = leader;
      if (!jn.contains("vertices")) continue;
      if (!jn["vertices"].is_array()) ctx.expected("an array of points", jn["vertices"]);
      for (const Json& jp : jn["vertices"]) made.vertices.push_back(Point3dCodec{}.load(jp, ctx));
    }
  }
  applySetter(ctx, [&] {
    OdArray<int> made;
    m.getLeaderIndexes(made);
    for (int i : made) m.removeLeader(i);
  });
  for (const auto& entry : leaders) {
    // Named copies: lambdas take no structured bindings before C++20.
    const int want = entry.first;
    const auto& jl = entry.second;
    int leader = -1;
    applySetter(ctx, [&] {
      for (m.addLeader(leader); leader < want; m.addLeader(leader)) m.removeLeader(leader);
    });
    if (leader != want) ctx.fail("leader index " + std::to_string(want) + " is taken");
    if (jl->contains("doglegLength")) {
      double d = 0.0;
      if (!doubleFromJson((*jl)["doglegLength"], d)) ctx.expected("a number", (*jl)["doglegLength"]);
      applySetter(ctx, [&] { m.setDoglegLength(leader, d); });
    }
  }
  for (const auto& entry : lines) {
    const int want = entry.first;
    const Line& made = entry.second;
    int line = -1;
    applySetter(ctx, [&] {
      for (m.addLeaderLine(made.leader, line); line < want; m.addLeaderLine(made.leader, line))
        m.removeLeaderLine(line);
      for (const OdGePoint3d& p : made.vertices) m.addLastVertex(line, p);
    });
    if (line != want) ctx.fail("line index " + std::to_string(want) + " is taken");
  }
}

// The colour alone: whether it overrides the style's is the "overrides" key's.
void storeBlockColor(L& m, const OdCmColor& c) {
  const bool was = m.isOverride(L::kBlockColor);
  m.setBlockColor(c);
  m.setOverride(L::kBlockColor, was);
}

// The override flags, set exactly: what other keys' setters marked is cleared first.
Json saveOverrides(const OdRxObject& o, SaveContext&) {
  const auto& m = static_cast<const L&>(o);
  Json out = Json::array();
  if (m.isOverride(L::kBlockColor)) out.push_back(static_cast<int>(L::kBlockColor));
  return out;
}

void loadOverrides(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& m = static_cast<L&>(o);
  if (!j.is_array()) ctx.expected("an array of override numbers", j);
  for (const Json& e : j)
    if (!e.is_number_integer() || e.get<long long>() != L::kBlockColor) ctx.expected("20 (the block colour)", e);
  applySetter(ctx, [&] { m.setOverride(L::kBlockColor, !j.empty()); });
}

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
        real<L>("doglegLength", static_cast<double (L::*)() const>(&L::doglegLength),
                static_cast<void (L::*)(double)>(&L::setDoglegLength)),
        FieldBinding{"leaders", Stage::kFields, saveLeaders, loadLeaders},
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
        writtenNested<L>(FieldBinding{"mtext", Stage::kFields, saveMText, loadMText}, "OdDbMText", &L::mtext),
        enumeration<L, S::ContentType>("contentType", &L::contentType, &L::setContentType, S::kNoneContent,
                                       S::kToleranceContent),
        blockReference<L>("blockContentId", &L::blockContentId, &L::setBlockContentId),
        bind<L>("blockScale", &L::blockScale, &L::setBlockScale, Scale3dCodec{}),
        color<L>("blockColor", &L::blockColor, storeBlockColor),
        vector3d<L>("normal", &L::normal, &L::setNormal),
        FieldBinding{"overrides", Stage::kLate, saveOverrides, loadOverrides},
    },
}};

}  // namespace
}  // namespace vnhost::json
