#include "tables/VnTablePE.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "DbDictionary.h"
#include "tables/VnTableCellRows.h"

OD_RX_DEFINE_MEMBERS(CVnTablePE, CVnEntityPE, "CVnTablePE")

namespace {
using T = OdDbTable;

// The table styles of the drawing in the order of their names; none without the dictionary, which a getter
// never creates. An entry that is no table style raises the SDK's class error.
CVnVariant getTableStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    CVnVariantCollection list;
    OdDbDatabase* db = t->database();
    OdDbObjectId dictId = db ? db->getTableStyleDictionaryId(false) : OdDbObjectId();
    OdDbObjectPtr dictObject = dictId.openObject(OdDb::kForRead);
    OdDbDictionaryPtr dict = OdDbDictionary::cast(dictObject.get());
    if (dict.isNull()) return CVnVariant(std::move(list));
    std::vector<std::pair<OdString, OdDbObjectId>> entries;
    for (unsigned i = 0; i < dict->numEntries(); ++i) entries.emplace_back(dict->nameAt(i), dict->idAt(i));
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& e : entries) {
      OdDbObjectPtr object = e.second.openObject(OdDb::kForRead);
      if (object.isNull()) continue;
      OdDbTableStylePtr style(object);
      if (e.second == t->tableStyle()) list.SetCurrentIndex(list.GetCount());
      list.Add(CVnVariant(CVnString(style->getName())), CVnVariant(e.second));
    }
    return CVnVariant(std::move(list));
  });
}

// Only a table style is taken; a table whose direction overrides its style's keeps it.
int setTableStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* t) -> int {
    OdDbObjectId id = v.GetCollectionElement().GetTag().GetObjectId();
    OdDbObjectPtr object = id.openObject(OdDb::kForRead);
    OdDbTableStylePtr style = OdDbTableStyle::cast(object.get());
    if (style.isNull()) return kVnSetRefused;
    OdArray<unsigned> overrides;
    t->tableStyleOverrides(overrides);
    t->setTableStyle(id);
    if (std::find(overrides.begin(), overrides.end(), 3u) == overrides.end())
      t->setFlowDirection(style->flowDirection());
    return kVnSetOk;
  });
}

CVnVariant rowCount(const T* t) {
  return CVnVariant(static_cast<int>(t->numRows()));
}
CVnVariant columnCount(const T* t) {
  return CVnVariant(static_cast<int>(t->numColumns()));
}

const VnChoice kDirectionEntries[] = {{"Down", 1}, {"Up", 0}};
const VnChoiceList kDirection = vnChoices(kDirectionEntries);

CVnVariant getDirection(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) { return vnChoiceListAt(kDirection, t->flowDirection() == OdDb::kTtoB ? 0 : 1); });
}

// The table stays where it is on the sheet: its insertion point moves between its top and bottom edges.
int setDirection(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* t) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kDirection.holds(tag)) return kVnSetRefused;
    const OdGeVector3d up = t->normal().crossProduct(t->direction()).normal(OdGeContext::gTol);
    const OdGePoint3d p = t->position();
    const double h = t->height();
    OdDb::FlowDirection flow = OdDb::kBtoT;
    OdGeVector3d move;
    if (tag == 0 && t->flowDirection() != OdDb::kBtoT) {
      move = up * -h;
    } else if (tag == 1 && t->flowDirection() != OdDb::kTtoB) {
      flow = OdDb::kTtoB;
      move = up * h;
    } else {
      return kVnSetOk;
    }
    // A point out of range is known before the direction changes.
    if (!vnIsFinite(p + move)) return kVnSetRefused;
    t->setFlowDirection(flow);
    if (!move.isZeroLength(OdGeContext::gTol)) t->setPosition(p + move);
    return kVnSetOk;
  });
}

// The overall width and height, shared out by the SDK in proportion to the columns' widths or the rows' heights
// (evenly when they sum to 0). A total whose shares, or their sum, the table cannot hold (a share not finite or not
// above 0) is refused as any other invalid size is.
struct Sizes {
  unsigned (T::*count)() const;
  double (T::*size)(int) const;
  double (T::*total)() const;
  void (T::*setTotal)(double);
};
constexpr Sizes kColumnWidths{&T::numColumns, &T::columnWidth, &T::width, &T::setWidth};
constexpr Sizes kRowHeights{&T::numRows, &T::rowHeight, &T::height, &T::setHeight};

template <const Sizes& S>
int shareOut(T* t, double total) {
  const unsigned n = (t->*S.count)();
  const double old = (t->*S.total)();
  double sum = 0.0;
  for (unsigned i = 0; i < n; ++i) {
    const double share = old > 0.0 ? (t->*S.size)(static_cast<int>(i)) * total / old : total / static_cast<double>(n);
    if (!std::isfinite(share) || !(share > 0.0)) return vnRefuse(&kVnInvalidInput);
    sum += share;
  }
  if (!std::isfinite(sum)) return vnRefuse(&kVnInvalidInput);
  (t->*S.setTotal)(total);
  return kVnSetOk;
}

void matchTable(OdSmartPtr<OdDbEntity> from, OdSmartPtr<OdDbEntity> to) {
  OdDbObjectId style = OdDbTablePtr(from)->tableStyle();
  if (!style.isNull()) OdDbTablePtr(to)->setTableStyle(style);
}

const VnRow kRows[] = {
    vnRow("Table", "TableStyle", getTableStyle, setTableStyle, L":/Table/Table_TableStyle.png"),
    vnComputedRow<T, rowCount>("Table", "Rows", L":/Table/Table_Row.png"),
    vnComputedRow<T, columnCount>("Table", "Columns", L":/Table/Table_Columns.png"),
    vnRow("Table", "Direction", getDirection, setDirection, L":/Table/Table_Direction.png"),
    vnDoubleRow<T, &T::width, shareOut<kColumnWidths>, VnRange::kPositive, VnDouble::kDistance, &kVnInvalidInput>(
        "Table", "Table width", L":/Table/Table_Width.png")
        .typed(kVnTypeDouble),
    vnDoubleRow<T, &T::height, shareOut<kRowHeights>, VnRange::kPositive, VnDouble::kDistance, &kVnInvalidInput>(
        "Table", "Table height", L":/Table/Table_Height.png")
        .typed(kVnTypeDouble),
    vnOrdinateRow<T, &T::position, &T::setPosition, kVnX>("Geometry", "Position X",
                                                          L":/Geometry/Geometry_TabPositionX.png"),
    vnOrdinateRow<T, &T::position, &T::setPosition, kVnY>("Geometry", "Position Y",
                                                          L":/Geometry/Geometry_TabPositionY.png"),
    vnOrdinateRow<T, &T::position, &T::setPosition, kVnZ>("Geometry", "Position Z",
                                                          L":/Geometry/Geometry_TabPositionZ.png"),
    vnMatchPropRow<T, matchTable, OdDbTable>("MATCHPROP_Table"),
};
}  // namespace

VnRowTable CVnTablePE::rows() {
  return vnRows(kRows);
}

VnAdjustmentTable CVnTablePE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnAnsweredFor(vnIsA<OdDbTable>, "General", "LineScale", nullptr, nullptr, kVnReadOnly),
      vnClearedWhile(vnEditsCells),
  };
  return vnAdjustments(kAdjustments);
}

CVnString CVnTableInfo::GetClassName(OdDbObject*) {
  return CVnString(L"TABLE");
}

// World coordinates, whatever the listing's plane.
void CVnTableInfo::printBody(OdDbTable* t, VnPrintOut& out) {
  out.point("Position", t->position());
  out.vector("Normal", t->normal());
  out.vector("Horizontal Dir", t->direction());
  out.integer("Number of columns", static_cast<int>(t->numColumns()));
  out.integer("Number of rows", static_cast<int>(t->numRows()));
  OdDbObjectPtr style = t->tableStyle().openObject(OdDb::kForRead);
  OdDbTableStylePtr s = OdDbTableStyle::cast(style.get());
  out.text("TableStyle", s.isNull() ? CVnString() : CVnString(s->getName()));
}
