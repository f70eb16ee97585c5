#pragma once
// The menus' music and sound switches: show the current setting, write every flip back and
// answer it with a tap sound.
#include <functional>

#include "audio/KSfxManager.h"
#include "kids/Constants.h"
#include "platform/scene/Ref.h"
#include "ui/VGBtnToggle.h"

namespace Velgra::Peeklet {

// The subscription is held by owner, the menu controller.
inline void BindMenuSwitch(platform::Component& owner, VGBtnToggle* toggle, platform::Camera* cam, bool isOn,
                           std::function<void(bool)> write, platform::Ref<Kibero::Audio::KSfxManager> sfx) {
  if (!toggle) return;
  toggle->InitTappable(cam);
  toggle->IsOn.Next(isOn);
  owner.Listen(toggle->IsOn, [write = std::move(write), sfx](const bool& on) {
    if (write) write(on);
    if (auto* s = sfx.Get()) s->PlaySound(Constants::SfxTap);  // heard when effects are (still) on
  });
}

}  // namespace Velgra::Peeklet
