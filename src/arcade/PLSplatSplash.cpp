/*
 * Shows one reusable splash where an object was hit and fades it out. A hit moves it, picks a
 * picture, makes it visible and starts the tweener; UpdateGameObject drives the fade, and the
 * tweener's end hides it again. A hit during a fade takes the same splash over, so two are never
 * shown together.
 */
#include "arcade/PLSplatSplash.h"

#include <algorithm>

#include "arcade/KArcShootGameController.h"
#include "arcade/KArcShootObjectModel.h"
#include "arcade/SplatLookup.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "util/MathExtensions.h"

namespace Velgra::Peeklet {

using Kibero::ArcadeShooting::TappedObjectEv;

void PLSplatSplash::InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) {
  _img = gameObject()->GetComponent<platform::Image>();
  _particlePool = FindParticlePool(gc);
  // Gives the image a picture when the scene set none, so that FitPicture has a size to work from.
  if (_img && !_img->GetSprite() && !sprites.empty()) _img->SetSprite(sprites.front());
  FitPicture();
  if (_img) _img->SetRaycastTarget(false);  // never in the way of the next tap
  gameObject()->SetActive(false);

  // Runs from 1 down to 0 in one second; the value is used directly as the opacity.
  _tweener = std::make_unique<Kibero::Anim::InterpolationFloat>(
      std::make_shared<Kibero::Anim::Timing>(1.0f, Kibero::Tween::Easing::InOutQuad), 1.0f, 0.0f);
  Listen(_tweener->OnLerp, [this](float c) { Fade(c); });
  Listen(_tweener->OnDone, [this] { gameObject()->SetActive(false); });

  Listen(gc.OnObjectTapped, [this](const TappedObjectEv& ev) {
    platform::Transform& t = transform();
    // Only x and y follow the hit; the splash keeps its own z.
    t.SetPosition({ev.Pos, t.Position().z});
    if (_img && !sprites.empty()) {
      _img->SetSprite(sprites[static_cast<std::size_t>(
          Kibero::MathExtensions::RandomBetween(0, static_cast<int>(sprites.size())))]);
      FitPicture();
    }
    gameObject()->SetActive(true);
    _tweener->Start();
    // Resets opacity and scale at once, since the last fade left them at their end values.
    Fade(1);
    // The model's tag names the effect, so a hit without a model has no particles.
    if (_particlePool && ev.Model) _particlePool->Activate(ev.Model->tag, {ev.Pos, 0});
  });
  // a splash cut short by the end would stay frozen on the end screen
  Listen(gc.OnEndGame, [this] { gameObject()->SetActive(false); });
}

void PLSplatSplash::FitPicture() {
  if (!_img || !_img->GetSprite()) return;
  const platform::Vec2 px = _img->GetSprite()->PixelSize();
  const float larger = std::max(px.x, px.y);
  // Only shrinks: a picture whose larger side is within MaxSide keeps its pixel size.
  const float scale = larger > MaxSide ? MaxSide / larger : 1.0f;
  platform::AddRectTransform(gameObject())->SetSizeDelta(px * scale);
}

void PLSplatSplash::UpdateGameObject(float dt) {
  if (_tweener) _tweener->Run(dt);
}

void PLSplatSplash::Fade(float c) {
  if (_img) _img->SetAlpha(c);
  // The scale shrinks with the fade, from 1.05 at c 1 through 1.025 at c 0.5 to 1 at c 0.
  const float s = 1 + 0.05f * c;
  transform().SetLocalScale({s, s, 1});
}

}  // namespace Velgra::Peeklet
