#pragma once
// The game's own automation commands (state, objects, select, monkey, log), added to a session
// beside the runtime's. Each is answered as one JSON line; bad arguments get error answers.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

class LogRecorder;

// log must outlive the session; dt is the frame time of the monkey's frames.
void AddGameCommands(platform::AutomationSession& session, const LogRecorder& log, float dt = 1.0f / 60.0f);

}  // namespace peeklet::automation
