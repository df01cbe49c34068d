#include "module/VnColorRows.h"

#include "DbLinetypeTable.h"

CVnVariant vnLinetypeList(const OdDbDatabase* db, const OdDbObjectId& current) {
  CVnVariantCollection list;
  int index = 0;
  OdDbSymbolTablePtr table =
      db ? OdDbSymbolTable::cast(db->getLinetypeTableId().openObject(OdDb::kForRead).get()) : OdDbSymbolTablePtr();
  if (!table.isNull()) {
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbSymbolTableRecordPtr record = it->getRecord();
      if (record.isNull()) continue;
      if (record->objectId() == current) index = list.GetCount();
      list.Add(CVnVariant(CVnString(record->getName())), CVnVariant(record->objectId()));
    }
  }
  list.SetCurrentIndex(index);
  return CVnVariant(list);
}

bool vnIsLinetypeOf(const OdDbDatabase* db, const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  return db && !o.isNull() && o->database() == db && o->isKindOf(OdDbLinetypeTableRecord::desc());
}
