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

// The content text's keys, found once.
const std::vector<const ClassBinding*>& mtextKeys() {
  static const std::vector<const ClassBinding*> keys = ownKeysOf("OdDbMText");
  return keys;
}

Json saveMText(const OdRxObject& o, SaveContext& ctx) {
  OdDbMTextPtr text = static_cast<const L&>(o).mtext();
  return text.isNull() ? Json(nullptr) : saveKeys(*text, mtextKeys(), ctx);
}

// The content text, its keys loaded by load(text, key) from the JSON value or the packed form alike.
template <class Load>
void setContentText(L& leader, LoadContext& ctx, Load load) {
  OdDbMTextPtr text = leader.mtext();
  if (text.isNull()) text = OdDbMText::createObject();
  const std::string key = ctx.key();
  load(*text, key);
  applySetter(ctx, [&] { leader.setMText(text.get()); });
}

// null leaves the content as it is; a text makes it text content.
void loadMText(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (j.is_null()) return;
  setContentText(static_cast<L&>(o), ctx,
                 [&](OdDbMText& text, const std::string& key) { loadKeys(text, j, mtextKeys(), ctx, key); });
}

bool loadPackedMText(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  if (packedNull(packed)) return true;
  PackedReader text;
  if (!text.object(packed)) return false;
  setContentText(static_cast<L&>(o), ctx,
                 [&](OdDbMText& t, const std::string& key) { loadPackedKeys(t, packed, mtextKeys(), ctx, key); });
  return true;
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

struct LeaderLine {
  int leader;
  std::vector<OdGePoint3d> vertices;
};
// By line index: the multileader numbers lines in ascending order, whichever leader they belong to.
using LeaderLines = std::map<int, LeaderLine>;

// Replaces the leaders with those given as (index, what gives its dogleg length) and the lines; dogleg(given, d)
// answers whether a length is given, read into d.
template <class Given, class Dogleg>
void makeLeaders(L& m, const std::vector<std::pair<int, Given>>& leaders, const LeaderLines& lines, LoadContext& ctx,
                 Dogleg dogleg) {
  applySetter(ctx, [&] {
    OdArray<int> made;
    m.getLeaderIndexes(made);
    for (int i : made) m.removeLeader(i);
  });
  for (const auto& entry : leaders) {
    // Named copies: lambdas take no structured bindings before C++20.
    const int want = entry.first;
    int leader = -1;
    applySetter(ctx, [&] {
      for (m.addLeader(leader); leader < want; m.addLeader(leader)) m.removeLeader(leader);
    });
    if (leader != want) ctx.fail("leader index " + std::to_string(want) + " is taken");
    double d = 0.0;
    if (dogleg(entry.second, d)) applySetter(ctx, [&] { m.setDoglegLength(leader, d); });
  }
  for (const auto& entry : lines) {
    const int want = entry.first;
    const LeaderLine& made = entry.second;
    int line = -1;
    applySetter(ctx, [&] {
      for (m.addLeaderLine(made.leader, line); line < want; m.addLeaderLine(made.leader, line))
        m.removeLeaderLine(line);
      for (const OdGePoint3d& p : made.vertices) m.addLastVertex(line, p);
    });
    if (line != want) ctx.fail("line index " + std::to_string(want) + " is taken");
  }
}

// Leaders are made in the order given, which must be ascending; lines in ascending order of their indexes.
void loadLeaders(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.expected("an array of leaders", j);
  LeaderLines lines;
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
      LeaderLine& made = lines[line];
      made.leader = leader;
      if (!jn.contains("vertices")) continue;
      if (!jn["vertices"].is_array()) ctx.expected("an array of points", jn["vertices"]);
      for (const Json& jp : jn["vertices"]) made.vertices.push_back(Point3dCodec{}.load(jp, ctx));
    }
  }
  // A length is checked as its leader is made, after the leaders before it.
  makeLeaders(static_cast<L&>(o), leaders, lines, ctx, [&](const Json* jl, double& d) {
    if (!jl->contains("doglegLength")) return false;
    if (!doubleFromJson((*jl)["doglegLength"], d)) ctx.expected("a number", (*jl)["doglegLength"]);
    return true;
  });
}

bool packedIndex(std::string_view packed, int& out) {
  long long i = 0;
  if (!packedInteger(packed, 0, 65535, i)) return false;
  out = static_cast<int>(i);
  return true;
}

// The lines of one leader into lines; false for anything loadLeaders would refuse.
bool packedLeaderLines(std::string_view packed, int leader, LeaderLines& lines, LoadContext& ctx) {
  PackedReader a;
  if (!a.array(packed)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    PackedReader jn;
    if (!jn.object(a.value())) return false;
    int line = -1;
    std::string_view vertices;
    for (std::size_t k = 0; k < jn.size(); ++k) {
      const std::string_view key = jn.key(), value = jn.value();
      if (key == "index" && !packedIndex(value, line)) return false;
      if (key == "vertices") vertices = value;
    }
    if (line < 0 || lines.count(line)) return false;
    LeaderLine& made = lines[line];
    made.leader = leader;
    if (!vertices.data()) continue;
    PackedReader points;
    if (!points.array(vertices)) return false;
    made.vertices.resize(points.size());
    for (OdGePoint3d& p : made.vertices)
      if (!Point3dCodec{}.fromPacked(points.value(), p, ctx)) return false;
  }
  return true;
}

// As loadLeaders from the packed form; false, with the multileader untouched, for anything loadLeaders would
// refuse.
bool loadPackedLeaders(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  PackedReader a;
  if (!a.array(packed)) return false;
  LeaderLines lines;
  // A dogleg length given or not, as a NaN cannot tell.
  std::vector<std::pair<int, std::pair<bool, double>>> leaders;
  for (std::size_t i = 0; i < a.size(); ++i) {
    PackedReader jl;
    if (!jl.object(a.value())) return false;
    int leader = -1;
    std::pair<bool, double> dogleg{false, 0.0};
    std::string_view leaderLines;
    for (std::size_t k = 0; k < jl.size(); ++k) {
      const std::string_view key = jl.key(), value = jl.value();
      if (key == "index" && !packedIndex(value, leader)) return false;
      if (key == "doglegLength") {
        if (!packedNumber(value, dogleg.second)) return false;
        dogleg.first = true;
      }
      if (key == "lines") leaderLines = value;
    }
    if (leader < 0 || (!leaders.empty() && leader <= leaders.back().first)) return false;
    leaders.push_back({leader, dogleg});
    if (leaderLines.data() && !packedLeaderLines(leaderLines, leader, lines, ctx)) return false;
  }
  makeLeaders(static_cast<L&>(o), leaders, lines, ctx, [](const std::pair<bool, double>& given, double& d) {
    d = given.second;
    return given.first;
  });
  return true;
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

bool loadPackedOverrides(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  PackedReader a;
  if (!a.array(packed)) return false;
  long long flag = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!packedInteger(a.value(), L::kBlockColor, L::kBlockColor, flag)) return false;
  applySetter(ctx, [&] { static_cast<L&>(o).setOverride(L::kBlockColor, a.size() != 0); });
  return true;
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
        readPacked(FieldBinding{"leaders", Stage::kFields, saveLeaders, loadLeaders}, loadPackedLeaders),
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
        writtenNested<L>(readPacked(FieldBinding{"mtext", Stage::kFields, saveMText, loadMText}, loadPackedMText),
                         "OdDbMText", &L::mtext),
        enumeration<L, S::ContentType>("contentType", &L::contentType, &L::setContentType, S::kNoneContent,
                                       S::kToleranceContent),
        blockReference<L>("blockContentId", &L::blockContentId, &L::setBlockContentId),
        bind<L>("blockScale", &L::blockScale, &L::setBlockScale, Scale3dCodec{}),
        color<L>("blockColor", &L::blockColor, storeBlockColor),
        vector3d<L>("normal", &L::normal, &L::setNormal),
        readPacked(FieldBinding{"overrides", Stage::kLate, saveOverrides, loadOverrides}, loadPackedOverrides),
    },
}};

}  // namespace
}  // namespace vnhost::json
