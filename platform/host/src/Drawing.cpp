// The drawing file: loading in stages (header, handles, records, default records, objects, keys) and saving.
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "HostInternal.h"
#include "SdkInit.h"
#include "VnHost.h"
#include "VnHostJson.h"
#include "json/JsonBinding.h"

namespace vnhost {

void ensureSdk() {
  static std::once_flag once;
  std::call_once(once, [] { odInitialize(); });
}

namespace {

using json::ClassBinding;
using json::LoadContext;
using json::SaveContext;
using json::Section;
using json::Stage;

// Handles below this are the tables' and dictionaries' own.
constexpr std::uint64_t kFirstFileHandle = 0x20;

bool isListedClass(const OdDbObject* o, Section section) {
  if (!o || !o->isA()) return false;
  const ClassBinding* b = json::findClass(o->isA()->name().toUtf8());
  return b && !b->abstract && json::sectionOf(json::chainOf(o->isA())) == section;
}

struct Entry {
  Section section;
  const Json* j;
  OdRxClass* cls;
  std::vector<const ClassBinding*> chain;
  std::string where;
  OdDbHandle handle;
  OdDbObjectPtr object;
};

class Loader {
 public:
  Loader(const Json& doc, const std::string& source) : m_doc(doc), m_source(source) {}
  Drawing run();

 private:
  void header(LoadContext& ctx);
  void plan(LoadContext& ctx);
  void create(Entry& e, LoadContext& ctx);
  void apply(Entry& e, Stage stage, LoadContext& ctx);
  void hostState(Drawing& d, LoadContext& ctx);

  const Json& m_doc;
  std::string m_source;
  OdDbDatabasePtr m_db;
  std::vector<Entry> m_entries;
  // The highest handle the file gives or plans, its objects' and their sub-objects'.
  std::uint64_t m_lastHandle = 0;
};

Drawing Loader::run() {
  if (!m_doc.is_object()) throw BadInput(m_source + ": expected a JSON object at the top level");
  m_db = OdDbDatabase::createObject(false);
  LoadContext ctx(m_db.get(), m_source);
  ctx.setObject("top level");
  for (const auto& item : m_doc.items()) {
    const std::string& k = item.key();
    if (k != "header" && k != "records" && k != "objects" && k != "host") {
      ctx.setKey(k);
      ctx.fail("unknown key");
    }
  }
  header(ctx);
  plan(ctx);

  // What the drawing makes itself (default records, dictionaries, fields, vertices the file gives no handle)
  // comes after everything the file names, so it takes none of its handles.
  m_db->setHandseed(OdDbHandle(std::max<std::uint64_t>({m_db->handseed(), m_lastHandle + 1, kFirstFileHandle})));
  for (Entry& e : m_entries)
    if (e.section == Section::kRecords) create(e, ctx);
  m_db->ensureDefaultRecords();
  for (Entry& e : m_entries)
    if (e.section == Section::kObjects) create(e, ctx);

  // Entities refuse changes while their layer is locked, so they take their keys before the records do.
  for (Section s : {Section::kObjects, Section::kRecords})
    for (Entry& e : m_entries)
      if (e.section == s) apply(e, Stage::kFields, ctx);
  for (Entry& e : m_entries) apply(e, Stage::kLate, ctx);

  Drawing d;
  d.db = m_db;
  hostState(d, ctx);
  OdDbObjectIdArray records, objects;
  for (const Entry& e : m_entries) (e.section == Section::kRecords ? records : objects).append(e.object->objectId());
  d.records = recordsOf(m_db.get(), records);
  d.objects = objectsOf(m_db.get(), objects);
  return d;
}

void Loader::header(LoadContext& ctx) {
  if (!m_doc.contains("header")) return;
  const Json& h = m_doc.at("header");
  ctx.setObject("header");
  if (!h.is_object()) ctx.expected("an object", h);
  for (const auto& item : h.items()) {
    bool known = false;
    for (const auto& f : json::headerFields()) known = known || f.key == item.key();
    if (!known) {
      ctx.setKey(item.key());
      ctx.fail("unknown key");
    }
  }
  for (const auto& f : json::headerFields()) {
    if (!h.contains(f.key)) continue;
    ctx.setKey(f.key);
    f.load(*m_db, h.at(f.key), ctx);
  }
}

// A handle the file gives: none of the tables' own, and no handle twice.
void reserve(std::map<std::uint64_t, std::string>& given, const OdDbDatabase& db, OdDbHandle h,
             const std::string& owner, LoadContext& ctx) {
  if (h == 0) ctx.fail("handle 0 is the null id");
  if (db.isHandleUsed(h)) ctx.fail("handle " + h.ascii().toUtf8() + " belongs to the drawing's own tables");
  auto used = given.find(h);
  if (used != given.end()) ctx.fail("handle " + h.ascii().toUtf8() + " is also given to " + used->second);
  given[h] = owner;
}

void Loader::plan(LoadContext& ctx) {
  std::map<std::uint64_t, std::string> given;
  for (Section section : {Section::kRecords, Section::kObjects}) {
    const char* key = section == Section::kRecords ? "records" : "objects";
    if (!m_doc.contains(key)) continue;
    const Json& list = m_doc.at(key);
    ctx.setObject("top level");
    ctx.setKey(key);
    if (!list.is_array()) ctx.expected("an array of objects", list);
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& j = list[i];
      Entry e{section, &j, nullptr, {}, std::string(key) + "[" + std::to_string(i) + "]", OdDbHandle(), nullptr};
      ctx.setObject(e.where);
      if (!j.is_object()) ctx.expected("an object", j);
      ctx.setKey("class");
      if (!j.contains("class") || !j.at("class").is_string()) ctx.fail("every object needs its SDK class name");
      std::string className = j.at("class").get<std::string>();
      e.where += " (" + className;
      ctx.setObject(e.where + ")");
      ctx.setKey("class");
      const ClassBinding* binding = json::findClass(className);
      e.cls = odrxClassDictionary().getAt(OdString::fromUtf8(className));
      if (!binding || binding->abstract || !e.cls || !e.cls->constructor())
        ctx.fail("unknown class \"" + className + "\"");
      e.chain = json::chainOf(e.cls);
      Section belongs = json::sectionOf(e.chain);
      if (belongs != section)
        ctx.fail(className + " goes in \"" + (belongs == Section::kRecords ? "records" : "objects") + "\"");

      if (j.contains("handle")) {
        ctx.setKey("handle");
        const Json& hj = j.at("handle");
        OdDbHandle h;
        if (!hj.is_string() || !OdDbHandle::fromAscii(OdString::fromUtf8(hj.get<std::string>()), h) || h.isNull())
          ctx.fail("expected a hexadecimal handle other than 0");
        e.handle = h;
        e.where += ", handle " + h.ascii().toUtf8();
        reserve(given, *m_db, h, e.where + ")", ctx);
      }
      e.where += ")";
      ctx.setObject(e.where);
      for (const auto& item : j.items()) {
        const std::string& k = item.key();
        const json::FieldBinding* field = nullptr;
        for (const ClassBinding* b : e.chain)
          for (const auto& f : b->fields)
            if (f.key == k) field = &f;
        ctx.setKey(k);
        if (!field && k != "class" && k != "handle") ctx.fail("unknown key for " + className);
        if (field && field->handles)
          for (OdDbHandle h : field->handles(item.value(), ctx))
            reserve(given, *m_db, h, e.where + ", key \"" + k + "\"", ctx);
      }
      m_entries.push_back(std::move(e));
    }
  }
  // Objects without a handle take the free ones in file order.
  std::uint64_t next = kFirstFileHandle;
  for (Entry& e : m_entries) {
    if (!e.handle.isNull()) continue;
    while (given.count(next)) ++next;
    e.handle = OdDbHandle(next++);
  }
  if (!given.empty()) m_lastHandle = given.rbegin()->first;
  for (const Entry& e : m_entries) m_lastHandle = std::max<std::uint64_t>(m_lastHandle, e.handle);
}

void Loader::create(Entry& e, LoadContext& ctx) {
  ctx.setObject(e.where);
  OdRxObjectPtr made = e.cls->create();
  e.object = OdDbObject::cast(made.get());
  if (e.object.isNull()) ctx.fail("the SDK cannot create a " + e.cls->name().toUtf8());
  apply(e, Stage::kIdentity, ctx);
  json::PlaceFn place = json::placeOf(e.chain);
  try {
    place(e.object.get(), e.handle, ctx);
  } catch (const OdError& err) {
    ctx.fail(std::string("the drawing refuses the object (") + err.what() + ")");
  }
}

void Loader::apply(Entry& e, Stage stage, LoadContext& ctx) {
  ctx.setObject(e.where);
  for (const ClassBinding* b : e.chain)
    for (const auto& f : b->fields) {
      if (f.stage != stage || !e.j->contains(f.key)) continue;
      ctx.setKey(f.key);
      f.load(*e.object, e.j->at(f.key), ctx);
    }
}

void Loader::hostState(Drawing& d, LoadContext& ctx) {
  if (!m_doc.contains("host")) return;
  const Json& h = m_doc.at("host");
  ctx.setObject("host");
  if (!h.is_object()) ctx.expected("an object", h);
  for (const auto& item : h.items()) {
    const std::string& k = item.key();
    ctx.setKey(k);
    const Json& v = item.value();
    if (k == "paletteTileForm") {
      d.host.paletteTileForm = json::BoolCodec().load(v, ctx);
    } else if (k == "tableEditor") {
      if (v.is_null()) continue;
      if (!v.is_object() || !v.contains("table")) ctx.expected("an object with table and cells", v);
      for (const auto& part : v.items())
        if (part.key() != "table" && part.key() != "cells") ctx.fail("unknown key \"" + part.key() + "\"");
      d.host.tableEditorTable = ctx.reference(v.at("table"), nullptr);
      if (d.host.tableEditorTable.isNull()) ctx.fail("the table editor needs a table");
      if (!v.contains("cells")) continue;
      const Json& cells = v.at("cells");
      if (!cells.is_array()) ctx.expected("an array of [row, column]", cells);
      for (const Json& c : cells) {
        if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer())
          ctx.expected("[row, column]", c);
        d.host.tableEditorCells.emplace_back(c[0].get<int>(), c[1].get<int>());
      }
    } else {
      ctx.fail("unknown key");
    }
  }
}

Json saveObject(const OdDbObjectId& id, SaveContext& ctx) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead, true);
  Json j;
  j["class"] = o->isA()->name().toUtf8();
  j["handle"] = handleText(id);
  j.update(json::saveKeys(*o, json::chainOf(o->isA()), ctx));
  return j;
}

}  // namespace

OdDbObjectIdArray recordsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed) {
  OdDbObjectIdArray out = listed;
  for (const OdDbObjectId& id : db->allObjectIds())
    if (!out.contains(id) && isListedClass(id.objectUnopened(), Section::kRecords)) out.append(id);
  return out;
}

OdDbObjectIdArray objectsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed) {
  OdDbObjectIdArray out = listed;
  for (const OdDbObjectId& id : db->modelSpaceIds())
    if (!out.contains(id) && isListedClass(id.objectUnopened(), Section::kObjects)) out.append(id);
  return out;
}

Drawing loadDrawingJson(const std::string& text, const std::string& sourceName) {
  ensureSdk();
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The library's own prefix ("[json.exception.parse_error.101] ") says nothing to a person.
    std::string what = e.what();
    size_t end = what.find("] ");
    throw BadInput(sourceName + ": not a readable drawing (" +
                   (end == std::string::npos ? what : what.substr(end + 2)) + ")");
  }
  return Loader(doc, sourceName).run();
}

Drawing loadDrawingFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BadInput(path + ": cannot open the drawing");
  std::ostringstream text;
  text << in.rdbuf();
  return loadDrawingJson(text.str(), path);
}

std::string saveDrawingJson(const Drawing& drawing) {
  OdDbDatabase* db = drawing.db.get();
  SaveContext ctx(db);
  Json doc;
  Json header = Json::object();
  for (const auto& f : json::headerFields()) header[f.key] = f.save(*db, ctx);
  doc["header"] = header;
  doc["records"] = Json::array();
  for (const OdDbObjectId& id : recordsOf(db, drawing.records)) doc["records"].push_back(saveObject(id, ctx));
  doc["objects"] = Json::array();
  for (const OdDbObjectId& id : objectsOf(db, drawing.objects)) doc["objects"].push_back(saveObject(id, ctx));
  Json editor = nullptr;
  if (!drawing.host.tableEditorTable.isNull()) {
    Json cells = Json::array();
    for (const auto& c : drawing.host.tableEditorCells) cells.push_back(Json::array({c.first, c.second}));
    editor = Json{{"table", handleText(drawing.host.tableEditorTable)}, {"cells", cells}};
  }
  doc["host"] = Json{{"tableEditor", editor}, {"paletteTileForm", drawing.host.paletteTileForm}};
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void saveDrawingFile(const Drawing& drawing, const std::string& path) {
  std::string text = saveDrawingJson(drawing);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !(out << text) || !out.flush()) throw BadInput(path + ": cannot write the drawing");
}

OdDbObjectIdArray drawingObjectIds(const Drawing& drawing) {
  OdDbObjectIdArray ids = recordsOf(drawing.db.get(), drawing.records);
  ids.append(objectsOf(drawing.db.get(), drawing.objects));
  return ids;
}

std::string handleText(const OdDbObjectId& id) {
  return id.isNull() ? "0" : id.getHandle().ascii().toUtf8();
}

OdDbObjectId findObject(const Drawing& drawing, const std::string& handle) {
  OdDbHandle h;
  OdDbObjectId id;
  if (OdDbHandle::fromAscii(OdString::fromUtf8(handle), h) && drawing.db) id = drawing.db->getOdDbObjectId(h);
  if (id.isNull()) throw BadInput("unknown handle \"" + handle + "\"");
  return id;
}

std::vector<DrawingClass> drawingClasses() {
  ensureSdk();
  std::vector<DrawingClass> out;
  for (const ClassBinding* b : json::allClasses()) {
    OdRxClass* cls = odrxClassDictionary().getAt(OdString::fromUtf8(b->className));
    if (cls) out.push_back({b->className, json::sectionOf(json::chainOf(cls)) == Section::kRecords});
  }
  return out;
}

}  // namespace vnhost
