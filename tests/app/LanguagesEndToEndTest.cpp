#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "hog/HogGameBarTextItem.h"
#include "kids/PLHogWordVoice.h"
#include "kids/PLParentalSystem.h"
#include "kids/PLSystem.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/io/DataFolder.h"
#include "platform/os/PreferredLocales.h"
#include "platform/os/UrlOpener.h"
#include "platform/os/UrlOpenerCommands.h"
#include "platform/scene/World.h"
#include "promo/VGRateUs.h"
#include "scenes/DemoScenes.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/InProcessGame.h"
#include "support/LoopbackServer.h"
#include "support/Tappables.h"
#include "support/TempFolder.h"
#include "util/NumberWords.h"
#include "util/Texts.h"

namespace {

using Json = nlohmann::json;
using platform::UrlOpener;

// The game in each of its languages, driven through the automation interface: a word level's bar
// and voice, the parental gate read and answered in that language, and screenshots of the main
// menu, the grown-ups' corner, a word level, the gate and the end screen (written to
// <build>/screenshots/languages/).
class Languages : public peeklet::test::InProcessGame<::testing::TestWithParam<std::string>> {
 protected:
  void SetUp() override {
    Kibero::Texts::SetForcedLanguage(GetParam());
    OpenGame({.width = 1920, .height = 1080, .demoScenes = true, .urlCommands = true});
    std::filesystem::create_directories(shots);
  }
  void TearDown() override {
    InProcessGame::TearDown();
    Kibero::Texts::Reset();
  }

  void Shot(const std::string& what) {
    EXPECT_TRUE(
        Send({{"cmd", "screenshot"}, {"file", (shots / (GetParam() + "_" + what + ".png")).string()}})["ok"]);
  }
  Kibero::Audio::KSfxManager& Sfx() {
    return *Kibero::Core::KEngine::Instance()
                ->GetSystem<Kibero::Audio::KAudioSystem>()
                ->GetManager<Kibero::Audio::KSfxManager>();
  }
  void CloseOverlays() {
    Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>()->Show(false);
    for (const platform::GameObject* go : testsupport::TappableObjects(world))
      if (go->Path().rfind("Engine/PromoPopup", 0) == 0 && go->Name() == "Close") {
        Send({{"cmd", "tap"}, {"path", go->Path()}});
        break;
      }
    Step(40);
  }
  std::string Path(const std::string& endsWith) {
    for (const platform::GameObject* go : testsupport::TappableObjects(world))
      if (go->Path().size() >= endsWith.size() &&
          go->Path().compare(go->Path().size() - endsWith.size(), endsWith.size(), endsWith) == 0)
        return go->Path();
    return {};
  }

  // Reads the gate's number in words, checks it is written in the language and taps its digits.
  void AnswerGate(const std::string& lang, const std::string& shot) {
    std::string question;
    for (int q = 0; q < 8 && question.empty(); ++q) {
      const Json words = Send(
          {{"cmd", "find"}, {"path", scenes::engine_path::kGateQuestion + std::to_string(q) + "/Words"}});
      if (words["found"] == true && words["object"]["active"] == true) question = words["object"]["text"];
    }
    ASSERT_FALSE(question.empty());
    int number = -1;
    for (int n = 100; n < 1000 && number < 0; ++n)
      if (Kibero::NumberWords::Of(n, lang) == question) number = n;
    ASSERT_GE(number, 0) << "'" << question << "' is no number in words in " << lang;
    if (lang != "en") {
      EXPECT_NE(question, Kibero::NumberWords::Of(number, "en"));
    }
    if (!shot.empty()) Shot(shot);
    const std::string digits = std::to_string(number);
    for (std::size_t d = 0; d < digits.size(); ++d) {
      const std::string key = "/Digit" + std::to_string(d + 1) + "/Key" + digits.substr(d, 1);
      ASSERT_TRUE(Send({{"cmd", "tap"}, {"path", Path(key)}})["ok"]) << key;
      Step(2);
    }
  }

  std::filesystem::path shots = std::filesystem::path(PEEKLET_BINARY_DIR) / "screenshots" / "languages";
};

TEST_P(Languages, BarVoiceGateAndScreensSpeakTheLanguage) {
  const std::string lang = GetParam();
  Send({{"cmd", "load"}, {"scene", "Menu"}});
  Step(240);
  CloseOverlays();
  EXPECT_EQ(Kibero::Texts::Language(), lang);
  EXPECT_EQ(Send({{"cmd", "state"}})["language"], lang);
  Shot("menu");

  // the grown-ups' corner, through the gate; its language row cycles the saved choice
  Send({{"cmd", "tap"}, {"path", scenes::menu_path::kGrownUps}});
  Step(30);
  AnswerGate(lang, "");
  Step(40);
  ASSERT_EQ(Send({{"cmd", "find"}, {"path", scenes::menu_path::kCorner}})["object"]["active"], true);
  auto* settings = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Peeklet::PLSystem>();
  const std::string row = std::string(scenes::menu_path::kCorner) + "/Rows/Language/BtnLanguage";
  EXPECT_EQ(settings->Language(), "");
  Shot("corner");
  Send({{"cmd", "tap"}, {"path", row}});
  Step(2);
  EXPECT_EQ(settings->Language(), "en");
  EXPECT_EQ(Send({{"cmd", "find"}, {"path", row + "/Label"}})["object"]["text"], "English");
  Send({{"cmd", "tap"}, {"path", row}});
  Step(2);
  EXPECT_EQ(settings->Language(), "es");
  EXPECT_EQ(Velgra::Peeklet::PLSystem::LoadSavedProgress().language, "es");
  EXPECT_EQ(Kibero::Texts::Language(), lang);  // from the next scene on

  // the level menu: the packs' cards carry their names in the language
  Send({{"cmd", "load"}, {"scene", "MenuHiddenObjects"}});
  Step(120);
  CloseOverlays();
  Shot("packs");

  // a word level: every word of the bar is the language's word for the object, said in it
  Send({{"cmd", "level"}, {"hog", "park"}, {"gameplay", "word"}, {"level", 0}});
  Step(120);
  CloseOverlays();
  const std::vector<Velgra::Hog::HogGameBarTextItem*> words =
      platform::FindComponents<Velgra::Hog::HogGameBarTextItem>(world.Find("Canvas"), false);
  ASSERT_FALSE(words.empty());
  int differ = 0;
  for (auto* w : words) {
    const std::string& name = w->Model().Name();
    EXPECT_EQ(w->txt->GetText(), Velgra::Hog::HogGameBarTextItem::Shown(Kibero::Texts::WordIn(lang, name)))
        << name;
    differ += Kibero::Texts::WordIn(lang, name) != Kibero::Texts::WordIn("en", name);
  }
  if (lang != "en") {
    EXPECT_GT(differ, 0);
  }
  // the level's first spoken prompt: the phrase, then the object's name, both in the language
  Step(240);
  std::vector<std::string> heard;
  for (const auto& p : Sfx().Played()) heard.push_back(p.name);
  const std::string local = lang == "en" ? "" : lang + "/";
  const auto phrase = std::find(heard.begin(), heard.end(), local + "phrases/find_the");
  ASSERT_NE(phrase, heard.end()) << lang;
  ASSERT_NE(phrase + 1, heard.end()) << lang;
  EXPECT_EQ(phrase[1].rfind(local + (lang == "en" ? "words/" : "named/"), 0), 0u) << phrase[1];
  Shot("word_level");
  ASSERT_TRUE(Send({{"cmd", "tap"}, {"path", words[0]->gameObject()->Path()}})["ok"]);
  Step(1);
  ASSERT_FALSE(Sfx().Played().empty());
  const std::string clip = local + Velgra::Peeklet::Hog::PLHogWordVoice::ClipId(words[0]->Model().Name());
  EXPECT_EQ(Sfx().Played().back().name, clip);

  // the gate, opened by the rate-us prompt's love answer, asks in the language's number words
  Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>()->Show(true);
  Step(30);
  Shot("rateus");
  const std::string love = Path("/Box/Love");
  ASSERT_FALSE(love.empty());
  Send({{"cmd", "tap"}, {"path", love}});
  Step(40);
  ASSERT_EQ(Send({{"cmd", "state"}})["showing"]["parentalGate"], true);
  AnswerGate(lang, "gate");
  const Json urls = Send({{"cmd", "urls"}})["urls"];
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_TRUE(urls[0]["throughGate"].get<bool>());
  Step(40);

  // the end screen after every object is found
  for (int taps = 0; taps < 40 && Send({{"cmd", "state"}})["level"]["over"] == false; ++taps) {
    const Json objects = Send({{"cmd", "objects"}})["objects"];
    for (const Json& o : objects)
      if (o["kind"] == "hiddenObject" && o.value("visible", false)) {
        Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
        break;
      }
    Step(3);
  }
  Step(120);
  EXPECT_EQ(Send({{"cmd", "state"}})["level"]["won"], true);
  Shot("end");
}

INSTANTIATE_TEST_SUITE_P(All, Languages, ::testing::Values("en", "es", "fr", "de"),
                         [](const auto& info) { return info.param; });

}  // namespace

namespace {

// Without --language: the grown-ups' choice is saved at once and used from the next scene on.
class LanguageChoice : public Languages {};

TEST_P(LanguageChoice, AChosenLanguageAppliesFromTheNextScene) {
  Send({{"cmd", "load"}, {"scene", "Menu"}});
  Step(120);
  CloseOverlays();
  const std::string device = Kibero::Texts::PickLanguage("", "", platform::PreferredLanguages());
  EXPECT_EQ(Kibero::Texts::Language(), device);
  const std::string chosen = device == "es" ? "fr" : "es";
  Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Peeklet::PLSystem>()->SetLanguage(chosen);
  Step(5);
  EXPECT_EQ(Kibero::Texts::Language(), device);  // this scene stays in its language
  const Json title = Send({{"cmd", "find"}, {"path", "Engine/ParentalGate/Box/Title"}});
  EXPECT_EQ(title["object"]["text"], Kibero::Texts::GetIn(device, "gate.title"));

  Send({{"cmd", "load"}, {"scene", "MenuHiddenObjects"}});
  Step(60);
  EXPECT_EQ(Kibero::Texts::Language(), chosen);
  // the engine's own boxes, built once, follow the change too (the gate was hidden meanwhile)
  Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Peeklet::PLParentalSystem>()->Show([] {});
  Step(2);
  EXPECT_EQ(Send({{"cmd", "find"}, {"path", "Engine/ParentalGate/Box/Title"}})["object"]["text"],
            Kibero::Texts::GetIn(chosen, "gate.title"));
  EXPECT_EQ(Velgra::Peeklet::PLSystem::LoadSavedProgress().language, chosen);
}

INSTANTIATE_TEST_SUITE_P(Device, LanguageChoice, ::testing::Values(""));

}  // namespace
