#pragma once
// A fresh empty folder for the running test, removed again at the end. The file helpers work on the
// disk as it is once every queued data-folder write has landed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/io/SaveWriter.h"

namespace peeklet::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix)
      : m_path(std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + TestName())) {
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    platform::SaveWriter::Flush();
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  // The running test's name as one folder name ("Case/1" of a parameterised test: "Case_1").
  static std::string TestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    return name;
  }

  std::filesystem::path m_path;
};

inline void WriteFile(const std::filesystem::path& p, std::string_view text) {
  platform::SaveWriter::Flush();
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& p) {
  platform::SaveWriter::Flush();
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool OnDisk(const std::filesystem::path& p) {
  platform::SaveWriter::Flush();
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

}  // namespace peeklet::test
