/*
 * Starts the real game as a separate process, steps it through its command interface, and checks
 * what content it has when a local server answers, refuses or is slow. The test drives the frames
 * but downloads take real time, so the waits poll in small slices up to a fixed limit. Results
 * come from the saved progress files or from the game's own state and log replies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/ProgressModel.h"
#include "platform/json/JsonText.h"
#include "support/GameProcess.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using peeklet::test::GameProcess;

namespace {

// Text that does not parse gives an empty list, so RunGame can keep polling until the game has
// saved usable progress.
std::vector<std::string> SavedPackIds(const fs::path& file) {
  std::vector<std::string> ids;
  auto progress = platform::ParseRecord<Velgra::Hog::ProgressModel>(peeklet::test::ReadFile(file));
  if (progress)
    for (const auto& h : progress->progressHogs) ids.push_back(h.id);
  return ids;
}

// The real game started on a scene with the engine, with the content server given: 120 frames, then
// more (in slices, while the answer may still be on its way on a loaded machine) until done holds.
std::vector<std::string> RunGame(const std::string& contentUrl, const fs::path& dataDir,
                                 const std::function<bool(const std::vector<std::string>&)>& done) {
  const std::string program = (fs::path(PEEKLET_BINARY_DIR) / "peeklet").string();
  EXPECT_TRUE(fs::exists(program)) << "build the peeklet target first";
  GameProcess game(program,
                   {"--scene", "Widgets", "--data-dir", dataDir.string(), "--content-url", contentUrl});
  EXPECT_TRUE(game.Running());
  EXPECT_TRUE(game.Send({{"cmd", "step"}, {"frames", 120}})["ok"]);
  // At most 1000 more frames. If done still does not hold, the loop just ends and the caller's
  // checks on the returned ids show it.
  for (int slice = 0; slice < 100 && !done(SavedPackIds(dataDir / "hogprogress.json")); ++slice)
    game.Send({{"cmd", "step"}, {"frames", 10}});
  EXPECT_EQ(game.Quit(), 0);
  // Read again after the game has quit, so the result includes anything saved on the way out.
  return SavedPackIds(dataDir / "hogprogress.json");
}

TEST(ContentStartUp, TheBundledPatchReachesTheProgressFileAndWithoutTheServerTheBuiltInContentIsSaved) {
  peeklet::test::TempFolder temp("content-startup");
  const std::string patch =
      peeklet::test::ReadFile(fs::path(PEEKLET_SOURCE_DIR) / "cdn/peeklet/patches/patches.json");
  // Stops here on an empty patch, which would otherwise look like the game failing to take it in.
  ASSERT_FALSE(patch.empty());
  testsupport::LoopbackServer server;
  server.Server().Get("/peeklet/patches/patches.json", [&](const httplib::Request&, httplib::Response& r) {
    r.set_content(patch, "application/json");
  });
  ASSERT_TRUE(server.Start());

  auto hasSpace = [](const std::vector<std::string>& ids) {
    return std::find(ids.begin(), ids.end(), "space") != ids.end();
  };
  // Each run has its own data folder, so the pack saved online cannot turn up in the offline run.
  const auto online = RunGame(server.Url(""), temp.Path() / "online", hasSpace);
  EXPECT_NE(std::find(online.begin(), online.end(), "space"), online.end());

  // No content will arrive, so the condition holds at once and the run ends after its first 120
  // frames.
  const auto offline = RunGame(testsupport::LoopbackServer::RefusedUrl(""), temp.Path() / "offline",
                               [](const std::vector<std::string>&) { return true; });
  // Without this check an empty list would also pass the test for the absent pack below.
  EXPECT_FALSE(offline.empty());
  EXPECT_EQ(std::find(offline.begin(), offline.end(), "space"), offline.end());
  EXPECT_TRUE(fs::exists(temp.Path() / "offline" / "peekletprogress.json"));
}

// A level whose background is still on its way is not playable yet: state says so until the
// picture is on screen.
TEST(ContentStartUp, ALevelIsPlayableOnlyOnceItsBackgroundIsShown) {
  peeklet::test::TempFolder temp("content-playable");
  const fs::path cdn = fs::path(PEEKLET_SOURCE_DIR) / "cdn/peeklet";
  const std::string patch = peeklet::test::ReadFile(cdn / "patches/patches.json");
  const std::string space = peeklet::test::ReadFile(cdn / "backgrounds/space_1.jpg");
  testsupport::LoopbackServer server;
  server.Server().Get("/peeklet/patches/patches.json", [&](const httplib::Request&, httplib::Response& r) {
    r.set_content(patch, "application/json");
  });
  // Any background path gets the same picture, but only once the gate is open. The patch above is
  // not held back, so the pack is known while its picture is still missing.
  server.Server().Get(R"(/peeklet/backgrounds/(.+))", [&](const httplib::Request&, httplib::Response& r) {
    server.WaitForGate();
    r.set_content(space, "image/jpeg");
  });
  ASSERT_TRUE(server.Start());
  GameProcess game((fs::path(PEEKLET_BINARY_DIR) / "peeklet").string(),
                   {"--data-dir", temp.Path().string(), "--content-url", server.Url("")});
  auto state = [&] { return game.Send({{"cmd", "state"}}); };
  bool ready = false;
  for (int i = 0; i < 300 && !ready; ++i) {
    game.Send({{"cmd", "step"}, {"frames", 10}});
    const auto s = state();
    ready = s["content"]["hasInit"] == true && s["showing"]["sceneChange"] == false;
  }
  ASSERT_TRUE(ready);
  ASSERT_TRUE(game.Send({{"cmd", "select"}, {"pack", "space"}, {"gameplay", "word"}, {"level", 0}})["ok"]);
  // Another 300 frames with the gate shut, so the level has had time to open and the missing
  // picture is what holds it back.
  for (int i = 0; i < 30; ++i) game.Send({{"cmd", "step"}, {"frames", 10}});
  auto s = state();
  ASSERT_EQ(s["scene"], "GameHiddenObjects");
  EXPECT_EQ(s["level"]["playable"], false) << s.dump();
  server.OpenGate();
  bool playable = false;
  for (int i = 0; i < 300 && !playable; ++i) {
    game.Send({{"cmd", "step"}, {"frames", 5}});
    playable = state()["level"]["playable"] == true;
  }
  EXPECT_TRUE(playable);
  // the promo catalogue this server lacks: its failure is in the log, with its URL and reason
  const auto log = game.Send({{"cmd", "log"}, {"lines", 500}});
  bool logged = false;
  // The search has to return 0, so the log line must begin with this text. No handler is
  // registered for the promo path, hence the 404.
  for (const auto& line : log["lines"])
    logged = logged || line["text"].get<std::string>().find("download failed: " + server.Url("/promo/") +
                                                            "peeklet/cp.json (status 404") == 0;
  EXPECT_TRUE(logged) << log.dump();
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
