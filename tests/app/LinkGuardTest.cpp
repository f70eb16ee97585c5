#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalQuestion.h"
#include "kids/PLParentalSystem.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/input/PointerEventData.h"
#include "platform/io/DataFolder.h"
#include "platform/os/UrlOpener.h"
#include "platform/os/UrlOpenerCommands.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "promo/VGPromoPopup.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGRateUs.h"
#include "promo/VGSidebarItemBase.h"
#include "scenes/DemoScenes.h"
#include "scenes/GameScenes.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/InProcessGame.h"
#include "support/LoopbackServer.h"
#include "support/Tappables.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::Json;
using platform::UrlOpener;

namespace {

// generic_string uses forward slashes on each platform, as the lists of allowed files below do.
std::string Relative(const fs::path& p) { return fs::relative(p, PEEKLET_SOURCE_DIR).generic_string(); }

// Links leave the app only from the parental gate's correct answer: the browser is started only by
// the URL opener, the opener only with a pass, and the pass is made in one place of the gate.
TEST(LinkGuard, OnlyTheGateReachesTheUrlOpener) {
  // A file may match the pattern only if it is listed in allowed; an empty set forbids the pattern
  // throughout src.
  struct Rule {
    std::regex pattern;
    std::set<std::string> allowed;
  };
  const std::set<std::string> opener = {"src/platform/os/UrlOpener.h", "src/platform/os/UrlOpener.cpp"};
  const std::set<std::string> gate = {"src/platform/os/UrlOpener.h", "src/platform/os/UrlOpener.cpp",
                                      "src/kids/PLParentalSystem.cpp"};
  // The patterns search plain text, so they also match declarations and strings. The word boundary
  // keeps a name such as filesystem( from matching system(, while the exec pattern takes in forms
  // such as execl( and execvp(.
  const std::vector<std::pair<const char*, Rule>> rules = {
      {"SDL_OpenURL", {std::regex(R"(SDL_OpenURL)"), {"src/platform/os/UrlOpener.cpp"}}},
      {"UrlOpener::Open", {std::regex(R"(UrlOpener::Open\s*\()"), gate}},
      {"GatePass", {std::regex(R"(GatePass)"), gate}},
      {"UrlOpener::SetOpener", {std::regex(R"(SetOpener\s*\()"), opener}},
      {"a process or shell",
       {std::regex(R"(xdg-open|ShellExecute|\bpopen\s*\(|\bsystem\s*\(|\bexec[lv]p?e?\s*\(|posix_spawn)"),
        {}}},
  };
  std::map<std::string, int> passes;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(PEEKLET_SOURCE_DIR) / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path());
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A double slash right after a colon or a quote is kept, so that an address inside a string is
    // not cut off. The match takes in the character in front of the slashes, and $1 puts it back.
    text = std::regex_replace(text, std::regex(R"((^|[^:"])//[^\n]*)"), "$1");  // comments say nothing
    const std::string file = Relative(entry.path());
    for (const auto& [what, rule] : rules) {
      const bool uses = std::regex_search(text, rule.pattern);
      // Works in one direction only: a listed file does not have to use the name.
      EXPECT_TRUE(!uses || rule.allowed.count(file)) << file << " uses " << what;
    }
    if (file == "src/kids/PLParentalSystem.cpp") {
      // Counts variables of the type, not mentions of it: "UrlOpener::GatePass pass;" counts, a
      // reference parameter does not, because blanks must follow the type name.
      const std::regex pass(R"(UrlOpener::GatePass\s+\w+\s*;)");
      passes[file] = static_cast<int>(
          std::distance(std::sregex_iterator(text.begin(), text.end(), pass), std::sregex_iterator()));
    }
  }
  // A scan of the wrong or an almost empty folder would break no rule, so the number of files read
  // is checked as well.
  EXPECT_GT(files, 100);
  // If the file was moved or renamed, the map gives 0 here and the test fails too.
  EXPECT_EQ(passes["src/kids/PLParentalSystem.cpp"], 1);  // in the correct-answer handler only
}

// Every button of every scene, tapped through the automation interface without answering the
// gate: no link is ever asked for. Then one gated link, answered, shows the record works.
class EveryButton : public peeklet::test::InProcessGame<> {
 protected:
  void SetUp() override { OpenGame({.demoScenes = true, .urlCommands = true}); }

  void Open(const std::string& scene) {
    if (scene == "GameHiddenObjects")
      Send({{"cmd", "level"}, {"hog", "park"}, {"gameplay", "picture"}, {"level", 0}});
    else
      Send({{"cmd", "load"}, {"scene", scene}});
    Step(90);
  }
  Velgra::Peeklet::PLParentalSystem* Gate() const {
    auto* engine = Kibero::Core::KEngine::Instance();
    return engine ? engine->GetSystem<Velgra::Peeklet::PLParentalSystem>(false) : nullptr;
  }
  // Paths of the active objects that take pointer taps, the gate's own keys left out.
  std::vector<std::string> Buttons() {
    std::vector<std::string> paths;
    for (const platform::GameObject* go : testsupport::TappableObjects(world))
      if (!go->GetComponent<Velgra::Peeklet::PLParentalAnswer>()) paths.push_back(go->Path());
    return paths;
  }
  Json Urls() { return Send({{"cmd", "urls"}})["urls"]; }
  Velgra::Promo::VGPromoSystem* Promo() const {
    return Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Promo::VGPromoSystem>();
  }
  Velgra::Promo::VGPromoPopup* Popup() const { return Promo()->GetController<Velgra::Promo::VGPromoPopup>(); }
  Velgra::Promo::VGPromoSidebar* Sidebar() const {
    return Promo()->GetController<Velgra::Promo::VGPromoSidebar>();
  }
  Velgra::VGRateUs* RateUs() const {
    return Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>();
  }
  void WaitForPromo() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Promo()->Finished() && std::chrono::steady_clock::now() < deadline) Step(1);
    ASSERT_TRUE(Popup()->IsReady);
  }
  // The popup and the rate-us prompt come by themselves every few scene changes: put them away.
  void CloseOverlays() {
    if (Popup()->Active()) Popup()->Hide();
    RateUs()->Show(false);
    Step(40);
  }
};

TEST_F(EveryButton, NoLinkOpensWithoutACorrectGateAnswer) {
  int tapped = 0;
  // Taps path in a fresh state made by prepare, leaves any gate it opened unanswered.
  auto tapFresh = [&](const std::string& where, const std::function<void()>& prepare,
                      const std::string& path) {
    prepare();
    if (!Send({{"cmd", "tap"}, {"path", path}}).value("ok", false)) return;  // gone after the reload
    ++tapped;
    Step(90);
    if (auto* gate = Gate(); gate && gate->IsOpen()) {
      Send({{"cmd", "tap"}, {"path", scenes::engine_path::kGateClose}});
      Step(40);
    }
    EXPECT_TRUE(Urls().empty()) << where << ": " << path << " asked for a link without the gate";
    UrlOpener::ClearRequests();
  };

  Open("Splat");  // the engine comes with the first game scene
  WaitForPromo();
  for (const std::string& scene : world.SceneNames()) {
    auto fresh = [&] {
      Open(scene);
      CloseOverlays();
    };
    fresh();
    const std::vector<std::string> buttons = Buttons();
    const std::set<std::string> first(buttons.begin(), buttons.end());
    int second = 0;
    for (const std::string& path : buttons) {
      tapFresh(scene, fresh, path);
      // the buttons this one brought up in the same scene (another screen, a card), one tap deeper
      if (world.ActiveScene().name != scene) continue;
      for (const std::string& next : Buttons()) {
        if (first.count(next)) continue;
        ++second;
        tapFresh(
            scene + " after " + path,
            [&] {
              fresh();
              Send({{"cmd", "tap"}, {"path", path}});
              Step(90);
            },
            next);
      }
    }
    RecordProperty(scene, std::to_string(buttons.size()) + " + " + std::to_string(second));
  }
  // the promo popup and the rate-us prompt, each button from a fresh showing
  auto popupUp = [&] {
    CloseOverlays();
    Popup()->Show();
    Step(30);
  };
  popupUp();
  for (const std::string& path : Buttons()) tapFresh("promo popup", popupUp, path);
  auto rateUsUp = [&] {
    CloseOverlays();
    RateUs()->Show(true);
    Step(2);
  };
  rateUsUp();
  for (const std::string& path : Buttons()) tapFresh("rate us", rateUsUp, path);
  EXPECT_GE(tapped, 30);

  // the record does see links: a sidebar icon, answered through the gate
  Open("GameHiddenObjects");
  CloseOverlays();
  Sidebar()->Show();
  Step(2);
  ASSERT_FALSE(Sidebar()->Items().empty());
  ASSERT_TRUE(Send({{"cmd", "tap"}, {"path", Sidebar()->Items()[0]->gameObject()->Path()}})["ok"]);
  Step(40);
  auto* gate = Gate();
  ASSERT_TRUE(gate->IsOpen());
  EXPECT_TRUE(Urls().empty());
  for (int row = 0; row < 3; ++row) {
    for (auto* a : gate->CurrentQuestion()->CurrentAnswers())
      if (a->isCorrect) {
        ASSERT_TRUE(Send({{"cmd", "tap"}, {"path", a->gameObject()->Path()}})["ok"]);
        break;
      }
    Step(1);
  }
  const Json urls = Urls();
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_TRUE(urls[0]["throughGate"].get<bool>());
  EXPECT_EQ(urls[0]["scene"], "GameHiddenObjects");
}

}  // namespace
