/*
 * Places sprite renderers through TransformExt and answers questions about the space they cover.
 * WorldBounds is the base of the latter: visibility, point tests and the combined box all start
 * from the box it computes afresh on each call.
 */
#include "util/SpriteRendererExtensions.h"

#include <algorithm>
#include <limits>

#include "util/BoundsExtensions.h"
#include "util/TransformExt.h"

namespace Kibero {

using platform::Vec2;
using platform::Vec3;

SpriteRendererExtensions::SpriteRenderer* SpriteRendererExtensions::SetScale(SpriteRenderer* s, Vec2 scale) {
  TransformExt::Scale(s->transform(), scale);
  return s;
}

float SpriteRendererExtensions::Rotation(const SpriteRenderer* s) {
  return TransformExt::Rotation(s->transform());
}

SpriteRendererExtensions::SpriteRenderer* SpriteRendererExtensions::SetRotation(SpriteRenderer* s, float r) {
  TransformExt::SetRotation(s->transform(), r);
  return s;
}

SpriteRendererExtensions::SpriteRenderer* SpriteRendererExtensions::SetPos(SpriteRenderer* s, Vec2 pos) {
  TransformExt::SetPos(s->transform(), pos);
  return s;
}

Bounds SpriteRendererExtensions::WorldBounds(const SpriteRenderer* s) {
  platform::Rect local = s->LocalBounds();
  Vec3 pos = s->transform().Position();
  // Both sides must be zero to stop here; the result is then an empty box at the renderer's
  // position.
  if (local.width <= 0 && local.height <= 0) return {pos, {}};
  platform::Affine2 m = s->transform().WorldMatrix();
  // Taking the extremes of all four transformed corners allows for rotation: a 2 by 2 square
  // turned by 45 degrees gives a box about 2.83 wide.
  Vec2 corners[] = {m.Apply(local.Min()), m.Apply({local.xMax(), local.yMin()}), m.Apply(local.Max()),
                    m.Apply({local.xMin(), local.yMax()})};
  // Starts inverted, so the first corner replaces both extremes.
  Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx = -mn;
  for (Vec2 c : corners) {
    mn = {std::min(mn.x, c.x), std::min(mn.y, c.y)};
    mx = {std::max(mx.x, c.x), std::max(mx.y, c.y)};
  }
  return Bounds::FromMinMax({mn, pos.z}, {mx, pos.z});
}

bool SpriteRendererExtensions::IsVisibleFrom(const SpriteRenderer* renderer, const platform::Camera* camera) {
  return BoundsExtensions::IsVisibleFrom(WorldBounds(renderer), camera);
}

bool SpriteRendererExtensions::Contains(const SpriteRenderer* lhs, Vec2 point) {
  Bounds b = WorldBounds(lhs);
  return b.Contains({point, b.center.z});
}

Bounds SpriteRendererExtensions::MaxBounds(const std::vector<SpriteRenderer*>& renderers) {
  Bounds total;
  // Null entries are skipped. An empty list returns the default box.
  for (const SpriteRenderer* r : renderers)
    if (r) total.Encapsulate(WorldBounds(r));
  return total;
}

}  // namespace Kibero
