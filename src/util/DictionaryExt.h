#pragma once
// onEach(key, value, idx) for every entry, in the map's own order.
namespace Kibero {

class DictionaryExt {
 public:
  template <typename Map, typename F>
  static void Iterate(const Map& dict, F&& onEach) {
    int idx = 0;
    for (const auto& [key, value] : dict) onEach(key, value, idx++);
  }
};

}  // namespace Kibero
