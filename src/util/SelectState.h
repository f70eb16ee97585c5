#pragma once
// The selected item of a list and its index; Idx -1 means nothing is selected.
#include <cstdint>
#include <utility>

namespace Kibero {

template <typename T>
class SelectState {
 public:
  SelectState() = default;
  SelectState(std::int32_t idx, T model) : Idx(idx), Model(std::move(model)) {}

  bool Selected() const { return Idx >= 0; }
  void Reset() {
    Idx = -1;
    Model = T{};
  }

  std::int32_t Idx = -1;
  T Model{};
};

}  // namespace Kibero
