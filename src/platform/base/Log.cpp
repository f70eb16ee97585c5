/*
 * Hands each message to a single replaceable sink, by default one that prints to stderr and
 * applies the minimum level itself.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace platform {
namespace {
LogLevel g_minLevel = LogLevel::Info;

void DefaultSink(LogLevel level, std::string_view message) {
  if (level < g_minLevel) return;
  // Indexed by the enum value, so the order must follow LogLevel.
  static const char* names[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

// A function-local static is built on first use, so logging during static initialisation works.
Log::Sink& CurrentSink() {
  static Log::Sink sink = DefaultSink;
  return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& sink = CurrentSink();
  if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = CurrentSink();
  // An empty sink restores the default.
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return old;
}

void Log::SetMinLevel(LogLevel level) { g_minLevel = level; }

}  // namespace platform
