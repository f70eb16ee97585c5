/*
 * Puts a question in a box and runs the chosen option's callback. Show fills the texts and starts
 * the opening pulse; a tap on a button or close trigger goes to Close, which runs the callback,
 * starts the fade and calls Hide. _showLerp and _hideLerp double as the busy flag that turns
 * requests away. A scene change after the initial one drops the request without a fade, unless it
 * asks to be kept.
 */
#include "ui/VGAlertSystem.h"

#include "audio/KAudioSystem.h"
#include "core/KEngine.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

using Kibero::Anim::InterpolationFloat;

void VGAlertSystem::InitSystem() {
  KAlertSystem::InitSystem();
  if (imgYes)
    m_taps.push_back(
        std::make_unique<Kibero::UI::CTapHandler>(imgYes->gameObject(), [this] { Close(true); }));
  if (imgNo)
    m_taps.push_back(
        std::make_unique<Kibero::UI::CTapHandler>(imgNo->gameObject(), [this] { Close(false); }));
  for (platform::GameObject* trigger : closeTriggers)
    if (trigger)
      m_taps.push_back(std::make_unique<Kibero::UI::CTapHandler>(trigger, [this] { Close(false); }));
  SetActive(false);
}

void VGAlertSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  KAlertSystem::StartSystem(gameEngine);
  if (auto* audio = gameEngine.GetSystem<Kibero::Audio::KAudioSystem>(false))
    _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
  Listen(gameEngine.OnChangeScene, [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) {
    if (!ev.IsInitial) DropSceneRequest();
  });
}

void VGAlertSystem::DropSceneRequest() {
  if (_curShowOptions && _curShowOptions->KeepOnSceneChange) return;
  _curShowOptions.reset();
  _showLerp.reset();
  _hideLerp.reset();
  // A pulse cut off midway would leave the box at its last scale.
  if (box) box->SetLocalScale({1, 1, 1});
  SetActive(false);
}

void VGAlertSystem::SetActive(bool active) {
  gameObject()->SetActive(active);
  // The fade ends at alpha 0, so opening has to put it back to 1.
  if (canvasGroup) canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

void VGAlertSystem::PlayTap() {
  if (_sfx) _sfx->PlaySound(_sfxTap);
}

void VGAlertSystem::Show(const ShowOptions& options) {
  if (IsTransitioning()) return;
  KAlertSystem::Show(options);
  if (txtTitle) txtTitle->SetText(options.Title);
  if (txtContent) txtContent->SetText(options.Content);
  if (imgYes) imgYes->gameObject()->SetActive(options.YesOption.has_value());
  if (imgNo) imgNo->gameObject()->SetActive(options.NoOption.has_value());
  SetActive(true);
  _showLerp = Kibero::Anim::AnimUtils::Pulse(1.0f);
  Listen(_showLerp->OnLerp, [this](platform::Vec2 s) {
    if (box) box->SetLocalScale({s.x, s.y, 1});
  });
  PlayTap();
}

void VGAlertSystem::Hide() {
  KAlertSystem::Hide();
  PlayTap();
}

void VGAlertSystem::Close(bool yes) {
  // A copy, because the callback may cause a scene change that clears _curShowOptions and the
  // function stored there.
  std::function<void()> callback;
  if (_curShowOptions) {
    // A close trigger counts as no; without a NoOption the box closes and no callback runs.
    const auto& option = yes ? _curShowOptions->YesOption : _curShowOptions->NoOption;
    if (option) callback = option->OnTap;
  }
  // Tested before the callback, so a tap during the fade cannot run it again.
  if (IsTransitioning()) return;
  if (callback) callback();  // before the fade: a scene load starts while the box is visible
  _hideLerp = std::make_shared<InterpolationFloat>(1.0f, 0.0f, 0.3f);
  Listen(_hideLerp->OnLerp, [this](float a) {
    if (canvasGroup) canvasGroup->SetAlpha(a);
  });
  Listen(_hideLerp->OnDone, [this] {
    _hideLerp.reset();  // its tick holds a copy while it runs
    SetActive(false);
  });
  _curShowOptions.reset();
  Hide();
}

}  // namespace Velgra
