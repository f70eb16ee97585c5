/*
 * Tests DataFolder on a real temporary directory: plain file operations, interrupted writes, the
 * sweep of leftover temporary files and the refusal of unsuitable names, plus PlainFileName on its
 * own. DataFolder and SaveWriter keep static state, so the fixture points them at a fresh folder
 * before each test and drains them afterwards. Writes are queued, so the tests that interrupt one
 * or prepare leftovers call SaveWriter::Flush before relying on the disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/io/DataFolder.h"
#include "platform/io/FileName.h"
#include "platform/io/SaveWriter.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class IoDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("peeklet-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed can repeat between runs, so leftovers under the same name are cleared first.
    fs::remove_all(dir);
    DataFolder::SetPath(dir);
  }
  void TearDown() override {
    // Drain before deleting the folder, or a write still queued could bring it back.
    SaveWriter::Flush();
    SaveWriter::Pump();
    // Disarms an interruption no write has used up, which would otherwise hit the next test.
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

  // Zeros, a line feed and a carriage return would be lost or changed by string or text-mode
  // handling.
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
  // Directories add 0, so the one file counted is pics/level_01.jpg; the other was renamed and
  // deleted.
  for (auto& e : fs::recursive_directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(IoDataFolderTest, InterruptedWriteLeavesTheOldFileIntact) {
  ASSERT_TRUE(DataFolder::WriteText("arcadesplat.json", "{\"best\":42}"));
  // The first write must be on disk before arming, or the interruption would hit it instead.
  SaveWriter::Flush();
  DataFolder::InterruptNextWriteAfter(3);
  // Still true, since the write is only queued here; its failure shows later.
  ASSERT_TRUE(DataFolder::WriteText("arcadesplat.json", "{\"best\":99999}"));
  SaveWriter::Flush();
  EXPECT_EQ(DataFolder::ReadText("arcadesplat.json"), "{\"best\":42}");
  // the next write is whole again
  ASSERT_TRUE(DataFolder::WriteText("arcadesplat.json", "{\"best\":7}"));
  SaveWriter::Flush();
  SaveWriter::Pump();  // logs the interrupted write
  EXPECT_EQ(DataFolder::ReadText("arcadesplat.json"), "{\"best\":7}");
}

// Writes killed half-way in earlier runs left their temporary files; the next run removes them
// (hundreds piled up in a kill loop) and nothing else.
TEST_F(IoDataFolderTest, TemporaryFilesOfEarlierRunsAreSweptAtStart) {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stdio buffers copied from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a writer that is gone
  const std::string gone = std::to_string(child), me = std::to_string(::getpid());

  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", "{}"));
  SaveWriter::Flush();
  DataFolder::InterruptNextWriteAfter(2);
  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", "{\"progressHogs\":[]}"));
  SaveWriter::Flush();
  SaveWriter::Pump();
  std::vector<fs::path> partial;
  for (auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename() != "hogprogress.json") partial.push_back(e.path());
  }
  ASSERT_EQ(partial.size(), 1u);  // the interrupted write's temporary file
  // Renamed to carry the ended child's process id, so it looks like the leftover of a writer that
  // died.
  fs::rename(partial[0], dir / ("hogprogress.json.tmp" + gone + "-1"));

  const std::vector<std::string> swept = {"cat.png.tmp" + gone + "-17",
                                          "peekletprogress.json.tmp" + gone + "-2"};
  // Each name misses one condition for sweeping: a live process id, no id at all, a non-digit id,
  // no number after the dash, or nothing before ".tmp".
  const std::vector<std::string> kept = {"hogprogress.json", "hogprogress.json.tmp" + me + "-5",
                                         "notes.tmp",        "a.tmpx-1",
                                         "photo.tmp123-",    ".tmp" + gone + "-1"};
  for (const auto& name : swept) ASSERT_TRUE(DataFolder::WriteText(name, "partial"));
  for (const auto& name : kept) {
    // Skipped so that its "{}" survives for the last check.
    if (name != "hogprogress.json") {
      ASSERT_TRUE(DataFolder::WriteText(name, "keep"));
    }
  }
  SaveWriter::Flush();

  // Setting the path again and asking for it acts as a restart within the same process.
  DataFolder::SetPath(dir);  // the next start
  DataFolder::Path();
  EXPECT_FALSE(fs::exists(dir / ("hogprogress.json.tmp" + gone + "-1")));
  for (const auto& name : swept) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_EQ(DataFolder::ReadText("hogprogress.json"), "{}");
}

TEST_F(IoDataFolderTest, NamesThatLeaveTheFolderAreRefused) {
  // "a/../../b" goes down one level and up two, ending outside. "a\\b" and "./x" would stay inside
  // on POSIX but are refused too, so the form of a name counts, not just its target.
  for (const char* name : {"../escape.json", "/etc/passwd", "a/../../b", "", "a\\b", "./x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DataFolder::WriteText(name, "x"));
    EXPECT_FALSE(DataFolder::ReadText(name));
    EXPECT_FALSE(DataFolder::Exists(name));
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.json"));
}

TEST(IoFileNameTest, PlainFileNameKeepsTheLastSegment) {
  // Both slashes separate, a last segment of ".." gives nothing, control characters are dropped,
  // and a query string stays.
  const std::pair<const char*, const char*> cases[] = {{"backgrounds/level_01.jpg", "level_01.jpg"},
                                                       {"level_01.jpg", "level_01.jpg"},
                                                       {"a\\b\\c.png", "c.png"},
                                                       {"../..", ""},
                                                       {"x/", ""},
                                                       {"ab\ncd\t.png", "abcd.png"},
                                                       {"https://cdn/x/y.png?v=1", "y.png?v=1"}};
  for (auto [in, out] : cases) EXPECT_EQ(PlainFileName(in), out) << in;
}

}  // namespace
