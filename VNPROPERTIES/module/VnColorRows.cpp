#include "module/VnColorRows.h"

#include <utility>
#include <vector>

#include "DbLinetypeTable.h"

namespace {
// The last drawing's list, one variant per current entry. A palette reads it for several rows of each object,
// and nothing tells the module of a linetype added, erased or renamed: the first read of each request walks the
// table again and compares ids and names, the request's other reads take the records so checked, and only the
// collection is not built again while they are all the same.
struct LinetypeLists {
  const OdDbDatabase* db = nullptr;
  std::vector<std::pair<OdDbObjectId, OdString>> records;
  std::vector<CVnVariant> byIndex;
  // The request in which the records were last checked against the table; 0 for none.
  unsigned long long checked = 0;
};

// The position of the record in the checked list; the first one for an id it lacks.
int positionOf(const LinetypeLists& kept, const OdDbObjectId& current) {
  for (size_t i = 0; i < kept.records.size(); ++i)
    if (kept.records[i].first == current) return static_cast<int>(i);
  return 0;
}

CVnVariant madeList(const std::vector<std::pair<OdDbObjectId, OdString>>& records, int index) {
  CVnVariantCollection list;
  for (const auto& r : records) list.Add(CVnVariant(CVnString(r.second)), CVnVariant(r.first));
  list.SetCurrentIndex(index);
  return CVnVariant(std::move(list));
}
}  // namespace

CVnVariant vnLinetypeList(const OdDbDatabase* db, const OdDbObjectId& current) {
  static LinetypeLists kept;
  if (db && db == kept.db && kept.checked != 0 && kept.checked == vnRequest() && !kept.records.empty()) {
    const int at = positionOf(kept, current);
    CVnVariant& list = kept.byIndex[static_cast<size_t>(at)];
    if (list.IsEmpty()) list = madeList(kept.records, at);
    return list;
  }
  kept.checked = 0;
  int index = 0;
  OdDbSymbolTablePtr table =
      db ? OdDbSymbolTable::cast(db->getLinetypeTableId().openObject(OdDb::kForRead).get()) : OdDbSymbolTablePtr();
  // Compared with the kept records while they agree; from the first difference on, kept anew, and the kept lists
  // are dropped before anything changes, so that a walk the drawing breaks off leaves none behind.
  bool same = db && db == kept.db;
  if (!same) {
    kept.db = nullptr;
    kept.records.clear();
  }
  size_t count = 0;
  if (!table.isNull()) {
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      // Opened and tested in place, without the cast's second reference.
      const OdDbObjectPtr opened = it->getRecordId().openObject(OdDb::kForRead);
      const auto* record = vnAs<OdDbSymbolTableRecord>(opened.get());
      if (!record) continue;
      OdDbObjectId id = record->objectId();
      if (id == current) index = static_cast<int>(count);
      const OdString& name = record->getName();
      ++count;
      if (same && count <= kept.records.size() && kept.records[count - 1].first == id &&
          kept.records[count - 1].second == name)
        continue;
      if (same) {
        same = false;
        kept.db = nullptr;
        kept.records.resize(count - 1);
      }
      kept.records.emplace_back(id, name);
    }
  }
  if (!same || count != kept.records.size()) {
    kept.db = nullptr;
    kept.records.resize(count);
    kept.byIndex.assign(count, CVnVariant());
    kept.db = db;
  }
  if (count == 0) return madeList(kept.records, index);
  kept.checked = vnRequest();
  CVnVariant& list = kept.byIndex[static_cast<size_t>(index)];
  if (list.IsEmpty()) list = madeList(kept.records, index);
  return list;
}

bool vnIsLinetypeOf(const OdDbDatabase* db, const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  return db && !o.isNull() && o->database() == db && o->isKindOf(OdDbLinetypeTableRecord::desc());
}
