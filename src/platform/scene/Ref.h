#pragma once
// Weak reference to a scene object or component: reads as null once its target is destroyed.
#include <memory>

namespace platform {

using Liveness = std::shared_ptr<const char>;

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : m_ptr(other.Get()), m_alive(other.Token()) {}

  Ref& operator=(T* target) { Reset(target); return *this; }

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
    if (target) m_alive = target->LivenessToken(); else m_alive.reset();
  }
  T* m_ptr = nullptr;
  std::weak_ptr<const char> m_alive;
};

}  // namespace platform
