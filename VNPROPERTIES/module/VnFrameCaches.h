#pragma once
// What the frame's own sources share and no extension uses: the caches kept while the language stays, and how a
// row fills a description.
#include <tuple>

#include "module/VnPropertyPE.h"

namespace vnframe {
// Whether the module runs: before it starts and after it stops, nothing is kept.
bool keeping();
// A cache of what depends on the language, by the function that empties it: called at each change of the
// catalogue and when the module stops. A source registers its caches with a namespace-scope object.
struct LanguageCache {
  explicit LanguageCache(void (*clear)());
};
// Fills a description from a row: from the fields of these two lists, the values a row holds and the texts it points
// to, which the kept dynamic descriptions compare against the row they were made from.
void describe(const VnRow& row, CVnPropertyDescriptionImpl* d);
inline constexpr auto kRowValues =
    std::make_tuple(&VnRow::type, &VnRow::get, &VnRow::set, &VnRow::readOnly, &VnRow::flags, &VnRow::action);
inline constexpr auto kRowTexts = std::make_tuple(&VnRow::category, &VnRow::name, &VnRow::editor, &VnRow::icon,
                                                  &VnRow::darkIcon, &VnRow::actionContext, &VnRow::actionLabel);
}  // namespace vnframe
