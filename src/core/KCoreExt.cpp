/*
 * Turns a scene change into a batch for the task queue, with the optional action ahead of the
 * load; without a queue it logs an error and does nothing.
 */
#include "core/KCoreExt.h"

#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Kibero {

void KCoreExt::LoadScene(Tasks::KTaskQueue* taskLoader, const std::string& sceneName,
                         std::function<void()> act) {
  if (!taskLoader) {
    platform::Log::Errorf("KCoreExt.LoadScene: no task loader for scene '{}'", sceneName);
    return;
  }
  std::vector<Tasks::KTaskQueue::Task> tasks;
  if (act) tasks.emplace_back(std::move(act));
  // The task captures the world by pointer, so the world must outlive it, while the name is
  // copied.
  platform::World* world = &taskLoader->world();
  tasks.emplace_back([world, sceneName] { world->LoadScene(sceneName); });
  taskLoader->Load(std::move(tasks));
}

void KCoreExt::RestartScene(Tasks::KTaskQueue* taskLoader, std::function<void()> act) {
  if (!taskLoader) {
    platform::Log::Error("KCoreExt.RestartScene: no task loader");
    return;
  }
  // The active scene's name is read at the time of the call, not when the task runs.
  LoadScene(taskLoader, taskLoader->world().ActiveScene().name, std::move(act));
}

}  // namespace Kibero
