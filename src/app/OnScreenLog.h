#pragma once
// Turning the on-screen log on from outside: the --on-screen-log option and the automation command
//
//   {"cmd":"onscreenlog","enabled":true,"showing":true}
//     -> {"ok":true,"cmd":"onscreenlog","enabled":true,"showing":true,"lines":3}
//
// While enabled, every platform log line is also written to the on-screen log.
namespace platform {
class AutomationSession;
}

namespace peeklet {

// False when the engine has no on-screen log.
bool EnableOnScreenLog(bool enabled);
void AddOnScreenLogCommands(platform::AutomationSession& session);

}  // namespace peeklet
