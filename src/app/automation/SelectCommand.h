#pragma once
// {"cmd":"select","pack":"park","gameplay":"word","level":0[,"game":"hog"]}: sets the selection in
// the content system, as the level menu does, and starts the level through the scene loader.
// "level" is the same command under its older name.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

void AddSelectCommand(platform::AutomationSession& session);

}  // namespace peeklet::automation
