/*
 * Tests the content server at three levels: path resolution, failure plan and argument parser as
 * plain calls; an in-process server asked over HTTP and by the game's own downloaders; and the
 * built program run as a child process. The CdnFolder fixture lays out a small server folder with
 * a secret file beside it, so that the refused requests have something real to reach. Servers are
 * given port 0, and the tests take the real port from the server or from its banner. The content
 * URL in Settings is shared by the whole process, so tests set it after their server is up and
 * TearDown resets it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CdnServer.h"
#include "content/ImageDownloader.h"
#include "content/JsonDownloader.h"
#include "content/ReleaseModel.h"
#include "content/RoutineRunner.h"
#include "content/Settings.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "support/TempFolder.h"

// POSIX leaves this declaration to the program; posix_spawn gets it below so that the child
// inherits the environment.
extern char** environ;

using namespace peeklet::cdn;
using peeklet::test::WriteFile;
using Velgra::Hog::ReleaseModel;
using Velgra::Hog::Settings;
namespace fs = std::filesystem;

namespace {

// Two by two pixels of four channels make the 16 bytes. The result is PNG data even where the
// fixture stores it under a .jpg name, and it is empty when encoding fails.
std::string PictureBytes() {
  auto bytes = platform::EncodePng(platform::Picture{2, 2, std::vector<std::uint8_t>(16, 90)});
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

class CdnFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(root / "peeklet/patches/patches.json",
              R"({"patches":[{"hogs":[{"id":"p1","name":"Served"}]}]})");
    WriteFile(root / "peeklet/backgrounds/park 1.jpg", PictureBytes());
    WriteFile(root / "peeklet/thumbnails/thumb.jpg", PictureBytes());
    // Lies in base, one level above the served root, where a request that climbs out with ".."
    // would find it.
    WriteFile(base / "secret.txt", "outside");
    // The link's own name is inside the root and only its target is outside, so a check of the
    // path's text alone would let it through. Its parent folder exists because WriteFile has
    // created it.
    fs::create_symlink(base / "secret.txt", root / "peeklet/link.txt");
    // Downloaded pictures land here, apart from the served folder, and go away with the temporary
    // folder.
    platform::DataFolder::SetPath(base / "data");
  }
  void TearDown() override { Settings::SetContentUrl(Settings::DefaultContentUrl); }
  // The order of these three members matters: base is initialised from temp, and root from base.
  peeklet::test::TempFolder temp{"peeklet-cdn"};
  fs::path base = temp.Path();
  fs::path root = base / "cdn";
};

}  // namespace

// Simply joined to the root, "/peeklet/../../secret.txt" would climb from cdn/peeklet to base and
// name the secret file. Doubled slashes and "." are accepted spellings, while folders, backslashes
// and an empty path give no file.
TEST_F(CdnFolder, RequestPathsStayInsideTheFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"/peeklet/patches/patches.json", true},
      {"/peeklet//patches/./patches.json", true},
      {"/peeklet/../../secret.txt", false},
      {"/../secret.txt", false},
      {"/peeklet/link.txt", false},
      {"/peeklet\\patches\\patches.json", false},
      {"/peeklet/", false},
      {"/", false},
      {"/nothere.json", false},
      {"", false},
  };
  for (const auto& [path, ok] : cases) {
    auto file = ResolveRequestPath(root, path);
    EXPECT_EQ(file.has_value(), ok) << path;
    if (file) {
      EXPECT_EQ(file->filename(), "patches.json");
    }
  }
  // The length is given because a plain literal would end at the NUL and leave the valid path: 29
  // characters of path, the NUL and the "x" make 31.
  EXPECT_FALSE(ResolveRequestPath(root, std::string("/peeklet/patches/patches.json\0x", 31)));
}

// The counts are compared exactly, so the plan has to spread its failures by rule: 0.25 must give
// 25 in 100 calls, which independent random draws would only come near.
TEST(CdnServer, FailsTheGivenFraction) {
  for (auto [fraction, expected] : {std::pair{0.0, 0}, {1.0, 100}, {0.25, 25}, {0.5, 50}}) {
    FailurePlan plan(fraction);
    int failed = 0;
    for (int i = 0; i < 100; ++i) failed += plan.NextFails() ? 1 : 0;
    EXPECT_EQ(failed, expected) << fraction;
  }
}

TEST(CdnServer, ParsesItsCommandLine) {
  std::string error;
  auto o = ParseArgs({"--root", "x", "--port", "0", "--latency", "0.5", "--fail", "0.1", "--quiet"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->root, "x");
  EXPECT_EQ(o->port, 0);
  EXPECT_DOUBLE_EQ(o->latencySeconds, 0.5);
  EXPECT_DOUBLE_EQ(o->failFraction, 0.1);
  auto d = ParseArgs({}, error);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->root, "cdn");
  EXPECT_EQ(d->port, 8787);
  EXPECT_EQ(d->host, "127.0.0.1");
  // One case for each kind of mistake: a port above 65535, a number with trailing text, a fraction
  // above 1, a negative latency, an outside host without --lan, a missing value, an unknown option
  // and a stray word.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--port", "70000"},
                                       {"--port", "8a"},
                                       {"--fail", "2"},
                                       {"--latency", "-1"},
                                       {"--host", "0.0.0.0"},
                                       {"--root"},
                                       {"--what", "1"},
                                       {"x"}}) {
    EXPECT_FALSE(ParseArgs(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty()) << bad[0];
  }
  // Help also yields no options, and the empty error is what tells it from a mistake. The string
  // still holds the last bad case's text here, so this shows that ParseArgs clears it too.
  EXPECT_FALSE(ParseArgs({"--help"}, error));
  EXPECT_TRUE(error.empty());
  // another address only when asked for; an origin is an http(s) origin or "*"
  auto lan = ParseArgs({"--lan", "--host", "0.0.0.0", "--allow-origin", "http://a:1"}, error);
  ASSERT_TRUE(lan) << error;
  EXPECT_EQ(lan->host, "0.0.0.0");
  EXPECT_EQ(lan->allowOrigins, std::vector<std::string>{"http://a:1"});
  EXPECT_FALSE(ParseArgs({"--allow-origin", "file:///x"}, error));
}

// A page on an allowed origin may read every answer, errors included; other pages get no header.
TEST_F(CdnFolder, AnswersCarryTheOriginHeaderOnlyForAllowedPages) {
  // Only the text of the Origin header counts; nothing has to listen on this port.
  const std::string page = "http://127.0.0.1:5555";
  CdnServer server(CdnOptions{.root = root, .port = 0, .quiet = true, .allowOrigins = {page}});
  ASSERT_TRUE(server.Bind());
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  struct Case {
    std::string path, origin;
    int status;
    std::string allowed;
  };
  // A foreign origin still gets its 200, since it is the browser that withholds an answer lacking
  // the header. An absent header reads as an empty string, which is what the last two cases
  // expect.
  for (const Case& c : {Case{"/peeklet/patches/patches.json", page, 200, page},
                        Case{"/peeklet/missing.json", page, 404, page},
                        Case{"/peeklet/patches/patches.json", "http://elsewhere", 200, ""},
                        Case{"/peeklet/patches/patches.json", "", 200, ""}}) {
    httplib::Headers headers;
    if (!c.origin.empty()) headers.emplace("Origin", c.origin);
    auto r = client.Get(c.path, headers);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->status, c.status) << c.path;
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), c.allowed) << c.path << " " << c.origin;
    // The answer differs by origin, so a cache must be told not to hand one page's copy to
    // another.
    if (!c.allowed.empty()) {
      EXPECT_EQ(r->get_header_value("Vary"), "Origin");
    }
  }
  server.Stop();
}

TEST_F(CdnFolder, ServesTheGamesDownloaders) {
  std::vector<std::string> log;
  CdnServer server(CdnOptions{.root = root, .port = 0}, [&](const std::string& l) { log.push_back(l); });
  ASSERT_TRUE(server.Bind());
  server.Start();
  Settings::SetContentUrl(server.Url());

  // Declared outside the block because the callbacks fill them and the checks read them after the
  // client is gone.
  std::optional<Kibero::DownloadResponse<ReleaseModel>> patch;
  std::vector<Kibero::DownloadResponse<platform::Texture>> pictures;
  {
    peeklet::test::RoutineRunner steps;
    platform::HttpClient client;
    Kibero::JsonDownloader<ReleaseModel> json(&client);
    Kibero::ImageDownloader images(&client);
    steps.Owner().StartRoutine(json.Download(Settings::PatchUrl(), [&](auto r) { patch = std::move(r); }));
    // The space in "park 1.jpg" has to survive the way from URL to log line and file name. The
    // third request asks for the link that leaves the root, and would be saved as link.jpg if it
    // were served.
    for (auto [url, name] :
         {std::pair{Settings::BackgroundUrl("pictures/backgrounds", "park 1.jpg"), "park 1.jpg"},
          {Settings::ThumbnailUrl("thumb"), "thumb.jpg"},
          {Settings::FileServerUrl() + "link.txt", "link.jpg"}}) {
      steps.Owner().StartRoutine(
          images.Download(url, name, [&](auto r) { pictures.push_back(std::move(r)); }));
    }
    ASSERT_TRUE(steps.StepUntil([&] { return patch && pictures.size() == 3; }));
  }
  server.Stop();  // the client is gone, so no connection holds the server's workers
  ASSERT_FALSE(patch->IsError) << patch->Error;
  EXPECT_EQ(patch->Data->patches.at(0)->hogs.at(0)->name, "Served");
  // The downloads may finish in any order, so successes are counted: two pictures arrive and the
  // link fails.
  int ok = 0;
  for (const auto& p : pictures) ok += p.IsError ? 0 : 1;
  EXPECT_EQ(ok, 2);
  // OnDisk goes first because it flushes the queued writes; the plain exists() calls after it rely
  // on that.
  EXPECT_TRUE(peeklet::test::OnDisk(base / "data/park 1.jpg"));
  EXPECT_TRUE(fs::exists(base / "data/thumb.jpg"));
  EXPECT_FALSE(fs::exists(base / "data/link.jpg"));
  // One line for the patch and one for each of the three pictures, the refused link included.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "GET /peeklet/backgrounds/park 1.jpg 200 " + std::to_string(PictureBytes().size()) +
                          " bytes"),
            log.end());
}

TEST_F(CdnFolder, FailingServerGivesErrorResponses) {
  // Declared before the client and so destroyed after it, when no client connection is left to
  // hold the server's workers. A fraction of 1.0 makes every request fail.
  CdnServer server(CdnOptions{.root = root, .port = 0, .failFraction = 1.0});
  ASSERT_TRUE(server.Bind());
  server.Start();
  Settings::SetContentUrl(server.Url());
  peeklet::test::RoutineRunner steps;
  platform::HttpClient client;
  Kibero::JsonDownloader<ReleaseModel> json(&client);
  std::optional<Kibero::DownloadResponse<ReleaseModel>> patch;
  steps.Owner().StartRoutine(json.Download(Settings::PatchUrl(), [&](auto r) { patch = std::move(r); }));
  ASSERT_TRUE(steps.StepUntil([&] { return patch.has_value(); }));
  EXPECT_TRUE(patch->IsError);
  EXPECT_EQ(patch->ResponseCode, 503);
  EXPECT_EQ(patch->Data, nullptr);
}

TEST_F(CdnFolder, BuiltProgramServesAndRefusesAMissingFolder) {
  const std::string program = std::string(PEEKLET_BINARY_DIR) + "/peeklet-cdn";
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, and it drops the read end, which is
  // the parent's.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string rootArg = root.string();
  // posix_spawn wants a null-terminated array of non-const pointers into strings that live until
  // the call, hence the casts and the named rootArg.
  std::vector<char*> argv = {
      const_cast<char*>(program.c_str()), const_cast<char*>("--root"), const_cast<char*>(rootArg.c_str()),
      const_cast<char*>("--port"),        const_cast<char*>("0"),      nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);

  // The banner line names the port; reading ends when the program writes it or exits.
  std::string banner;
  // The parent has closed its copy of the write end by now; with it open, a child that exits
  // without a banner would leave read() waiting for ever.
  char c = 0;
  while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') banner += c;
  const auto at = banner.find("http://127.0.0.1:");
  ASSERT_NE(at, std::string::npos) << banner;
  // Takes the URL without the banner's last character: with 40 characters and at = 15, the 24
  // characters from 15 to 38 are kept.
  Settings::SetContentUrl(banner.substr(at, banner.size() - at - 1));

  peeklet::test::RoutineRunner steps;
  platform::HttpClient client;
  Kibero::JsonDownloader<ReleaseModel> json(&client);
  std::optional<Kibero::DownloadResponse<ReleaseModel>> patch;
  steps.Owner().StartRoutine(json.Download(Settings::PatchUrl(), [&](auto r) { patch = std::move(r); }));
  // Kept in a variable and asserted only after the child is killed and reaped, because a failing
  // ASSERT returns at once and would leave the program running.
  const bool done = steps.StepUntil([&] { return patch.has_value(); });
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(pipeFds[0]);
  ASSERT_TRUE(done);
  EXPECT_FALSE(patch->IsError) << patch->Error;

  // std::system returns a wait status, so the exit code has to be unpacked: 1 stands for a folder
  // that is not there, 2 for a bad argument.
  const int missing =
      std::system((program + " --root " + (base / "nothere").string() + " --port 0 >/dev/null").c_str());
  EXPECT_TRUE(WIFEXITED(missing) && WEXITSTATUS(missing) == 1);
  const int bad = std::system((program + " --fail 7 >/dev/null 2>&1").c_str());
  EXPECT_TRUE(WIFEXITED(bad) && WEXITSTATUS(bad) == 2);
}
