#pragma once
// Picks an element of a caller-owned list uniformly at random.
#include <random>
#include <vector>

namespace Kibero::Generic {

template <typename T>
class KRandomizer {
 public:
  explicit KRandomizer(const std::vector<T>& items) : _items(&items) {}

  // A fresh generator for every pick. The list must not be empty.
  const T& Next() const {
    std::random_device rd;
    std::mt19937 gen(rd());
    std::uniform_int_distribution<std::size_t> pick(0, _items->size() - 1);
    return (*_items)[pick(gen)];
  }

 private:
  const std::vector<T>* _items;
};

}  // namespace Kibero::Generic
