/*
 * Draws a sprite into the widget's rectangle and decides whether a tap lands on it. Populate takes
 * one of three paths: nine-slice when the type is Sliced and the sprite has borders, a cropped
 * quad for cover, or a plain quad over DrawnRect. HitsAt goes the other way, from a local point to
 * a texel, so a change to how simple images are placed belongs in both.
 */
#include "platform/gui/Image.h"

#include <algorithm>

#include "platform/gui/CoverFit.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/QuadBuilder.h"

namespace platform {

void Image::SetNativeSize() {
  if (m_sprite) Rect()->SetSizeWithCurrentAnchors(m_sprite->PixelSize());
}

platform::Rect Image::DrawnRect() const {
  platform::Rect r = Rect()->GetRect();
  if (!m_preserveAspect || !m_sprite || m_type == Type::Sliced) return r;
  Vec2 s = m_sprite->PixelSize();
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
  Vec2 pivot = Rect()->Pivot();
  // The wider shape fills the width, and the pivot shares out the space left over. A 200x100
  // sprite in a 100x100 rectangle has ratio 2 against 1, so h is 50 and a pivot.y of 0.5 leaves 25
  // below and above.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
  }
  float w = r.height * spriteRatio;
  return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

bool Image::HitsAt(Vec2 local) const {
  if (m_alphaHitThreshold <= 0 || !m_sprite || !m_sprite->GetTexture()) return true;
  const Texture& tex = *m_sprite->GetTexture();
  if (tex.Width() <= 0 || tex.Height() <= 0) return true;
  Vec2 uvMin = m_sprite->UvMin(), uvMax = m_sprite->UvMax();
  platform::Rect r = DrawnRect();
  if (m_cover && m_type == Type::Simple) {
    r = Rect()->GetRect();
    const UvSpan uv = CoverUv(uvMin, uvMax, m_sprite->PixelSize(), r.Size());
    uvMin = uv.min;
    uvMax = uv.max;
  }
  if (r.width <= 0 || r.height <= 0) return false;
  const float fx = (local.x - r.x) / r.width, fy = (local.y - r.y) / r.height;
  if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return false;  // beside a picture that keeps its aspect
  // The rectangle's top edge shows the texture's row uvMin.y.
  const float u = uvMin.x + (uvMax.x - uvMin.x) * fx, v = uvMax.y - (uvMax.y - uvMin.y) * fy;
  const std::uint8_t a = tex.AlphaAt(static_cast<int>(u * static_cast<float>(tex.Width())),
                                     static_cast<int>(v * static_cast<float>(tex.Height())));
  // Compares on the 0..255 scale: a threshold of 0.5 gives 127.5, so alpha 128 takes the tap and
  // 127 lets it through.
  return static_cast<float>(a) >= m_alphaHitThreshold * 255.0f;
}

void Image::Populate(DrawList& list, const DrawContext& ctx) const {
  Color c = DrawColor(ctx);
  // Skips drawing only; HitsAt ignores the colour, so a fully faded image can still be hit.
  if (c.a <= 0) return;
  if (!m_sprite || !m_sprite->GetTexture()) return;  // a tap area, or a picture still to come
  const Texture* tex = m_sprite->GetTexture().get();
  Vec2 uvMin = m_sprite->UvMin(), uvMax = m_sprite->UvMax();
  SpriteBorder b = m_sprite->Border();
  if (m_type == Type::Sliced && b.Any()) {
    float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
    // Borders go in twice: scaled to canvas units for the quads and divided by the texture size
    // for the uvs. A left border of 10 with scale 2 on a 200 pixel wide texture gives 20 units and
    // 0.05.
    AddSlicedQuads(list, ctx, Rect()->GetRect(), b.left * m_borderScale, b.bottom * m_borderScale,
                   b.right * m_borderScale, b.top * m_borderScale, uvMin, uvMax, b.left / tw, b.bottom / th,
                   b.right / tw, b.top / th, m_fillCenter, c, tex, gameObject());
    return;
  }
  if (m_cover) {
    const platform::Rect r = Rect()->GetRect();
    const UvSpan uv = CoverUv(uvMin, uvMax, m_sprite->PixelSize(), r.Size());
    AddQuad(list, ctx, r, uv.min, uv.max, c, tex, gameObject());
    return;
  }
  AddQuad(list, ctx, DrawnRect(), uvMin, uvMax, c, tex, gameObject());
}

}  // namespace platform
