#pragma once
// The SDL backend: draws a draw list with SDL_RenderGeometry, batching runs of quads that share a
// texture and a clip; a big picture that is mostly clear is drawn only over its tiles that show
// (a level's foreground: the fill of a full-screen blended quad is what a software-drawn canvas
// pays most for). Textures are uploaded on first use and when their version changes; text runs
// are rendered once (white, tinted by vertex colour) and cached by font, pixel size and text.
#include <SDL_render.h>  // SDL_Vertex must be complete for the vertex buffer (clang insists)

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/QuadBuilder.h"

namespace platform {

struct DrawList;
struct DrawItem;
struct DrawVertex;
class Texture;
class Font;

class SdlRenderer {
 public:
  // Draws into the given renderer (not owned).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears to the list's clear colour and draws every item (no present).
  void Draw(const DrawList& list);
  // Reads the current target back into a new RGBA surface (caller frees); null on failure.
  SDL_Surface* ReadPixels() const;
  bool SavePng(const std::string& path) const;

  SDL_Renderer* Handle() const { return m_renderer; }
  // Glyph runs rendered since creation (a frame of unchanged labels adds none).
  std::uint64_t GlyphRenders() const { return m_glyphRenders; }
  std::uint64_t TextureUploads() const { return m_uploads; }
  std::uint64_t DrawCalls() const { return m_drawCalls; }
  std::size_t CachedTextRuns() const { return m_text.size(); }

 private:
  struct TexEntry {
    SDL_Texture* tex = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastFrame = 0;
    bool opaque = false;                 // every pixel has full alpha
    std::weak_ptr<const Texture> owner;  // the picture, when a shared pointer holds it
    bool owned = false;
    VisibleTiles tiles;  // big pictures that are partly clear are drawn where they show only
    // The picture is gone: its texture goes at the next upload instead of after its frames unused.
    bool Gone() const { return owned && owner.expired(); }
  };
  struct TextKey {
    const Font* font;
    std::string text;
  };
  // Looked up by view, so a cached label costs no string copy.
  struct TextKeyView {
    const Font* font;
    std::string_view text;
  };
  struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKeyView& k) const {
      return std::hash<std::string_view>()(k.text) ^ (std::hash<const void*>()(k.font) << 1);
    }
    std::size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.font, k.text}); }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    static TextKeyView View(const TextKey& k) { return {k.font, k.text}; }
    static TextKeyView View(const TextKeyView& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return View(a).font == View(b).font && View(a).text == View(b).text;
    }
  };
  // The uploaded texture of a picture; null when it cannot be uploaded.
  const TexEntry* TextureFor(const Texture* t);
  SDL_Texture* TextFor(const Font* font, const std::string& text);
  // The software renderer's upright copy of a picture drawn turned (its texture kept per drawing
  // object and picture, drawn anew when the quad moves); corners become its box's. Null when the
  // quad is no parallelogram.
  SDL_Texture* TurnedFor(const DrawItem& item, DrawVertex* corners, int width, int height);
  // A texture of that size: one given back this frame, else a new one.
  SDL_Texture* Acquire(int w, int h);
  // Keeps a full-screen texture for an upload later this frame; frees a smaller one.
  void Release(SDL_Texture* tex);
  // Releases the textures of pictures that are gone.
  void ReleaseGone();
  void Evict();

  SDL_Renderer* m_renderer;
  bool m_software = false;  // SDL's software renderer: it blits axis-aligned quads on whole pixels
  std::unordered_map<std::uint64_t, TexEntry> m_textures;
  std::unordered_map<TextKey, TexEntry, TextKeyHash, TextKeyEqual> m_text;
  struct TurnedEntry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t textureId = 0, version = 0;
    std::array<float, 16> corners{};  // positions and texture coordinates it was drawn for
    std::uint64_t lastFrame = 0;
  };
  struct TurnedKeyHash {
    std::size_t operator()(const std::pair<const void*, std::uint64_t>& k) const {
      return std::hash<const void*>()(k.first) ^ (std::hash<std::uint64_t>()(k.second) << 1);
    }
  };
  std::unordered_map<std::pair<const void*, std::uint64_t>, TurnedEntry, TurnedKeyHash> m_turned;
  std::vector<SDL_Texture*> m_recycled;      // given back this frame, destroyed at its end
  std::vector<std::pair<int, int>> m_spans;  // each row's visible pixels, reused by every upload
  std::vector<SDL_Vertex> m_verts;           // reused by every draw
  std::vector<int> m_indices;
  std::vector<std::array<DrawVertex, 4>> m_pieces;
  std::uint64_t m_frame = 0;
  std::uint64_t m_glyphRenders = 0, m_uploads = 0, m_drawCalls = 0;
};

}  // namespace platform
