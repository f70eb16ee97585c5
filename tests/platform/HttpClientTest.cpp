/*
 * Runs an HTTP client against a server in the same process and checks what each kind of answer
 * turns into: a result kind, a status, a body and an error text. The fixture registers one route
 * per behaviour before the server starts, and each test then requests those routes and waits for
 * the outcome. Most tests wait by asking the request itself in a bounded loop, while the last one
 * awaits it from a component's routine driven by world steps. A gate on the server holds back one
 * route's answer, which gives the tests a request that stays in flight.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/image/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/LoopbackServer.h"

using namespace platform;
using testsupport::LoopbackServer;

namespace {

// Polls until the request finishes, bounded by a frame count and wall time.
bool RunUntilDone(HttpRequest& req, int maxFrames = 2'000'000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The loop does not sleep between checks, so the frame count can run out before the ten seconds
  // do; either way the result is false and the caller's assertion ends the test.
  for (int f = 0; f < maxFrames && std::chrono::steady_clock::now() < deadline; ++f)
    if (req.Done()) return true;
  return false;
}

std::string PngBytes(int w, int h) {
  // Four bytes per pixel, so 3 by 2 gives 24 bytes, all 200. The cast comes first so that the
  // whole product is computed in size_t rather than int.
  Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)};
  auto bytes = EncodePng(p);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.Server();
    s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content("not here", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    s.Get("/old", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
    // The handler blocks until the gate opens, so the client sees neither headers nor body before
    // then.
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
      server.WaitForGate();
      r.set_content("late", "text/plain");
    });
    s.Get("/truncated", [](const httplib::Request&, httplib::Response& r) {
      // Promises 1000 bytes but delivers 11, so the client has a 200 status in hand when the
      // transfer breaks.
      r.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("only a part", 11);
        return false;  // drop the connection before the promised length
      });
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(4096, 'x'), "text/plain");
    });
    s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        // The offset is the number of bytes already sent, so a client that kept reading would get
        // 16 chunks of 512. With the fixture's limit of 1024, the third chunk brings the total to
        // 1536 and goes over, with no length announced beforehand.
        if (offset >= 8192) {
          sink.done();
          return true;
        }
        std::string chunk(512, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    s.Get("/pic.png",
          [](const httplib::Request&, httplib::Response& r) { r.set_content(PngBytes(3, 2), "image/png"); });
    s.Get("/notpic.png",
          [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
    // Failing here keeps the test body from running, so no test goes on without a server.
    ASSERT_TRUE(server.Start());
  }

  // Declared before the client, so it is destroyed after it and outlives the client's transfers.
  LoopbackServer server;
  HttpClient client{HttpLimits{
      .connectTimeoutSeconds = 5, .requestTimeoutSeconds = 0, .stallSeconds = 0, .maxBodyBytes = 1024}};
};

struct Case {
  const char* path;
  HttpResult result;
  long status;
  const char* body;
};

TEST_F(HttpClientTest, AnswersBecomeResultKindsWithStatusAndBody) {
  const Case cases[] = {
      {"/ok", HttpResult::Success, 200, "hello"},
      {"/empty", HttpResult::Success, 204, ""},
      {"/missing", HttpResult::ProtocolError, 404, "not here"},
      {"/broken", HttpResult::ProtocolError, 500, ""},
      {"/old", HttpResult::Success, 200, "hello"},                // redirect followed
      {"/loop", HttpResult::ProtocolError, 302, ""},              // too many redirects
      {"/truncated", HttpResult::ConnectionError, 200, ""},       // connection dropped mid-body
      {"/big", HttpResult::DataProcessingError, 200, ""},         // over the size limit, length known
      {"/bigchunked", HttpResult::DataProcessingError, 200, ""},  // over the limit while streaming
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpRequest req = client.Get(server.Url(c.path));
    ASSERT_TRUE(RunUntilDone(req));
    const HttpResponse& r = req.Response();
    EXPECT_EQ(r.result, c.result) << ToString(r.result) << " " << r.error;
    // A followed redirect reports the final answer, so /old gives 200, while /loop keeps the 302
    // of the last redirect received.
    EXPECT_EQ(r.status, c.status);
    // A failed transfer hands over no partial body: the 11 bytes of /truncated are dropped, but
    // the text of a complete 404 is kept.
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.error.empty(), c.result == HttpResult::Success) << r.error;
  }
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, RefusedConnectionAndForeignSchemesAreErrorsWithoutStatus) {
  for (std::string url : {LoopbackServer::RefusedUrl("/x"), std::string("file:///etc/passwd")}) {
    SCOPED_TRACE(url);
    HttpRequest req = client.Get(url);
    ASSERT_TRUE(RunUntilDone(req));
    EXPECT_NE(req.Response().result, HttpResult::Success);
    // Zero means that no HTTP answer was received at all.
    EXPECT_EQ(req.Response().status, 0);
    EXPECT_FALSE(req.Response().error.empty());
    EXPECT_TRUE(req.Response().body.empty());
  }
}

TEST_F(HttpClientTest, SlowAnswerEndsWithTheClientTimeOut) {
  HttpLimits limits = client.Limits();
  limits.requestTimeoutSeconds = 0.2f;
  client.SetLimits(limits);
  HttpRequest req = client.Get(server.Url("/slow"));
  ASSERT_TRUE(RunUntilDone(req));
  // Opened only after the request has ended; earlier, "late" could arrive before the 0.2 seconds
  // are up. It lets the blocked handler finish.
  server.OpenGate();
  EXPECT_EQ(req.Response().result, HttpResult::TimedOut);
  EXPECT_EQ(req.Response().status, 0);
  EXPECT_NE(req.Response().error.find("timed out"), std::string::npos) << req.Response().error;
}

TEST(HttpLimitsTest, EveryRequestHasPhoneDefaults) {
  HttpLimits d;
  EXPECT_EQ(d.requestTimeoutSeconds, 30.0f);
  EXPECT_EQ(d.stallSeconds, 10.0f);
  EXPECT_GT(d.connectTimeoutSeconds, 0.0f);
}

TEST_F(HttpClientTest, PicturesAreCheckedOnArrivalAndLeftUndecoded) {
  HttpLimits limits = client.Limits();
  // Raised to 1 MiB so that the size limit plays no part and a DataProcessingError can only come
  // from the picture check.
  limits.maxBodyBytes = 1 << 20;
  client.SetLimits(limits);
  HttpRequest good = client.GetPicture(server.Url("/pic.png"));
  HttpRequest bad = client.GetPicture(server.Url("/notpic.png"));
  HttpRequest missing = client.GetPicture(server.Url("/missing"));
  ASSERT_TRUE(RunUntilDone(good));
  ASSERT_TRUE(RunUntilDone(bad));
  ASSERT_TRUE(RunUntilDone(missing));
  ASSERT_EQ(good.Response().result, HttpResult::Success) << good.Response().error;
  EXPECT_EQ(good.Response().body, PngBytes(3, 2));
  EXPECT_EQ(bad.Response().result, HttpResult::DataProcessingError);
  EXPECT_EQ(bad.Response().status, 200);
  EXPECT_TRUE(bad.Response().body.empty());
  EXPECT_EQ(missing.Response().result, HttpResult::ProtocolError);  // a 404 page is no picture error
  EXPECT_EQ(missing.Response().status, 404);
}

// The client and url must be set before the first world step, because the routine reads them once
// it starts.
struct Fetcher : Component {
  HttpClient* client = nullptr;
  std::string url;
  std::optional<HttpResponse> got;
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    // The request is a temporary that lives in the suspended routine until the answer arrives, so
    // destroying the routine destroys the request too. Until then got stays empty, which is what
    // the test loop watches.
    HttpResponse r = co_await client->Get(url);
    got = std::move(r);
  }
};

TEST_F(HttpClientTest, RoutinesAwaitRequestsAndRequestsDieWithTheirOwner) {
  World world;
  auto* fetcher = world.CreateObject("Fetcher")->AddComponent<Fetcher>();
  fetcher->client = &client;
  fetcher->url = server.Url("/ok");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int f = 0; f < 1'000'000 && !fetcher->got && std::chrono::steady_clock::now() < deadline; ++f)
    world.Step(1 / 60.f);
  ASSERT_TRUE(fetcher->got);
  EXPECT_EQ(fetcher->got->body, "hello");

  auto* waiting = world.CreateObject("Waiting")->AddComponent<Fetcher>();
  waiting->client = &client;
  waiting->url = server.Url("/slow");
  // One step is enough to start the routine and send its request, which then hangs at the gate.
  world.Step(1 / 60.f);
  EXPECT_EQ(client.ActiveCount(), 1u);
  world.Destroy(waiting->gameObject());
  world.Step(1 / 60.f);
  // The gate is still closed, so the request cannot have finished by being answered; the count
  // drops because its owner is gone.
  EXPECT_EQ(client.ActiveCount(), 0u);
}

}  // namespace
