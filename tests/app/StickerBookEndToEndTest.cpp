/*
 * Plays the built game as a separate process to check that won levels become stickers, that they
 * outlive a restart and that a broken sticker file doesn't stop the book from opening. Game wraps
 * the process: the helpers go through Send, which records a test failure when a command isn't
 * answered with ok. Game time moves on through step commands, so a test steps or calls WaitIdle
 * before it reads a screen that is still changing. What links one run to the next is the data
 * folder, which the test owns and hands to each Game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/json/JsonText.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

// The real game on a data folder, driven through the automation interface.
class Game {
 public:
  explicit Game(const std::string& dataDir)
      : m_game(std::string(PEEKLET_BINARY_DIR) + "/peeklet",
               {"--size", "1920x1080", "--data-dir", dataDir, "--content-url", "http://127.0.0.1:9"}) {}

  // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. After a
  // refused command the test therefore goes on with the answer it got.
  OrderedJson Send(const OrderedJson& cmd) {
    OrderedJson a = m_game.Send(cmd);
    EXPECT_TRUE(a.value("ok", false)) << cmd.dump() << " -> " << a.dump();
    return a;
  }
  void Step(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }
  OrderedJson State() { return Send({{"cmd", "state"}}); }
  // A missing object comes back as a null value, not as an error; Active relies on this through
  // is_object().
  OrderedJson Find(const std::string& path) {
    OrderedJson f = Send({{"cmd", "find"}, {"path", path}});
    return f.value("found", false) ? f["object"] : OrderedJson();
  }
  bool Active(const std::string& path) {
    OrderedJson o = Find(path);
    return o.is_object() && o.value("active", false);
  }
  // Reads the state before each step, so a game that is already idle isn't moved on. It gives up
  // after 300 polls of 10 frames and returns false, which callers have to assert.
  bool WaitIdle() {
    for (int f = 0; f < 3000; f += 10) {
      const OrderedJson s = State();
      if (s["content"]["hasInit"] == true && s["showing"]["sceneChange"] == false &&
          s["showing"]["busy"] == false && s["showing"]["ad"] == false)
        return true;
      Step(10);
    }
    return false;
  }
  // Puts away what the engine shows over a scene now and then (rate-us, promo, test ads).
  void ClosePrompts() {
    // Closing one prompt can uncover another, so the object list is read afresh each round, with
    // 30 frames between for the change to show. Ten rounds is the limit.
    for (int round = 0; round < 10; ++round) {
      bool closed = false;
      const OrderedJson objects = Send({{"cmd", "objects"}})["objects"];
      for (const auto& o : objects) {
        const std::string path = o["path"];
        // rfind with position 0 is a "starts with" test. It keeps Close buttons that belong to the
        // scene itself from being tapped.
        if ((path.rfind("Engine/", 0) == 0 || path.rfind("AdNetwork/", 0) == 0) &&
            (o["name"] == "Close" || o["name"] == "BtnClose")) {
          Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
          closed = true;
        }
      }
      if (!closed) return;
      Step(30);
    }
  }
  // Plays a level to its win by tapping every hidden object.
  void Win(const std::string& pack, const std::string& gameplay, int level) {
    Send({{"cmd", "select"}, {"pack", pack}, {"gameplay", gameplay}, {"level", level}});
    Step(5);
    ASSERT_TRUE(WaitIdle());
    ClosePrompts();
    // The cap of 40 taps ends the loop if taps stop having an effect. "over" alone doesn't mean a
    // win, hence the separate check of "won" below.
    for (int taps = 0; taps < 40 && State()["level"]["over"] == false; ++taps) {
      const OrderedJson objects = Send({{"cmd", "objects"}})["objects"];
      for (const auto& o : objects)
        if (o["kind"] == "hiddenObject" && o["visible"] == true) {
          Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
          // One tap per listing: a found object changes the list, so the next target is taken from
          // a new one.
          break;
        }
      Step(3);
    }
    Step(60);
    // A failing ASSERT leaves only this function; the calling test carries on with its next line.
    ASSERT_EQ(State()["level"]["won"], true) << pack << " " << gameplay << " " << level;
  }
  // The main menu's sticker book, opened from its button.
  void OpenBook() {
    Send({{"cmd", "load"}, {"scene", "Menu"}});
    Step(200);  // the menu's buttons rise into place
    ASSERT_TRUE(WaitIdle());
    ClosePrompts();
    Send({{"cmd", "tap"}, {"path", "Canvas/Screens/Screen_main/BtnStickers"}});
    Step(40);
    ASSERT_TRUE(Active("Canvas/Screens/Screen_stickers/Book"));
  }
  int Quit() { return m_game.Quit(); }

 private:
  peeklet::test::GameProcess m_game;
};

const std::string kBook = "Canvas/Screens/Screen_stickers/Book/";

TEST(StickerBookEndToEndTest, ThreeLevelsWonAreThreeStickersAfterARestart) {
  peeklet::test::TempFolder data("peeklet-stickers-e2e");
  {
    // The inner scope ends this process before the second one opens the same folder.
    Game game(data.Path().string());
    ASSERT_TRUE(game.WaitIdle());
    game.Win("park", "word", 0);
    game.Win("park", "picture", 3);
    game.Win("park", "challenge", 1);
    game.Win("park", "collector", 1);  // a level won before in another mode: no second sticker
    EXPECT_EQ(game.Quit(), 0);
  }
  Game game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  const OrderedJson stickers = game.State()["stickers"];
  // Stops the test before the indexing below could reach past the end.
  ASSERT_EQ(stickers.size(), 3u) << stickers.dump();
  // Stickers are listed in the order they were won (0, 3, 1), not by level number.
  EXPECT_EQ(stickers[0]["level"], 0);
  EXPECT_EQ(stickers[1]["level"], 3);
  EXPECT_EQ(stickers[2]["level"], 1);
  game.OpenBook();
  EXPECT_EQ(game.Find(kBook + "Title")["text"], "Sunny Park");
  EXPECT_EQ(game.Find(kBook + "Count")["text"], "3 of 5");
  for (int i = 0; i < 5; ++i) {
    const std::string slot = kBook + "Slots/Slot" + std::to_string(i);
    SCOPED_TRACE(slot);
    // Slots fill from the front: three stickers take slots 0 to 2, although the won levels are 0,
    // 1 and 3. The level browser further down goes by level number instead.
    EXPECT_EQ(game.Active(slot + "/Sticker"), i < 3);
    EXPECT_EQ(game.Active(slot + "/Outline"), i >= 3);
  }
  EXPECT_EQ(game.Find(kBook + "Slots/Slot0/Sticker")["sprite"],
            "sprites/objects/" + stickers[0]["img"].get<std::string>());
  // the next page: the next pack, nothing won there yet
  EXPECT_FALSE(game.Active(kBook + "BtnPrev"));
  game.Send({{"cmd", "tap"}, {"path", kBook + "BtnNext"}});
  game.Step(20);
  EXPECT_EQ(game.Find(kBook + "Count")["text"], "0 of 5");
  EXPECT_TRUE(game.Active(kBook + "Slots/Slot0/Outline"));
  EXPECT_TRUE(game.Active(kBook + "BtnPrev"));

  // the level menu: the pack card counts its stickers, the level browser marks the won levels
  game.Tap("Canvas/Screens/Screen_stickers/BtnBack", 30);
  game.Tap("Canvas/Screens/Screen_main/Buttons/BtnPlay", 10);
  ASSERT_TRUE(game.WaitIdle());
  game.Step(60);
  const std::string card = "Canvas/Screens/SelectHog/Packs/Content/Pack_";
  EXPECT_EQ(game.Find(card + "park/Content/Stickers/Count")["text"], "3 of 5");
  EXPECT_EQ(game.Find(card + "kitchen/Content/Stickers/Count")["text"], "0 of 5");
  game.Tap(card + "park", 120);
  const bool won[] = {true, true, false, true, false};  // levels 0 to 4 of the park
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    // Confirms which level is on show before its mark is read. It starts at 0 and each BtnNext
    // moves on by one.
    EXPECT_EQ(game.State()["content"]["selection"]["level"], level);
    EXPECT_EQ(game.Active("Canvas/Screens/SelectGameplay/Won"), won[level]);
    game.Tap("Canvas/Screens/SelectGameplay/BtnNext", 30);
  }
  EXPECT_EQ(game.Quit(), 0);
}

TEST(StickerBookEndToEndTest, ACorruptStickerFileIsKeptAsideAndTheBookStartsEmpty) {
  peeklet::test::TempFolder data("peeklet-stickers-corrupt");
  // The text breaks off before its closing brackets, so it can't be parsed as JSON.
  const std::string broken = R"({"stickers":[{"hog":"park","level":0,"img":"duck")";
  peeklet::test::WriteFile(data.Path() / "peekletstickers.json", broken);
  Game game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_TRUE(game.State()["stickers"].empty());
  // The copy has to match the broken text exactly, so nothing of the player's file is lost.
  EXPECT_EQ(peeklet::test::ReadFile(data.Path() / "peekletstickers.json.unreadable-1"), broken);
  game.OpenBook();
  EXPECT_EQ(game.Find(kBook + "Count")["text"], "0 of 5");
  EXPECT_TRUE(game.Active(kBook + "Slots/Slot0/Outline"));
  EXPECT_FALSE(game.Active(kBook + "Slots/Slot0/Sticker"));
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
