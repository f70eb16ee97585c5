#pragma once
// Asks the player, every few scene changes, to rate the app: a full-screen prompt with a love
// choice (asks the parental gate to open the app's store page), a hate choice and close controls.
// Either answer stops the prompt for the rest of the run; closing only hides it. Never on Android.
// It opens only in the scenes of showInScenes: one that comes due elsewhere waits for the next.
#include <memory>
#include <string>
#include <vector>

#include "audio/KSfxManager.h"
#include "core/ISystem.h"
#include "platform/gui/Canvas.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/CTapHandler.h"
#include "util/KObservable.h"
#include "util/PlatformBasedString.h"

namespace Kibero::Core {
class KEngine;
}

namespace Velgra {

class VGRateUs : public platform::Component, public Kibero::Core::ISystem {
 public:
  // Scene data.
  platform::Child<platform::Canvas> rootCanvas = nullptr;
  int showCounter = 7;
  std::vector<platform::Child<platform::GameObject>> closeTriggers;
  std::vector<platform::Child<platform::GameObject>> loveTriggers;
  std::vector<platform::Child<platform::GameObject>> hateTriggers;
  Kibero::PlatformBasedString url;
  std::vector<std::string> showInScenes = {"Menu", "MenuHiddenObjects"};

  // True once the player answered; in memory only, so every start asks again.
  Kibero::Generic::KObservable<bool> StopRateUs{false};

  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}

  void IncrementCounter();
  void Show(bool flag);
  void StopShowing();
  void Love();
  void Hate() { StopShowing(); }

  bool IsShowing() const;
  int Counter() const { return _showCounter; }
  // Due, and waiting for a scene of showInScenes.
  bool IsDue() const { return m_isDue; }

 private:
  void SetShown(bool flag, bool playSfx);
  // One prompt at a time: a due prompt waits while the promo popup is up.
  bool PromoPopupUp() const;

  int _showCounter = 0;
  bool m_isDue = false;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  platform::Ref<Kibero::Core::KEngine> m_engine;
  std::vector<std::unique_ptr<Kibero::UI::CTapHandler>> m_taps;
};

}  // namespace Velgra
