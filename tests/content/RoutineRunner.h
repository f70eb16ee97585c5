#pragma once
// Runs routines in a world of their own and steps frames until a condition holds. Bounded by a
// frame count and wall time; never sleeps.
#include <chrono>
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace peeklet::test {

class RoutineRunner {
 public:
  RoutineRunner() : m_owner(m_world.CreateObject("runner")->AddComponent<RunnerComponent>()) {}

  platform::Component& Owner() { return *m_owner; }
  platform::World& World() { return m_world; }

  bool StepUntil(const std::function<bool()>& done, float dt = 1.0f / 60.0f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int f = 0; f < 5'000'000 && std::chrono::steady_clock::now() < deadline; ++f) {
      if (done()) return true;
      m_world.Step(dt);
    }
    return done();
  }

 private:
  struct RunnerComponent : platform::Component {};
  platform::World m_world;
  RunnerComponent* m_owner;
};

}  // namespace peeklet::test
