#pragma once
// The grown-ups' corner (opened through the parental gate): music and sound volumes, play without
// a clock, the language (the device's or a chosen one, used from the next scene), resetting the child's
// progress (asked again first), the privacy text, the credits and the app's version.
#include <string>
#include <vector>

#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/KScreen.h"
#include "ui/VGBtnToggle.h"

namespace Kibero::Audio {
class KSfxManager;
}
namespace Velgra {
class VGAlertSystem;
}

namespace Velgra::Peeklet {

class PLSystem;

class PLGrownUpsScreen : public Kibero::UI::KScreen {
 public:
  static constexpr int VolumeSteps = 4;

  // Scene data.
  std::vector<platform::Ref<platform::Image>> musicSteps, soundSteps;  // lit up to the volume
  platform::Color colStepOn{1, 1, 1, 1}, colStepOff{1, 1, 1, 0.25f};
  platform::Ref<VGBtnToggle> btnClock;
  platform::Ref<platform::Text> txtLanguage;  // the chosen language's name
  // The menu's music and sound switches, kept in step with the volumes.
  platform::Ref<VGBtnToggle> btnBgm, btnSfx;
  platform::Ref<platform::GameObject> panelInfo;
  platform::Ref<platform::Text> txtInfoTitle, txtInfo;

  void InitScreen(Kibero::Core::ISceneStarter* sceneStarter, Kibero::UI::KScreenManager& controller) override;

  // One step louder (+1) or quieter (-1).
  void StepMusic(int dir);
  void StepSound(int dir);
  int MusicStep() const;
  int SoundStep() const;
  // The next choice of language: the device's, then each of the game's languages in turn.
  void NextLanguage();
  // "English", "Español", "Français", "Deutsch"; for "" the device's language, in the current one.
  static std::string LanguageName(const std::string& lang);
  // Asks again; on yes clears the levels done, the stickers and the arcade's best score.
  void AskReset();
  void ResetProgress();
  // The privacy text or the credits over the corner, until HideInfo.
  void ShowInfo(const std::string& titleKey, const std::string& textKey);
  void HideInfo();

 private:
  void Refresh();
  void Tap();

  platform::Ref<PLSystem> _system;
  platform::Ref<Kibero::Audio::KSfxManager> _sfx;
  platform::Ref<VGAlertSystem> _alert;
  platform::Lasting<Kibero::Core::KEngine> _engine = nullptr;
};

}  // namespace Velgra::Peeklet
