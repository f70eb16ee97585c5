/*
 * Feeds hand-made SDL mouse and finger events through an SdlPointerInput into an EventSystem and
 * checks which pointer callbacks reach an image. Each callback adds one string to a shared log,
 * compared as a whole at the end, so ids, order and converted positions are checked together. The
 * events form one continuous sequence: each call depends on which pointers earlier ones left down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/input/SdlPointerInput.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, unlike the
// mouse's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(InputSdl, MouseAndFingersBecomePointersInScreenPixelsYUp) {
  // Must equal `screen` below, so that canvas and pointer positions share one pixel space.
  PlatformInfo::Get().screenWidth = 800;
  PlatformInfo::Get().screenHeight = 400;
  World world;
  GameObject* canvas = world.CreateObject("C");
  canvas->AddComponent<Canvas>();
  auto* img = world.CreateObject("Full", canvas)->AddComponent<Image>();
  img->Rect()->Stretch();
  auto* rx = PointerEventReceiver::On(img->gameObject());
  std::vector<std::string> log;
  auto note = [&](const char* kind) {
    // `kind` is captured by value because note's parameter is gone by the time the callback runs.
    return [&log, kind](const PointerEventData& e) {
      log.push_back(std::string(kind) + " " + std::to_string(e.pointerId) + " " +
                    std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y)));
    };
  };
  auto sub1 = rx->PointerDown += note("down");
  auto sub2 = rx->PointerUp += note("up");
  auto sub3 = rx->PointerClick += note("click");

  EventSystem events(world);
  SdlPointerInput input;
  // a 400x200 window drawn at 800x400 pixels (high dpi): window points double
  Vec2 window{400, 200}, screen{800, 400};
  // Doubled and flipped: x = 100 * 2 = 200, y = (200 - 50) * 2 = 300. The mouse reports as pointer
  // -1.
  EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), events, window, screen));
  EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 50), events, window, screen));
  // the mouse events SDL makes up from touches are ignored; the touches themselves count
  EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), events, window, screen));
  // x = 0.25 * 800 = 200, y = (1 - 0.25) * 400 = 300. SDL's ids 77 and 91 become 0 and 1.
  input.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), events, window, screen);
  input.Handle(Finger(SDL_FINGERDOWN, 91, 0.75f, 0.75f), events, window, screen);
  EXPECT_EQ(events.PointerCount(), 2u);
  // Lifting the first finger must not renumber the second, which stays 1 until its own release.
  input.Handle(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f), events, window, screen);
  input.Handle(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f), events, window, screen);  // reuses the free id 0
  input.Handle(Finger(SDL_FINGERUP, 91, 0.75f, 0.75f), events, window, screen);
  input.Handle(Finger(SDL_FINGERUP, 12, 0.5f, 0.5f), events, window, screen);
  EXPECT_EQ(
      log, (std::vector<std::string>{"down -1 200,300", "up -1 200,300", "click -1 200,300", "down 0 200,300",
                                     "down 1 600,100", "up 0 200,300", "click 0 200,300", "down 0 400,200",
                                     "up 1 600,100", "click 1 600,100", "up 0 400,200", "click 0 400,200"}));
}

}  // namespace
