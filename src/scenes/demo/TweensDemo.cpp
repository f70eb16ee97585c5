/*
 * Builds and starts the demo's tweens when the component starts: one crossing per row, a looping
 * chain of steps, a pulse and a counter. The last three are skipped when their target was not set.
 * Start creates and plays the tweens, BuildChain prepares the steps and PlayStep keeps them going
 * round; the bindings made here and in the constructor step them.
 */
#include "scenes/demo/TweensDemo.h"

#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"

namespace scenes::tweens {

using namespace Kibero::Tween;
using platform::GameObject;
using platform::Vec2;

void TweensDemo::Start() {
  for (std::size_t i = 0; i < m_runners.size(); ++i) {
    const Runner& r = m_runners[i];
    // The row's own height is kept, so the sprite moves only sideways.
    const Vec2 home = platform::RectTransform::Of(r.sprite.Get())->AnchoredPosition();
    // Across in 1.5 s, a short rest, and back the same way.
    std::vector<MoveData> path{MoveData({r.endX, home.y}, 1.5f, TweenType::To, static_cast<Easing>(i), 0.0f),
                               MoveData({r.endX, home.y}, 0.5f)};
    // The row index is cast straight to an Easing, so there must not be more runners than curves.
    // The second path entry has the same target as the first and serves as the rest: one pass
    // takes 1.5 + 0.5 = 2 s.
    auto tween = std::make_unique<CTweenMove>(EasingName(static_cast<Easing>(i)), TargetType::RectTransform,
                                              r.sprite.Get(), std::move(path), LoopData(-1, Loop::Yoyo));
    tween->Play();
    // Binds the tween itself, not the local pointer, so moving the pointer into m_rowTweens below
    // leaves the binding valid.
    Bind(*tween);
    m_rowTweens.push_back(std::move(tween));
  }
  if (m_chainTarget) {
    // Has to come before PlayStep, which indexes m_steps and divides by its size.
    BuildChain();
    PlayStep(0);
  }
  if (m_pulseTarget) {
    m_pulse = std::make_unique<Tweener>(Tweener::Pulse(m_pulseTarget.Get(), 1.15f, 0.35f, -1));
    m_pulse->Play();
  }
  if (m_counter) {
    auto count = std::make_unique<CTweenNumber>(
        "count", TargetType::Text, m_counter.Get(),
        NumberData(0, 100, Easing::OutQuad, std::make_shared<Kibero::TimeData>(3.0f, 0.5f)), LoopData(-1));
    count->Play();
    m_count = std::move(count);
  }
}

// Reads the place and colour before anything moves, so that the last step can restore them.
void TweensDemo::BuildChain() {
  GameObject* go = m_chainTarget.Get();
  const Vec2 home = platform::RectTransform::Of(go)->AnchoredPosition();
  const platform::Color tint = go->GetComponent<platform::Image>()->GetColor();
  // Hands ownership to m_chainTweens and returns a plain pointer for m_steps. Growth of the vector
  // moves the owners, not the tweens, so earlier pointers stay valid.
  auto make = [&](auto tween) -> ITween* {
    m_chainTweens.push_back(std::move(tween));
    return m_chainTweens.back().get();
  };
  // Makes a new tween on each call. The two turns of 180 degrees add up to 360, so the sprite ends
  // each round upright.
  auto turn = [&] {
    return std::make_unique<CTweenRotation>(
        "turn", TargetType::Image, go, RotationData(180, TweenData(TweenType::By, Easing::InOutCubic, 0.6f)));
  };
  m_steps = {
      {make(std::make_unique<CTweenMove>("up", go, home + Vec2(0, 180), 0.6f, Easing::OutBack,
                                         TargetType::Image))},
      {make(std::make_unique<CTweenScale>(go, Vec2(1.6f, 1.6f), 0.6f, 0.0f, Easing::OutBounce,
                                          TargetType::Image)),
       make(turn())},
      {make(std::make_unique<CTweenColor>(go, platform::Color::Rgb255(240, 120, 180), 0.5f, 0.0f,
                                          Easing::InOutQuad))},
      {make(std::make_unique<CTweenMove>("down", go, home, 0.6f, Easing::InOutQuad, TargetType::Image)),
       make(std::make_unique<CTweenScale>(go, Vec2(1, 1), 0.6f, 0.0f, Easing::InOutQuad, TargetType::Image)),
       make(std::make_unique<CTweenColor>(go, tint, 0.6f, 0.0f, Easing::Linear)), make(turn())},
  };
}

// Wraps round at the end: after step 3 of four, (3 + 1) % 4 is step 0.
void TweensDemo::PlayStep(std::size_t step) {
  // Each step is queued by the one before, so that it reads its start values when its turn comes.
  m_chain.PlayOnly(m_steps[step], [this, step] { PlayStep((step + 1) % m_steps.size()); });
}

}  // namespace scenes::tweens
