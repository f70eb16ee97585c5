#include "arcade/PLSplatSplash.h"

#include <algorithm>

#include "arcade/KArcShootGameController.h"
#include "arcade/KArcShootObjectModel.h"
#include "arcade/SplatLookup.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

using Kibero::ArcadeShooting::TappedObjectEv;

void PLSplatSplash::InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) {
  _img = gameObject()->GetComponent<platform::Image>();
  _particlePool = FindParticlePool(gc);
  if (_img && _img->GetSprite()) {
    const platform::Vec2 px = _img->GetSprite()->PixelSize();
    const float larger = std::max(px.x, px.y);
    const float scale = larger > MaxSide ? MaxSide / larger : 1.0f;
    platform::AddRectTransform(gameObject())->SetSizeDelta(px * scale);
  }
  if (_img) _img->SetRaycastTarget(false);  // never in the way of the next tap
  gameObject()->SetActive(false);

  _tweener = std::make_unique<Kibero::Anim::InterpolationFloat>(
      std::make_shared<Kibero::Anim::Timing>(1.0f, Kibero::Tween::Easing::InOutQuad), 1.0f, 0.0f);
  _tweener->OnLerp += [this](float c) { Fade(c); };
  _tweener->OnDone += [this] { gameObject()->SetActive(false); };

  gc.OnObjectTapped += [this](const TappedObjectEv& ev) {
    platform::Transform& t = transform();
    t.SetPosition({ev.Pos, t.Position().z});
    gameObject()->SetActive(true);
    _tweener->Start();
    Fade(1);
    if (_particlePool && ev.Model) _particlePool->Activate(ev.Model->tag, {ev.Pos, 0});
  };
  // a splash cut short by the end would stay frozen on the end screen
  gc.OnEndGame += [this] { gameObject()->SetActive(false); };
}

void PLSplatSplash::UpdateGameObject(float dt) {
  if (_tweener) _tweener->Run(dt);
}

void PLSplatSplash::Fade(float c) {
  if (_img) _img->SetAlpha(c);
  const float s = 1 + 0.05f * c;
  transform().SetLocalScale({s, s, 1});
}

}  // namespace Velgra::Peeklet
