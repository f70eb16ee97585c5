#pragma once
// Keeps the newest log lines (debug lines aside) and counts errors and warnings while it lives; every line
// still goes on to the sink that was there before (stderr by default).
#include <cstddef>
#include <deque>
#include <string>

#include "platform/base/Log.h"

namespace peeklet::automation {

class LogRecorder {
 public:
  struct Line {
    platform::LogLevel level;
    std::string text;
  };
  static constexpr std::size_t kKeptLines = 500;

  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::deque<Line>& Lines() const { return m_lines; }
  int Errors() const { return m_errors; }
  int Warnings() const { return m_warnings; }

 private:
  void Record(platform::LogLevel level, std::string_view text);

  platform::Log::Sink m_next;
  std::deque<Line> m_lines;
  int m_errors = 0;
  int m_warnings = 0;
};

const char* LevelName(platform::LogLevel level);

}  // namespace peeklet::automation
