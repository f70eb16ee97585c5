#pragma once
// The frame loop over a world: a window (or, headless, an offscreen software surface), SDL input
// turned into pointer events, the world stepped with a fixed dt, and each frame drawn. Automation
// and tests drive it through the same calls: step frames, inject taps and drags at screen points,
// read an object's screen rectangle, save a screenshot.
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/input/EventSystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class World;
class GameObject;
class SdlRenderer;
class SdlPointerInput;
struct DrawList;

struct AppOptions {
  bool headless = false;
  int width = 1280, height = 720;  // window or offscreen size in pixels
  std::string title = "Peeklet";
  // Rasterise every frame. Headless, the software rasteriser is slow, so by default each frame only
  // builds its draw list and pixels are drawn when a screenshot is taken.
  std::optional<bool> drawEveryFrame = std::nullopt;
};

class Application {
 public:
  explicit Application(World& world);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens the window or the offscreen surface; false (and logged) when that fails.
  bool Open(const AppOptions& options);
  void Close();
  bool IsOpen() const { return m_renderer != nullptr; }
  bool IsHeadless() const { return m_options.headless; }

  // One frame: window events (windowed only), world step with dt, draw, present. Headless, a frame
  // with transfers of the game's HTTP client or worker jobs in flight waits for them up to min(dt,
  // kHeadlessNetworkWait) each, so unpaced runs give downloads about the time real frames would.
  void Frame(float dt);
  static constexpr double kHeadlessNetworkWait = 0.005;
  void StepFrames(int frames, float dt);
  // Windowed: frames until the window closes (or maxFrames when >= 0). In the browser the page
  // drives the frames (FrameLoopWeb.cpp): Run hands the loop over and does not return.
  void Run(float dt, int maxFrames = -1);
  bool QuitRequested() const { return m_quit; }
  // The app leaves the screen (sent to the background, a hidden page): the system may end it
  // without another frame, so the saves queued are written out now.
  void GoingToBackground();
  void RequestQuit() { m_quit = true; }

  bool DrawsEveryFrame() const { return m_drawEveryFrame; }
  void SetDrawEveryFrame(bool v) { m_drawEveryFrame = v; }

  // Draws the world as it is now (no step).
  void Render();
  // Draws the world now and writes it as PNG.
  bool SaveScreenshot(const std::string& path);

  // Pointer injection at screen points (pixels, y-up). A tap is a down and an up at one point;
  // a drag moves in steps straight from one point to the other, one step per frame when dt > 0.
  void PointerDown(Vec2 screen, int pointerId = 0);
  void PointerMove(Vec2 screen, int pointerId = 0);
  void PointerUp(Vec2 screen, int pointerId = 0);
  void Tap(Vec2 screen, int pointerId = 0);
  void Drag(Vec2 from, Vec2 to, int steps = 10, float dt = 0, int pointerId = 0);

  // Screen rectangle (pixels, y-up) of an object's UI rectangle or sprite; none without one.
  std::optional<Rect> ScreenRectOf(const GameObject* obj) const;
  // Screen size in pixels.
  Vec2 ScreenSize() const;

  World& GetWorld() { return m_world; }
  EventSystem& Events() { return m_events; }
  SdlRenderer* Backend() { return m_backend.get(); }
  // The draw list of the last frame (its text pointers are valid until the next step).
  const DrawList& LastDrawList() const;

 private:
  void PumpEvents();
  void UpdateScreenSize();

  World& m_world;
  EventSystem m_events;
  AppOptions m_options;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_surface = nullptr;
  std::unique_ptr<SdlRenderer> m_backend;
  std::unique_ptr<SdlPointerInput> m_input;
  std::unique_ptr<DrawList> m_list;
  bool m_quit = false;
  bool m_drawEveryFrame = true;
  bool m_sdlInit = false;
};

}  // namespace platform
