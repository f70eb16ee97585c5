#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/DataFolder.h"
#include "platform/io/FileName.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class IoDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("peeklet-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    DataFolder::SetPath(dir);
  }
  void TearDown() override {
    DataFolder::InterruptNextWriteAfter(std::nullopt);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(IoDataFolderTest, WritesReadsAndDeletesTextAndBytes) {
  EXPECT_FALSE(DataFolder::Exists("hogprogress.json"));
  EXPECT_FALSE(DataFolder::ReadText("hogprogress.json"));
  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", "{\"a\":1}"));
  EXPECT_TRUE(DataFolder::Exists("hogprogress.json"));
  EXPECT_EQ(DataFolder::ReadText("hogprogress.json"), "{\"a\":1}");

  std::vector<std::uint8_t> bytes = {0, 255, 10, 13, 0};
  ASSERT_TRUE(DataFolder::WriteBytes("pics/level_01.jpg", bytes));
  EXPECT_EQ(DataFolder::ReadBytes("pics/level_01.jpg"), bytes);
  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", "{}"));  // replaces
  EXPECT_EQ(DataFolder::ReadText("hogprogress.json"), "{}");

  EXPECT_TRUE(DataFolder::Rename("hogprogress.json", "hogprogress.json.broken"));
  EXPECT_EQ(DataFolder::ReadText("hogprogress.json.broken"), "{}");
  EXPECT_TRUE(DataFolder::Delete("hogprogress.json.broken"));
  EXPECT_FALSE(DataFolder::Exists("hogprogress.json.broken"));
  EXPECT_FALSE(DataFolder::Delete("hogprogress.json.broken"));
  // no temporary files stay behind
  int files = 0;
  for (auto& e : fs::recursive_directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(IoDataFolderTest, InterruptedWriteLeavesTheOldFileIntact) {
  ASSERT_TRUE(DataFolder::WriteText("arcadesplat.json", "{\"best\":42}"));
  DataFolder::InterruptNextWriteAfter(3);
  EXPECT_FALSE(DataFolder::WriteText("arcadesplat.json", "{\"best\":99999}"));
  EXPECT_EQ(DataFolder::ReadText("arcadesplat.json"), "{\"best\":42}");
  // the next write is whole again
  ASSERT_TRUE(DataFolder::WriteText("arcadesplat.json", "{\"best\":7}"));
  EXPECT_EQ(DataFolder::ReadText("arcadesplat.json"), "{\"best\":7}");
}

TEST_F(IoDataFolderTest, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"../escape.json", "/etc/passwd", "a/../../b", "", "a\\b", "./x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DataFolder::WriteText(name, "x"));
    EXPECT_FALSE(DataFolder::ReadText(name));
    EXPECT_FALSE(DataFolder::Exists(name));
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.json"));
}

TEST(IoFileNameTest, PlainFileNameKeepsTheLastSegment) {
  const std::pair<const char*, const char*> cases[] = {
      {"backgrounds/level_01.jpg", "level_01.jpg"}, {"level_01.jpg", "level_01.jpg"}, {"a\\b\\c.png", "c.png"},
      {"../..", ""}, {"x/", ""}, {"ab\ncd\t.png", "abcd.png"}, {"https://cdn/x/y.png?v=1", "y.png?v=1"}};
  for (auto [in, out] : cases) EXPECT_EQ(PlainFileName(in), out) << in;
}

}  // namespace
