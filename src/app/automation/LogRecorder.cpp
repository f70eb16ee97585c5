/*
 * Places itself in front of the log's current sink while it lives and puts that sink back at the
 * end. Recorders that overlap must therefore be destroyed in reverse order of creation.
 */
#include "app/automation/LogRecorder.h"

namespace peeklet::automation {

LogRecorder::LogRecorder() {
  m_next = platform::Log::SetSink(
      [this](platform::LogLevel level, std::string_view text) { Record(level, text); });
}

LogRecorder::~LogRecorder() { platform::Log::SetSink(m_next); }

void LogRecorder::Record(platform::LogLevel level, std::string_view text) {
  if (level == platform::LogLevel::Error) ++m_errors;
  if (level == platform::LogLevel::Warning) ++m_warnings;
  if (level != platform::LogLevel::Debug) {
    m_lines.push_back({level, std::string(text)});
    // The 501st line pushes out the oldest, but the error and warning totals still count lines
    // dropped here.
    if (m_lines.size() > kKeptLines) m_lines.pop_front();
  }
  if (m_next) m_next(level, text);
}

const char* LevelName(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Debug:
      return "debug";
    case platform::LogLevel::Info:
      return "info";
    case platform::LogLevel::Warning:
      return "warning";
    case platform::LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace peeklet::automation
