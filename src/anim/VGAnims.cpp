/*
 * Connects a sprite animation controller to the object's image. InitAnim has to run first, since
 * it finds the image and creates the controller; until then the play calls do nothing. UpdateAnim
 * steps the controller, whose sprite changes are passed to the image.
 */
#include "anim/VGAnims.h"

#include "platform/gui/Image.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGAnims::InitAnim() {
  Img = GetComponent<platform::Image>();
  // Copies just the AnimData part of each entry, so later edits to Anims do not reach this list.
  std::vector<Kibero::Generic::AnimData> anims(Anims.begin(), Anims.end());
  _animController = std::make_unique<Kibero::Generic::CAnimations>(anims);
  Listen(_animController->CurSprite, [this](const platform::SpritePtr& sprite) {
    if (Img) Img->SetSprite(sprite);
  });
}

void VGAnims::PlayAnim(const std::string& id) {
  if (!_animController || !Img) return;
  Img->gameObject()->SetActive(true);
  _animId = id;
  // The callback hides the image again when the controller reports the end.
  _animController->Play(id, [this] { Img->gameObject()->SetActive(false); });
}

void VGAnims::PlayAnim(const std::string& id, platform::Vec3 pos) {
  PlayAnim(id);
  if (Img) Img->gameObject()->transform().SetPosition(pos);
}

void VGAnims::PlayFirstAnim() {
  if (!Anims.empty()) PlayAnim(Anims.front().id);
}

void VGAnims::PlayFirstAnim(platform::Vec3 pos) {
  if (!Anims.empty()) PlayAnim(Anims.front().id, pos);
}

void VGAnims::UpdateAnim(float dt) {
  if (_animController) _animController->Update(dt);
}

}  // namespace Velgra
