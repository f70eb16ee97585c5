#pragma once
// {"cmd":"state"}: the active scene, the content system's selection, the level or arcade in play
// and which overlays (busy indicator, alert, parental gate, ad) are showing.
namespace platform {
class AutomationSession;
}

namespace peeklet::automation {

void AddStateCommand(platform::AutomationSession& session);

}  // namespace peeklet::automation
