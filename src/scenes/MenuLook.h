#pragma once
// What the two menu scenes share: the music and sound switches in the top-right corner, their
// star effects, the shade behind panels and the more-games link.
#include <string>

#include "effects/KParticlePool.h"
#include "platform/base/Math.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Screen.h"
#include "ui/VGBtnToggle.h"
#include "util/PlatformBasedString.h"

namespace scenes::menu_look {

inline constexpr platform::Color kShade{0.16f, 0.14f, 0.3f, 0.35f};
// Round buttons of the menus, in layer units: never smaller than a small finger.
inline constexpr float kIconSize = 150;

// The switches, side by side in the top-right corner of parent.
void SoundSwitches(platform::GameObject* parent, platform::Ref<Velgra::VGBtnToggle>& music,
                   platform::Ref<Velgra::VGBtnToggle>& sound);
// A full-screen picture that covers the parent at any screen shape.
platform::Image* CoverPicture(platform::GameObject* parent, const std::string& name,
                              const std::string& resource);
// The same for a picture that arrives later (the shown level).
platform::RawImage* CoverRawImage(platform::GameObject* parent, const std::string& name);
// A burst of stars and sparkles, played by the scene's particle pool under this id.
Kibero::TwoDee::KParticlePool::TemplateConfig StarBurst(const std::string& id, int count = 10);
// A soft puff.
Kibero::TwoDee::KParticlePool::TemplateConfig Poof(const std::string& id);
Kibero::PlatformBasedString MoreGamesUrl();

// The parts of a screen over the main menu: hidden until asked for, the promo icons kept in while
// it shows, a shade over the menu and the way back (`back` plays its own tap: a screen's showing).
void OverlayParts(platform::GameObject* screen, kit::Action back);
template <typename TScreen = Kibero::UI::KScreen>
TScreen* OverlayScreen(platform::GameObject* screens, const std::string& id, kit::Action back) {
  auto* screen = kit::Screen<TScreen>(screens, id, kit::Fill());
  OverlayParts(screen->gameObject(), std::move(back));
  return screen;
}

}  // namespace scenes::menu_look
