#pragma once
// {"cmd":"monkey","taps":500,"seed":7,"frames":5}: taps at random screen points (the same seed
// gives the same points) with that many frames after each; answers with the scene it ended in,
// the number of errors logged meanwhile and the first of them.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

class LogRecorder;

void AddMonkeyCommand(platform::AutomationSession& session, const LogRecorder& log, float dt);

}  // namespace peeklet::automation
