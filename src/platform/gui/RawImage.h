#pragma once
// A UI picture drawn straight from a texture with a uv rectangle (0..1, v down).
#include "platform/gui/Graphic.h"
#include "platform/render/Texture.h"

namespace platform {

class RawImage : public Graphic {
 public:
  const TexturePtr& GetTexture() const { return m_texture; }
  void SetTexture(TexturePtr t) { m_texture = std::move(t); }
  platform::Rect UvRect() const { return m_uv; }
  void SetUvRect(platform::Rect uv) { m_uv = uv; }
  // Keeps the picture's proportions and fills the whole rectangle, cutting off what lies outside.
  bool Cover() const { return m_cover; }
  void SetCover(bool v) { m_cover = v; }
  void SetNativeSize();

  void Populate(DrawList& list, const DrawContext& ctx) const override;

 private:
  TexturePtr m_texture;
  platform::Rect m_uv{0, 0, 1, 1};
  bool m_cover = false;
};

}  // namespace platform
