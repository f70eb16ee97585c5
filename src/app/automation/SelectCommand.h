#pragma once
// {"cmd":"select","pack":"park","gameplay":"word","level":0[,"game":"hog"]}: sets the selection in
// the content system, as the level menu does, and starts the level through the scene loader.
// "level" (older scripts) selects the same way but loads the level scene at the start of the next
// frame, without the scene loader.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

void AddSelectCommand(platform::AutomationSession& session);

}  // namespace peeklet::automation
