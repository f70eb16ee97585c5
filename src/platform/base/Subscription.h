#pragma once
// The handle of one handler on an Event. Move-only; destroying it (or Reset) removes the handler.
// It may outlive its event: then it does nothing.
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

namespace detail {
// The part of an event that its subscriptions reach.
class EventCore {
 public:
  virtual ~EventCore() = default;
  virtual void Remove(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : m_core(std::move(core)), m_id(id) {}
  Subscription(Subscription&& o) noexcept : m_core(std::move(o.m_core)), m_id(std::exchange(o.m_id, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      m_core = std::move(o.m_core);
      m_id = std::exchange(o.m_id, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Removes the handler now.
  void Reset() {
    if (m_id != 0)
      if (auto core = m_core.lock()) core->Remove(m_id);
    m_core.reset();
    m_id = 0;
  }
  // True while the handler is on a live event.
  bool Active() const {
    if (m_id == 0) return false;
    auto core = m_core.lock();
    return core && core->Contains(m_id);
  }
  bool BelongsTo(const detail::EventCore* core) const {
    return core && m_id != 0 && m_core.lock().get() == core;
  }

 private:
  std::weak_ptr<detail::EventCore> m_core;
  std::uint64_t m_id = 0;
};

}  // namespace platform
