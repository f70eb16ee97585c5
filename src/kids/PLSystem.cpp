/*
 * Keeps one settings record in memory, reads it from a JSON file at start and writes it back when
 * the language is set and at scene changes. The volumes live only in the two audio managers, which
 * StartSystem fetches; until then the volume setters do nothing and the getters report silence.
 * LoadSavedProgress and ApplyLanguage are static, so they work without a started system.
 */
#include "kids/PLSystem.h"

#include <algorithm>

#include "audio/KAudioSystem.h"
#include "platform/base/Log.h"
#include "platform/io/DataFolder.h"
#include "util/Texts.h"

namespace Velgra::Peeklet {

std::filesystem::path PLSystem::ProgressPath() { return platform::DataFolder::Path() / ProgressFilename; }

PLSystem::ProgressModel PLSystem::LoadSavedProgress() {
  // Being static, this cannot use _serializer and makes its own; a load without a result gives the
  // defaults and writes no file.
  Kibero::Serialization::JsonDataSerializer serializer;
  return serializer.Load<ProgressModel>(ProgressPath()).value_or(ProgressModel{});
}

void PLSystem::ApplyLanguage(const ProgressModel& progress) {
  Kibero::Texts::ChooseLanguage(progress.language);
}

void PLSystem::SetLanguage(const std::string& lang) {
  // An unknown code is stored as the empty string, which stands for the device's language.
  Progress.language = Kibero::Texts::IsLanguage(lang) ? lang : std::string();
  SaveProgress();
}

bool PLSystem::IsSfxOn() const {
  const auto* sfx = _sfx.Get();
  return sfx && sfx->Volume() > 0;
}

void PLSystem::SetIsSfxOn(bool on) { SetSfxVolume(on ? 1.0f : 0.0f); }

float PLSystem::SfxVolume() const {
  const auto* sfx = _sfx.Get();
  return sfx ? sfx->Volume() : 0.0f;
}

void PLSystem::SetSfxVolume(float volume) {
  // Values outside the range are cut: 1.5 becomes 1, -0.2 becomes 0.
  if (auto* sfx = _sfx.Get()) sfx->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

bool PLSystem::IsBgmOn() const {
  const auto* bgm = _bgm.Get();
  return bgm && bgm->Volume() > 0;
}

void PLSystem::SetIsBgmOn(bool on) { SetBgmVolume(on ? 1.0f : 0.0f); }

float PLSystem::BgmVolume() const {
  const auto* bgm = _bgm.Get();
  return bgm ? bgm->Volume() : 0.0f;
}

void PLSystem::SetBgmVolume(float volume) {
  if (auto* bgm = _bgm.Get()) bgm->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void PLSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  if (auto* audio = gameEngine.GetSystem<Kibero::Audio::KAudioSystem>()) {
    _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
    _bgm = audio->GetManager<Kibero::Audio::KBgmManager>();
  }
  // Volumes are not in the settings record, so each start puts both back to full.
  SetIsSfxOn(true);
  SetIsBgmOn(true);

  if (auto loaded = _serializer.Load<ProgressModel>(ProgressPath())) {
    Progress = *loaded;
  } else {
    Progress = ProgressModel{};
    SaveProgress();
  }
  // The tip and clock setters change only Progress; this save carries them to disk.
  Listen(gameEngine.OnChangeScene, [this](const Kibero::Core::KEngine::ChangeSceneEv&) { SaveProgress(); });
}

void PLSystem::SaveProgress() {
  if (!_serializer.Save(Progress, ProgressPath(), false))
    platform::Log::Errorf("settings could not be saved to {}", ProgressPath().string());
}

}  // namespace Velgra::Peeklet
