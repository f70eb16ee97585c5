// Documents that once froze a frame or read nonsense: numbers that do not fit their field, huge
// and deep documents, and a release of 20,000 packs, read, downloaded and merged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "ReleaseText.h"
#include "RoutineRunner.h"
#include "content/AppModel.h"
#include "content/JsonDownloader.h"
#include "content/ProgressModel.h"
#include "content/ReleaseModel.h"
#include "support/FrameBudget.h"
#include "support/LoopbackServer.h"
#include "support/Sanitizers.h"
#include "support/TempFolder.h"

using namespace Velgra::Hog;
namespace fs = std::filesystem;

namespace {

std::string Item(const std::string& field, const std::string& value) {
  return R"({"patches":[{"hogs":[{"id":"p","games":[{"mode":"normal","gamePlays":[{"mode":"word","levels":[{"items":[{")" +
         field + "\":" + value + "}]}]}]}]}]}]}";
}

struct NumberCase {
  std::string text;
  bool valid;
  int x;  // the first object's x when valid
};

TEST(RecordLimitsTest, NumbersMustFitTheirField) {
  const NumberCase cases[] = {
      {peeklet::test::ReadFile(fs::path(PEEKLET_SOURCE_DIR) /
                               "tests/content/fixtures/catalogue-item-x-1e18.json"),
       false, 0},
      {peeklet::test::ReadFile(fs::path(PEEKLET_SOURCE_DIR) /
                               "tests/content/fixtures/catalogue-priority-1e10.json"),
       false, 0},
      {Item("x", "1e22"), false, 0},
      {Item("x", "4294967376"), false, 0},  // would wrap to 80
      {Item("x", "1.9"), false, 0},         // would become 1
      {Item("x", "-2147483649"), false, 0},
      {Item("x", "18446744073709551615"), false, 0},
      {Item("x", "\"12\""), false, 0},
      {Item("x", "2147483647"), true, 2147483647},
      {Item("x", "-2147483648"), true, -2147483648},
      {Item("x", "-40"), true, -40},
      {Item("x", "12.0"), true, 12},  // a whole number written with a fraction part
      {Item("x", "null"), true, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto release = platform::ParseRecord<ReleaseModel>(c.text, &error);
    EXPECT_EQ(release.has_value(), c.valid) << error;
    if (!c.valid) {
      EXPECT_NE(error.find('"'), std::string::npos) << "names the field: " << error;
    }
    if (release && c.valid) {
      const auto& items =
          release->patches.at(0)->hogs.at(0)->games.at(0)->gamePlays.at(0)->levels.at(0)->items;
      EXPECT_EQ(items.at(0).x, c.x);
    }
  }
}

class RecordDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.Server();
    s.Get("/huge.json", [](const httplib::Request&, httplib::Response& r) {
      // 30 MB of valid JSON: 1.4 million small objects
      static const std::string huge = [] {
        std::string t = R"({"patches":[{"categories":[)";
        for (int i = 0; i < 1'400'000; ++i) t += i ? R"(,{"id":"c"})" : R"({"id":"c"})";
        return t + "]}]}";
      }();
      r.set_content(huge, "application/octet-stream");
    });
    s.Get("/deep.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(R"({"patches":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
                    "application/octet-stream");
    });
    s.Get("/packs.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(peeklet::test::MinimalPacks(20'000), "application/octet-stream");
    });
    ASSERT_TRUE(server.Start());
  }

  struct Outcome {
    std::optional<Kibero::DownloadResponse<ReleaseModel>> response;
    double longestFrame = 0;  // the frame loop's processor time, the callback's merge left out
    double mergeSeconds = 0;
    int frames = 0;
  };

  // Downloads a release and, like the content system, merges it in the callback's frame.
  Outcome Fetch(const std::string& path) {
    Outcome o;
    Kibero::JsonDownloader<ReleaseModel> json(&client);
    steps.Owner().StartRoutine(json.Download(server.Url(path), [&](Kibero::DownloadResponse<ReleaseModel> r) {
      const double start = testsupport::ThreadCpuSeconds();
      if (r.Data) {
        app.MergeRelease(*r.Data);
        progress.MergePatch(*r.Data);
      }
      o.mergeSeconds = testsupport::ThreadCpuSeconds() - start;
      o.response = std::move(r);
    }));
    steps.World().Step(0);  // the first frame measured is one of this download
    EXPECT_TRUE(steps.StepUntil([&] {
      ++o.frames;
      const double merge = o.response ? o.mergeSeconds : 0;
      o.longestFrame = std::max(o.longestFrame, steps.World().LastStepCpuSeconds() - merge);
      return o.response.has_value();
    }));
    return o;
  }

  testsupport::LoopbackServer server;
  platform::HttpClient client;
  peeklet::test::RoutineRunner steps;
  AppModel app;
  ProgressModel progress;
};

TEST_F(RecordDownloadTest, HugeAndDeepDocumentsAreErrorsWithoutALongFrame) {
  struct Case {
    const char* path;
    const char* errorSays;
  };
  for (const Case& c : {Case{"/huge.json", "larger than"}, Case{"/deep.json", "nests deeper"}}) {
    SCOPED_TRACE(c.path);
    Outcome o = Fetch(c.path);
    ASSERT_TRUE(o.response);
    EXPECT_TRUE(o.response->IsError);
    EXPECT_EQ(o.response->Data, nullptr);
    EXPECT_NE(o.response->Error.find(c.errorSays), std::string::npos) << o.response->Error;
    EXPECT_LT(o.longestFrame, testsupport::kFrameBudgetSeconds);
    std::printf("[ figures  ] %s: %s; longest frame %.2f ms\n", c.path, o.response->Error.c_str(),
                o.longestFrame * 1000);
  }
}

// The merges used to scan by id (23 s for these packs); now they index. Their speed is measured by
// the MinimalPacks benchmarks; here a few frame budgets bound them (many more in unoptimised or
// instrumented builds, where the JSON library is ten times slower). The parse (17-25 ms) runs on a
// worker thread: every frame of the download stays within one frame budget.
#if defined(__OPTIMIZE__) && !PEEKLET_ASAN
constexpr double kMergeBound = 3.0 / 60.0;
#else
constexpr double kMergeBound = 30.0 / 60.0;
#endif

TEST_F(RecordDownloadTest, TwentyThousandPacksDownloadAndMergeWithinTheFrameBudget) {
  Outcome o = Fetch("/packs.json");
  ASSERT_TRUE(o.response && o.response->Data) << (o.response ? o.response->Error : "");
  EXPECT_EQ(app.hogs.size(), 20'000u);
  EXPECT_EQ(progress.progressHogs.size(), 20'000u);
  EXPECT_EQ(app.hogs[19'999]->id, "p19999");
  EXPECT_LT(o.mergeSeconds, kMergeBound);
  EXPECT_LT(o.longestFrame, testsupport::kFrameBudgetSeconds);
  std::printf("[ figures  ] 20000 packs: %d frames, longest %.2f ms besides the merge, merge %.2f ms\n",
              o.frames, o.longestFrame * 1000, o.mergeSeconds * 1000);
  // merging the same release again finds every pack by id
  o = Fetch("/packs.json");
  EXPECT_EQ(app.hogs.size(), 20'000u);
  EXPECT_EQ(progress.progressHogs.size(), 20'000u);
  EXPECT_LT(o.mergeSeconds, kMergeBound);
  EXPECT_LT(o.longestFrame, testsupport::kFrameBudgetSeconds);
}

}  // namespace
