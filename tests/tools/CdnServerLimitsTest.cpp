// peeklet-cdn under slow, idle, bursty and oversized clients, and the faults it plays for tests.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "CdnServer.h"
#include "content/JsonDownloader.h"
#include "content/ReleaseModel.h"
#include "content/RoutineRunner.h"
#include "platform/net/HttpClient.h"
#include "support/TempFolder.h"

using namespace peeklet::cdn;
using Velgra::Hog::ReleaseModel;
namespace fs = std::filesystem;

namespace {

// Gives a connected loopback socket that the caller must close, or -1 when either the socket or
// the connection fails.
int Connect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a write to a closed
// connection into an error return; without it SIGPIPE would end the whole test program.
void Send(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the server may close on us once it has answered
    sent += static_cast<std::size_t>(n);
  }
}

// What the server sends until it closes, waiting at most maxSeconds in all.
std::string ReadAll(int fd, double maxSeconds) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  char buf[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    // Waits in slices of 50 ms so that the deadline is looked at again even when the server sends
    // nothing.
    if (::poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // Zero is an orderly close and a negative value an error such as a reset; both end the reading
    // and keep what has arrived.
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// The first line of the answer without its line end. With no line end in the text, find gives npos
// and the whole text comes back, so an empty answer stays empty.
std::string Status(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

// Gives each test its own content folder, while the test picks the options and calls StartServer
// itself. The member order matters: root is built from temp, and the server is destroyed before
// the folder is removed.
class CdnLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    peeklet::test::WriteFile(root / "peeklet/patches/patches.json",
                             R"({"patches":[{"hogs":[{"id":"p1"}]}]})");
    // 4000 spaces and "{}" make 4002 bytes that are still valid JSON, long enough to be held up or
    // cut in the middle.
    peeklet::test::WriteFile(root / "peeklet/stall.json", std::string(4000, ' ') + "{}");
    peeklet::test::WriteFile(root / "peeklet/cut.json", std::string(4000, ' ') + "{}");
    peeklet::test::WriteFile(root / "peeklet/noise.json", R"({"patches":[]})");
    peeklet::test::WriteFile(root / "peeklet/down.json", "{}");
    peeklet::test::WriteFile(root / "peeklet/late.json", "{}");
  }
  void TearDown() override {
    if (server) server->Stop();
  }
  // Overrides root, port and quiet whatever the caller put there. Port 0 lets the system choose a
  // free port, so tests must ask the server for its port or URL afterwards. The function returns
  // void because ASSERT_TRUE can only be used in such a function.
  void StartServer(CdnOptions o) {
    o.root = root;
    o.port = 0;
    o.quiet = true;
    server = std::make_unique<CdnServer>(std::move(o));
    ASSERT_TRUE(server->Bind());
    server->Start();
  }
  std::string Url(const std::string& path) const { return server->Url() + path; }

  // One request through the game's HTTP client; its response and the wall time it took.
  std::pair<platform::HttpResponse, double> Fetch(const std::string& path, platform::HttpLimits limits = {}) {
    platform::HttpClient client;
    peeklet::test::RoutineRunner steps;
    std::optional<platform::HttpResponse> got;
    const auto start = std::chrono::steady_clock::now();
    // The coroutine takes parameters and captures nothing: the lambda object is gone at the end of
    // this statement, while the coroutine is still suspended. The URL and limits are copied into
    // its frame, and the two references point to locals of Fetch that are declared outside it.
    steps.Owner().StartRoutine([](platform::HttpClient& c, std::string url, platform::HttpLimits l,
                                  std::optional<platform::HttpResponse>& out) -> platform::Routine {
      platform::HttpRequest req = c.Get(url, l);
      platform::HttpResponse r = co_await std::move(req);
      out = std::move(r);
    }(client, Url(path), limits, got));
    EXPECT_TRUE(steps.StepUntil([&] { return got.has_value(); }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // If the request never finished, the expectation above has already failed and a default
    // response is returned, so callers need not handle an empty one.
    return {got.value_or(platform::HttpResponse{}), seconds};
  }

  peeklet::test::TempFolder temp{"peeklet-cdn-limits"};
  fs::path root = temp.Path() / "cdn";
  std::unique_ptr<CdnServer> server;
};

// 200 idle and 60 slow clients hold connections open (once enough to starve 14 workers for
// good); a normal request is still answered at once, and the idle ones are cut at the head
// deadline.
TEST_F(CdnLimits, SlowAndIdleClientsDoNotStarveANormalRequest) {
  // Four workers face 260 held connections, so a server that tied a worker to each connection
  // would have none left for the normal request.
  StartServer({.workers = 4, .headTimeoutSeconds = 1.0});
  std::vector<int> idle, slow;
  for (int i = 0; i < 200; ++i) idle.push_back(Connect(server->Port()));
  for (int i = 0; i < 60; ++i) {
    slow.push_back(Connect(server->Port()));
    // The header line has no end, so the request head stays incomplete and the server can only
    // wait for more or time out.
    Send(slow.back(), "GET /peeklet/patches/patches.json HTTP/1.1\r\nHost: x\r\nX-Slow: ");
  }
  auto [r, seconds] = Fetch("/peeklet/patches/patches.json");
  EXPECT_EQ(r.result, platform::HttpResult::Success) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_LT(seconds, 0.9);  // before the head deadline frees anything
  std::printf("[ figures  ] normal request beside 260 idle or slow clients: %.1f ms\n", seconds * 1000);
  // The first and last of each group stand for the rest. The idle ones never sent a byte and still
  // get a 408 answer before the close.
  for (int fd : {idle.front(), idle.back(), slow.front(), slow.back()}) {
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Status(ReadAll(fd, 3.0)), "HTTP/1.1 408 Request Timeout");
  }
  for (int fd : idle) ::close(fd);
  for (int fd : slow) ::close(fd);
}

// 300 clients at once (a listen backlog of 5 dropped connections under 200): every one answered.
TEST_F(CdnLimits, ABurstOfClientsIsAnsweredInFull) {
  StartServer({});
  std::vector<int> fds;
  // All clients connect before the first one sends, so 300 connections are open together. The
  // answers are read one after another later, each waiting in its own socket until its turn.
  for (int i = 0; i < 300; ++i) fds.push_back(Connect(server->Port()));
  for (int fd : fds) Send(fd, "GET /peeklet/patches/patches.json HTTP/1.1\r\nHost: x\r\n\r\n");
  int ok = 0;
  for (int fd : fds) {
    ok += Status(ReadAll(fd, 5.0)) == "HTTP/1.1 200 OK";
    ::close(fd);
  }
  EXPECT_EQ(ok, 300);
}

TEST_F(CdnLimits, OversizedRequestLinesAndHeadersAreRefusedEarly) {
  StartServer({});
  struct Case {
    std::string request;
    const char* status;
  };
  // Besides the length limits these cover an unknown method, a request line without a version, a
  // bad percent escape and a path that climbs out of the folder. The line of 9000 letters must be
  // refused on length alone, since its end never comes.
  const Case cases[] = {
      {"GET /" + std::string(1 << 20, 'a') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 414 URI Too Long"},
      {"GET /" + std::string(9000, 'a'), "HTTP/1.1 414 URI Too Long"},  // no line end yet
      {"GET / HTTP/1.1\r\n" + std::string(40000, 'h') + "\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large"},
      {"BREW /pot HTTP/1.1\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"GET nothing\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /peeklet/%zz HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /peeklet/../../x HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
      {"HEAD /peeklet/patches/patches.json HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
  };
  for (const Case& c : cases) {
    // Only the first 40 characters go into the trace, as one request is over a megabyte long.
    SCOPED_TRACE(c.request.substr(0, 40));
    const int fd = Connect(server->Port());
    ASSERT_GE(fd, 0);
    Send(fd, c.request);
    EXPECT_EQ(Status(ReadAll(fd, 3.0)), c.status);
    ::close(fd);
  }
  EXPECT_EQ(Fetch("/peeklet/patches/patches.json").first.status, 200);  // still serving
}

// The faults the network tests use, by path pattern: each reaches the game's client as the
// failure it plays.
TEST_F(CdnLimits, FaultsPlayABadNetworkByPath) {
  CdnOptions o;
  o.stallPaths = {"*/stall.json"};
  // The server holds the answer for 5 s and the client gives up after 0.3 s, so the stall is
  // noticed long before the server would go on.
  o.stallSeconds = 5;
  o.truncatePaths = {"*/cut.json"};
  o.garbagePaths = {"*/noise.*"};
  o.failPaths = {"/peeklet/down.json"};
  o.slowPaths = {{"*/late.json", 0.3}};
  StartServer(o);
  platform::HttpLimits limits;
  limits.stallSeconds = 0.3f;
  EXPECT_EQ(Fetch("/peeklet/stall.json", limits).first.result, platform::HttpResult::Stalled);
  EXPECT_EQ(Fetch("/peeklet/cut.json", limits).first.result, platform::HttpResult::ConnectionError);
  auto noise = Fetch("/peeklet/noise.json", limits).first;
  EXPECT_EQ(noise.result, platform::HttpResult::Success);
  // The garbage has the 14 bytes of the real file but other content. The transfer therefore counts
  // as a success, and only a reader of the body can tell that it is wrong.
  EXPECT_EQ(noise.body.size(), std::string(R"({"patches":[]})").size());
  EXPECT_NE(noise.body, R"({"patches":[]})");
  EXPECT_EQ(Fetch("/peeklet/down.json", limits).first.status, 503);
  // Fetched with the default limits, because the 0.3 s stall limit used above equals the delay
  // being played.
  auto [late, seconds] = Fetch("/peeklet/late.json");
  EXPECT_EQ(late.status, 200);
  EXPECT_GE(seconds, 0.3);
  EXPECT_EQ(Fetch("/peeklet/patches/patches.json").first.status, 200);  // other paths unharmed
}

TEST(CdnOptionsTest, ParsesFaultFlags) {
  std::string error;
  auto o = ParseArgs({"--stall", "*.jpg", "--truncate", "/a/*", "--garbage", "*noise*", "--fail-path", "/x",
                      "--slow", "*.json", "1.5", "--workers", "8"},
                     error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->Matches(o->stallPaths, "/peeklet/backgrounds/park.jpg"));
  EXPECT_FALSE(o->Matches(o->stallPaths, "/peeklet/patches/patches.json"));
  EXPECT_TRUE(o->Matches(o->truncatePaths, "/a/b/c"));
  EXPECT_DOUBLE_EQ(o->LatencyFor("/p.json"), 1.5);
  EXPECT_DOUBLE_EQ(o->LatencyFor("/p.png"), 0);
  EXPECT_EQ(o->workers, 8);
  // The first element spells out its type so that the type of the list can be deduced; the others
  // follow it. Note that --slow takes two values, a pattern and a delay.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--slow", "*.json"},
                                       {"--slow", "*.json", "-1"},
                                       {"--workers", "0"},
                                       {"--stall"}}) {
    EXPECT_FALSE(ParseArgs(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
