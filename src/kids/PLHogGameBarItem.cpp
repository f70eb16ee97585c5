/*
 * Shows an object's sprite at a size that fits the bar, passes taps to the controller with the
 * stored model, and on a find plays a sound and hides itself.
 */
#include "kids/PLHogGameBarItem.h"

#include <algorithm>

#include "audio/KSfxManager.h"
#include "effects/KParticlePool.h"
#include "hog/HogGameBarBase.h"
#include "hog/HogGameController.h"
#include "kids/Constants.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

// Only shrinks: with max 50, 200x100 becomes 50x25, while 30x20 is returned unchanged.
platform::Vec2 PLHogGameBarItem::FitSize(platform::Vec2 size, float max) {
  float larger = std::max(size.x, size.y);
  if (larger <= max || larger <= 0) return size;
  return size * (max / larger);
}

void PLHogGameBarItem::InitBarItem(Velgra::Hog::HogGameController& gc, Velgra::Hog::HogGameBarBase& bar) {
  _gc = &gc;
  _bar = &bar;
  if (gc.SceneStarter) _particlePool = gc.SceneStarter->GetController<Kibero::TwoDee::KParticlePool>(false);
  _sfx = gc.SfxManager();
}

void PLHogGameBarItem::SetModel(const Velgra::Hog::GameObjectModel& model) {
  _model = model;
  // The model is already stored, so taps and id lookups work without an image.
  if (!img) return;
  img->SetSprite(model.Sprite);
  platform::Vec2 native = model.Sprite ? model.Sprite->PixelSize() : platform::Vec2{};
  if (platform::RectTransform* rt = img->Rect()) rt->SetSizeWithCurrentAnchors(FitSize(native, MaxSide));
}

void PLHogGameBarItem::OnObjectFound(Velgra::Hog::HogGameObject& /*obj*/) {
  if (_sfx) _sfx->PlaySound(Constants::SfxCorrect);
  OnShow(false);
}

// Hiding only deactivates the object; the bar keeps its entry.
void PLHogGameBarItem::OnShow(bool flag) { gameObject()->SetActive(flag); }

void PLHogGameBarItem::OnPointerClick(const platform::PointerEventData& /*ed*/) {
  if (_gc) _gc->TapHudObject(_model);
}

}  // namespace Velgra::Peeklet::Hog
