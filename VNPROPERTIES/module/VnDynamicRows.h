#pragma once
// Rows that come and go with the object; included by VnPropertyPE.h only.
//
// A dynamic table lists rows in their order, each shown while its availability predicate holds, groups that
// build rows from the drawing on every request, and other tables' rows. Every description the table adds is
// served by the table's one generated getter, setter, read-only test and group action, which pass the call on to
// the row the description stands for: a class writes no dispatch of its own. The frame adds a class's table,
// found as its static one:
//
//   const VnDynamicRow kRows[] = {vnRow(...), vnShownWhen(isGradient, vnRow(...)), vnRowGroup(addTags)};
//   const VnDynamicTable& CVnHatchPE::dynamicRows() {
//     static const VnDynamicTable table = vnDynamicTable<OdDbHatch>(kRows);
//     return table;
//   }
#include <typeinfo>
#include <utility>

// Whether a row is shown for the object, which may be of another class or none.
using VnAvailability = bool (*)(const OdDbObject* object);

class VnDataRows;
// Adds the rows of a group for the object. An SDK error (OdError) raised here ends the group: the rows it added
// stay and the table goes on.
using VnBuildRows = void (*)(OdDbObject* object, VnDataRows& rows);

// Adds another table's rows, served by that table.
using VnIncludeRows = void (*)(OdDbObject* object, CVnPropertiesContainer* container);

// An entry of a dynamic table: a row shown while its availability holds (always when null), a group, or the rows
// of another table.
struct VnDynamicRow {
  VnDynamicRow(const VnRow& r) : row(r) {}  // NOLINT(google-explicit-constructor): a row always shown
  VnRow row;
  VnAvailability available = nullptr;
  VnBuildRows build = nullptr;
  VnIncludeRows include = nullptr;
};
VnDynamicRow vnShownWhen(VnAvailability available, const VnRow& row);
VnDynamicRow vnRowGroup(VnBuildRows build);
struct VnDynamicTable;
// The rows of the table Table answers (a family's), at this place.
template <const VnDynamicTable& (*Table)()>
VnDynamicRow vnRowsOf();

enum VnDispatchFlag : unsigned {
  kVnReachOnlyShown = 1u,    // a description reaches its row only while the row is shown for the object
  kVnUnmatchedApplies = 2u,  // a set the table has no row or no setter for answers 5100; otherwise -5001
  // The rows, and the texts they point to, never change once the table is made: the descriptions kept for them are
  // not checked against them on each request.
  kVnFixedRows = 4u
};
using VnDispatchFlags = VnFlags<VnDispatchFlag>;

struct VnDynamicTable {
  const VnDynamicRow* rows;
  size_t count;
  // The class the rows serve: an object of another class, or none, is read as nothing, refused and read-only,
  // and only a readable one is read. Null: the rows take any object.
  OdRxClass* (*served)() = nullptr;
  VnDispatchFlags flags = {};
  // The table adds rows only for an object this holds for; null: for any.
  VnAvailability available = nullptr;
  // The class of the last object found served, which the next one usually shares: every getter and read-only test
  // asks. Set by the frame, cleared with its caches.
  mutable const OdRxClass* servedKind = nullptr;
  const VnDynamicRow* begin() const { return rows; }
  const VnDynamicRow* end() const { return rows + count; }
};
template <class T, size_t N>
VnDynamicTable vnDynamicTable(const VnDynamicRow (&rows)[N], VnDispatchFlags flags = {},
                              VnAvailability available = nullptr) {
  return VnDynamicTable{rows, N, &T::desc, flags, available};
}
template <size_t N>
VnDynamicTable vnDynamicTable(const VnDynamicRow (&rows)[N], VnDispatchFlags flags = {},
                              VnAvailability available = nullptr) {
  return VnDynamicTable{rows, N, nullptr, flags, available};
}

// Adds the rows of the table that are shown for the object, in table order, each a fresh description served by
// the table's dispatch. Table answers the same table on every call.
template <const VnDynamicTable& (*Table)()>
void vnAddDynamicRows(OdDbObject* object, CVnPropertiesContainer* container);

// The description of a dynamic row: the row it stands for and the table that added it.
class VnDynamicDescription : public CVnPropertyDescriptionImpl {
 public:
  VnRow row{};
  VnAvailability available = nullptr;
  const VnDynamicTable* table = nullptr;
};
// The description of a data row, with its data.
template <class Data>
class VnDataDescription : public VnDynamicDescription {
 public:
  explicit VnDataDescription(Data d) : data(std::move(d)) {}
  Data data;
};
// The data a data row's description carries, or null when it carries no Data.
template <class Data>
const Data* vnRowData(const CVnPropertyDescription* desc) {
  auto* d = dynamic_cast<const VnDataDescription<Data>*>(desc);
  return d ? &d->data : nullptr;
}

namespace vnframe {
struct DynamicDispatch {
  VnGetMethod get;
  VnSetMethod set;
  VnIsReadOnlyMethod readOnly;
  VnGroupActionMethod action;
};
}  // namespace vnframe

// Where a group puts its rows.
class VnDataRows {
 public:
  VnDataRows(CVnPropertiesContainer* container, const VnDynamicTable& table, const vnframe::DynamicDispatch& dispatch)
      : m_container(container), m_table(table), m_dispatch(dispatch) {}
  // A row of the kind (its category, type, editor, icons and accessors; its name is not used) under a name from
  // the drawing, shown as written, with its data; the accessors find the data through vnRowData<Data>. A description
  // text, when given, replaces the kind's.
  template <class Data>
  void add(const VnRow& kind, const CVnString& name, Data data, const CVnString& description = CVnString()) {
    place(new VnDataDescription<Data>(std::move(data)), kind, name, description);
  }

 private:
  void place(VnDynamicDescription* d, const VnRow& kind, const CVnString& name, const CVnString& description);
  CVnPropertiesContainer* m_container;
  const VnDynamicTable& m_table;
  const vnframe::DynamicDispatch& m_dispatch;
};

namespace vnframe {
void addDynamic(OdDbObject* object, CVnPropertiesContainer* container, const VnDynamicTable& table,
                const DynamicDispatch& dispatch);
CVnVariant dynamicGet(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc,
                      const CVnVariant& extra);
int dynamicSet(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
               const CVnVariant& extra);
bool dynamicReadOnly(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc);
CVnVariant dynamicAction(const VnDynamicTable& table, const OdDbObjectIdArray& ids, CVnPropertyDescription* desc,
                         const CVnVariant& a, const CVnVariant& b);

// Whether the object is of the class the table last served, or the table serves any: what the frame's own test
// answers first, without its walk up the classes.
inline bool servesKept(const VnDynamicTable& table, const OdDbObject* object) {
  return !table.served || (object && table.servedKind && object->isA() == table.servedKind);
}
// Whether the description is one the table made itself (of that exact type), and then in row the row it reaches for
// the object: none while the row is not shown, where shownOnly asks. Every getter and read-only test of a palette's
// dynamic rows asks, in place.
inline bool ownRowOf(const VnDynamicTable& table, const OdDbObject* object, const CVnPropertyDescription* desc,
                     bool shownOnly, const VnRow*& row) {
  if (!desc || typeid(*desc) != typeid(VnDynamicDescription)) return false;
  auto* own = static_cast<const VnDynamicDescription*>(desc);
  if (own->table != &table) return false;
  row = !shownOnly || !own->available || own->available(object) ? &own->row : nullptr;
  return true;
}

template <const VnDynamicTable& (*Table)()>
struct Dispatch {
  static CVnVariant get(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
    const VnDynamicTable& table = Table();
    const VnRow* row = nullptr;
    // Only a readable object is read.
    if (servesKept(table, o) && (!table.served || o->openMode() != OdDb::kNotOpen) &&
        ownRowOf(table, o, d, table.flags.has(kVnReachOnlyShown), row))
      return row && row->get ? row->get(o, d, x) : CVnVariant();
    return dynamicGet(table, o, d, x);
  }
  static int set(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
    return dynamicSet(Table(), o, d, v, x);
  }
  static bool readOnly(OdDbObject* o, CVnPropertyDescription* d) {
    const VnDynamicTable& table = Table();
    const VnRow* row = nullptr;
    if (servesKept(table, o) && ownRowOf(table, o, d, table.flags.has(kVnReachOnlyShown), row))
      return row && row->readOnly ? row->readOnly(o, d) : false;
    return dynamicReadOnly(table, o, d);
  }
  static CVnVariant action(const OdDbObjectIdArray& ids, CVnPropertyDescription* d, const CVnVariant& a,
                           const CVnVariant& b) {
    return dynamicAction(Table(), ids, d, a, b);
  }
  static constexpr DynamicDispatch kTrio{get, set, readOnly, action};
};
}  // namespace vnframe

template <const VnDynamicTable& (*Table)()>
void vnAddDynamicRows(OdDbObject* object, CVnPropertiesContainer* container) {
  vnframe::addDynamic(object, container, Table(), vnframe::Dispatch<Table>::kTrio);
}

template <const VnDynamicTable& (*Table)()>
VnDynamicRow vnRowsOf() {
  VnDynamicRow r(VnRow{});
  r.include = vnAddDynamicRows<Table>;
  return r;
}
