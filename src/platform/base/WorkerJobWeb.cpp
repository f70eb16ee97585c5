// The browser build has no threads (they would need cross-origin isolation on every page that
// hosts the game): a job runs to its end inside its constructor, on the frame that starts it.
#include "platform/base/WorkerJob.h"

namespace platform {

struct WorkerJob::State {
  bool done = false;
};

WorkerJob::WorkerJob(std::function<void()> work) : m_state(std::make_shared<State>()) {
  try {
    work();
  } catch (...) {
    // the work reports its own failures; an escaped one only ends it
  }
  m_state->done = true;
}

bool WorkerJob::Done() const { return m_state && m_state->done; }

int WorkerJob::Unfinished() { return 0; }

void WorkerJob::WaitForAny(double) {}

}  // namespace platform
