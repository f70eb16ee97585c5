/*
 * Owns a picture's pixels and lets large decoded pictures drop them after an upload. Decode keeps
 * a copy of the encoded bytes for such a picture, ReleasePixels then gives up the pixel buffer,
 * and Pixels decodes it again on demand. An empty buffer beside kept encoded bytes marks the
 * released state; width, height and alpha lookups go on working in it.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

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

namespace {
// Pictures at least this large are worth decoding again rather than keeping (a full-screen one).
constexpr std::size_t kReleasableBytes = std::size_t(1) << 20;
}  // namespace

const Picture& Texture::Pixels() const {
  if (m_picture.rgba.empty() && m_encoded) {
    ++g_decodes;
    std::optional<Picture> p = DecodePicture(std::span(m_encoded->data(), m_encoded->size()));
    // The stored size outlives a release, so only a decode that matches it is taken. Otherwise the
    // buffer stays empty and the next call tries again.
    if (p && p->width == m_picture.width && p->height == m_picture.height) {
      m_picture.rgba = std::move(p->rgba);
      m_alpha = {};
    }
  }
  return m_picture;
}

std::uint8_t Texture::AlphaAt(int x, int y) const {
  if (m_picture.width <= 0 || m_picture.height <= 0) return 255;
  // Coordinates outside the picture take the nearest edge pixel: in a 4x2 picture, (9, 1) gives
  // index 1 * 4 + 3 = 7.
  const std::size_t i = static_cast<std::size_t>(std::clamp(y, 0, m_picture.height - 1)) * m_picture.width +
                        std::clamp(x, 0, m_picture.width - 1);
  if (i * 4 + 3 < m_picture.rgba.size()) return m_picture.rgba[i * 4 + 3];
  if (m_encoded && m_picture.rgba.empty() && i < m_alpha.size()) return m_alpha[i];
  return 255;
}

void Texture::ReleasePixels() const {
  const std::size_t n = static_cast<std::size_t>(m_picture.width) * m_picture.height;
  // A second release also stops here, as the empty buffer no longer matches, so the saved alpha
  // survives.
  if (!m_encoded || m_picture.rgba.size() != n * 4) return;
  bool opaque = true;
  for (std::size_t i = 0; i < n && opaque; ++i) opaque = m_picture.rgba[i * 4 + 3] == 255;
  m_alpha.clear();
  // An opaque picture saves no alpha, since AlphaAt falls through to 255. Otherwise one byte per
  // pixel stays: 512 KiB instead of 2 MiB at 1024x512.
  if (!opaque) {
    m_alpha.resize(n);
    for (std::size_t i = 0; i < n; ++i) m_alpha[i] = m_picture.rgba[i * 4 + 3];
  }
  PixelBuffers::Return(std::move(m_picture.rgba));
  m_picture.rgba = {};
}

void Texture::SetPixels(Picture picture) {
  PixelBuffers::Return(std::move(m_picture.rgba));
  m_picture = std::move(picture);
  // The encoded bytes belong to the old picture and could bring it back. The new version makes the
  // renderer upload again.
  m_encoded.reset();
  m_alpha = {};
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
  // Measured before the move below empties the buffer; 512x512 just reaches the limit.
  const bool large = p->rgba.size() >= kReleasableBytes;
  auto texture = std::make_shared<Texture>(std::move(*p), std::move(name));
  if (large) {
    const auto* b = static_cast<const std::uint8_t*>(bytes);
    texture->m_encoded = std::make_shared<const std::vector<std::uint8_t>>(b, b + size);
  }
  return texture;
}

std::uint64_t Texture::DecodeCount() { return g_decodes; }

std::shared_ptr<Texture> Texture::Load(std::string_view resource) { return TextureCache::Resource(resource); }

}  // namespace platform
