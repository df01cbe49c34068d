// Keys every object has: erased state, XData, the annotative flag, the extension dictionary and fields.
#include "DbDictionary.h"
#include "JsonBinding.h"
#include "VnHostText.h"

namespace vnhost::json {

// Converts the keys shared by all database objects. XData and the extension dictionary each have
// two routes: one through a Json value, and one that writes text or reads packed text directly. A
// packed loader returns false before it has changed the object, and the JSON loader then reads or
// refuses the same value, so the two routes must agree on what they accept. For XData the kind of
// the group code decides how a value is stored, in both directions. The table at the end joins the
// routes to their keys.
Json resbufToJson(const OdResBuf& rb) {
  Json value;
  switch (OdResBuf::kindOf(rb.restype())) {
    case OdResBuf::kString:
    case OdResBuf::kHandle:
      value = rb.getString().toUtf8();
      break;
    case OdResBuf::kPoint: {
      const OdGePoint3d& p = rb.getPoint3d();
      value = Json::array({doubleToJson(p.x), doubleToJson(p.y), doubleToJson(p.z)});
      break;
    }
    case OdResBuf::kDouble:
      value = doubleToJson(rb.getDouble());
      break;
    // Both widths are read as 32 bits; the group code saved beside the number tells the loader
    // which range applies.
    case OdResBuf::kInt16:
    case OdResBuf::kInt32:
      value = rb.getInt32();
      break;
    // The value stays null, so the pair becomes [code, null].
    case OdResBuf::kNone:
      break;
  }
  return Json::array({rb.restype(), value});
}

// Has to give the same pair as resbufToJson, case for case, since a file may be written by either;
// a kind added to one switch belongs in the other.
void writeResbuf(std::string& out, const OdResBuf& rb) {
  out += '[';
  writeJsonInteger(out, rb.restype());
  out += ',';
  switch (OdResBuf::kindOf(rb.restype())) {
    case OdResBuf::kString:
    case OdResBuf::kHandle:
      writeJsonText(out, rb.getString().toUtf8());
      break;
    case OdResBuf::kPoint: {
      const OdGePoint3d& p = rb.getPoint3d();
      writeJsonNumbers(out, {p.x, p.y, p.z});
      break;
    }
    case OdResBuf::kDouble:
      writeJsonNumber(out, rb.getDouble());
      break;
    case OdResBuf::kInt16:
    case OdResBuf::kInt32:
      writeJsonInteger(out, rb.getInt32());
      break;
    case OdResBuf::kNone:
      out += "null";
      break;
  }
  out += ']';
}

namespace {
// What is wrong, after where the message says it is when the key alone does not say it.
[[noreturn]] void failAt(LoadContext& ctx, const std::string& where, const std::string& what) {
  // With where as: application "A", pair 2, the message reads: application "A", pair 2: expected
  // [group code, value]. With an empty where it is the bare text.
  ctx.fail(where.empty() ? what : where + ": " + what);
}
}  // namespace

// The lambda bad never returns, because failAt does not, so the code after each check can rely on
// the value having the right form. The caller passes a code already within 16 bits.
OdResBufPtr resbufFromJson(int code, const Json& v, LoadContext& ctx, const std::string& where) {
  auto bad = [&](const char* what) {
    failAt(ctx, where, std::string("expected ") + what + " for group code " + std::to_string(code));
  };
  switch (OdResBuf::kindOf(code)) {
    case OdResBuf::kString:
      if (!v.is_string()) bad("a string");
      return OdResBuf::newRb(code, OdString::fromUtf8(v.get<std::string>()));
    case OdResBuf::kHandle: {
      OdDbHandle h;
      // Parsed just to check it; the buffer keeps the text as the file gave it, not a rewritten
      // form of h.
      if (!v.is_string() || !OdDbHandle::fromAscii(OdString::fromUtf8(v.get<std::string>()), h))
        bad("a hexadecimal handle");
      return OdResBuf::newRb(code, OdString::fromUtf8(v.get<std::string>()));
    }
    case OdResBuf::kPoint: {
      double c[3] = {0, 0, 0};
      // Two numbers are enough, and the third stays 0: [1, 2] becomes the point (1, 2, 0).
      if (!v.is_array() || v.size() < 2 || v.size() > 3) bad("an array of 3 numbers");
      for (size_t i = 0; i < v.size(); ++i)
        if (!doubleFromJson(v[i], c[i])) bad("an array of 3 numbers");
      return OdResBuf::newRb(code, OdGePoint3d(c[0], c[1], c[2]));
    }
    case OdResBuf::kDouble: {
      double d = 0;
      if (!doubleFromJson(v, d)) bad("a number");
      return OdResBuf::newRb(code, d);
    }
    case OdResBuf::kInt16:
    case OdResBuf::kInt32: {
      const bool small = OdResBuf::kindOf(code) == OdResBuf::kInt16;
      long long i = 0;
      // The limits follow the code's kind: 70000 is refused under a 16-bit code, whose top is
      // 32767, and taken under a 32-bit one.
      if (!integerFromJson(v, small ? INT16_MIN : INT32_MIN, small ? INT16_MAX : INT32_MAX, i))
        bad(small ? "a 16-bit integer" : "a 32-bit integer");
      return OdResBuf::newRb(code, static_cast<int>(i));
    }
    case OdResBuf::kNone:
      break;
  }
  // Reached for kNone alone, as every other case returns or fails.
  failAt(ctx, where, std::to_string(code) + " is not a group code XData can hold");
}

OdResBufPtr resbufFromPair(const Json& pair, LoadContext& ctx, const std::string& where) {
  long long code = 0;
  // The integer test stands apart from the range test so the messages differ: a code of 1000.5 is
  // the wrong form, while 40000 is a whole number above 32767 and gets the range message below.
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer())
    failAt(ctx, where, "expected [group code, value]");
  if (!integerFromJson(pair[0], INT16_MIN, INT16_MAX, code))
    failAt(ctx, where, "the group code " + pair[0].dump() + " is outside the 16-bit range of group codes");
  return resbufFromJson(static_cast<int>(code), pair[1], ctx, where);
}

namespace {

Json saveXData(const OdRxObject& o, SaveContext&) {
  const auto& object = static_cast<const OdDbObject&>(o);
  Json out = Json::object();
  for (const OdString& app : object.xDataApps()) {
    Json chain = Json::array();
    for (OdResBufPtr rb = object.xData(app); !rb.isNull(); rb = rb->next()) chain.push_back(resbufToJson(*rb));
    out[app.toUtf8()] = chain;
  }
  return out;
}

void writeXData(const OdRxObject& o, SaveContext&, std::string& out) {
  const auto& object = static_cast<const OdDbObject&>(o);
  // The separator doubles as the opening brace: the first application is preceded by it and later
  // ones by a comma.
  char sep = '{';
  for (const OdString& app : object.xDataApps()) {
    out += sep;
    writeJsonText(out, app.toUtf8());
    out += ':';
    char pairSep = '[';
    for (OdResBufPtr rb = object.xData(app); !rb.isNull(); rb = rb->next()) {
      out += pairSep;
      writeResbuf(out, *rb);
      pairSep = ',';
    }
    // Still the opening bracket means the chain gave no pair, so it is written now and the result
    // is []. The brace below works the same way and gives {} for an object without XData.
    if (pairSep == '[') out += '[';
    out += ']';
    sep = ',';
  }
  if (sep == '{') out += '{';
  out += '}';
}

void loadXData(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& object = static_cast<OdDbObject&>(o);
  if (!j.is_object()) ctx.expected("an object mapping application names to lists of [group code, value]", j);
  for (const auto& [app, chain] : j.items()) {
    std::string where = "application \"" + shownValue(app) + "\"";
    // An empty chain must stop here, since head is read after the loop and would be null.
    if (!chain.is_array() || chain.empty()) ctx.fail(where + ": expected a list of [group code, value] pairs");
    OdResBufPtr head, tail;
    for (size_t i = 0; i < chain.size(); ++i) {
      const Json& pair = chain[i];
      std::string at = where + ", pair " + std::to_string(i);
      OdResBufPtr rb = resbufFromPair(pair, ctx, at);
      // Under the name "A" the first pair has to be [1001, "A"], so the key and the chain cannot
      // name different applications.
      if (i == 0 && (rb->restype() != OdResBuf::kDxfRegAppName || pair[1] != app))
        ctx.fail(where + ": the chain must start with [1001, \"" + shownValue(app) + "\"]");
      if (i > 0 && rb->restype() == OdResBuf::kDxfRegAppName)
        ctx.fail(at + ": a chain holds one application; give another one under its own name");
      // The first buffer becomes both head and tail; after that tail moves on to what setNext
      // returns, while head keeps hold of the whole chain.
      tail = tail.isNull() ? (head = rb) : tail->setNext(rb);
    }
    // Comes before setXData because XData has to belong to a registered application. It also runs
    // for a chain of the name alone, so the name is registered even when no data follows.
    ctx.registerApp(OdString::fromUtf8(app));
    // A chain of the name alone holds nothing; the SDK takes it as a removal.
    if (head->next().isNull()) continue;
    applySetter(ctx, [&] { return object.setXData(head); });
  }
}

// One [group code, value] pair read packed as resbufFromPair reads it; null for anything it would refuse or
// that is not plainly written, which it then reads or refuses.
OdResBufPtr packedResbuf(std::string_view packed) {
  PackedReader pair;
  long long code = 0;
  if (!pair.array(packed) || pair.size() != 2 || !packedInteger(pair.value(), INT16_MIN, INT16_MAX, code))
    return OdResBufPtr();
  // The reader moves forward with each call: the first value() gave the group code, this one gives
  // the value.
  const std::string_view v = pair.value();
  const int c = static_cast<int>(code);
  std::string_view text;
  switch (OdResBuf::kindOf(c)) {
    case OdResBuf::kString:
      // Leaving the switch means the null return at the end, which sends the caller to the JSON
      // route for the exact message.
      if (!packedText(v, text)) break;
      return OdResBuf::newRb(c, OdString::fromUtf8(text.data(), text.size()));
    case OdResBuf::kHandle: {
      OdDbHandle h;
      if (!packedText(v, text)) break;
      const OdString handle = OdString::fromUtf8(text.data(), text.size());
      if (!OdDbHandle::fromAscii(handle, h)) break;
      return OdResBuf::newRb(c, handle);
    }
    case OdResBuf::kPoint: {
      double p[3] = {0, 0, 0};
      std::size_t n = 0;
      // At most three numbers are read and n is how many there were, so two are accepted with z
      // left at 0, as in resbufFromJson.
      if (!packedNumbers(v, p, 3, n) || n < 2) break;
      return OdResBuf::newRb(c, OdGePoint3d(p[0], p[1], p[2]));
    }
    case OdResBuf::kDouble: {
      double d = 0;
      if (!packedNumber(v, d)) break;
      return OdResBuf::newRb(c, d);
    }
    case OdResBuf::kInt16:
    case OdResBuf::kInt32: {
      const bool small = OdResBuf::kindOf(c) == OdResBuf::kInt16;
      long long i = 0;
      if (!packedInteger(v, small ? INT16_MIN : INT32_MIN, small ? INT16_MAX : INT32_MAX, i)) break;
      return OdResBuf::newRb(c, static_cast<int>(i));
    }
    case OdResBuf::kNone:
      break;
  }
  return OdResBufPtr();
}

// The packed names read so far, for a name given twice, which goes the JSON way: a few are looked through, more
// go that way too.
bool repeatsName(const std::vector<std::string_view>& earlier, std::string_view name) {
  // True means no more than "leave it to the JSON route". With 16 names held, the next one gets
  // true even if it is new, which keeps this linear search short.
  return earlier.size() >= 16 || std::find(earlier.begin(), earlier.end(), name) != earlier.end();
}

// Whether the packed pair's value is the text app, byte for byte.
bool namesApp(std::string_view pair, std::string_view app) {
  PackedReader r;
  std::string_view text;
  // The results of these calls are not looked at, so the pair must already have passed
  // packedResbuf. The first value() just steps over the group code.
  r.array(pair);
  r.value();
  return packedText(r.value(), text) && text == app;
}

// XData read packed where every application's chain is plainly written and sound and each application is given
// once; anything else goes the JSON way, which gives its refusal. Most objects give none; frames give theirs.
bool loadPackedXData(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  PackedReader apps;
  if (!apps.object(packed)) return false;
  // Views into the packed text, good as long as that text is; names[a] and chains[a] belong to the
  // same application.
  std::vector<std::string_view> names;
  std::vector<OdResBufPtr> chains;
  for (std::size_t a = 0; a < apps.size(); ++a) {
    const std::string_view app = apps.key();
    if (repeatsName(names, app)) return false;
    names.push_back(app);
    PackedReader chain;
    if (!chain.array(apps.value()) || chain.size() == 0) return false;
    OdResBufPtr head, tail;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      const std::string_view pair = chain.value();
      OdResBufPtr rb = packedResbuf(pair);
      if (rb.isNull()) return false;
      const bool named = rb->restype() == OdResBuf::kDxfRegAppName;
      // The first pair must be the 1001 pair naming this application, and no later pair may be a
      // 1001 pair.
      if (i == 0 ? !named || !namesApp(pair, app) : named) return false;
      tail = tail.isNull() ? (head = rb) : tail->setNext(rb);
    }
    chains.push_back(head);
  }
  // All chains have been read by now. From here on the object changes, so false must not be
  // returned any more: the JSON route would apply the data a second time.
  auto& object = static_cast<OdDbObject&>(o);
  for (std::size_t a = 0; a < chains.size(); ++a) {
    ctx.registerApp(OdString::fromUtf8(names[a].data(), names[a].size()));
    // A chain of the name alone holds nothing; the SDK takes it as a removal.
    if (chains[a]->next().isNull()) continue;
    applySetter(ctx, [&] { return object.setXData(chains[a]); });
  }
  return true;
}

Json saveExtensionDictionary(const OdRxObject& o, SaveContext&) {
  OdDbObjectId id = static_cast<const OdDbObject&>(o).extensionDictionary();
  OdSmartPtr<OdDbDictionary> dict = OdDbDictionary::cast(id.objectUnopened());
  // Null stands for no dictionary and {} for an empty one. The loader keeps them apart: null does
  // nothing, while {} creates a dictionary without entries.
  if (dict.isNull()) return nullptr;
  Json out = Json::object();
  for (unsigned i = 0; i < dict->numEntries(); ++i) out[dict->nameAt(i).toUtf8()] = handleText(dict->idAt(i));
  return out;
}

// Gives the same value as saveExtensionDictionary, including null for an object without a
// dictionary.
void writeExtensionDictionary(const OdRxObject& o, SaveContext&, std::string& out) {
  OdSmartPtr<OdDbDictionary> dict =
      OdDbDictionary::cast(static_cast<const OdDbObject&>(o).extensionDictionary().objectUnopened());
  if (dict.isNull()) {
    out += "null";
    return;
  }
  out += '{';
  for (unsigned i = 0; i < dict->numEntries(); ++i) {
    if (i) out += ',';
    writeJsonText(out, dict->nameAt(i).toUtf8());
    out += ':';
    writeJsonText(out, handleText(dict->idAt(i)));
  }
  out += '}';
}

using DictionaryEntries = std::vector<std::pair<OdString, OdDbObjectId>>;

// One entry of an extension dictionary, its target found by reference (null for the null id).
void addEntry(DictionaryEntries& entries, const std::string& name, OdDbObjectId id, LoadContext& ctx) {
  const std::string entry = "entry \"" + shownValue(name) + "\"";
  if (id.isNull()) ctx.fail(entry + " needs the handle of an object");
  // What an extension dictionary holds are objects of "records", never entities or groups.
  const OdDbObject* target = id.objectUnopened();
  // Also catches a handle that leads to no object, for which the message shows a question mark as
  // the class.
  if (!target || sectionOf(chainOf(target->isA())) != Section::kRecords)
    ctx.fail(entry + " refers to handle " + handleText(id) + ", a " +
             (target && target->isA() ? target->isA()->name().toUtf8() : std::string("?")) +
             "; an entry is an object of \"records\"");
  entries.emplace_back(OdString::fromUtf8(name), id);
}

// Callers check all entries first, so a refused entry stops the load before any dictionary is
// created.
void setExtensionDictionary(OdDbObject& object, const DictionaryEntries& entries, LoadContext& ctx) {
  applySetter(ctx, [&] { return object.createExtensionDictionary(); });
  OdSmartPtr<OdDbDictionary> dict = OdDbDictionary::cast(object.extensionDictionary().objectUnopened());
  for (const auto& e : entries) dict->setAt(e.first, e.second);
}

void loadExtensionDictionary(OdRxObject& o, const Json& j, LoadContext& ctx) {
  if (j.is_null()) return;
  if (!j.is_object()) ctx.expected("an object mapping entry names to handles", j);
  DictionaryEntries entries;
  for (const auto& [name, value] : j.items()) {
    if (name.empty()) ctx.fail("an entry needs a name");
    // No class is asked of the reference, since entries may be of many classes; addEntry checks
    // the section instead.
    addEntry(entries, name, ctx.reference(value, nullptr), ctx);
  }
  setExtensionDictionary(static_cast<OdDbObject&>(o), entries, ctx);
}

// The same read packed where every entry names its target by text and each name is given once; anything else
// goes the JSON way. A dimension's entries are read here.
bool loadPackedExtensionDictionary(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  if (packedNull(packed)) return true;
  // A first pass proves the form of all entries before any reference is looked up, so a return of
  // false leaves nothing half done.
  PackedReader check;
  if (!check.object(packed)) return false;
  std::vector<std::string_view> names;
  std::string_view text;
  for (std::size_t i = 0; i < check.size(); ++i) {
    const std::string_view name = check.key();
    if (repeatsName(names, name) || !packedText(check.value(), text)) return false;
    names.push_back(name);
  }
  // A reader only goes forward, so the second pass starts again with a new one. It ignores the
  // result of packedText because the first pass has already had it succeed on the same values.
  PackedReader r;
  r.object(packed);
  DictionaryEntries entries;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string name(r.key());
    packedText(r.value(), text);
    if (name.empty()) ctx.fail("an entry needs a name");
    addEntry(entries, name, ctx.referenceText(text, nullptr), ctx);
  }
  setExtensionDictionary(static_cast<OdDbObject&>(o), entries, ctx);
  return true;
}

// Every object's file lists these keys, most with nothing in them: a value that sets nothing is passed over
// without a JSON value made of it.
bool emptyObject(OdRxObject&, std::string_view packed, LoadContext&) {
  // True for {} alone. Null or an object with entries gives false and goes on to loadFields.
  PackedReader o;
  return o.object(packed) && o.size() == 0;
}

// Takes the binding by value and hands it back with its text writer set, so the table below can be
// built in one expression.
FieldBinding written(FieldBinding f, void (*write)(const OdRxObject&, SaveContext&, std::string&)) {
  f.write = write;
  return f;
}

// The erased state is bound to Stage::kLate, apart from the kFields keys, so that those are set
// before the object is erased. XData and the extension dictionary carry all four routes: save,
// load, packed load and direct write. Being abstract, the class has no section of its own; its
// keys join those of each derived class.
const ClassRegistration kObject{{
    "OdDbObject",
    {
        boolean<OdDbObject>(
            "isErased", &OdDbObject::isErased, [](OdDbObject& o, bool on) { return o.erase(on); }, Stage::kLate),
        boolean<OdDbObject>("annotative", &OdDbObject::isAnnotative, &OdDbObject::setAnnotative),
        written(readPacked({"xData", Stage::kFields, saveXData, loadXData}, loadPackedXData), writeXData),
        written(readPacked({"extensionDictionary", Stage::kFields, saveExtensionDictionary, loadExtensionDictionary},
                           loadPackedExtensionDictionary),
                writeExtensionDictionary),
        written(readPacked({"fields", Stage::kFields, saveFields, loadFields}, emptyObject), writeFields),
    },
    Section::kInherit,
    nullptr,
    /*abstract=*/true,
    /*savedLast=*/true,
}};

}  // namespace
}  // namespace vnhost::json
