// The browser's frame loop: emscripten_set_main_loop on requestAnimationFrame (no ASYNCIFY), so
// frames come at the display's pace and stop while the page is hidden. Each frame is stepped with
// the time since the last one, within [dt / 4, 1/20 s], so a 120 Hz display plays at the same
// speed and a frame after a pause (hidden page, a slow load) does not jump the game ahead.
#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/app/Application.h"

namespace platform {

// SDL's audio context: suspended, the mixer's callback stops with it
EM_JS(void, peeklet_sound_running, (int running), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  var change = running ? context.resume() : context.suspend();
  if (change) change.catch(function(){});
});

namespace {

struct Loop {
  Application* app = nullptr;
  float dt = 1.0f / 60.0f;
  int framesLeft = -1;
  double last = 0;  // ms, 0 before the first frame and after a pause
};

Loop g_loop;

void OneFrame() {
  Loop& l = g_loop;
  const double now = emscripten_get_now();
  float dt = l.dt;
  if (l.last > 0) dt = std::clamp(static_cast<float>((now - l.last) / 1000.0), l.dt / 4, 1.0f / 20.0f);
  l.last = now;
  l.app->Frame(dt);
  if (l.framesLeft > 0) --l.framesLeft;
  if (l.app->QuitRequested() || l.framesLeft == 0) emscripten_cancel_main_loop();
}

// A hidden page goes to the background as an app does: its saves are written out (no frame comes
// to write them, and a hidden tab may be closed), pointers are let go, the sound stops where it is
// and the frames stop. Shown again, both go on from there.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (e->hidden) {
    g_loop.app->GoingToBackground();
    g_loop.app->Events().CancelAll();
    peeklet_sound_running(0);
    emscripten_pause_main_loop();
  } else {
    g_loop.last = 0;
    peeklet_sound_running(1);
    emscripten_resume_main_loop();
  }
  return EM_FALSE;
}

}  // namespace

void Application::Run(float dt, int maxFrames) {
  g_loop = {this, dt, maxFrames, 0};
  // the canvas fills the page; SDL follows later resizes of a resizable window
  if (m_window) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    if (w >= 16 && h >= 16) SDL_SetWindowSize(m_window, static_cast<int>(w), static_cast<int>(h));
    UpdateScreenSize();
  }
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  // does not return: the stack of the caller (world, app, session) stays as it is
  emscripten_set_main_loop(OneFrame, 0, 1);
}

}  // namespace platform
