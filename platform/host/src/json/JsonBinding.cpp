/*
 * Turns database objects into JSON and back through tables of field bindings held in one
 * process-wide registry. A class becomes a chain of bindings, base first, and the writers and
 * loaders walk the fields of that chain. SaveContext keeps the key list worked out for each chain;
 * LoadContext carries the key being read, so that a bad value throws BadInput with its place
 * named. Loading takes parsed Json or packed bytes: a packed reader that returns false has not
 * reported an error, and the value can still go the Json way, which words the message.
 */
#include "JsonBinding.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "DbDictionary.h"
#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"
#include "VnHostText.h"

namespace vnhost::json {

namespace {

// Map nodes stay where they are, so the pointers findClass gives out survive later registrations.
// The map sorts by name, hence the separate list that keeps registration order.
struct Registry {
  std::map<std::string, ClassBinding> classes;
  std::vector<std::string> order;
  std::vector<FieldBinding> header;
};

// Built on first use: the registrations run from static initialisers in any order.
Registry& registry() {
  static Registry r;
  return r;
}

// What was found instead, as a message says it.
std::string jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string: {
      return "the string \"" + shownValue(j.get_ref<const std::string&>(), 40) + "\"";
    }
    case Json::value_t::array:
      return "an array of " + std::to_string(j.size());
    case Json::value_t::object:
      return "an object";
    default:
      return "another JSON value";
  }
}

// Callers take null as "records of this class cannot be found by name" and fall back to handles.
OdDbSymbolTable* tableFor(OdDbDatabase* db, const OdRxClass* cls) {
  if (!db || !cls) return nullptr;
  OdDbObjectId tableId = db->tableIdForRecordClass(cls);
  return static_cast<OdDbSymbolTable*>(tableId.objectUnopened());
}

}  // namespace

// The name is copied before binding is moved from, as it is still needed as the map key.
// Registering a name again replaces the binding but adds nothing to order, so allClasses lists the
// class once.
ClassRegistration::ClassRegistration(ClassBinding binding) {
  Registry& r = registry();
  std::string name = binding.className;
  if (!r.classes.count(name)) r.order.push_back(name);
  r.classes[name] = std::move(binding);
}

// Several registrations add up. Unlike classes, a header key given twice is not replaced: both
// bindings stay in the list.
HeaderRegistration::HeaderRegistration(std::vector<FieldBinding> fields) {
  for (auto& f : fields) registry().header.push_back(std::move(f));
}

const ClassBinding* findClass(const std::string& name) {
  const auto& c = registry().classes;
  auto it = c.find(name);
  return it == c.end() ? nullptr : &it->second;
}

// Climbs from cls to the root and inserts each binding at the front, so the base comes first and
// cls last. Unregistered classes are left out: for C derived from B derived from A, with B
// unregistered, the chain is {A, C}. A null cls gives an empty chain.
std::vector<const ClassBinding*> chainOf(const OdRxClass* cls) {
  std::vector<const ClassBinding*> chain;
  for (const OdRxClass* c = cls; c; c = c->myParent())
    if (const ClassBinding* b = findClass(c->name().toUtf8())) chain.insert(chain.begin(), b);
  return chain;
}

// Searches from the most derived end, so a class's own section overrides those of its parents.
// kInherit comes back only if no class in the chain names a section.
Section sectionOf(const std::vector<const ClassBinding*>& chain) {
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->section != Section::kInherit) return (*it)->section;
  return Section::kInherit;
}

// dictId must be the id of a dictionary. Both name checks throw before addOdDbObject runs, so an
// object with a missing or repeated name never enters the database.
OdDbObjectId placeInDictionary(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx,
                               const OdDbObjectId& dictId, const OdString& name, const char* what) {
  auto* dict = static_cast<OdDbDictionary*>(dictId.objectUnopened());
  ctx.setKey("name");
  if (name.isEmpty()) ctx.fail(std::string("every ") + what + " needs a name");
  if (dict->has(name)) ctx.fail(std::string("another ") + what + " is named \"" + name.toUtf8() + "\"");
  return dict->setAt(name, ctx.db()->addOdDbObject(object, dictId, handle));
}

// Finds the entry or creates it, so later calls with the same name get the same dictionary. A new
// one joins the database first, owned by the root dictionary, because setAt needs its id.
OdDbObjectId namedDictionary(OdDbDatabase* db, const wchar_t* name) {
  auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
  OdDbObjectId id = nod->getAt(name);
  if (id.isNull()) {
    OdDbDictionaryPtr dict = OdDbDictionary::createObject();
    id = nod->setAt(name, db->addOdDbObject(dict.get(), nod->objectId()));
  }
  return id;
}

// An object whose owner is not a dictionary gets an empty name, not an error.
OdString nameInOwnerDictionary(const OdDbObject& object) {
  const auto* owner = OdDbDictionary::cast(object.ownerId().objectUnopened()).get();
  return owner ? owner->nameAt(object.objectId()) : OdString();
}

namespace {
// Names read before their objects are placed.
std::map<const OdRxObject*, OdString>& pendingNames() {
  // The key is the object's address, so takeDictionaryName has to collect the entry while that
  // object still exists.
  static std::map<const OdRxObject*, OdString> names;
  return names;
}
}  // namespace

// Saving asks the owner for the name, but an object being loaded has no owner yet, so the setter
// parks the name in pendingNames. kIdentity makes the loaders handle it ahead of the ordinary and
// late keys.
FieldBinding dictionaryNameKey() {
  return text<OdDbObject>(
      "name", [](const OdDbObject& o) { return nameInOwnerDictionary(o); },
      [](OdDbObject& o, const OdString& name) { pendingNames()[&o] = name; }, Stage::kIdentity);
}

// Removes the entry as it hands it over, so a second call for the same object gives an empty
// string. So does an object whose JSON had no name, and placeInDictionary refuses an empty name.
OdString takeDictionaryName(const OdRxObject* object) {
  auto found = pendingNames().find(object);
  if (found == pendingNames().end()) return OdString();
  OdString name = found->second;
  pendingNames().erase(found);
  return name;
}

// The most derived class with a place function wins. The result is empty if no class in the chain
// has one, so test it before calling it.
PlaceFn placeOf(const std::vector<const ClassBinding*>& chain) {
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->place) return (*it)->place;
  return PlaceFn();
}

// A chain of at most one binding, for writing or loading a class's own keys without those of its
// parents. An unregistered name gives an empty chain.
std::vector<const ClassBinding*> ownKeysOf(const char* className) {
  const ClassBinding* b = findClass(className);
  return b ? std::vector<const ClassBinding*>{b} : std::vector<const ClassBinding*>{};
}

const std::vector<FieldBinding>& headerFields() {
  return registry().header;
}

// at() finds each name because ClassRegistration enters it in both order and classes. Abstract
// classes are skipped.
std::vector<const ClassBinding*> allClasses() {
  std::vector<const ClassBinding*> out;
  for (const auto& name : registry().order) {
    const ClassBinding& b = registry().classes.at(name);
    if (!b.abstract) out.push_back(&b);
  }
  return out;
}

// A field whose present test says no is left out altogether. Values are assigned by key, so where
// two classes bind the same key, the field later in savedKeys order decides the value.
Json saveKeys(const OdRxObject& object, const std::vector<const ClassBinding*>& chain, SaveContext& ctx) {
  Json j = Json::object();
  for (const FieldBinding* f : ctx.savedKeys(chain).fields)
    if (!f->present || f->present(object)) j[f->key] = f->save(object, ctx);
  return j;
}

// A missing nested object becomes null, so that the key already written before it still gets a
// value.
void writeNestedKeys(std::string& out, const OdRxObject* object, const std::vector<const ClassBinding*>& chain,
                     SaveContext& ctx) {
  if (object)
    writeObject(out, *object, chain, ctx);
  else
    out += "null";
}

// sep also records progress: it stays '[' until a record is written and is ',' from then on. Ids
// that are skipped therefore leave no stray comma, and if none is written the closing test still
// yields "[]". A null only lets records of any class through.
void writeRecords(std::string& out, const OdDbObjectIdArray& ids, const std::vector<const ClassBinding*>& chain,
                  SaveContext& ctx, const OdRxClass* only) {
  char sep = '[';
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr r = id.openObject(OdDb::kForRead, true);
    if (r.isNull() || (only && !r->isKindOf(only))) continue;
    out += sep;
    writeObject(out, *r, chain, ctx, {{"handle", handleText(id)}});
    sep = ',';
  }
  if (sep == '[') out += '[';
  out += ']';
}

// Works out the keys of a chain once and then returns the stored result. The last binding picks
// the bucket, but the whole chain is compared, because {C} from ownKeysOf and {A, C} from chainOf
// share a bucket and have different keys. Each entry sits behind a unique_ptr, so references
// already returned stay good when the bucket grows.
const SavedKeys& SaveContext::savedKeys(const std::vector<const ClassBinding*>& chain) {
  std::vector<std::unique_ptr<SavedKeys>>& alike = m_saved[chain.empty() ? nullptr : chain.back()];
  for (const auto& known : alike)
    if (known->chain == chain) return *known;
  alike.push_back(std::make_unique<SavedKeys>());
  SavedKeys& k = *alike.back();
  k.chain = chain;
  // Two passes over the chain: classes without savedLast first, then those with it. For the chain
  // A, B, C with savedLast set on B, the fields come out as A, C, B.
  for (bool last : {false, true})
    for (const ClassBinding* b : chain)
      if (b->savedLast == last)
        for (const auto& f : b->fields) {
          k.fields.push_back(&f);
          k.sorted.push_back(f.key);
        }
  // Sorting puts equal keys next to each other, so a single adjacent_find shows whether any key
  // repeats. writeObject streams its text only if none does.
  std::sort(k.sorted.begin(), k.sorted.end());
  k.unique = std::adjacent_find(k.sorted.begin(), k.sorted.end()) == k.sorted.end();
  return k;
}

// write appends straight to the text and spares building a Json value. When writeObject takes its
// slower path it uses save alone, so the write and save of one field must give the same value.
void writeField(std::string& out, const FieldBinding& f, const OdRxObject& object, SaveContext& ctx) {
  if (f.write)
    f.write(object, ctx, out);
  else
    writeJson(out, f.save(object, ctx));
}

// Streams the members straight into out when no key can occur twice, and otherwise builds a Json
// object to settle the repeats. Leading members, such as the handle that writeRecords passes, come
// before the object's own keys.
void writeObject(std::string& out, const OdRxObject& object, const std::vector<const ClassBinding*>& chain,
                 SaveContext& ctx, std::initializer_list<LeadingMember> leading) {
  const SavedKeys& keys = ctx.savedKeys(chain);
  bool direct = keys.unique;
  // This looks at the bindings, not the values: a leading key that the chain also binds forces the
  // slower path even if that field turns out to be absent from this object.
  for (const LeadingMember& m : leading) direct = direct && !keys.has(m.key);
  if (!direct) {
    // A key given twice keeps its first place and takes its last value, as the JSON object's update does.
    Json j = Json::object();
    for (const LeadingMember& m : leading) j[m.key] = m.text;
    j.update(saveKeys(object, chain, ctx));
    writeJson(out, j);
    return;
  }
  char sep = '{';
  for (const LeadingMember& m : leading) {
    out += sep;
    writeJsonKey(out, m.key);
    writeJsonText(out, m.text);
    sep = ',';
  }
  for (const FieldBinding* f : keys.fields) {
    if (f->present && !f->present(object)) continue;
    out += sep;
    writeJsonKey(out, f->key.c_str());
    writeField(out, *f, object, ctx);
    sep = ',';
  }
  // Nothing was written, so the opening brace is still owed.
  if (sep == '{') out += '{';
  out += '}';
}

// All keys are checked before any field is set, so an unknown key throws while the object is still
// untouched. Keys in ownKeys are accepted but not loaded here; reading them is left to the caller.
void loadKeys(OdRxObject& object, const Json& j, const std::vector<const ClassBinding*>& chain, LoadContext& ctx,
              const std::string& prefix, const std::vector<std::string>& ownKeys) {
  ctx.setKey(prefix);
  if (!j.is_object()) ctx.expected("an object", j);
  for (const auto& item : j.items()) {
    bool known = false;
    for (const auto& k : ownKeys) known = known || k == item.key();
    for (const ClassBinding* b : chain)
      for (const auto& f : b->fields) known = known || f.key == item.key();
    if (!known) {
      ctx.setKey(prefix, item.key());
      ctx.fail("unknown key");
    }
  }
  // The order of loading comes from the stages and the chain, not from the JSON. A kIdentity key
  // of a derived class is set before a kFields key of its base, so a setter can count on the
  // earlier stages being done.
  for (Stage stage : {Stage::kIdentity, Stage::kFields, Stage::kLate})
    for (const ClassBinding* b : chain)
      for (const auto& f : b->fields) {
        if (f.stage != stage) continue;
        auto value = j.find(f.key);
        if (value == j.end()) continue;
        ctx.setKey(prefix, f.key);
        f.load(object, *value, ctx);
      }
  // Goes back to the object's own key, so that an error raised after this call does not name the
  // last field loaded.
  ctx.setKey(prefix);
}

// The packed counterpart of loadKeys, with the same order of work: split the object into items,
// match them to bindings, refuse unknown keys, and only then load stage by stage.
void loadPackedKeys(OdRxObject& object, std::string_view packed, const std::vector<const ClassBinding*>& chain,
                    LoadContext& ctx, const std::string& prefix, const std::vector<std::string>& ownKeys) {
  ctx.setKey(prefix);
  const SettledKey settled(ctx, prefix);
  PackedReader o;
  // expected needs a Json value to say what it got, so the bytes are unpacked just for the
  // message.
  if (!o.object(packed)) ctx.expected("an object", unpackJson(packed.data(), packed.size()));
  struct Item {
    std::string_view key, value;
    bool bound;
  };
  struct Due {
    const FieldBinding* field;
    std::size_t item;
  };
  // Room left unset but for what is found: a record (a vertex, a face) loads this, and a mesh has many records.
  constexpr std::size_t kHeld = 64;
  // Item holds string_views, whose constructors would clear all 64 entries on each call. The
  // union's empty constructor avoids that, and only entries below n, filled first, are read.
  union HeldItems {
    HeldItems() {}
    Item items[kHeld];
  } heldItems;
  // Due has no constructor to run, so a plain array already stays unset.
  Due heldDue[kHeld];
  std::vector<Item> moreItems;
  std::vector<Due> moreDue;
  Item* items = heldItems.items;
  const std::size_t n = o.size();
  // Exactly 64 items still fit the array on the stack; with 65 the vector takes over.
  if (n > kHeld) {
    moreItems.resize(n);
    items = moreItems.data();
  }
  for (std::size_t i = 0; i < n; ++i) {
    // The reader steps through the object in order, so each key has to be read before its value.
    const std::string_view k = o.key();
    items[i] = {k, o.value(), false};
  }
  // Each binding's value, the first item of its key, found in one pass over the chain's keys in their order: a
  // record (a vertex, a face) takes every key of every entity, and a mesh has many records.
  std::size_t fields = 0;
  // A binding adds at most one entry to due, so the number of bindings is a sufficient size before
  // any matching is done.
  for (const ClassBinding* b : chain) fields += b->fields.size();
  Due* due = heldDue;
  if (fields > kHeld) {
    moreDue.resize(fields);
    due = moreDue.data();
  }
  // A packed object gives each key once and files give keys in the chain's order, so each search starts after the
  // item found last.
  std::size_t dueCount = 0, next = 0;
  // The values due at each stage: most records have none but at one.
  std::size_t dueAt[3] = {0, 0, 0};
  for (const ClassBinding* b : chain)
    for (const auto& f : b->fields) {
      // A circular search that starts at next and gives up after n tries. With items c, a, b and
      // bindings a, b, c: a is found at item 1 on the second try, b at item 2 at once, then next
      // wraps to 0, where c is found at once. With no items the loop ends before reading one.
      std::size_t i = next, tried = 0;
      for (; tried < n && items[i].key != f.key; ++tried) i = i + 1 == n ? 0 : i + 1;
      if (tried == n) continue;
      // This only marks the key as known. The search does not pass over bound items, so two
      // classes that bind the same key both get its value, as in loadKeys.
      items[i].bound = true;
      due[dueCount++] = {&f, i};
      ++dueAt[static_cast<int>(f.stage)];
      next = i + 1 == n ? 0 : i + 1;
    }
  for (std::size_t i = 0; i < n; ++i) {
    if (items[i].bound) continue;
    bool own = false;
    // An item no binding claimed is still fine if the caller reads it itself.
    for (const auto& k : ownKeys) own = own || k == items[i].key;
    if (!own) {
      ctx.setKey(prefix, items[i].key);
      ctx.fail("unknown key");
    }
  }
  for (Stage stage : {Stage::kIdentity, Stage::kFields, Stage::kLate})
    for (std::size_t d = 0, left = dueAt[static_cast<int>(stage)]; left > 0; ++d) {
      const FieldBinding& f = *due[d].field;
      if (f.stage != stage) continue;
      --left;
      ctx.setMemberKey(prefix, f.key);
      const std::string_view value = items[due[d].item].value;
      // A false from loadPacked means the value is not in a form it takes. load then gets the
      // unpacked value and either accepts it or reports it.
      if (f.loadPacked && f.loadPacked(object, value, ctx)) continue;
      f.load(object, unpackJson(value.data(), value.size()), ctx);
    }
  ctx.setKey(prefix);
}

// A text that is not plain ASCII holds a character no hexadecimal digit is, so its bytes decide as
// OdDbHandle::fromAscii decides on its wide form.
bool packedHandle(std::string_view packed, OdDbHandle& out) {
  std::string_view text;
  // Sixteen digits of 4 bits each fill the 64 bits of v, so the sum below cannot overflow. "1F"
  // gives 1 * 16 + 15 = 31. Zero passes here, so callers that need a real handle test isNull as
  // well.
  if (!packedText(packed, text) || text.empty() || text.size() > 16) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * 16 + static_cast<std::uint64_t>(d);
  }
  out = OdDbHandle(v);
  return true;
}

// Picks out the "handle" member and ignores the rest. A null result means the key is absent; it
// cannot mean a bad handle, since malformed text and 0 both throw.
OdDbHandle nestedPackedHandle(std::string_view packed, LoadContext& ctx, const std::string& prefix) {
  ctx.setKey(prefix);
  PackedReader o;
  if (!o.object(packed)) ctx.expected("an object", unpackJson(packed.data(), packed.size()));
  for (std::size_t i = 0; i < o.size(); ++i) {
    // The value is taken even when the key is not wanted, because reading it is what moves the
    // reader on to the next key.
    const std::string_view k = o.key(), v = o.value();
    if (k != "handle") continue;
    OdDbHandle h;
    if (!packedHandle(v, h) || h.isNull()) {
      ctx.setKey(prefix + ".handle");
      ctx.expected("a hexadecimal handle other than 0", unpackJson(v.data(), v.size()));
    }
    return h;
  }
  return OdDbHandle();
}

// An object without a "handle" adds nothing, so out can be shorter than the array and its
// positions need not match. Trouble is reported only by returning false, and out may then be
// partly filled.
bool packedNestedHandles(std::string_view packed, bool once, std::vector<OdDbHandle>& out) {
  out.clear();
  PackedReader a;
  if (!a.array(packed)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    PackedReader o;
    if (!o.object(a.value())) return false;
    for (std::size_t m = 0; m < o.size(); ++m) {
      const std::string_view k = o.key(), v = o.value();
      if (k != "handle") continue;
      OdDbHandle h;
      if (!packedHandle(v, h) || h.isNull()) return false;
      out.push_back(h);
      break;
    }
  }
  if (once) {
    // Sorts a copy, so out keeps the order of the array. Handles 2A, 1F, 2A sort to 1F, 2A, 2A,
    // and the equal neighbours give the repeat away.
    std::vector<std::uint64_t> sorted(out.begin(), out.end());
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
  }
  return true;
}

// The same outcomes as nestedPackedHandle, for parsed Json: null if the key is absent, an error if
// the value is not a string, not hexadecimal or 0.
OdDbHandle nestedHandle(const Json& j, LoadContext& ctx, const std::string& prefix) {
  ctx.setKey(prefix);
  if (!j.is_object()) ctx.expected("an object", j);
  if (!j.contains("handle")) return OdDbHandle();
  ctx.setKey(prefix + ".handle");
  const Json& hj = j.at("handle");
  OdDbHandle h;
  if (!hj.is_string() || !OdDbHandle::fromAscii(OdString::fromUtf8(hj.get<std::string>()), h) || h.isNull())
    ctx.expected("a hexadecimal handle other than 0", hj);
  ctx.setKey(prefix);
  return h;
}

// Always throws, so code after a call can rely on the condition that was tested. m_name, when set,
// is called only here, so describing the object costs nothing on a load that succeeds.
void LoadContext::fail(const std::string& what) const {
  std::string msg = m_source + ": " + (m_name ? m_name(m_what) : m_object);
  // Long enough for the path of a field nested as deep as fields go.
  if (!key().empty()) msg += ", key \"" + shownValue(key(), 240) + "\"";
  throw BadInput(msg + ": " + what);
}

void LoadContext::expected(const char* what, const Json& got) const {
  fail(std::string("expected ") + what + ", got " + jsonTypeName(got));
}

// JSON null stands for the null id. The message offers a record name only where this class has a
// table to look one up in.
OdDbObjectId LoadContext::reference(const Json& v, const OdRxClass* cls, bool byName) const {
  if (v.is_null()) return OdDbObjectId();
  if (!v.is_string()) expected(byName && tableFor(m_db, cls) ? "a handle or a record name" : "a handle", v);
  return referenceText(v.get_ref<const std::string&>(), cls, byName);
}

// A null table is remembered too, so a class without one is looked up only once.
OdDbSymbolTable* LoadContext::tableOf(const OdRxClass* cls) const {
  for (const auto& [c, table] : m_tables)
    if (c == cls) return table;
  OdDbSymbolTable* table = tableFor(m_db, cls);
  m_tables.emplace_back(cls, table);
  return table;
}

// Tries the kept names, then the table, then "0", then a handle. The text "2A" therefore means a
// record named 2A if there is one, and handle 2A only otherwise; SaveContext::referenceText pads
// handles to allow for this.
OdDbObjectId LoadContext::referenceText(std::string_view text, const OdRxClass* cls, bool byName) const {
  OdDbSymbolTable* table = byName ? tableOf(cls) : nullptr;
  // The text as a message shows it, made only for a message.
  auto shown = [&] { return shownValue(std::string(text)); };
  if (table && m_keepNames)
    for (const KeptName& k : m_kept)
      if (k.table == table && k.name == text) return k.id;
  const OdString wide = OdString::fromUtf8(text.data(), text.size());
  // Names first: the layer "0" is not the null id.
  if (table) {
    OdDbObjectId id = table->getAt(wide);
    if (!id.isNull()) {
      if (m_keepNames) {
        // Only names that were found are kept, so one that is missing now can still be found once
        // its record exists. When the list is full, the running count modulo kKeptNames picks the
        // slot to overwrite, oldest first.
        if (m_kept.size() < kKeptNames)
          m_kept.push_back({table, std::string(text), id});
        else
          m_kept[m_nextKept++ % kKeptNames] = {table, std::string(text), id};
      }
      return id;
    }
  }
  if (text == "0") return OdDbObjectId();
  OdDbHandle h;
  if (!OdDbHandle::fromAscii(wide, h)) {
    // With a table, text that is no handle is most usefully reported as an unknown name; without
    // one it can only be a malformed handle.
    if (table) fail("no " + cls->name().toUtf8() + " is named \"" + shown() + "\"");
    fail("\"" + shown() + "\" is not a hexadecimal handle");
  }
  OdDbObjectId id = m_db->getOdDbObjectId(h);
  if (id.isNull()) fail("refers to handle " + shown() + ", which no object has");
  OdDbObject* o = id.objectUnopened();
  // A null cls accepts an object of any class. Otherwise the object has to be of cls or derived
  // from it.
  if (cls && (!o || !o->isKindOf(cls)))
    fail("refers to handle " + shown() + ", which is of class " + (o && o->isA() ? o->isA()->name().toUtf8() : "?") +
         ", not " + cls->name().toUtf8());
  return id;
}

// Can be called repeatedly: a name already in the table changes nothing. A name that setName
// refuses throws before the record is added.
void LoadContext::registerApp(const OdString& name) {
  auto* table = static_cast<OdDbSymbolTable*>(m_db->getRegAppTableId().objectUnopened());
  if (table->has(name)) return;
  auto record = OdDbRegAppTableRecord::createObject();
  if (record->setName(name) != eOk) fail("an application needs a name");
  table->add(record.get());
}

Json SaveContext::reference(const OdDbObjectId& id, const OdRxClass* cls, bool byName) const {
  if (id.isNull()) return nullptr;
  return referenceText(id, cls, byName);
}

void SaveContext::writeReference(std::string& out, const OdDbObjectId& id, const OdRxClass* cls, bool byName) const {
  if (id.isNull())
    out += "null";
  else
    writeJsonText(out, referenceText(id, cls, byName));
}

// Has to write text that LoadContext::referenceText resolves to the same object. Erased records,
// and objects that are not symbol table records, go by handle even if cls has a table.
std::string SaveContext::referenceText(const OdDbObjectId& id, const OdRxClass* cls, bool byName) const {
  OdDbObject* o = id.objectUnopened();
  // The loader looks names up in cls's table only, so a name is written only where it finds this record there.
  OdDbSymbolTable* table = byName ? tableFor(m_db, cls) : nullptr;
  if (!table) return handleText(id);
  if (o && !id.isErased() && o->isKindOf(OdDbSymbolTableRecord::desc())) {
    OdString name = static_cast<OdDbSymbolTableRecord*>(o)->getName();
    if (table->getAt(name) == id) return name.toUtf8();
  }
  // The loader reads a name before a handle: a handle that names another record goes with leading zeros.
  std::string handle = handleText(id);
  // If this object has handle 2A and another record is named "2A", "02A" is tried next, then
  // "002A", until the text no longer names another record. Leading zeros do not change the
  // handle's value, and 16 digits is the most that packedHandle reads.
  for (OdDbObjectId named = table->getAt(OdString::fromUtf8(handle));
       !named.isNull() && named != id && handle.size() < 16; named = table->getAt(OdString::fromUtf8(handle)))
    handle.insert(0, 1, '0');
  return handle;
}

double DoubleCodec::load(const Json& j, LoadContext& ctx) const {
  double d = 0;
  if (!doubleFromJson(j, d)) ctx.expected("a number", j);
  return d;
}

// Unsigned values go first, because one above the range of long long would come out negative if
// read as signed: 2^64 - 1 would turn into -1. max < 0 is tested before the cast, which would make
// a negative max huge. When the result is false, out may still hold the refused value.
bool integerFromJson(const Json& j, long long min, long long max, long long& out) {
  if (j.is_number_unsigned()) {
    auto u = j.get<unsigned long long>();
    if (max < 0 || u > static_cast<unsigned long long>(max)) return false;
    out = static_cast<long long>(u);
    return out >= min;
  }
  if (!j.is_number_integer()) return false;
  out = j.get<long long>();
  return out >= min && out <= max;
}

// isfinite is needed besides the sign test: infinity is above 0, and NaN makes d <= 0.0 false, so
// both would get through.
double PositiveCodec::load(const Json& j, LoadContext& ctx) const {
  double d = 0;
  if (!doubleFromJson(j, d) || !std::isfinite(d) || d <= 0.0) ctx.expected("a positive number", j);
  return d;
}

// Testing the type first gives two distinct messages, one for a wrong type and one for a whole
// number out of range. 2.0 counts as a wrong type, since the parser holds it as a float.
int IntCodec::load(const Json& j, LoadContext& ctx) const {
  if (!j.is_number_integer()) ctx.expected("an integer", j);
  long long v = 0;
  if (!integerFromJson(j, min, max, v))
    ctx.fail("the value " + j.dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  return static_cast<int>(v);
}

bool BoolCodec::load(const Json& j, LoadContext& ctx) const {
  if (!j.is_boolean()) ctx.expected("true or false", j);
  return j.get<bool>();
}

// Takes true and false as well as 0 and 1. Any other value ends in expected, which throws, so
// control does not run off the end.
bool FlagCodec::load(const Json& j, LoadContext& ctx) const {
  if (j.is_boolean()) return j.get<bool>();
  long long v = 0;
  if (integerFromJson(j, 0, 1, v)) return v == 1;
  ctx.expected("0 or 1", j);
}

OdString StringCodec::load(const Json& j, LoadContext& ctx) const {
  if (!j.is_string()) ctx.expected("a string", j);
  return OdString::fromUtf8(j.get_ref<const std::string&>());
}

// The context goes unused, as in the other fromPacked methods here: a value they cannot take is
// signalled by false, not by an error.
bool StringCodec::fromPacked(std::string_view p, OdString& out, LoadContext&) const {
  std::string_view text;
  if (!packedText(p, text)) return false;
  // Many texts are empty (a hyperlink, a cell's own text under its contents).
  if (text.empty())
    out = OdString();
  else
    out = OdString::fromUtf8(text.data(), text.size());
  return true;
}

// The result may refer to a kept slot that a later call overwrites, so use or copy it before
// calling again.
const OdString& LoadContext::wideText(std::string_view text) {
  // Many texts are empty (a hyperlink).
  if (text.empty()) return OdString::kEmpty;
  for (const KeptText& k : m_texts)
    if (k.narrow == text) return k.wide;
  // Slots are added until there are kKeptTexts of them and then refilled in turn, oldest first.
  KeptText& k = m_texts.size() < kKeptTexts ? m_texts.emplace_back() : m_texts[m_nextText++ % kKeptTexts];
  k.narrow.assign(text.data(), text.size());
  k.wide = OdString::fromUtf8(text.data(), text.size());
  return k.wide;
}

Json StringListCodec::save(const OdArray<OdString>& list, SaveContext&) const {
  Json a = Json::array();
  for (const auto& s : list) a.push_back(s.toUtf8());
  return a;
}

// Must produce the same array as save; it only spares building the Json.
void StringListCodec::write(const OdArray<OdString>& list, SaveContext&, std::string& out) const {
  out += '[';
  for (unsigned i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    writeJsonText(out, list[i].toUtf8());
  }
  out += ']';
}

OdArray<OdString> StringListCodec::load(const Json& j, LoadContext& ctx) const {
  if (!j.is_array()) ctx.expected("an array of strings", j);
  OdArray<OdString> out;
  for (const auto& e : j) {
    // The element itself is passed on, so ["a", 5] is reported as "got an integer" and not as an
    // array of 2.
    if (!e.is_string()) ctx.expected("an array of strings", e);
    out.append(OdString::fromUtf8(e.get<std::string>()));
  }
  return out;
}

namespace {
// Three numbers; a point may leave out z.
void loadTriple(const Json& j, LoadContext& ctx, bool allowTwo, double out[3]) {
  const char* what = allowTwo ? "an array of 2 or 3 numbers" : "an array of 3 numbers";
  if (!j.is_array() || j.size() > 3 || j.size() < (allowTwo ? 2u : 3u)) ctx.expected(what, j);
  // Set beforehand because the loop covers only the numbers given: [4, 5] becomes 4, 5, 0.
  out[2] = 0.0;
  for (size_t i = 0; i < j.size(); ++i)
    if (!doubleFromJson(j[i], out[i])) ctx.expected(what, j[i]);
}
}  // namespace

Json Point3dCodec::save(const OdGePoint3d& p, SaveContext&) const {
  return Json::array({doubleToJson(p.x), doubleToJson(p.y), doubleToJson(p.z)});
}

void Point3dCodec::write(const OdGePoint3d& p, SaveContext&, std::string& out) const {
  writeJsonNumbers(out, {p.x, p.y, p.z});
}

OdGePoint3d Point3dCodec::load(const Json& j, LoadContext& ctx) const {
  double v[3];
  loadTriple(j, ctx, true, v);
  return OdGePoint3d(v[0], v[1], v[2]);
}

bool Point3dCodec::fromPacked(std::string_view p, OdGePoint3d& out, LoadContext&) const {
  // Starting from zeros gives a point of two numbers z = 0, as loadTriple does.
  double v[3] = {0.0, 0.0, 0.0};
  std::size_t n = 0;
  if (!packedNumbers(p, v, 3, n) || n < 2) return false;
  out = OdGePoint3d(v[0], v[1], v[2]);
  return true;
}

Json Point2dCodec::save(const OdGePoint2d& p, SaveContext&) const {
  return Json::array({doubleToJson(p.x), doubleToJson(p.y)});
}

void Point2dCodec::write(const OdGePoint2d& p, SaveContext&, std::string& out) const {
  writeJsonNumbers(out, {p.x, p.y});
}

OdGePoint2d Point2dCodec::load(const Json& j, LoadContext& ctx) const {
  const char* what = "an array of 2 numbers";
  double v[2];
  // A third number is refused, not dropped.
  if (!j.is_array() || j.size() != 2) ctx.expected(what, j);
  for (size_t i = 0; i < 2; ++i)
    if (!doubleFromJson(j[i], v[i])) ctx.expected(what, j[i]);
  return OdGePoint2d(v[0], v[1]);
}

bool Point2dCodec::fromPacked(std::string_view p, OdGePoint2d& out, LoadContext&) const {
  double v[2];
  std::size_t n = 0;
  // The 2 passed in is only the most that fits, so a shorter array has to be caught through n.
  if (!packedNumbers(p, v, 2, n) || n != 2) return false;
  out = OdGePoint2d(v[0], v[1]);
  return true;
}

Json Scale3dCodec::save(const OdGeScale3d& s, SaveContext&) const {
  return Json::array({doubleToJson(s.sx), doubleToJson(s.sy), doubleToJson(s.sz)});
}

void Scale3dCodec::write(const OdGeScale3d& s, SaveContext&, std::string& out) const {
  writeJsonNumbers(out, {s.sx, s.sy, s.sz});
}

OdGeScale3d Scale3dCodec::load(const Json& j, LoadContext& ctx) const {
  const char* what = "an array of 3 numbers";
  double v[3];
  // All three factors are required: unlike a point's z, a missing one has no default.
  if (!j.is_array() || j.size() != 3) ctx.expected(what, j);
  for (size_t i = 0; i < 3; ++i)
    if (!doubleFromJson(j[i], v[i])) ctx.expected(what, j[i]);
  return OdGeScale3d(v[0], v[1], v[2]);
}

bool Scale3dCodec::fromPacked(std::string_view p, OdGeScale3d& out, LoadContext&) const {
  double v[3];
  std::size_t n = 0;
  if (!packedNumbers(p, v, 3, n) || n != 3) return false;
  out = OdGeScale3d(v[0], v[1], v[2]);
  return true;
}

Json Vector3dCodec::save(const OdGeVector3d& v, SaveContext&) const {
  return Json::array({doubleToJson(v.x), doubleToJson(v.y), doubleToJson(v.z)});
}

void Vector3dCodec::write(const OdGeVector3d& v, SaveContext&, std::string& out) const {
  writeJsonNumbers(out, {v.x, v.y, v.z});
}

// Non-finite parts would come out of normalising as a vector of NaNs.
OdGeVector3d Vector3dCodec::load(const Json& j, LoadContext& ctx) const {
  double v[3];
  loadTriple(j, ctx, false, v);
  if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
    ctx.expected("a vector of 3 finite numbers", j);
  // A zero vector has no direction, so it is taken only where takesZero allows it. -0.0 compares
  // equal to 0.0 and counts as zero too.
  if (!takesZero && v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) ctx.expected("a vector other than [0, 0, 0]", j);
  return OdGeVector3d(v[0], v[1], v[2]);
}

bool Vector3dCodec::fromPacked(std::string_view p, OdGeVector3d& out, LoadContext&) const {
  double v[3];
  std::size_t n = 0;
  // Has to refuse all that load refuses, or a vector could get in packed that would be turned away
  // as Json.
  if (!packedNumbers(p, v, 3, n) || n != 3 || !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]) ||
      (!takesZero && v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0))
    return false;
  out = OdGeVector3d(v[0], v[1], v[2]);
  return true;
}

OdCmColor ColorCodec::load(const Json& j, LoadContext& ctx) const {
  OdCmColor c;
  if (!colorFromJson(j, c))
    ctx.expected("a colour (\"ByLayer\", \"ByBlock\", \"None\", \"Foreground\", an index 0..256 or [r,g,b])", j);
  return c;
}

// Colours and transparencies as files write them: the words as the saver spells them and the plain integers.
// Any other spelling goes the JSON way.
namespace {
// most is the highest code allowed, 256 for colours and 255 for transparencies. The words have to
// match exactly, case included, so "bylayer" gives false.
template <class V, class FromCode>
bool packedCodeOrWord(std::string_view p, long long most, FromCode fromCode, const V& byLayer, const V& byBlock,
                      V& out) {
  long long i = 0;
  if (packedInteger(p, 0, most, i)) {
    out = fromCode(i);
    return true;
  }
  std::string_view text;
  if (!packedText(p, text)) return false;
  if (text == "ByLayer")
    out = byLayer;
  else if (text == "ByBlock")
    out = byBlock;
  else
    return false;
  return true;
}
}  // namespace

bool ColorCodec::fromPacked(std::string_view p, OdCmColor& out, LoadContext&) const {
  if (packedCodeOrWord(
          p, 256, [](long long i) { return OdCmColor::fromIndex(static_cast<int>(i)); },
          OdCmColor(OdCmEntityColor::kByLayer), OdCmColor(OdCmEntityColor::kByBlock), out))
    return true;
  // [r,g,b], as the saver writes a true colour: points, lights and dimension fills often have one.
  PackedReader a;
  if (a.array(p)) {
    if (a.size() != 3) return false;
    long long rgb[3];
    // Each a.value() call moves on to the next element, so the loop reads r, g and b in order. The
    // 0..255 limit makes the casts to std::uint8_t exact, and out is set only after all three have
    // passed.
    for (long long& c : rgb)
      if (!packedInteger(a.value(), 0, 255, c)) return false;
    out = OdCmColor::fromRgb(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                             static_cast<std::uint8_t>(rgb[2]));
    return true;
  }
  // The colours only a colour takes, as the saver spells them: a table's cells are mostly without a background.
  std::string_view text;
  if (!packedText(p, text)) return false;
  if (text == "None")
    out = OdCmColor(OdCmEntityColor::kNone);
  else if (text == "Foreground")
    out = OdCmColor(OdCmEntityColor::kForeground);
  else
    return false;
  return true;
}

// The limit of 255 keeps the cast to std::uint8_t exact; 256, which is a valid colour index, is
// refused here.
bool TransparencyCodec::fromPacked(std::string_view p, OdCmTransparency& out, LoadContext&) const {
  return packedCodeOrWord(
      p, 255, [](long long i) { return OdCmTransparency(static_cast<std::uint8_t>(i)); },
      OdCmTransparency(OdCmTransparency::kByLayer), OdCmTransparency(OdCmTransparency::kByBlock), out);
}

OdCmTransparency TransparencyCodec::load(const Json& j, LoadContext& ctx) const {
  OdCmTransparency t;
  if (!transparencyFromJson(j, t)) ctx.expected("a transparency (\"ByLayer\", \"ByBlock\" or an alpha 0..255)", j);
  return t;
}

// IntCodec turns away what is not an integer, and isValidLineWeight then turns away integers that
// are not one of the codes.
OdDb::LineWeight LineWeightCodec::load(const Json& j, LoadContext& ctx) const {
  int v = IntCodec{}.load(j, ctx);
  if (!OdDb::isValidLineWeight(v)) ctx.fail(std::to_string(v) + " is not a lineweight code");
  return static_cast<OdDb::LineWeight>(v);
}

bool LineWeightCodec::fromPacked(std::string_view p, OdDb::LineWeight& out, LoadContext&) const {
  long long v = 0;
  // The int range is tested first, so the cast in the second test cannot wrap: 2^32 + 25 would
  // otherwise pass for 25.
  if (!packedInteger(p, INT32_MIN, INT32_MAX, v) || !OdDb::isValidLineWeight(static_cast<int>(v))) return false;
  out = static_cast<OdDb::LineWeight>(v);
  return true;
}

}  // namespace vnhost::json
