#pragma once
// Writes a new text into a text, attribute definition or attribute while keeping the fields whose values
// still occur in it.
#include <QString>
#include <utility>
#include <vector>

#include "DbField.h"
#include "VnString.h"

class CVnFieldHelper {
 public:
  // T is a smart pointer to the object, open for write.
  template <class T>
  static void setFieldsFromString(T& object, const CVnString& text);
};

template <class T>
void CVnFieldHelper::setFieldsFromString(T& object, const CVnString& text) {
  OdDbObjectId fieldId = object->getField(L"TEXT");
  OdDbObjectPtr opened = fieldId.isNull() ? OdDbObjectPtr() : fieldId.openObject(OdDb::kForWrite);
  if (opened.isNull()) {
    object->setTextString(text.toOdString());
    return;
  }
  // Another kind of object under "TEXT" raises the SDK's class error.
  OdDbFieldPtr field(opened);
  QString working = text.toQString();
  // Typed text that the field code would read as a placeholder of its own would change what the text
  // shows: the field goes, and the text is written as typed. Any such placeholder holds this marker
  // whole, since the ones inserted here cannot lend it a part.
  const bool literal = working.contains(QStringLiteral("\\_FldIdx"));
  // Spans of the placeholders inserted so far: a later child's text is never matched inside them.
  std::vector<std::pair<int, int>> placeholders;
  OdArray<OdDbFieldPtr> kept;
  for (unsigned i = 0; !literal && i < field->childCount(); ++i) {
    OdDbFieldPtr child = field->getChild(i, OdDb::kForWrite);
    if (child.isNull()) continue;
    QString value = QString::fromStdWString(child->getFieldCode(OdDbField::kEvaluatedText).str());
    int at = -1;
    for (int from = 0; (at = working.indexOf(value, from, Qt::CaseSensitive)) >= 0; from = at + 1) {
      bool inside = false;
      for (const auto& span : placeholders)
        if (at < span.second && at + value.size() > span.first && !value.isEmpty()) inside = true;
      if (!inside) break;
    }
    if (at < 0) continue;
    kept.append(child);
    QString ph = QStringLiteral("%<\\_FldIdx %1>%").arg(kept.size() - 1);
    working.replace(at, value.size(), ph);
    int shift = ph.size() - value.size();
    for (auto& span : placeholders)
      if (span.first >= at) {
        span.first += shift;
        span.second += shift;
      }
    placeholders.emplace_back(at, at + ph.size());
  }
  if (!kept.isEmpty()) {
    field->setFieldCode(OdString(working.toStdWString()), OdDbField::kTextField, &kept);
    return;
  }
  field.release();
  opened.release();
  object->removeField(L"TEXT");
  object->setTextString(text.toOdString());
}
