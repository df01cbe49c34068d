// The drawing file: loading in stages (header, handles, records, default records, objects, keys) and saving.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_set>

#include "HostInternal.h"
#include "SdkInit.h"
#include "VnHost.h"
#include "VnHostJson.h"
#include "VnHostText.h"
#include "json/DrawingText.h"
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
  void header(LoadContext& ctx, Stage stage);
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
  header(ctx, Stage::kFields);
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
  header(ctx, Stage::kLate);

  Drawing d;
  d.db = m_db;
  hostState(d, ctx);
  OdDbObjectIdArray records, objects;
  for (const Entry& e : m_entries) (e.section == Section::kRecords ? records : objects).append(e.object->objectId());
  d.records = recordsOf(m_db.get(), records);
  d.objects = objectsOf(m_db.get(), objects);
  return d;
}

// The header's keys of one stage: references to records come late, once the records are there.
void Loader::header(LoadContext& ctx, Stage stage) {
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
    if ((f.stage == Stage::kLate) != (stage == Stage::kLate) || !h.contains(f.key)) continue;
    ctx.setKey(f.key);
    f.load(*m_db, h.at(f.key), ctx);
  }
}

// A handle the file gives: none of those kept for the tables and dictionaries, and no handle twice.
void reserve(std::map<std::uint64_t, std::string>& given, const OdDbDatabase& db, OdDbHandle h,
             const std::string& owner, LoadContext& ctx) {
  if (h == 0) ctx.fail("handle 0 is the null id");
  if (h < kFirstFileHandle || db.isHandleUsed(h))
    ctx.fail("handle " + h.ascii().toUtf8() + " is kept for the drawing's own tables; a file gives handles from " +
             OdDbHandle(kFirstFileHandle).ascii().toUtf8() + " up");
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
      e.where += " (" + shownValue(className);
      ctx.setObject(e.where + ")");
      ctx.setKey("class");
      const ClassBinding* binding = json::findClass(className);
      e.cls = odrxClassDictionary().getAt(OdString::fromUtf8(className));
      if (!binding || binding->abstract || !e.cls || !e.cls->constructor())
        ctx.fail("unknown class \"" + shownValue(className) + "\"");
      e.chain = json::chainOf(e.cls);
      Section belongs = json::sectionOf(e.chain);
      if (belongs != section)
        ctx.fail(shownValue(className) + " goes in \"" + (belongs == Section::kRecords ? "records" : "objects") + "\"");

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
        if (!field && k != "class" && k != "handle") ctx.fail("unknown key for " + shownValue(className));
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
      // The drawing may know no table class yet: then no object is a table.
      const OdRxClass* table = odrxClassDictionary().getAt(L"OdDbTable");
      const OdDbObject* target = d.host.tableEditorTable.objectUnopened();
      if (!table || !target || !target->isKindOf(table))
        ctx.fail("the table editor's target " + handleText(d.host.tableEditorTable) + " is a " +
                 (target && target->isA() ? target->isA()->name().toUtf8() : std::string("?")) + ", not a table");
      if (!v.contains("cells")) continue;
      const Json& cells = v.at("cells");
      if (!cells.is_array()) ctx.expected("an array of [row, column]", cells);
      for (const Json& c : cells) {
        long long row = 0, column = 0;
        if (!c.is_array() || c.size() != 2 || !json::integerFromJson(c[0], INT32_MIN, INT32_MAX, row) ||
            !json::integerFromJson(c[1], INT32_MIN, INT32_MAX, column))
          ctx.expected("[row, column] of 32-bit integers", c);
        d.host.tableEditorCells.emplace_back(static_cast<int>(row), static_cast<int>(column));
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

namespace {
// listed, then the ids of candidates of the section that listed lacks.
OdDbObjectIdArray listedThenOthers(const OdDbObjectIdArray& listed, const OdDbObjectIdArray& candidates,
                                   Section section) {
  OdDbObjectIdArray out = listed;
  std::unordered_set<std::uint64_t> seen;
  seen.reserve(listed.size());
  for (const OdDbObjectId& id : listed) seen.insert(id.getHandle());
  for (const OdDbObjectId& id : candidates)
    if (!seen.count(id.getHandle()) && isListedClass(id.objectUnopened(), section)) out.append(id);
  return out;
}
}  // namespace

OdDbObjectIdArray recordsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed) {
  return listedThenOthers(listed, db->allObjectIds(), Section::kRecords);
}

OdDbObjectIdArray objectsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed) {
  return listedThenOthers(listed, db->modelSpaceIds(), Section::kObjects);
}

Drawing loadDrawingJson(const std::string& text, const std::string& sourceName) {
  ensureSdk();
  Json doc = json::parseDrawingText(text, sourceName);
  // What slips past the keys' own checks is bad input too, never an escaping exception.
  try {
    return Loader(doc, sourceName).run();
  } catch (const Json::exception& e) {
    throw BadInput(sourceName + ": not a drawing the form can hold (" + shownValue(e.what(), 160) + ")");
  } catch (const OdError& e) {
    throw BadInput(sourceName + ": the drawing refuses it (" + shownValue(e.what(), 160) + ")");
  }
}

Drawing loadDrawingFile(const std::string& path) {
  if (path.empty()) throw BadInput("the drawing's file name is empty");
  const std::string shown = shownValue(path, 200);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw BadInput(shown + ": cannot open the drawing (" + std::strerror(errno) + ")");
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) throw BadInput(shown + ": a folder, not a drawing");
  auto tooLarge = [&] {
    return BadInput(shown + ": larger than a drawing file may be (" + std::to_string(json::kMaxDrawingBytes >> 20) +
                    " MB)");
  };
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > json::kMaxDrawingBytes) throw tooLarge();
  // Read in pieces up to the limit: a device or a pipe has no size to ask for, and may never end.
  std::string text;
  if (S_ISREG(st.st_mode)) text.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw BadInput(shown + ": cannot read the drawing (" + std::strerror(errno) + ")");
    if (n == 0) break;
    if (text.size() + static_cast<size_t>(n) > json::kMaxDrawingBytes) throw tooLarge();
    text.append(buffer, static_cast<size_t>(n));
  }
  return loadDrawingJson(text, path);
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

namespace {

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Writes text to path so that a failure part-way leaves path as it was: a temporary file in path's folder,
// written, synced and renamed over it. A link is written through; a device or a pipe is written as it is.
void writeFileSafely(const std::string& path, const std::string& text) {
  const std::string shown = shownValue(path, 200);
  auto fail = [&](const char* what) {
    return BadInput(shown + ": cannot write the drawing (" + what + ": " + std::strerror(errno) + ")");
  };
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw BadInput(shown + ": a folder, not a drawing file");
  if (exists && !S_ISREG(st.st_mode)) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) throw fail("open");
    bool written = writeAll(fd, text);
    int saved = errno;
    ::close(fd);
    errno = saved;
    if (!written) throw fail("write");
    return;
  }
  std::string target = path;
  if (exists) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = folder + "/." + name + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw fail("a temporary file in its folder");
  bool done = false;
  struct Cleanup {
    const std::string& temp;
    const bool& done;
    ~Cleanup() {
      if (!done) ::unlink(temp.c_str());
    }
  } cleanup{temp, done};
  TemporaryFileGuard interrupted(temp);
  // The new file takes the old one's permissions, or those a new file would have.
  mode_t mode = exists ? st.st_mode & 07777 : 0;
  if (!exists) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const char* step = nullptr;
  if (::fchmod(fd, mode) != 0)
    step = "permissions";
  else if (!writeAll(fd, text))
    step = "write";
  else if (::fsync(fd) != 0)
    step = "sync";
  int saved = errno;
  if (::close(fd) != 0 && !step) {
    step = "close";
    saved = errno;
  }
  if (!step && ::rename(temp.c_str(), target.c_str()) != 0) {
    step = "rename";
    saved = errno;
  }
  if (!step) interrupted.release();
  if (step) {
    errno = saved;
    throw fail(step);
  }
  done = true;
  // The rename itself is made durable by syncing the folder; a folder that cannot be synced loses nothing.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

void saveDrawingFile(const Drawing& drawing, const std::string& path) {
  if (path.empty()) throw BadInput("the output file name is empty");
  writeFileSafely(path, saveDrawingJson(drawing));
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
  if (id.isNull()) throw BadInput("unknown handle \"" + shownValue(handle) + "\"");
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
