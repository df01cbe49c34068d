// The host's commands over the module's extensions and printers, called as the host application calls them.
#include <cstdlib>
#include <memory>

#include "HostInternal.h"
#include "VnDocument.h"
#include "VnHost.h"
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
  Extension(OdDbObject* object, SdkErrorInfo& err) : m_attached(Host::extensionOf(object)) {
    if (!m_attached) return;
    try {
      m_override = m_attached->GetPropertyPEOverride(object);
    } catch (const OdError& e) {
      recordError(err, e);
    }
  }
  ~Extension() {
    if (m_override) m_override->release();
  }
  Extension(const Extension&) = delete;
  Extension& operator=(const Extension&) = delete;
  CVnPropertyPEImpl* get() const { return m_override ? m_override : m_attached; }

 private:
  CVnPropertyPEImpl* m_attached = nullptr;
  CVnPropertyPEImpl* m_override = nullptr;
};

using ContainerPtr = std::unique_ptr<CVnPropertiesContainer>;

// The rows of the object: GetPropertyNames only, since the extensions add their dynamic rows themselves.
ContainerPtr propertyNames(CVnPropertyPEImpl* pe, OdDbObject* object, const OdRxClass* requested, SdkErrorInfo& err) {
  CVnPropertiesContainer* c = nullptr;
  try {
    pe->GetPropertyNames(object, c, object->isA(), requested, false);
  } catch (const OdError& e) {
    recordError(err, e);
  }
  return ContainerPtr(c);
}

PaletteRow makeRow(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra, SdkErrorInfo& err) {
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
  try {
    if (VnGetMethod get = d->GetGetMethod()) row.value = get(object, d, extra);
  } catch (const OdError& e) {
    recordError(err, e);
  }
  try {
    // No test means the row can be edited.
    if (VnIsReadOnlyMethod readOnly = d->GetIsReadOnlyMethod()) row.readOnly = readOnly(object, d);
  } catch (const OdError& e) {
    recordError(err, e);
  }
  return row;
}

CVnPropertyDescription* findIn(const CVnPropertiesContainer* c, const CVnString& name, const CVnString* category,
                               const std::string& object) {
  std::vector<CVnPropertyDescription*> found;
  for (int i = 0; c && i < c->GetCount(); ++i) {
    CVnPropertyDescription* d = c->GetAt(i);
    if (d->GetName() == name && (!category || d->GetCategory() == *category)) found.push_back(d);
  }
  std::string what = "row \"" + name.toUtf8() + "\"";
  if (category) what += " in category \"" + category->toUtf8() + "\"";
  if (found.empty()) throw BadInput(object + " has no " + what);
  if (!category) {
    std::string categories;
    bool several = false;
    for (CVnPropertyDescription* d : found) {
      several = several || d->GetCategory() != found.front()->GetCategory();
      categories += (categories.empty() ? "\"" : ", \"") + d->GetCategory().toUtf8() + "\"";
    }
    if (several)
      throw BadInput(object + " has several rows named \"" + name.toUtf8() + "\" (categories " + categories +
                     "); name the category");
  }
  return found.front();
}

// The most derived extension class that every extension of the selection is or derives from.
const OdRxClass* commonExtensionClass(const std::vector<CVnPropertyPEImpl*>& pes) {
  if (pes.empty() || !pes.front()->isA()) return nullptr;
  for (const OdRxClass* c = pes.front()->isA(); c; c = c->myParent()) {
    bool all = true;
    for (CVnPropertyPEImpl* pe : pes) all = all && pe->isA() && pe->isA()->isDerivedFrom(c);
    if (all) return c;
  }
  return nullptr;
}

// The selection opened for one request, each object with its extension.
struct Selection {
  struct Item {
    OdDbObjectId id;
    OdDbObjectPtr object;
    std::unique_ptr<Extension> ext;
    SdkErrorInfo err;
  };
  std::vector<Item> items;
  const OdRxClass* requested = nullptr;

  Selection(const OdDbObjectIdArray& ids, OdDb::OpenMode mode) {
    items.resize(ids.size());
    for (unsigned i = 0; i < ids.size(); ++i) {
      items[i].id = ids[i];
      items[i].object = openOrFail(ids[i], mode);
    }
    std::vector<CVnPropertyPEImpl*> pes;
    for (Item& it : items) {
      it.ext = std::make_unique<Extension>(it.object.get(), it.err);
      if (it.ext->get()) pes.push_back(it.ext->get());
    }
    // One object is asked for every level.
    if (items.size() > 1) requested = commonExtensionClass(pes);
  }
};

}  // namespace

// The active document is the drawing's while a command runs.
class Host::ActiveDocument {
 public:
  ActiveDocument(Drawing* drawing, const OdDbObjectIdArray& ids)
      : m_doc(drawing ? drawing->db.get() : (ids.isEmpty() ? nullptr : ids[0].database())),
        m_previous(vnActiveDocument()) {
    if (drawing) m_doc.SetTileForm(drawing->host.paletteTileForm);
    vnSetActiveDocument(&m_doc);
  }
  ~ActiveDocument() { vnSetActiveDocument(m_previous); }
  ActiveDocument(const ActiveDocument&) = delete;
  ActiveDocument& operator=(const ActiveDocument&) = delete;

 private:
  CVnDocument m_doc;
  CVnDocument* m_previous;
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

std::vector<PaletteObject> Host::palette(const OdDbObjectIdArray& ids, const CVnVariant& extra) {
  ActiveDocument doc(m_drawing, ids);
  Selection sel(ids, OdDb::kForRead);
  std::vector<PaletteObject> out;
  for (auto& it : sel.items) {
    PaletteObject po;
    po.id = it.id;
    po.sdkClass = it.object->isA()->name();
    po.sdkError = it.err;
    if (CVnPropertyPEImpl* pe = it.ext->get()) {
      try {
        po.displayClass = pe->GetClassName(it.object.get());
      } catch (const OdError& e) {
        recordError(po.sdkError, e);
      }
      ContainerPtr c = propertyNames(pe, it.object.get(), sel.requested, po.sdkError);
      for (int i = 0; c && i < c->GetCount(); ++i)
        po.rows.push_back(makeRow(it.object.get(), c->GetAt(i), extra, po.sdkError));
    }
    out.push_back(std::move(po));
  }
  return out;
}

CVnString Host::displayClassName(const OdDbObjectId& id) {
  OdDbObjectIdArray ids{id};
  ActiveDocument doc(m_drawing, ids);
  Selection sel(ids, OdDb::kForRead);
  CVnPropertyPEImpl* pe = sel.items[0].ext->get();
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
  if (!it.ext->get()) throw BadInput(describe(id) + " has no property extension");
  ContainerPtr c = propertyNames(it.ext->get(), it.object.get(), nullptr, it.err);
  CVnPropertyDescription* d = findIn(c.get(), name, category, describe(id));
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
    if (!it.ext->get()) throw BadInput(describe(id) + " has no property extension");
    ContainerPtr c = propertyNames(it.ext->get(), it.object.get(), nullptr, out.sdkError);
    CVnPropertyDescription* d = findIn(c.get(), name, category, describe(id));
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
  if (!first.ext->get()) throw BadInput(describe(first.id) + " has no property extension");
  ContainerPtr c = propertyNames(first.ext->get(), first.object.get(), sel.requested, out.sdkError);
  CVnPropertyDescription* d = findIn(c.get(), name, category, describe(first.id));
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

std::vector<ListedObject> Host::list(const OdDbObjectIdArray& ids, bool inUcs) {
  ActiveDocument doc(m_drawing, ids);
  std::vector<OdDbObjectPtr> objects;
  for (const auto& id : ids) objects.push_back(openOrFail(id, OdDb::kForRead));
  std::vector<ListedObject> out;
  for (const OdDbObjectPtr& object : objects) {
    ListedObject lo;
    lo.id = object->objectId();
    if (CVnPrintObjectInfoPE* printer = printerOf(object.get())) {
      CVnPrintInfoContext ctx(inUcs, vnWorldToWorkingPlane(object->database()));
      try {
        printer->PrintObjectInfo(object.get(), ctx);
      } catch (const OdError& e) {
        recordError(lo.sdkError, e);
      }
      lo.lines = ctx.lines();
    }
    out.push_back(std::move(lo));
  }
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
