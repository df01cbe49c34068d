#include <QString>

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

namespace {
void bind(VnDynamicDescription* d, const VnRow& row, VnAvailability available, const VnDynamicTable& table,
          const vnframe::DynamicDispatch& dispatch) {
  d->row = row;
  d->available = available;
  d->table = &table;
  d->PutGetMethod(dispatch.get);
  d->PutSetMethod(dispatch.set);
  d->PutIsReadOnlyMethod(dispatch.readOnly);
  if (row.action) d->PutGroupActionMethod(dispatch.action);
}

CVnString shownName(const VnRow& row) {
  return row.flags.has(kVnRowUntranslated) ? CVnString(QString::fromUtf8(row.name)) : vnTr("property_types", row.name);
}

bool serves(const VnDynamicTable& table, const OdDbObject* object) {
  return !table.served || (object && object->isKindOf(table.served()));
}

// The row the description stands for in the table: its own row when the table added it, otherwise the table's
// row of its name (a description the host made or copied). With `shownOnly`, only a row shown for the object.
const VnRow* rowOf(const VnDynamicTable& table, const OdDbObject* object, const CVnPropertyDescription* desc,
                   bool shownOnly) {
  if (!desc) return nullptr;
  auto shown = [&](VnAvailability available) { return !shownOnly || !available || available(object); };
  auto* own = dynamic_cast<const VnDynamicDescription*>(desc);
  if (own && own->table == &table) return shown(own->available) ? &own->row : nullptr;
  CVnString name = desc->GetName();
  for (const VnDynamicRow& e : table)
    if (!e.build && e.row.name && name == shownName(e.row) && shown(e.available)) return &e.row;
  return nullptr;
}

int unmatchedSet(const VnDynamicTable& table) {
  return table.flags.has(kVnUnmatchedApplies) ? kVnSetOk : kVnSetRefused;
}
}  // namespace

void VnDataRows::place(VnDynamicDescription* d, const VnRow& kind, const CVnString& name) {
  vnframe::describeDynamic(kind, d);
  d->SetName(name);
  bind(d, kind, nullptr, m_table, m_dispatch);
  m_container->AddDynamic(d);
}

void vnframe::addDynamic(OdDbObject* object, CVnPropertiesContainer* container, const VnDynamicTable& table,
                         const DynamicDispatch& dispatch) {
  if (!container) return;
  // Neighbouring rows often share a predicate: it is asked once for them.
  VnAvailability asked = nullptr;
  bool shown = true;
  for (const VnDynamicRow& e : table) {
    if (e.build) {
      VnDataRows rows(container, table, dispatch);
      try {
        e.build(object, rows);
      } catch (const OdError&) {
        // The drawing could not give this group's rows; the others do not depend on it.
      }
      asked = nullptr;
      continue;
    }
    if (e.available && e.available != asked) {
      asked = e.available;
      shown = e.available(object);
    }
    if (e.available && !shown) continue;
    auto* d = new VnDynamicDescription();
    describeDynamic(e.row, d);
    bind(d, e.row, e.available, table, dispatch);
    container->AddDynamic(d);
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
