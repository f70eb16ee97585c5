#pragma once
// A world with an overlay canvas (screen 1920x1080, one canvas unit per pixel, origin lower-left)
// and real pointer input.
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"

namespace uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    canvasObj = world.CreateObject("Canvas");
    canvasObj->AddComponent<platform::RectTransform>();
    canvasObj->AddComponent<platform::Canvas>();
    world.Step(kDt);  // lays the canvas out
  }

  // A raycast target rectangle whose centre is at screen point center.
  platform::GameObject* Box(const char* name, platform::Vec2 center, platform::Vec2 size,
                            platform::GameObject* parent = nullptr) {
    auto* go = world.CreateObject(name, parent ? parent : canvasObj);
    auto* rt = go->AddComponent<platform::RectTransform>();
    rt->SetSizeDelta(size);
    platform::Vec2 parentOrigin = parent ? parent->transform().Position().xy() : platform::Vec2{960, 540};
    rt->SetAnchoredPosition(center - parentOrigin);
    go->AddComponent<platform::Image>();
    return go;
  }

  void Tap(platform::Vec2 p, int id = 0) {
    input.PointerDown(id, p);
    input.PointerUp(id, p);
  }
  // Down at from, moved in steps to to, released there.
  void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 4, int id = 0) {
    input.PointerDown(id, from);
    for (int i = 1; i <= steps; ++i) input.PointerMove(id, platform::Vec2::Lerp(from, to, float(i) / steps));
    input.PointerUp(id, to);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }

  static constexpr float kDt = 0.1f;
  platform::World world;
  platform::EventSystem input{world};
  platform::GameObject* canvasObj = nullptr;
};

}  // namespace uitest
