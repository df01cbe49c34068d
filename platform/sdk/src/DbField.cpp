/*
 * Holds a field's code, its evaluated text, its format and the ids of its child fields. For
 * evaluated text, getFieldCode works recursively, putting a child's text in place of its numbered
 * placeholder, and setFieldCode uses the result to pass new text to the owner. oddbEvaluateFields
 * traces the ids it is given and reports their number.
 */
#include "DbField.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbField, OdDbObject)

namespace {
// "%<\_FldIdx k>%"
OdString placeholder(unsigned k) {
  return OdString(L"%<\\_FldIdx ") + OdString(std::to_wstring(k)) + L">%";
}
}  // namespace

OdString OdDbField::getFieldCode(int flags) const {
  if (!(flags & kEvaluatedText)) return m_code;
  // A field without children ends the recursion with the text stored by setEvaluatedText.
  if (m_children.isEmpty()) return m_value;
  std::wstring out = m_code.str();
  for (unsigned k = 0; k < m_children.size(); ++k) {
    auto* child = static_cast<OdDbField*>(m_children[k].objectUnopened());
    std::wstring ph = placeholder(k).str();
    auto pos = out.find(ph);
    // The first placeholder for k is replaced, and a child that cannot be reached leaves an empty
    // text there. A code without that placeholder stays unchanged.
    if (pos != std::wstring::npos) out.replace(pos, ph.size(), child ? child->getFieldCode(kEvaluatedText).str() : L"");
  }
  return OdString(out);
}

OdResult OdDbField::setFieldCode(const OdString& code, int flags, OdArray<OdDbFieldPtr>* children) {
  assertWriteEnabled();
  traceCall("setFieldCode", code.toUtf8());
  m_code = code;
  // A null pointer keeps the present children, while an empty array removes them.
  if (children) {
    OdDbObjectIdArray ids;
    for (const auto& c : *children) {
      if (c.isNull()) continue;
      OdDbObjectId id = c->objectId();
      // A child that has no id yet is added to this field's database with this field as its owner.
      if (id.isNull() && database()) id = database()->addOdDbObject(c.get(), objectId());
      ids.append(id);
    }
    m_children = ids;
  }
  if (flags & kTextField) {
    // The owner is told last, since the text is built from the code and children stored above.
    OdDbObject* owner = ownerId().objectUnopened();
    if (owner) owner->fieldTextChanged(L"TEXT", getFieldCode(kEvaluatedText));
  }
  return eOk;
}

OdDbFieldPtr OdDbField::getChild(unsigned int index, OdDb::OpenMode mode) const {
  if (index >= m_children.size()) throw OdError_InvalidIndex();
  return OdDbFieldPtr(m_children[index].openObject(mode));
}

void OdDbField::setEvaluatedText(const OdString& text) {
  assertWriteEnabled();
  m_value = text;
}

void OdDbField::setFormat(const OdString& format) {
  assertWriteEnabled();
  traceCall("setFormat", format.toUtf8());
  m_format = format;
}

OdResult oddbEvaluateFields(OdDbDatabase* db, int context, const OdDbObjectIdArray* objectIds,
                            const OdDbObjectIdArray* fieldIds, const OdString& evaluatorId, int flags, int* numFound,
                            int* numEvaluated) {
  (void)objectIds;
  (void)evaluatorId;
  if (!db) return eInvalidInput;
  std::string line = "oddbEvaluateFields(" + std::to_string(context) + "," + std::to_string(flags);
  // A null list counts as no fields, and either counter may be null.
  unsigned n = fieldIds ? fieldIds->size() : 0;
  for (unsigned i = 0; i < n; ++i) line += "," + (*fieldIds)[i].getHandle().ascii().toUtf8();
  odTrace(line + ")");
  if (numFound) *numFound = static_cast<int>(n);
  if (numEvaluated) *numEvaluated = static_cast<int>(n);
  return eOk;
}
