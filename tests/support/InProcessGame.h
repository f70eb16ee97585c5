#pragma once
// The game in the test's own process, headless, driven through its automation session: a fresh
// data folder, links recorded instead of opened, and the content URL pointed at a loopback server
// that serves the bundled promo store (or at a refused port). What a fixture derives from to tap
// through the real scenes and look at their objects directly.
#include <gtest/gtest.h>

#include <string>

#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "content/Settings.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/io/DataFolder.h"
#include "platform/json/JsonRecord.h"
#include "platform/os/UrlOpener.h"
#include "platform/os/UrlOpenerCommands.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"
#include "scenes/GameScenes.h"
#include "support/LoopbackServer.h"
#include "support/Tappables.h"
#include "support/TempFolder.h"

namespace peeklet::test {

struct InProcessOptions {
  int width = 1280, height = 720;
  bool promoStore = true;    // false: the content URL is a refused port
  bool demoScenes = false;   // the demo scenes registered beside the game's
  bool urlCommands = false;  // the automation "urls" commands
};

template <typename Base = ::testing::Test>
class InProcessGame : public Base {
 protected:
  // Call from SetUp.
  void OpenGame(const InProcessOptions& options) {
    platform::DataFolder::SetPath(data.Path());
    platform::UrlOpener::ClearRequests();
    platform::UrlOpener::SetRecordOnly(true);
    oldContentUrl = Velgra::Hog::Settings::ContentUrl();
    if (options.promoStore) {
      // the promo store, so that the sidebar and the popup have their apps; the patch is not there
      testsupport::ServePromoStore(server);
      ASSERT_TRUE(server.Start());
      ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(server.Url("")));
    } else {
      ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(testsupport::LoopbackServer::RefusedUrl("")));
    }
    if (options.demoScenes) scenes::RegisterDemoScenes(world);
    scenes::RegisterGameScenes(world);
    ASSERT_TRUE(app.Open({true, options.width, options.height, "test"}));
    peeklet::automation::AddGameCommands(session, log);
    if (options.urlCommands) platform::AddUrlOpenerCommands(session);
  }
  void TearDown() override {
    app.Close();
    platform::UrlOpener::SetRecordOnly(false);
    platform::UrlOpener::ClearRequests();
    Velgra::Hog::Settings::SetContentUrl(oldContentUrl);
  }

  platform::Json Send(const platform::Json& cmd) { return platform::Json::parse(session.Handle(cmd.dump())); }
  void Step(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }

  TempFolder data{"peeklet-inprocess"};
  testsupport::LoopbackServer server;
  std::string oldContentUrl;
  peeklet::automation::LogRecorder log;
  platform::World world;
  platform::Application app{world};
  platform::AutomationSession session{app};
};

}  // namespace peeklet::test
