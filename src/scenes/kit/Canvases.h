#pragma once
// Root canvases on the 1920x1080 reference, expanded so the reference area always fits.
//
//   GameObject* canvas = kit::SceneCanvas(world, "Canvas");           // a scene's own UI
//   GameObject* curtain = kit::SystemCanvas(loaderObj, "Curtain", kit::kCurtainOrder);  // above scenes
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/World.h"

namespace scenes::kit {

// Sort orders of the system canvases: all above any scene canvas.
// The busy indicator's tap blocker covers the scene but not the system boxes above it.
inline constexpr int kBlockerOrder = 100;
inline constexpr int kAlertOrder = 200, kLoaderOrder = 250, kCurtainOrder = 300, kLogOrder = 400;
// The promo sidebar and popup, the rate-us prompt, and the parental gate above them all.
inline constexpr int kSidebarOrder = 120, kPromoOrder = 160, kRateUsOrder = 170, kGateOrder = 230;

// A canvas under a system object (the engine's children persist with it).
platform::GameObject* SystemCanvas(platform::GameObject* parent, const std::string& name, int order);
// A scene's root canvas.
platform::GameObject* SceneCanvas(platform::World& world, const std::string& name, int order = 0);
// The scene's camera, clearing to the background colour.
platform::GameObject* SceneCamera(platform::World& world, platform::Color background);

}  // namespace scenes::kit
