#pragma once
// Frame budgets in tests that step hostile inputs. The frame loop measures each step twice
// (World::LastStepSeconds, wall time, and LastStepCpuSeconds, this thread's processor time); tests
// bound the processor time by the game's 60 Hz budget, which a busy test machine does not inflate
// the way it delays wall time, and print both.
#include <time.h>

#include "support/Sanitizers.h"

namespace testsupport {

#if PEEKLET_ASAN
inline constexpr double kFrameBudgetSeconds = 3.0 / 60.0;  // instrumented code runs a few times slower
#else
inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
#endif

// This thread's processor time, the clock of World::LastStepCpuSeconds: a part of a frame timed
// with it can be taken out of the frame's figure.
inline double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace testsupport
