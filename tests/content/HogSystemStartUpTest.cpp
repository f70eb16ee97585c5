/*
 * Boots the content system, in most tests against a local server, and checks what start-up leaves
 * in memory, in the progress file, on the loader and among the raised events. Boot comes last in
 * the set-up: the server's answers, a progress file from an earlier run and the onCreate hook have
 * to be in place before it. After Boot the tests step frames until HasInit turns true, since the
 * download goes on across frames. The built-in catalogue holds p1 and p2, so any other pack id
 * comes from a patch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "HogSystemFixture.h"
#include "ReleaseText.h"
#include "content/ProgressModel.h"
#include "platform/json/JsonText.h"
#include "support/FrameBudget.h"

using namespace peeklet::test;
using Velgra::Hog::HogModel;
using Velgra::Hog::ProgressModel;

namespace {

class HogSystemStartUpTest : public HogSystemFixture {
 protected:
  // Parses the file on disk at each call, so it shows what was really saved and not the model in
  // memory. An unreadable file fails the test but still gives an empty model, so callers need no
  // check of their own.
  ProgressModel SavedProgress() {
    auto p = platform::ParseRecord<ProgressModel>(ReadFile(DataFile("hogprogress.json")));
    EXPECT_TRUE(p.has_value());
    return p.value_or(ProgressModel{});
  }
  std::vector<std::string> SavedPackIds() {
    std::vector<std::string> ids;
    // The loop binds to a data member of the returned temporary, which keeps the whole model alive
    // until the loop ends.
    for (const auto& h : SavedProgress().progressHogs) ids.push_back(h.id);
    return ids;
  }
  std::vector<std::string> CataloguePackIds() {
    std::vector<std::string> ids;
    for (const auto& h : system->App().hogs) ids.push_back(h->id);
    return ids;
  }
};

TEST_F(HogSystemStartUpTest, MergesTheServersPatchBehindTheLoaderAndSavesItsProgress) {
  ServePatch();
  StartServer();
  std::vector<std::string> events;
  // Subscribing here catches events raised while the system starts. The list expected below has no
  // "init-false", so subscribing to HasInit must not report its current value.
  onCreate = [&](Velgra::Hog::HogSystem& s) {
    subs.push_back(s.OnHogDownloaded.Subscribe([&](const HogModel& h) { events.push_back("hog:" + h.id); }));
    subs.push_back(s.OnPatchMerged.Subscribe([&] { events.push_back("merged"); }));
    subs.push_back(s.HasInit.Subscribe([&](const bool& v) { events.push_back(v ? "init" : "init-false"); }));
  };
  Boot();
  // the built-in catalogue is parsed on a worker; asked for, it is merged and saved at once
  EXPECT_EQ(system->Progress().progressHogs.size(), 2u);
  EXPECT_EQ(SavedPackIds(), (std::vector<std::string>{"p1", "p2"}));
  EXPECT_TRUE(loader->IsShown());
  EXPECT_FALSE(system->HasInit.Value());

  ASSERT_TRUE(Ready());
  // Events follow the patch, with space before p1, while the catalogue keeps known packs in place
  // and appends new ones: p1, p2, space. Nothing is raised for p2, and init has to come after
  // merged.
  EXPECT_EQ(events, (std::vector<std::string>{"hog:space", "hog:p1", "merged", "init"}));
  EXPECT_FALSE(loader->IsShown());
  EXPECT_FALSE(AlertShown());
  EXPECT_EQ(CataloguePackIds(), (std::vector<std::string>{"p1", "p2", "space"}));
  EXPECT_EQ(system->App().hogs[0]->GetGameModel("normal")->gamePlays.size(), 4u);  // collector appended
  EXPECT_EQ(SavedPackIds(), (std::vector<std::string>{"p1", "p2", "space"}));
  EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(HogSystemStartUpTest, KeepsCompletedLevelsAndAddsNewContentToThem) {
  // This save knows only p1 with one mode and two flags. The merges must add p2, space and the
  // other modes, and stretch [true,false] to five flags with false.
  WriteFile(
      DataFile("hogprogress.json"),
      R"({"progressHogs":[{"id":"p1","games":[{"gameMode":"normal","gameplays":[{"gameMode":"word","levels":[true,false]}]}]}]})");
  ServePatch();
  StartServer();
  Boot();
  ASSERT_TRUE(Ready());
  const auto saved = SavedProgress();
  ASSERT_EQ(saved.progressHogs.size(), 3u);
  const auto& gameplays = saved.progressHogs[0].games[0].gameplays;
  ASSERT_EQ(gameplays.size(), 4u);  // word, picture, mystery, collector
  EXPECT_EQ(gameplays[0].levels, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(gameplays[3].gameMode, "collector");
}

// A patch of 20,000 packs (340 KB): parsing it takes longer than a frame, so it is parsed beside the
// frames; the frame that merges it does the merge, its events and the progress save, nothing more.
TEST_F(HogSystemStartUpTest, ATwentyThousandPackPatchIsParsedBesideTheFramesAndMergedInOrder) {
  ServePatch(MinimalPacks(20'000));
  StartServer();
  int downloaded = 0, merged = 0, initAfterMerge = 0;
  std::string lastId;
  double mergeStart = 0, mergeSeconds = 0;
  onCreate = [&](Velgra::Hog::HogSystem& s) {
    subs.push_back(s.OnHogDownloaded.Subscribe([&](const HogModel& h) {
      // Timing starts at the first pack's event and ends at OnPatchMerged. Work done earlier in
      // that frame is not subtracted later and counts against the frame budget.
      if (downloaded++ == 0) mergeStart = testsupport::ThreadCpuSeconds();
      lastId = h.id;
    }));
    subs.push_back(s.OnPatchMerged.Subscribe([&] {
      ++merged;
      mergeSeconds = testsupport::ThreadCpuSeconds() - mergeStart;
    }));
    // Adds one only when HasInit turns true after exactly one merge, so a total of 1 also rules
    // out a second init.
    subs.push_back(s.HasInit.Subscribe([&](const bool& v) { initAfterMerge += v && merged == 1; }));
  };
  Boot();
  double longest = 0, mergeFrame = 0;
  int frames = 0;
  bool mergeSeen = false;
  ASSERT_TRUE(StepUntil([&] {
    double frame = world.LastStepCpuSeconds();
    // Merge time is taken off once, from the first frame seen after the merge; mergeSeen keeps
    // later frames whole.
    if (merged && !mergeSeen) {
      mergeSeen = true;
      mergeFrame = frame;
      frame -= mergeSeconds;
    }
    longest = std::max(longest, frame);
    ++frames;
    return system->HasInit.Value();
  }));
  EXPECT_EQ(downloaded, 20'000);
  EXPECT_EQ(lastId, "p19999");
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(initAfterMerge, 1);
  EXPECT_EQ(system->MaxHogs(), 20'000);  // p1 and p2 among them
  EXPECT_EQ(SavedProgress().progressHogs.size(), 20'000u);
  EXPECT_LT(longest, testsupport::kFrameBudgetSeconds);
  std::printf(
      "[ figures  ] 20000-pack patch: %d frames, longest %.2f ms besides the merge; merge frame %.2f ms "
      "(merge, events and save %.2f ms)\n",
      frames, longest * 1000, mergeFrame * 1000, mergeSeconds * 1000);
}

// Every way the patch can fail leaves the built-in catalogue, no alert, and start-up finished.
struct PatchFailure {
  const char* name;
  // Stays 0 for the refused case, where no reply is ever sent.
  int status;
  // Not owned: the text has to outlive the tests, as a string literal does.
  const char* body;
  bool stall;
  bool refused;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PatchFailure& f, std::ostream* os) { *os << f.name; }

class HogSystemPatchFailureTest : public HogSystemStartUpTest,
                                  public ::testing::WithParamInterface<PatchFailure> {};

TEST_P(HogSystemPatchFailureTest, LeavesTheBuiltInCatalogueAndStillFinishes) {
  const PatchFailure& c = GetParam();
  // Atomic because the handler sets it on a server thread while the test reads it.
  std::atomic<bool> arrived{false};
  // Capturing c by value copies the whole case, although c is a reference here, so the handler
  // does not depend on it.
  server.Server().Get("/peeklet/patches/patches.json", [&, c](const httplib::Request&, httplib::Response& r) {
    arrived = true;
    if (c.stall) server.WaitForGate();
    r.status = c.status;
    r.set_content(c.body, "application/json");
  });
  StartServer();
  if (c.refused) Velgra::Hog::Settings::SetContentUrl(testsupport::LoopbackServer::RefusedUrl(""));
  int merged = 0;
  onCreate = [&](Velgra::Hog::HogSystem& s) { subs.push_back(s.OnPatchMerged.Subscribe([&] { ++merged; })); };
  LogCapture log;
  Boot();
  EXPECT_TRUE(loader->IsShown());
  // a stalled body is given up after ten seconds of frame time; the others end by themselves
  if (c.stall) {
    // Frame time is counted only once the request has arrived. The steps then bracket the
    // ten-second limit: still waiting at 9.5 s, given up by 10.5 s.
    ASSERT_TRUE(StepUntil([&] { return arrived.load(); }));
    StepSeconds(9.5f);
    EXPECT_FALSE(system->HasInit.Value());
    StepSeconds(1.0f);
  }
  ASSERT_TRUE(StepUntil([this] { return system->HasInit.Value(); }));
  EXPECT_FALSE(loader->IsShown());
  EXPECT_FALSE(AlertShown());
  EXPECT_EQ(merged, 0);
  EXPECT_EQ(CataloguePackIds(), (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(SavedPackIds(), (std::vector<std::string>{"p1", "p2"}));
  // Shows that each case failed in the way it names: only the refused one never reaches the
  // handler.
  EXPECT_EQ(arrived.load(), !c.refused);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Failures, HogSystemPatchFailureTest,
                         ::testing::Values(PatchFailure{"refused", 0, "", false, true},
                                           PatchFailure{"missing", 404, "", false, false},
                                           PatchFailure{"servererror", 500, "", false, false},
                                           PatchFailure{"nocontent", 204, "", false, false},
                                           PatchFailure{"garbage", 200, "{\"patches\":[{\"hogs\":[", false,
                                                        false},
                                           PatchFailure{"wrongshape", 200, "[1,2,3]", false, false},
                                           PatchFailure{"stalls", 200, kServerPatch, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HogSystemStartUpTest, OfflineModeAsksNothingAndIsReadyAtOnce) {
  // The patch is there to be fetched, so a request count of 0 shows that offline mode never asked.
  ServePatch();
  StartServer();
  Boot(/*offline=*/true);
  EXPECT_TRUE(system->HasInit.Value());
  EXPECT_FALSE(loader->IsShown());
  // Three seconds of frames give a late request or loader time to show up.
  for (int i = 0; i < 30; ++i) {
    world.Step(0.1f);
    EXPECT_FALSE(loader->IsShown());
  }
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_EQ(system->MaxHogs(), 2);
}

TEST_F(HogSystemStartUpTest, AnUnreadableProgressFileIsKeptAsideAndStartsEmpty) {
  WriteFile(DataFile("hogprogress.json"), "{not json");
  // Offline, so the two packs saved below can come only from the built-in catalogue, written to a
  // new file under the old name.
  Boot(true);
  EXPECT_TRUE(peeklet::test::OnDisk(DataFile("hogprogress.json.unreadable-1")));
  EXPECT_EQ(SavedPackIds(), (std::vector<std::string>{"p1", "p2"}));
}

}  // namespace
