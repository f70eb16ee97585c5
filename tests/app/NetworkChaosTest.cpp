// The real game against peeklet-cdn playing one network fault on one resource at a time: the patch
// file fails silently, a background or a thumbnail shows the download alert, the promo stays empty;
// nothing hangs or crashes and a built-in level is still won by tapping its objects.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "CdnServer.h"
#include "platform/json/JsonText.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using peeklet::cdn::CdnOptions;
using platform::OrderedJson;

enum class Fault { Stall, Truncate, Garbage, Fail };
enum class Resource { Patch, Background, Thumbnail, Promo };

struct ChaosCase {
  Fault fault;
  Resource resource;
};

const char* FaultName(Fault f) {
  switch (f) {
    case Fault::Stall:
      return "Stall";
    case Fault::Truncate:
      return "Truncate";
    case Fault::Garbage:
      return "Garbage";
    case Fault::Fail:
      return "Fail";
  }
  return "";
}

const char* ResourceName(Resource r) {
  switch (r) {
    case Resource::Patch:
      return "Patch";
    case Resource::Background:
      return "Background";
    case Resource::Thumbnail:
      return "Thumbnail";
    case Resource::Promo:
      return "Promo";
  }
  return "";
}

void PrintTo(const ChaosCase& c, std::ostream* os) { *os << ResourceName(c.resource) << FaultName(c.fault); }

// The part of the request paths that names a resource on the bundled cdn/ folder.
std::string ResourcePath(Resource r) {
  switch (r) {
    case Resource::Patch:
      return "/patches/patches.json";
    case Resource::Background:
      return "/backgrounds/";
    case Resource::Thumbnail:
      return "/thumbnails/";
    case Resource::Promo:
      return "/cp.json";
  }
  return "";
}

std::string ResourceGlob(Resource r) {
  const std::string path = ResourcePath(r);
  return "*" + path + (path.back() == '/' ? "*" : "");
}

CdnOptions OptionsFor(const ChaosCase& c) {
  CdnOptions o;
  o.root = std::string(PEEKLET_SOURCE_DIR) + "/cdn";
  o.port = 0;
  o.quiet = false;  // the request lines tell which resources were asked for
  o.stallSeconds = 30;
  const std::vector<std::string> paths = {ResourceGlob(c.resource)};
  switch (c.fault) {
    case Fault::Stall:
      o.stallPaths = paths;
      break;
    case Fault::Truncate:
      o.truncatePaths = paths;
      break;
    case Fault::Garbage:
      o.garbagePaths = paths;
      break;
    case Fault::Fail:
      o.failPaths = paths;
      break;
  }
  return o;
}

// Who ends a stalled answer: for the patch file and a background the game's own 10-second wait
// in frame time (frames of 0.25 s, the client's stall limit left at its 10 s of wall time); for a
// thumbnail and the promo catalogue, which have no wait of their own, the client's stall limit,
// shortened to a second for the run.
bool GameTimesOut(const ChaosCase& c) {
  return c.fault == Fault::Stall && (c.resource == Resource::Patch || c.resource == Resource::Background);
}
constexpr float kFrameDt = 0.016f;
constexpr float kLongFrameDt = 0.25f;
// Every wait is bounded in frames: a fault that never settles fails the test instead of hanging it.
constexpr int kMaxFrames = 3000;
constexpr int kSlice = 5;

class NetworkChaos : public ::testing::TestWithParam<ChaosCase> {
 protected:
  void SetUp() override {
    m_server =
        std::make_unique<peeklet::cdn::CdnServer>(OptionsFor(GetParam()), [this](const std::string& line) {
          std::lock_guard lock(m_requestsMutex);
          m_requests.push_back(line);
        });
    ASSERT_TRUE(m_server->Bind());
    m_server->Start();
    std::vector<std::string> args = {"--data-dir", m_data.Path().string(), "--content-url", m_server->Url()};
    if (GameTimesOut(GetParam())) {
      m_faultDt = kLongFrameDt;
    } else {
      args.insert(args.end(), {"--http-stall", "1"});
    }
    m_game = std::make_unique<peeklet::test::GameProcess>(std::string(PEEKLET_BINARY_DIR) + "/peeklet", args);
    ASSERT_TRUE(m_game->Running());
    m_game->SetAnswerTimeout(60);  // no command here runs more than 90 frames
  }
  void TearDown() override {
    m_game.reset();
    if (m_server) m_server->Stop();
  }

  OrderedJson Send(const OrderedJson& cmd) {
    OrderedJson a = m_game->Send(cmd);
    EXPECT_TRUE(a.value("ok", false)) << cmd.dump() << " -> " << a.dump();
    return a;
  }
  OrderedJson State() { return Send({{"cmd", "state"}}); }
  void Step(int frames, float dt = kFrameDt) { Send({{"cmd", "step"}, {"frames", frames}, {"dt", dt}}); }
  // Steps in slices of frames of dt until done holds; the frames it took, or -1 after kMaxFrames.
  int StepUntil(const std::function<bool(const OrderedJson& state)>& done, float dt = kFrameDt) {
    for (int frames = 0; frames <= kMaxFrames; frames += kSlice) {
      if (done(State())) return frames;
      Step(kSlice, dt);
    }
    return -1;
  }
  bool Requested(Resource r) {
    const std::string part = ResourcePath(r);
    std::lock_guard lock(m_requestsMutex);
    for (const std::string& line : m_requests)
      if (line.rfind("GET ", 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
  }
  bool Logged(const std::string& text) {
    const OrderedJson log = Send({{"cmd", "log"}, {"lines", 500}});
    for (const auto& line : log["lines"])
      if (line.value("text", "").find(text) != std::string::npos) return true;
    return false;
  }
  // Whether the level menu has a card for the pack (on screen or scrolled away).
  bool HasPackCard(const std::string& pack) {
    return Send({{"cmd", "find"}, {"path", std::string(scenes::hog_menu_path::kPackCards) + "/Pack_" + pack}})
        .value("found", false);
  }
  // A failed picture leaves nothing in the cache; one that arrived is kept there.
  // Cached pictures are written by the game's background writer: wait for it to settle first.
  bool Cached(const std::string& file) {
    StepUntil([](const OrderedJson& st) { return st["files"].value("pending", 1) == 0; });
    return std::filesystem::exists(m_data.Path() / file);
  }
  static bool AlertShown(const OrderedJson& s) { return s["showing"].value("alert", false); }
  // Closes the alert with its only button; true when one was open.
  bool CloseAlert() {
    if (!AlertShown(State())) return false;
    Step(90);  // the box ignores taps while it pops up
    Send({{"cmd", "tap"}, {"path", scenes::engine_path::kAlertYes}});
    EXPECT_GE(StepUntil([](const OrderedJson& s) { return !AlertShown(s); }), 0)
        << "the alert does not close";
    return true;
  }
  static bool InLevel(const OrderedJson& s) {
    return s["scene"] == "GameHiddenObjects" && !s["showing"].value("sceneChange", true) &&
           s["level"].is_object() && s["level"].value("playable", false);
  }
  // Taps every hidden object the level lists; true when the level is won.
  bool WinLevel() {
    for (int round = 0; round < 3; ++round) {
      const OrderedJson objects = Send({{"cmd", "objects"}});
      for (const auto& o : objects["objects"]) {
        if (o.value("kind", "") != "hiddenObject" || !o.value("visible", false)) continue;
        Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
        Step(3);
      }
      if (StepUntil([](const OrderedJson& s) {
            return s["level"].is_object() && s["level"].value("won", false);
          }) >= 0)
        return true;
    }
    return false;
  }
  // One row of the outcome table: frames from the request to the outcome, and their frame time.
  void Figure(const char* outcome, int frames, float dt) {
    std::printf("[ figures  ] %-8s %-10s -> %-26s %4d frames, %5.2f s of frame time\n",
                FaultName(GetParam().fault), ResourceName(GetParam().resource), outcome, frames,
                static_cast<float>(frames) * dt);
  }

  peeklet::test::TempFolder m_data{"peeklet-chaos"};
  std::unique_ptr<peeklet::cdn::CdnServer> m_server;
  std::unique_ptr<peeklet::test::GameProcess> m_game;
  std::mutex m_requestsMutex;
  std::vector<std::string> m_requests;
  float m_faultDt = kFrameDt;  // the frames of the waits for a fault's outcome
};

TEST_P(NetworkChaos, FaultGivesItsOutcomeAndTheBuiltInContentStaysPlayable) {
  const Resource resource = GetParam().resource;
  const auto started = std::chrono::steady_clock::now();

  // Start-up ends (the loader goes away) and the promo catalogue settles, whatever failed.
  const float startDt = resource == Resource::Patch ? m_faultDt : kFrameDt;
  const int startUp = StepUntil(
      [](const OrderedJson& s) {
        return s["content"].value("hasInit", false) && !s["showing"].value("busy", true) &&
               s["promo"].is_object() && s["promo"].value("finished", false);
      },
      startDt);
  ASSERT_GE(startUp, 0) << "start-up or the promo download never ended: " << State().dump();
  OrderedJson s = State();
  EXPECT_FALSE(AlertShown(s)) << "an alert at start-up";
  EXPECT_TRUE(Requested(Resource::Patch));
  EXPECT_TRUE(Requested(Resource::Promo));
  EXPECT_EQ(Cached("1_bubble_garden_icon.png"), resource != Resource::Promo);
  if (resource == Resource::Patch) Figure("silence, built-in content", startUp, startDt);
  if (resource == Resource::Promo) {
    Figure("empty promo", startUp, startDt);
    EXPECT_EQ(s["promo"].value("sidebarItems", -1), 0);
    EXPECT_EQ(s["promo"].value("popupLinks", -1), 0);
  } else {
    EXPECT_GT(s["promo"].value("sidebarItems", 0), 0);
    EXPECT_GT(s["promo"].value("popupLinks", 0), 0);
  }

  // The level menu has the patch's pack only when the patch arrived, and asks for its thumbnail.
  Send({{"cmd", "load"}, {"scene", "MenuHiddenObjects"}});
  const int menu = StepUntil([](const OrderedJson& st) { return st["scene"] == "MenuHiddenObjects"; });
  ASSERT_GE(menu, 0);
  EXPECT_TRUE(HasPackCard("park")) << "a built-in pack is missing";
  const bool patched = HasPackCard("space");
  EXPECT_EQ(patched, resource != Resource::Patch);
  if (patched) {
    const int thumbnail = StepUntil([this](const OrderedJson& st) {
      return AlertShown(st) || Logged("thumbnail downloaded = thumb_space");
    });
    ASSERT_GE(thumbnail, 0) << "the thumbnail download never ended";
    EXPECT_TRUE(Requested(Resource::Thumbnail));
    EXPECT_EQ(AlertShown(State()), resource == Resource::Thumbnail);
    EXPECT_EQ(Cached("thumb_space.jpg"), resource != Resource::Thumbnail);
    if (resource == Resource::Thumbnail) Figure("download alert", menu + thumbnail, kFrameDt);
    EXPECT_EQ(CloseAlert(), resource == Resource::Thumbnail);
  }
  Step(30);
  EXPECT_FALSE(AlertShown(State()));

  // A downloaded background: the alert, and the level plays on without its picture.
  if (resource == Resource::Background) {
    Send({{"cmd", "select"}, {"pack", "space"}, {"gameplay", "word"}, {"level", 0}});
    const int background =
        StepUntil([](const OrderedJson& st) { return InLevel(st) && AlertShown(st); }, m_faultDt);
    ASSERT_GE(background, 0) << "no download alert for the background: " << State().dump();
    EXPECT_TRUE(Requested(Resource::Background));
    EXPECT_FALSE(Cached("space_1.jpg"));
    Figure("download alert", background, m_faultDt);
    EXPECT_TRUE(CloseAlert());
    const OrderedJson level = State();
    EXPECT_TRUE(InLevel(level));
    EXPECT_FALSE(level["showing"].value("busy", true)) << "the loader stays after the failed background";
  }

  // The built-in content stays playable: a built-in level is won.
  Send({{"cmd", "select"}, {"pack", "park"}, {"gameplay", "word"}, {"level", 0}});
  ASSERT_GE(StepUntil(InLevel), 0);
  EXPECT_TRUE(WinLevel());
  EXPECT_FALSE(AlertShown(State()));
  const OrderedJson log = Send({{"cmd", "log"}, {"lines", 0}});
  EXPECT_EQ(log.value("errors", -1), 0) << Send({{"cmd", "log"}, {"lines", 50}}).dump();
  EXPECT_EQ(m_game->Quit(), 0);
  std::printf("[ figures  ] %-8s %-10s    whole run %.1f s\n", FaultName(GetParam().fault),
              ResourceName(resource),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

std::vector<ChaosCase> AllCases() {
  std::vector<ChaosCase> cases;
  for (Resource r : {Resource::Patch, Resource::Background, Resource::Thumbnail, Resource::Promo})
    for (Fault f : {Fault::Stall, Fault::Truncate, Fault::Garbage, Fault::Fail}) cases.push_back({f, r});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFaultOnEveryResource, NetworkChaos, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<ChaosCase>& info) {
                           return std::string(ResourceName(info.param.resource)) +
                                  FaultName(info.param.fault);
                         });

}  // namespace
