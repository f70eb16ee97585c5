#pragma once
// A value with subscribers. Next sets the value and notifies every subscriber, also when the value
// did not change; subscribing does not replay the current value.
#include <functional>
#include <utility>

#include "platform/base/Event.h"

namespace Kibero::Generic {

template <typename T>
class KObservable {
 public:
  using Observer = std::function<void(const T&)>;

  KObservable() : m_value{} {}
  explicit KObservable(T v) : m_value(std::move(v)) {}
  KObservable(const KObservable&) = delete;
  KObservable& operator=(const KObservable&) = delete;
  KObservable(KObservable&&) = default;
  KObservable& operator=(KObservable&&) = default;

  const T& Value() const { return m_value; }

  // The observer stays subscribed while the returned subscription lives.
  platform::Subscription Subscribe(Observer observer) { return m_observers.Subscribe(std::move(observer)); }
  void Unsubscribe(platform::Subscription& subscription) { m_observers.Unsubscribe(subscription); }

  void Next(T v) {
    m_value = v;
    m_observers.Invoke(v);  // subscribers see v even if one of them calls Next again
  }
  void Broadcast() {
    T v = m_value;
    m_observers.Invoke(v);
  }
  void Clear() { m_observers.Clear(); }
  std::size_t SubscriberCount() const { return m_observers.Count(); }

 private:
  T m_value;
  platform::Event<KObservable, const T&> m_observers;
};

}  // namespace Kibero::Generic
