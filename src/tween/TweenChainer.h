#pragma once
// Gives a scene object its own chainer over every tween component below it and plays the ids of
// m_playOnAwake when it starts.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "tween/CTweenChainer.h"

namespace Kibero::Tween {

class TweenChainer : public platform::Component {
 public:
  void Start() override;
  void Update(float dt) override;

  void Play(std::string_view tweenId);
  void Stop();
  void FastForward();
  // Fast-forwards, then plays the ids of m_playOnAwake.
  void Replay();

  // Null until the component starts.
  CTweenChainer* Chainer() const { return m_tweener.get(); }

  TweenerType m_tweenerType = TweenerType::Simultaneous;
  std::vector<std::string> m_playOnAwake;

 private:
  std::unique_ptr<CTweenChainer> m_tweener;
};

}  // namespace Kibero::Tween
