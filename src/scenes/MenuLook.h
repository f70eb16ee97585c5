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

}  // namespace scenes::menu_look
