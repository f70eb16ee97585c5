#pragma once
// Finds the UI widgets under a screen point, topmost first: active, enabled widgets that are
// raycast targets, not below a canvas group that lets pointers through, and not clipped away by
// a mask. Rotated rectangles are tested exactly.
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Links.h"

namespace platform {

class World;
class GameObject;
class Graphic;
class Camera;

struct RaycastResult {
  Passing<GameObject> object = nullptr;
  Passing<Graphic> graphic = nullptr;
  Passing<Camera> camera = nullptr;  // of the canvas (null for overlay)
};

std::vector<RaycastResult> RaycastAll(const World& world, Vec2 screen);

}  // namespace platform
