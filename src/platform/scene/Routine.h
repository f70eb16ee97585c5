#pragma once
// Frame-stepped routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Blink(Image* img) {
//     for (;;) { img->SetAlpha(0); co_await WaitSeconds{0.5f}; img->SetAlpha(1); co_await NextFrame{}; }
//   }
//   component->StartRoutine(Blink(img));
//
// A routine runs synchronously up to its first suspension when started, then resumes in the
// frame loop once what it waits for is ready. `co_await` another Routine runs it to its end.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

// The poll a suspended routine waits on: called once per frame with the frame's dt;
// returns true when the routine may go on.
using RoutinePoll = std::function<bool(float dt)>;

class Routine {
 public:
  struct promise_type {
    RoutinePoll poll;
    std::coroutine_handle<promise_type> child;   // innermost awaited routine, not owned
    std::coroutine_handle<promise_type> parent;  // routine awaiting this one, not owned
    bool done = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  Handle Release() { return std::exchange(m_handle, {}); }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return Awaiter{m_handle}; }
  Awaiter operator co_await() && { return Awaiter{m_handle}; }

  // Resumes the routine's innermost step if what it waits for is ready. Returns true when the
  // whole routine has finished.
  static bool Tick(Handle root, float dt);
  // Runs a freshly created routine up to its first suspension.
  static void Begin(Handle root);

 private:
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().poll = [](float) { return true; };
  }
  void await_resume() const noexcept {}
};

// Waits for an amount of frame time (seconds), counted from the next frame.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().poll = [left = seconds](float dt) mutable {
      left -= dt;
      return left <= 0;
    };
  }
  void await_resume() const noexcept {}
};

// Waits until a condition holds (checked once per frame; no wait when it already holds).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return !condition || condition(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().poll = [c = condition](float) { return c(); };
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const { return !condition || !condition(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().poll = [c = condition](float) { return !c(); };
  }
  void await_resume() const noexcept {}
};

// Base for awaiters of other modules (an HTTP request, an ad load): derive, implement
// `bool Ready() const` and `await_resume()`.
template <typename Derived>
struct PolledAwaiter {
  bool await_ready() const { return static_cast<const Derived*>(this)->Ready(); }
  void await_suspend(Routine::Handle h) const {
    const Derived* self = static_cast<const Derived*>(this);
    h.promise().poll = [self](float) { return self->Ready(); };
  }
};

}  // namespace platform
