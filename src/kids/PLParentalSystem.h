#pragma once
// The parental gate: a question panel only a grown-up is expected to answer. A caller hands it an
// action (or a link); the gate shows one of the questions laid out in its panel and runs the
// action only when the question is answered correctly. A wrong answer hides the question and a
// voice tells the child to close the panel. Links out of the app open only from here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anim/AnimUtils.h"
#include "anim/Interpolations.h"
#include "audio/KSfxManager.h"
#include "core/ISystem.h"
#include "core/ObservableTimer.h"
#include "platform/base/Event.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "promo/IParentalGate.h"

namespace Velgra::Peeklet {

class PLParentalQuestion;

class PLParentalSystem : public platform::Component,
                         public Kibero::Core::ISystem,
                         public Velgra::Promo::IParentalGate {
 public:
  PLParentalSystem() {
    BindUntilDone(_showLerp);
    Bind(_hideLerp);  // its end drops it
  }
  static constexpr const char* SfxUhOh = "uh_oh";
  static constexpr const char* SfxUhOhTap = "uh_oh_tapxorhome";
  static constexpr const char* SfxGrownUpsOnly = "grownups_only";
  static constexpr float WrongVoiceDelay = 0.5f;
  static constexpr float HideDuration = 0.3f;

  // Raised when a question is answered correctly or wrongly.
  platform::Event<PLParentalSystem> OnCorrect;
  platform::Event<PLParentalSystem> OnIncorect;

  // Scene data.
  platform::Child<platform::CanvasGroup> canvasGroup = nullptr;
  platform::Child<platform::RectTransform> box = nullptr;  // pulses when the gate opens
  platform::Child<platform::Image> imgWrong = nullptr;     // shown after a wrong answer

  // Opens the gate; correctCallback runs after a correct answer. A scene change drops it (it
  // belongs to the scene that asked), a link asked for with OpenUrl stays.
  void Show(std::function<void()> correctCallback);
  // Opens the gate; a correct answer opens url (http, https or a store link; others are refused
  // without showing the gate). The one way to open a link out of the app.
  void OpenUrl(std::string url) override;
  // Closes the gate (the panel's close buttons).
  void Hide();

  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

  // Shows or hides the panel, with the group alpha at 1 or 0.
  void SetActive(bool active);
  bool IsOpen() const;
  bool IsTransitioning() const { return _showLerp || _hideLerp; }
  bool IsWrong() const;
  const std::vector<PLParentalQuestion*>& Questions() const { return _questions; }
  // The question on show, or null (closed, or after a wrong answer).
  PLParentalQuestion* CurrentQuestion() const;

 private:
  friend class PLParentalQuestion;
  // Called by a question when its answer is complete and correct, or wrong.
  void AnswerCorrect();
  void AnswerWrong();
  // A correct key of a question that needs more keys.
  void PlayKey();

  void ShowFor(std::function<void()> correctCallback, std::string url);
  void HandleCorrect();
  void HandleIncorrect();
  void Play(const char* clip);

  std::vector<platform::Child<PLParentalQuestion>> _questions;
  std::unique_ptr<Kibero::Anim::Vec2Sequence> _showLerp;
  std::shared_ptr<Kibero::Anim::InterpolationFloat> _hideLerp;
  std::function<void()> _correctCallback;
  std::string _url;
  bool _answered = false;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  std::unique_ptr<Kibero::Chrono::ObservableTimer> _timer;
};

}  // namespace Velgra::Peeklet
