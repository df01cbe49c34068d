// The host's commands over the module's extensions and printers, called as the host application calls them.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "HostInternal.h"
#include "VnDocument.h"
#include "VnHost.h"
#include "VnSystemServices.h"
#include "VnTableUtils.h"
#include "WorkingPlaneConverter.h"

#ifndef VN_DEFAULT_MODULE_PATH
#define VN_DEFAULT_MODULE_PATH ""
#endif

namespace vnhost {

namespace {

// The first error of a request is the one reported.
void recordError(SdkErrorInfo& info, const OdError& e) {
  if (info.raised) return;
  info.raised = true;
  info.code = e.code();
  info.text = e.what();
}

std::string describe(const OdDbObjectId& id) {
  OdDbObject* o = id.objectUnopened();
  std::string s = "object " + handleText(id);
  if (o && o->isA()) s += " (" + o->isA()->name().toUtf8() + ")";
  return s;
}

OdDbObjectPtr openOrFail(const OdDbObjectId& id, OdDb::OpenMode mode) {
  if (id.isNull()) throw BadInput("no object: the null id");
  OdDbObjectPtr o = id.openObject(mode);
  if (o.isNull()) throw BadInput(describe(id) + (id.isErased() ? " is erased" : " cannot be opened"));
  return o;
}

// The extension that serves one object for one request: the attached one, or the override it answers for the
// object, which the host releases when the request is done.
class Extension {
 public:
  Extension(OdDbObject* object, SdkErrorInfo& err) : Extension(object, Host::extensionOf(object), err) {}
  // attached: the extension of the object's class, found already.
  Extension(OdDbObject* object, CVnPropertyPEImpl* attached, SdkErrorInfo& err) : m_attached(attached) {
    if (!m_attached) return;
    try {
      m_override = m_attached->GetPropertyPEOverride(object);
    } catch (const OdError& e) {
      recordError(err, e);
    }
  }
  Extension(Extension&& other) noexcept : m_attached(other.m_attached), m_override(other.m_override) {
    other.m_override = nullptr;
  }
  ~Extension() {
    if (m_override) m_override->release();
  }
  Extension(const Extension&) = delete;
  Extension& operator=(const Extension&) = delete;
  Extension& operator=(Extension&&) = delete;
  CVnPropertyPEImpl* get() const { return m_override ? m_override : m_attached; }
  void releaseOverride() {
    if (m_override) m_override->release();
    m_override = nullptr;
  }

 private:
  CVnPropertyPEImpl* m_attached = nullptr;
  CVnPropertyPEImpl* m_override = nullptr;
};

using ContainerPtr = std::unique_ptr<CVnPropertiesContainer>;

// The rows of the object: GetPropertyNames only, since the extensions add their dynamic rows themselves.
// objectClass: the object's class, found already.
ContainerPtr propertyNames(CVnPropertyPEImpl* pe, OdDbObject* object, const OdRxClass* objectClass,
                           const OdRxClass* requested, SdkErrorInfo& err) {
  CVnPropertiesContainer* c = nullptr;
  try {
    pe->GetPropertyNames(object, c, objectClass, requested, false);
  } catch (const OdError& e) {
    recordError(err, e);
  }
  return ContainerPtr(c);
}

ContainerPtr propertyNames(CVnPropertyPEImpl* pe, OdDbObject* object, const OdRxClass* requested, SdkErrorInfo& err) {
  return propertyNames(pe, object, object->isA(), requested, err);
}

// What the row shows whatever the object: everything but the value and the read-only state.
PaletteRow describeRow(CVnPropertyDescription* d) {
  PaletteRow row;
  row.category = d->GetCategory();
  row.name = d->GetName();
  CVnPropertyTypeImpl type = d->GetType();
  row.type = type.GetTypeCode();
  row.editor = type.GetEditor();
  row.description = d->GetDescription();
  row.icon = d->GetIcon();
  row.darkIcon = d->GetDarkIcon();
  row.dynamic = d->IsDynamic();
  row.visibility = d->GetVisibility();
  row.hasGroupAction = d->GetGroupActionMethod() != nullptr;
  return row;
}

// get: the description's getter, found already. Inline: a selection's palette reads every object through it.
inline CVnVariant readValue(VnGetMethod get, OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra,
                            SdkErrorInfo& err) {
  try {
    if (get) return get(object, d, extra);
  } catch (const OdError& e) {
    recordError(err, e);
  }
  return CVnVariant();
}

CVnVariant readValue(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra, SdkErrorInfo& err) {
  return readValue(d->GetGetMethod(), object, d, extra, err);
}

// test: the description's read-only test, found already. Inline, as readValue.
inline bool readOnly(VnIsReadOnlyMethod test, OdDbObject* object, CVnPropertyDescription* d, SdkErrorInfo& err) {
  try {
    // No test means the row can be edited.
    if (test) return test(object, d);
  } catch (const OdError& e) {
    recordError(err, e);
  }
  return false;
}

bool readOnly(OdDbObject* object, CVnPropertyDescription* d, SdkErrorInfo& err) {
  return readOnly(d->GetIsReadOnlyMethod(), object, d, err);
}

void readRow(PaletteRow& row, OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra,
             SdkErrorInfo& err) {
  row.value = readValue(object, d, extra, err);
  row.readOnly = readOnly(object, d, err);
}

PaletteRow makeRow(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra, SdkErrorInfo& err) {
  PaletteRow row = describeRow(d);
  readRow(row, object, d, extra, err);
  return row;
}

// owner names whose rows were searched, with its verb: "object 2A (OdDbLine) has", "the selection's common rows
// have".
CVnPropertyDescription* findIn(const CVnPropertiesContainer* c, const CVnString& name, const CVnString* category,
                               const std::string& owner) {
  std::vector<CVnPropertyDescription*> found;
  for (int i = 0; c && i < c->GetCount(); ++i) {
    CVnPropertyDescription* d = c->GetAt(i);
    if (d->GetName() == name && (!category || d->GetCategory() == *category)) found.push_back(d);
  }
  std::string what = "row \"" + name.toUtf8() + "\"";
  if (category) what += " in category \"" + category->toUtf8() + "\"";
  if (found.empty()) throw BadInput(owner + " no " + what);
  if (!category) {
    std::string categories;
    bool several = false;
    for (CVnPropertyDescription* d : found) {
      several = several || d->GetCategory() != found.front()->GetCategory();
      categories += (categories.empty() ? "\"" : ", \"") + d->GetCategory().toUtf8() + "\"";
    }
    if (several)
      throw BadInput(owner + " several rows named \"" + name.toUtf8() + "\" (categories " + categories +
                     "); name the category");
  }
  return found.front();
}

// The most derived extension class that every extension of the selection is or derives from.
const OdRxClass* commonExtensionClass(const std::vector<const OdRxClass*>& classes) {
  if (classes.empty() || !classes.front()) return nullptr;
  for (const OdRxClass* c = classes.front(); c; c = c->myParent()) {
    bool all = true;
    for (const OdRxClass* k : classes) all = all && k && k->isDerivedFrom(c);
    if (all) return c;
  }
  return nullptr;
}

// The selection opened for one request, each object with its extension.
struct Selection {
  // The extension attached to each class met so far: it is the class's, so it is looked up once per class.
  using Attached = std::vector<std::pair<const OdRxClass*, CVnPropertyPEImpl*>>;
  struct Item {
    Item(const OdDbObjectId& i, OdDb::OpenMode mode, Attached& attached)
        : id(i),
          object(openOrFail(i, mode)),
          cls(object->isA()),
          ext(object.get(), attachedTo(cls, object.get(), attached), err) {}
    OdDbObjectId id;
    OdDbObjectPtr object;
    const OdRxClass* cls;
    SdkErrorInfo err;
    Extension ext;
  };
  std::vector<Item> items;
  const OdRxClass* requested = nullptr;

  static CVnPropertyPEImpl* attachedTo(const OdRxClass* cls, const OdDbObject* object, Attached& attached) {
    for (const auto& [c, pe] : attached)
      if (c == cls) return pe;
    attached.emplace_back(cls, Host::extensionOf(object));
    return attached.back().second;
  }

  Selection(const OdDbObjectIdArray& ids, OdDb::OpenMode mode) {
    items.reserve(ids.size());
    Attached attached;
    for (const OdDbObjectId& id : ids) items.emplace_back(id, mode, attached);
    // One object is asked for every level.
    if (items.size() < 2) return;
    std::vector<const OdRxClass*> classes;
    // Objects of one class in a row mostly share their extension.
    const CVnPropertyPEImpl* last = nullptr;
    for (const Item& it : items) {
      CVnPropertyPEImpl* pe = it.ext.get();
      if (!pe || pe == last) continue;
      last = pe;
      const OdRxClass* c = pe->isA();
      if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
    }
    requested = commonExtensionClass(classes);
  }
};

// What the rows of a request show whatever the object, made once per description. The first containers of the
// request stay alive while it runs, so a description met again at the same address is the same description.
class RowTemplates {
 public:
  const PaletteRow* find(const CVnPropertyDescription* d) const {
    auto it = m_rows.find(d);
    return it == m_rows.end() ? nullptr : &it->second;
  }
  // Takes the container when it is the first of its extension.
  void offer(const CVnPropertyPEImpl* pe, ContainerPtr& c) {
    if (!c || m_kept.size() >= kMostKept || m_extensions.count(pe)) return;
    m_extensions.insert(pe);
    for (int i = 0; i < c->GetCount(); ++i) m_rows.emplace(c->GetAt(i), describeRow(c->GetAt(i)));
    m_kept.push_back(std::move(c));
  }

 private:
  // Overrides are new extensions for every object: enough for the classes of one selection.
  static constexpr size_t kMostKept = 64;
  std::unordered_map<const CVnPropertyDescription*, PaletteRow> m_rows;
  std::unordered_set<const CVnPropertyPEImpl*> m_extensions;
  std::vector<ContainerPtr> m_kept;
};

// The key that matches a description of one object with the rows of the selection: views of texts that the
// first object's rows keep alive, so that matching a row builds no string.
struct RowKey {
  std::wstring_view category, name;
  bool operator==(const RowKey& o) const { return category == o.category && name == o.name; }
};
struct RowKeyHash {
  size_t operator()(const RowKey& k) const {
    std::hash<std::wstring_view> h;
    return h(k.category) * 31 + h(k.name);
  }
};

// One row of a selection's palette: the row as the first object has it, with its description's getter and read-only
// test, which are the description's whatever the object, and what the object at hand has of it.
struct SelectedRow {
  // Whether the object at hand has the row: read, or matched by key to be read.
  enum Met : unsigned char { kNotMet, kToRead, kRead };

  PaletteRow row;
  CVnPropertyDescription* desc;
  VnGetMethod get;
  VnIsReadOnlyMethod test;
  bool shown = true;
  Met met = kNotMet;
  CVnPropertyDescription* match = nullptr;

  SelectedRow(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra, SdkErrorInfo& err)
      : row(makeRow(object, d, extra, err)),
        desc(d),
        get(d->GetGetMethod()),
        // The framework's test that answers false for every object need not be asked again.
        test(d->GetIsReadOnlyMethod() == &CVnPropertyPEImpl::IsReadOnlyFalse ? nullptr : d->GetIsReadOnlyMethod()) {}

  // Another object's value and read-only state, read through d, its description of the row. A row that varies
  // already is not read again. Always inlined: the static rows' loop that calls it is the hot path of a selection.
  [[gnu::always_inline]] void readAgain(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra,
                                        SdkErrorInfo& err) {
    const bool known = d == desc;
    if (!row.varies && readValue(known ? get : d->GetGetMethod(), object, d, extra, err) != row.value)
      row.varies = true;
    if (!row.readOnly) row.readOnly = readOnly(known ? test : d->GetIsReadOnlyMethod(), object, d, err);
  }
};

// The rows of a selection's palette, made from its first object and narrowed by each other object to the rows it
// has too. The first object's container is kept, so that its descriptions are known by address.
class SelectedRows {
 public:
  // The first object's rows, as it has them.
  void start(OdDbObject* object, ContainerPtr c, const CVnVariant& extra, SdkErrorInfo& err) {
    const int count = c ? c->GetCount() : 0;
    m_rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) m_rows.emplace_back(object, c->GetAt(i), extra, err);
    m_left = m_rows.size();
    m_first = std::move(c);
  }

  // Whether any row is still shown, whatever the other objects have.
  bool any() const { return m_left > 0; }

  // Another object's rows: c, or none without a container.
  void read(OdDbObject* object, const CVnPropertiesContainer* c, const CVnVariant& extra, SdkErrorInfo& err) {
    const int count = c ? c->GetCount() : 0;
    const int i = readStatic(object, c, count, extra, err);
    if (i < count || count != static_cast<int>(m_rows.size())) matchDynamic(object, c, i, count, extra, err);
  }

  // The rows every object has, in the first object's order.
  std::vector<PaletteRow> take() {
    std::vector<PaletteRow> shown;
    shown.reserve(m_left);
    for (SelectedRow& r : m_rows)
      if (r.shown) shown.push_back(std::move(r.row));
    return shown;
  }

 private:
  // Static rows are the same descriptions for every object, mostly all at the same places: read as they are met, with
  // the getters and tests found for the first object. Answers the place of the first description not at its place.
  int readStatic(OdDbObject* object, const CVnPropertiesContainer* c, int count, const CVnVariant& extra,
                 SdkErrorInfo& err) {
    const int common = std::min(count, static_cast<int>(m_rows.size()));
    int i = 0;
    for (CVnPropertyDescription* d; i < common && (d = c->GetAt(i)) == m_rows[static_cast<size_t>(i)].desc; ++i)
      if (SelectedRow& r = m_rows[static_cast<size_t>(i)]; r.shown) r.readAgain(object, d, extra, err);
    return i;
  }

  // The descriptions from place from on match the rows by category and name; a row the object does not have is
  // shown no more. The maps are made when a description is first not at its place.
  void matchDynamic(OdDbObject* object, const CVnPropertiesContainer* c, int from, int count, const CVnVariant& extra,
                    SdkErrorInfo& err) {
    for (size_t r = 0; r < m_rows.size(); ++r)
      m_rows[r].met = r < static_cast<size_t>(from) ? SelectedRow::kRead : SelectedRow::kNotMet;
    for (int i = from; i < count; ++i) {
      CVnPropertyDescription* d = c->GetAt(i);
      const size_t at = static_cast<size_t>(i);
      SelectedRow* here = at < m_rows.size() ? &m_rows[at] : nullptr;
      if (here && here->desc == d) {
        here->met = SelectedRow::kRead;
        if (here->shown) here->readAgain(object, d, extra, err);
        continue;
      }
      // A dynamic row made again for this object, at the first object's place: its texts are mostly the same
      // shared strings, compared without a copy of their characters.
      const CVnString category = d->GetCategory(), name = d->GetName();
      if (here && here->met == SelectedRow::kNotMet && here->row.dynamic && here->row.category == category &&
          here->row.name == name) {
        here->met = SelectedRow::kRead;
        if (here->shown) here->readAgain(object, d, extra, err);
        continue;
      }
      if (m_byKey.empty()) {
        for (size_t r = 0; r < m_rows.size(); ++r) {
          m_byDesc.emplace(m_rows[r].desc, r);
          m_byKey[RowKey{m_rows[r].row.category.str(), m_rows[r].row.name.str()}].push_back(r);
        }
      }
      auto meet = [&](SelectedRow& r) {
        r.match = d;
        r.met = SelectedRow::kToRead;
      };
      if (auto known = m_byDesc.find(d); known != m_byDesc.end()) {
        meet(m_rows[known->second]);
        continue;
      }
      auto same = m_byKey.find(RowKey{category.str(), name.str()});
      if (same == m_byKey.end()) continue;
      for (size_t r : same->second)
        if (m_rows[r].met == SelectedRow::kNotMet) {
          meet(m_rows[r]);
          break;
        }
    }
    for (SelectedRow& r : m_rows) {
      if (!r.shown) continue;
      if (r.met == SelectedRow::kNotMet) {
        r.shown = false;
        --m_left;
      } else if (r.met == SelectedRow::kToRead) {
        r.readAgain(object, r.match, extra, err);
      }
    }
  }

  std::vector<SelectedRow> m_rows;
  size_t m_left = 0;
  ContainerPtr m_first;
  std::unordered_map<const CVnPropertyDescription*, size_t> m_byDesc;
  std::unordered_map<RowKey, std::vector<size_t>, RowKeyHash> m_byKey;
};

}  // namespace

// The active document is the drawing's while a command runs.
class Host::ActiveDocument {
 public:
  ActiveDocument(Drawing* drawing, const OdDbObjectIdArray& ids)
      : m_doc(drawing ? drawing->db.get() : (ids.isEmpty() ? nullptr : ids[0].database())),
        m_previous(vnActiveDocument()),
        m_previousTable(CVnTableUtils::EditedTable()),
        m_previousCells(CVnTableUtils::EditedCells()) {
    if (drawing) {
      m_doc.SetTileForm(drawing->host.paletteTileForm);
      OdArray<OdString> tables;
      for (const OdString& name : drawing->host.plotStyleTables) tables.append(name);
      GetVnSystemServices()->GetHostApplication()->GetPlotStyleService()->setTables(tables);
      CVnTableUtils::SetEditSelection(drawing->host.tableEditorTable, drawing->host.tableEditorCells);
      GetVnSystemServices()->queueAnswers(drawing->host.messageBoxAnswers);
    }
    vnSetActiveDocument(&m_doc);
  }
  ~ActiveDocument() {
    vnSetActiveDocument(m_previous);
    CVnTableUtils::SetEditSelection(m_previousTable, m_previousCells);
  }
  ActiveDocument(const ActiveDocument&) = delete;
  ActiveDocument& operator=(const ActiveDocument&) = delete;

 private:
  CVnDocument m_doc;
  CVnDocument* m_previous;
  OdDbObjectId m_previousTable;
  std::vector<std::pair<int, int>> m_previousCells;
};

Host::Host() {
  ensureSdk();
}

Host::~Host() {
  try {
    unloadModule();
  } catch (...) {
  }
}

void Host::loadModule(const std::string& path) {
  unloadModule();
  if (path.empty()) throw std::runtime_error("no module file: build the VNProperties target or set VN_MODULE");
  try {
    m_module = odrxDynamicLinker()->loadModule(OdString::fromUtf8(path));
  } catch (const OdError& e) {
    throw std::runtime_error("cannot load the module " + path + ": " + e.what());
  }
}

void Host::unloadModule() {
  if (!m_module) return;
  OdRxModule* m = m_module;
  m_module = nullptr;
  odrxDynamicLinker()->unloadModule(m);
}

std::string Host::defaultModulePath() {
  const char* env = std::getenv("VN_MODULE");
  return env && *env ? std::string(env) : std::string(VN_DEFAULT_MODULE_PATH);
}

CVnPropertyPEImpl* Host::extensionOf(const OdDbObject* object) {
  if (!object || !object->isA() || !CVnPropertyBase::desc()) return nullptr;
  OdRxObjectPtr x = object->isA()->getX(CVnPropertyBase::desc());
  // Groups carry their extension under the group extension's own class as key.
  if (x.isNull()) {
    if (OdRxClass* groupKey = odrxClassDictionary().getAt(L"CVnGroupPE")) x = object->isA()->getX(groupKey);
  }
  return dynamic_cast<CVnPropertyPEImpl*>(x.get());
}

CVnPrintObjectInfoPE* Host::printerOf(const OdDbObject* object) {
  if (!object || !object->isA() || !CVnPrintObjectInfoPE::desc()) return nullptr;
  OdRxObjectPtr x = object->isA()->getX(CVnPrintObjectInfoPE::desc());
  return dynamic_cast<CVnPrintObjectInfoPE*>(x.get());
}

void Host::palette(const OdDbObjectIdArray& ids, const CVnVariant& extra, const PaletteSink& each) {
  ActiveDocument doc(m_drawing, ids);
  Selection sel(ids, OdDb::kForRead);
  RowTemplates templates;
  // One object's palette at a time; its rows keep their storage from object to object.
  PaletteObject po;
  for (auto& it : sel.items) {
    OdDbObject* object = it.object.get();
    po.id = it.id;
    po.sdkClass = object->isA()->name();
    po.displayClass = CVnString();
    po.rows.clear();
    po.sdkError = it.err;
    if (CVnPropertyPEImpl* pe = it.ext.get()) {
      try {
        po.displayClass = pe->GetClassName(object);
      } catch (const OdError& e) {
        recordError(po.sdkError, e);
      }
      ContainerPtr c = propertyNames(pe, object, sel.requested, po.sdkError);
      for (int i = 0; c && i < c->GetCount(); ++i) {
        CVnPropertyDescription* d = c->GetAt(i);
        const PaletteRow* known = templates.find(d);
        po.rows.push_back(known ? *known : describeRow(d));
        readRow(po.rows.back(), object, d, extra, po.sdkError);
      }
      templates.offer(pe, c);
    }
    each(po);
  }
}

std::vector<PaletteObject> Host::palette(const OdDbObjectIdArray& ids, const CVnVariant& extra) {
  std::vector<PaletteObject> out;
  palette(ids, extra, [&out](const PaletteObject& po) { out.push_back(po); });
  return out;
}

SelectionPalette Host::selectionPalette(const OdDbObjectIdArray& ids, const CVnVariant& extra) {
  ActiveDocument doc(m_drawing, ids);
  Selection sel(ids, OdDb::kForRead);
  SelectionPalette out;
  if (sel.items.empty()) return out;
  // The first error any object raised, its own or its rows'.
  auto rowsOf = [&](Selection::Item& it) {
    if (!out.sdkError.raised && it.err.raised) out.sdkError = it.err;
    CVnPropertyPEImpl* pe = it.ext.get();
    return pe ? propertyNames(pe, it.object.get(), it.cls, sel.requested, out.sdkError) : nullptr;
  };
  SelectedRows rows;
  rows.start(sel.items.front().object.get(), rowsOf(sel.items.front()), extra, out.sdkError);
  for (size_t k = 1; k < sel.items.size(); ++k) {
    Selection::Item& it = sel.items[k];
    ContainerPtr c = rowsOf(it);
    // Nothing is shown any more, whatever the other objects have.
    if (!rows.any()) break;
    // A later object is let go of as soon as it is read, while its memory is at hand; the first one's rows are
    // kept to the end.
    struct Done {
      Selection::Item& item;
      ContainerPtr& container;
      ~Done() {
        container.reset();
        item.ext.releaseOverride();
        item.object = nullptr;
      }
    } done{it, c};
    rows.read(it.object.get(), c.get(), extra, out.sdkError);
  }
  out.rows = rows.take();
  return out;
}

CVnString Host::displayClassName(const OdDbObjectId& id) {
  OdDbObjectIdArray ids{id};
  ActiveDocument doc(m_drawing, ids);
  Selection sel(ids, OdDb::kForRead);
  CVnPropertyPEImpl* pe = sel.items[0].ext.get();
  try {
    return pe ? pe->GetClassName(sel.items[0].object.get()) : CVnString();
  } catch (const OdError&) {
    return CVnString();
  }
}

PaletteRow Host::findRow(const OdDbObjectId& id, const CVnString& name, const CVnString* category,
                         const CVnVariant& extra) {
  OdDbObjectIdArray ids{id};
  ActiveDocument doc(m_drawing, ids);
  Selection sel(ids, OdDb::kForRead);
  auto& it = sel.items[0];
  if (!it.ext.get()) throw BadInput(describe(id) + " has no property extension");
  ContainerPtr c = propertyNames(it.ext.get(), it.object.get(), nullptr, it.err);
  CVnPropertyDescription* d = findIn(c.get(), name, category, describe(id) + " has");
  return makeRow(it.object.get(), d, extra, it.err);
}

SetOutcome Host::set(const OdDbObjectId& id, const CVnString& name, const CVnString* category, const CVnVariant& value,
                     const CVnVariant& extra) {
  OdDbObjectIdArray ids{id};
  ActiveDocument doc(m_drawing, ids);
  SystemServices* services = GetVnSystemServices();
  services->clearRecords();
  SetOutcome out;
  CVnString rowCategory, rowName;
  {
    Selection sel(ids, OdDb::kForWrite);
    auto& it = sel.items[0];
    out.sdkError = it.err;
    if (!it.ext.get()) throw BadInput(describe(id) + " has no property extension");
    ContainerPtr c = propertyNames(it.ext.get(), it.object.get(), nullptr, out.sdkError);
    CVnPropertyDescription* d = findIn(c.get(), name, category, describe(id) + " has");
    rowCategory = d->GetCategory();
    rowName = d->GetName();
    // As a palette does: a row its read-only test answers true for (or cannot answer for) offers no edit, and
    // its setter is never called; one without a setter the host refuses itself.
    bool readOnly = false, answered = true;
    if (VnIsReadOnlyMethod test = d->GetIsReadOnlyMethod()) {
      try {
        readOnly = test(it.object.get(), d);
      } catch (const OdError& e) {
        recordError(out.sdkError, e);
        answered = false;
      }
    }
    if (readOnly) throw BadInput(describe(id) + ", row \"" + rowName.toUtf8() + "\": row is read-only");
    out.result = kVnSetRefused;
    if (VnSetMethod setter = answered ? d->GetSetMethod() : nullptr) {
      try {
        out.result = setter(it.object.get(), d, value, extra);
      } catch (const OdError& e) {
        recordError(out.sdkError, e);
      }
    }
    out.messages = services->messages();
    out.commandLine = services->commandLine();
  }
  // Read back as the palette does after an edit: the object closed and opened again for read.
  OdDbObjectPtr object = id.openObject(OdDb::kForRead);
  if (object.isNull()) return out;
  SdkErrorInfo readErr;
  Extension ext(object.get(), readErr);
  if (!ext.get()) return out;
  ContainerPtr c = propertyNames(ext.get(), object.get(), nullptr, readErr);
  for (int i = 0; c && i < c->GetCount(); ++i) {
    CVnPropertyDescription* d = c->GetAt(i);
    if (d->GetName() == rowName && d->GetCategory() == rowCategory) {
      out.row = makeRow(object.get(), d, extra, readErr);
      out.hasRow = true;
      break;
    }
  }
  if (!out.sdkError.raised) out.sdkError = readErr;
  return out;
}

ActionOutcome Host::action(const OdDbObjectIdArray& ids, const CVnString& name, const CVnString* category) {
  if (ids.isEmpty()) throw BadInput("a group action needs a selection");
  ActiveDocument doc(m_drawing, ids);
  SystemServices* services = GetVnSystemServices();
  services->clearRecords();
  ActionOutcome out;
  Selection sel(ids, OdDb::kForRead);
  auto& first = sel.items[0];
  out.sdkError = first.err;
  if (!first.ext.get()) throw BadInput(describe(first.id) + " has no property extension");
  ContainerPtr c = propertyNames(first.ext.get(), first.object.get(), sel.requested, out.sdkError);
  // Several objects are asked only for the rows they share: a row missing there is the selection's, not the first
  // object's.
  const std::string owner = sel.items.size() > 1 ? "the selection's common rows have" : describe(first.id) + " has";
  CVnPropertyDescription* d = findIn(c.get(), name, category, owner);
  VnGroupActionMethod act = d->GetGroupActionMethod();
  if (!act) throw BadInput(describe(first.id) + ": row \"" + name.toUtf8() + "\" has no group action");
  // The action gets the ids and opens what it needs itself.
  for (auto& it : sel.items) it.object = nullptr;
  try {
    out.result = act(ids, d, CVnVariant(), CVnVariant());
  } catch (const OdError& e) {
    recordError(out.sdkError, e);
  }
  out.messages = services->messages();
  out.commandLine = services->commandLine();
  return out;
}

void Host::list(const OdDbObjectIdArray& ids, bool inUcs, const ListingSink& each) {
  ActiveDocument doc(m_drawing, ids);
  std::vector<OdDbObjectPtr> objects;
  objects.reserve(ids.size());
  for (const auto& id : ids) objects.push_back(openOrFail(id, OdDb::kForRead));
  OdDbDatabase* db = nullptr;
  OdGeMatrix3d toWorkingPlane;
  for (const OdDbObjectPtr& object : objects) {
    ListedObject lo;
    lo.id = object->objectId();
    if (CVnPrintObjectInfoPE* printer = printerOf(object.get())) {
      if (object->database() != db || !db) {
        db = object->database();
        toWorkingPlane = vnWorldToWorkingPlane(db);
      }
      CVnPrintInfoContext ctx(inUcs, toWorkingPlane);
      try {
        printer->PrintObjectInfo(object.get(), ctx);
      } catch (const OdError& e) {
        recordError(lo.sdkError, e);
      }
      lo.lines = ctx.lines();
    }
    each(lo);
  }
}

std::vector<ListedObject> Host::list(const OdDbObjectIdArray& ids, bool inUcs) {
  std::vector<ListedObject> out;
  list(ids, inUcs, [&out](const ListedObject& lo) { out.push_back(lo); });
  return out;
}

std::vector<MatchTarget> Host::matchprop(const OdDbObjectId& source, const OdDbObjectIdArray& targets) {
  OdDbObjectIdArray all{source};
  all.append(targets);
  ActiveDocument doc(m_drawing, all);
  openOrFail(source, OdDb::kForRead);
  for (const auto& id : targets) openOrFail(id, OdDb::kForRead);
  std::vector<MatchTarget> out;
  for (const auto& id : targets) {
    MatchTarget mt;
    mt.id = id;
    OdDbObjectPtr object = openOrFail(id, OdDb::kForWrite);
    Extension ext(object.get(), mt.sdkError);
    if (ext.get()) {
      ContainerPtr c = propertyNames(ext.get(), object.get(), nullptr, mt.sdkError);
      for (int i = 0; c && i < c->GetCount(); ++i) {
        CVnPropertyDescription* d = c->GetAt(i);
        if (d->GetName().str().rfind(L"MATCHPROP_", 0) != 0) continue;
        MatchRowOutcome row;
        row.name = d->GetName();
        row.result = kVnSetRefused;
        if (VnSetMethod setter = d->GetSetMethod()) {
          try {
            row.result = setter(object.get(), d, CVnVariant(source), CVnVariant());
          } catch (const OdError& e) {
            // A row whose copy raised has no answer.
            row.result = 0;
            recordError(mt.sdkError, e);
          }
        }
        mt.rows.push_back(row);
      }
    }
    out.push_back(std::move(mt));
  }
  return out;
}

}  // namespace vnhost
