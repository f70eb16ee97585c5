#pragma once
// The real game, headless, started on the main menu with its own data folder and a loopback
// content server serving the bundled cdn/ folder. Taps are real pointer events at the centre of
// an object's screen rectangle; time passes only in fixed frames.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "content/Settings.h"
#include "core/KEngine.h"
#include "kids/PLHogMenu.h"
#include "kids/PLHogSystem.h"
#include "platform/app/Application.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/World.h"
#include "scenes/GameScenes.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "ui/VGLoader.h"

namespace peeklet::test {

// An empty scene with the engine, for scenes the menus lead to.
void StandInScene(platform::World& world);

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  MenuFixture() : m_temp("peeklet-menu") {}

  // Serves cdn/, failing the paths that start with failPrefix with 404.
  void ServeCdn(const std::string& failPrefix = "") {
    auto& s = m_server.Server();
    if (!failPrefix.empty())
      s.set_pre_routing_handler([failPrefix](const httplib::Request& req, httplib::Response& res) {
        if (req.path.rfind(failPrefix, 0) != 0) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 404;
        return httplib::Server::HandlerResponse::Handled;
      });
    // while held, every answer waits (a slow server); the test's frames go on meanwhile
    s.set_file_request_handler([this](const httplib::Request&, httplib::Response&) {
      std::unique_lock lock(m_holdMutex);
      m_holdCv.wait_for(lock, std::chrono::seconds(20), [this] { return !m_hold; });
    });
    s.set_mount_point("/", std::string(PEEKLET_SOURCE_DIR) + "/cdn");
    ASSERT_TRUE(m_server.Start());
    m_contentUrl = m_server.Url("");
    if (!m_contentUrl.empty() && m_contentUrl.back() == '/') m_contentUrl.pop_back();
  }
  void Hold(bool hold) {
    {
      std::lock_guard lock(m_holdMutex);
      m_hold = hold;
    }
    m_holdCv.notify_all();
  }
  void Offline() { m_contentUrl = testsupport::LoopbackServer::RefusedUrl(""); }

  void Boot(int width = 1920, int height = 1080) {
    platform::DataFolder::SetPath(m_temp.Path() / "data");
    ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(m_contentUrl));
    scenes::RegisterGameScenes(world);
    // the level and the arcade are other screens' business: stand-ins where they are missing
    for (const char* name : {"GameHiddenObjects", "Splat"})
      if (!world.HasScene(name)) world.RegisterScene(name, StandInScene);
    ASSERT_TRUE(app.Open({.headless = true, .width = width, .height = height}));
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    Step();
  }

  void TearDown() override {
    Hold(false);
    app.Close();
    m_server.Stop();
  }

  void Step(int frames = 1) { app.StepFrames(frames, kDt); }
  // Steps until done() holds; false when it did not within maxSeconds of frame time.
  bool StepUntil(const std::function<bool()>& done, float maxSeconds = 5) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kDt); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Waits for the loopback server, which answers in real time on its own thread: short frames
  // (the game's own time-outs count frame time and must not run out while it answers) until done
  // or 20 s of real time.
  bool StepUntilServed(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) app.StepFrames(1, 0.0002f);
    return done();
  }
  bool WaitScene(const std::string& name) {
    return StepUntil([&] { return world.ActiveScene().name == name && !SceneLoaderBusy(); }, 10);
  }
  bool SceneLoaderBusy();

  // A real tap at the centre of the object's screen rectangle.
  void Tap(const platform::GameObject* go) {
    ASSERT_TRUE(go) << "nothing to tap";
    ASSERT_TRUE(go->ActiveInHierarchy()) << go->Name() << " is hidden";
    auto rect = app.ScreenRectOf(go);
    ASSERT_TRUE(rect) << go->Name() << " has no rectangle";
    app.Tap(rect->Center());
    Step();
  }
  void Tap(const std::string& path) { Tap(world.Find(path)); }
  void Tap(const platform::Component* component) {
    ASSERT_TRUE(component);
    Tap(component->gameObject());
  }

  Velgra::Peeklet::PLHogSystem* Hog() {
    auto* engine = Kibero::Core::KEngine::Instance();
    return engine ? engine->GetSystem<Velgra::Peeklet::PLHogSystem>(false) : nullptr;
  }
  Velgra::VGLoader* Loader() { return Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGLoader>(); }
  Velgra::Peeklet::PLHogMenu* LevelMenu() {
    auto all = world.FindAll<Velgra::Peeklet::PLHogMenu>();
    return all.empty() ? nullptr : all.front();
  }
  // The level menu screen that is fully shown, or "" when none is.
  std::string ShownScreen();

  // Main menu -> level menu, waiting for the pack list.
  void OpenLevelMenu();

  const std::filesystem::path& Temp() const { return m_temp.Path(); }
  testsupport::LoopbackServer& Server() { return m_server; }

  TempFolder m_temp;
  testsupport::LoopbackServer m_server;
  std::string m_contentUrl;
  std::mutex m_holdMutex;
  std::condition_variable m_holdCv;
  bool m_hold = false;
  platform::World world;
  platform::Application app{world};
};

}  // namespace peeklet::test
