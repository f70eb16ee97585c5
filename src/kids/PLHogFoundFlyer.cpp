/*
 * When an object is found and the bar knows its entry, a picture from a small pool made at init is
 * sent along a curved path to that entry. The OnObjectFound listener calls Fly, which reads the
 * target position from the bar, sets up a flyer and starts its tween. UpdateControllerObj then
 * advances the busy flyers until OnDone hides each one and makes it free again.
 */
#include "kids/PLHogFoundFlyer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "effects/KParticlePool.h"
#include "hog/HogGameBarCreator.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Velgra::Peeklet::Hog {

void PLHogFoundFlyer::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  if (gc.SceneStarter) _particlePool = gc.SceneStarter->GetController<Kibero::TwoDee::KParticlePool>(false);
  // At least one flyer must exist, since Fly falls back to the first element when none is free.
  // The flights hold pointers into this vector, so it must not be resized while one is running.
  _flyers.resize(static_cast<std::size_t>(std::max(flyerCount, 1)));
  for (std::size_t i = 0; i < _flyers.size(); ++i) {
    platform::GameObject* go =
        world().CreateObject("Flyer" + std::to_string(i), layer ? layer->gameObject() : gameObject());
    platform::AddRectTransform(go);
    _flyers[i].img = go->AddComponent<platform::Image>();
    _flyers[i].img->SetRaycastTarget(false);
    _flyers[i].img->SetPreserveAspect(true);
    go->SetActive(false);
  }
  Listen(gc.OnObjectFound, [this](Velgra::Hog::HogGameObject& obj) { Fly(obj); });
}

void PLHogFoundFlyer::Fly(Velgra::Hog::HogGameObject& obj) {
  platform::Vec3 from = obj.transform().Position();
  if (_particlePool) _particlePool->Activate(particleStart, from);
  platform::Vec3 to;
  Velgra::Hog::HogGameBarBase* bar = barCreator ? barCreator->Bar() : nullptr;
  // The starting sparkles have already played by now, so an object without an entry still gets
  // them but no flight.
  if (!bar || !bar->EntryPosition(obj.GameModel.Id, to)) return;
  auto free = std::find_if(_flyers.begin(), _flyers.end(), [](const Flyer& f) { return !f.busy; });
  if (free == _flyers.end()) free = _flyers.begin();  // the oldest flight gives way
  Flyer* flyer = &*free;
  flyer->busy = true;
  platform::Image* img = flyer->img;
  img->SetSprite(obj.GameModel.Sprite);
  img->SetAlpha(1);
  platform::RectTransform* rt = img->Rect();
  // The picture starts at its size on screen (zoom included) and its turn.
  platform::RectTransform* objRt = obj.RectTransform();
  platform::Vec2 size = objRt ? objRt->Size() : platform::Vec2{100, 100};
  auto corners = objRt ? objRt->GetWorldCorners() : std::array<platform::Vec2, 4>{};
  float worldWidth = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
  platform::Vec2 unit = layer ? layer->transform().WorldMatrix().ApplyVector({1, 0}) : platform::Vec2{1, 0};
  float layerScale = std::hypot(unit.x, unit.y);
  // Divides out the layer's own scale, so the picture looks as large as the object did. An object
  // of width 100 that covers 200 in the world starts at 2 on a layer of scale 1, and at 1 on a
  // layer of scale 2.
  float startScale = size.x > 0 && layerScale > 0 ? worldWidth / (size.x * layerScale) : 1.0f;
  rt->SetSizeWithCurrentAnchors(size);
  rt->SetRotation(objRt ? objRt->Rotation() : 0);
  rt->SetLocalScale({startScale, startScale, 1});
  img->gameObject()->SetActive(true);
  img->gameObject()->SetAsLastSibling();
  img->transform().SetPosition(from);

  VGTweens::MoveData move;
  move.Duration = duration;
  move.ControlT = 0.3f;
  move.ControlPoint = {0, 220};
  move.OnProgress = [rt, img, startScale](float t) {
    float s = startScale + (0.45f - startScale) * t;
    rt->SetLocalScale({s, s, 1});
    rt->SetRotation(rt->Rotation() * (1 - t));
    // Opaque for the first 70% of the way, then fading: at t = 0.85 alpha is 0.5.
    img->SetAlpha(t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f);
  };
  platform::Vec3 end = to;
  move.OnDone = [this, flyer, end] {
    flyer->busy = false;
    flyer->img->gameObject()->SetActive(false);
    if (_particlePool) _particlePool->Activate(particleEnd, end);
  };
  // The tween works in two dimensions, so the starting depth is put back at each step.
  float z = from.z;
  flyer->tweens.Move(
      {from.x, from.y}, {to.x, to.y},
      [img, z](platform::Vec2 p) {
        img->transform().SetPosition({p.x, p.y, z});
      },
      move);
}

void PLHogFoundFlyer::UpdateControllerObj(float dt) {
  for (Flyer& f : _flyers)
    if (f.busy) f.tweens.Update(dt);
}

int PLHogFoundFlyer::FlyingCount() const {
  return static_cast<int>(
      std::count_if(_flyers.begin(), _flyers.end(), [](const Flyer& f) { return f.busy; }));
}

}  // namespace Velgra::Peeklet::Hog
