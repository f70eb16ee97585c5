/*
 * Builds a temporary assets folder, data folder and loopback server for a test, then boots a world
 * whose engine holds a loader, an alert box and a content system. SetUp points the process-wide
 * resource root and data folder at the temporary files, and TearDown puts the root and the content
 * address back. Server routes go in first, then StartServer publishes the address, then Boot loads
 * the scene and fills the raw pointers that the helpers use. Time moves in the world only through
 * Step, so a test can wait for real network work with a zero dt or run through a time-out in a few
 * frames.
 */
#pragma once
// A world whose first scene builds an engine with a loader, an alert box and the content system,
// on a small built-in catalogue, against a loopback content server.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/res/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "ui/CommonUtils.h"
#include "ui/KAlertSystem.h"
#include "ui/VGLoader.h"
#include "util/Texts.h"

namespace peeklet::test {

// Answers like the game's variant: the engine's loader and the download alert of the alert box.
struct TestHogSystem : Velgra::Hog::HogSystem {
  void StartSystem(Kibero::Core::KEngine& engine) override {
    // The loader and alert box are looked up before the base class starts, so both references are
    // already set if the base start asks for the loader or an alert.
    loader = engine.GetSystem<Velgra::VGLoader>(false);
    alert = engine.GetSystem<Kibero::UI::KAlertSystem>(false);
    HogSystem::StartSystem(engine);
  }
  void ShowLoader(bool flag, bool blockTaps) override {
    // With no loader in the engine the request is silently ignored.
    if (auto* l = loader.Get()) l->Show(flag, blockTaps);
  }
  void ShowDownloadAlert() override { Velgra::CommonUtils::SomethingWentWrong(alert.Get()); }

  platform::Ref<Velgra::VGLoader> loader;
  platform::Ref<Kibero::UI::KAlertSystem> alert;
};

// Two packs: p1 (word with five levels, picture with two, "mystery" without rules) and p2.
inline constexpr const char* kBuiltInCatalogue = R"({"patches":[{
  "categories":[{"id":"normal","name":"Play","mode":"normal"}],
  "hogs":[
    {"id":"p1","name":"Park","thumbnail":"thumb_p1","category":"normal","games":[{"mode":"normal","gamePlays":[
      {"mode":"word","levels":[{"name":"a","bg":"bg_1"},{"name":"b","bg":"far_2.jpg"},{"name":"c","bg":"bg_1"},
                               {"name":"d","bg":"bg_1"},{"name":"e","bg":"bg_1"}]},
      {"mode":"picture","levels":[{"name":"a","bg":"bg_1"},{"name":"b","bg":"bg_1"}]},
      {"mode":"mystery","levels":[{"name":"a","bg":"bg_1"}]}]}]},
    {"id":"p2","name":"Farm","thumbnail":"thumb_p2","category":"normal","games":[{"mode":"normal","gamePlays":[
      {"mode":"picture","levels":[{"name":"a","bg":"bg_1"}]}]}]}]}]})";

// The server's patch: a new pack "space" and a new gameplay mode for p1.
inline constexpr const char* kServerPatch = R"({"patches":[{
  "categories":[{"id":"space","name":"Space"}],
  "hogs":[
    {"id":"space","name":"Space Trip","thumbnail":"thumb_space","category":"normal","games":[{"mode":"normal",
      "gamePlays":[{"mode":"word","levels":[{"name":"s1","bg":"space_1.jpg"},{"name":"s2","bg":"space_2.jpg"}]}]}]},
    {"id":"p1","games":[{"mode":"normal","gamePlays":[{"mode":"collector","levels":[{"name":"x","bg":"bg_1"}]}]}]}]}]})";

// Encodes a 4 by 4 picture of four bytes per pixel, 4 * 4 * 4 = 64 bytes that all hold the shade.
// A failed encoding gives an empty string rather than an error.
inline std::string PictureBytes(std::uint8_t shade = 120) {
  auto bytes = platform::EncodePng(platform::Picture{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, shade)});
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class HogSystemFixture : public ::testing::Test {
 protected:
  HogSystemFixture() : m_temp("hogsystem") {}

  void SetUp() override {
    const auto assets = m_temp.Path() / "assets";
    WriteFile(assets / "data/patches/patches.json", kBuiltInCatalogue);
    // bg_1 is the one picture that exists as an asset. The other names in the catalogue have no
    // file here.
    WriteFile(assets / "sprites/backgrounds/bg_1.png", PictureBytes());
    // the shipped English texts, for the alerts
    WriteFile(
        assets / "data/texts/en.json",
        peeklet::test::ReadFile(std::filesystem::path(PEEKLET_SOURCE_DIR) / "assets/data/texts/en.json"));
    Kibero::Texts::Reset();
    // The old root is read before SetRoot replaces it, because TearDown needs it to restore the
    // static setting for the next test.
    m_oldRoot = platform::Resources::Root();
    platform::Resources::SetRoot(assets);
    // DataFile builds its paths from the same "data" folder, so the two must change together.
    platform::DataFolder::SetPath(m_temp.Path() / "data");
  }
  void TearDown() override {
    // A handler may still be blocked in WaitForGate when a test ends. Opening the gate first lets
    // it return before the server member is destroyed.
    server.OpenGate();
    platform::Resources::SetRoot(m_oldRoot);
    Velgra::Hog::Settings::SetContentUrl(Velgra::Hog::Settings::DefaultContentUrl);
  }

  // Serves the patch file; other paths are added by the test before StartServer.
  void ServePatch(std::string body = kServerPatch) {
    // The handler outlives this call, so it keeps its own copy of the body.
    server.Server().Get(
        "/peeklet/patches/patches.json",
        [body](const httplib::Request&, httplib::Response& r) { r.set_content(body, "application/json"); });
  }
  void StartServer() {
    server.Server().set_keep_alive_max_count(1);  // the shared client's connection does not hold the server
    // A failed assertion returns from this helper but not from its caller, and leaves the content
    // address as it was. The address is asked for after the server has started.
    ASSERT_TRUE(server.Start());
    Velgra::Hog::Settings::SetContentUrl(server.Url(""));
  }

  // Loads the first scene: the engine with its systems.
  void Boot(bool offline = false) {
    // The lambda runs inside LoadSceneNow below, after Boot's setup lines. It copies offline and
    // reaches onCreate through the fixture, so a test must set onCreate before it calls Boot.
    world.RegisterScene("A", [this, offline](platform::World& w) {
      auto* engine = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
      engine->SetSystemTemplates({
          [](platform::GameObject* p) {
            p->world().CreateObject("Loader", p)->AddComponent<Velgra::VGLoader>();
            // The object is found again by the name it was just created with, so both strings must
            // match.
            return p->Find("Loader");
          },
          [](platform::GameObject* p) {
            p->world().CreateObject("Alert", p)->AddComponent<Kibero::UI::KAlertSystem>();
            return p->Find("Alert");
          },
          [this, offline](platform::GameObject* p) {
            auto* go = p->world().CreateObject("Content", p);
            auto* s = go->AddComponent<TestHogSystem>();
            // The pools are filled by hand: sprites names the built-in background, urlSprites the
            // pictures to be fetched. A test that needs an unlisted name, such as lake.jpg, relies
            // on it being absent here.
            s->isOfflineMode = offline;
            s->bgPool->resourcePath = "sprites/backgrounds";
            s->bgPool->sprites = {"bg_1"};
            s->bgPool->urlSprites = {"far_2.jpg", "space_1.jpg", "space_2.jpg"};
            s->thumbnailPool->resourcePath = "sprites/thumbnails";
            s->thumbnailPool->urlSprites = {"thumb_space"};
            s->modelMapping->localCategories = {std::make_shared<Velgra::Hog::CategoryModel>(
                Velgra::Hog::CategoryModel{"traditional", "Scene Packs", "normal"})};
            // Runs after the defaults are set, so a test can override any of them before the
            // template hands the object back.
            if (onCreate) onCreate(*s);
            return go;
          },
      });
    });
    // A scene with no engine of its own, for tests that leave the first one. They go on using the
    // system pointer afterwards, so the engine's objects have to survive the change of scene.
    world.RegisterScene("B", [](platform::World& w) { w.CreateObject("Other"); });
    ASSERT_TRUE(world.LoadSceneNow("A"));
    auto* engine = Kibero::Core::KEngine::Instance();
    ASSERT_NE(engine, nullptr);
    // These pointers are not owned by the fixture and are null until Boot has run.
    system = engine->GetSystem<Velgra::Hog::HogSystem>();
    loader = engine->GetSystem<Velgra::VGLoader>();
    alert = engine->GetSystem<Kibero::UI::KAlertSystem>();
    ASSERT_NE(system, nullptr);
  }

  // Steps frames of dt until done holds; bounded by frames and wall time.
  bool StepUntil(const std::function<bool()>& done, float dt = 0.0f, int maxFrames = 2'000'000) {
    // The default dt of zero lets frames run without moving game time, so waiting for the server
    // does not use up the ten-second background limit. The condition is tested before each step,
    // so one that already holds costs no frame, and once more after the loop to catch a change
    // made by the last step.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int f = 0; f < maxFrames && std::chrono::steady_clock::now() < deadline; ++f) {
      if (done()) return true;
      world.Step(dt);
    }
    return done();
  }
  void StepSeconds(float seconds, float dt = 0.5f) {
    // The small slack keeps rounding in the running sum from adding a frame. With dt 0.5, 9.5
    // seconds takes 19 steps. A length that is no multiple of dt is rounded up: 1.2 seconds takes
    // 3 steps, 1.5 in all.
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
  }
  bool Ready() {
    return StepUntil([this] { return system->HasInit.Value(); });
  }

  bool AlertShown() const { return alert->CurrentShowOptions().has_value(); }
  std::filesystem::path DataFile(const std::string& name) const { return m_temp.Path() / "data" / name; }

  // Members are destroyed in reverse order: the subscriptions go before the world they belong to,
  // the world before the server, and the temporary folder after them all.
  TempFolder m_temp;
  std::filesystem::path m_oldRoot;
  testsupport::LoopbackServer server;
  platform::World world;
  std::function<void(Velgra::Hog::HogSystem&)> onCreate;
  std::vector<platform::Subscription> subs;  // the test's handlers on the system
  Velgra::Hog::HogSystem* system = nullptr;
  Velgra::VGLoader* loader = nullptr;
  Kibero::UI::KAlertSystem* alert = nullptr;
};

}  // namespace peeklet::test
