/*
 * Transforms, searches, edits and samples vectors through static functions that hold no state.
 * Element lookups that find nothing return a default-constructed value instead of failing, so for
 * numbers a missing element and a stored zero look the same. Shuffles and random picks use a
 * generator made for the call. Callbacks run while the list is being walked, so a callback that
 * resizes the list affects the walk.
 */
#pragma once
// List helpers over std::vector. "None" is the element type's default (null for pointers).
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/Callback.h"
#include "util/MathExtensions.h"

namespace Kibero {

class ListExt {
 public:
  template <typename T, typename F>
  static auto Map(const std::vector<T>& list, F&& mapper) {
    // The result type comes from an unevaluated call, so front() never runs and an empty list is
    // fine. Decay drops references and const, so results are stored by value.
    std::vector<std::decay_t<decltype(mapper(list.front()))>> out;
    out.reserve(list.size());
    for (const T& t : list) out.push_back(mapper(t));
    return out;
  }
  template <typename T, typename A, typename F>
  static A Fold(const std::vector<T>& l, A initialValue, F&& reducer) {
    A acc = std::move(initialValue);
    for (const T& t : l) acc = reducer(acc, t);
    return acc;
  }
  // iter(item, idx); the count is re-read every step.
  template <typename T, typename F>
  static void Loop(std::vector<T>& l, F&& iter) {
    // Items appended by iter are visited too, but growth can move the storage and invalidate the
    // item reference iter was given.
    for (std::size_t i = 0; i < l.size(); ++i) iter(l[i], static_cast<int>(i));
  }
  // iter(item, idx, isFirst, isLast)
  template <typename T, typename F>
  static void LoopWithPointer(std::vector<T>& l, F&& iter) {
    for (std::size_t i = 0; i < l.size(); ++i) iter(l[i], static_cast<int>(i), i == 0, i + 1 == l.size());
  }
  template <typename T, typename F>
  static void LoopReverse(std::vector<T>& l, F&& iter) {
    // The test reads i before the decrement, so the unsigned index stops after 0 instead of
    // wrapping. isFirst still means index 0, which is visited last.
    for (std::size_t i = l.size(); i-- > 0;) iter(l[i], static_cast<int>(i), i == 0, i + 1 == l.size());
  }
  // Indices outside the list change nothing.
  template <typename T>
  static void Swap(std::vector<T>& list, int indexA, int indexB) {
    int n = static_cast<int>(list.size());
    if (indexA < 0 || indexB < 0 || indexA >= n || indexB >= n) return;
    std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
  }
  // In place, with a fresh generator.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    Random r = MathExtensions::GetRandom();
    // Each pass settles slot n - 1 with a pick from the first n items: for three items k is 0 to
    // 2, then 0 to 1. k may equal n - 1, leaving the item in place, which an even shuffle needs.
    for (std::size_t n = list.size(); n > 1; --n) {
      auto k = static_cast<std::size_t>(r.Next(static_cast<int>(n)));
      std::swap(list[k], list[n - 1]);
    }
  }
  template <typename T>
  static bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
    return list1 == list2;
  }
  // Every element of list2 is in list1 (and, with shouldSameSize, the counts are equal).
  template <typename T>
  static bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2,
                        bool shouldSameSize = false) {
    if (shouldSameSize && list1.size() != list2.size()) return false;
    // Tests membership, not how often a value occurs: {1, 1} is contained in {1, 2}.
    return std::all_of(list2.begin(), list2.end(),
                       [&](const T& t) { return std::find(list1.begin(), list1.end(), t) != list1.end(); });
  }
  // The first element that is not none.
  template <typename T>
  static T GetNullable(const std::vector<T>& list) {
    for (const T& t : list)
      if (IsSome(t)) return t;
    return T{};
  }
  template <typename T>
  static T First(const std::vector<T>* arr) {
    return arr && !arr->empty() ? arr->front() : T{};
  }
  template <typename T>
  static T First(const std::vector<T>& arr) {
    return First(&arr);
  }
  template <typename T>
  static T Last(const std::vector<T>& l) {
    return l.empty() ? T{} : l.back();
  }
  template <typename T>
  static bool IsEmpty(const std::vector<T>* l) {
    return !l || l->empty();
  }
  template <typename T>
  static bool IsEmpty(const std::vector<T>& l) {
    return l.empty();
  }
  template <typename T>
  static bool IsLastIdx(const std::vector<T>& list, int idx) {
    // Without the empty test, idx -1 would equal size minus 1 and count as last.
    return !list.empty() && idx == static_cast<int>(list.size()) - 1;
  }
  // Removes every match; returns the removed elements in order.
  template <typename T, typename P>
  static std::vector<T> RemoveWhere(std::vector<T>& l, P&& p) {
    std::vector<T> removed, kept;
    // p sees the element intact, since the move happens only inside push_back. Both halves keep
    // their order.
    for (T& t : l) (p(t) ? removed : kept).push_back(std::move(t));
    l = std::move(kept);
    return removed;
  }
  // found(first match) when there is a match that is not none, else notFound() when given.
  template <typename T, typename P, typename F>
  static void TryFind(const std::vector<T>& l, P&& predicate, F&& found,
                      std::function<void()> notFound = nullptr) {
    auto it = std::find_if(l.begin(), l.end(), predicate);
    // Only the first match counts: if it is none, notFound runs even when a later match is set.
    if (it != l.end() && IsSome(*it))
      found(*it);
    else if (notFound)
      notFound();
  }
  template <typename T>
  static std::vector<T> Combine(const std::vector<std::vector<T>>& lists) {
    std::vector<T> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
  }
  template <typename T>
  static T& Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    // The reference holds until the list next reallocates or drops the item.
    return list.back();
  }
  template <typename T>
  static bool RemoveLast(std::vector<T>& list) {
    if (list.empty()) return false;
    list.pop_back();
    return true;
  }
  template <typename T>
  static T TryGet(const std::vector<T>* list, int idx) {
    if (!list || idx < 0 || idx >= static_cast<int>(list->size())) return T{};
    return (*list)[static_cast<std::size_t>(idx)];
  }
  template <typename T>
  static T TryGet(const std::vector<T>& list, int idx) {
    return TryGet(&list, idx);
  }
  template <typename T, std::size_t N>
  static std::vector<T> ToList(const T (&arr)[N]) {
    return std::vector<T>(arr, arr + N);
  }
  static std::string Flatten(const std::vector<std::string>& strs, char separator) {
    std::string out;
    for (std::size_t i = 0; i < strs.size(); ++i) {
      // Empty strings keep their place: "a", "" and "b" joined with '-' give "a--b".
      if (i > 0) out += separator;
      out += strs[i];
    }
    return out;
  }
  template <typename T>
  static T PickRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    // RandomBetween excludes its upper end, so the size itself is never used as an index.
    return list[static_cast<std::size_t>(MathExtensions::RandomBetween(0, static_cast<int>(list.size())))];
  }
  // Up to count distinct positions, drawn without replacement, their elements in draw order.
  template <typename T>
  static std::vector<T> PickRandoms(const std::vector<T>& list, int count) {
    std::vector<T> out;
    int n = static_cast<int>(list.size());
    // The clamp turns a negative count into an empty result and a large one into a full random
    // ordering: 9 from 5 items gives all 5. Equal elements at different positions can both appear.
    for (int idx : MathExtensions::GetUniqueRandomValue(0, n, std::clamp(count, 0, n)))
      out.push_back(list[static_cast<std::size_t>(idx)]);
    return out;
  }
  template <typename T, typename P>
  static bool AddIfNotExist(std::vector<T>& list, T item, P&& predicate) {
    // predicate alone decides what counts as present; item is not compared.
    if (std::any_of(list.begin(), list.end(), predicate)) return false;
    list.push_back(std::move(item));
    return true;
  }

 private:
  // Numbers and enums are always some; pointers and the like when set.
  template <typename T>
  static bool IsSome(const T& t) {
    // A stored 0 or false is a real value, so GetNullable and TryFind accept it.
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
      return true;
    else
      return IsGiven(t);
  }
};

}  // namespace Kibero
