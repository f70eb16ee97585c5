#pragma once
// Counts the downloads of one downloader that are under way. A guard lives in a download routine's
// frame, so a routine that is stopped midway still ends its count. The count is shared so that it
// outlives a downloader destroyed before its routines.
#include <memory>

namespace Kibero {

class DownloadGuard {
 public:
  explicit DownloadGuard(std::shared_ptr<int> count) : m_count(std::move(count)) { ++*m_count; }
  ~DownloadGuard() { --*m_count; }
  DownloadGuard(const DownloadGuard&) = delete;
  DownloadGuard& operator=(const DownloadGuard&) = delete;

 private:
  std::shared_ptr<int> m_count;
};

}  // namespace Kibero
