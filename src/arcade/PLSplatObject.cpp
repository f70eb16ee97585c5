/*
 * Gives a lane object its picture, worth and motion from a list of models. Activation picks a
 * random entry, ShowModel records its index and fits the picture, and Model, MoveObject and the
 * hit sound all read the entry through that index. MoveObject depends on the lane's controller for
 * the play time, so InitObject has to come first.
 */
#include "arcade/PLSplatObject.h"

#include <algorithm>
#include <cmath>

#include "arcade/KArcShootGameController.h"
#include "arcade/KArcShootObjectContainer.h"
#include "arcade/SplatLookup.h"
#include "platform/base/Log.h"
#include "platform/json/JsonText.h"
#include "platform/res/Resources.h"
#include "platform/scene/GameObject.h"
#include "util/MathExtensions.h"

namespace Velgra::Peeklet {

using Kibero::ArcadeShooting::KArcShootObjectContainer;
using Kibero::ArcadeShooting::KArcShootObjectModel;

std::vector<PLSplatObject::ObjectModel> PLSplatObject::LoadModels(std::string_view resource) {
  // Stays as the reason when the resource has no text; a failed parse can replace it.
  std::string error = "missing";
  std::optional<std::vector<ObjectModel>> list;
  if (auto text = platform::Resources::LoadText(resource))
    list = platform::ParseRecord<std::vector<ObjectModel>>(*text, &error);
  if (!list) {
    platform::Log::Errorf("arcade objects '{}' cannot be read ({})", resource, error);
    return {};
  }
  for (ObjectModel& m : *list) m.picture = platform::Sprite::Load(m.sprite);
  return std::move(*list);
}

void PLSplatObject::InitObject(KArcShootObjectContainer& container, platform::Vec2 initPos, int direction) {
  _img = gameObject()->GetComponent<platform::Image>();
  if (container.GameController()) _sfx = FindSfx(*container.GameController());
  Listen(OnHit, [this] {
    if (_sfx && CurObject()) _sfx->PlaySound(CurObject()->hitSfx);
  });
  // Size to the pictures before the base parks the object one width outside the lane.
  if (!models.empty()) ShowModel(0);
  // The base parks the object through the virtual SetIsActive(false), which returns early here and
  // keeps model 0.
  KArcShootObject::InitObject(container, initPos, direction);
}

void PLSplatObject::SetIsActive(bool active) {
  KArcShootObject::SetIsActive(active);
  if (!active || models.empty()) return;
  ShowModel(Kibero::MathExtensions::RandomBetween(0, static_cast<int>(models.size())));
}

void PLSplatObject::ShowModel(int idx) {
  // Set before the picture checks, so score and speed follow the chosen model even when there is
  // no image to show.
  _curModelIdx = idx;
  const platform::SpritePtr& picture = models[static_cast<std::size_t>(idx)].picture;
  if (!_img) return;
  _img->SetSprite(picture);
  if (!picture) return;
  const platform::Vec2 px = picture->PixelSize();
  const float larger = std::max(px.x, px.y);
  // A 376 x 200 picture is scaled by 0.5 to 188 x 100; smaller ones keep their size.
  const float scale = larger > MaxPictureSide ? MaxPictureSide / larger : 1.0f;
  // During InitObject this runs before the base has stored its transform, so RectTransform() would
  // still be null here.
  platform::AddRectTransform(gameObject())->SetSizeDelta(px * scale);
}

const KArcShootObjectModel* PLSplatObject::Model() const {
  const ObjectModel* cur = CurObject();
  return cur ? &cur->model : nullptr;
}

const PLSplatObject::ObjectModel* PLSplatObject::CurObject() const {
  // The index is -1 until a model has been shown.
  if (_curModelIdx < 0 || _curModelIdx >= static_cast<int>(models.size())) return nullptr;
  return &models[static_cast<std::size_t>(_curModelIdx)];
}

void PLSplatObject::MoveObject(float dt, int direction) {
  const KArcShootObjectModel* m = Model();
  if (!m) return;
  platform::Vec2 p = Pos();
  p.x += static_cast<float>(direction) * dt * m->moveSpeed;
  // The formula below divides by the frequency, and a wave of frequency 0 adds nothing anyway.
  if (m->frequency != 0) {
    // the sum of sin(T f) * magnitude over the frame's 1/60 s steps, taken as an integral
    const double f = m->frequency;
    const double end = Container()->GameController()->PlayTime();
    // PlayTime is taken as the end of the step, so a shorter dt covers just the last part of the
    // frame.
    const double start = end - dt;
    // Near the crest, magnitude 2 gives about 2 units for a step of 1/60 s and about 4 for 1/30 s.
    p.y += static_cast<float>(WaveFrameRate * m->magnitude * (std::cos(f * start) - std::cos(f * end)) / f);
  }
  SetPos(p);
  // the picture faces the way it flies
  const float facing = CurObject()->facing < 0 ? -1.0f : 1.0f;
  // Direction -1 with a picture that looks left gives 1, so it is not mirrored.
  RectTransform()->SetLocalScale({static_cast<float>(direction) * facing, 1, 1});
}

}  // namespace Velgra::Peeklet
