#pragma once
// Adds quads to a draw list from local rectangles.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

// A quad over local rectangle r, mapped to the screen by ctx, with texture coordinates
// uvMin (top-left) .. uvMax (bottom-right).
DrawItem& AddQuad(DrawList& list, const DrawContext& ctx, Rect r, Vec2 uvMin, Vec2 uvMax, Color color,
                  const Texture* texture, const GameObject* object);

// Nine quads for a sliced picture: borders (in local units) stay unscaled, the middle stretches.
// uvBorder is the same borders in texture coordinates (left, bottom, right, top).
void AddSlicedQuads(DrawList& list, const DrawContext& ctx, Rect r, float bl, float bb, float br, float bt,
                    Vec2 uvMin, Vec2 uvMax, float ul, float ub, float ur, float ut, bool fillCenter,
                    Color color, const Texture* texture, const GameObject* object);

// Clips a convex quad (screen pixels) to an axis-aligned rectangle, texture coordinates following
// the positions. Writes the clipped polygon, corners in the input's winding, to out and returns
// how many corners it has: 0 when nothing is left, 4 when the quad lies inside as it is.
int ClipQuad(const DrawVertex (&in)[4], Rect bounds, DrawVertex (&out)[8]);

// ClipQuad for a backend that draws axis-aligned quads from whole texels of a texW x texH texture:
// the cut edges of such a quad move outwards to the next texel edge, so what is left shows the
// same texels at the same place. Other quads are clipped exactly.
int ClipQuadToTexels(const DrawVertex (&in)[4], Rect bounds, int texW, int texH, DrawVertex (&out)[8]);

struct Picture;

// Which square tiles of a picture show anything: a tile shows when a texel in it, or next to it
// (linear filtering reaches one texel over), is not fully clear. Empty (no cols) for a picture
// too small to be worth it.
struct VisibleTiles {
  static constexpr int kTile = 32;  // texels
  int cols = 0, rows = 0;
  std::vector<std::uint8_t> shows;  // cols x rows, row 0 at the top of the picture
};
VisibleTiles FindVisibleTiles(const Picture& picture);

// The parts of an axis-aligned quad (4 corners as AddQuad makes them, texture along the axes) of a
// texW x texH texture that cover tiles that show, as runs of tiles along each row of tiles.
// Appends them to out and returns how many; -1 (nothing appended) when every tile under the quad
// shows, so the quad is drawn whole.
int CutToVisibleTiles(const DrawVertex* in, int texW, int texH, const VisibleTiles& tiles,
                      std::vector<std::array<DrawVertex, 4>>& out);

}  // namespace platform
