#pragma once
// The one rule for pictures cached in the data folder (backgrounds, thumbnails, promo pictures): a
// cached file is used only while it is good. One that is over the size limit (refused from its
// size, unread), short, not a picture, over the pixel limit or damaged is removed, with a log line
// naming it and why, and reads as missing, so that its caller fetches it again.
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace Kibero {

class CachedPicture {
 public:
  // Whether the file is cached and whole (no pixel is decoded).
  static bool Usable(std::string_view fileName);
  // Its decoded picture (kept by TextureCache), or null when it is missing or bad.
  static platform::TexturePtr Open(std::string_view fileName);

 private:
  static void Remove(std::string_view fileName, const std::string& why);
};

}  // namespace Kibero
