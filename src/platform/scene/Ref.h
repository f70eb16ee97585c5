#pragma once
// Weak reference to a scene object or component, or to an interface a component implements:
// reads as null once its target is destroyed.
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
  Ref(const Ref<U>& other) : m_ptr(other.Get()), m_alive(other.Token()) {}

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* Get() const { return m_alive.expired() ? nullptr : m_ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  const std::weak_ptr<const char>& Token() const { return m_alive; }

 private:
  void Reset(T* target) {
    m_ptr = target;
    m_alive.reset();
    if (!target) return;
    if constexpr (requires { target->LivenessToken(); }) {
      m_alive = target->LivenessToken();
    } else {
      // an interface: its component's lifetime (null for an object that is no component)
      if (auto* c = dynamic_cast<const std::conditional_t<true, Component, T>*>(target))
        m_alive = c->LivenessToken();
    }
  }
  T* m_ptr = nullptr;
  std::weak_ptr<const char> m_alive;
};

}  // namespace platform
