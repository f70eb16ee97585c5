#pragma once
// Work that runs on a thread of its own, so that no frame waits for it: the frame only polls Done().
// In the browser build (no threads) the work runs inline, in the constructor (WorkerJobWeb.cpp).
//
//   auto state = std::make_shared<Parsed>();
//   WorkerJob job([state, text = std::move(text)] { state->record = Parse(text); });
//   ... on a later frame: if (job.Done()) Use(state->record);
//
// The work touches only what it owns (its captures); what it writes is visible to the frame thread
// once Done() is true. Destroying an unfinished job does not wait: the work runs to its end on its
// own and frees its captures there. A work that throws ends the job as if it had returned.
#include <functional>
#include <memory>

namespace platform {

class WorkerJob {
 public:
  // False where the platform has no threads: a job then runs at once on the thread that starts it,
  // and work that must not hold a frame goes in frame-sized steps instead (SaveWriter::Pump).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kThreaded = false;
#else
  static constexpr bool kThreaded = true;
#endif

  WorkerJob() = default;
  explicit WorkerJob(std::function<void()> work);
  WorkerJob(WorkerJob&&) noexcept = default;
  WorkerJob& operator=(WorkerJob&&) noexcept = default;
  WorkerJob(const WorkerJob&) = delete;
  WorkerJob& operator=(const WorkerJob&) = delete;
  ~WorkerJob() = default;

  bool Valid() const { return static_cast<bool>(m_state); }
  bool Done() const;

  // Jobs started and not yet finished, over the whole program.
  static int Unfinished();
  // Waits up to maxSeconds for one of the unfinished jobs to finish (returns at once without any).
  // Headless frames are not paced by a display; this gives the work about the time a real frame
  // would, as HttpClient::WaitForActivity does for transfers.
  static void WaitForAny(double maxSeconds);

 private:
  struct State;
  static void Run(const std::shared_ptr<State>& state);
  std::shared_ptr<State> m_state;
};

}  // namespace platform
