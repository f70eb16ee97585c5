#pragma once
// Plain records as JSON. Declare a record's fields once:
//
//   struct LevelModel { std::string name; int index = 0; };
//   PEEKLET_JSON_RECORD(LevelModel, name, index)
//
// Reading: an absent key (or null) leaves the field's default, unknown keys are ignored, a value of
// the wrong type is an error. Writing: keys in declaration order (use OrderedJson).
#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace json_detail {
template <typename J, typename F>
void ReadField(const J& j, const char* key, F& field) {
  auto it = j.find(key);
  if (it != j.end() && !it->is_null()) it->get_to(field);
}
}  // namespace json_detail

}  // namespace platform

#define PEEKLET_JSON_TO_FIELD(f) j[#f] = t.f;
#define PEEKLET_JSON_FROM_FIELD(f) ::platform::json_detail::ReadField(j, #f, t.f);

#define PEEKLET_JSON_RECORD(Type, ...)                                                                  \
  template <typename BasicJsonType,                                                                    \
            nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void to_json(BasicJsonType& j, const Type& t) {                                                      \
    j = BasicJsonType::object();                                                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEEKLET_JSON_TO_FIELD, __VA_ARGS__))                      \
  }                                                                                                    \
  template <typename BasicJsonType,                                                                    \
            nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void from_json(const BasicJsonType& j, Type& t) {                                                    \
    if (!j.is_object()) throw nlohmann::detail::type_error::create(302, "expected an object", &j);     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEEKLET_JSON_FROM_FIELD, __VA_ARGS__))                    \
  }
