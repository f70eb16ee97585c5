/*
 * Runs picture and JSON downloads against a local HTTP server and checks what reaches the
 * callbacks, the cache folder and the log. The fixture points DataFolder at a temporary folder and
 * registers a route for each kind of answer; a test starts a download as a routine and steps the
 * world until a flag or result appears. FetchImage wraps this for pictures and keeps an answer
 * from the net apart from one from disk, while the server's request count shows whether the net
 * was used. The log sink and the picture limits are shared by the whole process, so tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "RoutineRunner.h"
#include "content/HogObjectPool.h"
#include "content/ImageDownloader.h"
#include "content/JsonDownloader.h"
#include "content/ReleaseModel.h"
#include "content/WebRequestExt.h"
#include "platform/base/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/render/TextureCache.h"
#include "support/FrameBudget.h"
#include "support/LoopbackServer.h"
#include "support/PictureBombs.h"
#include "support/TempFolder.h"

using namespace Kibero;
using Velgra::Hog::ReleaseModel;
namespace fs = std::filesystem;

namespace {

// An encode that gave nothing becomes an empty body instead of a read of an empty optional.
std::string Bytes(const std::optional<std::vector<std::uint8_t>>& b) {
  return b ? std::string(b->begin(), b->end()) : "";
}

// 4 by 3 pixels of four bytes each, 48 bytes in all. Width and height differ, so swapping them
// would show in the size checks.
platform::Picture Pic() { return {4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 180)}; }

std::string FileStart(const fs::path& p, std::size_t n) { return peeklet::test::ReadFile(p).substr(0, n); }

// The first four bytes of the PNG signature. The hex escape ends before P, which is not a hex
// digit.
const std::string kPngMagic = "\x89PNG";

std::string Fixture(const std::string& name) {
  return peeklet::test::ReadFile(fs::path(PEEKLET_SOURCE_DIR) / "tests/platform/fixtures" / name);
}

// The body served under /hostile/<name>.
std::string HostileBytes(const std::string& name) {
  // At four bytes a pixel, 30000 by 30000 would need 3.6 billion bytes once decoded, so the
  // claimed size has to be refused before any such buffer is made.
  if (name == "bomb.png") return testsupport::PngClaiming(30000, 30000);
  if (name == "bomb.jpg") return testsupport::JpegClaiming(30000, 30000);
  // Smaller, yet still 576 million bytes at four bytes a pixel.
  if (name == "big.png") return testsupport::PngClaiming(12000, 12000);
  if (name == "hang.png") return Fixture("image-png-hang-157b.png");
  if (name == "anim.gif") return Fixture("image-gif-lzw-heap-overflow.gif");
  if (name == "icon.xpm") return Fixture("image-xpm-undefined-colour.xpm");
  if (name == "pic.qoi") return Fixture("image-qoi-28b-100663298x1.qoi");
  if (name == "flat.xcf") return Fixture("image-xcf-zero-height.xcf");
  // An unknown name gets a body that is no picture, so a mistyped one also ends as a download
  // error.
  return "?";
}
// The start-of-image marker that opens a JPEG.
const std::string kJpegMagic = "\xFF\xD8";

std::string SpaceJpeg() {
  return peeklet::test::ReadFile(fs::path(PEEKLET_SOURCE_DIR) / "cdn/peeklet/backgrounds/space_1.jpg");
}

// Log lines written while it lives.
struct LogLines {
  // The sink holds a pointer to this object, so it must stay where it was built: a copy or move
  // would leave the sink writing to the old one. Scopes must nest, since each object restores the
  // sink it found.
  LogLines() {
    previous =
        platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogLines() { platform::Log::SetSink(previous); }
  // Gives the first matching line, or an empty string if there is none. A later search in that
  // empty string fails too, so a line that was never logged fails the test.
  std::string With(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return l;
    return {};
  }
  std::vector<std::string> lines;
  platform::Log::Sink previous;
};

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DataFolder::SetPath(dir);
    auto& s = server.Server();
    s.Get("/patch.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(R"({"patches":[{"hogs":[{"id":"p1","name":"One"}]}]})", "application/json");
    });
    // A success status without a document; the JSON downloader has to report it as an error.
    s.Get("/empty.json", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
    s.Get("/missing.json", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    s.Get("/malformed.json", [](const httplib::Request&, httplib::Response& r) {
      // Cut off in the middle, so it is not JSON at all. The next route answers valid JSON in
      // which patches has the wrong type, which tests a different failure.
      r.set_content(R"({"patches":[{"hogs":[)", "application/json");
    });
    s.Get("/wrongshape.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(R"({"patches":"none"})", "application/json");
    });
    // Any name gets PNG bytes, even one ending in .jpg, so the format of the cached file shows
    // whether the name was followed.
    s.Get(R"(/pics/(.+))", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(Bytes(platform::EncodePng(Pic())), "image/png");
    });
    s.Get(R"(/hostile/(.+))", [](const httplib::Request& req, httplib::Response& r) {
      r.set_content(HostileBytes(req.matches[1]), "application/octet-stream");
    });
    s.Get(R"(/peeklet/backgrounds/(.+))", [](const httplib::Request& req, httplib::Response& r) {
      std::string bytes = SpaceJpeg();
      // Cut before set_content, so the length header fits the half picture and the transfer looks
      // complete. Only a look at the picture data can tell that the end is missing.
      if (req.matches[1] == "half.jpg") bytes.resize(bytes.size() / 2);  // with its own length
      r.set_content(bytes, "image/jpeg");
    });
    s.Get("/busy.jpg", [](const httplib::Request&, httplib::Response& r) { r.status = 503; });
    s.Get("/exact.png",
          [this](const httplib::Request&, httplib::Response& r) { r.set_content(exactPng, "image/png"); });
    s.Get("/exact.jpg",
          [this](const httplib::Request&, httplib::Response& r) { r.set_content(exactJpg, "image/jpeg"); });
    s.Get("/slow.jpg", [this](const httplib::Request&, httplib::Response& r) {
      // Set before the handler blocks, so a test can wait until the request is really under way.
      // It is atomic because the handler runs on a server thread.
      slowArrived = true;
      server.WaitForGate();
      r.set_content(Bytes(platform::EncodeJpeg(Pic())), "image/jpeg");
    });
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that did not start.
    ASSERT_TRUE(server.Start());
  }
  // A test that ends early can leave the /slow.jpg handler waiting at the gate. Opening it here,
  // before the members are destroyed, lets that handler finish.
  void TearDown() override { server.OpenGate(); }

  bool StepUntil(const std::function<bool()>& done) { return steps.StepUntil(done); }

  // Runs one picture download to its end; returns how many callbacks ran.
  struct ImageOutcome {
    // Stays unset if the net callback never ran, which is how tests recognise an answer from disk;
    // fromDisk stays null in the opposite case.
    std::optional<DownloadResponse<platform::Texture>> result;
    platform::TexturePtr fromDisk;
  };
  ImageOutcome FetchImage(const std::string& url, const std::string& filename) {
    ImageOutcome out;
    bool ended = false;
    // The lambda captures nothing and takes all it needs as parameters. Captures would live in the
    // temporary lambda object, which is gone after this statement while the coroutine is still
    // suspended; parameters are kept in the coroutine's own frame.
    runner->StartRoutine(
        [](ImageDownloader& dl, std::string u, std::string f, ImageOutcome& o, bool& e) -> platform::Routine {
          co_await dl.Download(
              u, f, [&o](DownloadResponse<platform::Texture> r) { o.result = std::move(r); },
              [&o](platform::TexturePtr t) { o.fromDisk = std::move(t); });
          // Set after the await, not in a callback, since a download answered from disk calls a
          // different callback than one from the net.
          e = true;
        }(images, url, filename, out, ended));
    EXPECT_TRUE(StepUntil([&] { return ended; }));
    return out;
  }

  peeklet::test::TempFolder temp{"peeklet-dl"};
  // Initialised from temp, so it has to be declared after it.
  fs::path dir = temp.Path();
  // This flag and the two bodies below are used by the route handlers. Declared before the server,
  // they are destroyed after it.
  std::atomic<bool> slowArrived{false};
  // The extra bytes mark the file: decoding and encoding it again would lose them, so an equal
  // file on disk was stored as received.
  std::string exactPng = Bytes(platform::EncodePng(Pic())) + "trailing bytes after IEND";
  std::string exactJpg = Bytes(platform::EncodeJpeg(Pic(), 40));
  testsupport::LoopbackServer server;
  platform::HttpClient client;
  peeklet::test::RoutineRunner steps;
  platform::World& world = steps.World();
  platform::Component* runner = &steps.Owner();
  // Keeps a pointer to client, and as the later member is destroyed before it.
  ImageDownloader images{&client};
};

}  // namespace

struct JsonCase {
  // The word "refused" is no route: the test swaps it for a URL where no server accepts the
  // connection.
  const char* path;
  bool isError;
  // 0 when no HTTP response arrived at all.
  long code;
  bool hasData;
};

void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.path << " " << c.code; }

// DownloadTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JsonDownloadTest : public DownloadTest, public ::testing::WithParamInterface<JsonCase> {};

TEST_P(JsonDownloadTest, ResponseOfEachOutcome) {
  const JsonCase& c = GetParam();
  JsonDownloader<ReleaseModel> json(&client);
  std::vector<DownloadResponse<ReleaseModel>> got;
  const std::string url = std::string(c.path) == "refused"
                              ? testsupport::LoopbackServer::RefusedUrl("/x.json")
                              : server.Url(c.path);
  runner->StartRoutine(
      json.Download(url, [&](DownloadResponse<ReleaseModel> r) { got.push_back(std::move(r)); }));
  // Busy as soon as the routine is started, before the world has taken a step.
  EXPECT_TRUE(json.Downloading());
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  // One more frame lets the routine run past its callback. A second callback would then show in
  // the count, and Downloading must have dropped to false.
  world.Step(1.0f / 60.0f);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(json.Downloading());
  EXPECT_EQ(got[0].IsError, c.isError);
  EXPECT_EQ(got[0].ResponseCode, c.code);
  EXPECT_EQ(got[0].Data != nullptr, c.hasData);
  if (c.isError) {
    EXPECT_FALSE(got[0].Error.empty());
  }
  if (c.hasData) {
    EXPECT_EQ(got[0].Data->patches.at(0)->hogs.at(0)->name, "One");
  }
}

// The malformed and the wrong-shaped documents both arrive with status 200 and are still errors,
// so callers have to look at IsError and not at the code alone.
INSTANTIATE_TEST_SUITE_P(Downloads, JsonDownloadTest,
                         ::testing::Values(JsonCase{"/patch.json", false, 200, true},
                                           JsonCase{"/empty.json", true, 204, false},
                                           JsonCase{"/missing.json", true, 404, false},
                                           JsonCase{"/malformed.json", true, 200, false},
                                           JsonCase{"/wrongshape.json", true, 200, false},
                                           JsonCase{"refused", true, 0, false}));

TEST_F(DownloadTest, PictureIsCachedFlatAndAnsweredFromDisk) {
  // The folder in the name is dropped, so the file is level_01.jpg directly in the cache folder.
  // The served PNG is converted, because the name asks for a JPEG.
  auto first = FetchImage(server.Url("/pics/level_01.jpg"), "backgrounds/level_01.jpg");
  ASSERT_TRUE(first.result);
  EXPECT_FALSE(first.result->IsError);
  ASSERT_TRUE(first.result->Data);
  EXPECT_EQ(first.result->Data->Width(), 4);
  EXPECT_EQ(first.fromDisk, nullptr);
  EXPECT_EQ(FileStart(dir / "level_01.jpg", 2), kJpegMagic);
  EXPECT_EQ(server.RequestCount(), 1);

  // This URL would answer 404, and the folder in the name is another one. Only the last part of
  // the name is the cache key, so the first picture is found and no request is sent. Two pictures
  // that differ only in their folder therefore share one cache file.
  auto second = FetchImage(server.Url("/missing.json"), "other/level_01.jpg");
  EXPECT_FALSE(second.result);
  ASSERT_TRUE(second.fromDisk);
  EXPECT_EQ(second.fromDisk->Height(), 3);
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_FALSE(images.Downloading());
}

// Names choose the stored format, whatever was received. a.png.jpg counts as PNG although it ends
// in .jpg.
TEST_F(DownloadTest, PngOrJpegByName) {
  for (auto [name, magic] :
       {std::pair{"icon.png", kPngMagic}, {"icon.jpeg", kJpegMagic}, {"a.png.jpg", kPngMagic}}) {
    auto out = FetchImage(server.Url(std::string("/pics/") + name), name);
    ASSERT_TRUE(out.result && !out.result->IsError) << name;
    EXPECT_EQ(FileStart(dir / name, magic.size()), magic) << name;
  }
}

// Both callbacks may be left out; the picture still has to reach the cache, as when fetching
// ahead.
TEST_F(DownloadTest, WithoutCallbacksStillCaches) {
  bool ended = false;
  runner->StartRoutine([](ImageDownloader& dl, std::string url, bool& e) -> platform::Routine {
    co_await dl.Download(url, "thumb.jpg");
    e = true;
  }(images, server.Url("/pics/thumb.jpg"), ended));
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  EXPECT_EQ(FileStart(dir / "thumb.jpg", 2), kJpegMagic);
}

// A cached picture that is missing a part, is no picture, or is over the size limit is removed
// with a line naming it and why, and fetched again; the good copy is then answered from disk.
TEST_F(DownloadTest, ABadCachedPictureIsRemovedAndFetchedAgain) {
  const std::string space = SpaceJpeg();
  ASSERT_GT(space.size(), 10000u);  // the generated level picture, whatever its size
  const std::string png = Bytes(platform::EncodePng(Pic()));
  // Each entry breaks the file differently. The inserted FF D0 is a restart marker in the middle
  // of a JPEG whose end is intact, so a check of the end alone would accept it. Five bytes off the
  // PNG remove the checksum of the closing chunk and the last letter of its type. The random bytes
  // contain a zero, so their length is given explicitly.
  const struct {
    const char* name;
    std::string bytes;
    const char* reasonSays;
  } cases[] = {
      {"empty", "", "empty"},
      {"half of space_1.jpg", space.substr(0, space.size() / 2), "end-of-image"},
      {"corrupt data inside", space.substr(0, space.size() / 2) + "\xFF\xD0" + space.substr(space.size() / 2),
       "damaged: "},
      {"a cut PNG", png.substr(0, png.size() - 5), "IEND"},
      {"random bytes", std::string("\x13\x80\xfe\x07garbage\x00\x01", 14), "not a PNG or JPEG"},
      {"JSON", R"({"progressHogs":[]})", "not a PNG or JPEG"},
      {"over the size limit", std::string(300 * 1024, 'x'), "over the limit"},
  };
  // 256 KiB is 262144 bytes; the last case writes 307200 and goes over it, while the real picture
  // has to stay below for the other cases to pass.
  platform::SetPictureLimits({.maxFileBytes = 256 * 1024});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(platform::DataFolder::WriteText("space_1.jpg", c.bytes));
    platform::TextureCache::EvictDataFile("space_1.jpg");  // as a new run finds the file
    LogLines log;
    // The server counts across all cases, so each one compares with the count at its own start.
    const int requests = server.RequestCount();
    auto out = FetchImage(server.Url("/peeklet/backgrounds/space_1.jpg"), "space_1.jpg");
    EXPECT_EQ(out.fromDisk, nullptr);
    ASSERT_TRUE(out.result && out.result->Data);
    EXPECT_EQ(server.RequestCount(), requests + 1);
    // The bad file has been replaced by exactly the bytes the server sent.
    EXPECT_EQ(peeklet::test::ReadFile(dir / "space_1.jpg"), space);
    const std::string line = log.With("cached picture space_1.jpg is bad");
    EXPECT_NE(line.find(c.reasonSays), std::string::npos) << line;
    // The second fetch has to come from disk, which the unchanged request count confirms.
    EXPECT_TRUE(FetchImage(server.Url("/peeklet/backgrounds/space_1.jpg"), "space_1.jpg").fromDisk);
    EXPECT_EQ(server.RequestCount(), requests + 1);
  }
  // Back to the default limits, as the setting would otherwise carry over into later tests in this
  // process.
  platform::SetPictureLimits({});
}

// The pools' look-up (thumbnails, backgrounds) applies the same rule: a bad cached file is gone and
// reads as missing, so the caller fetches it; a good one is found.
TEST_F(DownloadTest, APoolDoesNotTakeABadCachedPicture) {
  Velgra::Hog::HogObjectPool thumbnails;
  thumbnails.urlSprites = {"thumb_space", "thumb_park"};
  // Names in the pool have no extension, while the cache files behind them end in .jpg.
  ASSERT_TRUE(platform::DataFolder::WriteText("thumb_space.jpg", SpaceJpeg().substr(0, 5000)));
  ASSERT_TRUE(platform::DataFolder::WriteText("thumb_park.jpg", SpaceJpeg()));
  LogLines log;
  // The look-up is more than a query: finding the cut file bad, it deletes it and logs a line.
  EXPECT_FALSE(thumbnails.CheckSpriteExists("thumb_space"));
  EXPECT_FALSE(peeklet::test::OnDisk(dir / "thumb_space.jpg"));
  EXPECT_FALSE(log.With("thumb_space.jpg is bad").empty());
  EXPECT_TRUE(thumbnails.CheckSpriteExists("thumb_park"));
  EXPECT_TRUE(thumbnails.GetTexture("thumb_park"));
}

// A failed download says in one line which URL (without its query) failed, how and why; a
// picture body that ends early is refused even when its length matches the response.
TEST_F(DownloadTest, EveryFailedDownloadLogsItsUrlKindAndReason) {
  // Two of the URLs carry a query, token=secret and v=2, that must not turn up in the log. The
  // expected texts start at the path and include the kind of failure: bad picture, status,
  // connection or body.
  const struct {
    const char* name;
    std::string url;
    const char* lineSays;
  } cases[] = {
      {"half a JPEG", server.Url("/peeklet/backgrounds/half.jpg?token=secret"),
       "/peeklet/backgrounds/half.jpg (bad picture: damaged: Premature end of JPEG file)"},
      {"status 503", server.Url("/busy.jpg?v=2"), "/busy.jpg (status 503: "},
      {"no server", "http://127.0.0.1:9/peeklet/backgrounds/space_2.jpg", "space_2.jpg (connection: "},
      {"not a picture", server.Url("/hostile/icon.xpm"), "/hostile/icon.xpm (body: not a PNG or JPEG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogLines log;
    // All cases use the same file name. If one failure left a file behind, the next case could be
    // answered from disk and its result would stay unset.
    auto out = FetchImage(c.url, "failed.jpg");
    ASSERT_TRUE(out.result);
    EXPECT_TRUE(out.result->IsError);
    const std::string line = log.With("download failed: ");
    EXPECT_NE(line.find(c.lineSays), std::string::npos) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("v=2"), std::string::npos) << line;
    EXPECT_FALSE(peeklet::test::OnDisk(dir / "failed.jpg"));
  }
  // The LogLines of each case ended with its loop round and gave the sink back, so this one starts
  // empty.
  LogLines log;
  std::optional<DownloadResponse<ReleaseModel>> patch;
  JsonDownloader<ReleaseModel> json{&client};
  runner->StartRoutine(
      json.Download(server.Url("/malformed.json?k=1"), [&](auto r) { patch = std::move(r); }));
  ASSERT_TRUE(StepUntil([&] { return patch.has_value(); }));
  // JSON downloads log in the same form, with the kind "bad document" and again without the query.
  EXPECT_NE(log.With("download failed: ").find("/malformed.json (bad document: "), std::string::npos);
}

TEST(WebRequestExtTest, PathOnlyKeepsSchemeHostAndPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://cdn.example/a/b.jpg?sig=1#x", "https://cdn.example/a/b.jpg"},
      {"https://user:pw@cdn.example/a.jpg", "https://cdn.example/a.jpg"},
      {"http://h/p@q.jpg?u=a@b", "http://h/p@q.jpg"},
      {"plain/name.jpg", "plain/name.jpg"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(Kibero::WebRequestExt::PathOnly(in), out) << in;
}

TEST_F(DownloadTest, FailedPictureWritesNothing) {
  auto out = FetchImage(server.Url("/missing.json"), "gone.jpg");
  ASSERT_TRUE(out.result);
  EXPECT_TRUE(out.result->IsError);
  EXPECT_EQ(out.result->ResponseCode, 404);
  EXPECT_EQ(out.result->Data, nullptr);
  EXPECT_FALSE(peeklet::test::OnDisk(dir / "gone.jpg"));
}

TEST_F(DownloadTest, NamesFromContentStayInsideTheCache) {
  // Only the last part of the name is used, so the climb out of the folder is lost and escape.jpg
  // lands inside the cache.
  auto out = FetchImage(server.Url("/pics/x.jpg"), "../../escape.jpg");
  ASSERT_TRUE(out.result && !out.result->IsError);
  EXPECT_TRUE(peeklet::test::OnDisk(dir / "escape.jpg"));
  EXPECT_FALSE(peeklet::test::OnDisk(dir.parent_path() / "escape.jpg"));
  // Names that leave nothing usable are errors, not replaced by a made-up name. hogprogress.json
  // is refused too, so a picture can't overwrite a file of that name in the data folder.
  for (const char* bad : {"..", "backgrounds/", "", "hogprogress.json", "a\\b\\..", "\x01\x02"}) {
    auto refused = FetchImage(server.Url("/pics/x.jpg"), bad);
    ASSERT_TRUE(refused.result) << bad;
    EXPECT_TRUE(refused.result->IsError) << bad;
  }
  // Still only the request of the first picture: a bad name is refused before anything is sent.
  EXPECT_EQ(server.RequestCount(), 1);
  // The part before the slash goes first, then the line break inside the rest, which leaves
  // bc.jpg.
  EXPECT_EQ(ImageDownloader::CacheName("a\x7f/b\nc.jpg"), "bc.jpg");
  // For a single segment the slash is escaped as well, so it can't start a new one.
  EXPECT_EQ(WebRequestExt::EscapeSegment("my bg/1?.jpg"), "my%20bg%2F1%3F.jpg");
  // a picture name with folders keeps them; each segment is escaped, and none climbs up
  struct Case {
    const char* path;
    const char* url;
  };
  // The path is split at slashes; empty, "." and ".." parts are dropped and the rest are escaped
  // one by one. ".." is not resolved: a/./b/.. gives a/b, not a. A percent sign is escaped like
  // any other character, so d%2F becomes d%252F and not a slash.
  for (Case c : {Case{"imgs/x.png", "imgs/x.png"}, Case{"my imgs/a?b#c.png", "my%20imgs/a%3Fb%23c.png"},
                 Case{"/a//b/", "a/b"}, Case{"../../etc/passwd", "etc/passwd"}, Case{"a/./b/..", "a/b"},
                 Case{"d%2F/\xC3\xA9", "d%252F/%C3%A9"}, Case{"", ""}})
    EXPECT_EQ(WebRequestExt::EscapePath(c.path), c.url) << c.path;
}

TEST_F(DownloadTest, StoppedDownloadIsNoLongerBusy) {
  bool called = false;
  auto id = runner->StartRoutine(images.Download(
      server.Url("/slow.jpg"), "slow.jpg", [&](DownloadResponse<platform::Texture>) { called = true; }));
  EXPECT_TRUE(images.Downloading());
  // Stopping any earlier might cancel the routine before its request had reached the server.
  ASSERT_TRUE(StepUntil([&] { return slowArrived.load(); }));
  runner->StopRoutine(id);
  // Busy ends with the stop itself, while the server is still holding back its answer.
  EXPECT_FALSE(images.Downloading());
  // Now the late answer can arrive. The frames that follow give it time to call the callback or
  // write a file, and neither may happen.
  server.OpenGate();
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_FALSE(called);
  EXPECT_FALSE(peeklet::test::OnDisk(dir / "slow.jpg"));
}

// Picture bombs of both formats, the other formats and a PNG with a lying chunk: each download is
// an error, nothing is cached, and no frame of it does long decode work.
TEST_F(DownloadTest, HostilePicturesAreErrorsAndAreNotCached) {
  const char* names[] = {"bomb.png", "bomb.jpg", "big.png", "hang.png",
                         "anim.gif", "icon.xpm", "pic.qoi", "flat.xcf"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    double longest = 0;
    std::optional<DownloadResponse<platform::Texture>> got;
    bool ended = false;
    // Started here instead of through FetchImage, because the time of each step has to be sampled
    // while the download runs.
    runner->StartRoutine(
        [](ImageDownloader& dl, std::string u, std::string f, auto& o, bool& e) -> platform::Routine {
          co_await dl.Download(u, f, [&o](DownloadResponse<platform::Texture> r) { o = std::move(r); });
          e = true;
        }(images, server.Url(std::string("/hostile/") + name), name, got, ended));
    EXPECT_TRUE(StepUntil([&] {
      // Taken before the flag is returned, so the step in which the download ended counts too.
      longest = std::max(longest, world.LastStepCpuSeconds());
      return ended;
    }));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->IsError);
    EXPECT_EQ(got->Data, nullptr);
    EXPECT_FALSE(got->Error.empty());
    EXPECT_FALSE(peeklet::test::OnDisk(dir / name));
    EXPECT_LT(longest, testsupport::kFrameBudgetSeconds);
  }
}

TEST_F(DownloadTest, ReceivedBytesAreCachedAsTheyCameWhenInTheFilesFormat) {
  auto png = FetchImage(server.Url("/exact.png"), "exact.png");
  auto jpg = FetchImage(server.Url("/exact.jpg"), "exact.jpg");
  ASSERT_TRUE(png.result && png.result->Data && jpg.result && jpg.result->Data);
  EXPECT_EQ(peeklet::test::ReadFile(dir / "exact.png"), exactPng);  // not decoded and encoded again
  EXPECT_EQ(peeklet::test::ReadFile(dir / "exact.jpg"), exactJpg);
  // a JPEG for a name that says png is stored as PNG
  auto converted = FetchImage(server.Url("/exact.jpg"), "converted.png");
  ASSERT_TRUE(converted.result && converted.result->Data);
  EXPECT_EQ(FileStart(dir / "converted.png", kPngMagic.size()), kPngMagic);
}

TEST_F(DownloadTest, CachedPictureOverTheLimitIsNotShownAndNotKept) {
  // The same oversized picture waits on disk and on the server. The cached copy has to be removed
  // and the fetched one refused, so in the end there is an error and no file.
  ASSERT_TRUE(platform::DataFolder::WriteText("bomb.png", testsupport::PngClaiming(30000, 30000)));
  auto out = FetchImage(server.Url("/hostile/bomb.png"), "bomb.png");
  EXPECT_EQ(out.fromDisk, nullptr);
  ASSERT_TRUE(out.result);
  EXPECT_TRUE(out.result->IsError);
  EXPECT_FALSE(peeklet::test::OnDisk(dir / "bomb.png"));
}
