#pragma once
// A region of a texture: sub-rectangle in texture pixels (origin top-left, as the picture rows),
// pivot (0..1, y-up from the lower-left corner), 9-slice borders in pixels and pixels per world unit.
#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace platform {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  Sprite(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
         float pixelsPerUnit = 100.0f, std::string name = {});

  // The whole texture as one sprite.
  static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, std::string name = {});
  // The shared 1x1 white sprite: an image of it is a solid rectangle of its colour.
  static const std::shared_ptr<Sprite>& White();
  // Loads a built-in picture resource as one sprite; null when missing.
  static std::shared_ptr<Sprite> Load(std::string_view resource);

  const TexturePtr& GetTexture() const { return m_texture; }
  Rect TextureRect() const { return m_rect; }
  Vec2 Pivot() const { return m_pivot; }
  SpriteBorder Border() const { return m_border; }
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  const std::string& Name() const { return m_name; }
  // Size in pixels of the sub-rectangle.
  Vec2 PixelSize() const { return m_rect.Size(); }
  // Texture coordinates (0..1, v down) of the sub-rectangle: min and max.
  Vec2 UvMin() const;
  Vec2 UvMax() const;

 private:
  TexturePtr m_texture;
  Rect m_rect;
  Vec2 m_pivot;
  SpriteBorder m_border;
  float m_pixelsPerUnit;
  std::string m_name;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
