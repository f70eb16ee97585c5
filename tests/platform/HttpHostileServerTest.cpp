// Servers that stall, stay silent, trickle, never end or bomb with compression: every request
// ends within its limit with the right result, and no frame spends long on the network.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>

#include "platform/app/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/FrameBudget.h"
#include "support/LoopbackServer.h"

using namespace platform;
using testsupport::LoopbackServer;

namespace {

std::string Gzip(const std::string& data) {
  z_stream zs{};
  deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, data.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

struct Fetch : Component {
  HttpClient* client = nullptr;
  std::string url;
  HttpLimits limits;
  std::optional<HttpResponse> got;
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    HttpResponse r = co_await client->Get(url, limits);
    got = std::move(r);
  }
};

struct Outcome {
  std::optional<HttpResponse> response;
  double seconds = 0;       // wall time until the answer
  double longestFrame = 0;  // the frame loop's own measure of its steps
  std::size_t mostBytesPerPoll = 0;
  int frames = 0;
};

// Steps a world whose routine awaits the request; bounded by 20 s of wall time.
Outcome FetchOnce(HttpClient& client, const std::string& url, const HttpLimits& limits) {
  World world;
  auto* f = world.CreateObject("Fetch")->AddComponent<Fetch>();
  f->client = &client;
  f->url = url;
  f->limits = limits;
  Outcome o;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(20);
  while (!f->got && std::chrono::steady_clock::now() < deadline) {
    world.Step(1.0f / 60.0f);
    o.longestFrame = std::max(o.longestFrame, world.LastStepCpuSeconds());
    o.mostBytesPerPoll = std::max(o.mostBytesPerPoll, client.LastPollBytes());
    ++o.frames;
  }
  o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  o.response = f->got;
  return o;
}

// 64 MiB of zeros in about 64 KB, made once before any server starts (making it takes a while).
const std::string& Bomb() {
  static const std::string bomb = Gzip(std::string(64u << 20, '\0'));
  return bomb;
}

class HttpHostileServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bomb();
    auto& s = server.Server();
    // headers and a first part, then nothing more
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("application/octet-stream",
                                     [this](std::size_t offset, httplib::DataSink& sink) {
                                       if (offset == 0) return sink.write("part", 4);
                                       server.WaitForGate();
                                       return false;
                                     });
    });
    // connects, then never answers
    s.Get("/silent", [this](const httplib::Request&, httplib::Response& r) {
      server.WaitForGate();
      r.set_content("late", "text/plain");
    });
    // a byte every 50 ms, for ever
    s.Get("/trickle", [this](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("application/octet-stream",
                                     [this](std::size_t, httplib::DataSink& sink) {
                                       if (server.WaitForGate(50)) return false;
                                       return sink.write("x", 1);
                                     });
    });
    // as fast as the socket takes it, for ever
    s.Get("/endless", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'e');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    s.Get("/bomb", [](const httplib::Request&, httplib::Response& r) {
      r.set_header("Content-Encoding", "gzip");
      r.set_content(Bomb(), "application/octet-stream");  // a type the server does not compress again
    });
    s.Get("/gzipped", [](const httplib::Request&, httplib::Response& r) {
      r.set_header("Content-Encoding", "gzip");
      r.set_content(Gzip(std::string(3u << 20, 'j')), "application/octet-stream");
    });
    s.Get("/badgzip", [](const httplib::Request&, httplib::Response& r) {
      r.set_header("Content-Encoding", "gzip");
      r.set_content("this is not gzip at all", "application/octet-stream");
    });
    s.Get("/cutgzip", [](const httplib::Request&, httplib::Response& r) {
      const std::string whole = Gzip(std::string(200000, 'c') + std::to_string(std::rand()));
      r.set_header("Content-Encoding", "gzip");
      r.set_content(whole.substr(0, whole.size() / 2),
                    "application/octet-stream");  // a whole response, half a stream
    });
    s.Get("/brotli", [](const httplib::Request&, httplib::Response& r) {
      r.set_header("Content-Encoding", "br");
      r.set_content("\x0b\x02\x80hello\x03", "text/plain");
    });
    s.Get("/twice", [](const httplib::Request&, httplib::Response& r) {
      r.set_header("Content-Encoding", "gzip");
      r.set_content(Gzip(std::string(1000, 't')), "application/json");  // the server gzips it again
    });
    s.Get("/large", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(24u << 20, 'l'), "application/octet-stream");
    });
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override { server.Stop(); }

  LoopbackServer server;
  HttpClient client;
};

struct HostileCase {
  const char* path;
  HttpResult result;
  const char* errorSays;  // part of the error text; "" for success
  std::size_t bodyBytes;  // on success
  float limitSeconds;     // the answer must come within this (plus slack)
};

TEST_F(HttpHostileServerTest, EveryRequestEndsWithinItsLimitAndFramesStayShort) {
  HttpLimits limits;
  limits.requestTimeoutSeconds = 1.5f;
  limits.stallSeconds = 0.4f;
  const HostileCase cases[] = {
      {"/stall", HttpResult::Stalled, "stalled", 0, 0.4f},
      {"/silent", HttpResult::Stalled, "stalled", 0, 0.4f},
      {"/trickle", HttpResult::TimedOut, "timed out", 0, 1.5f},
      {"/endless", HttpResult::DataProcessingError, "larger than", 0, 1.5f},
      {"/bomb", HttpResult::DataProcessingError, "larger than", 0, 1.5f},
      {"/badgzip", HttpResult::DataProcessingError, "inflate", 0, 1.5f},
      {"/cutgzip", HttpResult::DataProcessingError, "ends early", 0, 1.5f},
      {"/brotli", HttpResult::DataProcessingError, "encoding br", 0, 1.5f},
      {"/twice", HttpResult::DataProcessingError, "encoding", 0, 1.5f},
      {"/gzipped", HttpResult::Success, "", 3u << 20, 1.5f},
      {"/large", HttpResult::Success, "", 24u << 20, 1.5f},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome o = FetchOnce(client, server.Url(c.path), limits);
    ASSERT_TRUE(o.response) << "no answer after " << o.seconds << " s";
    EXPECT_EQ(o.response->result, c.result) << ToString(o.response->result) << ": " << o.response->error;
    EXPECT_NE(o.response->error.find(c.errorSays), std::string::npos) << o.response->error;
    EXPECT_EQ(o.response->body.size(), c.bodyBytes);
    EXPECT_LT(o.seconds, c.limitSeconds + 1.0);
    if (c.result == HttpResult::Stalled) {
      EXPECT_GE(o.seconds, c.limitSeconds * 0.9);
    }
    EXPECT_LT(o.longestFrame, testsupport::kFrameBudgetSeconds) << "over " << o.frames << " frames";
    // one slice per poll: what curl hands over in one piece (16 KiB) may come on top
    EXPECT_LE(o.mostBytesPerPoll, limits.receiveBytesPerPoll + limits.inflateBytesPerPoll + (64u << 10));
    std::printf(
        "[ figures  ] %-9s %-20s %6.3f s, %7d frames, longest frame %5.2f ms, most per poll %zu KiB\n",
        c.path, ToString(o.response->result), o.seconds, o.frames, o.longestFrame * 1000,
        o.mostBytesPerPoll >> 10);
  }
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpHostileServerTest, PerRequestLimitsOverrideTheClientDefaults) {
  HttpLimits tight;
  tight.stallSeconds = 0.2f;
  tight.maxBodyBytes = 1000;
  Outcome stalled = FetchOnce(client, server.Url("/silent"), tight);
  ASSERT_TRUE(stalled.response);
  EXPECT_EQ(stalled.response->result, HttpResult::Stalled);
  EXPECT_LT(stalled.seconds, 1.5);
  Outcome capped = FetchOnce(client, server.Url("/gzipped"), tight);
  ASSERT_TRUE(capped.response);
  EXPECT_EQ(capped.response->result, HttpResult::DataProcessingError);
  EXPECT_NE(capped.response->error.find("larger than 1000 bytes"), std::string::npos);
}

}  // namespace

namespace {

struct DefaultFetch : Component {
  std::string url;
  std::optional<HttpResponse> got;
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    HttpRequest req = HttpClient::Default().Get(url);
    HttpResponse r = co_await std::move(req);
    got = std::move(r);
  }
};

// Unpaced headless frames (120 frames in a few milliseconds) once left no time for a download;
// now each frame with a transfer in flight gives the network a few milliseconds.
TEST(HttpHeadlessFramesTest, HeadlessFramesGiveTransfersTimeToArrive) {
  LoopbackServer server;
  server.Server().Get("/late", [&](const httplib::Request&, httplib::Response& r) {
    server.WaitForGate(60);  // a server that takes 60 ms to answer
    r.set_content("arrived", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  World world;
  Application app(world);
  ASSERT_TRUE(app.Open({.headless = true, .width = 64, .height = 64}));
  auto* f = world.CreateObject("Fetch")->AddComponent<DefaultFetch>();
  f->url = server.Url("/late");
  app.StepFrames(120, 1.0f / 60.0f);  // up to 600 ms of network time
  ASSERT_TRUE(f->got);
  EXPECT_EQ(f->got->body, "arrived");
}

}  // namespace
