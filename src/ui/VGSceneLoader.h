#pragma once
// The scene-change curtain: fades in, runs the queued tasks (the last one loads the scene) and
// fades out once every task is done.
#include <memory>
#include <vector>

#include "anim/Interpolations.h"
#include "core/KTaskQueue.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Links.h"

namespace Velgra {

class VGSceneLoader : public Kibero::Tasks::KTaskQueue {
 public:
  // Scene data: the curtain.
  platform::Child<platform::CanvasGroup> canvasGroup = nullptr;

  VGSceneLoader() { Bind(_lerp); }  // held through a copy: its end may start the next fade

  void InitSystem() override;
  void Load(std::vector<Task> tasks) override;

  bool IsFading() const { return static_cast<bool>(_lerp); }
  // From a load request until the curtain has lifted again.
  bool IsChangingScene() const {
    return IsBusy() || IsFading() || (canvasGroup && canvasGroup->gameObject()->ActiveSelf());
  }

 private:
  void Fade(bool in, std::function<void()> onEnd);
  void Hide();
  void SetCurtainActive(bool active);

  std::shared_ptr<Kibero::Anim::InterpolationFloat> _lerp;
  std::vector<Task> _debts;
};

}  // namespace Velgra
