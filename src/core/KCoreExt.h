#pragma once
// Scene changes go through the task queue: an optional action, then the scene load.
#include <functional>
#include <string>

#include "core/KTaskQueue.h"

namespace Kibero {

class KCoreExt {
 public:
  // Hands taskLoader.Load the batch [act (when given), load sceneName]. The scene loads at the
  // start of the frame after its task ran; an unknown name is logged by the scene graph.
  static void LoadScene(Tasks::KTaskQueue* taskLoader, const std::string& sceneName,
                        std::function<void()> act = nullptr);
  // LoadScene with the active scene's name.
  static void RestartScene(Tasks::KTaskQueue* taskLoader, std::function<void()> act = nullptr);
};

}  // namespace Kibero
