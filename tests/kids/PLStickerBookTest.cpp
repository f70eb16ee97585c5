/*
 * Runs the sticker book on a temporary data folder and checks which picture a won level gives, how
 * stickers reach the JSON file and come back in the next run, and what becomes of a file that
 * cannot be read. Start builds a world whose engine holds just the book, and Objects makes the
 * level contents handed to Award. SetUp points the data folder at the temporary one before a run
 * starts. Dropping a Run destroys its world, so a second Start in the same test has just the file
 * to go on. The last test plays bundled levels instead and compares the book with the end screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "kids/PLStickerBook.h"
#include "platform/gui/Image.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/LevelFixture.h"
#include "support/TempFolder.h"

using Velgra::Hog::HiddenObjectModel;
using Velgra::Peeklet::PLStickerBook;

namespace {

// Runs of the app with only the sticker book, on one data folder.
class PLStickerBookTest : public ::testing::Test {
 protected:
  PLStickerBookTest() : m_temp("stickers") {}
  void SetUp() override { platform::DataFolder::SetPath(m_temp.Path()); }

  // The world owns the engine and the book, so book may be used only while its Run is alive.
  struct Run {
    platform::World world;
    PLStickerBook* book = nullptr;
  };
  std::unique_ptr<Run> Start() {
    auto run = std::make_unique<Run>();
    run->world.RegisterScene("A", [](platform::World& w) {
      auto* engine = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
      // A system template is a function that builds the system's object under the parent it is
      // given; GetSystem then finds the component by its type.
      engine->SetSystemTemplates({[](platform::GameObject* p) {
        platform::GameObject* go = p->world().CreateObject("Stickers", p);
        go->AddComponent<PLStickerBook>();
        return go;
      }});
    });
    EXPECT_TRUE(run->world.LoadSceneNow("A"));
    run->book = Kibero::Core::KEngine::Instance()->GetSystem<PLStickerBook>();
    return run;
  }
  static std::vector<HiddenObjectModel> Objects(std::vector<std::string> imgs) {
    std::vector<HiddenObjectModel> out;
    // "duck" becomes an object with the name "duck_name" and the image "duck", so a check can tell
    // which of the two fields a sticker copied.
    for (auto& img : imgs) out.push_back(HiddenObjectModel(img + "_name", img, {}, {100, 100}));
    return out;
  }
  std::filesystem::path File() const { return m_temp.Path() / PLStickerBook::StickersFilename; }

  peeklet::test::TempFolder m_temp;
};

TEST_F(PLStickerBookTest, OneStickerPerLevelPickedSoAPageShowsDifferentPictures) {
  auto run = Start();
  PLStickerBook& book = *run->book;
  // Award returns null when it gives no sticker. The park page is still empty here, so the first
  // object is taken.
  const auto* first = book.Award("park", 0, "word", Objects({"duck", "kite"}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->img, "duck");
  EXPECT_EQ(first->name, "duck_name");
  // the same level again, in another mode too: no second sticker
  EXPECT_FALSE(book.Award("park", 0, "word", Objects({"duck", "kite"})));
  EXPECT_FALSE(book.Award("park", 0, "picture", Objects({"cat"})));
  // the next level of the pack starts with the duck too: the page gets the kite
  const auto* second = book.Award("park", 3, "picture", Objects({"duck", "kite"}));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->img, "kite");
  // every picture already on the page: the first object
  ASSERT_TRUE(book.Award("park", 1, "picture", Objects({"kite", "duck"})));
  // The list is turned round for this level: its first object is the kite, while the first sticker
  // on the page is the duck, so the two possible fallbacks give different results.
  EXPECT_EQ(book.Stickers().back().img, "kite");
  // another pack's page has its own pictures; a level without objects gives nothing
  ASSERT_TRUE(book.Award("farm", 0, "word", Objects({"duck"})));
  EXPECT_EQ(book.Stickers().back().img, "duck");
  EXPECT_FALSE(book.Award("farm", 1, "word", {}));

  std::vector<int> parkLevels;
  for (const auto& s : book.StickersOf("park")) parkLevels.push_back(s.level);
  EXPECT_EQ(parkLevels, (std::vector<int>{0, 3, 1}));  // in the order won
  EXPECT_TRUE(book.Has("park", 3));
  EXPECT_FALSE(book.Has("park", 2));
}

TEST_F(PLStickerBookTest, StickersAreSavedAtOnceAndReadByTheNextRun) {
  {
    auto run = Start();
    // Starting with an empty book writes no file.
    EXPECT_FALSE(std::filesystem::exists(File()));
    run->book->Award("beach", 2, "word", Objects({"crab"}));
    run->book->Award("park", 0, "word", Objects({"duck"}));
  }
  EXPECT_EQ(peeklet::test::ReadFile(File()),
            R"({"stickers":[{"hog":"beach","level":2,"gameplay":"word","name":"crab_name","img":"crab"},)"
            R"({"hog":"park","level":0,"gameplay":"word","name":"duck_name","img":"duck"}]})");
  auto run = Start();
  ASSERT_EQ(run->book->Stickers().size(), 2u);
  EXPECT_EQ(run->book->Stickers()[0].hog, "beach");
  // Clear writes the empty list itself: the run is still alive when the file is read.
  run->book->Clear();
  EXPECT_EQ(peeklet::test::ReadFile(File()), R"({"stickers":[]})");
}

TEST_F(PLStickerBookTest, AnUnreadableFileIsKeptAsideAndTheBookStartsEmpty) {
  // This is well-formed JSON, but the level is text where a number belongs, so the entry fails on
  // its type and not on syntax.
  const char* broken = R"({"stickers":[{"hog":"park","level":"one"}]})";
  peeklet::test::WriteFile(File(), broken);
  auto run = Start();
  EXPECT_TRUE(run->book->Stickers().empty());
  EXPECT_EQ(peeklet::test::ReadFile(m_temp.Path() / "peekletstickers.json.unreadable-1"), broken);
  ASSERT_TRUE(run->book->Award("park", 0, "word", Objects({"duck"})));
  EXPECT_EQ(peeklet::test::ReadFile(m_temp.Path() / "peekletstickers.json.unreadable-1"), broken);
}

// In the game: a won level gives its sticker, shown on the end screen; a level that ends unwon
// gives none.
TEST(PLStickerGiftTest, AWonLevelGivesItsStickerAndALostOneNone) {
  peeklet::test::LevelFixture f;
  auto* book = Kibero::Core::KEngine::Instance()->GetSystem<PLStickerBook>();
  ASSERT_TRUE(book);

  ASSERT_TRUE(f.SelectBundled("park", "word", 2));
  Velgra::Hog::HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  // The level is ended with nothing tapped, so it does not count as won.
  gc->EndGame();
  f.StepSeconds(1);
  EXPECT_TRUE(book->Stickers().empty());
  const std::string shown = "Canvas/Screens/Screen_end/Box/NewSticker/Sticker";
  // Find also returns inactive objects, so this check separates a hidden sticker from a wrong
  // path.
  ASSERT_TRUE(f.world.Find(shown));
  EXPECT_FALSE(f.world.Find(shown)->ActiveInHierarchy());

  ASSERT_TRUE(f.SelectBundled("park", "challenge", 4));
  gc = f.Load();
  ASSERT_TRUE(gc);
  // The park page is empty, so Award will pick the level's first object; its picture is noted
  // before play as the expected one.
  const std::string firstObject = gc->CurLevel()->items.front().img;
  // The loop runs over a copy, because tapping an object can change the controller's own list.
  for (auto* obj : std::vector<Velgra::Hog::HogGameObject*>(gc->HiddenObjects())) f.TapObject(obj);
  f.StepSeconds(1);
  ASSERT_EQ(book->Stickers().size(), 1u);
  EXPECT_EQ(book->Stickers()[0].hog, "park");
  EXPECT_EQ(book->Stickers()[0].level, 4);
  EXPECT_EQ(book->Stickers()[0].gameplay, "challenge");
  EXPECT_EQ(book->Stickers()[0].img, firstObject);
  // the end screen shows it
  platform::GameObject* sticker = f.world.Find(shown);
  ASSERT_TRUE(sticker && sticker->ActiveInHierarchy());
  const platform::SpritePtr& sprite = sticker->GetComponent<platform::Image>()->GetSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Name(), "sprites/objects/" + firstObject);
}

}  // namespace
