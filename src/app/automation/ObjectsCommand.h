#pragma once
// {"cmd":"objects"}: what a tap reaches now, each with its kind, name, id (cards, grid items),
// scene path, screen rectangle (clipped to the screen) and the point to tap. A level's hidden
// objects not yet found are all listed, with "visible" false when no tap reaches them at the
// current zoom and pan; everything else only when a tap reaches it.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

void AddObjectsCommand(platform::AutomationSession& session);

}  // namespace peeklet::automation
