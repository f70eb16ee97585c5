#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

#include "platform/image/ImageCodec.h"
#include "platform/image/PixelBuffers.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> g_nextId{1};
std::atomic<std::uint64_t> g_decodes{0};
}  // namespace

Texture::Texture(Picture picture, std::string name)
    : m_picture(std::move(picture)), m_name(std::move(name)), m_id(g_nextId++) {}

Texture::~Texture() { PixelBuffers::Return(std::move(m_picture.rgba)); }

void Texture::SetPixels(Picture picture) {
  PixelBuffers::Return(std::move(m_picture.rgba));
  m_picture = std::move(picture);
  ++m_version;
}

std::shared_ptr<Texture> Texture::Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a) {
  Picture p;
  p.width = std::max(0, w);
  p.height = std::max(0, h);
  p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = r;
    p.rgba[i + 1] = g;
    p.rgba[i + 2] = b;
    p.rgba[i + 3] = a;
  }
  return std::make_shared<Texture>(std::move(p), "solid");
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = Solid(1, 1, 255, 255, 255);
  return white;
}

std::shared_ptr<Texture> Texture::Decode(const void* bytes, std::size_t size, std::string name,
                                         std::string* error) {
  if (!bytes || size == 0) {
    if (error) *error = "empty file";
    return nullptr;
  }
  ++g_decodes;
  std::optional<Picture> p = DecodePicture(std::span(static_cast<const std::uint8_t*>(bytes), size), error);
  if (!p) return nullptr;
  return std::make_shared<Texture>(std::move(*p), std::move(name));
}

std::uint64_t Texture::DecodeCount() { return g_decodes; }

std::shared_ptr<Texture> Texture::Load(std::string_view resource) { return TextureCache::Resource(resource); }

}  // namespace platform
