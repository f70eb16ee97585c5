#pragma once
// Component look-ups by a per-type id. Every component carries the id of its own (most derived)
// type, given when it is added; a look-up by T keeps, per id, where T sits inside that type (the
// same for every object of it) or that it is not there. The first object of a type asked for T
// answers with dynamic_cast, every later one with an array read. Frame thread only.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

class Component;

namespace component_type {

using Id = std::uint32_t;
Id NextId();

// The id of exactly T (not of a type derived from it).
template <typename T>
Id IdOf() {
  static const Id id = NextId();
  return id;
}

// Per id: unknown, not a T, or the byte offset from the Component to its T.
constexpr std::int32_t kUnknown = INT32_MIN;
constexpr std::int32_t kNotThere = INT32_MIN + 1;

template <typename T>
std::vector<std::int32_t>& Offsets() {
  static std::vector<std::int32_t> offsets;
  return offsets;
}

template <typename T>
T* Learn(Component* c, Id id) {
  T* t = dynamic_cast<T*>(c);
  auto& offsets = Offsets<T>();
  if (offsets.size() <= id) offsets.resize(id + 1, kUnknown);
  offsets[id] =
      t ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kNotThere;
  return t;
}

}  // namespace component_type

}  // namespace platform
