/*
 * Swaps the log sink for one that stores each line with its level, so a test can search the errors
 * by substring or count them.
 */
#pragma once
// Captures the platform log for the lifetime of the object.
#include <string>
#include <vector>

#include "platform/base/Log.h"

class LogCapture {
 public:
  LogCapture() {
    // SetSink hands back the sink it replaces, which the destructor reinstalls; nested captures
    // must therefore end in reverse order.
    m_previous = platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() { platform::Log::SetSink(m_previous); }

  struct Line {
    platform::LogLevel level;
    std::string text;
  };
  bool HasError(const std::string& text) const {
    for (const Line& l : lines)
      if (l.level == platform::LogLevel::Error && l.text.find(text) != std::string::npos) return true;
    return false;
  }
  std::size_t ErrorCount() const {
    std::size_t n = 0;
    for (const Line& l : lines) n += l.level == platform::LogLevel::Error;
    return n;
  }

  std::vector<Line> lines;

 private:
  platform::Log::Sink m_previous;
};
