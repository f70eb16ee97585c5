#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/gui/Font.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {
constexpr std::uint64_t kEvictAfterFrames = 300;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SdlRenderer::~SdlRenderer() {
  for (auto& [id, e] : m_textures) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : m_text) SDL_DestroyTexture(e.tex);
}

SDL_Texture* SdlRenderer::TextureFor(const Texture* t) {
  if (!t) t = Texture::White().get();
  TexEntry& e = m_textures[t->Id()];
  e.lastFrame = m_frame;
  if (e.tex && e.version == t->Version()) return e.tex;
  if (e.tex) SDL_DestroyTexture(e.tex);
  e.tex = nullptr;
  e.version = t->Version();
  const Picture& p = t->Pixels();
  // a picture whose buffer is shorter than its size says is not uploaded
  if (p.Empty() || p.rgba.size() < static_cast<std::size_t>(p.width) * p.height * 4) return nullptr;
  e.tex =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (!e.tex) return nullptr;
  SDL_UpdateTexture(e.tex, nullptr, p.rgba.data(), p.width * 4);
  SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
  ++m_uploads;
  return e.tex;
}

SDL_Texture* SdlRenderer::TextFor(const Font* font, const std::string& text) {
  auto it = m_text.find(TextKeyView{font, text});
  if (it != m_text.end()) {
    it->second.lastFrame = m_frame;
    return it->second.tex;
  }
  ++m_glyphRenders;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font->Handle(), text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Texture* tex = nullptr;
  if (s) {
    tex = SDL_CreateTextureFromSurface(m_renderer, s);
    SDL_FreeSurface(s);
    if (tex) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
  }
  m_text.emplace(TextKey{font, text}, TexEntry{tex, 1, m_frame});
  return tex;
}

void SdlRenderer::Evict() {
  auto stale = [&](const TexEntry& e) { return m_frame - e.lastFrame > kEvictAfterFrames; };
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (stale(it->second)) {
      SDL_DestroyTexture(it->second.tex);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = m_text.begin(); it != m_text.end();) {
    if (stale(it->second)) {
      SDL_DestroyTexture(it->second.tex);
      it = m_text.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {
// Largest side in pixels of one cell of a big quad.
constexpr float kMaxCell = 512;
}  // namespace

void SdlRenderer::Draw(const DrawList& list) {
  ++m_frame;
  const Color& cc = list.clearColor;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, ToByte(cc.r), ToByte(cc.g), ToByte(cc.b), ToByte(cc.a));
  SDL_RenderClear(m_renderer);
  const float h = static_cast<float>(list.height);
  const Rect screen{0, 0, static_cast<float>(list.width), h};

  std::vector<SDL_Vertex>& verts = m_verts;
  std::vector<int>& indices = m_indices;
  verts.clear();
  indices.clear();
  SDL_Texture* batchTex = nullptr;
  bool batchClipped = false;
  Rect batchClip;
  auto flush = [&] {
    if (verts.empty()) return;
    if (batchClipped) {
      SDL_Rect r{static_cast<int>(std::floor(batchClip.xMin())),
                 static_cast<int>(std::floor(h - batchClip.yMax())),
                 static_cast<int>(std::ceil(batchClip.width)), static_cast<int>(std::ceil(batchClip.height))};
      SDL_RenderSetClipRect(m_renderer, &r);
    } else {
      SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    SDL_RenderGeometry(m_renderer, batchTex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++m_drawCalls;
    verts.clear();
    indices.clear();
  };

  for (const DrawItem& item : list.items) {
    SDL_Texture* tex =
        item.text ? (item.font ? TextFor(item.font, *item.text) : nullptr) : TextureFor(item.texture);
    if (!tex) continue;
    if (tex != batchTex || item.clipped != batchClipped || (item.clipped && !(item.clip == batchClip))) {
      flush();
      batchTex = tex;
      batchClipped = item.clipped;
      batchClip = item.clip;
    }
    // The software rasteriser goes wrong on geometry far past the target: submit only the part
    // that can show, with its texture coordinates.
    Rect bounds = item.clipped ? screen.Intersect(item.clip) : screen;
    DrawVertex clipped[8];
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    int n = ClipQuadToTexels(item.v, bounds, tw, th, clipped);
    if (n == 0) continue;
    SDL_Color col{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
    int base = static_cast<int>(verts.size());
    // The software rasteriser also maps big triangles wrongly (its fixed-point steps overflow):
    // an axis-aligned picture that is big on screen goes as a grid of smaller cells.
    const float qw = std::abs(clipped[2].pos.x - clipped[0].pos.x),
                qh = std::abs(clipped[2].pos.y - clipped[0].pos.y);
    const bool grid = !item.text && n == 4 && clipped[0].pos.x == clipped[1].pos.x &&
                      clipped[0].pos.y == clipped[3].pos.y && (qw > kMaxCell || qh > kMaxCell);
    if (grid) {
      const int cols = static_cast<int>(std::ceil(qw / kMaxCell)),
                rows = static_cast<int>(std::ceil(qh / kMaxCell));
      const DrawVertex &a = clipped[0], &b = clipped[2];  // lower-left and upper-right corners
      for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
          const float fx = static_cast<float>(c) / static_cast<float>(cols);
          const float fy = static_cast<float>(r) / static_cast<float>(rows);
          const float x = a.pos.x + (b.pos.x - a.pos.x) * fx, y = a.pos.y + (b.pos.y - a.pos.y) * fy;
          verts.push_back(SDL_Vertex{
              {x, h - y}, col, {a.uv.x + (b.uv.x - a.uv.x) * fx, a.uv.y + (b.uv.y - a.uv.y) * fy}});
        }
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
          const int v00 = base + r * (cols + 1) + c, v10 = v00 + 1, v01 = v00 + cols + 1, v11 = v01 + 1;
          for (int k : {v00, v01, v11, v00, v11, v10}) indices.push_back(k);
        }
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const DrawVertex& v = clipped[i];
      verts.push_back(SDL_Vertex{{v.pos.x, h - v.pos.y}, col, {v.uv.x, v.uv.y}});
    }
    for (int i = 1; i + 1 < n; ++i)
      for (int k : {0, i, i + 1}) indices.push_back(base + k);
  }
  flush();
  SDL_RenderSetClipRect(m_renderer, nullptr);
  if (m_frame % 60 == 0) Evict();
}

SDL_Surface* SdlRenderer::ReadPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool SdlRenderer::SavePng(const std::string& path) const {
  SDL_Surface* s = ReadPixels();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform
