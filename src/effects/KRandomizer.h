#pragma once
// Picks an element of a caller-owned list uniformly at random.
#include <vector>

#include "util/MathExtensions.h"

namespace Kibero::Generic {

template <typename T>
class KRandomizer {
 public:
  explicit KRandomizer(const std::vector<T>& items) : _items(&items) {}

  // A fresh generator for every pick. The list must not be empty.
  const T& Next() const {
    return (*_items)[static_cast<std::size_t>(
        Kibero::MathExtensions::GetRandom().Next(static_cast<int>(_items->size())))];
  }

 private:
  const std::vector<T>* _items;
};

}  // namespace Kibero::Generic
