/*
 * Asks a question and, once it is answered correctly, runs a stored action or opens a stored link.
 * Show and OpenUrl both end in ShowFor, which keeps the request, picks a question and opens the
 * panel. The question then reports through AnswerCorrect or AnswerWrong, whose events lead to the
 * two handlers bound in StartSystem. A correct answer spends the request and fades the panel out,
 * while a wrong one leaves the panel open until Hide. The show and hide tweens double as the busy
 * state that IsTransitioning reads.
 */
#include "kids/PLParentalSystem.h"

#include <utility>

#include "audio/KAudioSystem.h"
#include "core/KEngine.h"
#include "kids/PLParentalQuestion.h"
#include "platform/base/Log.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "ui/VGSettings.h"
#include "util/MathExtensions.h"

namespace Velgra::Peeklet {

using Kibero::Anim::InterpolationFloat;

void PLParentalSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  if (auto* audio = gameEngine.GetSystem<Kibero::Audio::KAudioSystem>(false))
    _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
  _questions = platform::FindComponents<PLParentalQuestion>(gameObject(), true);
  for (PLParentalQuestion* q : _questions) q->InitQuestion(*this);
  Listen(gameEngine.OnChangeScene,
         [this](const Kibero::Core::KEngine::ChangeSceneEv&) { _correctCallback = nullptr; });
  Listen(OnCorrect, [this] { HandleCorrect(); });
  Listen(OnIncorect, [this] { HandleIncorrect(); });
  SetActive(false);
}

void PLParentalSystem::UpdateSystem(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) _timer.reset();
}

void PLParentalSystem::SetActive(bool active) {
  gameObject()->SetActive(active);
  if (canvasGroup) canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

bool PLParentalSystem::IsOpen() const { return gameObject()->ActiveSelf(); }

bool PLParentalSystem::IsWrong() const { return imgWrong && imgWrong->gameObject()->ActiveSelf(); }

PLParentalQuestion* PLParentalSystem::CurrentQuestion() const {
  if (!IsOpen()) return nullptr;
  for (PLParentalQuestion* q : _questions)
    if (q->gameObject()->ActiveSelf()) return q;
  return nullptr;
}

void PLParentalSystem::Play(const char* clip) {
  if (_sfx) _sfx->PlaySound(clip);
}

void PLParentalSystem::Show(std::function<void()> correctCallback) {
  ShowFor(std::move(correctCallback), {});
}

void PLParentalSystem::OpenUrl(std::string url) {
  if (!platform::UrlOpener::IsAllowed(url)) {
    platform::Log::Warningf("parental gate: refused link '{}'", url);
    return;
  }
  ShowFor({}, std::move(url));
}

// A request made while the panel is opening or closing is dropped, not queued. One made while it
// stands open replaces the waiting callback and link, since the gate holds a single request.
void PLParentalSystem::ShowFor(std::function<void()> correctCallback, std::string url) {
  if (IsTransitioning()) return;
  Play(std::string(VGSettings::SfxTap).c_str());
  Play(SfxGrownUpsOnly);
  _correctCallback = std::move(correctCallback);
  _url = std::move(url);
  _answered = false;
  if (imgWrong) imgWrong->gameObject()->SetActive(false);

  // Without questions the pick is -1, which matches no index below and avoids drawing a random
  // number out of zero.
  const int pick =
      _questions.empty() ? -1 : Kibero::MathExtensions::GetRandom().Next(static_cast<int>(_questions.size()));
  for (int i = 0; i < static_cast<int>(_questions.size()); ++i) {
    _questions[i]->gameObject()->SetActive(i == pick);
    if (i == pick) _questions[i]->ResetQuestion();
  }
  SetActive(true);
  _showLerp = Kibero::Anim::AnimUtils::Pulse(1.0f);
  Listen(_showLerp->OnLerp, [this](platform::Vec2 s) {
    if (box) box->SetLocalScale({s.x, s.y, 1});
  });
}

void PLParentalSystem::Hide() {
  if (IsTransitioning()) return;
  Play(std::string(VGSettings::SfxTap).c_str());
  _hideLerp = std::make_shared<InterpolationFloat>(1.0f, 0.0f, HideDuration);
  Listen(_hideLerp->OnLerp, [this](float a) {
    if (canvasGroup) canvasGroup->SetAlpha(a);
  });
  // The panel stays active until the fade ends, 0.3 seconds after it began; dropping the tween
  // then is what lets ShowFor open the gate again.
  Listen(_hideLerp->OnDone, [this] {
    _hideLerp.reset();
    SetActive(false);
  });
}

void PLParentalSystem::AnswerCorrect() {
  if (_hideLerp) return;  // closing: the attempt is over
  // Set before the event is raised, because HandleCorrect reads it in answer to that event.
  _answered = true;
  OnCorrect.Invoke();
}

void PLParentalSystem::AnswerWrong() {
  if (!_hideLerp) OnIncorect.Invoke();
}

void PLParentalSystem::PlayKey() { Play(std::string(VGSettings::SfxTap).c_str()); }

// The flag, link and callback are taken out and cleared before use, so a request runs at most
// once. OnCorrect raised from elsewhere discards the request and runs nothing.
void PLParentalSystem::HandleCorrect() {
  // only a question's correct answer counts, not someone else raising OnCorrect
  const bool answered = std::exchange(_answered, false);
  Hide();
  std::string url = std::exchange(_url, {});
  std::function<void()> callback = std::exchange(_correctCallback, nullptr);
  if (!answered) return;
  if (!url.empty()) {
    platform::UrlOpener::GatePass pass;
    platform::UrlOpener::Open(url, pass);
  }
  if (callback) callback();
}

// With every question switched off, CurrentQuestion gives null although the panel is still open.
// The first voice plays at once, the second when the timer ends half a second later.
void PLParentalSystem::HandleIncorrect() {
  for (PLParentalQuestion* q : _questions) q->gameObject()->SetActive(false);
  if (imgWrong) imgWrong->gameObject()->SetActive(true);
  Play(SfxUhOh);
  _timer = std::make_unique<Kibero::Chrono::ObservableTimer>(WrongVoiceDelay);
  Listen(_timer->OnDone, [this] { Play(SfxUhOhTap); });
}

}  // namespace Velgra::Peeklet
