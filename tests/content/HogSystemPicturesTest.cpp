/*
 * Checks how the content system finds, downloads, caches and gives up on backgrounds and
 * thumbnails. Server handlers note each request path and can be held at a gate, while Watch turns
 * the system's signals into a list of strings, so a test compares what was asked for with what was
 * raised. Handlers run on server threads and share the path list under a mutex. Most tests boot
 * offline so that the patch request does not mix with the picture requests; the last one boots
 * online to have both in flight.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "HogSystemFixture.h"

using namespace peeklet::test;
using platform::TexturePtr;

namespace {

class HogSystemPicturesTest : public HogSystemFixture {
 protected:
  // The routes are registered before StartServer, and the server is running before a test calls
  // Boot.
  void SetUp() override {
    HogSystemFixture::SetUp();
    auto picture = [this](const httplib::Request& req, httplib::Response& r) {
      // The path is noted before the handler waits at the gate, so Arrived can see a request that
      // is still held.
      Arrive(req.path);
      if (slow) server.WaitForGate();
      r.set_content(PictureBytes(), "image/png");
    };
    auto missing = [this](const httplib::Request& req, httplib::Response& r) {
      Arrive(req.path);
      r.status = 404;
    };
    server.Server().Get("/peeklet/backgrounds/far_2.jpg", picture);
    server.Server().Get("/peeklet/backgrounds/space_2.jpg", picture);
    server.Server().Get("/peeklet/backgrounds/space_1.jpg", missing);
    server.Server().Get("/peeklet/thumbnails/thumb_space.jpg", picture);
    server.Server().Get("/peeklet/thumbnails/thumb_none.jpg", missing);
    server.Server().Get("/peeklet/patches/patches.json",
                        [this](const httplib::Request& req, httplib::Response& r) {
                          Arrive(req.path);
                          server.WaitForGate();  // only the test that boots online asks for it
                          r.set_content(kServerPatch, "application/json");
                        });
    StartServer();
  }
  void Arrive(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_arrived.push_back(path);
  }
  // Returns a copy made under the lock, so the caller can compare it while the server thread goes
  // on adding paths.
  std::vector<std::string> ArrivedPaths() {
    std::lock_guard lock(m_mutex);
    return m_arrived;
  }

  // Records what the system raises.
  void Watch() {
    // Needs Boot first, since system is null until then. The prefix tells the signals apart, and
    // the order of the list is the order in which they were raised.
    subs.push_back(
        system->OnBgDownloaded.Subscribe([this](const std::string& n) { events.push_back("bg:" + n); }));
    subs.push_back(system->OnBgDownloadFailed.Subscribe(
        [this](const std::string& n) { events.push_back("bg-failed:" + n); }));
    subs.push_back(system->OnBgDownloadTimeout.Subscribe([this] { events.push_back("timeout"); }));
    subs.push_back(system->OnThumbnailDownloaded.Subscribe(
        [this](const std::string& n) { events.push_back("thumb:" + n); }));
    subs.push_back(system->OnThumbnailDownloadFailed.Subscribe(
        [this](const std::string& n) { events.push_back("thumb-failed:" + n); }));
  }
  bool Arrived(std::size_t n) {
    // Waits for at least n requests with a zero dt, so the background time-out makes no progress
    // meanwhile.
    return StepUntil([&] { return ArrivedPaths().size() >= n; });
  }
  void ExpectDownloadAlert() {
    // The assertion leaves the helper before the empty optional could be read. The expected words
    // come from the English texts copied in by the fixture.
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(alert->CurrentShowOptions()->Title, "Alert");
    EXPECT_EQ(alert->CurrentShowOptions()->Content,
              "Something went wrong when downloading, Please try again");
  }

  // Read on the server thread and written by the test, hence atomic. It has to be set before the
  // request that should be held.
  std::atomic<bool> slow{false};
  std::mutex m_mutex;
  std::vector<std::string> m_arrived;  // written on the server thread before it answers
  std::vector<std::string> events;
};

TEST_F(HogSystemPicturesTest, ABuiltInBackgroundAnswersAtOnce) {
  Boot(true);
  TexturePtr got;
  // No frame is stepped before got is checked, so the callback must run inside the call itself.
  EXPECT_TRUE(system->CheckBgExistsReturnTexture("bg_1", true, true, [&](TexturePtr t) { got = t; }));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Width(), 4);
  EXPECT_TRUE(system->CheckBgExistsReturnTexture("bg_1.jpg"));  // the same picture
  EXPECT_FALSE(loader->IsShown());
  EXPECT_FALSE(system->IsWaitingForBg());
  EXPECT_TRUE(ArrivedPaths().empty());
}

TEST_F(HogSystemPicturesTest, ADownloadedBackgroundArrivesBehindTheLoaderAndIsCachedUnderItsName) {
  Boot(true);
  Watch();
  TexturePtr got;
  // False means the picture is not there yet; the callback follows in a later frame.
  EXPECT_FALSE(system->CheckBgExistsReturnTexture("far_2.jpg", true, true, [&](TexturePtr t) { got = t; }));
  EXPECT_TRUE(loader->IsShown());
  EXPECT_TRUE(system->IsWaitingForBg());
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(events, (std::vector<std::string>{"bg:far_2.jpg"}));
  EXPECT_FALSE(loader->IsShown());
  EXPECT_FALSE(system->IsWaitingForBg());
  EXPECT_TRUE(peeklet::test::OnDisk(DataFile("far_2.jpg")));

  // Clearing got proves that the second call delivers the picture again, and the single recorded
  // path proves that it came without another request.
  got = nullptr;
  EXPECT_TRUE(system->CheckBgExistsReturnTexture("far_2.jpg", true, true, [&](TexturePtr t) { got = t; }));
  EXPECT_NE(got, nullptr);
  EXPECT_EQ(ArrivedPaths().size(), 1u);
}

TEST_F(HogSystemPicturesTest, APictureAlreadyOnDiskStartsNoWait) {
  WriteFile(DataFile("lake.jpg"), PictureBytes());
  Boot(true);
  TexturePtr got;
  // The answer is still false although the callback has run inside the call, so the return value
  // alone does not tell whether the picture was delivered.
  EXPECT_FALSE(system->CheckBgExistsReturnTexture("lake.jpg", true, false, [&](TexturePtr t) { got = t; }));
  EXPECT_NE(got, nullptr);  // answered from the file, not listed in the pool
  EXPECT_FALSE(system->IsWaitingForBg());
  // Eleven seconds is past the ten-second limit, so a wait started by mistake would show its alert
  // here.
  StepSeconds(11);
  EXPECT_FALSE(AlertShown());
  EXPECT_TRUE(ArrivedPaths().empty());
}

TEST_F(HogSystemPicturesTest, AFailedBackgroundShowsTheDownloadAlert) {
  Boot(true);
  Watch();
  bool called = false;
  system->CheckBgExistsOrDownload("space_1.jpg", [&](TexturePtr) { called = true; });
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"bg-failed:space_1.jpg"}));
  ExpectDownloadAlert();
  // On failure the callback is not called at all, not even with a null texture. Callers learn of
  // it through the signal.
  EXPECT_FALSE(called);
  EXPECT_FALSE(loader->IsShown());
  EXPECT_FALSE(system->IsWaitingForBg());
  EXPECT_FALSE(peeklet::test::OnDisk(DataFile("space_1.jpg")));
}

TEST_F(HogSystemPicturesTest, ASecondBackgroundWhileOneIsFetchedIsDropped) {
  // Holding the first answer at the gate guarantees that it is still in flight when the second
  // background is asked for.
  slow = true;
  Boot(true);
  Watch();
  int first = 0, second = 0;
  system->CheckBgExistsOrDownload("far_2.jpg", [&](TexturePtr) { ++first; });
  system->CheckBgExistsOrDownload("space_2.jpg", [&](TexturePtr) { ++second; });
  ASSERT_TRUE(Arrived(1));
  server.OpenGate();
  ASSERT_TRUE(StepUntil([&] { return first == 1; }));
  // The condition can't hold, so this simply runs 200 frames, giving a queued second request the
  // chance to show up. Its false result is expected.
  StepUntil([] { return false; }, 0.0f, 200);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(ArrivedPaths(), (std::vector<std::string>{"/peeklet/backgrounds/far_2.jpg"}));
  EXPECT_EQ(events, (std::vector<std::string>{"bg:far_2.jpg"}));
  EXPECT_FALSE(loader->IsShown());  // the running download ended the wait for both
}

TEST_F(HogSystemPicturesTest, ABackgroundTakingElevenSecondsTimesOutAtTenAndIsNeverDelivered) {
  slow = true;
  Boot(true);
  Watch();
  int delivered = 0;
  EXPECT_FALSE(system->CheckBgExistsReturnTexture("far_2.jpg", true, true, [&](TexturePtr) { ++delivered; }));
  // The request reaches the server before game time moves, so the limit is measured on a download
  // that is truly running.
  ASSERT_TRUE(Arrived(1));
  StepSeconds(9.5f);
  EXPECT_FALSE(AlertShown());
  EXPECT_TRUE(events.empty());
  // 9.5 seconds have passed in 19 steps without an alert. Two more steps bring the total to 10.5,
  // just over the limit.
  StepSeconds(1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"timeout"}));
  ExpectDownloadAlert();
  EXPECT_FALSE(loader->IsShown());
  // The time-out ends the download as well as the wait, which is why the late answer below is
  // neither delivered nor written to disk.
  EXPECT_FALSE(system->IsDownloading());

  server.OpenGate();  // the late answer
  StepUntil([] { return false; }, 0.0f, 500);
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"timeout"}));
  EXPECT_FALSE(peeklet::test::OnDisk(DataFile("far_2.jpg")));
}

TEST_F(HogSystemPicturesTest, LeavingTheSceneDropsItsHandlersCallbacksAndWait) {
  slow = true;
  Boot(true);
  Watch();
  // Together with Watch, this puts a handler on each signal checked below. Without them the checks
  // for dropped handlers would pass on signals that had none to begin with.
  subs.push_back(system->HasInit.Subscribe([](const bool&) {}));
  subs.push_back(system->OnHogDownloaded.Subscribe([](const Velgra::Hog::HogModel&) {}));
  subs.push_back(system->OnPatchMerged.Subscribe([] {}));
  auto* menu = world.CreateObject("Menu")->AddComponent<platform::Component>();
  int delivered = 0;
  // The menu component belongs to the scene being left and is passed along with the callback,
  // which must not run once that scene is gone.
  system->CheckBgExistsOrDownload(
      "far_2.jpg", [&](TexturePtr) { ++delivered; }, menu);
  ASSERT_TRUE(Arrived(1));

  ASSERT_TRUE(world.LoadSceneNow("B"));
  EXPECT_EQ(system->HasInit.SubscriberCount(), 0u);
  EXPECT_FALSE(system->OnHogDownloaded.HasHandlers());
  EXPECT_FALSE(system->OnBgDownloaded.HasHandlers());
  EXPECT_FALSE(system->OnBgDownloadFailed.HasHandlers());
  EXPECT_FALSE(system->OnThumbnailDownloaded.HasHandlers());
  EXPECT_FALSE(system->OnThumbnailDownloadFailed.HasHandlers());
  EXPECT_FALSE(system->OnPatchMerged.HasHandlers());
  EXPECT_FALSE(system->OnBgDownloadTimeout.HasHandlers());
  EXPECT_FALSE(system->IsWaitingForBg());
  EXPECT_FALSE(loader->IsShown());

  server.OpenGate();
  // Unlike the time-out, leaving the scene lets the running download finish and reach the disk;
  // just the callback, the handlers and the wait are dropped.
  ASSERT_TRUE(StepUntil([&] { return !system->IsDownloading(); }));
  EXPECT_EQ(delivered, 0);                                    // its scene is gone
  EXPECT_TRUE(peeklet::test::OnDisk(DataFile("far_2.jpg")));  // still cached for next time
  // Runs past the ten-second limit to show that the old wait was cancelled and can't raise an
  // alert in the new scene.
  StepSeconds(11);
  EXPECT_FALSE(AlertShown());
}

TEST_F(HogSystemPicturesTest, AThumbnailIsDownloadedOnceAndFoundUnderTheNameItWasSavedAs) {
  Boot(true);
  Watch();
  EXPECT_EQ(system->GetThumbnail("thumb_space"), nullptr);
  EXPECT_FALSE(system->CheckThumbnailExists("thumb_space"));
  // The second call comes while the first download is running. The one path recorded at the end
  // shows that it started no request of its own.
  EXPECT_FALSE(system->CheckThumbnailExists("thumb_space"));  // already on its way
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"thumb:thumb_space"}));
  // The file carries a .jpg ending, while the signal and the lookups below use the bare name.
  EXPECT_TRUE(peeklet::test::OnDisk(DataFile("thumb_space.jpg")));
  EXPECT_TRUE(system->CheckThumbnailExists("thumb_space"));
  EXPECT_NE(system->GetThumbnail("thumb_space"), nullptr);
  EXPECT_EQ(ArrivedPaths().size(), 1u);
  EXPECT_FALSE(loader->IsShown());
  EXPECT_FALSE(system->IsWaitingForBg());  // thumbnails have no time-out
}

TEST_F(HogSystemPicturesTest, AFailedThumbnailShowsTheDownloadAlert) {
  Boot(true);
  Watch();
  // This name is not in the thumbnail pool's list, yet it is still requested, and the server
  // answers 404.
  EXPECT_FALSE(system->CheckThumbnailExists("thumb_none"));
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"thumb-failed:thumb_none"}));
  ExpectDownloadAlert();
}

TEST_F(HogSystemPicturesTest, StartUpFinishesWhenTheBackgroundTimeOutStopsIt) {
  slow = true;
  // Booting online sends the patch request, whose handler waits at the gate whatever slow says.
  // With slow set, the background is held there too.
  Boot(false);
  Watch();
  // A null callback is allowed; the download and its time-out run all the same.
  system->CheckBgExistsOrDownload("far_2.jpg", nullptr);
  // Both requests, patch and background, must have arrived before time moves.
  ASSERT_TRUE(Arrived(2));
  StepSeconds(10.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"timeout"}));
  // The gate stays shut until TearDown, so the patch was never answered. Start-up still completes,
  // because the background's time-out ends the pending patch download too.
  EXPECT_TRUE(system->HasInit.Value());
  EXPECT_FALSE(loader->IsShown());
}

}  // namespace
