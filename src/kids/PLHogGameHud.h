#pragma once
// The level's HUD texts: time left, hints left and score, each shown only when the level has it.
#include <string>

#include "hog/IGameControllerObject.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet::Hog {

class PLHogGameHud : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  // Scene data.
  platform::Ref<platform::Text> txtTimer;
  platform::Ref<platform::Text> txtHints;
  platform::Ref<platform::Text> txtScore;
  // The plates the texts sit on, hidden with them (the text's own object when not set).
  platform::Ref<platform::GameObject> timerRoot;
  platform::Ref<platform::GameObject> hintsRoot;
  platform::Ref<platform::GameObject> scoreRoot;

  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float /*dt*/) override {}

  // Minutes and two-digit seconds: 360 shows as 6:00, 59 as 0:59.
  static std::string FormatTime(int curTime);

 private:
  int _shownTime = -1;
};

}  // namespace Velgra::Peeklet::Hog
