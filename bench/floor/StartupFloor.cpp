// The floor of the game's start-up: a small program with the game's libraries (SDL2 and its image,
// font and mixer libraries, curl, the game's picture decoders), dynamically linked as the game is,
// that opens what the game opens headless (the dummy audio device, a 1920x1080 software target),
// decodes the pictures named on its command line from their files, makes them textures and draws
// them once, then answers one line read on stdin with one line on stdout.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <curl/curl.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/image/ImageCodec.h"
#include "platform/res/Resources.h"

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) return 1;
  TTF_Init();
  Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return 1;
  int drawn = 0;
  for (int i = 1; i < argc; ++i) {
    auto bytes = platform::Resources::LoadBytes(argv[i], {".png", ".jpg"});
    if (!bytes) continue;
    auto picture = platform::DecodePicture(*bytes);
    if (!picture) continue;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             picture->width, picture->height);
    SDL_UpdateTexture(texture, nullptr, picture->rgba.data(), picture->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_Rect where{0, 0, picture->width, picture->height};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    ++drawn;
  }
  SDL_RenderPresent(renderer);
  std::string line;
  std::getline(std::cin, line);
  std::printf("{\"ok\":true,\"drawn\":%d}\n", drawn);
  std::fflush(stdout);
  curl_global_cleanup();
  Mix_CloseAudio();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
