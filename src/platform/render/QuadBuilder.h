#pragma once
// Adds quads to a draw list from local rectangles.
#include "platform/render/DrawList.h"

namespace platform {

// A quad over local rectangle r, mapped to the screen by ctx, with texture coordinates
// uvMin (top-left) .. uvMax (bottom-right).
DrawItem& AddQuad(DrawList& list, const DrawContext& ctx, Rect r, Vec2 uvMin, Vec2 uvMax, Color color,
                  const Texture* texture, const GameObject* object);

// Nine quads for a sliced picture: borders (in local units) stay unscaled, the middle stretches.
// uvBorder is the same borders in texture coordinates (left, bottom, right, top).
void AddSlicedQuads(DrawList& list, const DrawContext& ctx, Rect r, float bl, float bb, float br, float bt,
                    Vec2 uvMin, Vec2 uvMax, float ul, float ub, float ur, float ut, bool fillCenter, Color color,
                    const Texture* texture, const GameObject* object);

}  // namespace platform
