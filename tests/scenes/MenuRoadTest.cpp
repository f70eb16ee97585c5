#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/GameModel.h"
#include "kids/PLClockBadge.h"
#include "kids/PLHogMenuBonusItem.h"
#include "kids/PLHogMenuGameplayItem.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogMenuSelectBonus.h"
#include "kids/PLHogMenuSelectGameplay.h"
#include "kids/PLHogMenuSelectHog.h"
#include "kids/PLSystem.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/Text.h"
#include "scenes/MenuFixture.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGLoader.h"
#include "util/Texts.h"

namespace fs = std::filesystem;
using namespace Velgra::Peeklet;

namespace peeklet::test {
namespace {

class MenuRoadTest : public MenuFixture {
 protected:
  PLHogMenuSelectHog* Packs() { return world.FindAll<PLHogMenuSelectHog>().front(); }
  PLHogMenuSelectGameplay* Levels() { return world.FindAll<PLHogMenuSelectGameplay>().front(); }
  PLHogMenuSelectBonus* Bonus() { return world.FindAll<PLHogMenuSelectBonus>().front(); }
  PLHogMenuHogItem* Pack(const std::string& id) {
    for (auto& item : Packs()->Items())
      if (item && item->Model && item->Model->id == id) return item.Get();
    return nullptr;
  }
  PLHogMenuGameplayItem* Card(const std::string& mode) {
    for (auto& card : Levels()->items)
      if (card && card->id == mode) return card.Get();
    return nullptr;
  }
  std::string Selected() {
    auto* hs = Hog();
    std::string s = hs->SelectedHog() ? hs->SelectedHog()->id : "-";
    s += "/" + (hs->SelectedGame() ? hs->SelectedGame()->mode : std::string("-"));
    s += "/" + (hs->SelectedGameplay() ? hs->SelectedGameplay()->mode : std::string("-"));
    return s + "/" + std::to_string(hs->SelectedLevelIndex());
  }
  // Taps a pack (scrolling the list to it is the player's job; here it is on screen or reached
  // by tapping the items in order) and waits for the level browser.
  void OpenPack(const std::string& id) {
    ScrollTo(Pack(id)->gameObject());
    Tap(Pack(id));
    ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_gameplay"; })) << ShownScreen();
  }
  // Drags the pack list (as a finger does) until the object is within the list's viewport.
  void ScrollTo(const platform::GameObject* go) {
    const auto view = app.ScreenRectOf(Packs()->root->gameObject()->Parent());
    for (int i = 0; i < 12; ++i) {
      const auto r = app.ScreenRectOf(go);
      if (r->xMin() >= view->xMin() && r->xMax() <= view->xMax()) return;
      const float y = view->Center().y, dx = r->Center().x > view->Center().x ? -300.0f : 300.0f;
      app.Drag({view->Center().x, y}, {view->Center().x + dx, y}, 10, kDt);
      Step(90);  // the list glides to rest
    }
  }
  // Taps a button of the level browser and waits for a picture it may fetch.
  void TapButton(const std::string& name) {
    Tap(Levels()->gameObject()->Find(name));
    Step(2);
    ASSERT_TRUE(StepUntilServed([&] { return !Hog()->IsWaitingForBg() && !Loader()->IsShown(); }));
  }
  // Writes the frame when PEEKLET_SHOTS names a folder (the developer's look).
  void Shot(const std::string& what) {
    if (const char* dir = std::getenv("PEEKLET_SHOTS"))
      app.SaveScreenshot((fs::path(dir) / (what + ".png")).string());
  }
  std::string Banner() {
    auto sprite = Levels()->imgBanner->GetSprite();
    return sprite ? fs::path(sprite->Name()).stem().string() : "";
  }
};

// Menu -> packs -> a pack -> browse -> a card -> the level -> back on that level -> home.
TEST_F(MenuRoadTest, RoadOfOneLevelKeepsTheSelectionAtEveryStep) {
  ServeCdn();
  Boot();
  OpenLevelMenu();
  EXPECT_EQ(Hog()->SelectedCategory()->id, "normal");
  EXPECT_EQ(Packs()->Items().size(), 7u);  // six built in, "space" from the server's patch

  OpenPack("park");
  EXPECT_EQ(Selected(), "park/normal/picture/0");
  EXPECT_EQ(Banner(), "park_1");
  EXPECT_TRUE(LevelMenu()->bgImg->GetTexture());

  TapButton("BtnNext");
  TapButton("BtnNext");
  EXPECT_EQ(Selected(), "park/normal/picture/2");
  EXPECT_EQ(Banner(), "park_3");
  TapButton("BtnPrev");
  EXPECT_EQ(Selected(), "park/normal/picture/1");

  Step(120);  // the cards rise into place
  Tap(Card("word"));
  ASSERT_TRUE(WaitScene("GameHiddenObjects"));
  EXPECT_EQ(Selected(), "park/normal/word/1");
  ASSERT_TRUE(Hog()->SelectedLevel());
  EXPECT_EQ(Hog()->SelectedLevel()->name, "park_2");

  // the level hands the player back: the browser reopens on the same pack and level
  world.LoadScene("MenuHiddenObjects");
  ASSERT_TRUE(WaitScene("MenuHiddenObjects"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_gameplay"; }));
  EXPECT_EQ(Selected(), "park/normal/word/1");
  EXPECT_EQ(Banner(), "park_2");

  Tap(scenes::hog_menu_path::kHome);
  ASSERT_TRUE(WaitScene("Menu"));
  EXPECT_EQ(Selected(), "-/-/-/-1");
  EXPECT_FALSE(Hog()->SelectedCategory());
}

// A level index left from a longer pack never indexes past the end of a shorter one.
TEST_F(MenuRoadTest, StaleLevelIndexIsClampedAndNextStopsAtTheLastLevel) {
  ServeCdn();
  Boot();
  OpenLevelMenu();
  OpenPack("park");  // seven levels with the server's patch
  for (int i = 0; i < 6; ++i) TapButton("BtnNext");
  EXPECT_EQ(Selected(), "park/normal/picture/6");
  TapButton("BtnNext");  // the last one: nothing more
  EXPECT_EQ(Selected(), "park/normal/picture/6");

  Tap(Levels()->gameObject()->Find("BtnBack"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
  OpenPack("kitchen");  // five levels
  EXPECT_EQ(Selected(), "kitchen/normal/picture/0");
  for (int i = 0; i < 6; ++i) TapButton("BtnNext");
  EXPECT_EQ(Selected(), "kitchen/normal/picture/4");
  EXPECT_EQ(Banner(), "kitchen_5");

  // an index beyond the pack (left by anything else) is brought back when the screen shows
  Hog()->SetSelectedLevelIndex(6);
  Levels()->TrySetBg("picture");
  EXPECT_EQ(Selected(), "kitchen/normal/picture/4");
  Step(120);
  Hog()->SetSelectedLevelIndex(9);
  Tap(Card("challenge"));
  ASSERT_TRUE(WaitScene("GameHiddenObjects"));
  EXPECT_EQ(Selected(), "kitchen/normal/challenge/4");
}

// Returning from the pack it came from keeps the level; tapping the same pack again keeps it too.
TEST_F(MenuRoadTest, SamePackKeepsItsLevelAnotherPackStartsAtItsFirst) {
  Offline();
  Boot();
  OpenLevelMenu();
  OpenPack("beach");
  TapButton("BtnNext");
  TapButton("BtnNext");
  Tap(Levels()->gameObject()->Find("BtnBack"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
  OpenPack("beach");
  EXPECT_EQ(Selected(), "beach/normal/picture/2");
  Tap(Levels()->gameObject()->Find("BtnBack"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
  OpenPack("farm");
  EXPECT_EQ(Selected(), "farm/normal/picture/0");
}

TEST_F(MenuRoadTest, BonusPagesStopAtBothEndsAndReopenOnTheLevelsPage) {
  Offline();
  Boot();
  OpenLevelMenu();
  ScrollTo(Packs()->root->gameObject()->Find("Bonus"));
  Tap(Packs()->root->gameObject()->Find("Bonus"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_bonus"; }));
  auto* bonus = Bonus();
  EXPECT_EQ(Selected(), "bonus/bonus/bonus/0");
  EXPECT_EQ(bonus->CurStartIdx(), 0);
  EXPECT_FALSE(bonus->btnPrev->Interactable());
  EXPECT_TRUE(bonus->btnNext->Interactable());

  Tap(bonus->btnNext.Get());
  EXPECT_EQ(bonus->CurStartIdx(), 4);
  EXPECT_TRUE(bonus->btnPrev->Interactable());
  EXPECT_FALSE(bonus->btnNext->Interactable());
  bonus->Next();  // past the last page: nothing
  EXPECT_EQ(bonus->CurStartIdx(), 4);
  EXPECT_EQ(bonus->items[0]->LevelIdx, 4);

  Tap(bonus->items[2].Get());  // level 7
  ASSERT_TRUE(WaitScene("GameHiddenObjects"));
  EXPECT_EQ(Selected(), "bonus/bonus/bonus/6");
  world.LoadScene("MenuHiddenObjects");
  ASSERT_TRUE(WaitScene("MenuHiddenObjects"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_bonus"; }));
  EXPECT_EQ(Bonus()->CurStartIdx(), 4);

  Tap(Bonus()->btnPrev.Get());
  EXPECT_EQ(Bonus()->CurStartIdx(), 0);
  Bonus()->Back();
  EXPECT_EQ(Bonus()->CurStartIdx(), 0);
}

// A card whose levels run against a clock says so with a clock badge: the timed pack, its
// gameplay cards and every bonus card; none once the grown-ups play without a clock.
TEST_F(MenuRoadTest, TimedCardsCarryAClockUnlessPlayedWithoutOne) {
  Offline();
  Boot();
  for (bool clockOff : {false, true}) {
    SCOPED_TRACE(clockOff ? "without a clock" : "with the clock");
    Kibero::Core::KEngine::Instance()->GetSystem<PLSystem>()->SetPlayWithoutClock(clockOff);
    if (clockOff) {
      Tap(scenes::hog_menu_path::kHome);
      ASSERT_TRUE(WaitScene("Menu"));
    }
    OpenLevelMenu();
    auto clock = [](const platform::Component* card) {
      const auto* badge = card->GetComponentInChildren<PLClockBadge>();
      return badge && badge->Shows();
    };
    for (auto& item : Packs()->Items())
      EXPECT_EQ(clock(item.Get()), !clockOff && item->Model->id == "traditional") << item->Model->id;
    auto* bonusCard = Packs()->root->gameObject()->Find("Bonus");
    EXPECT_EQ(bonusCard->GetComponent<PLClockBadge>()->Shows(), !clockOff);
    if (!clockOff) {
      ScrollTo(Pack("traditional")->gameObject());
      Shot("clock_badge_packs");
    }

    OpenPack("traditional");
    Step(120);
    for (auto& card : Levels()->items) EXPECT_EQ(clock(card.Get()), !clockOff) << card->id;
    if (!clockOff) Shot("clock_badge_gameplay");
    Tap(Levels()->gameObject()->Find("BtnBack"));
    ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
    OpenPack("park");
    Step(120);
    for (auto& card : Levels()->items) EXPECT_FALSE(clock(card.Get())) << card->id;

    Tap(Levels()->gameObject()->Find("BtnBack"));
    ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
    ScrollTo(bonusCard);
    Tap(bonusCard);
    ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_bonus"; }));
    for (auto& slot : Bonus()->items) EXPECT_EQ(clock(slot.Get()), !clockOff);
  }
}

// The gameplay cards' pictures have the modes' English names drawn in them; another language
// covers them with its own names, read from its own table (not the English fallback).
TEST_F(MenuRoadTest, GameplayCardsNameTheirModeInTheLanguage) {
  Offline();
  Boot();
  for (const std::string& lang : Kibero::Texts::Languages()) {
    SCOPED_TRACE(lang);
    Kibero::Texts::SetForcedLanguage(lang);
    ASSERT_TRUE(world.LoadSceneNow("MenuHiddenObjects"));
    Step(2);
    ASSERT_FALSE(Levels()->items.empty());
    for (auto& card : Levels()->items) {
      const platform::GameObject* name = card->gameObject()->Find("Name/Text");
      if (lang == Kibero::Texts::kEnglish) {
        EXPECT_EQ(name, nullptr) << card->id;
        continue;
      }
      ASSERT_NE(name, nullptr) << card->id;
      EXPECT_TRUE(Kibero::Texts::Has(lang, "mode." + card->id)) << card->id;
      EXPECT_EQ(name->GetComponent<platform::Text>()->GetText(),
                Kibero::Texts::GetIn(lang, "mode." + card->id));
    }
  }
  Kibero::Texts::Reset();
}

// A last page that is not full: its empty slots hide and Next cannot run past the end.
TEST_F(MenuRoadTest, BonusPagingWithAPartLastPage) {
  Offline();
  Boot();
  OpenLevelMenu();
  auto* bonus = Bonus();
  bonus->thumbnails.resize(6);
  ScrollTo(Packs()->root->gameObject()->Find("Bonus"));
  Tap(Packs()->root->gameObject()->Find("Bonus"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_bonus"; }));
  bonus->Next();
  EXPECT_EQ(bonus->CurStartIdx(), 4);
  EXPECT_TRUE(bonus->items[1]->gameObject()->ActiveSelf());
  EXPECT_FALSE(bonus->items[2]->gameObject()->ActiveSelf());
  EXPECT_FALSE(bonus->btnNext->Interactable());
  bonus->Next();
  EXPECT_EQ(bonus->CurStartIdx(), 4);
}

TEST_F(MenuRoadTest, ThumbnailsBuiltInDownloadedAndFromTheDataFolder) {
  ServeCdn();
  Boot();
  OpenLevelMenu();
  EXPECT_TRUE(Pack("park")->Sprite());
  // "space" comes with the server's patch; its thumbnail is fetched into the data folder
  ASSERT_TRUE(Pack("space"));
  ASSERT_TRUE(StepUntilServed([&] { return Pack("space")->Sprite() != nullptr; }));
  EXPECT_TRUE(StepUntilServed([&] { return fs::exists(Temp() / "data" / "thumb_space.jpg"); }));
}

TEST_F(MenuRoadTest, ThumbnailAlreadyInTheDataFolderShowsWithoutTheServer) {
  // a first run with the server leaves the patch merged into progress and the picture on disk
  fs::create_directories(Temp() / "data");
  fs::copy_file(fs::path(PEEKLET_SOURCE_DIR) / "cdn/peeklet/thumbnails/thumb_space.jpg",
                Temp() / "data" / "thumb_space.jpg");
  ServeCdn("/peeklet/thumbnails/");  // thumbnails are not served: only the disk has it
  Boot();
  OpenLevelMenu();
  ASSERT_TRUE(Pack("space"));
  EXPECT_TRUE(Pack("space")->Sprite());
}

TEST_F(MenuRoadTest, MenuWaitsForTheCatalogueOfASlowServer) {
  ServeCdn();
  Hold(true);
  Boot();
  Step(150);
  Tap(scenes::menu_path::kPlay);
  ASSERT_TRUE(WaitScene("MenuHiddenObjects"));
  Step(60);
  EXPECT_FALSE(Hog()->HasInit.Value());
  EXPECT_EQ(ShownScreen(), "");  // no screen until the catalogue is ready
  Hold(false);
  ASSERT_TRUE(StepUntilServed([&] { return Hog()->HasInit.Value(); }));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
  EXPECT_EQ(Packs()->Items().size(), 7u);
}

TEST_F(MenuRoadTest, OfflineShowsTheBuiltInPacks) {
  Offline();
  Boot();
  OpenLevelMenu();
  EXPECT_EQ(Packs()->Items().size(), 6u);
  EXPECT_FALSE(Pack("space"));
}

// A download blocks taps behind the busy indicator; a failed one shows the alert and the menu
// stays usable.
TEST_F(MenuRoadTest, FailedDownloadShowsTheAlertAndLeavesTheMenuUsable) {
  ServeCdn("/peeklet/backgrounds/");
  Boot();
  OpenLevelMenu();
  auto* loader = Loader();
  auto* alert = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGAlertSystem>();
  ScrollTo(Pack("space")->gameObject());
  Tap(Pack("space"));  // its pictures are on the server only
  ASSERT_TRUE(StepUntilServed([&] { return alert->CurrentShowOptions().has_value(); }));
  EXPECT_EQ(ShownScreen(), "select_hog");
  EXPECT_FALSE(loader->IsShown());
  Step(60);           // the box has popped up
  app.Tap({40, 40});  // the player taps the dimmed backdrop beside the box
  Step(30);
  EXPECT_FALSE(alert->gameObject()->ActiveInHierarchy());
  OpenPack("toyroom");
  EXPECT_EQ(Selected(), "toyroom/normal/picture/0");
}

TEST_F(MenuRoadTest, TapsAreBlockedWhileAPictureDownloads) {
  ServeCdn();
  Boot();
  OpenLevelMenu();
  // from here the server holds its answers
  Hold(true);
  ScrollTo(Pack("space")->gameObject());
  Tap(Pack("space"));
  auto* loader = Loader();
  ASSERT_TRUE(StepUntil([&] { return loader->IsShown(); }));
  Tap(Pack("park"));  // lands on the blocker
  Step(30);
  EXPECT_EQ(ShownScreen(), "select_hog");
  EXPECT_EQ(Hog()->SelectedHog()->id, "space");
  Hold(false);
  ASSERT_TRUE(StepUntilServed([&] { return Hog()->SelectedLevel() && !Hog()->IsWaitingForBg(); }));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_gameplay"; }));
  EXPECT_EQ(Selected(), "space/normal/picture/0");
}

// A picture that arrives after the menu is gone changes nothing.
TEST_F(MenuRoadTest, LatePictureAfterLeavingTheMenuIsIgnored) {
  ServeCdn();
  Boot();
  OpenLevelMenu();
  Hold(true);
  ScrollTo(Pack("space")->gameObject());
  Tap(Pack("space"));
  Step(5);
  world.LoadScene("Menu");
  ASSERT_TRUE(WaitScene("Menu"));
  Hold(false);
  Step(120);
  EXPECT_EQ(world.ActiveScene().name, "Menu");
}

}  // namespace
}  // namespace peeklet::test
