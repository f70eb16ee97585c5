#pragma once
// Multicast callback. Only its owner (the first template argument) fires or clears it; everyone
// else can only subscribe. Subscribe returns a Subscription that removes the handler when it is
// destroyed, so a listener's handlers end with it (components: Component::Listen).
// Handlers run in subscription order. Subscribing or unsubscribing from inside an invocation is
// safe: new handlers wait for the next invocation, removed ones are skipped at once. A handler
// may destroy the event's owner: the invocation then stops.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Subscription.h"

namespace platform {

template <typename Owner, typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&& o) noexcept {
    if (this != &o) {
      Close();
      m_core = std::move(o.m_core);
    }
    return *this;
  }
  ~Event() { Close(); }

  Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    if (!m_core) m_core = std::make_shared<Core>();
    std::uint64_t id = ++m_core->lastId;
    m_core->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Subscription(m_core, id);
  }
  Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  // Same as s.Reset() when s is a subscription of this event; otherwise nothing.
  void Unsubscribe(Subscription& s) {
    if (s.BelongsTo(m_core.get())) s.Reset();
  }

  bool HasHandlers() const { return Count() != 0; }
  std::size_t Count() const {
    std::size_t n = 0;
    if (m_core)
      for (auto& e : m_core->entries) n += e.id != 0;
    return n;
  }

 private:
  friend Owner;

  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;  // shared: the list may grow while a handler runs
  };
  struct Core final : detail::EventCore {
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    int depth = 0;
    void Remove(std::uint64_t id) override {
      for (auto& e : entries)
        if (e.id == id) e.id = 0;
      if (depth == 0) Compact();
    }
    bool Contains(std::uint64_t id) const override {
      for (auto& e : entries)
        if (e.id == id) return true;
      return false;
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
    }
  };

  void Invoke(Args... args) {
    if (!m_core) return;
    std::shared_ptr<Core> core = m_core;  // lives on if a handler destroys the owner
    ++core->depth;
    const std::size_t count = core->entries.size();
    for (std::size_t i = 0; i < count && i < core->entries.size(); ++i) {
      if (core->entries[i].id == 0) continue;
      std::shared_ptr<Handler> h = core->entries[i].handler;
      (*h)(args...);
    }
    if (--core->depth == 0) core->Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  void Clear() {
    if (!m_core) return;
    for (auto& e : m_core->entries) e.id = 0;
    if (m_core->depth == 0) m_core->entries.clear();
  }
  void Close() {
    Clear();
    m_core.reset();
  }

  std::shared_ptr<Core> m_core;
};

}  // namespace platform
