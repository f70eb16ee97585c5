/*
 * Checks a hidden-object level from the small rules up to whole rounds of play. The first test
 * calls formatting, fitting and naming functions directly with tables of inputs. The next three
 * select a level through LevelFixture, load it, tap what is on screen and read the result from the
 * popup, the sound manager, the kids' system or the log. The last one walks the whole catalogue
 * and needs no loaded level. Selection has to come before Load, and a Step after a tap on a screen
 * point gives the game a frame to react.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameBarCreator.h"
#include "hog/HogGameBarText.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "kids/PLHogGameBar.h"
#include "kids/PLHogGameBarItem.h"
#include "kids/PLHogGameHud.h"
#include "kids/PLHogGamePopup.h"
#include "kids/PLHogWordVoice.h"
#include "kids/PLSystem.h"
#include "platform/base/Log.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/res/Resources.h"
#include "support/LevelFixture.h"
#include "util/Texts.h"

using namespace Velgra::Peeklet::Hog;
using peeklet::test::LevelFixture;
using Velgra::Hog::HogGameBarCreator;
using Velgra::Hog::HogGameBarText;
using Velgra::Hog::HogGameController;
using Velgra::Hog::HogGameObject;

namespace {

// Looks the manager up anew on each call and dereferences it unchecked, so the engine and its
// audio system must exist; the tests build their LevelFixture first.
Kibero::Audio::KSfxManager& Sfx() {
  return *Kibero::Core::KEngine::Instance()
              ->GetSystem<Kibero::Audio::KAudioSystem>()
              ->GetManager<Kibero::Audio::KSfxManager>();
}

TEST(PLHogLevelTest, SmallRulesOfTheHudBarAndPopup) {
  // Seconds are padded to two digits and hours are dropped: 3725 s is 1 h 2 min 5 s and shows as
  // "2:05".
  struct Time {
    int seconds;
    const char* text;
  } times[] = {{360, "6:00"}, {59, "0:59"}, {0, "0:00"}, {61, "1:01"}, {3725, "2:05"}};
  for (auto t : times) EXPECT_EQ(PLHogGameHud::FormatTime(t.seconds), t.text) << t.seconds;

  // The longer side is brought down to 50 and the other keeps the proportion: 200x100 scales by
  // 50/200 to 50x25, 100x400 by 50/400 to 12.5x50. A smaller picture is not enlarged, and an empty
  // size must come back as zero rather than as a division by zero.
  struct Fit {
    platform::Vec2 size, expected;
  } fits[] = {{{200, 100}, {50, 25}}, {{40, 30}, {40, 30}}, {{100, 400}, {12.5f, 50}}, {{0, 0}, {0, 0}}};
  for (auto f : fits) {
    platform::Vec2 got = PLHogGameBarItem::FitSize(f.size, PLHogGameBarItem::MaxSide);
    EXPECT_FLOAT_EQ(got.x, f.expected.x);
    EXPECT_FLOAT_EQ(got.y, f.expected.y);
  }

  PLHogGamePopup popup;
  // Beyond upper-casing, the title mends a misspelling, turns a plural into a singular, and drops
  // punctuation and digits with the blank they leave at the end. Upper-casing has to cover
  // accented letters too, and ß grows into two letters.
  struct Name {
    const char* text;
    const char* shown;
  } names[] = {{"Hot Air Ballon", "HOT AIR BALLOON"},
               {"Red Apple!", "RED APPLE"},
               {"Teddy-Bear 2", "TEDDYBEAR"},
               {"ice packs", "ICE PACK"},
               {"crème brûlée", "CRÈME BRÛLÉE"},
               {"Fußball", "FUSSBALL"},
               {"", ""}};
  for (auto n : names) EXPECT_EQ(popup.DisplayName(n.text), n.shown) << n.text;

  // A clip id is lower case, a run of blanks gives a single underscore, and blanks at the ends
  // vanish.
  EXPECT_EQ(PLHogWordVoice::ClipId("Teddy  Bear"), "words/teddy_bear");
  EXPECT_EQ(PLHogWordVoice::ClipId(" ufo "), "words/ufo");
}

TEST(PLHogLevelTest, ATappedBarPictureShowsLargeUntilClosedAndTheGameOverClosesIt) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  auto* bar =
      dynamic_cast<PLHogGameBar*>(f.world.Find(level_path::kBar)->GetComponent<HogGameBarCreator>()->Bar());
  ASSERT_TRUE(bar);
  auto* popup = f.world.Find(level_path::kPopup)->GetComponent<PLHogGamePopup>();
  EXPECT_FALSE(popup->IsShown());
  PLHogGameBarItem* first = bar->Items()[0];
  f.app.Tap(f.ScreenPoint(first->gameObject()));
  f.Step();
  ASSERT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->txtTitle->GetText(), popup->DisplayName(first->Model().Text));
  EXPECT_EQ(popup->imgObj->GetSprite(), first->Model().Sprite);
  f.Tap(level_path::kPopupDim);  // during the show pulse: ignored
  EXPECT_TRUE(popup->IsShown());
  // Outlasts the show pulse, so the same tap that was ignored before now closes the popup.
  f.StepSeconds(1.0f);
  f.Tap(level_path::kPopupDim);
  f.StepSeconds(0.4f);
  EXPECT_FALSE(popup->IsShown());

  f.app.Tap(f.ScreenPoint(bar->Items()[1]->gameObject()));
  f.Step();
  ASSERT_TRUE(popup->IsShown());
  // Finds are reported straight to the controller, so no tap can be what closes the popup. The
  // loop walks a copy, which stays valid even if a find changes the controller's list.
  for (auto* obj : std::vector<HogGameObject*>(gc->HiddenObjects())) gc->HiddenObjectFound(obj);
  f.StepSeconds(0.6f);
  EXPECT_FALSE(popup->IsShown());
  // IsShown alone could turn false while the popup is still visible; zero alpha shows that it has
  // faded out completely.
  EXPECT_FLOAT_EQ(popup->canvasGroup->Alpha(), 0.0f);
}

TEST(PLHogLevelTest, FindsCheerZoomsSayZoomAndEachVoiceTipPlaysOnce) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  auto* kids = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Peeklet::PLSystem>();
  ASSERT_FALSE(kids->HasTapImgItem());
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  EXPECT_TRUE(Sfx().IsSoundPlaying("tip_picture_item"));
  EXPECT_TRUE(kids->HasTapImgItem());
  f.TapObject(gc->HiddenObjects()[0]);
  // Any of the four cheers will do, so the test does not depend on which one is picked.
  bool cheer = false;
  for (const char* id : {"item_found1", "item_found2", "item_found3", "item_found4"})
    cheer |= Sfx().IsSoundPlaying(id);
  EXPECT_TRUE(cheer);
  EXPECT_TRUE(Sfx().IsSoundPlaying("correct"));
  f.Tap(level_path::kZoomButton);
  EXPECT_TRUE(Sfx().IsSoundPlaying("zoom"));
  EXPECT_TRUE(Sfx().IsSoundPlaying("tip_magnify"));
  // Silences the first tap's sounds; otherwise a tip still running from it would look like a
  // second playing.
  Sfx().StopAllAudio();
  f.Tap(level_path::kZoomButton);
  EXPECT_TRUE(Sfx().IsSoundPlaying("zoom"));
  EXPECT_FALSE(Sfx().IsSoundPlaying("tip_magnify"));
  f.Tap(level_path::kHintButton);
  EXPECT_TRUE(Sfx().IsSoundPlaying("tip_hint"));
  EXPECT_TRUE(Sfx().IsSoundPlaying("hint"));
  EXPECT_TRUE(kids->HasTapHints());
}

TEST(PLHogLevelTest, ATappedWordIsSaidAloudAndAWordWithoutClipOnlyOnceLogged) {
  LevelFixture f;
  auto items = LevelFixture::Row(2);
  // A made-up name, so that the second word has no clip to play.
  items[1].name = "Snorkelwump";
  f.SelectOwn("park", "word", items);
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  auto* words =
      dynamic_cast<HogGameBarText*>(f.world.Find(level_path::kBar)->GetComponent<HogGameBarCreator>()->Bar());
  ASSERT_TRUE(words);
  f.app.Tap(f.ScreenPoint(words->Items()[0]->gameObject()));
  f.Step();
  EXPECT_TRUE(Sfx().IsSoundPlaying("apple"));    // a voice is named after its clip
  EXPECT_EQ(gc->RemainingObjects().size(), 2u);  // a word is no find

  int warnings = 0;
  // The sink captures a local counter by reference, so it must be removed before the test returns.
  platform::Log::SetSink([&](platform::LogLevel level, std::string_view m) {
    if (level == platform::LogLevel::Warning && m.find("Snorkelwump") != std::string_view::npos) ++warnings;
  });
  for (int i = 0; i < 3; ++i) {
    f.app.Tap(f.ScreenPoint(words->Items()[1]->gameObject()));
    f.Step();
  }
  platform::Log::SetSink(nullptr);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(Sfx().IsSoundPlaying("snorkelwump"));
}

// Every object name of the bundled catalogue and the server's patch has its clip.
TEST(PLHogLevelTest, EveryCatalogueObjectHasAWordAndAVoiceClipInEveryLanguage) {
  LevelFixture f;
  int checked = 0;
  for (const auto& hog : f.Content().App().hogs)
    for (const auto& game : hog->games)
      for (const auto& gameplay : game->gamePlays)
        for (const auto& level : gameplay->levels)
          for (const auto& item : level->items) {
            ++checked;
            for (const std::string& lang : Kibero::Texts::Languages()) {
              EXPECT_TRUE(Kibero::Texts::HasWord(lang, item.name)) << lang << " " << item.name;
              EXPECT_TRUE(platform::Resources::Resolve(
                  "audio/sfx/" + (lang == "en" ? "" : lang + "/") + PLHogWordVoice::ClipId(item.name),
                  {".ogg"}))
                  << lang << " " << item.name;
              // after a phrase the other languages say the name with its article
              std::string named = PLHogWordVoice::ClipId(item.name);
              // Swaps only the folder and keeps the file name: for "de", words/apple becomes
              // named/apple, looked up under audio/sfx/de/.
              named.replace(0, std::string(PLHogWordVoice::Folder).size(), PLHogWordVoice::NamedFolder);
              if (lang != "en") {
                EXPECT_TRUE(platform::Resources::Resolve("audio/sfx/" + lang + "/" + named, {".ogg"}))
                    << lang << " " << named;
              }
            }
          }
  // Without this an empty catalogue would pass, since the loops above would check nothing.
  EXPECT_GT(checked, 100);
  for (const std::string& lang : Kibero::Texts::Languages())
    for (const char* phrase : {"phrases/find_the", "phrases/where_is_the"})
      EXPECT_TRUE(
          platform::Resources::Resolve("audio/sfx/" + (lang == "en" ? "" : lang + "/") + phrase, {".ogg"}))
          << lang << " " << phrase;
}

}  // namespace
