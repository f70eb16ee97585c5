/*
 * Checks the helpers for platform, store, device type, logging and casting. The platform tests
 * write fields of the shared PlatformInfo and then call helpers whose answers depend on them, so
 * the fields must be set before each call. The fixture restores nothing, so each case sets the
 * fields it relies on. The logging test captures output and accepts both kinds of build, with
 * printing enabled or not.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/LogCapture.h"
#include "platform/os/PlatformInfo.h"
#include "util/Assert.h"
#include "util/KDeviceTypeChecker.h"
#include "util/PlatformBasedString.h"
#include "util/PlatformChecker.h"
#include "util/Print.h"
#include "util/ScreenUtils.h"
#include "util/Utils.h"

using namespace Kibero;
using platform::PlatformInfo;
using platform::RuntimePlatform;

namespace {

struct PlatformCheckTest : ::testing::Test {};

TEST_F(PlatformCheckTest, StoreVariantFollowsPlatformAndBillingMode) {
  // Ios wins whatever the billing text says. Elsewhere the text only has to contain the Google
  // name, as in "store=GooglePlay" with a line break, and other or missing text means amazon.
  struct Case {
    RuntimePlatform platform;
    std::optional<std::string> billing;
    const char* expected;
    bool google;
  } cases[] = {
      {RuntimePlatform::Ios, std::string("GooglePlay"), "ios", false},
      {RuntimePlatform::Android, std::string("store=GooglePlay\n"), "google", true},
      {RuntimePlatform::Android, std::string("Amazon"), "amazon", false},
      {RuntimePlatform::Android, std::nullopt, "amazon", false},  // resource missing
      {RuntimePlatform::Desktop, std::string("GooglePlay"), "google", true},
  };
  // Built once, before any platform is set: the choice is made in Get(), so the same object
  // follows each case.
  PlatformBasedString links("ios", "google", "amazon");
  for (const Case& c : cases) {
    PlatformInfo::Get().platform = c.platform;
    PlatformInfo::Get().billingMode = c.billing;
    EXPECT_EQ(links.Get(), c.expected);
    PlatformChecker checker;
    EXPECT_EQ(checker.IsGoogle(), c.google);
    // The two store flags are plain opposites, so IsAmazon is true in the Ios case even though
    // links yields "ios".
    EXPECT_EQ(checker.IsAmazon(), !c.google);
    // Desktop counts as Android here.
    EXPECT_EQ(checker.IsAndroid(), c.platform != RuntimePlatform::Ios);
  }
}

TEST_F(PlatformCheckTest, DeviceTypeAndScreenSides) {
  // The size is the pixel diagonal over dpi: 2048 x 1536 gives 2560 / 264, about 9.7. The 2400 x
  // 1080 screen would measure about 26 inches at 100 dpi, yet it is a phone because its
  // whole-number side quotient is 2.
  struct Case {
    int w, h;
    float dpi;
    KDeviceType type;
  } cases[] = {
      {2048, 1536, 264, KDeviceType::Tablet},   // about 9.7 inches
      {1536, 2048, 264, KDeviceType::Tablet},   // portrait too
      {2400, 1080, 100, KDeviceType::Phone},    // quotient 2, whatever the size
      {1280, 800, 251.6f, KDeviceType::Phone},  // about 6 inches
  };
  for (const Case& c : cases) {
    PlatformInfo::Get().screenWidth = c.w;
    PlatformInfo::Get().screenHeight = c.h;
    PlatformInfo::Get().dpi = c.dpi;
    EXPECT_EQ(KDeviceTypeChecker::GetDeviceType(), c.type) << c.w << "x" << c.h;
  }
  // Set again because the loop leaves the last case's screen behind.
  PlatformInfo::Get().screenWidth = 2048;
  PlatformInfo::Get().screenHeight = 1536;
  PlatformInfo::Get().dpi = 264;
  EXPECT_NEAR(KDeviceTypeChecker::DeviceDiagonalSizeInInches(), 9.70f, 0.01f);
  EXPECT_EQ(ScreenUtils::MinResolution(), 1536.0f);
  EXPECT_EQ(ScreenUtils::MaxResolution(), 2048.0f);
  PlatformInfo::Get().screenWidth = 2400;
  PlatformInfo::Get().screenHeight = 1080;
  // 1.778 / 2.222 is 0.8: a screen wider than the reference gives a factor below 1.
  EXPECT_NEAR(Utils::AspectRatioScaler({1920, 1080}), (16.0f / 9.0f) / (2400.0f / 1080.0f), 1e-5f);
}

struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {
  int v = 3;
};

TEST_F(PlatformCheckTest, PrintAssertAndUtils) {
  EXPECT_EQ(Print::Txt(5).GetText(), "<color=white>5</color>");
  EXPECT_EQ(Print::Txt("hit", "yellow").GetText(), "<color=yellow>hit</color>");
  // An empty colour falls back to white, the same as giving none.
  EXPECT_EQ(Print::Txt("x", "").Color, "white");

  LogCapture log;
  Print::Log("sfx:", 3, 1.5);
  Print::LogColor("yellow", "sfx: pop not found");
  Print::Log({Print::Txt("a"), Print::Txt("b", "red")});
  // Despite its name, this reports an error when the pointer is null.
  Assert::Null(static_cast<int*>(nullptr), "missing");
  Assert::If(false, "broken");
  if (Print::Enabled()) {
    // Three prints and two asserts make five lines; fatal because the lines below index into them.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0].text, "sfx: 3 1.5");
    EXPECT_EQ(log.lines[1].text, "<color=yellow>sfx: pop not found</color>");
    EXPECT_TRUE(log.HasError("missing"));
  } else {
    EXPECT_TRUE(log.lines.empty());  // release: no effect at all
  }

  Derived d;
  Base* b = &d;
  int got = 0;
  Utils::TryCastTo<Derived>(b, [&](Derived* x) { got = x->v; });
  EXPECT_EQ(got, 3);
  // On null the callback is skipped, or x->v would crash, and the result type's zero is returned.
  EXPECT_EQ(Utils::CheckNull(static_cast<Derived*>(nullptr), [](Derived* x) { return x->v; }), 0);
  EXPECT_EQ(Utils::CheckNull(&d, [](Derived* x) { return x->v + 1; }), 4);
  bool ran = false;
  Utils::EditorOnly([&] { ran = true; });
  // EditorOnly drops its callback in this build.
  EXPECT_FALSE(ran);
}

}  // namespace
