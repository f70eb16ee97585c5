/*
 * Draws one quad over the whole rectangle, narrowing the uv span first in cover mode. Native size
 * and cover both count just the pixels inside the uv rectangle, so a 512 wide texture with uv
 * width 0.5 measures 256.
 */
#include "platform/gui/RawImage.h"

#include "platform/gui/CoverFit.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/QuadBuilder.h"

namespace platform {

void RawImage::SetNativeSize() {
  if (m_texture)
    Rect()->SetSizeWithCurrentAnchors({static_cast<float>(m_texture->Width()) * m_uv.width,
                                       static_cast<float>(m_texture->Height()) * m_uv.height});
}

void RawImage::Populate(DrawList& list, const DrawContext& ctx) const {
  Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  const platform::Rect r = Rect()->GetRect();
  UvSpan uv{m_uv.Min(), m_uv.Max()};
  if (m_cover && m_texture)
    uv = CoverUv(uv.min, uv.max, {m_texture->Width() * m_uv.width, m_texture->Height() * m_uv.height},
                 r.Size());
  AddQuad(list, ctx, r, uv.min, uv.max, c, m_texture.get(), gameObject());
}

}  // namespace platform
