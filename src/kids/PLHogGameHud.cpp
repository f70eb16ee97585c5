/*
 * Fills the HUD texts once at level start, then keeps them current through listeners on the
 * controller's tick and on the score and hint values. Nothing is polled, as the per-frame update
 * is empty.
 */
#include "kids/PLHogGameHud.h"

#include <fmt/format.h>

#include "content/Consts.h"
#include "hog/HogGameController.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

using Velgra::Hog::Consts;

std::string PLHogGameHud::FormatTime(int curTime) {
  // 125 gives 125 / 60 = 2 and 125 % 60 = 5, padded to "2:05".
  return fmt::format("{0}:{1:02}", (curTime % 3600) / 60, curTime % 60);
}

namespace {
// A set root takes the flag alone and the text's own object is left as it is; with neither set,
// nothing happens.
void Show(platform::Text* txt, platform::GameObject* root, bool flag) {
  if (root)
    root->SetActive(flag);
  else if (txt)
    txt->gameObject()->SetActive(flag);
}
}  // namespace

void PLHogGameHud::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  const bool timed = gc.GameModeConfig->MaxTime != Consts::UnlimitedTime;
  if (txtTimer) {
    Show(txtTimer.Get(), timerRoot.Get(), timed);
    if (timed) {
      txtTimer->SetText(FormatTime(gc.GameModeConfig->MaxTime));
      Listen(gc.OnTick, [this](int curTime) {
        // The text changes once a second; no formatting on the frames between.
        if (curTime == _shownTime) return;
        // It starts at -1, so a first tick of 0 or more writes the text.
        _shownTime = curTime;
        txtTimer->SetText(FormatTime(curTime));
      });
    }
  }
  auto& config = gc.GameplayConfig();
  if (txtScore) {
    Show(txtScore.Get(), scoreRoot.Get(), config.ScorePerItem > 0);
    txtScore->SetText(std::to_string(config.TotalScore.Value()));
    Listen(config.TotalScore, [this](const int& v) { txtScore->SetText(std::to_string(v)); });
  }
  auto& mode = *gc.GameModeConfig;
  if (txtHints) {
    Show(txtHints.Get(), hintsRoot.Get(), !mode.IsUnlimitedHints());
    txtHints->SetText(std::to_string(mode.Hints.Value()));
    Listen(mode.Hints, [this](const int& v) { txtHints->SetText(std::to_string(v)); });
  }
}

}  // namespace Velgra::Peeklet::Hog
