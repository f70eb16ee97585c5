/*
 * Runs the log and monkey commands inside the test process, on a world whose only scene is one
 * large button. Commands go in as JSON text through the automation session and answers come back
 * the same way. Log sinks form a chain: the fixture's sink is set first, the recorder goes on top
 * of it and passes lines down, so seen shows what got through while the commands report what the
 * recorder counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/base/Log.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/json/JsonText.h"
#include "platform/scene/World.h"

namespace {

using peeklet::automation::LogRecorder;
using platform::Json;

// A scene of one full-screen button that logs an error on its third tap.
class GameLogCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    previous =
        platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { seen.emplace_back(m); });
    recorder.emplace();
    world.RegisterScene("Errors", [this](platform::World& w) {
      platform::GameObject* canvas = w.CreateObject("Canvas");
      canvas->AddComponent<platform::Canvas>();
      platform::GameObject* button = w.CreateObject("Button", canvas);
      auto* rt = platform::AddRectTransform(button);
      // Anchors from 0,0 to 1,1 stretch the button over the canvas, so a random tap hits it
      // wherever it falls and taps can be compared with exact numbers. The handler tests for
      // equality with 3, so later taps add no further error.
      rt->SetAnchors({0, 0}, {1, 1});
      button->AddComponent<platform::Image>();
      auto* receiver = platform::PointerEventReceiver::On(button);
      receiver->Listen(receiver->PointerClick, [this](const platform::PointerEventData&) {
        if (++taps == 3) platform::Log::Error("third tap");
      });
    });
    ASSERT_TRUE(app.Open({true, 320, 200, "test"}));
    world.LoadSceneNow("Errors");
    peeklet::automation::AddGameCommands(session, *recorder);
  }
  void TearDown() override {
    app.Close();
    // The recorder goes before the sink is put back, because its end restores the sink it found.
    // The other way round, the fixture's sink would return and outlive the fixture it captures.
    recorder.reset();
    platform::Log::SetSink(previous);
  }
  Json Send(const Json& cmd) { return Json::parse(session.Handle(cmd.dump())); }

  platform::Log::Sink previous;
  std::vector<std::string> seen;
  // Optional, so that its life can start after the fixture's sink is set and end in TearDown.
  std::optional<LogRecorder> recorder;
  int taps = 0;
  // The order matters: app refers to world and session to app, so they are built in this order and
  // destroyed in reverse.
  platform::World world;
  platform::Application app{world};
  platform::AutomationSession session{app};
};

TEST_F(GameLogCommands, LogKeepsTheNewestLinesAndCountsAndStillPassesThemOn) {
  // Start-up may have logged already, so the checks compare with these starting values.
  const int errors = recorder->Errors(), warnings = recorder->Warnings();
  const std::size_t passedOn = seen.size();
  platform::Log::Warning("careful");
  platform::Log::Debug("noise");
  // Logs 0 up to kKeptLines + 4, more than are kept, so the warning above is pushed out of the
  // kept lines but must still be counted.
  for (int i = 0; i < static_cast<int>(LogRecorder::kKeptLines) + 5; ++i)
    platform::Log::Info(std::to_string(i));
  platform::Log::Error("broken");
  const Json a = Send({{"cmd", "log"}, {"lines", 2}});
  ASSERT_EQ(a["lines"].size(), 2u) << a.dump();
  EXPECT_EQ(a["lines"][0]["text"], std::to_string(LogRecorder::kKeptLines + 4));
  EXPECT_EQ(a["lines"][0]["level"], "info");
  EXPECT_EQ(a["lines"][1]["text"], "broken");
  EXPECT_EQ(a["lines"][1]["level"], "error");
  EXPECT_EQ(a["errors"], errors + 1);
  EXPECT_EQ(a["warnings"], warnings + 1);
  EXPECT_EQ(Send({{"cmd", "log"}, {"lines", 500}})["lines"].size(), LogRecorder::kKeptLines);
  // every line, the debug one too, went on to the sink that was there before
  EXPECT_EQ(seen.size() - passedOn, LogRecorder::kKeptLines + 8);
}

TEST_F(GameLogCommands, MonkeyReportsTheErrorsItsTapsCaused) {
  const Json clean = Send({{"cmd", "monkey"}, {"taps", 2}, {"seed", 5}, {"frames", 2}});
  EXPECT_EQ(clean["errors"], 0) << clean.dump();
  EXPECT_TRUE(clean["firstError"].is_null());
  EXPECT_EQ(clean["scene"], "Errors");
  // The button's count runs on between commands: two taps are behind it, so the third is the first
  // tap of this run, hence "after tap 1" and five in the end.
  const Json a = Send({{"cmd", "monkey"}, {"taps", 3}, {"seed", 5}, {"frames", 2}});
  EXPECT_EQ(a["errors"], 1) << a.dump();
  EXPECT_EQ(a["firstError"], "third tap (after tap 1)");
  EXPECT_EQ(taps, 5);
}

TEST(GameLogRecorder, PutsTheOldSinkBackWhenItGoes) {
  std::vector<std::string> seen;
  auto previous =
      platform::Log::SetSink([&](platform::LogLevel, std::string_view m) { seen.emplace_back(m); });
  { LogRecorder recorder; }
  // Exactly one entry shows that the line was neither lost nor passed on twice.
  platform::Log::Info("after");
  platform::Log::SetSink(previous);
  EXPECT_EQ(seen, std::vector<std::string>{"after"});
}

}  // namespace
