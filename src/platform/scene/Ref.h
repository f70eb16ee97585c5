#pragma once
// Weak reference to a scene object or component, or to an interface a component implements:
// reads as null once its target is destroyed. An interface implemented by a plain object (no
// component) cannot be watched: it is held as a plain pointer, and its owner keeps it alive.
#include <memory>
#include <type_traits>

namespace platform {

class Component;
using Liveness = std::shared_ptr<const char>;

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : m_ptr(other.Get()), m_alive(other.Token()), m_watched(other.Watched()) {}

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* Get() const { return m_watched && m_alive.expired() ? nullptr : m_ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  const std::weak_ptr<const char>& Token() const { return m_alive; }
  bool Watched() const { return m_watched; }

 private:
  void Reset(T* target) {
    m_ptr = target;
    m_alive.reset();
    m_watched = true;
    if (!target) return;
    if constexpr (requires { target->LivenessToken(); }) {
      m_alive = target->LivenessToken();
    } else if (auto* c = dynamic_cast<const std::conditional_t<true, Component, T>*>(target)) {
      m_alive = c->LivenessToken();  // an interface: its component's lifetime
    } else {
      m_watched = false;
    }
  }
  T* m_ptr = nullptr;
  std::weak_ptr<const char> m_alive;
  bool m_watched = true;  // false: a plain object behind an interface
};

}  // namespace platform
