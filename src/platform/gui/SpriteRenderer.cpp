/*
 * Turns a sprite into one tinted quad in the object's local space, sized by its pixels per unit
 * and shifted by its pivot.
 */
#include "platform/gui/SpriteRenderer.h"

#include <utility>

#include "platform/render/QuadBuilder.h"

namespace platform {

Rect SpriteRenderer::LocalBounds() const {
  if (!m_sprite) return {};
  Vec2 size = m_sprite->PixelSize() / m_sprite->PixelsPerUnit();
  Vec2 pivot = m_sprite->Pivot();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Populate(DrawList& list, const DrawContext& ctx) const {
  if (!m_sprite || !m_sprite->GetTexture()) return;
  Color c = m_color;
  c.a *= ctx.groupAlpha;
  if (c.a <= 0) return;
  Vec2 uvMin = m_sprite->UvMin(), uvMax = m_sprite->UvMax();
  // Flipping swaps only texture coordinates, so the quad stays put even with an off-centre pivot.
  if (m_flipX) std::swap(uvMin.x, uvMax.x);
  if (m_flipY) std::swap(uvMin.y, uvMax.y);
  AddQuad(list, ctx, LocalBounds(), uvMin, uvMax, c, m_sprite->GetTexture().get(), gameObject());
}

}  // namespace platform
