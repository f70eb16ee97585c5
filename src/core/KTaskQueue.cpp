#include "core/KTaskQueue.h"

#include "platform/res/AssetDelivery.h"

namespace Kibero::Tasks {

bool KTaskQueue::TaskTimer::Update(float dt) {
  if (!_timer) return false;
  if (_timer->UpdateTimer(dt)) return true;
  if (_isEnd) {
    _timer.reset();
    return false;
  }
  _isEnd = true;
  _timer.emplace(_endDelay);
  return true;
}

void KTaskQueue::AddTasks(std::vector<Task> tasks) {
  if (!_tasks.empty()) return;
  for (Task& t : tasks) _tasks.push_back(std::move(t));
  m_progress.Next(CapacityData(static_cast<int>(_tasks.size()), 0));
  // an empty batch is already done
  m_isBusy = !_tasks.empty();
}

void KTaskQueue::UpdateSystem(float dt) {
  if (_tasks.empty()) return;
  if (!_timer) {
    const Task& front = _tasks.front();
    _timer.emplace(front.StartDelay, front.EndDelay);
    return;  // this frame's dt does not count
  }
  if (_timer->Update(dt)) return;
  // a task (a scene change above all) waits for built-in resources still on their way
  if (!platform::AssetsArrived()) return;

  // the callback may offer a new batch; that is dropped because this task is still queued
  std::function<void()> callback = _tasks.front().Callback;
  if (callback) callback();
  _timer.reset();
  _tasks.pop_front();
  CapacityData progress = m_progress.Value();
  if (progress.Cur < progress.Max) ++progress.Cur;
  m_progress.Next(progress);
  if (_tasks.empty()) m_isBusy = false;
}

}  // namespace Kibero::Tasks
