#pragma once
// Tween ids match when they have the same length and are equal ignoring letter case.
#include <string_view>

namespace Kibero::Tween {

bool TweenIdEquals(std::string_view lhs, std::string_view rhs);

}  // namespace Kibero::Tween
