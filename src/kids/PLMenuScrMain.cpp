/*
 * Creates one timed rise per animated object when the screen is initialised, and steps them all in
 * UpdateScreen. Each rise follows a quadratic curve from below the screen to its resting place,
 * then sets off the stars and the sound.
 */
#include "kids/PLMenuScrMain.h"

#include "audio/KAudioSystem.h"
#include "core/KEngine.h"
#include "kids/Constants.h"
#include "kids/UiPoint.h"

namespace Velgra::Peeklet {

using platform::Vec2;

void PLMenuScrMain::InitScreen(Kibero::Core::ISceneStarter* sceneStarter,
                               Kibero::UI::KScreenManager& controller) {
  KScreen::InitScreen(sceneStarter, controller);
  if (sceneStarter) {
    if (auto* engine = sceneStarter->Engine())
      if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>(false))
        _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
    _particlePool = sceneStarter->GetController<Kibero::TwoDee::KParticlePool>(false);
  }
  // A repeated init starts over; otherwise old and new rises would move the same objects.
  _tweens.clear();
  for (std::size_t i = 0; i < animatedObjects.size(); ++i)
    Rise(animatedObjects[i].Get(), static_cast<int>(i));
}

void PLMenuScrMain::Rise(platform::RectTransform* rt, int idx) {
  using namespace Kibero::Anim;
  // The wait grows by half a second per object: index 0 starts at 0.5 s and index 2 at 1.5 s. A
  // rise takes 0.3 s, so each one lands before the next begins.
  auto timing = std::make_shared<Timing>(0.3f, (idx + 1) * 0.5f, Easing::Linear, 0);
  auto tween = std::make_unique<InterpolationFloat>(timing, 0.0f, 1.0f, true);
  if (rt) {
    const float x = rt->AnchoredPosition().x;
    const Vec2 start{x, -300}, end{x, 5};
    // In y the lerp gives -300 + 0.1 * 305 = -269.5, and the lift of 100 makes the control point
    // -169.5.
    const Vec2 control = Vec2::Lerp(start, end, 0.1f) + Vec2{0, 100};
    rt->SetAnchoredPosition(start);  // waits below the screen until its turn
    platform::Ref<platform::RectTransform> target = rt;
    Listen(tween->OnLerp, [target, start, end, control](float t) {
      if (auto* r = target.Get()) {
        const float u = 1 - t;
        // Halfway, y is 0.25 * -300 + 0.5 * -169.5 + 0.25 * 5 = -158.5, below the straight
        // midpoint of -147.5, so the rise gathers speed.
        r->SetAnchoredPosition(start * (u * u) + control * (2 * u * t) + end * (t * t));
      }
    });
    Listen(tween->OnDone, [this, target, end] {
      auto* r = target.Get();
      if (r) r->SetAnchoredPosition(end);  // the last step is written after this: land first
      if (auto* pool = _particlePool.Get())
        if (r) pool->Activate("star_burst", WorldCentre(*r));
      if (auto* sfx = _sfx.Get()) sfx->PlaySound(Constants::SfxTap);
    });
  }
  // Added even for an empty reference, so that tween i still belongs to animatedObjects[i].
  _tweens.push_back(std::move(tween));
}

void PLMenuScrMain::UpdateScreen(float dt) {
  KScreen::UpdateScreen(dt);
  for (auto& t : _tweens) t->Run(dt);
}

}  // namespace Velgra::Peeklet
