#pragma once
// Multicast callback: subscribe returns a token; invocation runs handlers in subscription order.
// Subscribing or unsubscribing from inside an invocation is safe: new handlers wait for the next
// invocation, removed ones are skipped at once.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) {
    if (!handler) return 0;
    EventToken token = ++m_lastToken;
    m_handlers.push_back({token, std::move(handler)});
    return token;
  }
  EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  void Unsubscribe(EventToken token) {
    for (auto& entry : m_handlers) {
      if (entry.token == token) entry.token = 0;
    }
    if (m_depth == 0) Compact();
  }
  void operator-=(EventToken token) { Unsubscribe(token); }

  void Clear() {
    for (auto& entry : m_handlers) entry.token = 0;
    if (m_depth == 0) m_handlers.clear();
  }

  bool HasHandlers() const {
    for (auto& entry : m_handlers)
      if (entry.token != 0) return true;
    return false;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& entry : m_handlers) n += entry.token != 0;
    return n;
  }

  void Invoke(Args... args) {
    ++m_depth;
    const std::size_t count = m_handlers.size();
    for (std::size_t i = 0; i < count && i < m_handlers.size(); ++i) {
      if (m_handlers[i].token == 0) continue;
      // copy: a handler may subscribe and grow the vector while it runs
      Handler h = m_handlers[i].handler;
      h(args...);
    }
    if (--m_depth == 0) Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    EventToken token;
    Handler handler;
  };
  void Compact() {
    std::erase_if(m_handlers, [](const Entry& e) { return e.token == 0; });
  }
  std::vector<Entry> m_handlers;
  EventToken m_lastToken = 0;
  int m_depth = 0;
};

}  // namespace platform
