#pragma once
// Automation command that lists the links the game asked to open, oldest first:
//
//   {"cmd":"urls"}              -> {"ok":true,"cmd":"urls","urls":[{"url":"https://...","scene":"Menu",
//                                   "throughGate":true,"opened":true}]}
//   {"cmd":"urls","clear":true} -> the same, then the list starts again empty
namespace platform {

class AutomationSession;

void AddUrlOpenerCommands(AutomationSession& session);

}  // namespace platform
