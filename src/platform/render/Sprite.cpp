/*
 * Turns a texture and a pixel rectangle into a sprite, and that rectangle into the 0..1 texture
 * coordinates a quad needs. White and Load both go through FromTexture, so a null texture comes
 * out as a null sprite.
 */
#include "platform/render/Sprite.h"

namespace platform {

Sprite::Sprite(TexturePtr texture, Rect rect, Vec2 pivot, SpriteBorder border, float pixelsPerUnit,
               std::string name)
    : m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      m_border(border),
      m_pixelsPerUnit(pixelsPerUnit),
      m_name(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, std::string name) {
  if (!texture) return nullptr;
  Rect r{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  if (name.empty()) name = texture->Name();
  return std::make_shared<Sprite>(std::move(texture), r, Vec2{0.5f, 0.5f}, SpriteBorder{}, 100.0f,
                                  std::move(name));
}

const std::shared_ptr<Sprite>& Sprite::White() {
  // Wraps the very object Texture::White returns, which the SDL renderer recognises by its pointer
  // and draws without a texture.
  static const std::shared_ptr<Sprite> white = FromTexture(Texture::White(), "white");
  return white;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view resource) {
  return FromTexture(Texture::Load(resource));
}

Vec2 Sprite::UvMin() const {
  if (!m_texture || m_texture->Width() == 0) return {0, 0};
  // No flip is needed, as picture rows and v both run down: x 32 in a texture 128 wide gives u
  // 0.25.
  return {m_rect.x / m_texture->Width(), m_rect.y / m_texture->Height()};
}

Vec2 Sprite::UvMax() const {
  if (!m_texture || m_texture->Width() == 0) return {1, 1};
  return {m_rect.xMax() / m_texture->Width(), m_rect.yMax() / m_texture->Height()};
}

}  // namespace platform
