/*
 * Shows whether one audio channel is audible and flips it between silence and full volume; type
 * picks the channel for both the first reading and the later writes.
 */
#include "hog/VGHogGameBtnSound.h"

#include "audio/KAudioSystem.h"
#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"

namespace Velgra::Hog {

void VGHogGameBtnSound::SetIsOn(bool on) {
  _isOn = on;
  if (img) img->SetSprite(on ? sprOn : sprOff);
}

void VGHogGameBtnSound::InitControllerObj(HogGameController& gc) {
  if (Kibero::Core::KEngine* engine = gc.Engine()) {
    if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>(false)) {
      _bgm = audio->GetManager<Kibero::Audio::KBgmManager>();
      _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
    }
  }
  // A missing manager reads as 0, so the switch starts off. A volume of 0.3 shows as on, and
  // switching off and on again leaves it at 1.0.
  float volume = type == Type::Bgm ? (_bgm ? _bgm->Volume() : 0) : (_sfx ? _sfx->Volume() : 0);
  SetIsOn(volume > 0);
  _handlers[Type::Sfx] = [this](bool on) {
    if (_sfx) _sfx->SetVolume(on ? 1.0f : 0.0f);
  };
  _handlers[Type::Bgm] = [this](bool on) {
    if (_bgm) _bgm->SetVolume(on ? 1.0f : 0.0f);
  };
  _tap = std::make_unique<Kibero::UI::CTapHandler>(gameObject(), [this] { Tap(); });
}

void VGHogGameBtnSound::Tap() {
  SetIsOn(!_isOn);
  _handlers[type](_isOn);
  // Comes after the volume change, so the tap sound is requested under the new setting.
  if (_sfx) _sfx->PlaySound(Consts::SfxTap);
}

}  // namespace Velgra::Hog
