#include "platform/scene/Routine.h"

#include <exception>

#include "platform/base/Log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Errorf("routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
  done = true;
}

namespace {
// Resumes h; each finished nested step hands control back to the routine awaiting it.
void ResumeChain(Routine::Handle h) {
  h.resume();
  while (h.done() && h.promise().parent) {
    Routine::Handle parent = h.promise().parent;
    parent.promise().child = {};
    h.promise().parent = {};
    h = parent;
    h.resume();
  }
}
}  // namespace

bool Routine::Awaiter::await_suspend(Handle parent) {
  child.promise().parent = parent;
  parent.promise().child = child;
  child.resume();
  if (child.done()) {
    parent.promise().child = {};
    child.promise().parent = {};
    return false;  // finished at once: the parent goes on without waiting a frame
  }
  return true;
}

void Routine::Begin(Handle root) {
  if (root && !root.done()) root.resume();
}

bool Routine::Tick(Handle root, float dt) {
  if (!root || root.done()) return true;
  Handle leaf = root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  auto& p = leaf.promise();
  if (p.poll && !p.poll(dt)) return false;
  p.poll = nullptr;
  ResumeChain(leaf);
  return root.done();
}

}  // namespace platform
