#pragma once
// The menus' music and sound switches: show the current setting, write every flip back and
// answer it with a tap sound.
#include <functional>

#include "audio/KSfxManager.h"
#include "kids/Constants.h"
#include "kids/PLSystem.h"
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

// The music and sound switches of a menu, written back to the kids settings.
inline void BindMusicAndSoundSwitches(platform::Component& owner, VGBtnToggle* music, VGBtnToggle* sound,
                                      platform::Camera* cam, platform::Ref<PLSystem> system,
                                      platform::Ref<Kibero::Audio::KSfxManager> sfx) {
  BindMenuSwitch(
      owner, music, cam, system && system->IsBgmOn(),
      [system](bool on) {
        if (auto* s = system.Get()) s->SetIsBgmOn(on);
      },
      sfx);
  BindMenuSwitch(
      owner, sound, cam, system && system->IsSfxOn(),
      [system](bool on) {
        if (auto* s = system.Get()) s->SetIsSfxOn(on);
      },
      sfx);
}

}  // namespace Velgra::Peeklet
