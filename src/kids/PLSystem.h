#pragma once
// The kids game's own system: the small settings file (which first-time voice tips have played,
// whether levels play without a clock, the chosen language), the music and sound switches, and a
// save of the settings at every scene change.
#include <filesystem>
#include <string>

#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "core/ISystem.h"
#include "core/JsonDataSerializer.h"
#include "core/KEngine.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLSystem : public platform::Component, public Kibero::Core::ISystem {
 public:
  struct ProgressModel {
    bool hasTapMagnify = false;
    bool hasTapHints = false;
    bool hasTapImgItem = false;
    bool playWithoutClock = false;  // a grown-up turned the levels' time limits off
    // The language the grown-ups chose ("en", "es", "fr", "de"); empty: the device's.
    std::string language;
  };

  static constexpr const char* ProgressFilename = "peekletprogress.json";

  ProgressModel Progress;

  // The data folder joined with ProgressFilename.
  static std::filesystem::path ProgressPath();
  // The saved settings; the defaults when there are none.
  static ProgressModel LoadSavedProgress();
  // Uses the language of the settings (or the forced or the device's one) for the texts from now on.
  static void ApplyLanguage(const ProgressModel& progress);

  // The chosen language; saved, and used from the next scene on.
  const std::string& Language() const { return Progress.language; }
  void SetLanguage(const std::string& lang);

  // The tip flags; writing does not save.
  bool HasTapMagnify() const { return Progress.hasTapMagnify; }
  void SetHasTapMagnify(bool v) { Progress.hasTapMagnify = v; }
  bool HasTapHints() const { return Progress.hasTapHints; }
  void SetHasTapHints(bool v) { Progress.hasTapHints = v; }
  bool HasTapImgItem() const { return Progress.hasTapImgItem; }
  void SetHasTapImgItem(bool v) { Progress.hasTapImgItem = v; }
  // Levels play without a time limit; writing does not save.
  bool PlayWithoutClock() const { return Progress.playWithoutClock; }
  void SetPlayWithoutClock(bool v) { Progress.playWithoutClock = v; }

  // The switches act on the audio managers and are not saved.
  bool IsSfxOn() const;
  void SetIsSfxOn(bool on);
  bool IsBgmOn() const;
  void SetIsBgmOn(bool on);
  // The volumes, 0 to 1, as the grown-ups' corner sets them; not saved either.
  float SfxVolume() const;
  void SetSfxVolume(float volume);
  float BgmVolume() const;
  void SetBgmVolume(float volume);

  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}
  void SaveProgress();

 private:
  Kibero::Serialization::JsonDataSerializer _serializer;
  platform::Ref<Kibero::Audio::KSfxManager> _sfx;
  platform::Ref<Kibero::Audio::KBgmManager> _bgm;
};
PEEKLET_JSON_RECORD(PLSystem::ProgressModel, hasTapMagnify, hasTapHints, hasTapImgItem, playWithoutClock,
                    language)

}  // namespace Velgra::Peeklet
