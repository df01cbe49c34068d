// The rows of a block reference that come from the drawing: the parameters of a dynamic block and the attribute
// values.
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DbLayerTableRecord.h"
#include "VnConstraints.h"
#include "VnModuleDynBlocks.h"
#include "references/VnBlockReferenceGroups.h"
#include "text/VnFieldHelper.h"

namespace {
using T = OdDbBlockReference;

bool sameNoCase(const CVnString& a, const CVnString& b) {
  return a.toQString().compare(b.toQString(), Qt::CaseInsensitive) == 0;
}

// Dynamic-block parameters.

CVnDynBlockReferencePtr dynamicView(const T* r) {
  return CVnModuleDynBlocks::instance()->DbDynBlockReference_wrapper(r);
}
CVnDynBlockReferencePropertyPtr propertyView(const OdDbDynBlockReferencePropertyPtr& p) {
  return CVnModuleDynBlocks::instance()->DbDynBlockReferenceProperty_wrapper(p);
}

CVnVariant fromResBuf(const OdResBufPtr& rb) {
  if (rb.isNull()) return CVnVariant();
  switch (rb->restype()) {
    case 1:
      return CVnVariant(CVnString(rb->getString()));
    case 40:
      return CVnVariant(rb->getDouble(), true);
    case 70:
      return CVnVariant(static_cast<int>(static_cast<short>(rb->getInt16())));
    case 90:
      return CVnVariant(rb->getInt32());
    default:
      return CVnVariant();
  }
}
CVnVariant toFlipState(const OdResBufPtr& rb) {
  if (rb.isNull() || (rb->restype() != 70 && rb->restype() != 90)) return CVnVariant();
  const int v = rb->restype() == 70 ? static_cast<short>(rb->getInt16()) : rb->getInt32();
  return CVnVariant(vnTr("property_values", v == 0 ? "Not flipped" : "Flipped"));
}
bool isFlip(const CVnDynBlockReferencePropertyPtr& p) {
  CVnBlockParameterPtr parameter = CVnModuleDynBlocks::instance()->DbBlockParameter_wrapper(p->blockParameter());
  return parameter->hasParameter() &&
         parameter->isKindOf(CVnModuleDynBlocks::instance()->DbBlockFlipParameter_wrapper());
}

// The property a row stands for, while the reference still has it under the row's name (letter case aside).
struct FoundProperty {
  const T* reference = nullptr;
  CVnDynBlockReferencePropertyPtr property;
};
FoundProperty findProperty(const OdDbObject* o, const CVnPropertyDescription* d) {
  const T* r = o && o->isKindOf(T::desc()) ? static_cast<const T*>(o) : nullptr;
  const VnDynBlockProperty* row = vnRowData<VnDynBlockProperty>(d);
  if (!r || !row) return {};
  CVnDynBlockReferencePtr view = dynamicView(r);
  if (!view->isDynamicBlock()) return {};
  OdArray<OdDbDynBlockReferencePropertyPtr> properties;
  view->getBlockProperties(properties);
  if (row->property < 0 || row->property >= static_cast<int>(properties.size())) return {};
  CVnDynBlockReferencePropertyPtr p = propertyView(properties[row->property]);
  if (p->isNull() || !sameNoCase(CVnString(p->propertyName()), d->GetName())) return {};
  return {r, p};
}

// The constraint bracket of a getter or setter, made once the reference is known to be dynamic.
struct ConstraintScope {
  explicit ConstraintScope(const T* r) : block(r->blockTableRecord()) {}
  OdDbObjectId block;
  VnConstraints::Helper helper{ACTIVE_DOCUMENT(), VnConstraints::kDynamicBlockParameter, nullptr, &block};
};
bool isDynamic(const OdDbObject* o) {
  return o && o->isKindOf(T::desc()) && dynamicView(static_cast<const T*>(o))->isDynamicBlock();
}

CVnVariant getParameter(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant&) {
  if (!isDynamic(o)) return CVnVariant();
  ConstraintScope scope(static_cast<T*>(o));
  FoundProperty found = findProperty(o, d);
  if (found.property.isNull()) return CVnVariant();
  const bool flip = isFlip(found.property);
  OdResBufPtr value = found.property->value();
  if (value.isNull()) return CVnVariant();
  CVnVariant current = flip ? toFlipState(value) : fromResBuf(value);
  OdArray<OdResBufPtr> allowed;
  found.property->getAllowedValues(allowed);
  if (allowed.isEmpty()) return current;
  CVnVariantCollection list;
  int at = list.GetCurrentIndex();
  for (unsigned j = 0; j < allowed.size(); ++j) {
    const CVnVariant shown = flip ? toFlipState(allowed[j]) : fromResBuf(allowed[j]);
    // The last equal entry is current.
    if (shown == current) at = static_cast<int>(j);
    list.Add(shown, CVnVariant(static_cast<int>(j)));
  }
  list.SetCurrentIndex(at);
  return CVnVariant(std::move(list));
}

OdResBufPtr copyOf(const OdResBuf& item) {
  OdResBufPtr copy = OdResBuf::newRb(item.restype());
  copy->setString(item.getString());
  copy->setDouble(item.getDouble());
  copy->setInt32(item.getInt32());
  copy->setPoint3d(item.getPoint3d());
  return copy;
}
bool fits16(long long v) {
  return v >= -32768 && v <= 32767;
}
// The item a value makes for a property whose current value has code c; null when the value does not fit c. A
// property with allowed values takes only one of them, chosen from its list.
OdResBufPtr itemFor(const CVnVariant& v, int c, const CVnDynBlockReferencePropertyPtr& p) {
  OdArray<OdResBufPtr> allowed;
  p->getAllowedValues(allowed);
  if (!allowed.isEmpty() && v.GetType() != CVnVariant::kCollectionElement) return OdResBufPtr();
  switch (v.GetType()) {
    case CVnVariant::kDouble:
      return c == 40 && vnIsFinite(v) ? OdResBuf::newRb(c, v.GetDouble()) : OdResBufPtr();
    case CVnVariant::kString:
      return c == 1 ? OdResBuf::newRb(c, OdString(v.GetString().toOdString())) : OdResBufPtr();
    case CVnVariant::kInt32: {
      const int n = v.GetInt32();
      if ((c == 70 && fits16(n)) || c == 90) return OdResBuf::newRb(c, n);
      return OdResBufPtr();
    }
    case CVnVariant::kCollectionElement: {
      int tag = 0;
      if (!vnChosenTag(v, tag)) return OdResBufPtr();
      if (allowed.isEmpty()) {
        if ((c == 70 && fits16(tag)) || c == 90) return OdResBuf::newRb(c, tag);
        return OdResBufPtr();
      }
      if (tag < 0 || tag >= static_cast<int>(allowed.size()) || allowed[tag].isNull()) return OdResBufPtr();
      return copyOf(*allowed[tag]);
    }
    default:
      return OdResBufPtr();
  }
}

// The parameter changes the reference's geometry: the reference must be open for write.
int setParameter(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant&) {
  if (!isDynamic(o) || !o->isWriteEnabled()) return kVnSetRefused;
  T* r = static_cast<T*>(o);
  ConstraintScope scope(r);
  FoundProperty found = findProperty(o, d);
  if (found.property.isNull()) return kVnSetRefused;
  OdResBufPtr old = found.property->value();
  if (old.isNull()) return kVnSetRefused;
  OdResBufPtr item = itemFor(v, old->restype(), found.property);
  if (item.isNull()) return kVnSetRefused;
  const OdResBufPtr kept = copyOf(*old);
  if (!found.property->setValue(*item)) return kVnSetRefused;
  if (ConstraintUtils* utils = GetConstraintUtils()) {
    DynBlockNotifier* notifier = utils->GetDynBlockNotifier();
    if (notifier) notifier->BeforeEvaluation(r);
    if (!utils->EvaluateBlockConstraints(r->database(), r->blockTableRecord(), nullptr, nullptr)) {
      // The block cannot take the value: the reference keeps the one it had.
      found.property->setValue(*kept);
      return kVnSetRefused;
    }
    if (notifier) notifier->AfterEvaluation(r);
  }
  return kVnSetOk;
}

bool isParameterReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  FoundProperty found = findProperty(o, d);
  return found.property.isNull() || found.property->readOnly();
}

const VnRow kParameter = vnRow("Custom", "Custom", getParameter, setParameter, nullptr)
                             .typed(kVnTypeUnspecified)
                             .readOnlyWhen(isParameterReadOnly);
const VnRow kAngularParameter = kParameter.typed(kVnTypeUnspecified, CVnPropertyType::kAngleGUID);

// Attribute values.

// A tag as the attribute rows compare it: a tag of plain ASCII is compared in place, any other through Qt.
struct TagView {
  explicit TagView(std::wstring_view s)
      : text(s), ascii(std::all_of(s.begin(), s.end(), [](wchar_t c) { return c >= 0 && c < 0x80; })) {}
  TagView(std::wstring_view s, bool a) : text(s), ascii(a) {}
  std::wstring_view text;
  bool ascii;
};
QString qtText(std::wstring_view s) {
  return QString::fromWCharArray(s.data(), static_cast<int>(s.size()));
}
wchar_t foldAscii(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}
// The sign of QString's comparison letter case aside, which folds A to Z as ASCII alone would: less than zero, zero
// or more. Equal tags are the same tag to a row.
int compareNoCase(const TagView& a, const TagView& b) {
  if (!a.ascii || !b.ascii) {
    const int c = qtText(a.text).compare(qtText(b.text), Qt::CaseInsensitive);
    return (c > 0) - (c < 0);
  }
  const size_t n = std::min(a.text.size(), b.text.size());
  for (size_t i = 0; i < n; ++i) {
    const wchar_t x = foldAscii(a.text[i]), y = foldAscii(b.text[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return (a.text.size() > b.text.size()) - (a.text.size() < b.text.size());
}
// A tag in upper case as QString's toUpper gives it, as its UTF-16 text: in place for plain ASCII.
std::u16string upperKey(const TagView& tag) {
  if (!tag.ascii) {
    const QString upper = qtText(tag.text).toUpper();
    return std::u16string(reinterpret_cast<const char16_t*>(upper.utf16()), static_cast<size_t>(upper.size()));
  }
  std::u16string s(tag.text.size(), u'\0');
  for (size_t i = 0; i < s.size(); ++i) {
    const wchar_t c = tag.text[i];
    s[i] = static_cast<char16_t>(c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c);
  }
  return s;
}

// The attributes of a reference that open, ordered by tag letter case aside and, within a tag, in walk order: read
// once per request for all the reference's rows, each of which then finds its attribute by a binary search.
struct AttributeTags {
  struct Entry {
    std::wstring text;
    bool ascii;
    unsigned position;
    OdDbObjectId id;
    // At the first entry of a tag, the number of entries with that tag.
    unsigned run;
    TagView tag() const { return TagView(text, ascii); }
  };
  std::vector<Entry> entries;
};
AttributeTags readTags(const OdDbObject* o) {
  const T* r = static_cast<const T*>(o);
  AttributeTags tags;
  std::vector<AttributeTags::Entry>& e = tags.entries;
  for (OdDbObjectIteratorPtr it = r->attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr a = r->openAttribute(it->objectId(), OdDb::kForRead);
    if (a.isNull()) continue;
    std::wstring text = a->tag().str();
    const bool ascii = TagView(text).ascii;
    e.push_back({std::move(text), ascii, static_cast<unsigned>(e.size()), it->objectId(), 0});
  }
  std::sort(e.begin(), e.end(), [](const AttributeTags::Entry& a, const AttributeTags::Entry& b) {
    const int c = compareNoCase(a.tag(), b.tag());
    return c != 0 ? c < 0 : a.position < b.position;
  });
  for (size_t first = 0, i = 1; i <= e.size(); ++i)
    if (i == e.size() || compareNoCase(e[first].tag(), e[i].tag()) != 0) {
      e[first].run = static_cast<unsigned>(i - first);
      first = i;
    }
  return tags;
}

// The attribute a row stands for: the occurrence of its tag (letter case aside) among the attributes that open,
// or the first of them when fewer are left; null when none is.
OdDbObjectId attributeOf(const T* r, const CVnPropertyDescription* d) {
  const VnBlockAttribute* row = vnRowData<VnBlockAttribute>(d);
  if (!row) return OdDbObjectId();
  const std::vector<AttributeTags::Entry>& e = vnOncePerRequest<readTags>(r).entries;
  const TagView tag(row->tag.str());
  auto at = std::lower_bound(e.begin(), e.end(), tag, [](const AttributeTags::Entry& a, const TagView& t) {
    return compareNoCase(a.tag(), t) < 0;
  });
  if (at == e.end() || compareNoCase(at->tag(), tag) != 0) return OdDbObjectId();
  return at[row->index < at->run ? row->index : 0].id;
}

CVnVariant getAttribute(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant&) {
  const T* r = static_cast<const T*>(o);
  OdDbAttributePtr a = r->openAttribute(attributeOf(r, d), OdDb::kForRead);
  return a.isNull() ? CVnVariant() : CVnVariant(CVnString(a->textString()));
}
// The attribute is opened for write itself, as part of the reference the host opened for write.
int setAttribute(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant&) {
  if (v.GetType() != CVnVariant::kString || !o->isWriteEnabled()) return kVnSetRefused;
  const T* r = static_cast<const T*>(o);
  OdDbAttributePtr a = r->openAttribute(attributeOf(r, d), OdDb::kForWrite);
  if (a.isNull()) return kVnSetRefused;
  CVnFieldHelper::setFieldsFromString(a, v.GetString());
  return kVnSetOk;
}
// The attribute's own layer decides.
bool isAttributeReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  const T* r = static_cast<const T*>(o);
  OdDbAttributePtr a = r->openAttribute(attributeOf(r, d), OdDb::kForRead);
  if (a.isNull()) return false;
  OdDbObjectPtr opened = a->layerId().openObject(OdDb::kForRead);
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(opened.get());
  return !layer.isNull() && layer->isLocked();
}

const VnRow kAttribute = vnRow("BlockAttributes", "BlockAttributes", getAttribute, setAttribute, nullptr)
                             .typed(kVnTypeString, CVnPropertyType::kAttributeGUID)
                             .readOnlyWhen(isAttributeReadOnly);
}  // namespace

void vnAddDynBlockRows(OdDbObject* object, VnDataRows& rows) {
  const T* r = static_cast<const T*>(object);
  CVnDynBlockReferencePtr view = dynamicView(r);
  if (!view->isDynamicBlock()) return;
  OdArray<OdDbDynBlockReferencePropertyPtr> properties;
  view->getBlockProperties(properties);
  for (unsigned i = 0; i < properties.size(); ++i) {
    CVnDynBlockReferencePropertyPtr p = propertyView(properties[i]);
    if (!p->show()) continue;
    rows.add(p->unitsType() == 1 ? kAngularParameter : kParameter, CVnString(p->propertyName()),
             VnDynBlockProperty{static_cast<int>(i)}, CVnString(p->description()));
  }
}

void vnAddAttributeRows(OdDbObject* object, VnDataRows& rows) {
  // The rows' own read of the tags is the one their accessors then take for the rest of the request.
  const std::vector<AttributeTags::Entry>& entries = vnOncePerRequest<readTags>(object).entries;
  if (entries.empty()) return;
  std::vector<const AttributeTags::Entry*> walk(entries.size());
  for (const AttributeTags::Entry& e : entries) walk[e.position] = &e;
  // Occurrences are counted as rows find their attributes: ignoring letter case.
  std::unordered_map<std::u16string, unsigned> seen;
  const CVnString& description = vnTr("property_descriptions", "Specifies the BlockAttribute value.");
  for (const AttributeTags::Entry* e : walk) {
    auto [at, added] = seen.emplace(upperKey(e->tag()), 0u);
    if (!added) ++at->second;
    const CVnString tag(e->text);
    rows.add(kAttribute, tag, VnBlockAttribute{tag, at->second}, description);
  }
}

void vnPrintDynBlockProperties(OdDbBlockReference* r, VnPrintOut& out) {
  CVnDynBlockReferencePtr view = dynamicView(r);
  if (!view->isDynamicBlock()) return;
  OdArray<OdDbDynBlockReferencePropertyPtr> properties;
  view->getBlockProperties(properties);
  bool headed = false;
  CVnPrintInfoContext& c = out.context();
  for (const auto& each : properties) {
    CVnDynBlockReferencePropertyPtr p = propertyView(each);
    if (!p->show()) continue;
    if (!headed) c.PrintString(vnTr("info_items", "Custom Properties"));
    headed = true;
    OdResBufPtr value = p->value();
    if (value.isNull()) continue;
    const CVnString label(p->propertyName());
    switch (value->restype()) {
      case 1:
        c.PrintString(label, CVnString(value->getString()));
        break;
      case 10:
        c.PrintPoint(label, value->getPoint3d().convert2d());
        break;
      case 11:
        c.PrintPoint(label, value->getPoint3d());
        break;
      case 40: {
        const double d = value->getDouble();
        const int units = p->unitsType();
        if (units == 1)
          c.PrintAngle(label, d);
        else if (units == 2)
          c.PrintDist(label, d);
        else if (units == 3)
          c.PrintArea(label, d);
        else
          c.PrintScale(label, d);
        break;
      }
      case 70: {
        const int n = static_cast<short>(value->getInt16());
        if (isFlip(p))
          c.PrintString(label, vnTr("property_values", n != 0 ? "Flipped" : "Not flipped"));
        else
          c.PrintInt(label, n);
        break;
      }
      case 90:
        c.PrintInt(label, value->getInt32());
        break;
      default:
        break;
    }
  }
}
