/*
 * Works out which objects accept taps and where on the screen a tap gets to them. TapReceiverAt
 * resolves one point through a raycast; TargetOf probes an object's visible rectangle with it
 * until a point leads back to that object. TapTakers walks the hierarchy instead and ignores what
 * covers what.
 */
#include "app/automation/TapTargets.h"

#include <functional>

#include "platform/app/Application.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/input/Raycaster.h"
#include "platform/scene/World.h"

namespace peeklet::automation {

namespace {

// Having the handler interface is enough for most components, but a PointerEventReceiver must also
// be listening for that event.
template <typename T>
bool Takes(platform::Component* c) {
  if (!platform::ComponentCast<T>(c)) return false;
  auto* receiver = platform::ComponentCast<platform::PointerEventReceiver>(c);
  return !receiver || receiver->template Listens<T>();
}

}  // namespace

bool TakesTaps(const platform::GameObject* obj) {
  for (const auto& c : obj->Components()) {
    if (!c->Enabled()) continue;
    if (Takes<platform::IPointerDownHandler>(c.get()) || Takes<platform::IPointerUpHandler>(c.get()) ||
        Takes<platform::IPointerClickHandler>(c.get()))
      return true;
  }
  return false;
}

platform::GameObject* TapReceiverAt(platform::Application& app, platform::Vec2 screen) {
  const auto hits = platform::RaycastAll(app.GetWorld(), screen);
  if (hits.empty()) return nullptr;
  // Only the front hit counts. The climb through its parents lets a tap on a button's label reach
  // the button.
  for (platform::GameObject* obj = hits.front().object; obj; obj = obj->Parent())
    if (obj->ActiveInHierarchy() && TakesTaps(obj)) return obj;
  return nullptr;
}

TapTarget TargetOf(platform::Application& app, platform::GameObject* obj) {
  TapTarget t{obj, std::nullopt, std::nullopt};
  const auto rect = app.ScreenRectOf(obj);
  if (!rect) return t;
  const platform::Vec2 screen = app.ScreenSize();
  const platform::Rect clipped = rect->Intersect({0, 0, screen.x, screen.y});
  if (clipped.width <= 0 || clipped.height <= 0) return t;
  t.rect = clipped;
  // The centre first, then a grid over the rectangle: a partly covered object is still reached.
  static constexpr float kSpots[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
  for (float fy : kSpots) {
    for (float fx : kSpots) {
      const platform::Vec2 p{clipped.x + clipped.width * fx, clipped.y + clipped.height * fy};
      // A child that takes taps itself counts as covering obj here. At most 25 points are tried,
      // each costing a raycast.
      if (TapReceiverAt(app, p) == obj) {
        t.tapPoint = p;
        return t;
      }
    }
  }
  return t;
}

std::vector<platform::GameObject*> TapTakers(platform::Application& app) {
  std::vector<platform::GameObject*> out;
  std::function<void(platform::GameObject*)> walk = [&](platform::GameObject* obj) {
    // An inactive object ends the walk for its whole subtree.
    if (!obj->ActiveInHierarchy()) return;
    if (TakesTaps(obj)) out.push_back(obj);
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) walk(obj->Child(i));
  };
  for (platform::GameObject* root : app.GetWorld().Roots()) walk(root);
  return out;
}

}  // namespace peeklet::automation
