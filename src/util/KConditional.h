#pragma once
// Watches a set of observables and compares them with fresh readings. Each Check updates at most
// the first observable that differs and then fires OnChange once.
#include <initializer_list>
#include <vector>

#include "platform/base/Event.h"
#include "util/KObservable.h"

namespace Kibero::Generic {

template <typename T>
class KConditional {
 public:
  KConditional(std::initializer_list<KObservable<T>*> values) : m_values(values) {}
  explicit KConditional(std::vector<KObservable<T>*> values) : m_values(std::move(values)) {}

  const std::vector<KObservable<T>*>& Values() const { return m_values; }

  void Check(std::initializer_list<T> readings) { Check(std::vector<T>(readings)); }
  void Check(const std::vector<T>& readings) {
    if (readings.size() != m_values.size() || readings.empty()) return;
    for (std::size_t i = 0; i < readings.size(); ++i) {
      if (m_values[i]->Value() == readings[i]) continue;
      m_values[i]->Next(readings[i]);
      OnChange.Invoke();
      return;
    }
  }

  platform::Event<KConditional> OnChange;

 private:
  std::vector<KObservable<T>*> m_values;
};

}  // namespace Kibero::Generic
