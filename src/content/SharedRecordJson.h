#pragma once
// JSON form of shared catalogue records: a std::shared_ptr<T> reads and writes as the T it holds.
// Found by argument-dependent lookup for records of this namespace.
#include <memory>

#include "platform/json/JsonRecord.h"

namespace Velgra::Hog {

template <typename J, typename T,
          nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0>
void to_json(J& j, const std::shared_ptr<T>& p) {
  if (p) {
    j = *p;
  } else {
    j = nullptr;
  }
}

template <typename J, typename T,
          nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0>
void from_json(const J& j, std::shared_ptr<T>& p) {
  auto value = std::make_shared<T>();
  j.get_to(*value);
  p = std::move(value);
}

}  // namespace Velgra::Hog
