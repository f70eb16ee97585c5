#pragma once
// Typed message broadcast: observers register once and receive the message types they implement.
#include <unordered_set>

namespace Kibero::Generic {

class IObserver {
 public:
  virtual ~IObserver() = default;
};

// An observer of messages of type T.
template <typename T>
class IObserverOf : public virtual IObserver {
 public:
  virtual void ReceiveMessage(const T& ev) = 0;
};

class CMessenger {
 public:
  void AddObserver(IObserver* observer) {
    if (observer) m_observers.insert(observer);
  }
  bool RemoveObserver(IObserver* observer) { return m_observers.erase(observer) > 0; }
  void Clear() { m_observers.clear(); }
  std::size_t Count() const { return m_observers.size(); }

  // Members that observe other message types are skipped. The set must not change meanwhile.
  template <typename T>
  void BroadcastMessage(const T& msg) {
    for (IObserver* o : m_observers)
      if (auto* typed = dynamic_cast<IObserverOf<T>*>(o)) typed->ReceiveMessage(msg);
  }

 private:
  std::unordered_set<IObserver*> m_observers;
};

}  // namespace Kibero::Generic
