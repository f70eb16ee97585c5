/*
 * Answers from a live LogRecorder that the handler holds by reference, so each call gives the
 * lines and totals of that moment.
 */
#include "app/automation/LogCommand.h"

#include <algorithm>

#include "app/automation/LogRecorder.h"
#include "platform/automation/AutomationSession.h"

namespace peeklet::automation {

void AddLogCommand(platform::AutomationSession& session, const LogRecorder& log) {
  session.AddCommand("log", [&log](const platform::AutomationArgs& args, platform::OrderedJson& answer) {
    const int wanted = args.Int("lines", 0, static_cast<int>(LogRecorder::kKeptLines), 50);
    const auto& lines = log.Lines();
    // Keeps the start iterator inside the deque: with 12 lines kept and 50 wanted, count is 12,
    // and with 0 wanted the loop adds nothing.
    const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(wanted));
    platform::OrderedJson out = platform::OrderedJson::array();
    for (auto it = lines.end() - static_cast<std::ptrdiff_t>(count); it != lines.end(); ++it)
      out.push_back({{"level", LevelName(it->level)}, {"text", it->text}});
    answer["lines"] = std::move(out);
    answer["errors"] = log.Errors();
    answer["warnings"] = log.Warnings();
  });
}

}  // namespace peeklet::automation
