// The main of every test program: misuse checks abort, as in a debug build.
#include <gtest/gtest.h>

#include "platform/base/Check.h"

int main(int argc, char** argv) {
  platform::SetCheckMode(platform::CheckMode::Abort);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
