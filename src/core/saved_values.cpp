/*
 * Builds the tables of saved values from the row macros and offers the operations that work on
 * them. Each row becomes one entry with its key, its allowed range, its rule on deletion and a way
 * to reach its variable in any Globals. Since a variable is either int or int64_t, an entry has an
 * accessor for both types and the one that does not fit is null or empty. Code that walks the
 * tables can therefore try both without asking for the type.
 */
#include "core/saved_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "core/globals.h"

namespace {
// Gives the member pointer back only when the field really is an int, else null; wide_field does
// the same for int64_t. The if constexpr is needed because the branch that does not fit would not
// compile.
template <class T>
constexpr int Globals::*int_field(T Globals::*field) {
  if constexpr (std::is_same_v<T, int>)
    return field;
  else
    return nullptr;
}
template <class T>
constexpr int64_t Globals::*wide_field(T Globals::*field) {
  if constexpr (std::is_same_v<T, int64_t>)
    return field;
  else
    return nullptr;
}

#define GLYPHFALL_NUMBER_ROW(type, field, key, start, allowed, on_delete) \
  SavedNumber{key,                                                        \
              int_field<type>(&Globals::field),                           \
              wide_field<type>(&Globals::field),                          \
              start,                                                      \
              allowed,                                                    \
              OnDelete::on_delete},
const SavedNumber numbers[] = {GLYPHFALL_SAVED_NUMBERS(GLYPHFALL_NUMBER_ROW)};
#undef GLYPHFALL_NUMBER_ROW

// An empty span for the wrong element type makes a loop over it do nothing. The matching span
// refers to the list itself, so writing through it changes the Globals.
template <class T, class A>
std::span<T> entries_if(A& list) {
  if constexpr (std::is_same_v<typename A::value_type, T>)
    return std::span<T>(list);
  else
    return {};
}

#define GLYPHFALL_LIST_ROW(type, field, size, key, indices, allowed, on_delete) \
  SavedList{key,                                                                \
            size,                                                               \
            [](Globals& g) { return entries_if<int>(g.field); },                \
            [](Globals& g) { return entries_if<int64_t>(g.field); },            \
            SavedIndices::indices,                                              \
            allowed,                                                            \
            OnDelete::on_delete},
const SavedList lists[] = {GLYPHFALL_SAVED_LISTS(GLYPHFALL_LIST_ROW)};
#undef GLYPHFALL_LIST_ROW

// The offset keeps the array dense when the range does not start at 0: from_to<2, 4> gives {2, 3,
// 4}, with 2 stored at position 0.
template <int first, int last>
constexpr std::array<int, last - first + 1> from_to() {
  std::array<int, last - first + 1> out{};
  for (int i = first; i <= last; ++i) out[i - first] = i;
  return out;
}
constexpr auto levels = from_to<1, max_levels>();
// Long enough for the longest list counted from 0 (the letter stocks).
constexpr auto kinds = from_to<0, max_item_kinds - 1>();
}  // namespace

std::span<const SavedNumber> saved_numbers() { return numbers; }
std::span<const SavedList> saved_lists() { return lists; }

std::span<const int> saved_indices(SavedIndices which, size_t entries) {
  switch (which) {
    case SavedIndices::each_level:
      return levels;
    case SavedIndices::gold_types:
      return gold_level_types;
    case SavedIndices::each_kind:
      break;
  }
  // Only this case uses `entries`, which must not exceed the size of kinds: with 3 the result is
  // 0, 1, 2.
  return std::span<const int>(kinds).first(entries);
}

// Brings a number into its allowed range as a whole number. With a range of 0 to 50, 63.7 becomes
// 50, 3.9 becomes 3 and -2 becomes 0. A value in range that `known` rejects gives the start value,
// not the nearest accepted one.
double held_to(const SavedRange& allowed, double value, double start) {
  // Must come first: NaN would pass through clamp unchanged, and converting it to int is
  // undefined.
  if (!std::isfinite(value)) return start;
  double v = std::trunc(std::clamp(value, allowed.low, allowed.high));
  if (allowed.known && !allowed.known(static_cast<int>(v))) return start;
  return v;
}

void reset_saved_values(Globals& g, bool only_deleted) {
  for (const SavedNumber& n : numbers) {
    if (only_deleted && n.on_delete == OnDelete::kept) continue;
    if (n.int_field) g.*n.int_field = static_cast<int>(n.start);
    if (n.wide_field) g.*n.wide_field = static_cast<int64_t>(n.start);
  }
  for (const SavedList& l : lists) {
    if (only_deleted && l.on_delete == OnDelete::kept) continue;
    // Lists have no start value in their rows, so each entry goes to 0, including index 0 of the
    // per-level lists. Just one of these two loops finds entries.
    for (int& v : l.ints(g)) v = 0;
    for (int64_t& v : l.wides(g)) v = 0;
  }
}
