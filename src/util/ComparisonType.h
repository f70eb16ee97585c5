/*
 * Lists comparison modes with explicit values, so reordering the entries does not renumber them.
 */
#pragma once
#include <cstdint>

namespace Kibero {

enum class ComparisonType : std::int32_t {
  Match = 0,
  Contain = 1,
  StartsWith = 2,
  EndsWith = 3,
  NotEqual = 4
};

}  // namespace Kibero
