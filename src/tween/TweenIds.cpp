/*
 * Matches tween ids by handing both to StringExt::IsEqual.
 */
#include "tween/TweenIds.h"

#include "util/StringExt.h"

namespace Kibero::Tween {

bool TweenIdEquals(std::string_view lhs, std::string_view rhs) { return StringExt::IsEqual(lhs, rhs); }

}  // namespace Kibero::Tween
