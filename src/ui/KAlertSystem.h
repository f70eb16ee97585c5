#pragma once
// The framework's alert system: keeps the current request and raises show and hide callbacks.
// It draws nothing; a derived system draws the box.
#include <functional>
#include <optional>
#include <string>

#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::UI {

class KAlertSystem : public platform::Component, public Kibero::Core::ISystem {
 public:
  struct ActionOptions {
    std::string Txt;  // carried, not drawn: the buttons are pictures
    std::function<void()> OnTap;
  };
  struct ShowOptions {
    std::string Title;
    std::string Content;
    std::optional<ActionOptions> YesOption;
    std::optional<ActionOptions> NoOption;
    // A request belongs to the scene that asked: a scene change closes it and drops its actions.
    // A notice of a system that outlives scenes may stay up over the next one.
    bool KeepOnSceneChange = false;
  };

  platform::Event<KAlertSystem, const ShowOptions&> OnShow;
  platform::Event<KAlertSystem> OnHide;

  virtual void Show(const ShowOptions& options);
  virtual void Hide();
  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}

  const std::optional<ShowOptions>& CurrentShowOptions() const { return _curShowOptions; }
  // A request is up (shown and not yet answered).
  bool IsShowing() const { return _curShowOptions.has_value(); }

 protected:
  std::optional<ShowOptions> _curShowOptions;
};

}  // namespace Kibero::UI
