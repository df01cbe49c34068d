#include "module/VnPropertyPE.h"

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "module/VnFrameCaches.h"
#include "module/VnFrameDispatch.h"

namespace {
// Translations of the current catalogue. Keys are the callers' literals: a hit is checked against
// the stored texts, so two keys at one address never share a translation. The palette runs on
// one thread.
struct Translation {
  std::string context, key;
  CVnString text;
};
struct PointerPairHash {
  size_t operator()(const std::pair<const char*, const char*>& p) const {
    return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
  }
};
using TranslationCache = std::unordered_map<std::pair<const char*, const char*>, Translation, PointerPairHash>;

// A slot of a front table of 256 by an address: the address's bits mixed, so that neighbouring lists and keys
// seldom share one.
size_t slotOf(std::uintptr_t address) {
  return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 56);
}

// The entries last met, by the keys' addresses, in front of the map: a palette translates some tens of keys, most of
// them on every request. Map nodes stay where they are until the map is cleared, which clears these too.
struct RecentTranslations {
  struct Slot {
    const char* context = nullptr;
    const char* key = nullptr;
    Translation* entry = nullptr;
  };
  Slot entries[256];
  Slot& of(const char* context, const char* key) {
    return entries[slotOf(reinterpret_cast<std::uintptr_t>(key) ^ (reinterpret_cast<std::uintptr_t>(context) << 7))];
  }
  void clear() {
    for (Slot& slot : entries) slot = Slot();
  }
};

// Lists built from translations, kept as long as the translations they were made from: one variant
// per current entry, which the palette's values then share. Each list points to its own; map nodes stay where they
// are until the map is cleared, which clears the lists' pointers too.
struct ChoiceCache {
  std::unordered_map<const VnChoiceList*, std::vector<CVnVariant>> lists;
  std::vector<CVnVariant>& of(const VnChoiceList& list) { return lists[&list]; }
  void clear() {
    for (auto& kept : lists) kept.first->kept = nullptr;
    lists.clear();
  }
};

// Icon paths as the descriptions hold them, by the row's PNG literal; the check of the text guards
// against two paths at one address.
struct IconPaths {
  std::wstring png;
  CVnString icon, darkIcon;
};

// The caches that hold what depends on the language, each registered by its source.
std::vector<void (*)()>& languageCaches() {
  static std::vector<void (*)()> clears;
  return clears;
}
void clearLanguageCaches() {
  for (void (*clear)() : languageCaches()) clear();
}

// Clears the caches at each change of the catalogue while the module runs.
class LanguageWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) clearLanguageCaches();
    return QObject::eventFilter(watched, event);
  }
};
LanguageWatch* g_watch = nullptr;

TranslationCache g_translations;
RecentTranslations g_recentTranslations;
ChoiceCache g_choices;
std::unordered_map<const wchar_t*, IconPaths> g_icons;
const vnframe::LanguageCache kFrameCaches([] {
  g_recentTranslations.clear();
  g_translations.clear();
  vnframe::g_yesNo[0] = vnframe::g_yesNo[1] = CVnString();
  g_choices.clear();
  g_icons.clear();
});
}  // namespace

vnframe::LanguageCache::LanguageCache(void (*clear)()) {
  languageCaches().push_back(clear);
}

bool vnframe::keeping() {
  return g_watch != nullptr;
}

void vnStartTranslationCache() {
  QCoreApplication* app = QCoreApplication::instance();
  if (g_watch || !app) return;
  g_watch = new LanguageWatch();
  app->installEventFilter(g_watch);
}

void vnStopTranslationCache() {
  if (!g_watch) return;
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(g_watch);
  delete g_watch;
  g_watch = nullptr;
  clearLanguageCaches();
}

const CVnString& vnTr(const char* context, const char* key) {
  // Before the module starts, each call translates again into the entry its keys name.
  static TranslationCache uncached;
  auto holds = [&](const Translation& t) {
    return !t.context.empty() && std::strcmp(t.context.c_str(), context) == 0 && std::strcmp(t.key.c_str(), key) == 0;
  };
  RecentTranslations::Slot* recent = g_watch ? &g_recentTranslations.of(context, key) : nullptr;
  if (recent && recent->context == context && recent->key == key && holds(*recent->entry)) return recent->entry->text;
  auto& entry = (g_watch ? g_translations : uncached)[{context, key}];
  if (!g_watch || !holds(entry)) {
    entry.context = context;
    entry.key = key;
    entry.text = CVnString(QCoreApplication::translate(context, key));
  }
  if (recent) *recent = RecentTranslations::Slot{context, key, &entry};
  return entry.text;
}

namespace {
// ":/F/F_Name.png" -> ":/F/svg_icons/F/F_Name.svg".
CVnString svgIconPath(const wchar_t* pngPath) {
  QString png = QString::fromWCharArray(pngPath);
  int folderEnd = png.indexOf(QLatin1Char('/'), 2);
  if (!png.startsWith(QLatin1String(":/")) || folderEnd < 0) return CVnString(png);
  QString folder = png.mid(2, folderEnd - 2);
  QString file = png.mid(folderEnd + 1);
  if (file.endsWith(QLatin1String(".png"))) file.chop(4);
  return CVnString(QStringLiteral(":/") + folder + QStringLiteral("/svg_icons/") + folder + QLatin1Char('/') + file +
                   QStringLiteral(".svg"));
}

// The cached paths, or, before the module is initialised, paths made for this call only.
const IconPaths& iconPaths(const wchar_t* pngPath, IconPaths& uncached) {
  IconPaths* paths = g_watch ? &g_icons[pngPath] : &uncached;
  if (paths->png.empty() || paths->png != pngPath) {
    paths->png = pngPath;
    paths->icon = CVnString(pngPath);
    paths->darkIcon = svgIconPath(pngPath);
  }
  return *paths;
}
}  // namespace

void vnSetIcons(CVnPropertyDescriptionImpl* d, const wchar_t* pngPath, const wchar_t* svgPath) {
  IconPaths uncached;
  const IconPaths& paths = iconPaths(pngPath, uncached);
  d->SetIcon(paths.icon);
  d->SetDarkIcon(svgPath ? CVnString(svgPath) : paths.darkIcon);
  d->SetLightIcon(CVnString());
}

VnRow vnRow(const char* category, const char* name, VnGetMethod get, VnSetMethod set, const wchar_t* icon) {
  return VnRow{category, name, kVnTypeUnspecified, nullptr, get, set, set ? kVnWritable : kVnReadOnly, icon,
               nullptr,  {}};
}

VnRow VnRow::writtenBy(VnSetMethod s) const {
  VnRow r = *this;
  if (!r.set && r.readOnly == kVnReadOnly) r.readOnly = kVnWritable;
  r.set = s;
  return r;
}

CVnString vnframe::shownKey(const char* context, const char* key, VnRowFlags flags) {
  if (flags.has(kVnRowMatchProp)) return CVnString(QString::fromLatin1(key));
  if (flags.has(kVnRowUntranslated)) return CVnString(QString::fromUtf8(key));
  return vnTr(context, key);
}

namespace {
template <auto... Members>
void fill(const vnframe::RowField<Members...>& field, const VnRow& row, CVnPropertyDescriptionImpl* d) {
  if (field.onMatchProp || !row.flags.has(kVnRowMatchProp)) field.fill(d, row.flags, row.*Members...);
}
}  // namespace

void vnframe::describe(const VnRow& row, CVnPropertyDescriptionImpl* d) {
  std::apply([&](const auto&... field) { (fill(field, row, d), ...); }, kRowFields);
}

namespace {
unsigned long long g_request = 0;
}  // namespace

unsigned long long vnRequest() {
  return g_request;
}

vnframe::LevelReach vnframe::addStaticNames(const Level& level, CVnPropertiesContainer* container,
                                            const OdRxClass* objectClass, const OdRxClass* requestedClass, bool flag) {
  // Each level of a request counts one: the values kept for the last request are not taken by the next.
  ++g_request;
  // Only levels down to the requested class: it must be this class or derived from it.
  if (requestedClass) {
    const OdRxClass* selfClass = level.selfClass();
    if (!(selfClass && requestedClass->isDerivedFrom(selfClass))) return LevelReach::kNone;
  }
  if (!container) return LevelReach::kNone;
  VnDescriptionArray& names = *level.names;
  bool matches = !objectClass || objectClass->isDerivedFrom(level.sdkClass());
  if (names.isEmpty()) {
    for (const VnRow& row : level.rows()) {
      CVnPropertyDescriptionImpl* d = vnNewClassWideDescription();
      vnframe::describe(row, d);
      names.append(d);
      // The visibility bit is given once the row is in the class's array.
      if (row.flags.has(kVnRowVisibility4)) d->SetVisibility(d->GetVisibility() | 4);
    }
    if (matches) container->Add(names);
  } else if (matches && !flag) {
    container->Add(names);
  }
  return matches ? LevelReach::kObject : LevelReach::kOtherObject;
}

namespace {
// The position of a row in its table, by its keys; the last positions asked are kept by the keys' and the table's
// addresses and checked against the row's keys before use.
size_t rowIndex(const VnRowTable& table, const char* nameKey, const char* categoryKey) {
  struct Asked {
    const VnRow* rows;
    const char* name;
    const char* category;
    size_t index;
  };
  static Asked asked[16] = {};
  static size_t next = 0;
  auto holds = [&](size_t i) {
    const VnRow& row = table.rows[i];
    // The keys are mostly the very literals the table holds.
    return row.name && row.category && (row.name == nameKey || std::strcmp(row.name, nameKey) == 0) &&
           (row.category == categoryKey || std::strcmp(row.category, categoryKey) == 0);
  };
  for (const Asked& a : asked)
    if (a.rows == table.rows && a.name == nameKey && a.category == categoryKey && a.index < table.count &&
        holds(a.index))
      return a.index;
  for (size_t i = 0; i < table.count; ++i)
    if (holds(i)) {
      asked[next] = Asked{table.rows, nameKey, categoryKey, i};
      next = (next + 1) % std::size(asked);
      return i;
    }
  return table.count;
}

// The class's own description of the static row with these keys, while the container holds it; or null.
CVnPropertyDescriptionImpl* staticRow(CVnPropertiesContainer* container, const VnDescriptionArray& names,
                                      const VnRowTable& table, const char* category, const char* name) {
  if (!container || names.size() != table.count) return nullptr;
  size_t i = rowIndex(table, name, category);
  if (i == table.count) return nullptr;
  auto* d = static_cast<CVnPropertyDescriptionImpl*>(names[static_cast<unsigned>(i)]);
  // The class's descriptions are its own: found by address, not by the text they show. They were most likely
  // added last, in table order, so that place is tried first.
  int count = container->GetCount();
  int guess = count - static_cast<int>(table.count) + static_cast<int>(i);
  if (guess >= 0 && guess < count && container->GetAt(guess) == d) return d;
  for (int j = count - 1; j >= 0; --j)
    if (container->GetAt(j) == d) return d;
  return nullptr;
}
}  // namespace

CVnPropertyDescriptionImpl* vnframe::declaredRow(const Level& level, CVnPropertiesContainer* container,
                                                 const char* category, const char* name) {
  for (const Level* l = &level; l; l = l->base)
    if (CVnPropertyDescriptionImpl* d = staticRow(container, *l->names, l->rows(), category, name)) return d;
  return nullptr;
}

void vnframe::listLevel(const Level& level, OdDbObject* object, CVnPropertiesContainer* container,
                        const OdRxClass* objectClass, const OdRxClass* requestedClass, bool flag) {
  const LevelReach reach = addStaticNames(level, container, objectClass, requestedClass, flag);
  if (level.adjustments) adjustLevel(level, container, reach);
  // This class's own dynamic step: a derived extension's must not replace it.
  if ((level.adjustments || level.dynamicRows) && reach == LevelReach::kObject)
    addDynamicStep(level, object, container);
}

void vnframe::addDynamicStep(const Level& level, OdDbObject* object, CVnPropertiesContainer* container) {
  if (level.adjustments) adjustRows(level, object, container);
  if (level.dynamicRows) level.dynamicRows(object, container);
}

namespace {
// Gives a description this type code and editor; one that has them already is left as it is, without a new string.
void retype(CVnPropertyDescriptionImpl* d, int typeCode, const wchar_t* editor) {
  const CVnPropertyTypeImpl type = d->GetType();
  if (type.GetTypeCode() != typeCode || std::wcscmp(type.GetEditor().c_str(), editor) != 0)
    d->SetType(CVnPropertyTypeImpl(typeCode, CVnString(editor)));
}

// A shared row answered by several classes for their objects: the description's accessors before the first link
// and the links, the last taken asked first. The dispatchers are functions of the chain's slot: a description
// holds plain function pointers.
struct AnswerChain {
  CVnPropertyDescriptionImpl* row = nullptr;
  VnGetMethod get = nullptr;
  VnSetMethod set = nullptr;
  VnIsReadOnlyMethod readOnly = nullptr;
  std::vector<const VnAdjustment*> links;
};
constexpr size_t kAnswerChains = 8;
AnswerChain g_chains[kAnswerChains];

template <size_t I>
CVnVariant chainGet(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
  const AnswerChain& c = g_chains[I];
  for (auto it = c.links.rbegin(); it != c.links.rend(); ++it)
    if ((*it)->get && (*it)->when(o)) return (*it)->get(o, d, x);
  return c.get ? c.get(o, d, x) : CVnVariant();
}
template <size_t I>
int chainSet(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  const AnswerChain& c = g_chains[I];
  for (auto it = c.links.rbegin(); it != c.links.rend(); ++it)
    if ((*it)->set && (*it)->when(o)) return (*it)->set(o, d, v, x);
  return c.set ? c.set(o, d, v, x) : kVnSetRefused;
}
template <size_t I>
bool chainReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  const AnswerChain& c = g_chains[I];
  for (auto it = c.links.rbegin(); it != c.links.rend(); ++it)
    if ((*it)->readOnly && (*it)->when(o)) return (*it)->readOnly(o, d);
  return c.readOnly && c.readOnly(o, d);
}
struct ChainDispatch {
  VnGetMethod get;
  VnSetMethod set;
  VnIsReadOnlyMethod readOnly;
};
template <size_t... I>
constexpr std::array<ChainDispatch, kAnswerChains> chainDispatch(std::index_sequence<I...>) {
  return {ChainDispatch{chainGet<I>, chainSet<I>, chainReadOnly<I>}...};
}
constexpr std::array<ChainDispatch, kAnswerChains> kChainDispatch =
    chainDispatch(std::make_index_sequence<kAnswerChains>());

// Takes the row's accessors for the link's objects: the row's chain, made on the first link.
void answer(CVnPropertyDescriptionImpl* d, const VnAdjustment& link) {
  size_t slot = 0;
  while (slot < kAnswerChains && g_chains[slot].row && g_chains[slot].row != d) ++slot;
  // More shared rows answered by other classes than the slots is a fault of the module's tables.
  if (slot == kAnswerChains) throw OdError(eNotApplicable);
  AnswerChain& c = g_chains[slot];
  const ChainDispatch& dispatch = kChainDispatch[slot];
  if (!c.row) c.row = d;
  if (link.get && d->GetGetMethod() != dispatch.get) {
    c.get = d->GetGetMethod();
    d->PutGetMethod(dispatch.get);
  }
  if (link.set && d->GetSetMethod() != dispatch.set) {
    c.set = d->GetSetMethod();
    d->PutSetMethod(dispatch.set);
  }
  if (link.readOnly && d->GetIsReadOnlyMethod() != dispatch.readOnly) {
    c.readOnly = d->GetIsReadOnlyMethod();
    d->PutIsReadOnlyMethod(dispatch.readOnly);
  }
  c.links.push_back(&link);
  link.taken = true;
}
}  // namespace

VnAdjustment vnRetyped(const char* category, const char* name, int type, const wchar_t* editor) {
  VnAdjustment a{VnAdjustment::Kind::kRetyped, category, name};
  a.type = type;
  a.editor = editor;
  return a;
}

VnAdjustment vnRenamedWhile(VnAvailability when, const char* category, const char* name, const wchar_t* icon,
                            const char* otherName, const wchar_t* otherIcon) {
  VnAdjustment a{VnAdjustment::Kind::kRenamed, category, name};
  a.when = when;
  a.icon = icon;
  a.otherName = otherName;
  a.otherIcon = otherIcon;
  return a;
}

VnAdjustment vnMasked(const char* category, const char* name) {
  return VnAdjustment{VnAdjustment::Kind::kMasked, category, name};
}

VnAdjustment vnClearedWhile(VnAvailability when) {
  VnAdjustment a{VnAdjustment::Kind::kCleared};
  a.when = when;
  return a;
}

VnAdjustment vnAnsweredFor(VnAvailability when, const char* category, const char* name, VnGetMethod get,
                           VnSetMethod set, VnIsReadOnlyMethod readOnly) {
  VnAdjustment a{VnAdjustment::Kind::kAnswered, category, name};
  a.when = when;
  a.get = get;
  a.set = set;
  a.readOnly = readOnly;
  return a;
}

void vnframe::adjustLevel(const Level& level, CVnPropertiesContainer* container, LevelReach reach) {
  for (const VnAdjustment& a : level.adjustments()) {
    switch (a.kind) {
      case VnAdjustment::Kind::kMasked:
        // Whatever object reached the level: the rows are not this class's to show.
        if (reach != LevelReach::kNone)
          container->Remove(vnTr("property_groups", a.category), vnTr("property_types", a.name));
        break;
      case VnAdjustment::Kind::kAnswered:
        // Also on a request of another class: the row is shared. A request that does not list it leaves it for a
        // later one.
        if (!a.taken)
          if (CVnPropertyDescriptionImpl* d = declaredRow(level, container, a.category, a.name)) answer(d, a);
        break;
      default:
        break;
    }
  }
}

void vnframe::adjustRows(const Level& level, OdDbObject* object, CVnPropertiesContainer* container) {
  if (!container) return;
  for (const VnAdjustment& a : level.adjustments()) {
    switch (a.kind) {
      case VnAdjustment::Kind::kRetyped:
        if (CVnPropertyDescriptionImpl* d = declaredRow(level, container, a.category, a.name))
          retype(d, a.type, a.editor);
        break;
      case VnAdjustment::Kind::kRenamed:
        if (CVnPropertyDescriptionImpl* d = declaredRow(level, container, a.category, a.name)) {
          const bool other = a.when(object);
          CVnString name = vnTr("property_types", other ? a.otherName : a.name);
          if (d->GetName() == name) break;
          d->SetName(name);
          d->PutIsReadOnlyMethod(other ? kVnReadOnly : kVnWritable);
          vnSetIcons(d, other ? a.otherIcon : a.icon);
        }
        break;
      case VnAdjustment::Kind::kCleared:
        if (a.when(object)) container->Clear();
        break;
      case VnAdjustment::Kind::kAnswered:
        // Found first here when the rows are cleared after.
        if (!a.taken)
          if (CVnPropertyDescriptionImpl* d = declaredRow(level, container, a.category, a.name)) answer(d, a);
        break;
      case VnAdjustment::Kind::kMasked:
        break;
    }
  }
}

bool vnChosenTag(const CVnVariant& value, int& tag) {
  CVnVariant t = value.GetCollectionElement().GetTag();
  tag = t.GetInt32();
  return t.GetType() == CVnVariant::kInt32;
}

bool vnIsFinite(const CVnVariant& value) {
  return std::isfinite(value.GetDouble());
}

namespace {
// The converter of the working plane last asked for. It depends on nothing but the plane's origin and
// axes, so a plane that compares equal may take it whatever drawing it belongs to.
struct LastPlane {
  bool valid = false, hasDb = false;
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  WorkingPlaneConverter converter{nullptr};
};
LastPlane g_lastPlane;
// Counts the converters made, so that a point converted by one is not taken for a point of the next.
unsigned long long g_planeCount = 0;

// The last world point shown in the working plane: the rows of its three ordinates convert it in turn.
struct LastPoint {
  unsigned long long plane = 0;
  OdGePoint3d world, converted;
};
LastPoint g_lastPoint;

bool sameBits(const OdGePoint3d& a, const OdGePoint3d& b) {
  return vnSameBits(&a.x, &b.x, 1) && vnSameBits(&a.y, &b.y, 1) && vnSameBits(&a.z, &b.z, 1);
}
}  // namespace

const WorkingPlaneConverter& vnWorkingPlane(const OdDbDatabase* db) {
  LastPlane& last = g_lastPlane;
  if (!db) {
    if (!last.valid || last.hasDb) {
      last = LastPlane{true, false, {}, {}, {}, WorkingPlaneConverter(nullptr)};
      ++g_planeCount;
    }
    return last.converter;
  }
  OdGePoint3d origin = db->getUCSORG();
  OdGeVector3d x = db->getUCSXDIR(), y = db->getUCSYDIR();
  if (!last.valid || !last.hasDb || last.origin != origin || last.xAxis != x || last.yAxis != y) {
    last = LastPlane{true, true, origin, x, y, WorkingPlaneConverter(db)};
    ++g_planeCount;
  }
  return last.converter;
}

CVnVariant vnWorkingPlaneOrdinate(const OdDbObject* object, const OdGePoint3d& world, int axis) {
  const WorkingPlaneConverter& wp = vnWorkingPlane(object ? object->database() : nullptr);
  LastPoint& last = g_lastPoint;
  if (last.plane != g_planeCount || !sameBits(last.world, world)) {
    OdGePoint3d p = world;
    wp.ToWorkingPlane(p);
    last = LastPoint{g_planeCount, world, p};
  }
  return CVnVariant(last.converted[axis], true);
}

bool vnMoveOrdinate(const OdDbDatabase* db, OdGePoint3d& world, int axis, double value) {
  const auto& wp = vnWorkingPlane(db);
  OdGePoint3d at = world;
  wp.ToWorkingPlane(at);
  if (at[axis] == value) return false;
  at[axis] = value;
  wp.FromWorkingPlane(at);
  world = at;
  return true;
}

CVnVariant vnWorkingPlaneComponent(const OdDbObject* object, const OdGeVector3d& world, int axis) {
  OdGeVector3d v = world;
  vnWorkingPlane(object ? object->database() : nullptr).ToWorkingPlane(v);
  return CVnVariant(v[axis], true);
}

bool VnChoiceList::holds(int tag) const {
  for (size_t i = 0; i < count; ++i)
    if (entries[i].tag == tag) return true;
  return false;
}

namespace {
CVnVariantCollection buildChoices(const VnChoiceList& list) {
  CVnVariantCollection c;
  for (size_t i = 0; i < list.count; ++i) {
    const VnChoice& e = list.entries[i];
    c.Add(
        CVnVariant(!list.flags.has(kVnChoiceUntranslated) ? vnTr(list.context ? list.context : "property_values", e.key)
                                                          : CVnString(QString::fromUtf8(e.key))),
        CVnVariant(e.tag));
  }
  return c;
}
}  // namespace

CVnVariant vnframe::madeChoiceList(const VnChoiceList& list, int index) {
  auto made = [&] {
    CVnVariantCollection c = buildChoices(list);
    c.SetCurrentIndex(index);
    return CVnVariant(std::move(c));
  };
  // A position outside the list is not cached: it names no entry.
  if (!g_watch || index < 0 || static_cast<size_t>(index) >= list.count) return made();
  std::vector<CVnVariant>& byIndex = g_choices.of(list);
  if (byIndex.size() != list.count) {
    list.kept = nullptr;
    byIndex.assign(list.count, CVnVariant());
  }
  CVnVariant& cached = byIndex[static_cast<size_t>(index)];
  if (cached.IsEmpty()) cached = made();
  list.kept = byIndex.data();
  return cached;
}

namespace {
const VnChoice kYesNoEntries[] = {{"Yes", 1}, {"No", 0}};
}
const VnChoiceList kVnYesNo = vnChoices(kYesNoEntries);
const VnChoiceList kVnPlainYesNo = vnChoices(kYesNoEntries, kVnChoiceUntranslated);

CVnVariant vnYesNoList(bool yes) {
  return vnChoiceList(kVnYesNo, yes ? 1 : 0);
}

CVnString vnframe::g_yesNo[2];

const CVnString& vnframe::translatedYesNo(bool yes) {
  const CVnString& text = vnTr("property_values", yes ? "Yes" : "No");
  // Before the module starts nothing clears them at a change of language.
  if (g_watch) g_yesNo[yes ? 1 : 0] = text;
  return text;
}

bool vnInRange(double v, VnRange range) {
  switch (range) {
    case VnRange::kAny:
      return true;
    case VnRange::kPositive:
      return v > 0.0;
    case VnRange::kNonNegative:
      return v >= 0.0;
    case VnRange::kNonZero:
      return v != 0.0;
  }
  return false;
}

const VnRefusalText kVnInvalidInput{"Invalid input", "Error"};
const VnRefusalText kVnInvalidInputStop{"Invalid input.", "Error"};
const VnRefusalText kVnMustBePositive{"Value must be positive", "Error"};
const VnRefusalText kVnMustBeNonNegative{"Value must be non-negative", "Error"};
const VnRefusalText kVnMustBeNonZero{"Value must be non-zero", "Error"};

int vnRefuse(const VnRefusalText* text) {
  if (text) GetVnSystemServices()->ShowMessageBox(vnTr("errors", text->text), vnTr("errors", text->caption), 0);
  return kVnSetRefused;
}

OdGePoint3d VnPrintOut::toOutput(const OdGePoint3d& world) const {
  OdGePoint3d p = world;
  if (inUcs()) p.transformBy(m_c.GetWorldToWorkingPlaneMatrix());
  return p;
}

void VnPrintOut::numberedPoint(const char* key, int number, const OdGePoint3d& world) {
  m_c.PrintPoint(CVnString(vnTr("info_items", key).toQString().arg(number)), world);
}

OdGeVector3d VnPrintOut::toOutput(const OdGeVector3d& world) const {
  OdGeVector3d v = world;
  if (inUcs()) v.transformBy(m_c.GetWorldToWorkingPlaneMatrix());
  return v;
}

double vnPlanarAngle(double dx, double dy) {
  double len = OdGeVector2d(dx, dy).length();
  if (!(len < -1e-10 || len > 1e-10)) return 0.0;
  double a = OdGeVector2d(dx, dy).angle();
  if (a < 0.0) a += Oda2PI;
  return a;
}

const wchar_t* vnframe::coordinateEditor(int axis) {
  switch (axis) {
    case kVnX:
      return CVnPropertyType::kCoordinateXGUID;
    case kVnY:
      return CVnPropertyType::kCoordinateYGUID;
    default:
      return CVnPropertyType::kCoordinateZGUID;
  }
}
