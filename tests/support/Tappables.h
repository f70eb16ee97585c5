#pragma once

#include <vector>

namespace platform {
class AutomationSession;
class GameObject;
class World;
}  // namespace platform

namespace testsupport {

class LoopbackServer;

// The active objects that take pointer taps (a click or a down handler), once each: per root, the
// click handlers' objects in hierarchy order, then the down handlers'.
std::vector<platform::GameObject*> TappableObjects(platform::World& world);

// Steps until no scene change is under way, closing the test ad a scene change brings; a failure
// of the test when the game does not settle.
void SettleScene(platform::AutomationSession& session);

// Serves the bundled promo store (cp.json and its pictures) under /promo/peeklet/; call before
// Start.
void ServePromoStore(LoopbackServer& server);

}  // namespace testsupport
