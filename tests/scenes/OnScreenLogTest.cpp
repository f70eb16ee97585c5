/*
 * Drives the on-screen log in a headless app whose one scene holds just the engine, and checks its
 * figures, its line buffer and its show/hide button. SetUp prepares folder, content address, app
 * and scene in that order, then looks up the logger that every fixture test works on. The logger
 * starts disabled, so a test has to enable it before lines are kept or the button can be tapped.
 */
#include <gtest/gtest.h>

#include "content/Settings.h"
#include "core/KEngine.h"
#include "log/VGLogger.h"
#include "platform/app/Application.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/World.h"
#include "scenes/engine/BuildEngine.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using namespace platform;
using Velgra::VGLogger;

namespace {

class OnScreenLogTest : public ::testing::Test {
 protected:
  OnScreenLogTest() : m_temp("peeklet-log") {}

  void SetUp() override {
    // The data folder and the content address are set before the app opens, so the engine starts
    // on this test's own folder and on an address that refuses connections.
    DataFolder::SetPath(m_temp.Path() / "data");
    ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(testsupport::LoopbackServer::RefusedUrl("")));
    world.RegisterScene("Empty", [](World& w) { scenes::BuildEngine(w); });
    ASSERT_TRUE(app.Open({.headless = true, .width = 1920, .height = 1080}));
    ASSERT_TRUE(world.LoadSceneNow("Empty"));
    app.StepFrames(2, 1.0f / 60);
    // The engine is built by the scene's builder, so the logger can be looked up only after the
    // load.
    logger = Kibero::Core::KEngine::Instance()->GetSystem<VGLogger>();
    ASSERT_NE(logger, nullptr);
  }

  void TapToggler() {
    auto rect = app.ScreenRectOf(logger->BgToggler->gameObject());
    ASSERT_TRUE(rect.has_value());
    // The tap goes to the button's place on screen rather than to a handler, and a frame is
    // stepped before the caller looks at the result.
    app.Tap(rect->Center());
    app.StepFrames(1, 1.0f / 60);
  }

  // Members are destroyed in reverse order: the app goes before the world it refers to, and the
  // temporary folder goes last.
  peeklet::test::TempFolder m_temp;
  World world;
  Application app{world};
  VGLogger* logger = nullptr;
};

TEST(VGLoggerFigures, ByteToMbIsDecimalMegabytesRoundedDown) {
  // Each limit is tested from both sides: 1,999,999 / 1,000,000 gives 1, not 2. The last case
  // needs more than 32 bits.
  const std::pair<std::uint64_t, const char*> cases[] = {{0, "0 Mb"},
                                                         {999'999, "0 Mb"},
                                                         {1'000'000, "1 Mb"},
                                                         {1'999'999, "1 Mb"},
                                                         {123'456'789'012, "123456 Mb"}};
  for (auto [bytes, text] : cases) EXPECT_EQ(VGLogger::ByteToMb(bytes), text) << bytes;
}

TEST_F(OnScreenLogTest, StartsDisabledAndIgnoresLinesUntilEnabled) {
  EXPECT_TRUE(logger->Disabled());
  EXPECT_FALSE(logger->Showing());
  EXPECT_FALSE(logger->gameObject()->ActiveSelf());
  logger->Log("lost");
  EXPECT_TRUE(logger->Lines().empty());
  EXPECT_EQ(logger->TxtLogger->GetText(), "");

  logger->SetDisabled(false);
  EXPECT_TRUE(logger->gameObject()->ActiveInHierarchy());
  logger->Log("");
  logger->Log("first");
  logger->Log("second");
  EXPECT_EQ(logger->Lines().size(), 3u);                       // the line logged while disabled stays lost
  EXPECT_EQ(logger->TxtLogger->GetText(), "first\r\nsecond");  // a leading empty line is skipped
}

TEST_F(OnScreenLogTest, TheButtonTogglesTheAreaWithMemoryLines) {
  logger->SetDisabled(false);
  EXPECT_FALSE(logger->TextArea->ActiveSelf());
  TapToggler();
  EXPECT_TRUE(logger->Showing());
  EXPECT_TRUE(logger->TextArea->ActiveSelf());
  EXPECT_EQ(logger->TxtToggler->GetText(), "Hide Log");
  EXPECT_EQ(logger->BgToggler->GetColor(), Color(0, 1, 0, 1));
  // Showing the area logs three memory lines by itself; the buffer was empty before.
  ASSERT_EQ(logger->Lines().size(), 3u);
  EXPECT_EQ(logger->Lines()[2].rfind("Reserved but not allocated: ", 0), 0u);
  EXPECT_NE(logger->Lines()[0].find(" Mb"), std::string::npos);

  TapToggler();
  EXPECT_FALSE(logger->Showing());
  EXPECT_FALSE(logger->TextArea->ActiveSelf());
  EXPECT_EQ(logger->TxtToggler->GetText(), "Show Log");
  EXPECT_EQ(logger->BgToggler->GetColor(), Color::White());
  EXPECT_EQ(logger->Lines().size(), 3u);  // hiding logs nothing
}

TEST_F(OnScreenLogTest, KeepsTheNewestLinesAndTheLabelShowsTheLastOnes) {
  logger->SetDisabled(false);
  for (int i = 0; i < 620; ++i) logger->Log("line " + std::to_string(i));
  ASSERT_EQ(logger->Lines().size(), VGLogger::kMaxLines);
  EXPECT_EQ(logger->Lines().front(), "line 120");
  EXPECT_EQ(logger->Lines().back(), "line 619");
  const std::string& text = logger->TxtLogger->GetText();
  EXPECT_EQ(text.rfind("line 120\r\n", 0), 0u);
  EXPECT_TRUE(text.ends_with("\r\nline 619"));
  EXPECT_TRUE(logger->TxtLogger->KeepLastLines());  // an overflowing label shows its newest lines
}

}  // namespace
