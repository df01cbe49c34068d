// The fuzz targets. An input that starts with '{' is a drawing file for the loader, which must load it or refuse
// it with BadInput; a loaded drawing then goes through the palette, the listing and a save that must load again
// and save as the same text. Any other input is a sequence of getter and setter calls on the sample drawing's
// objects, each checked against the frame's rules as the contract sweep checks them. Built with
// VN_FUZZ_DRAWINGS, every input, whatever its bytes, is a drawing file. A broken rule aborts, so the fuzzer keeps
// the input.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "VnContract.h"
#include "VnSamples.h"

namespace {

using namespace vncontract;

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "contract broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

#ifndef VN_FUZZ_DRAWINGS
// Reads the input front to back; past its end every read answers zero.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
  bool done() const { return m_p >= m_end; }
  std::uint8_t byte() { return m_p < m_end ? *m_p++ : 0; }
  template <class T>
  T raw() {
    T v{};
    size_t n = std::min(sizeof v, static_cast<size_t>(m_end - m_p));
    std::memcpy(&v, m_p, n);
    m_p += n;
    return v;
  }
  std::wstring text() {
    std::wstring s;
    for (int n = byte() % 48; n > 0 && !done(); --n) s += static_cast<wchar_t>(byte());
    return s;
  }

 private:
  const std::uint8_t* m_p;
  const std::uint8_t* m_end;
};

CVnVariant plainValue(Bytes& in) {
  switch (in.byte() % 3) {
    case 0:
      return CVnVariant(in.raw<std::int32_t>());
    case 1:
      return CVnVariant(CVnString(in.text()));
    default:
      return CVnVariant();
  }
}

CVnVariant value(Bytes& in, const SweepDrawing& d) {
  switch (in.byte() % 11) {
    case 0:
      return CVnVariant(in.raw<double>(), (in.byte() & 1) != 0);
    case 1:
      return CVnVariant(CVnString(in.text()));
    case 2:
      return CVnVariant(in.raw<std::int32_t>());
    case 3: {
      std::uint8_t kind = in.byte();
      if (kind % 3 == 0) return CVnVariant(OdCmColor::fromIndex(in.byte()));
      if (kind % 3 == 1) return CVnVariant(OdCmColor::fromRgb(in.byte(), in.byte(), in.byte()));
      return CVnVariant(OdCmColor());
    }
    case 4: {
      CVnVariantCollection list;
      for (int n = in.byte() % 4; n > 0; --n) list.Add(plainValue(in), plainValue(in));
      list.SetCurrentIndex(static_cast<std::int8_t>(in.byte()));
      return CVnVariant(list);
    }
    case 5: {
      CVnVariant shown = plainValue(in);
      return CVnVariant(CVnVariantCollectionElement(shown, plainValue(in)));
    }
    case 6: {
      unsigned i = in.byte();
      return i == 0 || d.objects.isEmpty() ? CVnVariant(OdDbObjectId()) : CVnVariant(d.objects[i % d.objects.size()]);
    }
    case 7:
      return in.byte() & 1 ? CVnVariant(OdCmTransparency(in.byte())) : CVnVariant(OdCmTransparency());
    case 8: {
      double x = in.raw<double>(), y = in.raw<double>();
      return CVnVariant(OdGePoint3d(x, y, in.raw<double>()));
    }
    case 9: {
      double x = in.raw<double>();
      return CVnVariant(OdGePoint2d(x, in.raw<double>()));
    }
    default:
      return CVnVariant();
  }
}

// The extra variant of a call whose byte asks for one: one of those the sweep hands over, or a fuzzed index or
// double.
Probe extraVariant(Bytes& in) {
  const std::vector<Probe>& known = extraVariants();
  std::uint8_t pick = in.byte();
  if (pick % 8 < known.size()) return known[pick % 8];
  if (pick % 8 == 5) return {"fuzzed index", CVnVariant(in.raw<std::int32_t>())};
  return {"fuzzed double", CVnVariant(in.raw<double>(), true)};
}

// The rows of the objects the calls reach, asked for once per input.
struct Served {
  OdDbObjectId id;
  std::unique_ptr<ObjectRows> rows;
};

void calls(Bytes& in) {
  static const std::string sample = vnhost::sampleDrawingDocument().dump();
  SweepDrawing d = sweepDrawingOf(vnhost::loadDrawingJson(sample, "sample drawing"));
  std::vector<Served> served;
  for (const OdDbObjectId& id : d.objects)
    if (attachedExtension(id.objectUnopened())) served.push_back({id, nullptr});
  if (served.empty()) return;
  Checker c(d);
  for (int n = 0; n < 16 && !in.done(); ++n) {
    Served& s = served[in.byte() % served.size()];
    if (!s.rows) s.rows = std::make_unique<ObjectRows>(s.id);
    if (s.rows->rows.empty()) continue;
    const Row& row = s.rows->rows[in.byte() % s.rows->rows.size()];
    std::uint8_t op = in.byte();
    State state = static_cast<State>(op % 4);
    OdDbObjectId target = s.id;
    // A call on an object of another class, when the byte asks for one and there is one.
    if (op & 8) {
      OdDbObjectId other = d.objects[in.byte() % d.objects.size()];
      OdDbObject* o = other.objectUnopened();
      if (o && !other.isErased() && !o->isKindOf(row.served)) target = other;
    }
    bool foreign = target != s.id;
    std::optional<Probe> extra;
    if (op & 0x80) extra = extraVariant(in);
    const Probe* given = extra ? &*extra : nullptr;
    if ((op & 0x70) == 0x70) {
      c.print(target);
    } else if (op & 4) {
      std::optional<Rule> rule;
      if (state == State::kMissing) rule = Rule::kGetterMissing;
      if (state == State::kUnopened) rule = Rule::kGetterUnopened;
      if (foreign && state != State::kMissing) rule = Rule::kGetterForeign;
      c.get(row, target, state, rule, given);
      if ((op & 0x70) == 0x60) c.readOnly(row, target, state);
    } else if (row.desc->GetSetMethod()) {
      Probe p{"fuzzed value", value(in, d)};
      std::optional<Rule> rule;
      if (state == State::kMissing) rule = Rule::kSetterMissing;
      if (state == State::kRead) rule = Rule::kSetterReadOnly;
      if (state == State::kUnopened) rule = Rule::kSetterUnopened;
      if (foreign && state != State::kMissing) rule = Rule::kSetterForeign;
      if (!rule && row.acceptedType >= 0 && p.value.GetType() != row.acceptedType) rule = Rule::kSetterWrongType;
      c.set(row, target, state, p, rule, given);
    }
    if (!c.violations.empty()) broken(c.violations.front());
  }
}

#endif

void drawingFile(const std::uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  vnhost::Drawing d;
  try {
    d = vnhost::loadDrawingJson(text, "fuzzed drawing");
  } catch (const vnhost::BadInput&) {
    return;
  }
  // The host shows no palette or listing of an erased object (it refuses one), so those are left out here.
  OdDbObjectIdArray ids;
  for (const OdDbObjectId& id : vnhost::drawingObjectIds(d))
    if (!id.isErased()) ids.append(id);
  {
    vnhost::Host host;
    host.setDrawing(&d);
    for (const OdDbObjectId& id : ids) host.palette(OdDbObjectIdArray{id});
    host.palette(ids);
    host.list(ids, false);
    host.list(ids, true);
  }
  std::string saved = vnhost::saveDrawingJson(d);
  std::string again;
  try {
    again = vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved, "saved drawing"));
  } catch (const vnhost::BadInput& e) {
    broken(std::string("a loaded drawing, once saved, does not load: ") + e.what());
  }
  if (again != saved) broken("a saved drawing, loaded and saved again, saves as other text");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Translations need an application object, as in the host.
  static QCoreApplication app(*argc, *argv);
  const char* env = std::getenv("VN_MODULE");
  std::string path = env && *env ? env : VN_MODULE_FILE;
  // Loaded for good: the loader's own records are gone by the time static objects would unload it.
  vnhost::Host host;
  odrxDynamicLinker()->loadModule(OdString::fromUtf8(path));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
#ifdef VN_FUZZ_DRAWINGS
  drawingFile(data, size);
#else
  if (size > 0 && data[0] == '{') {
    drawingFile(data, size);
  } else {
    Bytes in(data, size);
    calls(in);
  }
#endif
  return 0;
}
