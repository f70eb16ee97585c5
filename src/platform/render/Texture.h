#pragma once
// A picture that can be drawn: decoded pixels kept in memory; the backend uploads it on first use
// and again whenever its version changes. A large picture decoded from a file's bytes lets its pixels
// go once a renderer holds them (keeping an alpha mask) and decodes them again when asked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image/Picture.h"

namespace platform {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  explicit Texture(Picture picture, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return m_picture.width; }
  int Height() const { return m_picture.height; }
  // Decodes the pixels again when they were released.
  const Picture& Pixels() const;
  // Alpha (0-255) of the texel at (x, y), clamped to the picture; 255 where no pixels are known.
  std::uint8_t AlphaAt(int x, int y) const;
  // Lets the pixels of a large picture decoded from bytes go, keeping its alpha; for a renderer
  // once it has uploaded them (what is drawn does not change). Other pictures keep theirs.
  void ReleasePixels() const;
  // Whether the decoded pixels are in memory now.
  bool HoldsPixels() const { return !m_picture.rgba.empty(); }
  const std::string& Name() const { return m_name; }
  std::uint64_t Id() const { return m_id; }
  std::uint64_t Version() const { return m_version; }
  // Replaces the pixels (the backend uploads them again).
  void SetPixels(Picture picture);

  // A texture of one colour (RGBA 0-255), handy for panels and tests.
  static std::shared_ptr<Texture> Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a = 255);
  // The shared 1x1 white texture used by untextured quads.
  static const std::shared_ptr<Texture>& White();
  // Decodes PNG or JPEG bytes with DecodePicture; null when they are not a picture it accepts.
  static std::shared_ptr<Texture> Decode(const void* bytes, std::size_t size, std::string name = {},
                                         std::string* error = nullptr);
  // How many pictures were decoded so far (tests and benchmarks).
  static std::uint64_t DecodeCount();
  // A built-in picture resource by name without extension (.png, .jpg), decoded once per run
  // (TextureCache); null when missing. Shared: do not change its pixels.
  static std::shared_ptr<Texture> Load(std::string_view resource);

 private:
  mutable Picture m_picture;
  std::shared_ptr<const std::vector<std::uint8_t>> m_encoded;  // the file's bytes, for a large picture
  mutable std::vector<std::uint8_t> m_alpha;  // one byte a pixel while released; empty when opaque
  std::string m_name;
  std::uint64_t m_id;
  std::uint64_t m_version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
