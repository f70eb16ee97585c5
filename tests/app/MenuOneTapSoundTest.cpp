#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogSystem.h"
#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalQuestion.h"
#include "kids/PLParentalSystem.h"
#include "kids/PLSystem.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/Raycaster.h"
#include "platform/io/DataFolder.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "promo/VGPromoPopup.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGRateUs.h"
#include "scenes/GameScenes.h"
#include "support/InProcessGame.h"
#include "support/LoopbackServer.h"
#include "support/Tappables.h"
#include "support/TempFolder.h"
#include "ui/CommonUtils.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGButton.h"

namespace {

using Json = nlohmann::json;
using Heard = std::map<std::string, int>;  // clip -> times it started

// What one tap plays is heard within a quarter of a second; what comes later (a card's ding, the
// gate's second voice) is a follow-up, not the tap.
constexpr int kHeardFrames = 15;

std::string Describe(const Heard& heard) {
  std::string s;
  for (const auto& [clip, n] : heard) s += (s.empty() ? "" : ", ") + clip + " x" + std::to_string(n);
  return s.empty() ? "nothing" : s;
}

// Every button of the main menu, the mini-game choice, the level menu's screens, the promo sidebar
// and popup, the rate-us prompt and the parental gate, tapped through real pointer events from a
// fresh state: each tap is heard as one "tap", not two over each other.
class MenuOneTapSound : public peeklet::test::InProcessGame<> {
 protected:
  void SetUp() override { OpenGame({}); }

  Kibero::Core::KEngine& Engine() { return *Kibero::Core::KEngine::Instance(); }
  Kibero::Audio::KSfxManager& Sfx() {
    return *Engine().GetSystem<Kibero::Audio::KAudioSystem>()->GetManager<Kibero::Audio::KSfxManager>();
  }
  Velgra::Peeklet::PLParentalSystem& Gate() {
    return *Engine().GetSystem<Velgra::Peeklet::PLParentalSystem>();
  }
  Velgra::Promo::VGPromoSystem& Promo() { return *Engine().GetSystem<Velgra::Promo::VGPromoSystem>(); }
  Velgra::Promo::VGPromoPopup& Popup() { return *Promo().GetController<Velgra::Promo::VGPromoPopup>(); }
  Velgra::VGRateUs& RateUs() { return *Engine().GetSystem<Velgra::VGRateUs>(); }
  Velgra::VGAlertSystem& Alert() { return *Engine().GetSystem<Velgra::VGAlertSystem>(); }

  void WaitForPromo() {
    for (int i = 0; i < 20000 && !Promo().Finished(); ++i) app.StepFrames(1, 0.0002f);
    ASSERT_TRUE(Popup().IsReady);
    Step(10);  // the sidebar's pictures
  }
  // A fresh scene: nothing selected, sound on, no gate, popup or prompt up, the entrance over.
  // Lets a scene change the last tap asked for happen, closing the test ad a level brings.
  void Settle() { testsupport::SettleScene(session); }
  void Open(const std::string& scene) {
    Settle();
    Put(Gate().IsOpen(), [&] { Gate().Hide(); });
    Engine().GetSystem<Velgra::Peeklet::PLHogSystem>()->ClearSelected();
    auto* kids = Engine().GetSystem<Velgra::Peeklet::PLSystem>();
    kids->SetIsSfxOn(true);
    kids->SetIsBgmOn(true);
    Send({{"cmd", "load"}, {"scene", scene}});
    Step(150);  // the main menu's buttons have risen; the level menu's screen has faded in
    Put(Popup().Active(), [&] { Popup().Hide(); });
    Put(Alert().IsShowing(), [&] { Alert().Hide(); });
    Put(RateUs().IsShowing(), [&] { RateUs().Show(false); });
  }
  void Put(bool up, const std::function<void()>& away) {
    if (!up) return;
    away();
    Step(40);
  }

  bool TakesTaps(const platform::GameObject* go) {
    auto* button = go->GetComponent<Velgra::VGButton>();
    return !button || button->Interactable();  // a faded button ignores taps, by design
  }
  // The active objects that take pointer taps, in hierarchy order.
  std::vector<platform::GameObject*> Tappables() {
    std::vector<platform::GameObject*> out;
    for (platform::GameObject* go : testsupport::TappableObjects(world))
      if (TakesTaps(go) && !go->GetComponent<platform::ScrollView>()) out.push_back(go);
    return out;
  }
  // Names of the buttons on show: the path, and which of the objects on that path (cloned cards
  // share one).
  std::vector<std::string> Buttons() {
    std::vector<std::string> ids;
    std::map<std::string, int> seen;
    for (platform::GameObject* go : Tappables())
      ids.push_back(go->Path() + "#" + std::to_string(seen[go->Path()]++));
    return ids;
  }
  // The gate asks one of its questions at random: a key is found by its place in the question
  // on show.
  platform::GameObject* Button(std::string id) {
    if (auto* q = Gate().CurrentQuestion())
      id = std::regex_replace(id, std::regex(R"(/Question\d+/)"), "/" + q->gameObject()->Name() + "/");
    std::map<std::string, int> seen;
    for (platform::GameObject* go : Tappables())
      if (go->Path() + "#" + std::to_string(seen[go->Path()]++) == id) return go;
    return nullptr;
  }
  // A point of go that a tap reaches go at (the topmost widget there is go or inside it): its
  // centre, or else the first of a grid over it (a backdrop under a box).
  std::optional<platform::Vec2> TapPoint(const platform::GameObject* go) {
    auto rect = app.ScreenRectOf(go);
    if (!rect) return std::nullopt;
    auto reaches = [&](platform::Vec2 p) {
      auto hits = platform::RaycastAll(world, p);
      for (const platform::GameObject* o = hits.empty() ? nullptr : hits.front().object; o; o = o->Parent())
        if (o == go) return true;
      return false;
    };
    if (reaches(rect->Center())) return rect->Center();
    for (int i = 1; i < 8; ++i)
      for (int j = 1; j < 8; ++j) {
        const platform::Vec2 p(rect->x + rect->width * i / 8, rect->y + rect->height * j / 8);
        if (reaches(p)) return p;
      }
    return std::nullopt;
  }
  // A card of a list that runs past the screen's edge is dragged into view first, as a child would.
  void BringIntoView(const platform::GameObject* go) {
    auto* list = go->GetComponentInParent<platform::ScrollView>();
    auto view = list ? app.ScreenRectOf(list->gameObject()) : std::nullopt;
    for (int tries = 0; view && tries < 4; ++tries) {
      auto rect = app.ScreenRectOf(go);
      if (!rect || (rect->x >= view->x && rect->xMax() <= view->xMax())) return;
      const platform::Vec2 from = view->Center();
      const float dx = std::clamp(view->Center().x - rect->Center().x, -view->width / 3, view->width / 3);
      app.Drag(from, {from.x + dx, from.y}, 30, 1.0f / 60);
      Step(120);  // the glide and the bounce at the list's end are over
    }
  }
  void Tap(const std::string& id) {
    platform::GameObject* go = Button(id);
    ASSERT_TRUE(go) << id << " is not on show";
    BringIntoView(go);
    auto p = TapPoint(go);
    ASSERT_TRUE(p) << id << " is covered or off the screen";
    app.Tap(*p);
  }

  // Taps a button with no sound playing and counts the sounds that start in the next frames.
  Heard TapHeard(const std::string& id) {
    Sfx().StopAllAudio();
    Step(1);
    Tap(id);
    Heard heard;
    std::set<const Kibero::Audio::KSound*> before;
    for (int i = 0; i < kHeardFrames; ++i) {
      Step(1);
      std::set<const Kibero::Audio::KSound*> now;
      for (auto* voice : Sfx().CurrentPlaying())
        if (voice->IsPlaying()) {
          now.insert(voice);
          if (!before.count(voice)) ++heard[voice->AudioName()];
        }
      before = std::move(now);
    }
    ++tapped;
    return heard;
  }
  // One "tap" and no clip twice. Two taps say otherwise, as their parts of the game do: back from
  // the first level goes nowhere and says nothing, and a wrong key of the gate is answered by the
  // wrong-answer voice alone.
  void ExpectHeardOnce(const std::string& id, const std::string& where) {
    platform::GameObject* go = Button(id);
    ASSERT_TRUE(go) << where << id << " is not on show";
    const bool firstLevel = id.find("SelectGameplay/BtnPrev") != std::string::npos &&
                            Engine().GetSystem<Velgra::Peeklet::PLHogSystem>()->SelectedLevelIndex() <= 0;
    auto* key = go->GetComponent<Velgra::Peeklet::PLParentalAnswer>();
    const Heard heard = TapHeard(id);
    const std::string expected = firstLevel ? "nothing" : key && !key->isCorrect ? "uh_oh x1" : "";
    if (!expected.empty()) {
      EXPECT_EQ(Describe(heard), expected) << where << id;
      return;
    }
    for (const auto& [clip, n] : heard) EXPECT_EQ(n, 1) << where << id << ": " << Describe(heard);
    EXPECT_EQ(heard.count("tap") ? heard.at("tap") : 0, 1) << where << id << ": " << Describe(heard);
  }

  // Every button of scene from a fresh state, and once each button that those bring up (another
  // screen, the gate, a card), tapped after the one that brought it.
  void WalkScene(const std::string& scene) {
    Open(scene);
    const std::vector<std::string> buttons = Buttons();
    const std::set<std::string> first(buttons.begin(), buttons.end());
    std::set<std::string> walked;
    for (const std::string& id : buttons) {
      Open(scene);
      ExpectHeardOnce(id, scene + ": ");
      Step(180);  // what it brought up has come in (the cards' entrance ends with a ding)
      if (world.ActiveScene().name != scene) continue;
      for (const std::string& next : Buttons()) {
        // the gate shows one question of several: its keys are walked on the first one shown
        const std::string kind = std::regex_replace(next, std::regex(R"(Question\d+)"), "Question");
        if (first.count(next) || !walked.insert(kind).second) continue;
        Open(scene);
        Tap(id);
        Step(180);
        ExpectHeardOnce(next, scene + ": " + id + ", then ");
      }
    }
    EXPECT_GE(walked.size(), 3u) << scene;
  }

  int tapped = 0;
};

TEST_F(MenuOneTapSound, EveryMenuButtonAndWhatItBringsUpIsHeardOnce) {
  Send({{"cmd", "load"}, {"scene", "Menu"}});  // the engine comes with the first scene
  Step(2);
  WaitForPromo();
  WalkScene("Menu");
  WalkScene("MenuHiddenObjects");
  EXPECT_GE(tapped, 30);
}

// The level browser's and the bonus grid's arrows away from the first level and page, where
// each one moves.
TEST_F(MenuOneTapSound, ArrowsAreHeardOnceBetweenTheEnds) {
  Send({{"cmd", "load"}, {"scene", "Menu"}});
  Step(2);
  Open("MenuHiddenObjects");
  Tap("Canvas/Screens/SelectHog/Packs/Content/Pack_park#0");
  Step(180);
  ExpectHeardOnce("Canvas/Screens/SelectGameplay/BtnNext#0", "");
  ExpectHeardOnce("Canvas/Screens/SelectGameplay/BtnNext#0", "");
  ExpectHeardOnce("Canvas/Screens/SelectGameplay/BtnPrev#0", "");
  EXPECT_EQ(Engine().GetSystem<Velgra::Peeklet::PLHogSystem>()->SelectedLevelIndex(), 1);

  Open("MenuHiddenObjects");
  Tap("Canvas/Screens/SelectHog/Packs/Content/Bonus#0");
  Step(60);
  ExpectHeardOnce("Canvas/Screens/SelectBonus/BtnNext#0", "");
  Step(30);
  ExpectHeardOnce("Canvas/Screens/SelectBonus/BtnPrev#0", "");
  EXPECT_FALSE(Button("Canvas/Screens/SelectBonus/BtnPrev#0")) << "back on the first page, faded";
}

// The promo popup's, the rate-us prompt's and the download alert's buttons from a fresh showing
// (the gate that the links bring up is heard within the same tap), and the gate answered right key
// by key.
TEST_F(MenuOneTapSound, PopupRateUsAlertAndGateAnswerAreHeardOnce) {
  Send({{"cmd", "load"}, {"scene", "Menu"}});
  Step(2);
  WaitForPromo();
  Open("MenuHiddenObjects");
  const std::vector<std::string> scene = Buttons();
  const std::set<std::string> under(scene.begin(), scene.end());
  int gated = 0;
  for (const auto& [what, show] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"popup", [&] { Popup().Show(); }},
           {"rate us", [&] { RateUs().Show(true); }},
           {"download alert", [&] { Velgra::CommonUtils::SomethingWentWrong(&Alert()); }}}) {
    Open("MenuHiddenObjects");
    show();
    Step(30);
    std::vector<std::string> own;
    for (const std::string& id : Buttons())
      if (!under.count(id)) own.push_back(id);
    EXPECT_GE(own.size(), 2u) << what;
    for (const std::string& id : own) {
      Open("MenuHiddenObjects");
      show();
      Step(30);
      ExpectHeardOnce(id, what + ": ");
      gated += Gate().IsOpen();
    }
  }
  EXPECT_EQ(gated, 3);  // the popup's picture and button, the love answer

  Open("Menu");
  Tap("Canvas/Screens/Screen_main/Buttons/BtnMoreGames#0");
  Step(40);
  auto* q = Gate().CurrentQuestion();
  ASSERT_TRUE(q);
  const int rows = static_cast<int>(q->steps.size());
  for (int row = 0; row < rows; ++row) {
    Velgra::Peeklet::PLParentalAnswer* right = nullptr;
    for (auto* a : q->CurrentAnswers())
      if (a->isCorrect) right = a;
    ASSERT_TRUE(right);
    std::string id;
    for (const std::string& b : Buttons())
      if (Button(b) == right->gameObject()) id = b;
    ExpectHeardOnce(id, "gate row " + std::to_string(row) + ": ");
  }
  Step(40);
  EXPECT_FALSE(Gate().IsOpen());
  EXPECT_EQ(platform::UrlOpener::Requests().size(), 1u);
}

}  // namespace
