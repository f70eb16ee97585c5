/*
 * Writes temporary files of chosen sizes and checks that the text and byte readers both return the
 * exact content, or no value when the path is missing or a folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/io/WholeFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The size in the name keeps files of different sizes apart; the caller removes the file.
fs::path TempFile(const std::string& bytes) {
  const fs::path path =
      fs::temp_directory_path() / ("peeklet-whole-" + std::to_string(bytes.size()) + "-" +
                                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// Sizes around the first read's block (the file's size plus one) and binary bytes, zeros included.
TEST(IoWholeFileTest, ReadsEveryByteOfFilesOfAnySize) {
  // Size 0 must give an empty value, not a missing one; 4095 plus one makes exactly 4096.
  for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(3 << 20)}) {
    std::string bytes(size, '\0');
    // 131 is odd, so any 256 bytes in a row hold every byte value once.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) % 256);
    const fs::path path = TempFile(bytes);
    EXPECT_EQ(ReadWholeFileText(path), bytes) << size;
    const auto asBytes = ReadWholeFileBytes(path);
    ASSERT_TRUE(asBytes) << size;
    EXPECT_EQ(std::string(asBytes->begin(), asBytes->end()), bytes) << size;
    fs::remove(path);
  }
}

TEST(IoWholeFileTest, MissingFileOrFolderIsNoText) {
  EXPECT_FALSE(ReadWholeFileText(fs::temp_directory_path() / "peeklet-whole-missing"));
  EXPECT_FALSE(ReadWholeFileBytes(fs::temp_directory_path()));
}

}  // namespace
