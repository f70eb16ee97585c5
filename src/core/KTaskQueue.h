#pragma once
// A system that runs a batch of callbacks one after another, each after its start and end delays,
// and publishes how many are done. A batch offered while one runs is dropped.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "core/ISystem.h"
#include "core/Timer.h"
#include "platform/scene/Component.h"
#include "util/CapacityData.h"
#include "util/KObservable.h"

namespace Kibero::Tasks {

class KTaskQueue : public platform::Component, public Core::ISystem {
 public:
  struct Task {
    Task(std::function<void()> c, float startDelay = 0, float endDelay = 0)
        : StartDelay(startDelay), Callback(std::move(c)), EndDelay(endDelay) {}
    float StartDelay;
    std::function<void()> Callback;
    float EndDelay;
  };

  // How a batch is started is the concrete queue's choice; it ends up in AddTasks.
  virtual void Load(std::vector<Task> tasks) = 0;
  // Accepts a new batch unless the queue still holds tasks.
  void AddTasks(std::vector<Task> tasks);

  void InitSystem() override {}
  void StartSystem(Core::KEngine&) override {}
  void UpdateSystem(float dt) override;

  bool IsBusy() const { return m_isBusy; }
  // Max = tasks in the batch, Cur = tasks finished. Holds (0, 0) until the first batch.
  Generic::KObservable<CapacityData>& Progress() { return m_progress; }
  std::size_t PendingCount() const { return _tasks.size(); }

 private:
  // The two delays of the front task, one after the other.
  class TaskTimer {
   public:
    TaskTimer(float start, float end) : _endDelay(end), _timer(Chrono::Timer(start)) {}
    // True while still waiting.
    bool Update(float dt);

   private:
    float _endDelay;
    std::optional<Chrono::Timer> _timer;
    bool _isEnd = false;
  };

  bool m_isBusy = false;
  Generic::KObservable<CapacityData> m_progress;
  std::deque<Task> _tasks;
  std::optional<TaskTimer> _timer;
};

}  // namespace Kibero::Tasks
