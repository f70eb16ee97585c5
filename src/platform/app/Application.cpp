/*
 * Drives a World through SDL, in a window or on an offscreen surface, and feeds SDL events and
 * injected points into one EventSystem. Open has to succeed before anything reaches pixels;
 * without a renderer, frames still step the world and fill the draw list. A frame does save work,
 * then window input, then the world step, then drawing, so input is in place before the step of
 * its own frame. Drawing goes through one reused DrawList that the backend turns into pixels. The
 * screen size is kept in PlatformInfo, where ScreenSize reads it back.
 */
#include "platform/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/WorkerJob.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/RectTransformUtility.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/UiWalk.h"
#include "platform/input/SdlPointerInput.h"
#include "platform/io/SaveWriter.h"
#include "platform/net/HttpClient.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/World.h"

namespace platform {

Application::Application(World& world)
    : m_world(world),
      m_events(world),
      m_input(std::make_unique<SdlPointerInput>()),
      m_list(std::make_unique<DrawList>()) {}

Application::~Application() {
  SaveWriter::Flush();  // the saves of the last frames reach the disk before the process ends
  SaveWriter::Pump();
  Close();
}

// Closing first lets a second Open replace the window or surface of an earlier one. After a
// failure no renderer is left, so IsOpen is false, while m_options keeps the options of the failed
// attempt.
bool Application::Open(const AppOptions& options) {
  Close();
  m_options = options;
  m_quit = false;
  m_drawEveryFrame = options.drawEveryFrame.value_or(!options.headless);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (options.headless) {
    m_surface =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Errorf("no display ({}); use --headless", SDL_GetError());
      return false;
    }
    m_sdlInit = true;
    // Without this hint SDL may also report a mouse press as a touch, and one click would arrive
    // as two pointers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Falls back to the software renderer when none with vsync can be had; Frame then paces itself
    // with a delay.
    if (m_window && !m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  }
  // A surface or window that could not be created also ends here, since m_renderer then stays
  // null. The error is logged before Close, whose SDL calls could change it.
  if (!m_renderer) {
    Log::Errorf("cannot create a renderer: {}", SDL_GetError());
    Close();
    return false;
  }
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  m_backend = std::make_unique<SdlRenderer>(m_renderer);
  UpdateScreenSize();
  return true;
}

// Releases in reverse order of creation: the backend uses the renderer, the renderer draws to the
// surface or window, and the video subsystem carries the window. Nulled pointers and the cleared
// flag make a repeated call do nothing.
void Application::Close() {
  m_backend.reset();
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  m_renderer = nullptr;
  if (m_surface) SDL_FreeSurface(m_surface);
  m_surface = nullptr;
  if (m_window) SDL_DestroyWindow(m_window);
  m_window = nullptr;
  if (m_sdlInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  m_sdlInit = false;
}

// Takes the size from the renderer's output in pixels, which on a high-DPI display can exceed the
// window size: a 1280x720 window at scale 2 gives 2560x1440. Without a renderer the size from the
// options stands.
void Application::UpdateScreenSize() {
  int w = m_options.width, h = m_options.height;
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
  auto& info = PlatformInfo::Get();
  const bool changed = info.screenWidth != w || info.screenHeight != h;
  info.screenWidth = w;
  info.screenHeight = h;
  // The DPI stored earlier is kept when there is no window or the display reports none.
  float ddpi = 0;
  if (m_window && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &ddpi, nullptr, nullptr) == 0 &&
      ddpi > 0)
    info.dpi = ddpi;
  if (changed) m_world.LayOut();  // input and drawing read a tree laid out for this screen
}

Vec2 Application::ScreenSize() const {
  const auto& info = PlatformInfo::Get();
  return {static_cast<float>(info.screenWidth), static_cast<float>(info.screenHeight)};
}

void Application::PumpEvents() {
  // Headless runs poll no SDL events, so there a quit comes only through RequestQuit.
  if (!m_window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) m_quit = true;
    // the system may end a backgrounded app without another frame
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) GoingToBackground();
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
      // The release of a held pointer may never reach a window that lost focus, so presses are
      // dropped here.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_events.CancelAll();
      continue;
    }
    // Window units and screen pixels differ on high-DPI displays, so the handler is given both
    // sizes.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    m_input->Handle(e, m_events, {static_cast<float>(ww), static_cast<float>(wh)}, ScreenSize());
  }
}

void Application::GoingToBackground() { SaveWriter::Flush(); }

void Application::Frame(float dt) {
  SaveWriter::Pump();
  PumpEvents();
  m_world.Step(dt);
  // Headless frames run as fast as they can; transfers and worker jobs in flight get a few
  // milliseconds of each frame, as they would beside a real one.
  if (m_options.headless) {
    // With a dt of 0.016 each of the two waits is capped at 0.005 s, with 0.002 at 0.002 s, and a
    // dt of 0 adds no waiting.
    const double wait = std::min(static_cast<double>(dt), kHeadlessNetworkWait);
    HttpClient::Default().WaitForActivity(wait);
    WorkerJob::WaitForAny(wait);
  }
  if (m_drawEveryFrame) {
    Render();
    if (m_window && m_renderer) {
      SDL_RenderPresent(m_renderer);
      // without vsync, pace the window to the frame time instead of spinning
      SDL_RendererInfo info;
      // A dt of 1/60 gives 16.67, cut to a 16 ms delay. The max keeps a negative dt from becoming
      // a huge unsigned delay.
      if (SDL_GetRendererInfo(m_renderer, &info) == 0 && !(info.flags & SDL_RENDERER_PRESENTVSYNC))
        SDL_Delay(static_cast<Uint32>(std::max(0.0f, dt) * 1000));
    }
  } else {
    // Keeps LastDrawList up to date for frames that are not rasterised.
    BuildDrawList(m_world, *m_list);
  }
}

void Application::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames && !m_quit; ++i) Frame(dt);
}

void Application::Render() {
  BuildDrawList(m_world, *m_list);
  if (m_backend) m_backend->Draw(*m_list);
}

const DrawList& Application::LastDrawList() const { return *m_list; }

// Renders first, because earlier frames may only have built their draw lists and left old pixels
// behind.
bool Application::SaveScreenshot(const std::string& path) {
  if (!m_backend) return false;
  Render();
  bool ok = m_backend->SavePng(path);
  if (!ok) Log::Errorf("screenshot {} failed: {}", path, SDL_GetError());
  return ok;
}

void Application::PointerDown(Vec2 screen, int pointerId) { m_events.PointerDown(pointerId, screen); }
void Application::PointerMove(Vec2 screen, int pointerId) { m_events.PointerMove(pointerId, screen); }
void Application::PointerUp(Vec2 screen, int pointerId) { m_events.PointerUp(pointerId, screen); }

void Application::Tap(Vec2 screen, int pointerId) {
  PointerDown(screen, pointerId);
  PointerUp(screen, pointerId);
}

// From x 0 to x 100 in 4 steps the moves land on 25, 50, 75 and 100, so the pointer is at the end
// point before the release. Each frame runs before its move, which leaves the last move and the
// release for the next frame's step to see. At least one step is taken, which also keeps the
// division valid.
void Application::Drag(Vec2 from, Vec2 to, int steps, float dt, int pointerId) {
  steps = std::max(1, steps);
  PointerDown(from, pointerId);
  for (int i = 1; i <= steps; ++i) {
    if (dt > 0) Frame(dt);
    PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
  }
  PointerUp(to, pointerId);
}

std::optional<Rect> Application::ScreenRectOf(const GameObject* obj) const {
  if (!obj) return std::nullopt;
  if (auto* rt = obj->GetComponent<RectTransform>()) {
    Canvas* root = nullptr;
    // The walk goes on to the top of the hierarchy and overwrites root on the way, so the
    // outermost canvas decides the camera, not the nearest.
    for (const GameObject* o = obj; o; o = o->Parent())
      if (auto* c = o->GetComponent<Canvas>()) root = c;
    return RectTransformUtility::ScreenRect(*rt, root ? root->EffectiveCamera() : nullptr);
  }
  if (auto* sr = obj->GetComponent<SpriteRenderer>()) {
    Rect b = sr->LocalBounds();
    Affine2 m = obj->transform().WorldMatrix();
    if (Camera* cam = Camera::Main(m_world)) m = cam->WorldToScreenMatrix() * m;
    // All four corners are transformed, because under rotation the min and max corners alone no
    // longer span the sprite.
    return QuadBounds(
        {m.Apply(b.Min()), m.Apply({b.xMin(), b.yMax()}), m.Apply(b.Max()), m.Apply({b.xMax(), b.yMin()})});
  }
  return std::nullopt;
}

}  // namespace platform
