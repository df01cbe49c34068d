#pragma once
// Dimension variables as keys, each under its lower-case name and typed by its kind in the variable table:
// booleans for the on/off ones, integers (in the range of the variable's type), numbers, texts, colours,
// lineweights and references. On a dimension-style record they are the style's values; on an object drawn in
// a style (dimension, leader, tolerance frame) they are its overrides, and only those are saved.
#include <limits>
#include <type_traits>

#include "DbDimStyleTableRecord.h"
#include "DbDimStyledEntity.h"
#include "JsonBinding.h"

namespace vnhost::json {

using ClassFn = OdRxClass* (*)();
// The record class a reference-valued variable names: the arrowheads are block records, found by handle only.
ClassFn dimVarTarget(const char* name);

template <class Obj, OdDb::DimVarKind K, class V, class G, class S>
FieldBinding dimVarKey(const char* name, G get, S set) {
  if constexpr (K == OdDb::kDimVarInt) {
    // The decimal separator is a character code.
    constexpr long long lo = std::is_same_v<V, wchar_t> ? 0 : std::numeric_limits<V>::min();
    constexpr long long hi = std::is_same_v<V, wchar_t> ? 0x10FFFF : std::numeric_limits<V>::max();
    return bind<Obj>(name, get, set, IntCodec{static_cast<int>(lo), static_cast<int>(hi)});
  } else if constexpr (K == OdDb::kDimVarReal) {
    return bind<Obj>(name, get, set, DoubleCodec{});
  } else if constexpr (K == OdDb::kDimVarFlag) {
    return bind<Obj>(name, get, set, BoolCodec{});
  } else if constexpr (K == OdDb::kDimVarText) {
    return bind<Obj>(name, get, set, StringCodec{});
  } else if constexpr (K == OdDb::kDimVarColor) {
    return bind<Obj>(name, get, set, ColorCodec{});
  } else if constexpr (K == OdDb::kDimVarId) {
    ClassFn target = dimVarTarget(name);
    return bind<Obj>(name, get, set, RefCodec{target, target != &OdDbBlockTableRecord::desc});
  } else {
    return bind<Obj>(name, get, set, LineWeightCodec{});
  }
}

// Every variable, in the table's order.
template <class Obj>
std::vector<FieldBinding> dimVarKeys() {
  return {
#define VN_DIMVAR_KEY(s, K, T, D) dimVarKey<Obj, OdDb::kDimVar##K, T>("dim" #s, &Obj::dim##s, &Obj::setDim##s),
      OD_DB_DIMVARS(VN_DIMVAR_KEY)
#undef VN_DIMVAR_KEY
  };
}

// An object drawn in a style: its own keys, then the style and the overrides. A variable's key is at its place in
// the table, so whether the object overrides it is asked by that place: asked by name, each of a dimension's
// variables cost a search of the table.
template <class Obj>
std::vector<FieldBinding> withDimStyle(std::vector<FieldBinding> own) {
  own.push_back(
      reference<Obj>("dimensionStyle", &Obj::dimensionStyle, &Obj::setDimensionStyle, &OdDbDimStyleTableRecord::desc));
  std::vector<FieldBinding> vars = dimVarKeys<Obj>();
  for (std::size_t i = 0; i < vars.size(); ++i) {
    const auto var = static_cast<OdDb::DimVar>(i);
    vars[i].present = [var](const OdRxObject& o) { return static_cast<const Obj&>(o).dimStyleOverrides().has(var); };
    own.push_back(std::move(vars[i]));
  }
  return own;
}

}  // namespace vnhost::json
