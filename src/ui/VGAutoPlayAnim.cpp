/*
 * Wraps the single animation in a controller and copies its current sprite to the image on this
 * object.
 */
#include "ui/VGAutoPlayAnim.h"

#include "platform/gui/Image.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGAutoPlayAnim::Start() {
  _animController =
      std::make_unique<Kibero::Generic::CAnimations>(std::vector<Kibero::Generic::AnimData>{data});
  Listen(_animController->CurSprite, [this](const platform::SpritePtr& sprite) {
    if (auto* img = GetComponent<platform::Image>()) img->SetSprite(sprite);
  });
  // Comes after Listen, so a sprite set by Play itself reaches the image.
  _animController->Play(data.id);
}

}  // namespace Velgra
