/*
 * Each job runs on a detached thread that shares its State with the WorkerJob handle, so either
 * may go first. A process-wide board under one mutex counts starts and finishes. WaitForAny sleeps
 * on that board, while Done reads just the job's own atomic flag.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/WorkerJob.h"

namespace platform {

struct WorkerJob::State {
  std::function<void()> work;
  std::atomic<bool> done{false};
};

namespace {

// Never destroyed: a job may still finish while the program exits.
struct Board {
  std::mutex mutex;
  std::condition_variable finished;
  int unfinished = 0;
  std::uint64_t finishedCount = 0;
};

Board& TheBoard() {
  static Board* board = new Board;
  return *board;
}

}  // namespace

void WorkerJob::Run(const std::shared_ptr<State>& state) {
  try {
    state->work();
  } catch (...) {
    // the work reports its own failures; an escaped one only ends it
  }
  state->work = nullptr;  // its captures go here, on the thread that used them
  Board& board = TheBoard();
  {
    std::lock_guard lock(board.mutex);
    // Pairs with the acquire load in Done: a thread that reads true also sees what the work wrote.
    state->done.store(true, std::memory_order_release);
    --board.unfinished;
    ++board.finishedCount;
  }
  board.finished.notify_all();
}

WorkerJob::WorkerJob(std::function<void()> work) : m_state(std::make_shared<State>()) {
  m_state->work = std::move(work);
  Board& board = TheBoard();
  {
    std::lock_guard lock(board.mutex);
    // Counted before the thread starts, or a quick job could take the count below zero.
    ++board.unfinished;
  }
  try {
    std::thread([state = m_state] { Run(state); }).detach();
  } catch (const std::system_error& e) {
    Log::Warningf("no worker thread ({}); the job runs on this one", e.what());
    Run(m_state);
  }
}

bool WorkerJob::Done() const { return m_state && m_state->done.load(std::memory_order_acquire); }

int WorkerJob::Unfinished() {
  Board& board = TheBoard();
  std::lock_guard lock(board.mutex);
  return board.unfinished;
}

void WorkerJob::WaitForAny(double maxSeconds) {
  if (!(maxSeconds > 0)) return;
  Board& board = TheBoard();
  std::unique_lock lock(board.mutex);
  if (board.unfinished == 0) return;
  // Watching finishes, not unfinished, catches a job that ends as another starts: unfinished may
  // go 2, 1, 2, yet finishedCount has moved.
  const std::uint64_t seen = board.finishedCount;
  board.finished.wait_for(lock, std::chrono::duration<double>(std::min(maxSeconds, 1.0)),
                          [&] { return board.finishedCount != seen; });
}

}  // namespace platform
