#pragma once
// Whether an optional callback was given: an empty std::function or a null pointer was not.
#include <type_traits>

namespace Kibero {

template <typename F>
bool IsGiven(const F& f) {
  if constexpr (std::is_constructible_v<bool, const F&>)
    return static_cast<bool>(f);
  else
    return true;
}

}  // namespace Kibero
