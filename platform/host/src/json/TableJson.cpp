// Tables and table styles. A style is kept in the drawing's "ACAD_TABLESTYLE" dictionary under its name and goes in
// "records"; its cell styles are value objects. A table is a block reference in the SDK's class tree: its row
// heights and column widths give its size, and its cells (those the file gives; the others are new cells) are
// value objects with their contents. Grid lines and margins are keyed by their codes.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbField.h"
#include "DbLinetypeTableRecord.h"
#include "DbTable.h"
#include "DbTextStyleTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using S = OdDbTableStyle;
using T = OdDbTable;

OdDbObjectId placeStyle(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  return placeInDictionary(object, handle, ctx, ctx.db()->getTableStyleDictionaryId(),
                           static_cast<S*>(object)->getName(), "table style");
}

// Six values of grid lines or margins, keyed by their codes "1" to "32"; a code left out keeps its value.
constexpr const char* kCodes[6] = {"1", "2", "4", "8", "16", "32"};
// Whether k is the code of index i, compared without measuring the code: a cell has 24 of them.
inline bool isCode(std::string_view k, int i) {
  const char* c = kCodes[i];
  return !k.empty() && k.size() <= 2 && k[0] == c[0] && (k.size() == 1 ? c[1] == '\0' : k[1] == c[1] && c[2] == '\0');
}

template <class V, class E, class Codec>
typename ObjectCodec<V>::Member byCode(const char* key, E (V::*field)[6], Codec codec) {
  typename ObjectCodec<V>::Member m{key,
                                    [field, codec](const V& v, SaveContext& ctx) {
                                      Json out = Json::object();
                                      for (int i = 0; i < 6; ++i)
                                        out[std::to_string(1 << i)] = codec.save((v.*field)[i], ctx);
                                      return out;
                                    },
                                    [field, codec](V& v, const Json& j, LoadContext& ctx) {
                                      if (!j.is_object()) ctx.expected("an object keyed by code", j);
                                      for (const auto& item : j.items()) {
                                        int index = -1;
                                        for (int i = 0; i < 6; ++i)
                                          if (item.key() == kCodes[i]) index = i;
                                        if (index < 0) ctx.fail("unknown code \"" + item.key() + "\"");
                                        (v.*field)[index] = codec.load(item.value(), ctx);
                                      }
                                    }};
  m.write = [field, codec](const V& v, SaveContext& ctx, std::string& out) {
    for (int i = 0; i < 6; ++i) {
      out += i ? ',' : '{';
      writeJsonKey(out, kCodes[i]);
      writeWith(codec, (v.*field)[i], ctx, out);
    }
    out += '}';
  };
  m.loadPacked = [field, codec](V& v, std::string_view p, LoadContext& ctx) {
    PackedReader o;
    if (!o.object(p)) return false;
    for (std::size_t n = 0; n < o.size(); ++n) {
      const std::string_view k = o.key();
      // Files give the codes in order: the next one is tried first.
      int index = n < 6 && isCode(k, static_cast<int>(n)) ? static_cast<int>(n) : -1;
      for (int i = 0; i < 6 && index < 0; ++i)
        if (isCode(k, i)) index = i;
      if (index < 0) ctx.fail("unknown code \"" + std::string(k) + "\"");
      loadFromPackedInto(codec, o.value(), (v.*field)[index], ctx);
    }
    return true;
  };
  return m;
}

// A list of codes as an array of integers.
template <class V>
typename ObjectCodec<V>::Member codes(const char* key, OdArray<unsigned> V::*field) {
  return {key,
          [field](const V& v, SaveContext&) {
            Json out = Json::array();
            for (unsigned i = 0; i < (v.*field).size(); ++i) out.push_back((v.*field)[i]);
            return out;
          },
          [field](V& v, const Json& j, LoadContext& ctx) {
            if (!j.is_array()) ctx.expected("an array of codes", j);
            const std::string at = ctx.key();
            OdArray<unsigned> list;
            for (std::size_t i = 0; i < j.size(); ++i) {
              const Json& c = j[i];
              long long code = 0;
              ctx.setElementKey(at, i);
              if (!c.is_number_integer()) ctx.expected("a code", c);
              if (!integerFromJson(c, 0, UINT32_MAX, code))
                ctx.fail("the code " + c.dump() + " is outside 0.." + std::to_string(UINT32_MAX));
              list.append(static_cast<unsigned>(code));
            }
            ctx.setKey(at);
            v.*field = list;
          },
          false,
          // Read straight when every code is one; anything else goes through the load above for its message.
          [field](V& v, std::string_view p, LoadContext&) {
            PackedReader a;
            if (!a.array(p)) return false;
            OdArray<unsigned> list;
            for (std::size_t i = 0; i < a.size(); ++i) {
              long long code = 0;
              if (!packedInteger(a.value(), 0, UINT32_MAX, code)) return false;
              list.append(static_cast<unsigned>(code));
            }
            v.*field = list;
            return true;
          }};
}

// The same, written straight.
template <class V>
typename ObjectCodec<V>::Member writtenCodes(const char* key, OdArray<unsigned> V::*field) {
  typename ObjectCodec<V>::Member m = codes(key, field);
  m.write = [field](const V& v, SaveContext&, std::string& out) {
    out += '[';
    for (unsigned i = 0; i < (v.*field).size(); ++i) {
      if (i) out += ',';
      writeJsonInteger(out, (v.*field)[i]);
    }
    out += ']';
  };
  return m;
}

const ObjectCodec<OdDbTableCellStyle> kCellStyle{{
    member("name", &OdDbTableCellStyle::name, StringCodec{}),
    member("alignment", &OdDbTableCellStyle::alignment, IntCodec{1, 9}),
    member("backgroundColor", &OdDbTableCellStyle::backgroundColor, ColorCodec{}),
    member("color", &OdDbTableCellStyle::color, ColorCodec{}),
    member("textHeight", &OdDbTableCellStyle::textHeight, PositiveCodec{}),
    member("textStyle", &OdDbTableCellStyle::textStyle, RefCodec{&OdDbTextStyleTableRecord::desc}),
    byCode("margins", &OdDbTableCellStyle::margins, DoubleCodec{}),
    byCode("gridColors", &OdDbTableCellStyle::gridColors, ColorCodec{}),
    byCode("gridLineWeights", &OdDbTableCellStyle::gridLineWeights, LineWeightCodec{}),
    member("format", &OdDbTableCellStyle::format, StringCodec{}),
    member("dataType", &OdDbTableCellStyle::dataType, IntCodec{0, 0x7FF}),
    member("unitType", &OdDbTableCellStyle::unitType, IntCodec{0, 0x3F}),
}};

const ClassRegistration kTableStyle{{
    "OdDbTableStyle",
    {
        text<S>("name", &S::getName, &S::setName, Stage::kIdentity),
        enumeration<S, OdDb::FlowDirection>("flowDirection", &S::flowDirection, &S::setFlowDirection, 0, 1),
        sequence<S>("cellStyles", &S::cellStyles, &S::setCellStyles, kCellStyle),
    },
    Section::kRecords,
    placeStyle,
}};

// A value as the data type holds it: a number, a text, or null for none.
struct ValueCodec {
  Json save(const OdValue& v, SaveContext&) const {
    if (v.dataType() == OdValue::kString) return v.getString().toUtf8();
    if (v.dataType() == OdValue::kUnknown) return nullptr;
    return doubleToJson(v.getDouble());
  }
  void write(const OdValue& v, SaveContext&, std::string& out) const {
    if (v.dataType() == OdValue::kString)
      writeJsonText(out, v.getString().toUtf8());
    else if (v.dataType() == OdValue::kUnknown)
      out += "null";
    else
      writeJsonNumber(out, v.getDouble());
  }
  OdValue load(const Json& j, LoadContext& ctx) const {
    if (j.is_null()) return OdValue();
    if (j.is_string()) return OdValue(StringCodec().load(j, ctx));
    return OdValue(DoubleCodec().load(j, ctx));
  }
  bool fromPacked(std::string_view p, OdValue& out, LoadContext& ctx) const {
    OdString s;
    double d = 0.0;
    if (packedNull(p))
      out = OdValue();
    else if (StringCodec().fromPacked(p, s, ctx))
      out = OdValue(s);
    else if (DoubleCodec().fromPacked(p, d, ctx))
      out = OdValue(d);
    else
      return false;
    return true;
  }
};

// A content's field: {"code", "value"}, or {"code", "children"} with child fields of the same form. Loading
// adds it to the drawing, owned by the table, once the table is in it.
struct FieldSpec {
  OdString code, value;
  std::vector<FieldSpec> children;
};
Json saveField(const OdDbObjectId& id) {
  OdSmartPtr<OdDbField> f = OdDbField::cast(id.objectUnopened());
  if (f.isNull()) return nullptr;
  Json j{{"code", f->getFieldCode(OdDbField::kFieldCode).toUtf8()}};
  if (f->childCount() == 0) {
    j["value"] = f->getFieldCode(OdDbField::kEvaluatedText).toUtf8();
  } else {
    Json children = Json::array();
    for (const OdDbObjectId& c : f->childIds()) children.push_back(saveField(c));
    j["children"] = children;
  }
  if (!f->getFormat().isEmpty()) j["format"] = f->getFormat().toUtf8();
  return j;
}
OdDbObjectId addField(const Json& j, const OdDbObjectId& owner, LoadContext& ctx, int depth) {
  if (depth > 8) ctx.fail("fields nest too deep");
  if (!j.is_object()) ctx.expected("an object with code and value or children", j);
  for (const auto& item : j.items())
    if (item.key() != "code" && item.key() != "value" && item.key() != "children" && item.key() != "format")
      ctx.fail("unknown key \"" + item.key() + "\" of a field");
  OdDbFieldPtr f = OdDbField::createObject();
  OdDbObjectId id = ctx.db()->addOdDbObject(f.get(), owner);
  OdString code = j.contains("code") ? StringCodec().load(j.at("code"), ctx) : OdString();
  OdArray<OdDbFieldPtr> children;
  if (j.contains("children")) {
    const Json& list = j.at("children");
    if (!list.is_array() || list.empty()) ctx.expected("a non-empty array of fields", list);
    for (const Json& c : list) children.append(OdDbField::cast(addField(c, id, ctx, depth + 1).objectUnopened()));
  }
  applySetter(ctx,
              [&] { return f->setFieldCode(code, OdDbField::kFieldCode, children.isEmpty() ? nullptr : &children); });
  if (j.contains("value")) f->setEvaluatedText(StringCodec().load(j.at("value"), ctx));
  if (j.contains("format")) f->setFormat(StringCodec().load(j.at("format"), ctx));
  return id;
}

// Whether addField takes the packed field as it is: keys it knows with texts, children a non-empty array of
// such fields, nested no deeper than it allows. Anything else goes through its JSON value for the refusal.
bool packedFieldTaken(std::string_view p, int depth) {
  PackedReader o;
  if (depth > 8 || !o.object(p)) return false;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const std::string_view k = o.key(), v = o.value();
    std::string_view text;
    if (k == "children") {
      PackedReader a;
      if (!a.array(v) || a.size() == 0) return false;
      for (std::size_t c = 0; c < a.size(); ++c)
        if (!packedFieldTaken(a.value(), depth + 1)) return false;
    } else if ((k != "code" && k != "value" && k != "format") || !packedText(v, text)) {
      return false;
    }
  }
  return true;
}
// addField from a packed field that packedFieldTaken takes: the same objects made in the same order.
OdDbObjectId addPackedField(std::string_view p, const OdDbObjectId& owner, LoadContext& ctx) {
  std::string_view code, value, format, children;
  PackedReader o;
  o.object(p);
  for (std::size_t i = 0; i < o.size(); ++i) {
    const std::string_view k = o.key(), v = o.value();
    (k == "code" ? code : k == "value" ? value : k == "format" ? format : children) = v;
  }
  OdDbFieldPtr f = OdDbField::createObject();
  OdDbObjectId id = ctx.db()->addOdDbObject(f.get(), owner);
  OdString codeText;
  if (code.data()) StringCodec().fromPacked(code, codeText, ctx);
  OdArray<OdDbFieldPtr> list;
  if (children.data()) {
    PackedReader a;
    a.array(children);
    for (std::size_t c = 0; c < a.size(); ++c)
      list.append(OdDbField::cast(addPackedField(a.value(), id, ctx).objectUnopened()));
  }
  applySetter(ctx, [&] { return f->setFieldCode(codeText, OdDbField::kFieldCode, list.isEmpty() ? nullptr : &list); });
  OdString text;
  if (value.data() && StringCodec().fromPacked(value, text, ctx)) f->setEvaluatedText(text);
  if (format.data() && StringCodec().fromPacked(format, text, ctx)) f->setFormat(text);
  return id;
}

// While a table's cells load, the table they belong to (the owner of their fields).
OdDbObjectId g_loadingTable;

struct FieldRefCodec {
  Json save(const OdDbObjectId& id, SaveContext&) const { return id.isNull() ? Json(nullptr) : saveField(id); }
  OdDbObjectId load(const Json& j, LoadContext& ctx) const {
    return j.is_null() ? OdDbObjectId() : addField(j, g_loadingTable, ctx, 1);
  }
  // Read straight where addField takes the field as it is; anything else loads through its JSON value.
  bool fromPacked(std::string_view p, OdDbObjectId& out, LoadContext& ctx) const {
    if (packedNull(p)) {
      out = OdDbObjectId();
      return true;
    }
    if (!packedFieldTaken(p, 1)) return false;
    out = addPackedField(p, g_loadingTable, ctx);
    return true;
  }
};

const ObjectCodec<OdDbTableContent> kContent{{
    member("contentType", &OdDbTableContent::contentType, IntCodec{0, 4}),
    member("dataType", &OdDbTableContent::dataType, IntCodec{0, 0x7FF}),
    member("unitType", &OdDbTableContent::unitType, IntCodec{0, 0x3F}),
    member("dataFormat", &OdDbTableContent::dataFormat, StringCodec{}),
    member("value", &OdDbTableContent::value, ValueCodec{}),
    member("field", &OdDbTableContent::field, FieldRefCodec{}),
    member("contentColor", &OdDbTableContent::contentColor, ColorCodec{}),
    member("textStyle", &OdDbTableContent::textStyle, RefCodec{&OdDbTextStyleTableRecord::desc}),
    member("textHeight", &OdDbTableContent::textHeight, PositiveCodec{}),
    member("rotation", &OdDbTableContent::rotation, DoubleCodec{}),
    member("blockTableRecordId", &OdDbTableContent::blockTableRecordId, RefCodec{&OdDbBlockTableRecord::desc, false}),
    member("isAutoScale", &OdDbTableContent::isAutoScale, BoolCodec{}),
}};

const ObjectCodec<OdDbTableCell> kCell{{
    required<OdDbTableCell>(member("row", &OdDbTableCell::row, IntCodec{0, INT32_MAX})),
    required<OdDbTableCell>(member("column", &OdDbTableCell::column, IntCodec{0, INT32_MAX})),
    member("cellType", &OdDbTableCell::cellType, IntCodec{0, 3}),
    member("alignment", &OdDbTableCell::alignment, IntCodec{1, 9}),
    member("backgroundColor", &OdDbTableCell::backgroundColor, ColorCodec{}),
    member("cellStyle", &OdDbTableCell::cellStyle, StringCodec{}),
    member("cellState", &OdDbTableCell::cellState, IntCodec{0, 0xFFFF}),
    writtenCodes("cellStyleOverrides", &OdDbTableCell::cellStyleOverrides),
    byCode("margins", &OdDbTableCell::margins, DoubleCodec{}),
    member("contentLayout", &OdDbTableCell::contentLayout, IntCodec{1, 4}),
    member("blockScale", &OdDbTableCell::blockScale, PositiveCodec{}),
    member("blockRotation", &OdDbTableCell::blockRotation, DoubleCodec{}),
    member("textString", &OdDbTableCell::textString, StringCodec{}),
    member("contentColor", &OdDbTableCell::contentColor, ColorCodec{}),
    member("textStyle", &OdDbTableCell::textStyle, RefCodec{&OdDbTextStyleTableRecord::desc}),
    member("textHeight", &OdDbTableCell::textHeight, PositiveCodec{}),
    member("rotation", &OdDbTableCell::rotation, DoubleCodec{}),
    byCode("gridColors", &OdDbTableCell::gridColors, ColorCodec{}),
    byCode("gridLineWeights", &OdDbTableCell::gridLineWeights, LineWeightCodec{}),
    byCode("gridLinetypes", &OdDbTableCell::gridLinetypes, RefCodec{&OdDbLinetypeTableRecord::desc}),
    member("contents", &OdDbTableCell::contents, SequenceCodec<ObjectCodec<OdDbTableContent>>{kContent}),
}};

void setOverrides(T& t, const std::vector<int>& list) {
  OdArray<unsigned> codes;
  for (int c : list) codes.append(static_cast<unsigned>(c));
  t.setTableStyleOverrides(codes);
}
std::vector<int> overrideInts(const T& t) {
  OdArray<unsigned> list;
  t.tableStyleOverrides(list);
  std::vector<int> out;
  for (unsigned i = 0; i < list.size(); ++i) out.push_back(static_cast<int>(list[i]));
  return out;
}

std::vector<std::vector<int>> merged(const T& t) {
  std::vector<std::vector<int>> out;
  for (const auto& m : t.mergedCells()) out.push_back({m.minRow, m.maxRow, m.minColumn, m.maxColumn});
  return out;
}
void setMerged(T& t, const std::vector<std::vector<int>>& list) {
  std::vector<OdDbTableMerge> blocks;
  for (const auto& m : list) blocks.push_back(OdDbTableMerge{m[0], m[1], m[2], m[3]});
  t.setMergedCells(blocks);
}

// Whether a cell holds what a new one does, its place aside: the save leaves such cells out. Compared member by
// member as the file writes them, without a cell's text made to compare: a grid has many cells.
template <class V, std::size_t N>
bool sameAll(const V (&a)[N], const V (&b)[N]) {
  return std::equal(std::begin(a), std::end(a), std::begin(b));
}
bool isNewCell(const OdDbTableCell& c) {
  static const OdDbTableCell n;
  return c.contents.empty() && c.cellType == n.cellType && c.alignment == n.alignment &&
         c.backgroundColor == n.backgroundColor && c.cellStyle == n.cellStyle && c.cellState == n.cellState &&
         c.cellStyleOverrides == n.cellStyleOverrides && sameAll(c.margins, n.margins) &&
         c.contentLayout == n.contentLayout && c.blockScale == n.blockScale && c.blockRotation == n.blockRotation &&
         c.textString == n.textString && c.contentColor == n.contentColor && c.textStyle == n.textStyle &&
         c.textHeight == n.textHeight && c.rotation == n.rotation && sameAll(c.gridColors, n.gridColors) &&
         sameAll(c.gridLineWeights, n.gridLineWeights) && sameAll(c.gridLinetypes, n.gridLinetypes);
}

// A cell the file places off the table's grid, named with its place.
void checkOnGrid(const T& t, const std::vector<OdDbTableCell>& cells, LoadContext& ctx) {
  const std::string key = ctx.key();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const OdDbTableCell& c = cells[i];
    if (c.row < static_cast<int>(t.numRows()) && c.column < static_cast<int>(t.numColumns())) continue;
    ctx.setElementKey(key, i);
    ctx.fail("the cell at row " + std::to_string(c.row) + ", column " + std::to_string(c.column) +
             " is off the table's grid of " + std::to_string(t.numRows()) + " rows and " +
             std::to_string(t.numColumns()) + " columns");
  }
}

FieldBinding cellsKey() {
  FieldBinding f;
  f.key = "cells";
  f.stage = Stage::kLate;
  SequenceCodec<ObjectCodec<OdDbTableCell>> codec{kCell};
  f.save = [codec](const OdRxObject& o, SaveContext& ctx) {
    // Only the cells that differ from a new one, each written once.
    const auto& t = static_cast<const T&>(o);
    Json out = Json::array();
    for (const OdDbTableCell& c : t.storedCells())
      if (!isNewCell(c)) out.push_back(codec.element.save(c, ctx));
    return out;
  };
  f.write = [codec](const OdRxObject& o, SaveContext& ctx, std::string& out) {
    char sep = '[';
    for (const OdDbTableCell& c : static_cast<const T&>(o).storedCells())
      if (!isNewCell(c)) {
        out += sep;
        codec.element.write(c, ctx, out);
        sep = ',';
      }
    if (sep == '[') out += '[';
    out += ']';
  };
  f.load = [codec](OdRxObject& o, const Json& j, LoadContext& ctx) {
    auto& t = static_cast<T&>(o);
    g_loadingTable = t.objectId();
    std::vector<OdDbTableCell> cells = codec.load(j, ctx);
    g_loadingTable = OdDbObjectId();
    checkOnGrid(t, cells, ctx);
    applySetter(ctx, [&] { t.setStoredCells(cells); });
  };
  f.loadPacked = [codec](OdRxObject& o, std::string_view packed, LoadContext& ctx) {
    auto& t = static_cast<T&>(o);
    std::vector<OdDbTableCell> cells;
    g_loadingTable = t.objectId();
    const bool read = codec.fromPacked(packed, cells, ctx);
    g_loadingTable = OdDbObjectId();
    if (!read) return false;
    checkOnGrid(t, cells, ctx);
    applySetter(ctx, [&] { t.setStoredCells(std::move(cells)); });
    return true;
  };
  return f;
}

// The most cells the tables of a drawing may have together. A table holds every cell of its grid, so without
// a bound a file of a few sizes would ask for any amount of memory.
constexpr unsigned long long kMostCells = 1000000;

// The row heights (Rows) or the column widths of a table, refused before any is read when the grid they make
// with the other sizes would take the drawing's tables past kMostCells.
template <bool Rows>
void checkGrid(const T& t, std::size_t count, LoadContext& ctx) {
  const unsigned long long rows = Rows ? count : t.numRows(), columns = Rows ? t.numColumns() : count;
  const unsigned long long total = ctx.tableCells() - 1ULL * t.numRows() * t.numColumns() + rows * columns;
  if (total > kMostCells)
    ctx.fail("a grid of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
             " columns would give the drawing's tables " + std::to_string(total) + " cells, more than the " +
             std::to_string(kMostCells) + " a drawing may hold");
  ctx.tableCells() = total;
}
template <bool Rows>
FieldBinding gridSizes(const char* key, const std::vector<double>& (T::*get)() const,
                       void (T::*set)(const std::vector<double>&)) {
  FieldBinding f = bind<T>(key, get, set, SequenceCodec<PositiveCodec>{});
  f.load = [load = f.load](OdRxObject& o, const Json& j, LoadContext& ctx) {
    if (j.is_array()) checkGrid<Rows>(static_cast<const T&>(o), j.size(), ctx);
    load(o, j, ctx);
  };
  f.loadPacked = [packed = f.loadPacked](OdRxObject& o, std::string_view p, LoadContext& ctx) {
    PackedReader a;
    if (a.array(p)) checkGrid<Rows>(static_cast<const T&>(o), a.size(), ctx);
    return packed(o, p, ctx);
  };
  return f;
}

const ClassRegistration kTable{{
    "OdDbTable",
    {
        vector3d<T>("direction", &T::direction, &T::setDirection),
        reference<T>("tableStyle", &T::tableStyle, &T::setTableStyle, &OdDbTableStyle::desc),
        enumeration<T, OdDb::FlowDirection>("flowDirection", &T::flowDirection, &T::setFlowDirection, 0, 1),
        bind<T>("tableStyleOverrides", overrideInts, setOverrides, SequenceCodec<IntCodec>{IntCodec{0, INT32_MAX}}),
        gridSizes<true>("rowHeights", &T::rowHeights, &T::setRowHeights),
        gridSizes<false>("columnWidths", &T::columnWidths, &T::setColumnWidths),
        bind<T>("mergedCells", merged, setMerged, SequenceCodec<SequenceCodec<IntCodec>>{{IntCodec{0, INT32_MAX}, 4}},
                Stage::kLate),
        cellsKey(),
    },
}};

}  // namespace
}  // namespace vnhost::json
