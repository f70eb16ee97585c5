#pragma once
// Builds a frame's draw list from the world in one traversal: canvases and canvas-free renderers
// in sort order, then hierarchy order. Pure: touches no renderer.
#include "platform/render/DrawList.h"

namespace platform {

class World;

// Clears list and fills it for a screen of the live size.
void BuildDrawList(const World& world, DrawList& list);

}  // namespace platform
