/*
 * Alternates between a waiting timer and a frame animation. Schedule hides the image and restarts
 * the timer, whose end calls Play, and the end of the animation leads back to Schedule. The timer
 * stands still while frames play.
 */
#include "kids/PLHogMenuAnimBird.h"

#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

void PLHogMenuAnimBird::Awake() {
  _img = GetComponent<platform::Image>();
  _timer = std::make_unique<Kibero::Chrono::ObservableTimer>(2.5f);
  Listen(_timer->OnDone, [this] { Play(); });
  Schedule();
}

void PLHogMenuAnimBird::Schedule() {
  if (_img) _img->SetEnabled(false);
  _timer->Reset(2.5f);
}

void PLHogMenuAnimBird::Play() {
  if (_img) _img->SetEnabled(true);
  ShowFrame(0);
  // 12 sprites give frames 0 to 11. An empty list gives 0, which ShowFrame ignores.
  const int last = sprites.empty() ? 0 : static_cast<int>(sprites.size()) - 1;
  _anim = std::make_unique<Kibero::Anim::InterpolationInt>(std::make_shared<Kibero::Anim::Timing>(1.0f), 0,
                                                           last, true);
  Listen(_anim->OnLerp, [this](int idx) { ShowFrame(idx); });
  Listen(_anim->OnDone, [this] { m_animDone = true; });
}

void PLHogMenuAnimBird::ShowFrame(int idx) {
  if (_img && idx >= 0 && idx < static_cast<int>(sprites.size()))
    _img->SetSprite(sprites[static_cast<std::size_t>(idx)]);
}

void PLHogMenuAnimBird::Update(float dt) {
  if (_anim) {
    _anim->Run(dt);
    // The animation is dropped here, after Run has returned, because OnDone fires while the object
    // is still in use.
    if (m_animDone) {
      m_animDone = false;
      _anim.reset();
      Schedule();
    }
    return;
  }
  _timer->UpdateTimer(dt);
}

}  // namespace Velgra::Peeklet
