#pragma once
// Sprite-renderer helpers: colour, placement and world bounds.
#include <vector>

#include "platform/gui/Camera.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "util/Bounds.h"

namespace Kibero {

class SpriteRendererExtensions {
 public:
  using SpriteRenderer = platform::SpriteRenderer;
  using Vec2 = platform::Vec2;

  static float Alpha(const SpriteRenderer* s) { return s->Alpha(); }
  // Not clamped.
  static SpriteRenderer* SetAlpha(SpriteRenderer* s, float a) {
    s->SetAlpha(a);
    return s;
  }
  static SpriteRenderer* AddAlpha(SpriteRenderer* s, float d) { return SetAlpha(s, Alpha(s) + d); }
  static platform::Color Color(const SpriteRenderer* s) { return s->GetColor(); }
  static SpriteRenderer* SetColor(SpriteRenderer* s, platform::Color c) {
    s->SetColor(c);
    return s;
  }
  static Vec2 Scale(const SpriteRenderer* s) { return s->transform().LocalScale().xy(); }
  static SpriteRenderer* SetScale(SpriteRenderer* s, Vec2 scale);
  static SpriteRenderer* SetScale(SpriteRenderer* s, float scale) { return SetScale(s, Vec2{scale, scale}); }
  static SpriteRenderer* AddScale(SpriteRenderer* s, Vec2 d) { return SetScale(s, Scale(s) + d); }
  static SpriteRenderer* AddScale(SpriteRenderer* s, float d) { return AddScale(s, Vec2{d, d}); }
  static float Rotation(const SpriteRenderer* s);
  static SpriteRenderer* SetRotation(SpriteRenderer* s, float r);
  static SpriteRenderer* AddRotation(SpriteRenderer* s, float d) { return SetRotation(s, Rotation(s) + d); }
  // World x and y; z kept.
  static SpriteRenderer* SetPos(SpriteRenderer* s, Vec2 pos);
  // Only when both are present.
  static void SetSprite(SpriteRenderer* renderer, const platform::SpritePtr& sprite) {
    if (renderer && sprite) renderer->SetSprite(sprite);
  }

  // The rendered box in world space (at the renderer's z, no depth); empty without a sprite.
  static Bounds WorldBounds(const SpriteRenderer* s);
  static Vec2 Size(const SpriteRenderer* s) { return WorldBounds(s).Size().xy(); }
  static float Width(const SpriteRenderer* s) { return Size(s).x; }
  static float Height(const SpriteRenderer* s) { return Size(s).y; }
  static Vec2 WorldSize(const SpriteRenderer* s, bool /*roundDown*/ = false) { return Size(s); }
  static bool IsVisibleFrom(const SpriteRenderer* renderer, const platform::Camera* camera);
  // Closed-interval box overlap on all three axes.
  static bool Intersects(const SpriteRenderer* lhs, const SpriteRenderer* rhs) {
    return WorldBounds(lhs).Intersects(WorldBounds(rhs));
  }
  // The 2D point, at the renderer's own z, inside its bounds.
  static bool Contains(const SpriteRenderer* lhs, Vec2 point);
  // The box holding the origin and every renderer's bounds.
  static Bounds MaxBounds(const std::vector<SpriteRenderer*>& renderers);
};

}  // namespace Kibero
