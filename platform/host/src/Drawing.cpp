// The drawing file: loading in stages (header, handles, records, default records, objects, keys) and saving.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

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

// Whether two keys are the same text, compared in place: a load compares a key per value it reads, and most keys
// are short.
bool sameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
  // The first eight bytes and the last eight, which overlap for keys shorter than 16.
  std::uint64_t x, y, u, v;
  std::memcpy(&x, a.data(), 8);
  std::memcpy(&y, b.data(), 8);
  std::memcpy(&u, a.data() + n - 8, 8);
  std::memcpy(&v, b.data() + n - 8, 8);
  return x == y && u == v;
}

// The keys of a class along its chain in load order (the chain's classes root first, each class's keys in its
// table's order), and where each key is in that order.
struct ClassKeys {
  // The class name as messages show it.
  std::string shown;
  std::vector<const ClassBinding*> chain;
  std::vector<const json::FieldBinding*> fields;
  // Keyed by the bindings' own keys, which live as long as the program.
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> positions;
  using Found = std::pair<std::string_view, const std::vector<std::uint32_t>*>;
  // The keys of the class's last object in its order: objects of one class list their keys alike, so most are
  // found by a compare rather than a hash.
  mutable std::vector<Found> recent;
  // Set by a key find() met in another place than the last object had it.
  mutable bool moved = false;
  // How the last object's keys to load go in stage and load order (of how many keys of how many): an object that
  // lists the same keys in the same order loads them in the same order.
  mutable std::vector<std::uint32_t> dueOrder;
  mutable std::size_t dueOf = 0, dueKeys = 0;

  // Where the key at the ordinal'th place of an object's keys is in load order; null for a key of no binding.
  const std::vector<std::uint32_t>* find(std::string_view key, std::size_t ordinal) const {
    std::vector<Found>& r = recent;
    if (ordinal < r.size() && sameKey(r[ordinal].first, key)) return r[ordinal].second;
    moved = true;
    auto found = positions.find(key);
    if (found == positions.end()) return nullptr;
    if (ordinal >= r.size()) r.resize(ordinal + 1);
    r[ordinal] = {found->first, &found->second};
    return &found->second;
  }
};

unsigned stageBit(Stage s) {
  return 1u << static_cast<unsigned>(s);
}

// The objects' packed keys, in large blocks of their own, each returned to the system as soon as the objects
// packed in it have taken their keys: copies freed one by one left the heap too scattered for the model to reuse.
class PackedStore {
 public:
  struct Slot {
    std::uint32_t block = 0, size = 0;
    std::size_t offset = 0;
  };
  PackedStore() = default;
  PackedStore(const PackedStore&) = delete;
  PackedStore& operator=(const PackedStore&) = delete;
  ~PackedStore() {
    for (Block& b : m_blocks) release(b);
  }

  // The bytes, then tail at the next multiple of 8 from the slot's start (which is one too), in one slot.
  Slot put(std::string_view bytes, const void* tail = nullptr, std::size_t tailSize = 0) {
    const std::size_t size = tailSize ? tailAt(bytes.size()) + tailSize : bytes.size();
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < size + 7) {
      const std::size_t capacity = std::max(kBlockBytes, size);
      void* data = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (data == MAP_FAILED) throw std::bad_alloc();
      m_blocks.push_back({static_cast<char*>(data), capacity, 0, 0});
    }
    Block& b = m_blocks.back();
    b.used = tailAt(b.used);
    std::memcpy(b.data + b.used, bytes.data(), bytes.size());
    if (tailSize) std::memcpy(b.data + b.used + tailAt(bytes.size()), tail, tailSize);
    Slot s{static_cast<std::uint32_t>(m_blocks.size() - 1), static_cast<std::uint32_t>(bytes.size()), b.used};
    b.used += size;
    ++b.live;
    return s;
  }
  // Where a slot's tail begins after its bytes.
  static std::size_t tailAt(std::size_t bytes) { return (bytes + 7) & ~std::size_t(7); }
  const char* tail(const Slot& s) const { return m_blocks[s.block].data + s.offset + tailAt(s.size); }
  std::string_view view(const Slot& s) const { return {m_blocks[s.block].data + s.offset, s.size}; }
  // The slot's object is done with it; the block's last object frees it.
  void drop(const Slot& s) {
    Block& b = m_blocks[s.block];
    if (--b.live > 0) return;
    if (s.block + 1 == m_blocks.size())
      b.used = 0;
    else
      release(b);
  }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t(4) << 20;
  struct Block {
    char* data;
    std::size_t capacity, used, live;
  };
  static void release(Block& b) {
    if (b.data) ::munmap(b.data, b.capacity);
    b.data = nullptr;
  }
  std::vector<Block> m_blocks;
};

struct Entry {
  Section section;
  std::size_t index;
  OdRxClass* cls;
  const ClassKeys* keys;
  OdDbHandle handle;
  bool handleGiven;
  // The stages the object has keys for, and the object's keys, packed until their last stage.
  unsigned stages;
  PackedStore::Slot packed;
  // How many of the object's keys are to load: kept after its packed keys, in stage and then load order.
  std::uint32_t dueCount;
  OdDbObjectPtr object;
};

// A key's value to load into one binding: where the value is in its object's packed keys.
struct DueKey {
  std::uint32_t position;  // in the class's load order
  std::uint32_t offset, size;
  Stage stage;
};

const char* sectionKey(Section s) {
  return s == Section::kRecords ? "records" : "objects";
}

// "objects[1] (OdDbLine, handle 2A)".
std::string entryName(const void* entry) {
  const Entry& e = *static_cast<const Entry*>(entry);
  std::string w = std::string(sectionKey(e.section)) + "[" + std::to_string(e.index) + "] (" + e.keys->shown;
  if (e.handleGiven) w += ", handle " + e.handle.ascii().toUtf8();
  return w + ")";
}

// An element of "records" or "objects" as far as it is read: "objects[1]", "objects[1] (OdDbLine)",
// "objects[1] (OdDbLine, handle 2A)".
struct ElementName {
  const std::string* section;
  std::size_t index;
  std::string_view className;
  const OdDbHandle* handle;
};

std::string elementName(const void* element) {
  const ElementName& n = *static_cast<const ElementName*>(element);
  std::string w = *n.section + "[" + std::to_string(n.index) + "]";
  if (n.className.data() == nullptr) return w;
  w += " (" + shownValue(std::string(n.className));
  if (n.handle) w += ", handle " + n.handle->ascii().toUtf8();
  return w + ")";
}

// Who gave a handle, kept small as every handle of the file has one, and named only for a message:
// "objects[3] (OdDbLine, handle 2A)", and ", key \"vertices\"" after it for a sub-object's handle.
struct HandleOwner {
  Section section;
  std::uint32_t index;
  const ClassKeys* keys;
  // The object's own handle, 0 when it gives none, and the key of a sub-object's handle.
  std::uint64_t handle;
  const std::string* key;
};

// Reads the file as the parser hands it out: each element of "records" and "objects" is checked and planned
// as it comes and kept packed, so that no document of the whole file is ever built.
class Loader : public json::DrawingSink {
 public:
  explicit Loader(const std::string& source)
      : m_source(source), m_db(OdDbDatabase::createObject(false)), m_ctx(m_db.get(), source) {}
  void member(const std::string& key, Json&& value) override;
  void element(const std::string& key, std::size_t index, std::string_view packed,
               const std::vector<json::PackedMember>* members) override;
  Drawing finish();

 private:
  const ClassKeys& keysOf(OdRxClass* cls);
  void header(const Json& h, Stage stage);
  void create(Entry& e);
  void apply(Entry& e, Stage stage);
  void orderDue(const ClassKeys& keys, std::size_t members);
  void hostState(Drawing& d, LoadContext& ctx);

  std::string m_source;
  OdDbDatabasePtr m_db;
  LoadContext m_ctx;
  PackedStore m_packed;
  // What a class name of the file stands for, found once per name.
  struct ClassOfName {
    OdRxClass* cls;
    const ClassKeys* keys;
  };
  std::unordered_map<std::string, ClassOfName> m_classes;
  std::string m_name;
  ElementName m_element{};
  OdDbHandle m_elementHandle;
  std::vector<DueKey> m_due, m_dueScratch;
  std::vector<OdDbHandle> m_handles;
  std::vector<Entry> m_entries;
  // Hashed: every handle of the file is checked here.
  std::unordered_map<std::uint64_t, HandleOwner> m_given;
  std::uint64_t m_lastGiven = 0;
  Json m_host;
  bool m_hasHost = false;
  // The header's references to records load once the records are there.
  Json m_header;
};

const ClassKeys& Loader::keysOf(OdRxClass* cls) {
  // Kept from load to load, as the bindings are: a class's keys are worked out once per thread, not per file.
  thread_local std::unordered_map<const OdRxClass*, std::unique_ptr<ClassKeys>> kept;
  std::unique_ptr<ClassKeys>& k = kept[cls];
  // The chain is the class's own: a class unregistered and another made where it was is worked out afresh.
  std::vector<const ClassBinding*> chain = json::chainOf(cls);
  if (k && k->chain == chain) return *k;
  k = std::make_unique<ClassKeys>();
  k->shown = shownValue(cls->name().toUtf8());
  k->chain = std::move(chain);
  for (const ClassBinding* b : k->chain)
    for (const auto& f : b->fields) {
      k->positions[f.key].push_back(static_cast<std::uint32_t>(k->fields.size()));
      k->fields.push_back(&f);
    }
  return *k;
}

void Loader::member(const std::string& key, Json&& value) {
  LoadContext& ctx = m_ctx;
  ctx.setObject("top level");
  if (key.empty()) throw BadInput(m_source + ": expected a JSON object at the top level");
  if (key == "header") {
    header(value, Stage::kFields);
    m_header = std::move(value);
  } else if (key == "records" || key == "objects") {
    // The elements came one by one; an array arrives here empty.
    ctx.setKey(key);
    if (!value.is_array()) ctx.expected("an array of objects", value);
  } else if (key == "host") {
    m_host = std::move(value);
    m_hasHost = true;
  } else {
    ctx.setKey(key);
    ctx.fail("unknown key");
  }
}

void Loader::header(const Json& h, Stage stage) {
  LoadContext& ctx = m_ctx;
  ctx.setObject("header");
  if (!h.is_object()) ctx.expected("an object", h);
  for (const auto& item : h.items()) {
    if (stage == Stage::kLate) break;  // checked with the first stage
    bool known = false;
    for (const auto& f : json::headerFields()) known = known || f.key == item.key();
    if (!known) {
      ctx.setKey(item.key());
      ctx.fail("unknown key");
    }
  }
  for (const auto& f : json::headerFields()) {
    if ((f.stage == Stage::kLate) != (stage == Stage::kLate)) continue;
    auto it = h.find(f.key);
    if (it == h.end()) continue;
    ctx.setKey(f.key);
    f.load(*m_db, *it, ctx);
  }
}

std::string ownerText(const HandleOwner& o) {
  std::string w = std::string(sectionKey(o.section)) + "[" + std::to_string(o.index) + "] (" + o.keys->shown;
  if (o.handle) w += ", handle " + OdDbHandle(o.handle).ascii().toUtf8();
  w += ")";
  if (o.key) w += ", key \"" + *o.key + "\"";
  return w;
}

// A handle the file gives: none of those kept for the tables and dictionaries, and no handle twice.
void reserve(std::unordered_map<std::uint64_t, HandleOwner>& given, const OdDbDatabase& db, OdDbHandle h,
             const HandleOwner& owner, LoadContext& ctx) {
  if (h == 0) ctx.fail("handle 0 is the null id");
  if (h < kFirstFileHandle || db.isHandleUsed(h))
    ctx.fail("handle " + h.ascii().toUtf8() + " is kept for the drawing's own tables; a file gives handles from " +
             OdDbHandle(kFirstFileHandle).ascii().toUtf8() + " up");
  // Found once for the check and the insert: every handle of the file passes here.
  auto [used, fresh] = given.try_emplace(h, owner);
  if (!fresh) ctx.fail("handle " + h.ascii().toUtf8() + " is also given to " + ownerText(used->second));
}

// The object's keys to load, gathered in m_dueScratch in the order the object lists them, into m_due in stage and
// then load order, so that a stage reads its keys in one run; they are kept with the object's packed keys.
void Loader::orderDue(const ClassKeys& keys, std::size_t members) {
  const std::vector<DueKey>& d = m_dueScratch;
  if (keys.moved || keys.dueOf != members || keys.dueKeys != d.size()) {
    keys.dueOrder.resize(d.size());
    for (std::uint32_t i = 0; i < d.size(); ++i) keys.dueOrder[i] = i;
    std::sort(keys.dueOrder.begin(), keys.dueOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
      return d[a].stage != d[b].stage ? d[a].stage < d[b].stage : d[a].position < d[b].position;
    });
    keys.dueOf = members;
    keys.dueKeys = d.size();
  }
  for (std::uint32_t i : keys.dueOrder) m_due.push_back(d[i]);
}

void Loader::element(const std::string& key, std::size_t index, std::string_view packed,
                     const std::vector<json::PackedMember>* given) {
  LoadContext& ctx = m_ctx;
  const Section section = key == "records" ? Section::kRecords : Section::kObjects;
  // Kept past the call: the context names the element by it until the next one.
  ElementName& name = m_element;
  name = {&key, index, {}, nullptr};
  ctx.setObject(&elementName, &name);
  if (!given) ctx.expected("an object", json::unpackJson(packed.data(), packed.size()));
  const std::vector<json::PackedMember>& members = *given;
  auto find = [&](std::string_view k) {
    return std::find_if(members.begin(), members.end(), [&](const json::PackedMember& m) { return m.key == k; });
  };
  ctx.setKey("class");
  auto classIt = find("class");
  std::string_view classText;
  if (classIt == members.end() || !classIt->text(classText)) ctx.fail("every object needs its SDK class name");
  m_name.assign(classText.data(), classText.size());
  name.className = m_name;
  ctx.setObject(&elementName, &name);
  ctx.setKey("class");
  auto known = m_classes.find(m_name);
  if (known == m_classes.end()) {
    const ClassBinding* binding = json::findClass(m_name);
    OdRxClass* cls = odrxClassDictionary().getAt(OdString::fromUtf8(m_name));
    if (!binding || binding->abstract || !cls || !cls->constructor())
      ctx.fail("unknown class \"" + shownValue(m_name) + "\"");
    known = m_classes.emplace(m_name, ClassOfName{cls, &keysOf(cls)}).first;
  }
  OdRxClass* cls = known->second.cls;
  const ClassKeys& keys = *known->second.keys;
  Section belongs = json::sectionOf(keys.chain);
  if (belongs != section)
    ctx.fail(shownValue(m_name) + " goes in \"" + (belongs == Section::kRecords ? "records" : "objects") + "\"");

  Entry e{section, index, cls, &keys, OdDbHandle(), false, 0, {}, 0, nullptr};
  auto handleIt = find("handle");
  if (handleIt != members.end()) {
    ctx.setKey("handle");
    OdDbHandle h;
    if (!json::packedHandle(handleIt->value, h) || h.isNull()) ctx.fail("expected a hexadecimal handle other than 0");
    e.handle = h;
    e.handleGiven = true;
    reserve(m_given, *m_db, h, {section, static_cast<std::uint32_t>(index), &keys, h, nullptr}, ctx);
    m_lastGiven = std::max<std::uint64_t>(m_lastGiven, h);
    m_elementHandle = h;
    name.handle = &m_elementHandle;
  }
  ctx.setObject(&elementName, &name);
  keys.moved = false;
  m_dueScratch.clear();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const json::PackedMember& m = members[i];
    if (m.key == "class" || m.key == "handle") continue;
    const std::vector<std::uint32_t>* found = keys.find(m.key, i);
    if (!found) {
      ctx.setKey(m.key);
      ctx.fail("unknown key for " + shownValue(m_name));
    }
    // The most derived class's binding names the key's handles, as it loads last.
    const json::FieldBinding* field = keys.fields[found->back()];
    ctx.setBoundKey(field->key);
    const auto offset = static_cast<std::uint32_t>(m.value.data() - packed.data());
    for (std::uint32_t p : *found) {
      const Stage stage = keys.fields[p]->stage;
      e.stages |= stageBit(stage);
      m_dueScratch.push_back({p, offset, static_cast<std::uint32_t>(m.value.size()), stage});
    }
    if (field->handles) {
      // Read packed where the binding can; what it cannot read, or would refuse, goes the JSON way.
      std::vector<OdDbHandle>& handles = m_handles;
      if (!field->handlesPacked || !field->handlesPacked(m.value, handles))
        handles = field->handles(json::unpackJson(m.value.data(), m.value.size()), ctx);
      for (OdDbHandle h : handles)
        reserve(m_given, *m_db, h, {section, static_cast<std::uint32_t>(index), &keys, e.handle, &field->key}, ctx);
      for (OdDbHandle h : handles) m_lastGiven = std::max<std::uint64_t>(m_lastGiven, h);
    }
  }
  m_due.clear();
  orderDue(keys, members.size());
  e.dueCount = static_cast<std::uint32_t>(m_due.size());
  if (e.stages) e.packed = m_packed.put(packed, m_due.data(), m_due.size() * sizeof(DueKey));
  m_entries.push_back(std::move(e));
}

Drawing Loader::finish() {
  LoadContext& ctx = m_ctx;
  // Objects without a handle take the free ones in file order.
  std::uint64_t next = kFirstFileHandle;
  std::uint64_t last = m_lastGiven;
  for (Entry& e : m_entries) {
    if (e.handleGiven) continue;
    while (m_given.count(next)) ++next;
    e.handle = OdDbHandle(next++);
    last = std::max<std::uint64_t>(last, e.handle);
  }

  // What the drawing makes itself (default records, dictionaries, fields, vertices the file gives no handle)
  // comes after everything the file names, so it takes none of its handles.
  m_db->setHandseed(OdDbHandle(std::max<std::uint64_t>({m_db->handseed(), last + 1, kFirstFileHandle})));
  for (Entry& e : m_entries)
    if (e.section == Section::kRecords) create(e);
  m_db->ensureDefaultRecords();
  // New entities take the header's current layer and linetype, so these resolve before the entities exist.
  if (m_header.is_object()) header(m_header, Stage::kLate);
  for (Entry& e : m_entries)
    if (e.section == Section::kObjects) create(e);

  // Entities refuse changes while their layer is locked, so they take their keys before the records do.
  ctx.keepNames(true);
  for (Section s : {Section::kObjects, Section::kRecords})
    for (Entry& e : m_entries)
      if (e.section == s) apply(e, Stage::kFields);
  ctx.keepNames(false);
  for (Entry& e : m_entries) apply(e, Stage::kLate);

  Drawing d;
  d.db = m_db;
  if (m_hasHost) hostState(d, ctx);
  OdDbObjectIdArray records, objects;
  for (const Entry& e : m_entries) (e.section == Section::kRecords ? records : objects).append(e.object->objectId());
  d.records = recordsOf(m_db.get(), records);
  d.objects = objectsOf(m_db.get(), objects);
  return d;
}

void Loader::create(Entry& e) {
  LoadContext& ctx = m_ctx;
  ctx.setObject(&entryName, &e);
  OdRxObjectPtr made = e.cls->create();
  e.object = OdDbObject::cast(made.get());
  if (e.object.isNull()) ctx.fail("the SDK cannot create a " + e.cls->name().toUtf8());
  apply(e, Stage::kIdentity);
  ctx.setObject(&entryName, &e);
  json::PlaceFn place = json::placeOf(e.keys->chain);
  try {
    place(e.object.get(), e.handle, ctx);
  } catch (const OdError& err) {
    ctx.fail(std::string("the drawing refuses the object (") + err.what() + ")");
  }
}

// The object's keys of one stage, in load order.
void Loader::apply(Entry& e, Stage stage) {
  if (!(e.stages & stageBit(stage))) return;
  LoadContext& ctx = m_ctx;
  ctx.setObject(&entryName, &e);
  const std::string_view packed = m_packed.view(e.packed);
  const DueKey* due = reinterpret_cast<const DueKey*>(m_packed.tail(e.packed));
  const DueKey* end = due + e.dueCount;
  while (due != end && due->stage < stage) ++due;
  for (; due != end && due->stage == stage; ++due) {
    const json::FieldBinding& f = *e.keys->fields[due->position];
    const std::string_view value = packed.substr(due->offset, due->size);
    ctx.setBoundKey(f.key);
    if (f.loadPacked && f.loadPacked(*e.object, value, ctx)) continue;
    f.load(*e.object, json::unpackJson(value.data(), value.size()), ctx);
  }
  e.stages &= ~stageBit(stage);
  // The values were read from the slot: only after the object's last stage may its block go.
  if (!e.stages) m_packed.drop(e.packed);
}

void Loader::hostState(Drawing& d, LoadContext& ctx) {
  const Json& h = m_host;
  ctx.setObject("host");
  if (!h.is_object()) ctx.expected("an object", h);
  for (const auto& item : h.items()) {
    const std::string& k = item.key();
    ctx.setKey(k);
    const Json& v = item.value();
    if (k == "paletteTileForm") {
      d.host.paletteTileForm = json::BoolCodec().load(v, ctx);
    } else if (k == "plotStyleTables") {
      for (const OdString& name : json::StringListCodec().load(v, ctx)) d.host.plotStyleTables.push_back(name);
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
    } else if (k == "messageBoxAnswers") {
      if (!v.is_array()) ctx.expected("an array of integers", v);
      for (const Json& a : v) {
        long long answer = 0;
        if (!json::integerFromJson(a, INT32_MIN, INT32_MAX, answer)) ctx.expected("a 32-bit integer", a);
        d.host.messageBoxAnswers.push_back(static_cast<int>(answer));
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

// What the file writes of each class, found once per class.
struct SavedClass {
  std::string name;
  std::vector<const ClassBinding*> chain;
};

}  // namespace

namespace {
// listed, then the ids of candidates of the section that listed lacks.
OdDbObjectIdArray listedThenOthers(const OdDbObjectIdArray& listed, const OdDbObjectIdArray& candidates,
                                   Section section) {
  OdDbObjectIdArray out = listed;
  // Sorted rather than hashed: no node per handle to make and free.
  std::vector<std::uint64_t> seen;
  seen.reserve(listed.size());
  for (const OdDbObjectId& id : listed) seen.push_back(id.getHandle());
  std::sort(seen.begin(), seen.end());
  // Whether a class is listed is asked once per class, not per object, and first: most of the drawing's objects
  // are of the other section or of none (vertices), and runs of them are of one class.
  std::unordered_map<const OdRxClass*, bool> listedClass;
  const OdRxClass* lastClass = nullptr;
  bool lastListed = false;
  for (const OdDbObjectId& id : candidates) {
    const OdDbObject* o = id.objectUnopened();
    if (!o) continue;
    if (o->isA() != lastClass) {
      auto [it, fresh] = listedClass.emplace(o->isA(), false);
      if (fresh) it->second = isListedClass(o, section);
      lastClass = o->isA();
      lastListed = it->second;
    }
    if (lastListed && !std::binary_search(seen.begin(), seen.end(), std::uint64_t(id.getHandle()))) out.append(id);
  }
  return out;
}
}  // namespace

OdDbObjectIdArray recordsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed) {
  return listedThenOthers(listed, db->allObjectIds(), Section::kRecords);
}

OdDbObjectIdArray objectsOf(OdDbDatabase* db, const OdDbObjectIdArray& listed) {
  return listedThenOthers(listed, db->modelSpaceIds(), Section::kObjects);
}

namespace {

// Loads what fast hands the loader, or, where fast is unsure of the text, what parse hands a loader afresh.
Drawing loadWith(const std::string& sourceName, const std::function<bool(Loader&)>& fast,
                 const std::function<void(Loader&)>& parse) {
  // What slips past the keys' own checks is bad input too, never an escaping exception.
  try {
    {
      Loader loader(sourceName);
      if (fast(loader)) return loader.finish();
    }
    Loader loader(sourceName);
    parse(loader);
    return loader.finish();
  } catch (const Json::exception& e) {
    throw BadInput(sourceName + ": not a drawing the form can hold (" + shownValue(e.what(), 160) + ")");
  } catch (const OdError& e) {
    throw BadInput(sourceName + ": the drawing refuses it (" + shownValue(e.what(), 160) + ")");
  }
}

// Loads text; owned, when given, is text itself, freed once parsed.
Drawing loadText(const std::string& text, const std::string& sourceName, std::string* owned) {
  ensureSdk();
  auto freeText = [&] {
    if (owned) std::string().swap(*owned);
  };
  return loadWith(
      sourceName,
      [&](Loader& loader) {
        if (!json::streamDrawingTextFast(text, loader)) return false;
        freeText();
        return true;
      },
      [&](Loader& loader) {
        json::streamDrawingText(text, sourceName, loader);
        freeText();
      });
}

}  // namespace

Drawing loadDrawingJson(const std::string& text, const std::string& sourceName) {
  return loadText(text, sourceName, nullptr);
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
  auto tooLarge = [&] { return BadInput(shown + ": " + json::tooLargeText()); };
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > json::maxDrawingBytes()) throw tooLarge();
  if (S_ISREG(st.st_mode)) {
    ensureSdk();
    return loadWith(
        path, [&](Loader& loader) { return json::streamDrawingFileFast(fd, loader); },
        [&](Loader& loader) {
          if (::lseek(fd, 0, SEEK_SET) != 0)
            throw BadInput(shown + ": cannot read the drawing (" + std::strerror(errno) + ")");
          json::streamDrawingFile(fd, path, loader);
        });
  }
  // Read in pieces up to the limit: a device or a pipe has no size to ask for, and may never end.
  std::string text;
  if (S_ISREG(st.st_mode)) text.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw BadInput(shown + ": cannot read the drawing (" + std::strerror(errno) + ")");
    if (n == 0) break;
    if (text.size() + static_cast<size_t>(n) > json::maxDrawingBytes()) throw tooLarge();
    text.append(buffer, static_cast<size_t>(n));
  }
  return loadText(text, path, &text);
}

namespace {

// Writes the drawing's text in pieces, object by object and one object a line, every value compact: a saved file
// stays near the size of what it holds, and a save never builds the document of the whole drawing. A text that
// would pass the load limit is refused before its last piece, so that no save writes a file that cannot load.
class DrawingWriter {
 public:
  using Sink = std::function<void(const std::string&)>;
  // built: each object's text dumped from its JSON value, as the direct writing must give it.
  DrawingWriter(const std::string& target, Sink sink, bool built = false)
      : m_target(target), m_sink(std::move(sink)), m_built(built) {}

  void write(const Drawing& drawing) {
    OdDbDatabase* db = drawing.db.get();
    SaveContext ctx(db);
    Json header = Json::object();
    for (const auto& f : json::headerFields()) header[f.key] = f.save(*db, ctx);
    put("{\"header\":");
    put(header);
    put(",\n\"records\":[");
    objects(recordsOf(db, drawing.records), ctx);
    put("],\n\"objects\":[");
    objects(objectsOf(db, drawing.objects), ctx);
    Json editor = nullptr;
    if (!drawing.host.tableEditorTable.isNull()) {
      Json cells = Json::array();
      for (const auto& c : drawing.host.tableEditorCells) cells.push_back(Json::array({c.first, c.second}));
      editor = Json{{"table", handleText(drawing.host.tableEditorTable)}, {"cells", cells}};
    }
    put("],\n\"host\":");
    Json tables = Json::array();
    for (const OdString& name : drawing.host.plotStyleTables) tables.push_back(name.toUtf8());
    Json host{{"tableEditor", editor}, {"paletteTileForm", drawing.host.paletteTileForm}, {"plotStyleTables", tables}};
    if (!drawing.host.messageBoxAnswers.empty()) host["messageBoxAnswers"] = drawing.host.messageBoxAnswers;
    put(host);
    put("}\n");
    flush();
  }

 private:
  void objects(const OdDbObjectIdArray& ids, SaveContext& ctx) {
    for (size_t i = 0; i < ids.size(); ++i) {
      put(i ? ",\n" : "\n");
      if (m_built)
        put(saveObject(ids[i], ctx));
      else
        putObject(ids[i], ctx);
    }
    if (!ids.isEmpty()) put("\n");
  }
  // The object's text written straight into the buffer, and counted as one piece.
  void putObject(const OdDbObjectId& id, SaveContext& ctx) {
    OdDbObjectPtr o = id.openObject(OdDb::kForRead, true);
    const SavedClass& c = savedClass(o->isA());
    const std::size_t start = m_buffer.size();
    json::writeObject(m_buffer, *o, c.chain, ctx, {{"class", c.name}, {"handle", handleText(id)}});
    counted(m_buffer.size() - start);
  }
  const SavedClass& savedClass(const OdRxClass* cls) {
    std::unique_ptr<SavedClass>& c = m_classes[cls];
    if (!c) c.reset(new SavedClass{cls->name().toUtf8(), json::chainOf(cls)});
    return *c;
  }
  void put(const Json& j) { putText(j.dump(-1, ' ', false, Json::error_handler_t::replace)); }
  void put(const char* text) { putText(text); }
  void putText(const std::string& text) {
    counted(text.size());
    m_buffer += text;
    if (m_buffer.size() >= (1u << 16)) flush();
  }
  // A piece of size more: refused before it is handed on when the text would pass the load limit.
  void counted(std::size_t size) {
    m_size += size;
    if (m_size > json::maxDrawingBytes())
      throw BadInput(m_target + ": not saved: the drawing's text would be " + json::tooLargeText() +
                     ", and would not load again");
  }
  void flush() {
    if (!m_buffer.empty()) m_sink(m_buffer);
    m_buffer.clear();
  }

  std::string m_target;
  Sink m_sink;
  bool m_built;
  std::string m_buffer;
  std::size_t m_size = 0;
  std::unordered_map<const OdRxClass*, std::unique_ptr<SavedClass>> m_classes;
};

}  // namespace

std::string saveDrawingJson(const Drawing& drawing) {
  std::string out;
  DrawingWriter("the drawing", [&](const std::string& piece) { out += piece; }).write(drawing);
  return out;
}

std::string saveDrawingJsonBuilt(const Drawing& drawing) {
  std::string out;
  DrawingWriter(
      "the drawing", [&](const std::string& piece) { out += piece; }, true)
      .write(drawing);
  return out;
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

// Writes the drawing's text to fd as it is made; false when a write fails (errno tells why).
bool writeDrawing(int fd, const Drawing& drawing, const std::string& shown) {
  bool ok = true;
  DrawingWriter(shown, [&](const std::string& piece) {
    if (ok) ok = writeAll(fd, piece);
  }).write(drawing);
  return ok;
}

// Writes the drawing to path so that a failure part-way leaves path as it was: a temporary file in path's folder,
// written, synced and renamed over it. A link is written through; a device or a pipe is written as it is, once
// the whole text is made.
void writeFileSafely(const std::string& path, const Drawing& drawing) {
  const std::string shown = shownValue(path, 200);
  auto fail = [&](const char* what) {
    return BadInput(shown + ": cannot write the drawing (" + what + ": " + std::strerror(errno) + ")");
  };
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw BadInput(shown + ": a folder, not a drawing file");
  if (exists && !S_ISREG(st.st_mode)) {
    const std::string text = saveDrawingJson(drawing);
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
  // An interrupt between making the temporary file and guarding it would leave the file behind: it waits until the
  // guard's handlers are in place, which then remove the file.
  InterruptsHeld held;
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
  held.release();
  // The new file takes the old one's permissions, or those a new file would have.
  mode_t mode = exists ? st.st_mode & 07777 : 0;
  if (!exists) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const char* step = nullptr;
  if (::fchmod(fd, mode) != 0) {
    step = "permissions";
  } else {
    bool written = false;
    try {
      written = writeDrawing(fd, drawing, shown);
    } catch (...) {
      ::close(fd);
      throw;
    }
    if (!written)
      step = "write";
    else if (::fsync(fd) != 0)
      step = "sync";
  }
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
  writeFileSafely(path, drawing);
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
