#include "app/AppMain.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"

namespace peeklet {

int AppMain(int argc, char** argv) {
  bool headless = false;
  int frames = -1;
  float dt = 1.0f / 60.0f;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") headless = true;
    else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (a == "--dt" && i + 1 < argc) dt = static_cast<float>(std::atof(argv[++i]));
  }
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) headless = true;

  platform::World world;
  scenes::RegisterDemoScenes(world);
  world.RegisterScene("Boot", [](platform::World&) {});
  world.LoadSceneNow("Boot");

  if (headless) {
    if (frames < 0) frames = 60;
    for (int f = 0; f < frames; ++f) world.Step(dt);
    platform::Log::Infof("ran {} frames headless on scene '{}'", frames, world.ActiveScene().name);
    return 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    platform::Log::Errorf("no display ({}); use --headless", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Peeklet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  bool running = true;
  for (int f = 0; running && (frames < 0 || f < frames); ++f) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    world.Step(dt);
    SDL_SetRenderDrawColor(renderer, 250, 240, 220, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace peeklet
