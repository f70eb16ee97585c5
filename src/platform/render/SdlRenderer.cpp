#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/gui/Font.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Texture.h"
#include "platform/render/TurnedPicture.h"

namespace platform {

namespace {
constexpr std::uint64_t kEvictAfterFrames = 300;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Alpha of pixel x of a row of RGBA bytes.
std::uint8_t AlphaAt(const std::uint8_t* row, int x) { return row[x * 4 + 3]; }

// Whether any of the four pixels from x on has alpha (read as two words, alpha bytes masked).
bool AnyAlphaIn4(const std::uint8_t* row, int x) {
  std::uint64_t a, b;
  std::memcpy(&a, row + x * 4, 8);
  std::memcpy(&b, row + x * 4 + 8, 8);
  constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
  return ((a | b) & kAlphas) != 0;
}

// Each row's span of visible pixels (first > last: none), read from the picture's alpha; true when
// every pixel has full alpha. Clear runs are skipped four pixels at a time.
bool VisibleSpans(const Picture& p, std::vector<std::pair<int, int>>& spans) {
  const int w = p.width, h = p.height;
  spans.assign(static_cast<std::size_t>(h), {w, -1});
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = &p.rgba[static_cast<std::size_t>(y) * w * 4];
    int first = 0;
    while (first + 4 <= w && !AnyAlphaIn4(row, first)) first += 4;
    while (first < w && AlphaAt(row, first) == 0) ++first;
    if (first == w) {
      opaque = false;
      continue;
    }
    int last = w - 1;
    while (last - 3 > first && !AnyAlphaIn4(row, last - 3)) last -= 4;
    while (AlphaAt(row, last) == 0) --last;
    spans[static_cast<std::size_t>(y)] = {first, last};
    for (int x = 0; opaque && x < w; ++x) opaque = AlphaAt(row, x) == 255;
  }
  return opaque;
}

// Gives every fully transparent pixel next to a visible one the visible neighbours' colour (alpha
// stays 0), in place in pixels (rows pitch bytes apart). Linear filtering mixes colour and alpha
// apart, so the black of a transparent margin would otherwise show as a dark rim where a picture is
// scaled. A clear pixel takes a colour only within one pixel of a row's visible span, so the wide
// clear areas of a foreground are skipped; in place is exact since clear pixels weigh nothing.
void BleedIntoTransparent(std::uint8_t* pixels, int pitch, int w, int h,
                          const std::vector<std::pair<int, int>>& visible) {
  auto at = [&](int x, int y) { return pixels + static_cast<std::size_t>(y) * pitch + x * 4; };
  for (int y = 0; y < h; ++y) {
    int from = w, to = -1;
    for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
      from = std::min(from, visible[static_cast<std::size_t>(ny)].first - 1);
      to = std::max(to, visible[static_cast<std::size_t>(ny)].second + 1);
    }
    for (int x = std::max(0, from); x <= std::min(w - 1, to); ++x) {
      std::uint8_t* o = at(x, y);
      if (o[3] != 0) continue;
      unsigned sum[3] = {0, 0, 0}, weight = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
          const std::uint8_t* n = at(nx, ny);
          for (int c = 0; c < 3; ++c) sum[c] += n[c] * n[3];
          weight += n[3];
        }
      if (weight == 0) continue;
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[c] / weight);
    }
  }
}

// Turned pictures up to this size on screen (the objects) are blitted from an upright copy.
constexpr int kTurnedCopyMaxSide = 512;

// Textures this size and larger (full-screen pictures) are recycled within a frame.
constexpr std::size_t kRecycledBytes = std::size_t(1) << 20;
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
  SDL_RendererInfo info;
  m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, e] : m_turned) SDL_DestroyTexture(e.tex);
  for (SDL_Texture* tex : m_recycled) SDL_DestroyTexture(tex);
  for (auto& [id, e] : m_textures) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : m_text) SDL_DestroyTexture(e.tex);
}

const SdlRenderer::TexEntry* SdlRenderer::TextureFor(const Texture* t) {
  TexEntry& e = m_textures[t->Id()];
  e.lastFrame = m_frame;
  if (e.tex && e.version == t->Version()) return &e;
  const bool first = !e.tex && e.version == 0;
  if (e.tex) Release(e.tex);
  e.tex = nullptr;
  e.version = t->Version();
  if (first) {
    // the pictures that went since the last upload give their textures back first
    ReleaseGone();
    e.owner = t->weak_from_this();
    e.owned = !e.owner.expired();
  }
  const Picture& p = t->Pixels();
  // a picture whose buffer is shorter than its size says is not uploaded
  if (p.Empty() || p.rgba.size() < static_cast<std::size_t>(p.width) * p.height * 4) return nullptr;
  e.tex = Acquire(p.width, p.height);
  if (!e.tex) return nullptr;
  e.opaque = VisibleSpans(p, m_spans);
  e.tiles = e.opaque ? VisibleTiles{} : FindVisibleTiles(p);
  const int pitch = p.width * 4;
  void* locked = nullptr;
  int lockedPitch = 0;
  if (m_software && SDL_LockTexture(e.tex, nullptr, &locked, &lockedPitch) == 0) {
    // the software renderer's texture is a surface: the pixels go straight into it
    auto* dst = static_cast<std::uint8_t*>(locked);
    if (lockedPitch == pitch)
      std::memcpy(dst, p.rgba.data(), p.rgba.size());
    else
      for (int y = 0; y < p.height; ++y)
        std::memcpy(dst + static_cast<std::size_t>(y) * lockedPitch,
                    &p.rgba[static_cast<std::size_t>(y) * pitch], static_cast<std::size_t>(pitch));
    if (!e.opaque) BleedIntoTransparent(dst, lockedPitch, p.width, p.height, m_spans);
    SDL_UnlockTexture(e.tex);
  } else if (e.opaque) {
    SDL_UpdateTexture(e.tex, nullptr, p.rgba.data(), pitch);
  } else {
    std::vector<std::uint8_t> bled = p.rgba;
    BleedIntoTransparent(bled.data(), pitch, p.width, p.height, m_spans);
    SDL_UpdateTexture(e.tex, nullptr, bled.data(), pitch);
  }
  SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
  ++m_uploads;
  t->ReleasePixels();
  return &e;
}

SDL_Texture* SdlRenderer::Acquire(int w, int h) {
  for (auto it = m_recycled.begin(); it != m_recycled.end(); ++it) {
    int tw = 0, th = 0;
    SDL_QueryTexture(*it, nullptr, nullptr, &tw, &th);
    if (tw == w && th == h) {
      SDL_Texture* tex = *it;
      m_recycled.erase(it);
      return tex;
    }
  }
  // the software renderer's streaming textures are locked straight into its surface; other
  // renderers would keep a second copy of a streaming texture's pixels
  return SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888,
                           m_software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
}

void SdlRenderer::Release(SDL_Texture* tex) {
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  if (static_cast<std::size_t>(w) * h * 4 >= kRecycledBytes)
    m_recycled.push_back(tex);
  else
    SDL_DestroyTexture(tex);
}

void SdlRenderer::ReleaseGone() {
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second.tex && it->second.Gone()) {
      Release(it->second.tex);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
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
  TexEntry entry;
  entry.tex = tex;
  entry.version = 1;
  entry.lastFrame = m_frame;
  m_text.emplace(TextKey{font, text}, std::move(entry));
  return tex;
}

SDL_Texture* SdlRenderer::TurnedFor(const DrawItem& item, DrawVertex* corners, int width, int height) {
  const Texture* t = item.texture;
  PixelBox box;
  if (!TurnedBox(corners, width, height, box)) return nullptr;
  // a big picture turned (a whole scene in a transition) moves each frame: drawn as triangles
  if (box.w > kTurnedCopyMaxSide || box.h > kTurnedCopyMaxSide) return nullptr;
  const Picture& source = t->Pixels();  // decoded again if it was let go
  if (source.Empty()) return nullptr;
  std::array<float, 16> key;
  for (int i = 0; i < 4; ++i) {
    key[i * 4] = corners[i].pos.x, key[i * 4 + 1] = corners[i].pos.y;
    key[i * 4 + 2] = corners[i].uv.x, key[i * 4 + 3] = corners[i].uv.y;
  }
  // one copy per drawing object and piece of its picture (a sliced panel's nine); a second quad
  // of the same this frame (a particle's) is drawn as triangles: its copy is in use
  const auto piece = static_cast<std::uint64_t>(std::lround(corners[0].uv.x * 4096)) << 48 ^
                     static_cast<std::uint64_t>(std::lround(corners[0].uv.y * 4096)) << 32 ^
                     static_cast<std::uint64_t>(std::lround(corners[2].uv.x * 4096)) << 16 ^
                     static_cast<std::uint64_t>(std::lround(corners[2].uv.y * 4096));
  TurnedEntry& e = m_turned[{item.object, t->Id() * 0x9E3779B97F4A7C15ull ^ piece}];
  if (e.tex && e.lastFrame == m_frame) return nullptr;
  e.lastFrame = m_frame;
  if (!e.tex || e.textureId != t->Id() || e.version != t->Version() || e.corners != key) {
    if (e.tex && (e.w != box.w || e.h != box.h)) {
      SDL_DestroyTexture(e.tex);
      e.tex = nullptr;
    }
    if (!e.tex) {
      e.tex =
          SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, box.w, box.h);
      if (!e.tex) return nullptr;
      e.w = box.w, e.h = box.h;
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.tex, nullptr, &pixels, &pitch) != 0) return nullptr;
    DrawTurned(source, corners, height, box, static_cast<std::uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(e.tex);
    e.textureId = t->Id();
    e.version = t->Version();
    e.corners = key;
  }
  // the box, corners lower-left, upper-left, upper-right, lower-right (y-up)
  const float x0 = static_cast<float>(box.x), x1 = static_cast<float>(box.x + box.w);
  const float top = static_cast<float>(height - box.y), bottom = static_cast<float>(height - box.y - box.h);
  corners[0] = {{x0, bottom}, {0, 1}};
  corners[1] = {{x0, top}, {0, 0}};
  corners[2] = {{x1, top}, {1, 0}};
  corners[3] = {{x1, bottom}, {1, 1}};
  return e.tex;
}

void SdlRenderer::Evict() {
  auto stale = [&](const TexEntry& e) { return m_frame - e.lastFrame > kEvictAfterFrames; };
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (stale(it->second) || it->second.Gone()) {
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
  for (auto it = m_turned.begin(); it != m_turned.end();) {
    if (m_frame - it->second.lastFrame > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.tex);
      it = m_turned.erase(it);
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

  // Appends a clipped polygon (n corners) to the batch.
  auto add = [&](DrawVertex* corners, int n, bool along, SDL_Color col) {
    // The software renderer copies a pair of triangles as one picture (a fast blit, exact on big
    // pictures) when they share the edge from the top-left to the bottom-right corner. Its big
    // triangles are slow and map texels wrongly (their fixed-point steps overflow), and a copy
    // is right only when the texture runs along the screen axes: other quads split the other way.
    // A copy truncates its position and size apart, so there its edges go on whole pixels first,
    // and neighbours (the pieces of a sliced panel) meet without a gap.
    if (along && m_software) {
      for (int i = 0; i < 4; ++i)
        corners[i].pos = {std::round(corners[i].pos.x), std::round(corners[i].pos.y)};
      if (corners[0].pos.x == corners[2].pos.x || corners[0].pos.y == corners[2].pos.y) return;
    }
    const int base = static_cast<int>(verts.size());
    for (int i = 0; i < n; ++i) {
      const DrawVertex& v = corners[i];
      verts.push_back(SDL_Vertex{{v.pos.x, h - v.pos.y}, col, {v.uv.x, v.uv.y}});
    }
    auto topLeftToBottomRight = [&](int a, int b) {
      const SDL_FPoint &p = verts[base + a].position, &q = verts[base + b].position;
      return (p.x < q.x && p.y < q.y) || (p.x > q.x && p.y > q.y);
    };
    const int first = n == 4 && along != topLeftToBottomRight(0, 2) ? 1 : 0;
    for (int i = 1; i + 1 < n; ++i)
      for (int k : {first, (first + i) % n, (first + i + 1) % n}) indices.push_back(base + k);
  };

  for (const DrawItem& item : list.items) {
    if (ToByte(item.color.a) == 0) continue;  // nothing shows: no fill for the rasteriser
    SDL_Texture* tex = nullptr;
    const TexEntry* entry = nullptr;
    bool opaque = false;
    if (item.text) {
      tex = item.font ? TextFor(item.font, *item.text) : nullptr;
      if (!tex) continue;
    } else if (item.texture && item.texture != Texture::White().get()) {  // solid colour: no texture
      entry = TextureFor(item.texture);
      if (!entry) continue;
      tex = entry->tex;
      opaque = entry->opaque;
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
    bool along = n == 4 && RunsAlongTheAxes(clipped);
    // a turned picture: its upright copy is blitted (two textured triangles cost several times more)
    if (m_software && entry && n == 4 && !along) {
      if (SDL_Texture* turned = TurnedFor(item, clipped, list.width, list.height)) {
        tex = turned;
        entry = nullptr;
        opaque = false;
        along = true;
      }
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
    if (along && entry && !entry->tiles.shows.empty()) {
      m_pieces.clear();
      const int pieces = CutToVisibleTiles(clipped, tw, th, entry->tiles, m_pieces);
      if (pieces >= 0) {
        for (auto& piece : m_pieces) add(piece.data(), 4, true, col);
        continue;
      }
    }
    add(clipped, n, along, col);
  }
  flush();
  SDL_RenderSetClipRect(m_renderer, nullptr);
  // textures no upload of this frame took again
  for (SDL_Texture* tex : m_recycled) SDL_DestroyTexture(tex);
  m_recycled.clear();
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
