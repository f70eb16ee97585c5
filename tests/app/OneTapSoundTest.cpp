#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/input/PointerEventData.h"
#include "platform/io/DataFolder.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "promo/VGRateUs.h"
#include "scenes/GameScenes.h"
#include "support/InProcessGame.h"
#include "support/LoopbackServer.h"
#include "support/Tappables.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::json;

// Every button of a level, those it brings up and those of the end screen, tapped from a fresh
// level: a tap is heard once, not twice over itself.
class OneTapSound : public peeklet::test::InProcessGame<> {
 protected:
  void SetUp() override { OpenGame({.promoStore = false}); }

  // Lets a scene change the last tap asked for happen, closing the test ad it brings.
  void Settle() { testsupport::SettleScene(session); }
  // A fresh level; the rate-us prompt that comes every few scene changes is put away.
  void OpenLevel() {
    Settle();
    Send({{"cmd", "level"}, {"hog", "park"}, {"gameplay", "picture"}, {"level", 0}});
    Step(120);
    Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>()->Show(false);
    Step(40);
  }
  void WinLevel() {
    OpenLevel();
    const Json objects = Send({{"cmd", "objects"}})["objects"];
    for (const Json& o : objects)
      if (o["kind"] == "hiddenObject" && o.value("visible", false)) {
        Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
        Step(2);
      }
    Step(90);  // the end delay and the end screen's entrance
  }
  Kibero::Audio::KSfxManager& Sfx() {
    return *Kibero::Core::KEngine::Instance()
                ->GetSystem<Kibero::Audio::KAudioSystem>()
                ->GetManager<Kibero::Audio::KSfxManager>();
  }
  int TapsPlaying() {
    int n = 0;
    for (auto* voice : Sfx().CurrentPlaying()) n += voice->AudioName() == "tap";
    return n;
  }
  // Paths of the active objects that take pointer taps.
  std::vector<std::string> Buttons() {
    std::vector<std::string> paths;
    for (const platform::GameObject* go : testsupport::TappableObjects(world)) paths.push_back(go->Path());
    return paths;
  }
  // Taps path with no sound playing and counts the taps heard in that frame.
  int TapsHeard(const std::string& path) {
    Sfx().StopAllAudio();
    const bool tapped = Send({{"cmd", "tap"}, {"path", path}}).value("ok", false);
    EXPECT_TRUE(tapped) << path;
    if (!tapped) return 0;
    Step(1);
    return TapsPlaying();
  }
};

TEST_F(OneTapSound, EveryLevelButtonIsHeardOnce) {
  int tapped = 0;
  Send({{"cmd", "load"}, {"scene", "Menu"}});  // the engine comes with the first scene
  Step(60);
  OpenLevel();
  const std::vector<std::string> buttons = Buttons();
  const std::set<std::string> first(buttons.begin(), buttons.end());
  for (const std::string& path : buttons) {
    OpenLevel();
    ++tapped;
    EXPECT_LE(TapsHeard(path), 1) << path;
    Step(90);
    if (world.ActiveScene().name != "GameHiddenObjects") continue;
    // the buttons this one brought up (the quit question, the popup), one tap deeper
    for (const std::string& next : Buttons()) {
      if (first.count(next)) continue;
      OpenLevel();
      Send({{"cmd", "tap"}, {"path", path}});
      Step(90);
      ++tapped;
      EXPECT_LE(TapsHeard(next), 1) << path << ", then " << next;
    }
  }

  WinLevel();
  int endButtons = 0;
  for (const std::string& path : Buttons()) {
    if (path.find("Screen_end") == std::string::npos) continue;
    WinLevel();
    ++endButtons;
    EXPECT_EQ(TapsHeard(path), 1) << path;  // every end-screen button sounds
  }
  EXPECT_GE(tapped, 8);
  EXPECT_EQ(endButtons, 5);
}

}  // namespace
