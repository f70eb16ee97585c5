// UI runtime: layout plus draw-list building for a 500-element tree, and a frame of 200 unchanged
// labels drawn by the SDL backend (which must render no glyphs).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// The screen size is written to the shared PlatformInfo before the canvas exists, so the canvas
// and its scaler start from 1280x720. Whoever calls this must end with PlatformInfo::Reset(), or
// the size leaks into the next benchmark.
GameObject* MakeCanvas(World& world) {
  PlatformInfo::Get().screenWidth = 1280;
  PlatformInfo::Get().screenHeight = 720;
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  return canvas;
}

// 50 rows under a vertical layout, each a stretched panel with 9 anchored, rotated tiles:
// 50 + 450 = 500 elements, plus the layout root.
void Build500(World& world) {
  GameObject* canvas = MakeCanvas(world);
  GameObject* column = world.CreateObject("Column", canvas);
  column->AddComponent<VerticalLayoutGroup>()->SetChildControlWidth(true);
  column->GetComponent<RectTransform>()->Stretch();
  // One small texture serves all 450 tiles, so the tree's size does not multiply texture memory.
  auto sprite = Sprite::FromTexture(Texture::Solid(8, 8, 200, 100, 50));
  for (int r = 0; r < 50; ++r) {
    auto* row = world.CreateObject("Row" + std::to_string(r), column)->AddComponent<Image>();
    row->SetSprite(Sprite::White());  // a solid row behind its tiles
    row->Rect()->SetSizeDelta({100, 20});
    for (int i = 0; i < 9; ++i) {
      auto* tile = world.CreateObject("Tile", row->gameObject())->AddComponent<Image>();
      // Tile i takes the i-th ninth of the row's width and its full height: tile 4 runs from 0.444
      // to 0.556.
      tile->Rect()->SetAnchors({i / 9.0f, 0}, {(i + 1) / 9.0f, 1});
      // Between stretched anchors the size is relative to the anchored cell, so -4 leaves a gap: a
      // 100-wide cell gives a 96-wide tile.
      tile->Rect()->SetSizeDelta({-4, -4});
      // Tile 0 stays upright and the other eight are turned, so the draw list has to handle
      // rotated quads as well.
      tile->Rect()->SetRotation(static_cast<float>(i));
      tile->SetSprite(sprite);
    }
  }
}

void BM_LayoutAndDrawList500(benchmark::State& state) {
  World world;
  Build500(world);
  // Kept outside the loop so that its storage can be reused between frames; after the loop it
  // still holds the last build, which the quad count reads.
  DrawList list;
  for (auto _ : state) {
    BuildDrawList(world, list);  // refreshes canvases (size, layout groups) and walks the tree
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["quads"] = static_cast<double>(list.items.size());
  PlatformInfo::Reset();
}
BENCHMARK(BM_LayoutAndDrawList500)->Unit(benchmark::kMicrosecond);

void BM_UnchangedLabels200(benchmark::State& state) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  auto* grid = world.CreateObject("Grid", canvas)->AddComponent<GridLayoutGroup>();
  grid->GetComponent<RectTransform>()->Stretch();
  // At 1280x720 without spacing, ten 120-wide cells fit a row, so 200 labels make 20 rows of 36,
  // exactly 720 high.
  grid->SetCellSize({120, 36});
  for (int i = 0; i < 200; ++i) {
    auto* t = world.CreateObject("L", grid->gameObject())->AddComponent<Text>();
    t->SetFontSize(24);
    t->SetText("Label " + std::to_string(i));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the backend's life before the SDL renderer it draws with is destroyed.
    SdlRenderer backend(sdl);
    DrawList list;
    BuildDrawList(world, list);
    backend.Draw(list);  // first frame renders each run once
    // Both baselines are taken after the warm-up frame, so the counters below show only what the
    // timed frames added. Zero means that no label was rendered or laid out again.
    auto glyphs = backend.GlyphRenders();
    auto layouts = Text::LayoutCount();
    for (auto _ : state) {
      BuildDrawList(world, list);
      backend.Draw(list);
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["glyph_runs_per_frame"] = static_cast<double>(backend.GlyphRenders() - glyphs) / frames;
    state.counters["text_layouts_per_frame"] = static_cast<double>(Text::LayoutCount() - layouts) / frames;
    state.counters["labels"] = 200;
  }
  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  PlatformInfo::Reset();
}
BENCHMARK(BM_UnchangedLabels200)->Unit(benchmark::kMillisecond);

}  // namespace
