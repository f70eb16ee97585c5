#pragma once
// Textures stored as files in the app's persistent data folder (names relative to the folder).
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Kibero {

class TextureExt {
 public:
  // True when the file exists; t then holds the texture decoded from it (null if it is no picture).
  static bool TextureExists(std::string_view filename, platform::TexturePtr& t);
  // The file decoded (PNG or JPEG); null when it is missing or not a picture.
  static platform::TexturePtr ToTexture2D(std::string_view filePath);
  // Writes the texture as PNG; false when it could not be encoded or written.
  static bool SaveTexture(const platform::TexturePtr& t, std::string_view filename);
  // The whole texture with its pivot at the centre; null without a texture.
  static platform::SpritePtr ToSprite(const platform::TexturePtr& texture);
  static platform::SpritePtr ToSprite(std::string_view filePath) { return ToSprite(ToTexture2D(filePath)); }
};

}  // namespace Kibero
