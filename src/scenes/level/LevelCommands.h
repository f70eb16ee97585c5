#pragma once
// Automation commands of the level scene: start a level of the catalogue by its ids.
//
//   {"cmd":"level","hog":"park","gameplay":"word","level":0}   -> {"ok":true,"cmd":"level","name":"park_1"}
namespace platform {
class AutomationSession;
}

namespace scenes::level {

void AddLevelCommands(platform::AutomationSession& session);

}  // namespace scenes::level
