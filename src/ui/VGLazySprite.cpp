/*
 * Loads the sprite on the first enable only; the flag is set beforehand, so a missing image is not
 * retried.
 */
#include "ui/VGLazySprite.h"

#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGLazySprite::OnEnable() {
  if (m_loaded) return;
  m_loaded = true;
  if (auto* img = GetComponent<platform::Image>()) img->SetSprite(platform::Sprite::Load(resource));
}

}  // namespace Velgra
