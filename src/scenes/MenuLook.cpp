/*
 * Assembles pieces for the menu scenes: sound toggles, cover-fitted backgrounds, particle
 * templates and the common parts of an overlay screen. The helpers keep no state between calls;
 * they create objects under the parent they are given or return a value, and the caller wires the
 * results into its controller or particle pool.
 */
#include "scenes/MenuLook.h"

#include "platform/scene/GameObject.h"
#include "promo/VGSidebarCover.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ParticleEffect.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"
#include "ui/VGCoverFit.h"

namespace scenes::menu_look {

using namespace platform;

namespace {

// The picture starts on the `on` sprite and takes hits itself, as the toggle sits on the same
// object.
Velgra::VGBtnToggle* Switch(GameObject* parent, const std::string& name, Vec2 pos, const std::string& on,
                            const std::string& off) {
  Image* img =
      kit::Picture(parent, name, kit::At(kit::kTopRight, pos, {kIconSize, kIconSize}), on, {.hit = true});
  auto* toggle = img->gameObject()->AddComponent<Velgra::VGBtnToggle>();
  toggle->spriteOn = kit::SpriteNamed(on);
  toggle->spriteOff = kit::SpriteNamed(off);
  return toggle;
}

}  // namespace

void SoundSwitches(GameObject* parent, Ref<Velgra::VGBtnToggle>& music, Ref<Velgra::VGBtnToggle>& sound) {
  // Measured from the right edge, the sound switch covers 40 to 190, so the music switch starts at
  // 40 + 150 + 30 = 220.
  music = Switch(parent, "BtnMusic", {-40 - kIconSize - 30, -40}, "sprites/ui/icon_music_on",
                 "sprites/ui/icon_music_off");
  sound = Switch(parent, "BtnSound", {-40, -40}, "sprites/ui/icon_sound_on", "sprites/ui/icon_sound_off");
}

Image* CoverPicture(GameObject* parent, const std::string& name, const std::string& resource) {
  Image* img = kit::Picture(parent, name, kit::Fill(), resource);
  img->gameObject()->AddComponent<Velgra::VGCoverFit>();
  return img;
}

RawImage* CoverRawImage(GameObject* parent, const std::string& name) {
  GameObject* go = kit::Node(parent, name, kit::Fill());
  auto* img = go->AddComponent<RawImage>();
  // Keeps a picture that fills its parent from taking taps.
  img->SetRaycastTarget(false);
  go->AddComponent<Velgra::VGCoverFit>();
  return img;
}

Kibero::TwoDee::KParticlePool::TemplateConfig StarBurst(const std::string& id, int count) {
  kit::EffectLook look = kit::StarBurst();
  // The caller's count replaces the one in the kit's look; the rest of that look is kept.
  look.count = count;
  return {kit::ParticleEffect(id, look), id, 3, true};
}

Kibero::TwoDee::KParticlePool::TemplateConfig Poof(const std::string& id) {
  kit::EffectLook look{.sprite = "sprites/fx/poof",
                       .count = 7,
                       .speed = {60, 160},
                       .lifetime = {0.35f, 0.6f},
                       .size = {60, 110},
                       .gravity = {0, 0},
                       .endSizeFactor = 1.4f};
  return {kit::ParticleEffect(id, look), id, 4, true};
}

void OverlayParts(GameObject* screen, kit::Action back) {
  screen->SetActive(false);
  screen->AddComponent<Velgra::Promo::VGSidebarCover>();
  kit::Solid(screen, "Shade", kit::Fill(), kShade, true);
  // The button takes over `back`, so the action must not be used again after this call.
  kit::IconButton(screen, "BtnBack", kit::At(kit::kTopLeft, {50, -50}, {150, 150}), "sprites/ui/icon_back",
                  std::move(back));
}

Kibero::PlatformBasedString MoreGamesUrl() {
  // Order matters: the entries are told apart by position alone, iOS, then Google, then Amazon.
  return {"https://www.example.com/peeklet/more-games/ios",
          "https://www.example.com/peeklet/more-games/google",
          "https://www.example.com/peeklet/more-games/amazon"};
}

}  // namespace scenes::menu_look
