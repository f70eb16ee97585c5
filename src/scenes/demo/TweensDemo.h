/*
 * Holds the demo's targets and owns the tweens made for them. The scene sets the targets before
 * Start runs, since Start reads them once and builds tweens for those it finds.
 */
#pragma once
// Drives the tweens of the "Tweens" demo scene every frame.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tween/CTweenChainer.h"
#include "tween/Tweener.h"

namespace platform {
class GameObject;
}

namespace scenes::tweens {

class TweensDemo : public platform::Component {
 public:
  // The pulse and the counter are still null here. The members themselves are bound, so Start can
  // fill them later without binding again.
  TweensDemo() {
    Bind(m_chain);
    Bind(m_pulse);
    Bind(m_count);
  }
  // A sprite that crosses from its place to endX with the curve of its row index.
  void AddRunner(platform::GameObject* sprite, float endX) { m_runners.push_back({sprite, endX}); }
  void SetChainTarget(platform::GameObject* target) { m_chainTarget = target; }
  void SetPulseTarget(platform::GameObject* target) { m_pulseTarget = target; }
  void SetCounter(platform::GameObject* label) { m_counter = label; }

 protected:
  void Start() override;

 private:
  void BuildChain();
  void PlayStep(std::size_t step);

  struct Runner {
    platform::Ref<platform::GameObject> sprite;
    float endX;
  };
  std::vector<Runner> m_runners;
  // Owns the row tweens, which Start binds by reference, so they have to stay here while the
  // component is stepped.
  std::vector<std::unique_ptr<Kibero::Tween::ITween>> m_rowTweens;
  std::vector<std::unique_ptr<Kibero::Tween::ITween>> m_chainTweens;
  // Borrowed pointers into m_chainTweens, one inner list per step; tweens in the same list play
  // together. Never drop the owners while these are in use.
  std::vector<std::vector<Kibero::Tween::ITween*>> m_steps;
  Kibero::Tween::CTweenChainer m_chain{Kibero::Tween::TweenerType::StepByStep};
  std::unique_ptr<Kibero::Tween::Tweener> m_pulse;
  std::unique_ptr<Kibero::Tween::ITween> m_count;
  platform::Ref<platform::GameObject> m_chainTarget;
  platform::Ref<platform::GameObject> m_pulseTarget;
  platform::Ref<platform::GameObject> m_counter;
};

}  // namespace scenes::tweens
