#pragma once
// onEach(key, value, idx) for every entry, in the map's own order; nothing without onEach.
#include "util/Callback.h"

namespace Kibero {

class DictionaryExt {
 public:
  template <typename Map, typename F>
  static void Iterate(const Map& dict, F&& onEach) {
    if (!IsGiven(onEach)) return;
    int idx = 0;
    for (const auto& [key, value] : dict) onEach(key, value, idx++);
  }
};

}  // namespace Kibero
