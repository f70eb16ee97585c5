#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SaveWriter.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class IoSaveWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("peeklet-writer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    DataFolder::SetPath(dir);
    DataFolder::Path();
    previousSink = Log::SetSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  void TearDown() override {
    SaveWriter::Hold(false);
    SaveWriter::Flush();
    SaveWriter::Pump();
    DataFolder::SimulateVolume(std::nullopt);
    Log::SetSink(previousSink);
    fs::remove_all(dir);
  }
  static std::string Disk(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
  }
  void Settle() {
    SaveWriter::Flush();
    SaveWriter::Pump();
  }
  bool Logged(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  fs::path dir;
  std::vector<std::string> lines;
  Log::Sink previousSink;
};

// Writes wait in a queue: the newest bytes of a path replace the older ones, reads see them at
// once, and the disk gets only the last; bytes already on disk are not written again. Nothing is
// written or synced on this (the frame) thread.
TEST_F(IoSaveWriterTest, WritesCoalesceSkipEqualBytesAndStayOffTheCallingThread) {
  const auto before = DataFolder::Counts();
  SaveWriter::Hold(true);
  for (const char* text : {"{\"v\":1}", "{\"v\":2}", "{\"v\":3}"})
    ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", text));
  EXPECT_EQ(SaveWriter::Pending(), 1u);
  EXPECT_EQ(DataFolder::ReadText("hogprogress.json"), "{\"v\":3}");
  EXPECT_TRUE(DataFolder::Exists("hogprogress.json"));
  EXPECT_EQ(Disk(dir / "hogprogress.json"), "<none>");
  SaveWriter::Hold(false);
  Settle();
  EXPECT_EQ(SaveWriter::Pending(), 0u);
  EXPECT_EQ(Disk(dir / "hogprogress.json"), "{\"v\":3}");
  const auto once = DataFolder::Counts();
  EXPECT_EQ(once.writes - before.writes, 1u);

  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", "{\"v\":3}"));  // same bytes
  Settle();
  const auto after = DataFolder::Counts();
  EXPECT_EQ(after.writes, once.writes);
  EXPECT_EQ(after.fsyncs, once.fsyncs);
  EXPECT_EQ(after.frameThreadWrites, before.frameThreadWrites);
  EXPECT_EQ(after.frameThreadFsyncs, before.frameThreadFsyncs);
  EXPECT_GT(after.fsyncs, before.fsyncs);
  // a write done here, not through the writer, counts
  const std::vector<std::uint8_t> direct = {1};
  ASSERT_TRUE(WriteFileAtomically(dir / "direct.json", direct));
  EXPECT_EQ(DataFolder::Counts().frameThreadWrites, before.frameThreadWrites + 1);
  EXPECT_GT(DataFolder::Counts().frameThreadFsyncs, before.frameThreadFsyncs);
}

// The folder removed while the game runs: the next write to it brings back every save from
// memory; a save deleted on purpose stays deleted, and cached pictures are not brought back.
TEST_F(IoSaveWriterTest, SavesLostWithTheFolderAreWrittenAgainFromMemory) {
  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", "{\"p\":1}"));
  ASSERT_TRUE(DataFolder::WriteText("arcadesplat.json", "{\"highScore\":40}"));
  ASSERT_TRUE(DataFolder::WriteText("stickers.json", "{\"s\":[1]}"));
  ASSERT_TRUE(DataFolder::WriteText("thumb_space.jpg", "jpeg bytes"));
  ASSERT_TRUE(DataFolder::WriteText("old.json", "{}"));
  Settle();
  ASSERT_TRUE(DataFolder::Delete("old.json"));
  fs::remove_all(dir);

  ASSERT_TRUE(DataFolder::WriteText("peekletprogress.json", "{\"k\":true}"));
  Settle();
  EXPECT_EQ(Disk(dir / "peekletprogress.json"), "{\"k\":true}");
  EXPECT_EQ(Disk(dir / "hogprogress.json"), "{\"p\":1}");
  EXPECT_EQ(Disk(dir / "arcadesplat.json"), "{\"highScore\":40}");
  EXPECT_EQ(Disk(dir / "stickers.json"), "{\"s\":[1]}");
  EXPECT_FALSE(fs::exists(dir / "old.json"));
  EXPECT_FALSE(fs::exists(dir / "thumb_space.jpg"));
  EXPECT_TRUE(Logged("arcadesplat.json was gone; written again from memory"));
}

void PutPicture(const fs::path& path, std::size_t size, int ageSeconds) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

// A small full volume: pictures leave the reserve to saves; a save that finds no space evicts the
// least recently used pictures (a picture read lately counts as used) and is tried again; one that
// still fails is logged and raised.
TEST_F(IoSaveWriterTest, SavesComeBeforeTheCacheOnAFullVolume) {
  SaveWriter::SetCacheReserve(1000);
  DataFolder::SimulateVolume(10000);
  PutPicture(dir / "a.jpg", 3000, 300);
  PutPicture(dir / "b.jpg", 3000, 200);
  PutPicture(dir / "c.png", 3000, 100);
  ASSERT_TRUE(DataFolder::ReadBytes("a.jpg"));  // used now: the newest
  Settle();

  // 1000 free: a 500-byte picture would eat into the reserve
  ASSERT_TRUE(DataFolder::WriteBytes("d.jpg", std::vector<std::uint8_t>(500, 1)));
  Settle();
  EXPECT_FALSE(fs::exists(dir / "d.jpg"));
  EXPECT_TRUE(Logged("d.jpg not cached"));

  int failures = 0;
  auto sub = SaveWriter::Failed().Subscribe([&](const SaveWriter::Failure& f) { failures += f.noSpace; });
  ASSERT_TRUE(DataFolder::WriteText("hogprogress.json", std::string(2500, 'p')));
  Settle();
  EXPECT_EQ(Disk(dir / "hogprogress.json").size(), 2500u);
  EXPECT_FALSE(fs::exists(dir / "b.jpg"));  // the least recently used went first
  EXPECT_TRUE(fs::exists(dir / "c.png"));
  EXPECT_TRUE(fs::exists(dir / "a.jpg"));
  EXPECT_EQ(failures, 0);

  ASSERT_TRUE(DataFolder::WriteText("peekletprogress.json", std::string(20000, 'k')));
  Settle();
  EXPECT_FALSE(fs::exists(dir / "peekletprogress.json"));
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(Logged("cannot save"));
  EXPECT_EQ(Disk(dir / "hogprogress.json").size(), 2500u);
  SaveWriter::SetCacheReserve(2u * 1024u * 1024u);
}

}  // namespace
