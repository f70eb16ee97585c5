/*
 * Covers the screen before queued tasks start: Load keeps them in _debts, the end of the fade-in
 * hands them to the queue, and a full Progress triggers Hide.
 */
#include "ui/VGSceneLoader.h"

#include "platform/scene/GameObject.h"

namespace Velgra {

using Kibero::Anim::InterpolationFloat;
using Kibero::Anim::Timing;
using Kibero::Tween::Easing;

void VGSceneLoader::InitSystem() {
  SetCurtainActive(false);
  Listen(Progress(), [this](const Kibero::CapacityData& p) {
    if (p.IsFull()) Hide();
  });
}

void VGSceneLoader::SetCurtainActive(bool active) {
  if (canvasGroup) canvasGroup->gameObject()->SetActive(active);
}

void VGSceneLoader::Load(std::vector<Task> tasks) {
  SetCurtainActive(true);
  _debts = std::move(tasks);
  Fade(true, [this] { AddTasks(std::move(_debts)); });
}

void VGSceneLoader::Hide() {
  Fade(false, [this] { SetCurtainActive(false); });
}

void VGSceneLoader::Fade(bool in, std::function<void()> onEnd) {
  auto timing = std::make_shared<Timing>(0.5f, in ? Easing::OutExpo : Easing::InExpo);
  auto lerp = std::make_shared<InterpolationFloat>(timing, in ? 0.0f : 1.0f, in ? 1.0f : 0.0f, true);
  Listen(lerp->OnLerp, [this](float v) {
    // Snaps the top of the fade: 0.92 is drawn as 1, while 0.85 stays 0.85.
    if (canvasGroup) canvasGroup->SetAlpha(v > 0.9f ? 1.0f : v);
  });
  InterpolationFloat* raw = lerp.get();
  Listen(lerp->OnDone, [this, raw, onEnd = std::move(onEnd)] {
    // Cleared before onEnd, which may start another fade; the pointer test keeps an older fade's
    // end from dropping a newer one.
    if (_lerp.get() == raw) _lerp.reset();
    if (onEnd) onEnd();
  });
  _lerp = std::move(lerp);
}

}  // namespace Velgra
