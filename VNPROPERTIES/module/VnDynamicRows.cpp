#include <QString>
#include <cstring>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "module/VnFrameCaches.h"
#include "module/VnPropertyPE.h"

VnDynamicRow vnShownWhen(VnAvailability available, const VnRow& row) {
  VnDynamicRow r(row);
  r.available = available;
  return r;
}

VnDynamicRow vnRowGroup(VnBuildRows build) {
  VnDynamicRow r(VnRow{});
  r.build = build;
  return r;
}

namespace {
// A dynamic row's description with what the row held when it was made. The cache is keyed by the row's address,
// and a table built per request may put another row there: the description is taken only for a row that holds
// the same keys, texts and accessors.
template <class Member>
struct KeptText;
template <class C>
struct KeptText<const C * VnRow::*> {
  using type = std::optional<std::basic_string<C>>;
};
template <class Members>
struct KeptTexts;
template <class... Members>
struct KeptTexts<std::tuple<Members...>> {
  using type = std::tuple<typename KeptText<Members>::type...>;
};
using RowTexts = std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(vnframe::kRowTexts)>>>;
using KeptRowTexts = KeptTexts<std::decay_t<decltype(vnframe::kRowTexts)>>::type;

class DescribedRow {
 public:
  explicit DescribedRow(const VnRow& row) : m_row(row), m_texts(keep(row, RowTexts())) {}
  bool holds(const VnRow& r) const {
    return std::apply([&](auto... m) { return ((r.*m == m_row.*m) && ...); }, vnframe::kRowValues) &&
           sameTexts(r, RowTexts());
  }
  CVnPropertyDescriptionImpl description;

 private:
  template <class C>
  static std::optional<std::basic_string<C>> text(const C* s) {
    return s ? std::optional<std::basic_string<C>>(s) : std::nullopt;
  }
  template <size_t... I>
  static KeptRowTexts keep(const VnRow& r, std::index_sequence<I...>) {
    return std::make_tuple(text(r.*std::get<I>(vnframe::kRowTexts))...);
  }
  template <size_t... I>
  bool sameTexts(const VnRow& r, std::index_sequence<I...>) const {
    return (same(r.*std::get<I>(vnframe::kRowTexts), std::get<I>(m_texts)) && ...);
  }
  // Compared in place by the C library: the check runs for every shown row of every request.
  static bool same(const char* s, const std::optional<std::string>& kept) {
    return s ? kept && std::strcmp(s, kept->c_str()) == 0 : !kept;
  }
  static bool same(const wchar_t* s, const std::optional<std::wstring>& kept) {
    return s ? kept && std::wcscmp(s, kept->c_str()) == 0 : !kept;
  }
  VnRow m_row;
  KeptRowTexts m_texts;
};

// The shared descriptions of a dynamic table's rows, by run of rows and the rows of it shown.
struct KeptSet {
  size_t first, count;
  unsigned long long shown;
  VnDescriptionArray descriptions;
};
struct KeptRow {
  DescribedRow made;
  VnDynamicDescription* description;
};
struct KeptTable {
  const VnDynamicRow* rows = nullptr;
  std::vector<KeptSet> sets;
  // One description per row, made when a set first shows it; a row that no longer holds what it held then
  // takes a new one.
  std::vector<std::optional<KeptRow>> described;
};
// Shared descriptions outlive a change of language: a container the host still holds may name them.
std::vector<std::unique_ptr<VnDynamicDescription>>& sharedDescriptions() {
  static std::vector<std::unique_ptr<VnDynamicDescription>> kept;
  return kept;
}

// Kept descriptions of rows met at many addresses, as rows built per request are, are dropped past this.
constexpr size_t kMaxDescribedRows = 4096;
// Dynamic rows described once: each request copies the description.
std::unordered_map<const VnRow*, DescribedRow> g_describedRows;
std::unordered_map<const VnDynamicTable*, KeptTable> g_keptTables;
// The tables that keep the class they last served.
std::vector<const VnDynamicTable*> g_servingTables;
const vnframe::LanguageCache kDynamicCaches([] {
  g_keptTables.clear();
  g_describedRows.clear();
  for (const VnDynamicTable* table : g_servingTables) table->servedKind = nullptr;
  g_servingTables.clear();
});

// Ties a description to its row and to the table's dispatch.
void bindDynamic(VnDynamicDescription* d, const VnRow& row, VnAvailability available, const VnDynamicTable& table,
                 const vnframe::DynamicDispatch& dispatch) {
  d->row = row;
  d->available = available;
  d->table = &table;
  d->PutGetMethod(dispatch.get);
  d->PutSetMethod(dispatch.set);
  d->PutIsReadOnlyMethod(dispatch.readOnly);
  if (row.action) d->PutGroupActionMethod(dispatch.action);
}

// Fills a dynamic row's description, copied from the one made when an equal row was first met.
void describeDynamic(const VnRow& row, CVnPropertyDescriptionImpl* d) {
  if (!vnframe::keeping()) {
    vnframe::describe(row, d);
  } else {
    auto& kept = g_describedRows;
    auto it = kept.find(&row);
    if (it == kept.end() || !it->second.holds(row)) {
      if (it != kept.end()) kept.erase(it);
      if (kept.size() >= kMaxDescribedRows) kept.clear();
      it = kept.emplace(&row, DescribedRow(row)).first;
      vnframe::describe(row, &it->second.description);
    }
    *d = it->second.description;
  }
  d->SetIsDynamic(true);
}

// The descriptions of the table's rows first..first+count-1 (no group among them) of which those whose bit is set
// in shown are shown, made once per language and shared by every request; null before the module starts.
const VnDescriptionArray* keptDynamic(const VnDynamicTable& table, size_t first, size_t count, unsigned long long shown,
                                      const vnframe::DynamicDispatch& dispatch) {
  if (!vnframe::keeping()) return nullptr;
  KeptTable& kept = g_keptTables[&table];
  if (kept.rows != table.rows || kept.described.size() != table.count) {
    kept = KeptTable();
    kept.rows = table.rows;
    kept.described.resize(table.count);
  }
  KeptSet* found = nullptr;
  for (KeptSet& set : kept.sets)
    if (set.first == first && set.count == count && set.shown == shown) found = &set;
  // A set of fixed rows names descriptions that stay as they were made.
  if (found && table.flags.has(kVnFixedRows)) return &found->descriptions;
  bool changed = false;
  for (size_t i = first; i < first + count; ++i) {
    if (!(shown & (1ull << (i - first)))) continue;
    const VnDynamicRow& e = table.rows[i];
    std::optional<KeptRow>& k = kept.described[i];
    if (k && (table.flags.has(kVnFixedRows) || k->made.holds(e.row))) continue;
    sharedDescriptions().push_back(std::make_unique<VnDynamicDescription>());
    VnDynamicDescription* d = sharedDescriptions().back().get();
    vnframe::describe(e.row, d);
    d->SetIsDynamic(true);
    bindDynamic(d, e.row, e.available, table, dispatch);
    k.emplace(KeptRow{DescribedRow(e.row), d});
    changed = true;
  }
  // A set naming a replaced description is made again.
  if (changed) {
    kept.sets.clear();
    found = nullptr;
  }
  if (found) return &found->descriptions;
  KeptSet set{first, count, shown, {}};
  for (size_t i = first; i < first + count; ++i)
    if (shown & (1ull << (i - first))) set.descriptions.append(kept.described[i]->description);
  kept.sets.push_back(std::move(set));
  return &kept.sets.back().descriptions;
}

}  // namespace

namespace {
CVnString shownName(const VnRow& row) {
  return row.flags.has(kVnRowUntranslated) ? CVnString(QString::fromUtf8(row.name)) : vnTr("property_types", row.name);
}

// serves for a class other than the one the table last served.
bool servesOther(const VnDynamicTable& table, const OdRxClass* own) {
  const OdRxClass* served = table.served();
  if (!own || (own != served && !own->isDerivedFrom(served))) return false;
  if (vnframe::keeping()) {
    if (!table.servedKind) g_servingTables.push_back(&table);
    table.servedKind = own;
  }
  return true;
}

inline bool serves(const VnDynamicTable& table, const OdDbObject* object) {
  return vnframe::servesKept(table, object) || servesOther(table, object ? object->isA() : nullptr);
}

bool shownFor(const OdDbObject* object, VnAvailability available, bool shownOnly) {
  return !shownOnly || !available || available(object);
}

// rowOf for a description that is not the table's own plain one.
const VnRow* otherRowOf(const VnDynamicTable& table, const OdDbObject* object, const CVnPropertyDescription* desc,
                        bool shownOnly) {
  auto* own = dynamic_cast<const VnDynamicDescription*>(desc);
  if (own && own->table == &table) return shownFor(object, own->available, shownOnly) ? &own->row : nullptr;
  CVnString name = desc->GetName();
  for (const VnDynamicRow& e : table)
    if (!e.build && !e.include && e.row.name && name == shownName(e.row) && shownFor(object, e.available, shownOnly))
      return &e.row;
  return nullptr;
}

// The row the description stands for in the table: its own row when the table added it, otherwise the table's
// row of its name (a description the host made or copied). With `shownOnly`, only a row shown for the object.
inline const VnRow* rowOf(const VnDynamicTable& table, const OdDbObject* object, const CVnPropertyDescription* desc,
                          bool shownOnly) {
  // Most descriptions are the frame's own plain ones, and the rest is out of this path.
  const VnRow* row = nullptr;
  if (vnframe::ownRowOf(table, object, desc, shownOnly, row)) return row;
  return desc ? otherRowOf(table, object, desc, shownOnly) : nullptr;
}

int unmatchedSet(const VnDynamicTable& table) {
  return table.flags.has(kVnUnmatchedApplies) ? kVnSetOk : kVnSetRefused;
}
}  // namespace

void VnDataRows::place(VnDynamicDescription* d, const VnRow& kind, const CVnString& name,
                       const CVnString& description) {
  describeDynamic(kind, d);
  d->SetName(name);
  if (!description.isEmpty()) d->SetDescription(description);
  bindDynamic(d, kind, nullptr, m_table, m_dispatch);
  m_container->AddDynamic(d);
}

namespace {
// Adds the rows first..end-1 of the table, none a group, that are shown for the object.
void addRun(OdDbObject* object, CVnPropertiesContainer* container, const VnDynamicTable& table, size_t first,
            size_t end, const vnframe::DynamicDispatch& dispatch) {
  // Rows share a few predicates, often interleaved: each is asked once for the run.
  constexpr size_t kAsked = 8;
  VnAvailability asked[kAsked] = {};
  bool answers[kAsked] = {};
  size_t askedCount = 0;
  auto shownRow = [&](VnAvailability available) {
    for (size_t k = 0; k < askedCount; ++k)
      if (asked[k] == available) return answers[k];
    const bool answer = available(object);
    const size_t slot = askedCount < kAsked ? askedCount++ : kAsked - 1;
    asked[slot] = available;
    answers[slot] = answer;
    return answer;
  };
  unsigned long long bits = 0;
  for (size_t i = first; i < end; ++i) {
    const VnDynamicRow& e = table.rows[i];
    if (!e.available || shownRow(e.available)) bits |= 1ull << (i - first);
  }
  // Runs the kept sets cannot name are described per request.
  constexpr size_t kBits = 64;
  if (end - first <= kBits)
    if (const VnDescriptionArray* kept = keptDynamic(table, first, end - first, bits, dispatch)) {
      container->Add(*kept);
      return;
    }
  for (size_t i = first; i < end; ++i) {
    const VnDynamicRow& e = table.rows[i];
    if (e.available && !shownRow(e.available)) continue;
    auto* d = new VnDynamicDescription();
    describeDynamic(e.row, d);
    bindDynamic(d, e.row, e.available, table, dispatch);
    container->AddDynamic(d);
  }
}
}  // namespace

void vnframe::addDynamic(OdDbObject* object, CVnPropertiesContainer* container, const VnDynamicTable& table,
                         const DynamicDispatch& dispatch) {
  if (!container || (table.available && !table.available(object))) return;
  size_t first = 0;
  for (size_t i = 0; i <= table.count; ++i) {
    if (i < table.count && !table.rows[i].build && !table.rows[i].include) continue;
    if (i > first) addRun(object, container, table, first, i, dispatch);
    first = i + 1;
    if (i == table.count) break;
    if (table.rows[i].include) {
      table.rows[i].include(object, container);
      continue;
    }
    VnDataRows rows(container, table, dispatch);
    try {
      table.rows[i].build(object, rows);
    } catch (const OdError&) {
      // The drawing could not give this group's rows; the others do not depend on it.
    }
  }
}

CVnVariant vnframe::dynamicGet(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc,
                               const CVnVariant& extra) {
  // The open mode tells what isReadEnabled tells, without a call.
  if (!serves(table, object) || (table.served && object->openMode() == OdDb::kNotOpen)) return CVnVariant();
  const VnRow* row = rowOf(table, object, desc, table.flags.has(kVnReachOnlyShown));
  return row && row->get ? row->get(object, desc, extra) : CVnVariant();
}

int vnframe::dynamicSet(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc,
                        const CVnVariant& value, const CVnVariant& extra) {
  if (!serves(table, object)) return kVnSetRefused;
  const VnRow* row = rowOf(table, object, desc, table.flags.has(kVnReachOnlyShown));
  return row && row->set ? row->set(object, desc, value, extra) : unmatchedSet(table);
}

bool vnframe::dynamicReadOnly(const VnDynamicTable& table, OdDbObject* object, CVnPropertyDescription* desc) {
  if (!serves(table, object)) return true;
  const VnRow* row = rowOf(table, object, desc, table.flags.has(kVnReachOnlyShown));
  return row && row->readOnly ? row->readOnly(object, desc) : false;
}

CVnVariant vnframe::dynamicAction(const VnDynamicTable& table, const OdDbObjectIdArray& ids,
                                  CVnPropertyDescription* desc, const CVnVariant& a, const CVnVariant& b) {
  // Several objects, none open: every row of the table is reached.
  const VnRow* row = rowOf(table, nullptr, desc, false);
  return row && row->action ? row->action(ids, desc, a, b) : CVnVariant();
}
