// The main of every test program: misuse checks abort, as in a debug build, and every test starts
// and ends with the device facts at their defaults.
#include <gtest/gtest.h>

#include "platform/base/Check.h"
#include "platform/os/PlatformInfo.h"

namespace {

// Global state a test may change, put back before and after each test (before the fixture is
// made, after it is gone). Tests set what they need on top.
class GlobalStateGuard : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { Restore(); }
  void OnTestEnd(const testing::TestInfo&) override { Restore(); }
  static void Restore() {
    platform::PlatformInfo::Reset();
    platform::SetCheckMode(platform::CheckMode::Abort);
  }
};

}  // namespace

int main(int argc, char** argv) {
  platform::SetCheckMode(platform::CheckMode::Abort);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new GlobalStateGuard);
  return RUN_ALL_TESTS();
}
