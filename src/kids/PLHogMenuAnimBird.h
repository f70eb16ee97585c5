#pragma once
// A flip-book on the level menu: hidden for 2.5 s, then its frames play over 1 s, forever.
#include <memory>
#include <vector>

#include "anim/Interpolations.h"
#include "core/ObservableTimer.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLHogMenuAnimBird : public platform::Component {
 public:
  // Scene data: the frames.
  std::vector<platform::SpritePtr> sprites;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  void Schedule();
  void Play();
  void ShowFrame(int idx);

  platform::Ref<platform::Image> _img;
  std::unique_ptr<Kibero::Chrono::ObservableTimer> _timer;
  std::unique_ptr<Kibero::Anim::InterpolationInt> _anim;
  bool m_animDone = false;
};

}  // namespace Velgra::Peeklet
