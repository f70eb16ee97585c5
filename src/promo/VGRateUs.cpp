/*
 * Counts scene changes, raises a prompt when enough have passed, and handles the answers given by
 * tapping the trigger objects. Love and hate both publish true on StopRateUs, which ends the
 * counting; closing leaves it false, so the count simply starts over. All showing and hiding goes
 * through SetShown, which holds the platform check.
 */
#include "promo/VGRateUs.h"

#include "audio/KAudioSystem.h"
#include "core/KEngine.h"
#include "platform/base/Log.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/GameObject.h"
#include "promo/IParentalGate.h"
#include "ui/VGSettings.h"

namespace Velgra {

void VGRateUs::StartSystem(Kibero::Core::KEngine& gameEngine) {
  m_engine = platform::Ref<Kibero::Core::KEngine>(&gameEngine);
  if (auto* audio = gameEngine.GetSystem<Kibero::Audio::KAudioSystem>(false))
    _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
  for (platform::GameObject* t : loveTriggers)
    if (t) m_taps.push_back(std::make_unique<Kibero::UI::CTapHandler>(t, [this] { Love(); }));
  for (platform::GameObject* t : hateTriggers)
    if (t) m_taps.push_back(std::make_unique<Kibero::UI::CTapHandler>(t, [this] { StopShowing(); }));
  for (platform::GameObject* t : closeTriggers)
    if (t) m_taps.push_back(std::make_unique<Kibero::UI::CTapHandler>(t, [this] { Show(false); }));
  Listen(gameEngine.OnChangeScene,
         [this](const Kibero::Core::KEngine::ChangeSceneEv&) { IncrementCounter(); });
}

void VGRateUs::IncrementCounter() {
  if (StopRateUs.Value()) return;
  // With showCounter 7, changes 1 to 6 return here and the 7th resets the count to 0 and shows the
  // prompt.
  if (++_showCounter < showCounter) return;
  _showCounter = 0;
  Show(true);
}

bool VGRateUs::IsShowing() const {
  // An enabled canvas under an inactive parent counts as not showing.
  return rootCanvas && rootCanvas->Enabled() && rootCanvas->gameObject()->ActiveInHierarchy();
}

// Only hiding plays the tap sound: Show(true) passes playSfx as false.
void VGRateUs::Show(bool flag) { SetShown(flag, !flag); }

void VGRateUs::SetShown(bool flag, bool playSfx) {
  // never shown on Android
  if (platform::PlatformInfo::Get().platform == platform::RuntimePlatform::Android) return;
  if (!rootCanvas) return;
  rootCanvas->SetEnabled(flag);
  rootCanvas->gameObject()->SetActive(flag);
  if (playSfx && _sfx) _sfx->PlaySound(std::string(VGSettings::SfxTap));
}

void VGRateUs::StopShowing() {
  StopRateUs.Next(true);
  Show(false);
}

void VGRateUs::Love() {
  Kibero::Core::KEngine* engine = m_engine.Get();
  auto* gate = engine ? engine->GetSystem<Velgra::Promo::IParentalGate>(false) : nullptr;
  // Published even when there is no gate, so a love answer ends the prompts whether or not the
  // store page can be asked for.
  StopRateUs.Next(true);
  // the gate plays the tap as it opens: the prompt goes without one of its own
  SetShown(false, gate == nullptr);
  if (!gate) {
    platform::Log::Warning("rate us: no parental gate; store page not opened");
    return;
  }
  gate->OpenUrl(url.Get());
}

}  // namespace Velgra
