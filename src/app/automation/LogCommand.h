#pragma once
// {"cmd":"log","lines":20}: the newest log lines, oldest first, each with "level" and "text", and
// the counts of errors and warnings since start.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

class LogRecorder;

void AddLogCommand(platform::AutomationSession& session, const LogRecorder& log);

}  // namespace peeklet::automation
