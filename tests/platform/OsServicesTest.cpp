/*
 * Checks small operating-system services: link filtering and store pages, random ranges, memory
 * figures, platform names and start-up options. The link and platform-name tests compare results
 * with fixed inputs. The option test changes process-wide settings instead, so it saves the
 * resource root, data folder and HTTP limits first and puts them back at the end for whatever test
 * runs next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/base/Log.h"
#include "platform/os/MemoryStats.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Random.h"
#include "platform/os/StoreWebPage.h"
#include "platform/os/UrlOpener.h"
#include "support/Sanitizers.h"

using namespace platform;

namespace {

TEST(OsUrlOpenerTest, AllowsOnlyWebAndStoreLinks) {
  // Schemes match in either case, but an allowed scheme is not enough: "https:" with nothing after
  // it is refused, and so is a link with a space or line break inside.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/more", true},
      {"http://example.com", true},
      {"market://details?id=x", true},
      {"itms-apps://itunes.apple.com/app/id1", true},
      {"amzn://apps/android?p=x", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x#Intent;end", false},
      {"https://a b", false},
      {"", false},
      {"https:", false},
      {"no-scheme", false},
      {"https://x\ny", false},
  };
  for (auto [url, allowed] : cases) EXPECT_EQ(UrlOpener::IsAllowed(url), allowed) << url;
}

// The browser build opens a store link as the store's web page.
TEST(OsUrlOpenerTest, StoreLinksHaveTheirWebPage) {
  // A web link passes through as it is, and so does a market link without an id, since there is no
  // page to name.
  const std::pair<const char*, const char*> cases[] = {
      {"market://details?id=com.x.y", "https://play.google.com/store/apps/details?id=com.x.y"},
      {"amzn://apps/android?p=com.x.y", "https://www.amazon.com/gp/mas/dl/android?p=com.x.y"},
      {"itms-apps://itunes.apple.com/app/id123", "https://itunes.apple.com/app/id123"},
      {"itms-appss://apps.apple.com/app/id123", "https://apps.apple.com/app/id123"},
      {"https://example.com/apps/a?store=google", "https://example.com/apps/a?store=google"},
      {"market://details?", "market://details?"},
  };
  for (auto [link, page] : cases) EXPECT_EQ(StoreWebPage(link), page) << link;
}

TEST(OsRandomTest, RangesStayInsideTheirBounds) {
  // A fixed seed makes each run draw the same numbers.
  Random::Seed(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    ints.insert(v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // The integer range leaves out its upper bound, so 2 to 5 gives 2, 3 and 4; the float range may
  // return its upper bound.
  EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
  // An empty range returns its bound.
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(OsMemoryStatsTest, AllocationsShowInTheFigures) {
#if PEEKLET_ASAN
  GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
  MemoryStats before = MemoryStats::Read();
  // The block must stay alive until the second reading, or its 8 MiB (8388608 bytes) would be
  // missing from the figure.
  auto block = std::make_unique<char[]>(8 << 20);
  block[0] = 1;
  MemoryStats after = MemoryStats::Read();
  EXPECT_GE(after.allocated, before.allocated + (8u << 20));
  EXPECT_GE(after.reserved, after.allocated);
  EXPECT_EQ(after.ReservedUnallocated(), after.reserved - after.allocated);
}

TEST(OsPlatformInfoTest, PlatformSettingParses) {
  EXPECT_EQ(PlatformInfo::ParsePlatform("ios"), RuntimePlatform::Ios);
  EXPECT_EQ(PlatformInfo::ParsePlatform("android"), RuntimePlatform::Android);
  EXPECT_EQ(PlatformInfo::ParsePlatform("desktop"), RuntimePlatform::Desktop);
  EXPECT_EQ(PlatformInfo::ParsePlatform("web"), RuntimePlatform::Web);
  // An unknown name gives an empty result, not a default platform.
  EXPECT_FALSE(PlatformInfo::ParsePlatform("windows"));
  EXPECT_FALSE(PlatformInfo{}.IsIos());
}

}  // namespace

#include <filesystem>

#include "platform/io/DataFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/os/ServiceArguments.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

namespace {

TEST(OsServiceArgumentsTest, TakesItsOptionsAndLeavesTheRest) {
  namespace fs = std::filesystem;
  peeklet::test::TempFolder temp("peeklet-args");
  fs::path assets = temp.Path() / "assets";
  fs::path data = temp.Path() / "data";
  fs::create_directories(assets);
  fs::path oldRoot = Resources::Root();
  fs::path oldData = DataFolder::Path();
  const HttpLimits oldLimits = HttpClient::Default().Limits();
  std::vector<std::string> args = {"--assets",     assets.string(), "--keep", "--data-dir",
                                   data.string(),  "--platform",    "ios",    "--automation",
                                   "--http-stall", "0.5",           "x"};
  // Options that are recognised are removed from args together with their values; the others keep
  // their order.
  ServiceArguments s = ApplyServiceArguments(args);
  EXPECT_TRUE(s.errors.empty());
  EXPECT_TRUE(s.automation);
  EXPECT_EQ(args, (std::vector<std::string>{"--keep", "x"}));
  EXPECT_EQ(Resources::Root(), assets);
  EXPECT_EQ(DataFolder::Path(), data);
  EXPECT_TRUE(PlatformInfo::Get().IsIos());
  EXPECT_FLOAT_EQ(HttpClient::Default().Limits().stallSeconds, 0.5f);

  std::vector<std::string> bad = {
      "--assets", "/no/such/folder", "--platform", "amiga",     "--http-stall", "0", "--http-stall",
      "1e9",      "--http-stall",    "2s",         "--data-dir"};
  ServiceArguments b = ApplyServiceArguments(bad);
  // One error each for the missing folder, the unknown platform, the stall times 0, 1e9 and 2s,
  // and the option at the end without a value.
  EXPECT_EQ(b.errors.size(), 6u);
  EXPECT_EQ(Resources::Root(), assets);  // unchanged by a bad value
  EXPECT_FLOAT_EQ(HttpClient::Default().Limits().stallSeconds, 0.5f);

  // The checks above are EXPECTs, which carry on after a failure, so these lines still run.
  Resources::SetRoot(oldRoot);
  DataFolder::SetPath(oldData);
  HttpClient::Default().SetLimits(oldLimits);
}

}  // namespace
