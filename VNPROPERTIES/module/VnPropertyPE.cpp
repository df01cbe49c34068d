#include "module/VnPropertyPE.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

// Lists built from translations, kept as long as the translations they were made from: one variant
// per current entry, which the palette's values then share.
struct ChoiceCache {
  std::unordered_map<const VnChoiceList*, std::vector<CVnVariant>> lists;
};

// Icon paths as the descriptions hold them, by the row's PNG literal; the check of the text guards
// against two paths at one address.
struct IconPaths {
  std::wstring png;
  CVnString icon, darkIcon;
};

class LanguageWatch : public QObject {
 public:
  TranslationCache translations;
  ChoiceCache choices;
  std::unordered_map<const wchar_t*, IconPaths> icons;
  // Dynamic rows described once: each request copies the description.
  std::unordered_map<const VnRow*, CVnPropertyDescriptionImpl> dynamicRows;
  // The translated names of a dynamic row table, by its first row, for dispatch by name.
  std::unordered_map<const VnRow*, std::vector<CVnString>> rowNames;
  void clear() {
    translations.clear();
    choices.lists.clear();
    icons.clear();
    rowNames.clear();
    dynamicRows.clear();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) clear();
    return QObject::eventFilter(watched, event);
  }
};
LanguageWatch* g_watch = nullptr;
}  // namespace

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
}

CVnString vnTr(const char* context, const char* key) {
  if (!g_watch) return CVnString(QCoreApplication::translate(context, key));
  auto& entry = g_watch->translations[{context, key}];
  if (entry.context != context || entry.key != key || entry.context.empty()) {
    entry.context = context;
    entry.key = key;
    entry.text = CVnString(QCoreApplication::translate(context, key));
  }
  return entry.text;
}

namespace {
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
  IconPaths* paths = g_watch ? &g_watch->icons[pngPath] : &uncached;
  if (paths->png.empty() || paths->png != pngPath) {
    paths->png = pngPath;
    paths->icon = CVnString(pngPath);
    paths->darkIcon = svgIconPath(pngPath);
  }
  return *paths;
}
}  // namespace

CVnString vnSvgIconPath(const wchar_t* pngPath) {
  IconPaths uncached;
  return iconPaths(pngPath, uncached).darkIcon;
}

void vnSetIcons(CVnPropertyDescriptionImpl* d, const wchar_t* pngPath, const wchar_t* svgPath) {
  IconPaths uncached;
  const IconPaths& paths = iconPaths(pngPath, uncached);
  d->SetIcon(paths.icon);
  d->SetDarkIcon(svgPath ? CVnString(svgPath) : paths.darkIcon);
  d->SetLightIcon(CVnString());
}

VnRow vnRow(const char* category, const char* name, VnGetMethod get, VnSetMethod set, const wchar_t* icon) {
  return VnRow{category,
               name,
               kVnU,
               nullptr,
               get,
               set,
               set ? CVnPropertyPEImpl::IsReadOnlyFalse : CVnPropertyPEImpl::IsReadOnlyTrue,
               icon,
               nullptr,
               0};
}

VnRow VnRow::writtenBy(VnSetMethod s) const {
  VnRow r = *this;
  if (!r.set && r.readOnly == CVnPropertyPEImpl::IsReadOnlyTrue) r.readOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  r.set = s;
  return r;
}

void vnDescribe(const VnRow& row, CVnPropertyDescriptionImpl* d, bool dynamic) {
  d->SetIsDynamic(dynamic);
  d->PutGetMethod(row.get);
  d->PutSetMethod(row.set);
  if (row.flags & kVnRowMatchProp) {
    d->SetCategory(CVnString(QString::fromLatin1(row.category)));
    d->SetName(CVnString(QString::fromLatin1(row.name)));
    d->SetVisibility(4);
    return;
  }
  bool plain = row.flags & kVnRowUntranslated;
  d->SetCategory(plain ? CVnString(QString::fromUtf8(row.category)) : vnTr("property_groups", row.category));
  d->SetName(plain ? CVnString(QString::fromUtf8(row.name)) : vnTr("property_types", row.name));
  d->SetType(CVnPropertyTypeImpl(row.type, CVnString(row.editor ? row.editor : L"")));
  d->SetDescription(row.action ? vnTr(row.actionContext, row.actionLabel ? row.actionLabel : "Edit annotation scales")
                               : CVnString());
  d->PutIsReadOnlyMethod(row.readOnly);
  if (row.action) d->PutGroupActionMethod(row.action);
  if (row.icon) vnSetIcons(d, row.icon, row.darkIcon);
}

bool vnAddStaticNames(const OdRxClass* selfClass, const OdRxClass* sdkClass, VnDescriptionArray& names,
                      const VnRowTable& table, CVnPropertiesContainer* container, const OdRxClass* objectClass,
                      const OdRxClass* requestedClass, bool flag) {
  // Only levels down to the requested class: it must be this class or derived from it.
  if (requestedClass && !(selfClass && requestedClass->isDerivedFrom(selfClass))) return false;
  if (!container) return false;
  bool matches = !objectClass || objectClass->isDerivedFrom(sdkClass);
  if (names.isEmpty()) {
    for (const VnRow& row : table) {
      CVnPropertyDescriptionImpl* d = vnNewClassWideDescription();
      vnDescribe(row, d, false);
      names.append(d);
      // The visibility bit is given once the row is in the class's array.
      if (row.flags & kVnRowVisibility4) d->SetVisibility(d->GetVisibility() | 4);
    }
    if (matches) container->Add(names);
    return matches;
  }
  if (matches && !flag) container->Add(names);
  return matches;
}

void vnAddDynamicRows(CVnPropertiesContainer* container, const VnRowTable& table, const VnRow* accessors) {
  if (!container) return;
  for (const VnRow& row : table) {
    auto* d = new CVnPropertyDescriptionImpl();
    if (g_watch) {
      auto it = g_watch->dynamicRows.find(&row);
      if (it == g_watch->dynamicRows.end()) {
        it = g_watch->dynamicRows.emplace(&row, CVnPropertyDescriptionImpl()).first;
        vnDescribe(row, &it->second, true);
      }
      *d = it->second;
    } else {
      vnDescribe(row, d, true);
    }
    if (accessors) {
      d->PutGetMethod(accessors->get);
      d->PutSetMethod(accessors->set);
      d->PutIsReadOnlyMethod(accessors->readOnly);
    }
    container->AddDynamic(d);
  }
}

const VnRow* vnRowNamed(const VnRowTable& table, const CVnPropertyDescription* desc) {
  if (!desc || table.count == 0) return nullptr;
  CVnString name = desc->GetName();
  if (!g_watch) {
    for (const VnRow& row : table)
      if (name == vnTr("property_types", row.name)) return &row;
    return nullptr;
  }
  std::vector<CVnString>& names = g_watch->rowNames[table.rows];
  if (names.size() != table.count) {
    names.clear();
    for (const VnRow& row : table) names.push_back(vnTr("property_types", row.name));
  }
  for (size_t i = 0; i < table.count; ++i)
    if (name == names[i]) return table.rows + i;
  return nullptr;
}

CVnPropertyDescriptionImpl* vnStaticRow(CVnPropertiesContainer* container, const VnDescriptionArray& names,
                                        const VnRowTable& table, const char* nameKey, const char* categoryKey) {
  if (!container || names.size() != table.count) return nullptr;
  for (size_t i = 0; i < table.count; ++i) {
    const VnRow& row = table.rows[i];
    if (std::strcmp(row.name, nameKey) != 0 || std::strcmp(row.category, categoryKey) != 0) continue;
    // The class's descriptions are its own: found by address, not by the text they show.
    for (int j = 0; j < container->GetCount(); ++j)
      if (container->GetAt(j) == names[static_cast<unsigned>(i)])
        return static_cast<CVnPropertyDescriptionImpl*>(names[static_cast<unsigned>(i)]);
    return nullptr;
  }
  return nullptr;
}

CVnPropertyDescriptionImpl* vnFindRow(CVnPropertiesContainer* container, const char* nameKey, const char* categoryKey) {
  if (!container) return nullptr;
  CVnString name = vnTr("property_types", nameKey), category = vnTr("property_groups", categoryKey);
  for (int i = 0; i < container->GetCount(); ++i) {
    CVnPropertyDescription* d = container->GetAt(i);
    if (d->GetName() == name && d->GetCategory() == category) return dynamic_cast<CVnPropertyDescriptionImpl*>(d);
  }
  return nullptr;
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
}  // namespace

const WorkingPlaneConverter& vnWorkingPlane(const OdDbDatabase* db) {
  LastPlane& last = g_lastPlane;
  if (!db) {
    if (!last.valid || last.hasDb) last = LastPlane{true, false, {}, {}, {}, WorkingPlaneConverter(nullptr)};
    return last.converter;
  }
  OdGePoint3d origin = db->getUCSORG();
  OdGeVector3d x = db->getUCSXDIR(), y = db->getUCSYDIR();
  if (!last.valid || !last.hasDb || last.origin != origin || last.xAxis != x || last.yAxis != y)
    last = LastPlane{true, true, origin, x, y, WorkingPlaneConverter(db)};
  return last.converter;
}

CVnVariant vnWorkingPlaneOrdinate(const OdDbObject* object, const OdGePoint3d& world, int axis) {
  OdGePoint3d p = world;
  vnWorkingPlane(object ? object->database() : nullptr).ToWorkingPlane(p);
  return CVnVariant(p[axis], true);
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
    c.Add(CVnVariant(list.translated ? vnTr(list.context ? list.context : "property_values", e.key)
                                     : CVnString(QString::fromUtf8(e.key))),
          CVnVariant(e.tag));
  }
  return c;
}
}  // namespace

CVnVariant vnChoiceList(const VnChoiceList& list, int current) {
  int index = 0;
  if (list.positional) {
    index = current - (list.count ? list.entries[0].tag : 0);
  } else {
    for (size_t i = 0; i < list.count; ++i)
      if (list.entries[i].tag == current) {
        index = static_cast<int>(i);
        break;
      }
  }
  return vnChoiceListAt(list, index);
}

CVnVariant vnChoiceListAt(const VnChoiceList& list, int index) {
  auto made = [&] {
    CVnVariantCollection c = buildChoices(list);
    c.SetCurrentIndex(index);
    return CVnVariant(c);
  };
  // A position outside the list is not cached: it names no entry.
  if (!g_watch || index < 0 || static_cast<size_t>(index) >= list.count) return made();
  std::vector<CVnVariant>& byIndex = g_watch->choices.lists[&list];
  if (byIndex.size() != list.count) byIndex.assign(list.count, CVnVariant());
  CVnVariant& cached = byIndex[static_cast<size_t>(index)];
  if (cached.IsEmpty()) cached = made();
  return cached;
}

namespace {
const VnChoice kYesNoEntries[] = {{"Yes", 1}, {"No", 0}};
}
const VnChoiceList kVnYesNo = vnChoices(kYesNoEntries);
const VnChoiceList kVnPlainYesNo = vnChoices(kYesNoEntries, false);

CVnVariant vnYesNoList(bool yes) {
  return vnChoiceList(kVnYesNo, yes ? 1 : 0);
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
  return kVnRefused;
}

OdGePoint3d VnPrintOut::toOutput(const OdGePoint3d& world) const {
  OdGePoint3d p = world;
  if (inUcs()) p.transformBy(m_c.GetWorldToWorkingPlaneMatrix());
  return p;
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
