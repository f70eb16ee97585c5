/*
 * Counts scene changes and opens the rating prompt when enough have passed and the current scene
 * allows it. StartSystem wires the tap triggers and the scene event; from then on IncrementCounter
 * decides when to open, and a tap leads to an answer or to a plain close. Opening and closing both
 * go through SetShown, which switches the canvas, and StopRateUs halts the counting while it is
 * true.
 */
#include "promo/VGRateUs.h"

#include <algorithm>

#include "audio/KAudioSystem.h"
#include "core/KEngine.h"
#include "platform/base/Log.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/GameObject.h"
#include "promo/IParentalGate.h"
#include "promo/VGPromoPopup.h"
#include "promo/VGPromoSystem.h"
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
  const std::string& scene = world().ActiveScene().name;
  const bool here = std::find(showInScenes.begin(), showInScenes.end(), scene) != showInScenes.end();
  if (!here && IsShowing()) {
    // never left over another scene: it comes again in the next one it may show in
    SetShown(false, false);
    m_isDue = true;
  }
  // With showCounter at 7 the seventh change makes the prompt due and the count starts again at 0.
  // Scenes outside showInScenes count too, and since m_isDue is a flag, two full rounds before a
  // fitting scene still give one prompt.
  if (++_showCounter >= showCounter) {
    _showCounter = 0;
    m_isDue = true;
  }
  // A due prompt held back here keeps its flag, so the next scene change tries again without a
  // full new count.
  if (!m_isDue || !here || PromoPopupUp()) return;
  m_isDue = false;
  Show(true);
}

bool VGRateUs::PromoPopupUp() const {
  Kibero::Core::KEngine* engine = m_engine.Get();
  auto* promo = engine ? engine->GetSystem<Velgra::Promo::VGPromoSystem>(false) : nullptr;
  auto* popup = promo ? promo->GetController<Velgra::Promo::VGPromoPopup>() : nullptr;
  return popup && popup->Active();
}

bool VGRateUs::IsShowing() const {
  return rootCanvas && rootCanvas->Enabled() && rootCanvas->gameObject()->ActiveInHierarchy();
}

// Only closing plays the tap; a prompt that opens by itself stays silent.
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
