/*
 * Checks that a stalled JSON download ends through the downloader's own request timeout: the
 * handler waits on a gate that stays shut until a response has arrived.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RoutineRunner.h"
#include "content/JsonDownloader.h"
#include "content/ReleaseModel.h"
#include "support/LoopbackServer.h"

namespace {

TEST(JsonDownloaderTimeoutTest, ItsOwnRequestTimeOutEndsAStalledDocument) {
  testsupport::LoopbackServer server;
  server.Server().Get("/stall.json", [&](const httplib::Request&, httplib::Response& r) {
    server.WaitForGate();
    r.set_content("{}", "application/json");
  });
  ASSERT_TRUE(server.Start());
  peeklet::test::RoutineRunner runner;
  Kibero::JsonDownloader<Velgra::Hog::ReleaseModel> downloader;
  downloader.SetRequestTimeout(0.2f);
  std::optional<Kibero::DownloadResponse<Velgra::Hog::ReleaseModel>> got;
  Kibero::JsonDownloader<Velgra::Hog::ReleaseModel>::Result onResult = [&](auto r) { got = std::move(r); };
  runner.Owner().StartRoutine(downloader.Download(server.Url("/stall.json"), std::move(onResult)));
  // A zero dt adds no game time, so summed frame time cannot end the wait.
  ASSERT_TRUE(runner.StepUntil([&] { return got.has_value(); }, 0.0f));
  // Lets the handler return; until now it was held in WaitForGate.
  server.OpenGate();
  EXPECT_TRUE(got->IsError);
  EXPECT_EQ(got->Data, nullptr);
  EXPECT_NE(got->Error.find("timed out"), std::string::npos) << got->Error;
}

}  // namespace
