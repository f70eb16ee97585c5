/*
 * Works out rectangle placements as plain values and applies them to objects, so a Place can be
 * built and changed before any object exists.
 */
#include "scenes/kit/Place.h"

#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"

namespace scenes::kit {

using platform::Vec2;

Place Place::WithPivot(Vec2 p) const {
  Place out = *this;
  out.pivot = p;
  return out;
}

Place Center(Vec2 pos, Vec2 size) { return {kCenter, kCenter, kCenter, pos, size}; }

Place At(Vec2 anchor, Vec2 pos, Vec2 size) { return {anchor, anchor, anchor, pos, size}; }

Place Fill(float margin) { return Span({0, 0}, {1, 1}, {margin, margin}, {-margin, -margin}); }

Place Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  Vec2 size = offsetMax - offsetMin;
  // The position is that of the centre pivot, halfway between the two offsets. Fill(12) has
  // offsets 12 and -12, so the size is -24 and the position 12 - 12 = 0: 24 units smaller than the
  // parent on each axis and still centred.
  Vec2 pos = offsetMin + Vec2{size.x * kCenter.x, size.y * kCenter.y};
  return {anchorMin, anchorMax, kCenter, pos, size};
}

void Apply(platform::RectTransform* rt, const Place& at) {
  rt->SetAnchors(at.anchorMin, at.anchorMax);
  rt->SetPivot(at.pivot);
  rt->SetSizeDelta(at.size);
  rt->SetAnchoredPosition(at.pos);
}

platform::GameObject* Node(platform::GameObject* parent, const std::string& name, const Place& at) {
  platform::GameObject* go = parent->world().CreateObject(name, parent);
  Apply(platform::AddRectTransform(go), at);
  return go;
}

}  // namespace scenes::kit
