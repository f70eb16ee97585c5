#pragma once
// Plain records as JSON. Declare a record's fields once:
//
//   struct LevelModel { std::string name; int index = 0; };
//   PEEKLET_JSON_RECORD(LevelModel, name, index)
//
// Reading: an absent key (or null) leaves the field's default, unknown keys are ignored, a value of
// the wrong type is an error, and so is a number that does not fit its field (out of range, or a
// fraction for a whole-number field): never wrapped or truncated. Writing: keys in declaration
// order (use OrderedJson). JsonRecordKeys(static_cast<const T*>(nullptr)) lists a record's keys.
// A document that does not read whole can keep its good parts (json_detail::SalvageRecord).
#include <cmath>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace json_detail {

[[noreturn]] inline void NumberDoesNotFit(const char* key, const std::string& value, const char* what) {
  throw std::out_of_range(std::string("\"") + key + "\": " + value + " is not " + what);
}

// A JSON number as a field of arithmetic type N, checked: integers must be whole and in range,
// floating-point values finite and in range.
template <typename N, typename J>
N CheckedNumber(const J& v, const char* key) {
  if (!v.is_number()) throw std::invalid_argument(std::string("\"") + key + "\": expected a number");
  if constexpr (std::is_integral_v<N>) {
    using L = std::numeric_limits<N>;
    if (v.is_number_unsigned()) {
      const auto u = v.template get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(L::max()))
        NumberDoesNotFit(key, v.dump(), "a whole number in range");
      return static_cast<N>(u);
    }
    if (v.is_number_integer()) {
      const auto i = v.template get<std::int64_t>();
      if (i < static_cast<std::int64_t>(L::min()) ||
          (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(L::max())))
        NumberDoesNotFit(key, v.dump(), "a whole number in range");
      return static_cast<N>(i);
    }
    const double d = v.template get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) NumberDoesNotFit(key, v.dump(), "a whole number");
    if (d < static_cast<double>(L::min()) || d >= static_cast<double>(L::max()) + 1.0)
      NumberDoesNotFit(key, v.dump(), "a whole number in range");
    return static_cast<N>(d);
  } else {
    const double d = v.template get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<N>::max()))
      NumberDoesNotFit(key, v.dump(), "a finite number in range");
    return static_cast<N>(d);
  }
}

template <typename J, typename F>
void ReadField(const J& j, const char* key, F& field) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
    field = CheckedNumber<F>(*it, key);
  } else {
    it->get_to(field);
  }
}

template <typename T>
concept JsonRecordType = requires {
  JsonRecordKeys(static_cast<const T*>(nullptr));
};

template <typename F>
struct ListOf {
  using Element = void;
};
template <typename E, typename A>
struct ListOf<std::vector<E, A>> {
  using Element = E;
};
template <typename E, typename A>
struct ListOf<std::deque<E, A>> {
  using Element = E;
};

template <typename T, typename J>
bool SalvageRecord(J& j, const std::string& where, std::vector<std::string>& dropped, bool isElement);

// Salvages one field of a record: a list of records keeps its good elements; any other bad value
// drops the key, or (isElement) tells the caller to drop the whole element. False: drop it.
template <typename F, typename J>
bool SalvageField(J& j, const char* key, const std::string& where, std::vector<std::string>& dropped,
                  bool isElement) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  const std::string at = where.empty() ? std::string(key) : where + "." + key;
  using E = typename ListOf<F>::Element;
  if constexpr (JsonRecordType<E>) {
    if (it->is_array()) {
      J kept = J::array();
      for (std::size_t i = 0; i < it->size(); ++i) {
        J element = (*it)[i];
        const std::string elementAt = at + "[" + std::to_string(i) + "]";
        if (SalvageRecord<E>(element, elementAt, dropped, true)) kept.push_back(std::move(element));
      }
      *it = std::move(kept);
      return true;
    }
  }
  std::string why;
  try {
    J one = J::object();
    one[key] = *it;
    F field{};
    ReadField(one, key, field);
    return true;
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (isElement) {
    dropped.push_back(where + " (" + key + ": " + why + ")");
    return false;
  }
  dropped.push_back(at + " (" + why + ")");
  j.erase(key);
  return true;
}

// Keeps what is good of a document that does not read as a T, see SalvageField: at the top, a
// field with a bad value is dropped; in a list of records, the element holding it. False when
// nothing of it is usable (not an object, or an element with a bad value).
template <typename T, typename J>
bool SalvageRecord(J& j, const std::string& where, std::vector<std::string>& dropped, bool isElement) {
  if (!j.is_object()) {
    dropped.push_back((where.empty() ? std::string("the document") : where) + " (not an object)");
    return false;
  }
  return JsonSalvageFields(j, static_cast<const T*>(nullptr), where, dropped, isElement);
}

}  // namespace json_detail

}  // namespace platform

#define PEEKLET_JSON_TO_FIELD(f) j[#f] = t.f;
#define PEEKLET_JSON_FROM_FIELD(f) ::platform::json_detail::ReadField(j, #f, t.f);
#define PEEKLET_JSON_KEY(f) #f,
#define PEEKLET_JSON_SALVAGE_FIELD(f)                                                                 \
  ok = ok && ::platform::json_detail::SalvageField<std::remove_cvref_t<decltype(t->f)>>(j, #f, where, \
                                                                                        dropped, isElement);

#define PEEKLET_JSON_RECORD(Type, ...)                                                                     \
  template <typename BasicJsonType,                                                                        \
            nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void to_json(BasicJsonType& j, const Type& t) {                                                          \
    j = BasicJsonType::object();                                                                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEEKLET_JSON_TO_FIELD, __VA_ARGS__))                          \
  }                                                                                                        \
  template <typename BasicJsonType,                                                                        \
            nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void from_json(const BasicJsonType& j, Type& t) {                                                        \
    if (!j.is_object()) throw nlohmann::detail::type_error::create(302, "expected an object", &j);         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEEKLET_JSON_FROM_FIELD, __VA_ARGS__))                        \
  }                                                                                                        \
  template <typename BasicJsonType>                                                                        \
  bool JsonSalvageFields(BasicJsonType& j, [[maybe_unused]] const Type* t, const std::string& where,       \
                         std::vector<std::string>& dropped, bool isElement) {                              \
    bool ok = true;                                                                                        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEEKLET_JSON_SALVAGE_FIELD, __VA_ARGS__))                     \
    return ok;                                                                                             \
  }                                                                                                        \
  [[maybe_unused]] inline const std::vector<std::string_view>& JsonRecordKeys(const Type*) {               \
    static const std::vector<std::string_view> keys{                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEEKLET_JSON_KEY, __VA_ARGS__))};                         \
    return keys;                                                                                           \
  }
