#pragma once
// What the frame's own sources share and no extension uses: the caches kept while the language stays, and how a
// row fills a description.
#include <tuple>
#include <type_traits>

#include "module/VnPropertyPE.h"

// Gives a description the row icons: the PNG path, the SVG path (derived when null), no light icon.
void vnSetIcons(CVnPropertyDescriptionImpl* d, const wchar_t* pngPath, const wchar_t* svgPath = nullptr);

namespace vnframe {
// Whether the module runs: before it starts and after it stops, nothing is kept.
bool keeping();
// A cache of what depends on the language, by the function that empties it: called at each change of the
// catalogue and when the module stops. A source registers its caches with a namespace-scope object.
struct LanguageCache {
  explicit LanguageCache(void (*clear)());
};
// A row's category or name as a description shows it: translated in the context unless the flags say otherwise.
CVnString shownKey(const char* context, const char* key, VnRowFlags flags);

template <class Member>
struct RowMember;
template <class T>
struct RowMember<T VnRow::*> {
  using type = T;
};
// Fields of a row that fill one thing of a description together, and how: the row's flags are given beside them.
// Only those marked so fill the hidden match-properties row.
template <auto... Members>
struct RowField {
  bool onMatchProp;
  void (*fill)(CVnPropertyDescriptionImpl* d, VnRowFlags flags, typename RowMember<decltype(Members)>::type... values);
};
// How each field, or fields that go together, fill a description.
inline void fillGetter(CVnPropertyDescriptionImpl* d, VnRowFlags, VnGetMethod get) {
  d->PutGetMethod(get);
}
inline void fillSetter(CVnPropertyDescriptionImpl* d, VnRowFlags, VnSetMethod set) {
  d->PutSetMethod(set);
}
inline void fillCategory(CVnPropertyDescriptionImpl* d, VnRowFlags flags, const char* category) {
  d->SetCategory(shownKey("property_groups", category, flags));
}
inline void fillName(CVnPropertyDescriptionImpl* d, VnRowFlags flags, const char* name) {
  // A data row's kind has no name: the drawing gives it.
  if (name) d->SetName(shownKey("property_types", name, flags));
}
inline void fillVisibility(CVnPropertyDescriptionImpl* d, VnRowFlags, VnRowFlags flags) {
  if (flags.has(kVnRowMatchProp)) d->SetVisibility(4);
}
inline void fillType(CVnPropertyDescriptionImpl* d, VnRowFlags, int type, const wchar_t* editor) {
  d->SetType(CVnPropertyTypeImpl(type, CVnString(editor ? editor : L"")));
}
inline void fillReadOnly(CVnPropertyDescriptionImpl* d, VnRowFlags, VnIsReadOnlyMethod readOnly) {
  d->PutIsReadOnlyMethod(readOnly);
}
inline void fillAction(CVnPropertyDescriptionImpl* d, VnRowFlags, VnGroupActionMethod action, const char* context,
                       const char* label) {
  d->SetDescription(action ? vnTr(context, label ? label : "Edit annotation scales") : CVnString());
  if (action) d->PutGroupActionMethod(action);
}
inline void fillIcons(CVnPropertyDescriptionImpl* d, VnRowFlags, const wchar_t* icon, const wchar_t* darkIcon) {
  if (icon) vnSetIcons(d, icon, darkIcon);
}
// Every field of a row, once, with what it fills: describe fills a description from them, and the kept dynamic
// descriptions compare the row they were made from by them, the values it holds and the texts it points to. A new
// field of a row joins here.
inline constexpr std::tuple kRowFields{
    RowField<&VnRow::get>{true, fillGetter},
    RowField<&VnRow::set>{true, fillSetter},
    RowField<&VnRow::category>{true, fillCategory},
    RowField<&VnRow::name>{true, fillName},
    RowField<&VnRow::flags>{true, fillVisibility},
    RowField<&VnRow::type, &VnRow::editor>{false, fillType},
    RowField<&VnRow::readOnly>{false, fillReadOnly},
    RowField<&VnRow::action, &VnRow::actionContext, &VnRow::actionLabel>{false, fillAction},
    RowField<&VnRow::icon, &VnRow::darkIcon>{false, fillIcons},
};
// Fills a description from a row, field by field.
void describe(const VnRow& row, CVnPropertyDescriptionImpl* d);

template <class Member>
constexpr bool kIsRowText =
    std::is_same_v<Member, const char * VnRow::*> || std::is_same_v<Member, const wchar_t * VnRow::*>;
template <bool Texts, auto Member>
constexpr auto memberIf() {
  if constexpr (kIsRowText<decltype(Member)> == Texts)
    return std::make_tuple(Member);
  else
    return std::tuple<>();
}
template <bool Texts, auto... Members>
constexpr auto membersOf(RowField<Members...>) {
  return std::tuple_cat(memberIf<Texts, Members>()...);
}
template <bool Texts>
constexpr auto rowMembers() {
  return std::apply([](auto... field) { return std::tuple_cat(membersOf<Texts>(field)...); }, kRowFields);
}
// The fields of kRowFields that hold values and those that point to texts.
inline constexpr auto kRowValues = rowMembers<false>();
inline constexpr auto kRowTexts = rowMembers<true>();
}  // namespace vnframe
