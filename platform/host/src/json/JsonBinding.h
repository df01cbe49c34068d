#pragma once
// The drawing file's keys, class by class. Each SDK class binds its own keys in one small table in a file of its
// own (LineJson.cpp and the like); a class inherits the keys of every bound class above it in the SDK class tree,
// so the entity keys apply to every entity and the object keys to everything. A key is one line:
//
//   point3d<OdDbLine>("startPoint", &OdDbLine::startPoint, &OdDbLine::setStartPoint),
//
// The typed helpers at the end of this file turn a getter and a setter into a binding. A sequence of values
// (vertices, leaders, scales) is one line too: sequence() over a codec of its elements, and a value object
// (a vertex of point, bulge and widths) is an ObjectCodec of member() lines. A key that needs more (owned
// database objects, a merge with what the drawing has) is a FieldBinding with save and load functions of its own.
//
// The tables register themselves from static objects when the library loads: this needs the host library to be
// a shared library (or its objects linked whole), since a linker drops the object files of a static library that
// nothing names, and their keys with them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DrawingText.h"
#include "GeScale3d.h"
#include "JsonWriter.h"
#include "VnHost.h"
#include "VnHostJson.h"

class OdDbSymbolTable;

namespace vnhost::json {

// Where the loader is, for messages: "objects[1] (OdDbLine, handle 2A)" and a key.
class LoadContext {
 public:
  LoadContext(OdDbDatabase* db, std::string source) : m_db(db), m_source(std::move(source)) {}
  OdDbDatabase* db() const { return m_db; }
  void setObject(std::string object) {
    m_object = std::move(object);
    m_name = nullptr;
    clearKey();
  }
  // The object named by name(what), called only for a message: a loader names each object several times, and
  // building the text each time cost more than most keys' loads.
  void setObject(std::string (*name)(const void* what), const void* what) {
    m_name = name;
    m_what = what;
    clearKey();
  }
  void setKey(std::string_view key) {
    m_bound = nullptr;
    m_prefix = nullptr;
    m_key.assign(key.data(), key.size());
  }
  // A key that outlives the load (a binding's own), kept by reference rather than copied: a load names a key
  // per value it loads.
  void setBoundKey(const std::string& key) {
    m_bound = &key;
    m_prefix = nullptr;
  }
  // The key "prefix.key" of a nested object, written into the kept text: a load names a key per value it loads.
  void setKey(const std::string& prefix, std::string_view key) {
    m_key.assign(prefix).append(1, '.').append(key.data(), key.size());
    m_bound = nullptr;
    m_prefix = nullptr;
  }
  // The same, its text written only when key() is asked for (a message, a nested value): most members load
  // without a word said of them. Both outlive their loads, or settleKey(prefix) comes first; prefix is not key().
  void setMemberKey(const std::string& prefix, std::string_view member) {
    m_bound = nullptr;
    m_prefix = &prefix;
    m_member = member.data();
    m_memberSize = member.size();
  }
  // The same for a member named by a C string, measured only when written.
  void setMemberKey(const std::string& prefix, const char* member) {
    m_bound = nullptr;
    m_prefix = &prefix;
    m_member = member;
    m_memberSize = std::string_view::npos;
  }
  // The key named by setMemberKey(prefix, ...) written into the kept text, before prefix goes.
  void settleKey(const std::string& prefix) const {
    if (m_prefix == &prefix) key();
  }
  // The key copied for a nested value to name its members under until releaseKey, last held first released. The
  // room is kept from one value to the next: a table's contents are many, their keys long.
  const std::string& holdKey() {
    if (m_heldCount == m_held.size()) m_held.push_back(std::make_unique<std::string>());
    std::string& held = *m_held[m_heldCount];
    held = key();
    ++m_heldCount;
    return held;
  }
  void releaseKey(const std::string& held) {
    settleKey(held);
    --m_heldCount;
  }
  // The key "prefix[i]" of an element of a sequence, written into the kept text.
  void setElementKey(const std::string& prefix, std::size_t i) {
    // Written by hand: a formatted print cost more than most elements' loads.
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    *--p = ']';
    do *--p = static_cast<char>('0' + i % 10);
    while ((i /= 10) != 0);
    *--p = '[';
    m_key.assign(prefix).append(p, static_cast<std::size_t>(end - p));
    m_bound = nullptr;
    m_prefix = nullptr;
  }
  const std::string& key() const {
    if (m_prefix) {
      m_key.assign(*m_prefix).append(1, '.').append(
          m_member, m_memberSize == std::string_view::npos ? std::strlen(m_member) : m_memberSize);
      m_prefix = nullptr;
    }
    return m_bound ? *m_bound : m_key;
  }

  // BadInput naming the file, the object and the key.
  [[noreturn]] void fail(const std::string& what) const;
  // "expected a number, got a string".
  [[noreturn]] void expected(const char* what, const Json& got) const;

  // A reference to an object of cls (any class when null): its handle, or, for a symbol-table record, its name
  // unless byName is false. null and "0" are the null id.
  OdDbObjectId reference(const Json& v, const OdRxClass* cls, bool byName = true) const;
  // The same for a reference the file gives as text.
  OdDbObjectId referenceText(std::string_view text, const OdRxClass* cls, bool byName = true) const;
  // While on, a record found by name is kept with its name: while the objects take their fields no record is
  // named, renamed or erased, and most objects name the same few records.
  void keepNames(bool on) {
    m_keepNames = on;
    m_kept.clear();
  }
  // The wide form of a text an object's key gives, valid until the next call: most objects give the same few
  // texts (a plot style name, a hyperlink), each made once rather than once per object.
  const OdString& wideText(std::string_view text);
  // Registers an application for XData, creating its record when the drawing has none.
  void registerApp(const OdString& name);
  // The cells of the tables loaded so far: a table holds every cell of its grid, so the drawing's are bounded
  // together (TableJson.cpp).
  unsigned long long& tableCells() { return m_tableCells; }

 private:
  OdDbDatabase* m_db;
  unsigned long long m_tableCells = 0;
  // The table holding records of cls, found once per class: a drawing's tables are made with it, and a load looks
  // up a name per reference it reads.
  OdDbSymbolTable* tableOf(const OdRxClass* cls) const;
  mutable std::vector<std::pair<const OdRxClass*, OdDbSymbolTable*>> m_tables;
  struct KeptName {
    const OdDbSymbolTable* table;
    std::string name;
    OdDbObjectId id;
  };
  static constexpr std::size_t kKeptNames = 16;
  mutable std::vector<KeptName> m_kept;
  mutable std::size_t m_nextKept = 0;
  struct KeptText {
    std::string narrow;
    OdString wide;
  };
  static constexpr std::size_t kKeptTexts = 8;
  std::vector<KeptText> m_texts;
  std::size_t m_nextText = 0;
  bool m_keepNames = false;
  void clearKey() {
    m_bound = nullptr;
    m_prefix = nullptr;
    m_key.clear();
  }
  std::string m_source, m_object;
  mutable std::string m_key;
  const std::string* m_bound = nullptr;
  // A member key not yet written into m_key (setMemberKey).
  mutable const std::string* m_prefix = nullptr;
  // The keys held (holdKey), each where it stays while more are held.
  std::vector<std::unique_ptr<std::string>> m_held;
  std::size_t m_heldCount = 0;
  const char* m_member = nullptr;
  std::size_t m_memberSize = 0;
  std::string (*m_name)(const void*) = nullptr;
  const void* m_what = nullptr;
};

// The context's key held while a nested value loads, released however the load leaves.
class HeldKey {
 public:
  explicit HeldKey(LoadContext& ctx) : m_ctx(ctx), m_key(ctx.holdKey()) {}
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;
  ~HeldKey() { m_ctx.releaseKey(m_key); }
  const std::string& key() const { return m_key; }

 private:
  LoadContext& m_ctx;
  const std::string& m_key;
};

// Settles the member keys named under prefix when a load leaves by an exception, before prefix goes.
class SettledKey {
 public:
  SettledKey(const LoadContext& ctx, const std::string& prefix) : m_ctx(ctx), m_prefix(prefix) {}
  SettledKey(const SettledKey&) = delete;
  SettledKey& operator=(const SettledKey&) = delete;
  ~SettledKey() { m_ctx.settleKey(m_prefix); }

 private:
  const LoadContext& m_ctx;
  const std::string& m_prefix;
};

struct ClassBinding;
struct FieldBinding;

// The keys of a chain in the order the file writes them: the chain's classes root first, the savedLast ones after
// the others.
struct SavedKeys {
  std::vector<const ClassBinding*> chain;
  std::vector<const FieldBinding*> fields;
  // Sorted, to tell whether a key is the chain's.
  std::vector<std::string_view> sorted;
  // No key is given twice along the chain: each key's text is written where it comes.
  bool unique = true;
  bool has(std::string_view key) const { return std::binary_search(sorted.begin(), sorted.end(), key); }
};

class SaveContext {
 public:
  explicit SaveContext(OdDbDatabase* db) : m_db(db) {}
  OdDbDatabase* db() const { return m_db; }
  // A reference as a key whose loader looks for objects of cls writes it: a symbol-table record of cls's table by
  // name where the name finds it again, anything else by handle (a key taking any object looks up no names);
  // null for the null id.
  Json reference(const OdDbObjectId& id, const OdRxClass* cls, bool byName = true) const;
  // The same, written straight to out.
  void writeReference(std::string& out, const OdDbObjectId& id, const OdRxClass* cls, bool byName = true) const;
  // The keys of chain as the file writes them, found once per chain.
  const SavedKeys& savedKeys(const std::vector<const ClassBinding*>& chain);

 private:
  // The text of a reference other than the null id.
  std::string referenceText(const OdDbObjectId& id, const OdRxClass* cls, bool byName) const;
  OdDbDatabase* m_db;
  // By the chain's last class, then the chain: a chain is found without comparing whole chains.
  std::unordered_map<const ClassBinding*, std::vector<std::unique_ptr<SavedKeys>>> m_saved;
};

// When a key is loaded. Identity keys (a record's name) are set before the object joins the database; late keys
// after every object has its other keys, so references by name still find what they name.
enum class Stage { kIdentity, kFields, kLate };

struct FieldBinding {
  std::string key;
  Stage stage = Stage::kFields;
  std::function<Json(const OdRxObject& object, SaveContext& ctx)> save;
  std::function<void(OdRxObject& object, const Json& value, LoadContext& ctx)> load;
  // For a key of owned sub-objects that are database objects (vertices, attributes): the handles the file
  // gives them, which the loader reserves before it hands out free ones. Null for every other key.
  std::function<std::vector<OdDbHandle>(const Json& value, LoadContext& ctx)> handles{};
  // When set, save's value written straight to out as its text, without a JSON value made of it; after the
  // members that tables give in order.
  std::function<void(const OdRxObject& object, SaveContext& ctx, std::string& out)> write{};
  // When set, the key is saved only where it answers true: a dimension's overrides of its style.
  std::function<bool(const OdRxObject& object)> present{};
  // When set, loads a plain value straight from its packed form, without a JSON value made of it; false, with
  // the object untouched, for a value it does not read, which load then takes or refuses.
  std::function<bool(OdRxObject& object, std::string_view packed, LoadContext& ctx)> loadPacked{};
  // When set, the handles as handles gives them, read from the packed form; false, with out unspecified, for a
  // value it does not read or would refuse, which handles then reads or refuses.
  std::function<bool(std::string_view packed, std::vector<OdDbHandle>& out)> handlesPacked{};
};

enum class Section { kInherit, kRecords, kObjects };

// Adds a new object to the database under the handle planned for it.
using PlaceFn = std::function<OdDbObjectId(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx)>;

struct ClassBinding {
  std::string className;  // the SDK class name
  std::vector<FieldBinding> fields{};
  // Which array of the file holds the class, and how an object joins the database; inherited when left out.
  Section section = Section::kInherit;
  PlaceFn place{};
  // Only its keys are inherited: no object in a file is of exactly this class.
  bool abstract = false;
  // Its keys are written after those of the classes below it (the keys every object has).
  bool savedLast = false;
};

// A static object of this type in a class's file registers the class's keys when the library loads.
class ClassRegistration {
 public:
  explicit ClassRegistration(ClassBinding binding);
};
// Header keys, bound on OdDbDatabase; loaded and saved in registration order.
class HeaderRegistration {
 public:
  explicit HeaderRegistration(std::vector<FieldBinding> fields);
};

const ClassBinding* findClass(const std::string& name);
// The bound classes from cls up to the root, root first.
std::vector<const ClassBinding*> chainOf(const OdRxClass* cls);
Section sectionOf(const std::vector<const ClassBinding*>& chain);
PlaceFn placeOf(const std::vector<const ClassBinding*>& chain);

// Objects kept in a dictionary under their name (styles, layouts, definitions, Xrecords). Files the object in the
// dictionary; what names its kind in the refusals of an empty or a taken name.
OdDbObjectId placeInDictionary(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx,
                               const OdDbObjectId& dictId, const OdString& name, const char* what);
// The named-objects dictionary's entry of this name, a dictionary made when the drawing has none.
OdDbObjectId namedDictionary(OdDbDatabase* db, const wchar_t* name);
// The name an object is filed under in the dictionary that owns it; empty when none does.
OdString nameInOwnerDictionary(const OdDbObject& object);
// The "name" key of an object that keeps no name of its own: read before the object joins the database, taken
// by its place function, saved from its owner dictionary.
FieldBinding dictionaryNameKey();
OdString takeDictionaryName(const OdRxObject* object);
// The keys of one class's own table, without those of the classes above it: a nested object (a multileader's
// text) that is no entity.
std::vector<const ClassBinding*> ownKeysOf(const char* className);
const std::vector<FieldBinding>& headerFields();
// Every concrete class, in registration order.
std::vector<const ClassBinding*> allClasses();

// The keys of an object along its chain, as the file writes them: the chain's classes root first, the
// savedLast ones after the others; a key with present() false is left out.
Json saveKeys(const OdRxObject& object, const std::vector<const ClassBinding*>& chain, SaveContext& ctx);
// A member an object's text starts with, before its keys: its class, its handle.
struct LeadingMember {
  const char* key;
  std::string text;
};
// Writes the text of the JSON object of the leading members updated with saveKeys(object, chain, ctx), each key
// written straight where its binding can.
void writeObject(std::string& out, const OdRxObject& object, const std::vector<const ClassBinding*>& chain,
                 SaveContext& ctx, std::initializer_list<LeadingMember> leading = {});
// The key's value of object written straight where the binding can, else through save's value.
void writeField(std::string& out, const FieldBinding& f, const OdRxObject& object, SaveContext& ctx);
// A nested object's keys (a multileader's text) as saveKeys' value dumps; null for no object.
void writeNestedKeys(std::string& out, const OdRxObject* object, const std::vector<const ClassBinding*>& chain,
                     SaveContext& ctx);
// f, its value read from the packed form by read where read can (FieldBinding::loadPacked).
inline FieldBinding readPacked(FieldBinding f, bool (*read)(OdRxObject&, std::string_view, LoadContext&)) {
  f.loadPacked = read;
  return f;
}
// f, written straight as the own keys of class className of the nested object get answers (a multileader's
// text), null for none.
template <class T, class Get>
FieldBinding writtenNested(FieldBinding f, const char* className, Get get) {
  f.write = [className, get](const OdRxObject& o, SaveContext& ctx, std::string& out) {
    writeNestedKeys(out, std::invoke(get, static_cast<const T&>(o)).get(), ownKeysOf(className), ctx);
  };
  return f;
}
// Owned records (vertices, faces) as an array of each one's handle and keys; those that do not open, or are not
// of class only when it is given, are left out.
void writeRecords(std::string& out, const OdDbObjectIdArray& ids, const std::vector<const ClassBinding*>& chain,
                  SaveContext& ctx, const OdRxClass* only = nullptr);
// Loads the keys of a nested object (a vertex, a multileader's text) at every stage in turn. Messages name a
// key as "prefix.key"; a key outside the chain and the caller's own keys is bad input.
void loadKeys(OdRxObject& object, const Json& j, const std::vector<const ClassBinding*>& chain, LoadContext& ctx,
              const std::string& prefix, const std::vector<std::string>& ownKeys = {});
// The same from the packed form of the nested object, each key read packed where its binding can.
void loadPackedKeys(OdRxObject& object, std::string_view packed, const std::vector<const ClassBinding*>& chain,
                    LoadContext& ctx, const std::string& prefix, const std::vector<std::string>& ownKeys = {});
// A packed handle's text read as OdDbHandle::fromAscii reads it; false for any other value.
bool packedHandle(std::string_view packed, OdDbHandle& out);
// The "handle" of a nested database object; the null handle when the object gives none.
OdDbHandle nestedHandle(const Json& j, LoadContext& ctx, const std::string& prefix);
OdDbHandle nestedPackedHandle(std::string_view packed, LoadContext& ctx, const std::string& prefix);
// The handles of a packed array of nested objects, those that give one, in order; false for anything
// nestedHandle would refuse, or, when once is set, for a handle given twice.
bool packedNestedHandles(std::string_view packed, bool once, std::vector<OdDbHandle>& out);
// The "fields" key of every object (FieldJson.cpp).
Json saveFields(const OdRxObject& object, SaveContext& ctx);
void writeFields(const OdRxObject& object, SaveContext& ctx, std::string& out);
void loadFields(OdRxObject& object, const Json& j, LoadContext& ctx);

// An integer of the JSON value in min..max; false for anything else (a wrapped or rounded value never passes).
bool integerFromJson(const Json& j, long long min, long long max, long long& out);

// Value codecs: each saves one C++ value as JSON and loads it back, failing through the context.
// A codec may also read a plain value straight from its packed form (fromPacked), answering false, with
// nothing changed, for a value it leaves to load.

// Whether a codec reads packed values itself.
template <class Codec, class = void>
struct ReadsPacked : std::false_type {};
template <class Codec>
struct ReadsPacked<Codec, std::void_t<decltype(&Codec::fromPacked)>> : std::true_type {};

// A codec may write a value's text straight (write), as its saved JSON value dumps.
template <class Codec, class = void>
struct WritesText : std::false_type {};
template <class Codec>
struct WritesText<Codec, std::void_t<decltype(&Codec::write)>> : std::true_type {};

// A value through codec, written straight where the codec can and through its JSON value otherwise.
template <class Codec, class V>
void writeWith(const Codec& codec, const V& value, SaveContext& ctx, std::string& out) {
  if constexpr (WritesText<Codec>::value)
    codec.write(value, ctx, out);
  else
    writeJson(out, codec.save(value, ctx));
}

struct DoubleCodec {
  Json save(double d, SaveContext&) const { return doubleToJson(d); }
  void write(double d, SaveContext&, std::string& out) const { writeJsonNumber(out, d); }
  double load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, double& out, LoadContext&) const { return packedNumber(p, out); }
};

// A finite number above zero.
struct PositiveCodec {
  Json save(double d, SaveContext&) const { return doubleToJson(d); }
  void write(double d, SaveContext&, std::string& out) const { writeJsonNumber(out, d); }
  double load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, double& out, LoadContext&) const {
    return packedNumber(p, out) && std::isfinite(out) && out > 0.0;
  }
};

struct IntCodec {
  int min = INT32_MIN, max = INT32_MAX;
  Json save(int v, SaveContext&) const { return v; }
  void write(int v, SaveContext&, std::string& out) const { writeJsonInteger(out, v); }
  int load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, int& out, LoadContext&) const {
    long long v = 0;
    if (!packedInteger(p, min, max, v)) return false;
    out = static_cast<int>(v);
    return true;
  }
};

// An enumeration stored as its integer code.
template <class E>
struct EnumCodec {
  int min, max;
  Json save(E v, SaveContext&) const { return static_cast<int>(v); }
  void write(E v, SaveContext&, std::string& out) const { writeJsonInteger(out, static_cast<int>(v)); }
  E load(const Json& j, LoadContext& ctx) const { return static_cast<E>(IntCodec{min, max}.load(j, ctx)); }
  bool fromPacked(std::string_view p, E& out, LoadContext&) const {
    long long v = 0;
    if (!packedInteger(p, min, max, v)) return false;
    out = static_cast<E>(v);
    return true;
  }
};

struct BoolCodec {
  Json save(bool v, SaveContext&) const { return v; }
  void write(bool v, SaveContext&, std::string& out) const { writeJsonBool(out, v); }
  bool load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, bool& out, LoadContext&) const { return packedBool(p, out); }
};

// A 0/1 flag that files write as an integer; true and false are taken too.
struct FlagCodec {
  Json save(bool v, SaveContext&) const { return v ? 1 : 0; }
  void write(bool v, SaveContext&, std::string& out) const { out += v ? '1' : '0'; }
  bool load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, bool& out, LoadContext&) const {
    long long v = 0;
    if (packedBool(p, out)) return true;
    if (!packedInteger(p, 0, 1, v)) return false;
    out = v == 1;
    return true;
  }
};

struct StringCodec {
  Json save(const OdString& s, SaveContext&) const { return s.toUtf8(); }
  void write(const OdString& s, SaveContext&, std::string& out) const { writeJsonText(out, s.toUtf8()); }
  OdString load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdString& out, LoadContext&) const;
};

struct StringListCodec {
  Json save(const OdArray<OdString>& list, SaveContext&) const;
  void write(const OdArray<OdString>& list, SaveContext&, std::string& out) const;
  OdArray<OdString> load(const Json& j, LoadContext& ctx) const;
};

// A value written as one of a few fixed words.
template <class V>
struct ChoiceCodec {
  std::vector<std::pair<const char*, V>> choices;
  const char* word(const V& v) const {
    for (const auto& c : choices)
      if (c.second == v) return c.first;
    return choices.front().first;
  }
  Json save(const V& v, SaveContext&) const { return word(v); }
  void write(const V& v, SaveContext&, std::string& out) const { writeJsonText(out, word(v)); }
  V load(const Json& j, LoadContext& ctx) const {
    if (j.is_string())
      for (const auto& c : choices)
        if (j.get<std::string>() == c.first) return c.second;
    std::string words;
    for (const auto& c : choices) words += std::string(words.empty() ? "" : " or ") + "\"" + c.first + "\"";
    ctx.expected(words.c_str(), j);
  }
};

struct Point3dCodec {
  Json save(const OdGePoint3d& p, SaveContext&) const;
  void write(const OdGePoint3d& p, SaveContext&, std::string& out) const;
  OdGePoint3d load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdGePoint3d& out, LoadContext&) const;
};

// Exactly two numbers.
struct Point2dCodec {
  Json save(const OdGePoint2d& p, SaveContext&) const;
  void write(const OdGePoint2d& p, SaveContext&, std::string& out) const;
  OdGePoint2d load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdGePoint2d& out, LoadContext&) const;
};

// Three numbers, x, y and z.
struct Scale3dCodec {
  Json save(const OdGeScale3d& s, SaveContext& ctx) const;
  void write(const OdGeScale3d& s, SaveContext&, std::string& out) const;
  OdGeScale3d load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdGeScale3d& out, LoadContext&) const;
};

// Three finite numbers, not all zero unless zero is taken (a record's vector kept as stored).
struct Vector3dCodec {
  bool takesZero = false;
  Json save(const OdGeVector3d& v, SaveContext&) const;
  void write(const OdGeVector3d& v, SaveContext&, std::string& out) const;
  OdGeVector3d load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdGeVector3d& out, LoadContext&) const;
};

struct ColorCodec {
  Json save(const OdCmColor& c, SaveContext&) const { return colorToJson(c); }
  void write(const OdCmColor& c, SaveContext&, std::string& out) const { writeJsonColor(out, c); }
  OdCmColor load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdCmColor& out, LoadContext&) const;
};

struct TransparencyCodec {
  Json save(const OdCmTransparency& t, SaveContext&) const { return transparencyToJson(t); }
  void write(const OdCmTransparency& t, SaveContext&, std::string& out) const { writeJsonTransparency(out, t); }
  OdCmTransparency load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdCmTransparency& out, LoadContext&) const;
};

struct LineWeightCodec {
  Json save(OdDb::LineWeight w, SaveContext&) const { return static_cast<int>(w); }
  void write(OdDb::LineWeight w, SaveContext&, std::string& out) const { writeJsonInteger(out, static_cast<int>(w)); }
  OdDb::LineWeight load(const Json& j, LoadContext& ctx) const;
  bool fromPacked(std::string_view p, OdDb::LineWeight& out, LoadContext&) const;
};

// A reference to an object of the class that cls answers (any class when cls is null); byName false takes and
// writes handles only (arrowheads, a multileader's and a cell's blocks).
struct RefCodec {
  OdRxClass* (*cls)() = nullptr;
  bool byName = true;
  Json save(const OdDbObjectId& id, SaveContext& ctx) const { return ctx.reference(id, cls ? cls() : nullptr, byName); }
  void write(const OdDbObjectId& id, SaveContext& ctx, std::string& out) const {
    ctx.writeReference(out, id, cls ? cls() : nullptr, byName);
  }
  OdDbObjectId load(const Json& j, LoadContext& ctx) const { return ctx.reference(j, cls ? cls() : nullptr, byName); }
  bool fromPacked(std::string_view p, OdDbObjectId& out, LoadContext& ctx) const {
    std::string_view text;
    if (packedNull(p)) {
      out = OdDbObjectId();
      return true;
    }
    if (!packedText(p, text)) return false;
    out = ctx.referenceText(text, cls ? cls() : nullptr, byName);
    return true;
  }
};

// The value type a codec loads.
template <class Codec>
using CodecValue = std::decay_t<decltype(std::declval<const Codec&>().load(std::declval<const Json&>(),
                                                                           std::declval<LoadContext&>()))>;

// A value through codec, read from its packed form where the codec can and through its JSON value otherwise.
template <class Codec>
CodecValue<Codec> loadFromPacked(const Codec& codec, std::string_view p, LoadContext& ctx) {
  if constexpr (ReadsPacked<Codec>::value) {
    CodecValue<Codec> v{};
    if (codec.fromPacked(p, v, ctx)) return v;
  }
  return codec.load(unpackJson(p.data(), p.size()), ctx);
}
// The same into out, which a declined packed read may have changed before the JSON value replaces it.
template <class Codec>
void loadFromPackedInto(const Codec& codec, std::string_view p, CodecValue<Codec>& out, LoadContext& ctx) {
  if constexpr (ReadsPacked<Codec>::value)
    if (codec.fromPacked(p, out, ctx)) return;
  out = codec.load(unpackJson(p.data(), p.size()), ctx);
}

// An array whose elements each go through one codec; count, when not 0, is the exact number of elements.
// Messages name an element as "key[3]".
template <class Codec>
struct SequenceCodec {
  using Value = CodecValue<Codec>;
  Codec element{};
  size_t count = 0;
  Json save(const std::vector<Value>& list, SaveContext& ctx) const {
    Json out = Json::array();
    for (const Value& v : list) out.push_back(element.save(v, ctx));
    return out;
  }
  void write(const std::vector<Value>& list, SaveContext& ctx, std::string& out) const {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      writeWith(element, list[i], ctx, out);
    }
    out += ']';
  }
  std::vector<Value> load(const Json& j, LoadContext& ctx) const {
    if (!j.is_array() || (count && j.size() != count))
      ctx.expected(count ? ("an array of " + std::to_string(count)).c_str() : "an array", j);
    const std::string key = ctx.key();
    std::vector<Value> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.setElementKey(key, i);
      out.push_back(element.load(j[i], ctx));
    }
    ctx.setKey(key);
    return out;
  }
  // As load: the elements the element codec reads packed go straight, the others through their JSON values.
  bool fromPacked(std::string_view p, std::vector<Value>& out, LoadContext& ctx) const {
    PackedReader a;
    if (!a.array(p) || (count && a.size() != count)) return false;
    // No element names no key: most cells have no contents.
    if (a.size() == 0) {
      out.clear();
      return true;
    }
    const HeldKey held(ctx);
    const std::string& key = held.key();
    // Each element made where it stays: a table's cells are large.
    out.clear();
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
      const std::string_view e = a.value();
      ctx.setElementKey(key, i);
      if constexpr (std::is_class_v<Value>)
        loadFromPackedInto(element, e, out.emplace_back(), ctx);
      else
        out.push_back(loadFromPacked(element, e, ctx));
    }
    ctx.setKey(key);
    return true;
  }
};

// A value object: a JSON object keyed by the members of V, each through a codec of its own. A member the file
// leaves out keeps its value in initial, unless it is required (initial holds no value its codec takes); an
// unknown key is bad input. Messages name a member as "key.member".
template <class V>
struct ObjectCodec {
  struct Member {
    const char* key;
    std::function<Json(const V&, SaveContext&)> save;
    std::function<void(V&, const Json&, LoadContext&)> load;
    bool required = false;
    // The member's value read packed, where its codec can.
    std::function<bool(V&, std::string_view, LoadContext&)> loadPacked{};
    // The member's value written straight, where its codec can.
    std::function<void(const V&, SaveContext&, std::string&)> write{};
  };
  std::vector<Member> members;
  V initial{};
  // The member named k, members.size() for none. Files give the members in their order, so the search starts
  // after the last one found.
  std::size_t memberOf(std::string_view k, std::size_t after) const {
    const std::size_t n = members.size();
    std::size_t m = after < n ? after : 0;
    for (std::size_t i = 0; i < n; ++i) {
      const char* name = members[m].key;
      if (std::strncmp(name, k.data(), k.size()) == 0 && name[k.size()] == '\0') return m;
      m = m + 1 == n ? 0 : m + 1;
    }
    return n;
  }
  Json save(const V& v, SaveContext& ctx) const {
    Json out = Json::object();
    for (const Member& m : members) out[m.key] = m.save(v, ctx);
    return out;
  }
  // As save's value dumps; the members' keys are each given once.
  void write(const V& v, SaveContext& ctx, std::string& out) const {
    out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Member& m = members[i];
      if (i) out += ',';
      writeJsonKey(out, m.key);
      if (m.write)
        m.write(v, ctx, out);
      else
        writeJson(out, m.save(v, ctx));
    }
    out += '}';
  }
  V load(const Json& j, LoadContext& ctx) const {
    const std::string key = ctx.key();
    if (!j.is_object()) ctx.expected("an object", j);
    // Each given value's member, found in one pass: a table loads this for every cell.
    constexpr std::size_t kHeld = 48;
    const Json* held[kHeld];
    std::vector<const Json*> more;
    const Json** given = held;
    if (members.size() > kHeld) {
      more.resize(members.size());
      given = more.data();
    }
    std::fill_n(given, members.size(), nullptr);
    std::size_t after = 0;
    for (const auto& item : j.items()) {
      const std::size_t m = memberOf(item.key(), after);
      if (m == members.size()) {
        ctx.setKey(key, item.key());
        ctx.fail("unknown key");
      }
      given[m] = &item.value();
      after = m + 1;
    }
    V v = initial;
    for (std::size_t m = 0; m < members.size(); ++m) {
      if (!given[m] && !members[m].required) continue;
      ctx.setKey(key, members[m].key);
      if (!given[m]) ctx.fail("missing: the value has no default");
      members[m].load(v, *given[m], ctx);
    }
    ctx.setKey(key);
    return v;
  }
  // As load, from the packed form; members whose codecs cannot read it load through their JSON values.
  bool fromPacked(std::string_view p, V& out, LoadContext& ctx) const {
    PackedReader o;
    if (!o.object(p)) return false;
    const HeldKey heldKey(ctx);
    const std::string& key = heldKey.key();
    // Room left unset but for the members': a table loads this for every cell and every content.
    constexpr std::size_t kHeld = 48;
    union Held {
      Held() {}
      std::string_view views[kHeld];
    } held;
    std::vector<std::string_view> more;
    std::string_view* given = held.views;
    if (members.size() > kHeld) {
      more.resize(members.size());
      given = more.data();
    }
    std::fill_n(given, members.size(), std::string_view());
    std::size_t after = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
      const std::string_view k = o.key();
      const std::size_t m = memberOf(k, after);
      if (m == members.size()) {
        ctx.setKey(key, k);
        ctx.fail("unknown key");
      }
      given[m] = o.value();
      after = m + 1;
    }
    // Filled in place: what a refusal leaves of it is dropped with the value it was loading into.
    out = initial;
    for (std::size_t m = 0; m < members.size(); ++m) {
      const bool has = given[m].data() != nullptr;
      if (!has && !members[m].required) continue;
      ctx.setMemberKey(key, members[m].key);
      if (!has) ctx.fail("missing: the value has no default");
      if (members[m].loadPacked && members[m].loadPacked(out, given[m], ctx)) continue;
      members[m].load(out, unpackJson(given[m].data(), given[m].size()), ctx);
    }
    ctx.setKey(key);
    return true;
  }
};

// One member of a value object: the field of V under key, in codec's form.
template <class V, class M, class Codec>
typename ObjectCodec<V>::Member member(const char* key, M V::*field, Codec codec) {
  typename ObjectCodec<V>::Member m{
      key, [field, codec](const V& v, SaveContext& ctx) { return codec.save(v.*field, ctx); },
      [field, codec](V& v, const Json& j, LoadContext& ctx) { v.*field = codec.load(j, ctx); }};
  if constexpr (WritesText<Codec>::value)
    m.write = [field, codec](const V& v, SaveContext& ctx, std::string& out) { codec.write(v.*field, ctx, out); };
  // Read straight into the field where it is of the codec's type: load replaces what a declined read leaves.
  if constexpr (ReadsPacked<Codec>::value && std::is_same_v<M, CodecValue<Codec>>)
    m.loadPacked = [field, codec](V& v, std::string_view p, LoadContext& ctx) {
      return codec.fromPacked(p, v.*field, ctx);
    };
  else if constexpr (ReadsPacked<Codec>::value)
    m.loadPacked = [field, codec](V& v, std::string_view p, LoadContext& ctx) {
      CodecValue<Codec> value{};
      if (!codec.fromPacked(p, value, ctx)) return false;
      v.*field = std::move(value);
      return true;
    };
  return m;
}

// One member of a value object read and written through its accessors (member functions or callables).
template <class V, class Codec, class G, class S>
typename ObjectCodec<V>::Member option(const char* key, G get, S set, Codec codec = Codec{}) {
  typename ObjectCodec<V>::Member m{
      key, [get, codec](const V& v, SaveContext& ctx) { return codec.save(std::invoke(get, v), ctx); },
      [set, codec](V& v, const Json& j, LoadContext& ctx) { std::invoke(set, v, codec.load(j, ctx)); }};
  if constexpr (WritesText<Codec>::value)
    m.write = [get, codec](const V& v, SaveContext& ctx, std::string& out) {
      codec.write(std::invoke(get, v), ctx, out);
    };
  if constexpr (ReadsPacked<Codec>::value)
    m.loadPacked = [set, codec](V& v, std::string_view p, LoadContext& ctx) {
      CodecValue<Codec> value{};
      if (!codec.fromPacked(p, value, ctx)) return false;
      std::invoke(set, v, value);
      return true;
    };
  return m;
}

// A member the file must give.
template <class V>
typename ObjectCodec<V>::Member required(typename ObjectCodec<V>::Member m) {
  m.required = true;
  return m;
}

// One group of a chain as the file gives it, [group code, value], and back; where names it in errors (empty where
// the key names it).
Json resbufToJson(const OdResBuf& rb);
OdResBufPtr resbufFromJson(int code, const Json& v, LoadContext& ctx, const std::string& where);
OdResBufPtr resbufFromPair(const Json& pair, LoadContext& ctx, const std::string& where);

// Calls a setter; a refusal (an OdResult other than eOk, or an OdError) is bad input at the current key.
template <class F>
void applySetter(LoadContext& ctx, F&& f) {
  try {
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_same_v<R, OdResult>) {
      OdResult r = f();
      if (r != eOk) ctx.fail("the drawing refuses the value (" + odResultText(r).toUtf8() + ")");
    } else {
      f();
    }
  } catch (const OdError& e) {
    ctx.fail(std::string("the drawing refuses the value (") + e.what() + ")");
  }
}

// "key[3]", as messages name an element of an array.
inline std::string elementKey(const std::string& key, std::size_t i) {
  return key + "[" + std::to_string(i) + "]";
}

// Owned records of class R (vertices, faces) from the packed array a holds, as their JSON load takes them: each
// appended by append(record, handle), then given its keys. Messages name a record as "key[3]".
template <class R, class Append>
void loadPackedRecords(PackedReader& a, LoadContext& ctx, const std::string& key, Append append) {
  static const std::vector<const ClassBinding*> chain = chainOf(R::desc());
  static const std::vector<std::string> own{"handle"};
  // Kept across the records, its room with it: a mesh has many records.
  std::string where;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string_view r = a.value();
    ctx.setElementKey(key, i);
    where = ctx.key();
    OdDbHandle h = nestedPackedHandle(r, ctx, where);
    OdSmartPtr<R> record = R::createObject();
    applySetter(ctx, [&] { append(record.get(), h); });
    loadPackedKeys(*record, r, chain, ctx, where, own);
  }
  ctx.setKey(key);
}

// A key of class T read by get and written by set (member functions or callables taking T&), in codec's form.
template <class T, class Get, class Set, class Codec>
FieldBinding bind(const char* key, Get get, Set set, Codec codec, Stage stage = Stage::kFields) {
  FieldBinding f;
  f.key = key;
  f.stage = stage;
  f.save = [get, codec](const OdRxObject& o, SaveContext& ctx) {
    return codec.save(std::invoke(get, static_cast<const T&>(o)), ctx);
  };
  f.write = [get, codec](const OdRxObject& o, SaveContext& ctx, std::string& out) {
    writeWith(codec, std::invoke(get, static_cast<const T&>(o)), ctx, out);
  };
  f.load = [set, codec](OdRxObject& o, const Json& j, LoadContext& ctx) {
    auto value = codec.load(j, ctx);
    applySetter(ctx, [&] { return std::invoke(set, static_cast<T&>(o), value); });
  };
  // A text handed to the setter as the context keeps it: most objects give the same few.
  if constexpr (std::is_same_v<Codec, StringCodec>)
    f.loadPacked = [set](OdRxObject& o, std::string_view packed, LoadContext& ctx) {
      std::string_view text;
      if (!packedText(packed, text)) return false;
      const OdString& value = ctx.wideText(text);
      applySetter(ctx, [&] { return std::invoke(set, static_cast<T&>(o), value); });
      return true;
    };
  else if constexpr (ReadsPacked<Codec>::value)
    f.loadPacked = [set, codec](OdRxObject& o, std::string_view packed, LoadContext& ctx) {
      CodecValue<Codec> value{};
      if (!codec.fromPacked(packed, value, ctx)) return false;
      applySetter(ctx, [&] { return std::invoke(set, static_cast<T&>(o), value); });
      return true;
    };
  return f;
}

// The typed helpers: one key, one line.
template <class T, class G, class S>
FieldBinding point3d(const char* key, G g, S s) {
  return bind<T>(key, g, s, Point3dCodec{});
}
template <class T, class G, class S>
FieldBinding vector3d(const char* key, G g, S s) {
  return bind<T>(key, g, s, Vector3dCodec{});
}
template <class T, class G, class S>
FieldBinding real(const char* key, G g, S s) {
  return bind<T>(key, g, s, DoubleCodec{});
}
template <class T, class G, class S>
FieldBinding integer(const char* key, G g, S s, int min = INT32_MIN, int max = INT32_MAX) {
  return bind<T>(key, g, s, IntCodec{min, max});
}
template <class T, class G, class S>
FieldBinding boolean(const char* key, G g, S s, Stage stage = Stage::kFields) {
  return bind<T>(key, g, s, BoolCodec{}, stage);
}
template <class T, class G, class S>
FieldBinding text(const char* key, G g, S s, Stage stage = Stage::kFields) {
  return bind<T>(key, g, s, StringCodec{}, stage);
}
template <class T, class G, class S>
FieldBinding color(const char* key, G g, S s) {
  return bind<T>(key, g, s, ColorCodec{});
}
template <class T, class G, class S>
FieldBinding transparency(const char* key, G g, S s) {
  return bind<T>(key, g, s, TransparencyCodec{});
}
template <class T, class G, class S>
FieldBinding lineWeight(const char* key, G g, S s) {
  return bind<T>(key, g, s, LineWeightCodec{});
}
template <class T, class G, class S>
FieldBinding reference(const char* key, G g, S s, OdRxClass* (*cls)() = nullptr) {
  return bind<T>(key, g, s, RefCodec{cls});
}
// A block record, by handle only.
template <class T, class G, class S>
FieldBinding blockReference(const char* key, G g, S s) {
  return bind<T>(key, g, s, RefCodec{&OdDbBlockTableRecord::desc, false});
}
template <class T, class E, class G, class S>
FieldBinding enumeration(const char* key, G g, S s, int min, int max) {
  return bind<T>(key, g, s, EnumCodec<E>{min, max});
}
// A sequence key: g answers a std::vector of the element codec's values and s takes one.
template <class T, class G, class S, class Codec>
FieldBinding sequence(const char* key, G g, S s, Codec element, size_t count = 0, Stage stage = Stage::kFields) {
  return bind<T>(key, g, s, SequenceCodec<Codec>{element, count}, stage);
}

}  // namespace vnhost::json
