#include <QString>
#include <typeinfo>

#include "module/VnPropertyPE.h"

VnDynamicRow vnShownWhen(VnAvailability available, const VnRow& row) {
  VnDynamicRow r(row);
  r.available = available;
  return r;
}

VnDynamicRow vnRowGroup(VnBuildRows build) {
  VnDynamicRow r(VnRow{});
  r.build = build;
  return r;
}

void vnframe::bindDynamic(VnDynamicDescription* d, const VnRow& row, VnAvailability available,
                          const VnDynamicTable& table, const DynamicDispatch& dispatch) {
  d->row = row;
  d->available = available;
  d->table = &table;
  d->PutGetMethod(dispatch.get);
  d->PutSetMethod(dispatch.set);
  d->PutIsReadOnlyMethod(dispatch.readOnly);
  if (row.action) d->PutGroupActionMethod(dispatch.action);
}

namespace {
CVnString shownName(const VnRow& row) {
  return row.flags.has(kVnRowUntranslated) ? CVnString(QString::fromUtf8(row.name)) : vnTr("property_types", row.name);
}

bool serves(const VnDynamicTable& table, const OdDbObject* object) {
  return !table.served || vnIsKindOf(object, table.served());
}

bool shownFor(const OdDbObject* object, VnAvailability available, bool shownOnly) {
  return !shownOnly || !available || available(object);
}

// rowOf for a description that is not the table's own plain one.
const VnRow* otherRowOf(const VnDynamicTable& table, const OdDbObject* object, const CVnPropertyDescription* desc,
                        bool shownOnly) {
  auto* own = dynamic_cast<const VnDynamicDescription*>(desc);
  if (own && own->table == &table) return shownFor(object, own->available, shownOnly) ? &own->row : nullptr;
  CVnString name = desc->GetName();
  for (const VnDynamicRow& e : table)
    if (!e.build && !e.include && e.row.name && name == shownName(e.row) && shownFor(object, e.available, shownOnly))
      return &e.row;
  return nullptr;
}

// The row the description stands for in the table: its own row when the table added it, otherwise the table's
// row of its name (a description the host made or copied). With `shownOnly`, only a row shown for the object.
inline const VnRow* rowOf(const VnDynamicTable& table, const OdDbObject* object, const CVnPropertyDescription* desc,
                          bool shownOnly) {
  if (!desc) return nullptr;
  // Most descriptions are the frame's own plain ones: their exact type is cheaper to check than a cast, and the rest
  // is out of this path.
  if (typeid(*desc) == typeid(VnDynamicDescription)) {
    auto* own = static_cast<const VnDynamicDescription*>(desc);
    if (own->table == &table) return shownFor(object, own->available, shownOnly) ? &own->row : nullptr;
  }
  return otherRowOf(table, object, desc, shownOnly);
}

int unmatchedSet(const VnDynamicTable& table) {
  return table.flags.has(kVnUnmatchedApplies) ? kVnSetOk : kVnSetRefused;
}
}  // namespace

void VnDataRows::place(VnDynamicDescription* d, const VnRow& kind, const CVnString& name,
                       const CVnString& description) {
  vnframe::describeDynamic(kind, d);
  d->SetName(name);
  if (!description.isEmpty()) d->SetDescription(description);
  vnframe::bindDynamic(d, kind, nullptr, m_table, m_dispatch);
  m_container->AddDynamic(d);
}

namespace {
// Adds the rows first..end-1 of the table, none a group, that are shown for the object.
void addRun(OdDbObject* object, CVnPropertiesContainer* container, const VnDynamicTable& table, size_t first,
            size_t end, const vnframe::DynamicDispatch& dispatch) {
  // Neighbouring rows often share a predicate: it is asked once for them.
  VnAvailability asked = nullptr;
  bool shown = true;
  unsigned long long bits = 0;
  for (size_t i = first; i < end; ++i) {
    const VnDynamicRow& e = table.rows[i];
    if (e.available && e.available != asked) {
      asked = e.available;
      shown = e.available(object);
    }
    if (!e.available || shown) bits |= 1ull << (i - first);
  }
  // Runs the kept sets cannot name are described per request.
  constexpr size_t kBits = 64;
  if (end - first <= kBits)
    if (const VnDescriptionArray* kept = vnframe::keptDynamic(table, first, end - first, bits, dispatch)) {
      container->Add(*kept);
      return;
    }
  asked = nullptr;
  for (size_t i = first; i < end; ++i) {
    const VnDynamicRow& e = table.rows[i];
    if (e.available && e.available != asked) {
      asked = e.available;
      shown = e.available(object);
    }
    if (e.available && !shown) continue;
    auto* d = new VnDynamicDescription();
    vnframe::describeDynamic(e.row, d);
    vnframe::bindDynamic(d, e.row, e.available, table, dispatch);
    container->AddDynamic(d);
  }
}
}  // namespace

void vnframe::addDynamic(OdDbObject* object, CVnPropertiesContainer* container, const VnDynamicTable& table,
                         const DynamicDispatch& dispatch) {
  if (!container || (table.available && !table.available(object))) return;
  size_t first = 0;
  for (size_t i = 0; i <= table.count; ++i) {
    if (i < table.count && !table.rows[i].build && !table.rows[i].include) continue;
    if (i > first) addRun(object, container, table, first, i, dispatch);
    first = i + 1;
    if (i == table.count) break;
    if (table.rows[i].include) {
      table.rows[i].include(object, container);
      continue;
    }
    VnDataRows rows(container, table, dispatch);
    try {
      table.rows[i].build(object, rows);
    } catch (const OdError&) {
      // The drawing could not give this group's rows; the others do not depend on it.
    }
  }
}

CVnVariant vnframe::dynamicGet(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc,
                               const CVnVariant& extra) {
  if (!serves(table, object) || (table.served && !object->isReadEnabled())) return CVnVariant();
  const VnRow* row = rowOf(table, object, desc, table.flags.has(kVnReachOnlyShown));
  return row && row->get ? row->get(object, desc, extra) : CVnVariant();
}

int vnframe::dynamicSet(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc,
                        const CVnVariant& value, const CVnVariant& extra) {
  if (!serves(table, object)) return kVnSetRefused;
  const VnRow* row = rowOf(table, object, desc, table.flags.has(kVnReachOnlyShown));
  return row && row->set ? row->set(object, desc, value, extra) : unmatchedSet(table);
}

bool vnframe::dynamicReadOnly(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc) {
  if (!serves(table, object)) return true;
  const VnRow* row = rowOf(table, object, desc, table.flags.has(kVnReachOnlyShown));
  return row && row->readOnly ? row->readOnly(object, desc) : false;
}

CVnVariant vnframe::dynamicAction(const VnDynamicTable& table, const OdDbObjectIdArray& ids,
                                  CVnPropertyDescription* desc, const CVnVariant& a, const CVnVariant& b) {
  // Several objects, none open: every row of the table is reached.
  const VnRow* row = rowOf(table, nullptr, desc, false);
  return row && row->action ? row->action(ids, desc, a, b) : CVnVariant();
}
