#pragma once
// Where a rectangle sits in its parent, in layer units (1920x1080 on the reference screen):
// anchor points of the parent, the rectangle's pivot, the pivot's offset and the size.
//
//   kit::Center({0, 40}, {300, 300})          centred, 40 units up
//   kit::At(kit::kTopLeft, {40, -40}, {150, 150})   40 units in from the top-left corner
//   kit::Fill()                                 the whole parent
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"

namespace platform {
class RectTransform;
}

namespace scenes::kit {

// Points of a rectangle, (0, 0) lower-left to (1, 1) upper-right; used as anchors and pivots.
inline constexpr platform::Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

struct Place {
  platform::Vec2 anchorMin = kCenter, anchorMax = kCenter, pivot = kCenter;
  platform::Vec2 pos{};           // the pivot's offset from the anchor point
  platform::Vec2 size{100, 100};  // the size; on a stretched axis the size beyond the anchors
  Place WithPivot(platform::Vec2 p) const;
};

Place Center(platform::Vec2 pos, platform::Vec2 size);
// At an anchor point of the parent, with the pivot on the same point of the rectangle.
Place At(platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size);
// The whole parent, inset by margin on every side.
Place Fill(float margin = 0);
// Stretched between two anchor points, with the edges moved by the lower-left and upper-right offsets.
Place Span(platform::Vec2 anchorMin, platform::Vec2 anchorMax, platform::Vec2 offsetMin = {},
           platform::Vec2 offsetMax = {});

void Apply(platform::RectTransform* rt, const Place& at);
// A new object with a rectangle placed at `at`.
platform::GameObject* Node(platform::GameObject* parent, const std::string& name, const Place& at);

}  // namespace scenes::kit
