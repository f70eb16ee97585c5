/*
 * Lets a grown-up set volumes, clock and language and wipe the progress. InitScreen looks up the
 * systems and must run first; a missing one turns the actions that need it into no-ops. The
 * settings live in PLSystem, not here: each change is written there, and Refresh then reads it
 * back to redraw the steps and the language name. Wiping goes through a yes/no question first.
 */
#include "kids/PLGrownUpsScreen.h"

#include <algorithm>
#include <cmath>

#include "arcade/KArcShootSystem.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "kids/Constants.h"
#include "kids/MenuSwitch.h"
#include "kids/PLStickerBook.h"
#include "kids/PLSystem.h"
#include "platform/scene/GameObject.h"
#include "ui/VGAlertSystem.h"
#include "util/Texts.h"

namespace Velgra::Peeklet {

namespace {

// Rounds rather than truncates, because step / VolumeSteps * VolumeSteps can land just under the
// whole number and would then lose a step. A volume above 1 still gives VolumeSteps.
int StepOf(float volume) {
  return std::clamp(static_cast<int>(std::lround(volume * PLGrownUpsScreen::VolumeSteps)), 0,
                    PLGrownUpsScreen::VolumeSteps);
}

}  // namespace

void PLGrownUpsScreen::InitScreen(Kibero::Core::ISceneStarter* sceneStarter,
                                  Kibero::UI::KScreenManager& controller) {
  KScreen::InitScreen(sceneStarter, controller);
  _engine = sceneStarter ? sceneStarter->Engine() : nullptr;
  if (_engine) {
    _system = _engine->GetSystem<PLSystem>(false);
    _alert = _engine->GetSystem<VGAlertSystem>(false);
    if (auto* audio = _engine->GetSystem<Kibero::Audio::KAudioSystem>(false))
      _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
  }
  platform::Ref<PLSystem> system = _system;
  // Unlike the volume and language changes below, a flip of this switch is followed by an explicit
  // save.
  BindMenuSwitch(
      *this, btnClock.Get(), nullptr, system && system->PlayWithoutClock(),
      [system](bool on) {
        if (auto* s = system.Get()) {
          s->SetPlayWithoutClock(on);
          s->SaveProgress();
        }
      },
      _sfx);
  Listen(OnWillShow, [this] {
    HideInfo();
    // Next also reaches the switch's own listener, which writes, saves and plays the tap, so it is
    // sent only when the setting has changed elsewhere.
    if (auto* clock = btnClock.Get(); clock && _system && clock->IsOn.Value() != _system->PlayWithoutClock())
      clock->IsOn.Next(_system->PlayWithoutClock());
    Refresh();
  });
  Refresh();
}

int PLGrownUpsScreen::MusicStep() const { return _system ? StepOf(_system->BgmVolume()) : 0; }
int PLGrownUpsScreen::SoundStep() const { return _system ? StepOf(_system->SfxVolume()) : 0; }

// A volume step; the menu's switch follows when the volume reaches or leaves 0 (its flip is heard
// as the tap), else the tap is played here.
static void StepVolume(PLSystem& system, VGBtnToggle* toggle, bool music, int step,
                       Kibero::Audio::KSfxManager* sfx) {
  const float volume = static_cast<float>(step) / PLGrownUpsScreen::VolumeSteps;
  const bool on = step > 0;
  if (toggle && toggle->IsOn.Value() != on) {
    toggle->IsOn.Next(on);  // writes the switch's full volume or silence, and taps
  } else if (sfx) {
    sfx->PlaySound(Constants::SfxTap);
  }
  // Has to come after the switch, whose listener writes a volume of its own. Going from step 0 to
  // 1, the switch first sets full volume, and this then replaces it with 1 / VolumeSteps.
  if (music)
    system.SetBgmVolume(volume);
  else
    system.SetSfxVolume(volume);
}

void PLGrownUpsScreen::StepMusic(int dir) {
  auto* system = _system.Get();
  if (!system) return;
  // The clamp makes a press at either end write the same step again, still with a tap sound.
  StepVolume(*system, btnBgm.Get(), true, std::clamp(MusicStep() + dir, 0, VolumeSteps), _sfx.Get());
  Refresh();
}

void PLGrownUpsScreen::StepSound(int dir) {
  auto* system = _system.Get();
  if (!system) return;
  StepVolume(*system, btnSfx.Get(), false, std::clamp(SoundStep() + dir, 0, VolumeSteps), _sfx.Get());
  Refresh();
}

void PLGrownUpsScreen::Refresh() {
  auto light = [this](std::vector<platform::Ref<platform::Image>>& steps, int lit) {
    // With lit at 2, images 0 and 1 get the on colour and the rest the off colour; unset images
    // are skipped but keep their place in the count.
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
      if (auto* img = steps[i].Get()) img->SetColor(i < lit ? colStepOn : colStepOff);
  };
  light(musicSteps, MusicStep());
  light(soundSteps, SoundStep());
  if (auto* t = txtLanguage.Get()) t->SetText(LanguageName(_system ? _system->Language() : std::string()));
}

// Each language is named in itself, so it can be recognised whatever language is in use. Any other
// code, the empty one included, gets the device entry.
std::string PLGrownUpsScreen::LanguageName(const std::string& lang) {
  if (lang == "en") return "English";
  if (lang == "es") return "Español";
  if (lang == "fr") return "Français";
  if (lang == "de") return "Deutsch";
  return Kibero::Texts::Get("grownups.language.device");
}

void PLGrownUpsScreen::NextLanguage() {
  auto* system = _system.Get();
  if (!system) return;
  Tap();
  const auto& langs = Kibero::Texts::Languages();
  auto at = std::find(langs.begin(), langs.end(), system->Language());
  // The empty string is an extra stop in the cycle: the last language leads to it, and as it is
  // not found in the list, the next press starts again at the first. The list must have at least
  // one entry.
  system->SetLanguage(at == langs.end() ? langs.front()
                                        : (at + 1 == langs.end() ? std::string() : *(at + 1)));
  Refresh();
}

void PLGrownUpsScreen::AskReset() {
  auto* alert = _alert.Get();
  if (!alert) return;  // the alert's showing plays the tap
  // The question can outlast the screen, so the yes looks the screen up again and does nothing if
  // it is gone.
  platform::Ref<PLGrownUpsScreen> self(this);
  VGAlertSystem::ShowOptions options;
  options.Title = Kibero::Texts::Get("grownups.reset.title");
  options.Content = Kibero::Texts::Get("grownups.reset.ask");
  options.YesOption = VGAlertSystem::ActionOptions{Kibero::Texts::Get("grownups.reset.yes"), [self] {
                                                     if (auto* me = self.Get()) me->ResetProgress();
                                                   }};
  options.NoOption = VGAlertSystem::ActionOptions{Kibero::Texts::Get("grownups.reset.no"), {}};
  alert->Show(options);
}

// Wipes at once without asking; the question is AskReset's part. Each system is cleared on its
// own, so a missing one does not keep the others from being reset.
void PLGrownUpsScreen::ResetProgress() {
  if (!_engine) return;
  if (auto* content = _engine->GetSystem<Velgra::Hog::HogSystem>(false)) content->ResetProgress();
  if (auto* book = _engine->GetSystem<PLStickerBook>(false)) book->Clear();
  if (auto* arcade = _engine->GetSystem<Kibero::ArcadeShooting::KArcShootSystem>(false)) {
    arcade->SetHighScore(0);
    arcade->SaveProgress();
  }
}

// Takes text keys, not texts; they are looked up at each call.
void PLGrownUpsScreen::ShowInfo(const std::string& titleKey, const std::string& textKey) {
  Tap();
  if (auto* t = txtInfoTitle.Get()) t->SetText(Kibero::Texts::Get(titleKey));
  if (auto* t = txtInfo.Get()) t->SetText(Kibero::Texts::Get(textKey));
  if (auto* panel = panelInfo.Get()) panel->SetActive(true);
}

// Plays no tap, so OnWillShow can close a panel left open without a sound.
void PLGrownUpsScreen::HideInfo() {
  if (auto* panel = panelInfo.Get(); panel && panel->ActiveSelf()) panel->SetActive(false);
}

void PLGrownUpsScreen::Tap() {
  if (auto* sfx = _sfx.Get()) sfx->PlaySound(Constants::SfxTap);
}

}  // namespace Velgra::Peeklet
