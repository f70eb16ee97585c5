#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/Font.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {
constexpr std::uint64_t kEvictAfterFrames = 300;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool IsOpaque(const Picture& p) {
  for (std::size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] != 255) return false;
  return true;
}

// The picture's pixels with every fully transparent pixel next to a visible one given the visible
// neighbours' colour (alpha stays 0). Linear filtering mixes colour and alpha apart, so the black of
// a transparent margin would otherwise show as a dark rim where a picture is scaled.
std::vector<std::uint8_t> BleedIntoTransparent(const Picture& p) {
  std::vector<std::uint8_t> out = p.rgba;
  const int w = p.width, h = p.height;
  auto at = [&](int x, int y) { return &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4]; };
  // Each row's span of visible pixels (first > last: none): a clear pixel takes a colour only
  // within one pixel of a visible one, so the wide clear areas of a foreground are skipped.
  std::vector<std::pair<int, int>> visible(static_cast<std::size_t>(h), {w, -1});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y)[3] != 0) {
        auto& span = visible[static_cast<std::size_t>(y)];
        span.first = std::min(span.first, x);
        span.second = std::max(span.second, x);
      }
  for (int y = 0; y < h; ++y) {
    int from = w, to = -1;
    for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
      from = std::min(from, visible[static_cast<std::size_t>(ny)].first - 1);
      to = std::max(to, visible[static_cast<std::size_t>(ny)].second + 1);
    }
    for (int x = std::max(0, from); x <= std::min(w - 1, to); ++x) {
      if (at(x, y)[3] != 0) continue;
      unsigned sum[3] = {0, 0, 0}, weight = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
          const std::uint8_t* n = at(nx, ny);
          for (int c = 0; c < 3; ++c) sum[c] += n[c] * n[3];
          weight += n[3];
        }
      if (weight == 0) continue;
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[c] / weight);
    }
  }
  return out;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
  SDL_RendererInfo info;
  m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, e] : m_textures) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : m_text) SDL_DestroyTexture(e.tex);
}

const SdlRenderer::TexEntry* SdlRenderer::TextureFor(const Texture* t) {
  TexEntry& e = m_textures[t->Id()];
  e.lastFrame = m_frame;
  if (e.tex && e.version == t->Version()) return &e;
  if (e.tex) SDL_DestroyTexture(e.tex);
  e.tex = nullptr;
  e.version = t->Version();
  const Picture& p = t->Pixels();
  // a picture whose buffer is shorter than its size says is not uploaded
  if (p.Empty() || p.rgba.size() < static_cast<std::size_t>(p.width) * p.height * 4) return nullptr;
  e.tex =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (!e.tex) return nullptr;
  e.opaque = IsOpaque(p);
  if (e.opaque)
    SDL_UpdateTexture(e.tex, nullptr, p.rgba.data(), p.width * 4);
  else
    SDL_UpdateTexture(e.tex, nullptr, BleedIntoTransparent(p).data(), p.width * 4);
  SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
  ++m_uploads;
  return &e;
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

// An axis-aligned quad whose texture runs along the screen axes (as AddQuad makes it, also
// mirrored or turned by 180 degrees): x alone picks u and y alone picks v.
bool RunsAlongTheAxes(const DrawVertex* v) {
  return v[0].pos.x == v[1].pos.x && v[2].pos.x == v[3].pos.x && v[0].pos.y == v[3].pos.y &&
         v[1].pos.y == v[2].pos.y && v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x &&
         v[0].uv.y == v[3].uv.y && v[1].uv.y == v[2].uv.y;
}

}  // namespace

void SdlRenderer::Draw(const DrawList& list) {
  ++m_frame;
  const Color& cc = list.clearColor;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, ToByte(cc.r), ToByte(cc.g), ToByte(cc.b), ToByte(cc.a));
  SDL_RenderClear(m_renderer);
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);  // untextured quads
  const float h = static_cast<float>(list.height);
  const Rect screen{0, 0, static_cast<float>(list.width), h};

  std::vector<SDL_Vertex>& verts = m_verts;
  std::vector<int>& indices = m_indices;
  verts.clear();
  indices.clear();
  // A batch: one texture (null for untextured quads), one blend mode, one clip.
  SDL_Texture* batchTex = nullptr;
  SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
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
    if (batchTex) SDL_SetTextureBlendMode(batchTex, batchBlend);
    SDL_RenderGeometry(m_renderer, batchTex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++m_drawCalls;
    verts.clear();
    indices.clear();
  };

  for (const DrawItem& item : list.items) {
    SDL_Texture* tex = nullptr;
    bool opaque = false;
    if (item.text) {
      tex = item.font ? TextFor(item.font, *item.text) : nullptr;
      if (!tex) continue;
    } else if (item.texture && item.texture != Texture::White().get()) {  // solid colour: no texture
      const TexEntry* e = TextureFor(item.texture);
      if (!e) continue;
      tex = e->tex;
      opaque = e->opaque;
    }
    // an opaque picture drawn at full alpha is copied, not blended
    const SDL_BlendMode blend = opaque && item.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (verts.empty() || tex != batchTex || (tex && blend != batchBlend) || item.clipped != batchClipped ||
        (item.clipped && !(item.clip == batchClip))) {
      flush();
      batchTex = tex;
      batchBlend = blend;
      batchClipped = item.clipped;
      batchClip = item.clip;
    }
    // The software rasteriser goes wrong on geometry far past the target: submit only the part
    // that can show, with its texture coordinates.
    Rect bounds = item.clipped ? screen.Intersect(item.clip) : screen;
    DrawVertex clipped[8];
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    int n = ClipQuadToTexels(item.v, bounds, tw, th, clipped);
    if (n == 0) continue;
    SDL_Color col{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
    // The software renderer copies a pair of triangles as one picture (a fast blit, exact on big
    // pictures) when they share the edge from the top-left to the bottom-right corner. Its big
    // triangles are slow and map texels wrongly (their fixed-point steps overflow), and a copy
    // is right only when the texture runs along the screen axes: other quads split the other way.
    // A copy truncates its position and size apart, so there its edges go on whole pixels first,
    // and neighbours (the pieces of a sliced panel) meet without a gap.
    const bool along = n == 4 && RunsAlongTheAxes(clipped);
    if (along && m_software) {
      for (int i = 0; i < 4; ++i)
        clipped[i].pos = {std::round(clipped[i].pos.x), std::round(clipped[i].pos.y)};
      if (clipped[0].pos.x == clipped[2].pos.x || clipped[0].pos.y == clipped[2].pos.y) continue;
    }
    const int base = static_cast<int>(verts.size());
    for (int i = 0; i < n; ++i) {
      const DrawVertex& v = clipped[i];
      verts.push_back(SDL_Vertex{{v.pos.x, h - v.pos.y}, col, {v.uv.x, v.uv.y}});
    }
    auto topLeftToBottomRight = [&](int a, int b) {
      const SDL_FPoint &p = verts[base + a].position, &q = verts[base + b].position;
      return (p.x < q.x && p.y < q.y) || (p.x > q.x && p.y > q.y);
    };
    const int first = n == 4 && along != topLeftToBottomRight(0, 2) ? 1 : 0;
    for (int i = 1; i + 1 < n; ++i)
      for (int k : {first, (first + i) % n, (first + i + 1) % n}) indices.push_back(base + k);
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
