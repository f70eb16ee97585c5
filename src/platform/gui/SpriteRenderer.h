#pragma once
// A world-space picture: the sprite at its pixels-per-unit size around its pivot, tinted.
#include "platform/gui/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr s) { m_sprite = std::move(s); }
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float a) { m_color.a = a; }
  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool v) { m_flipX = v; }
  bool FlipY() const { return m_flipY; }
  void SetFlipY(bool v) { m_flipY = v; }

  // Local bounds in world units (around the pivot); empty without a sprite.
  Rect LocalBounds() const;
  void Populate(DrawList& list, const DrawContext& ctx) const override;

 private:
  SpritePtr m_sprite;
  Color m_color = Color::White();
  bool m_flipX = false, m_flipY = false;
};

}  // namespace platform
