// Automation command lines against a small headless scene. Commands that write files are left out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"

// Hands each input to an automation session as one command line. World, application and session
// are built on the first call and kept, so an input meets whatever state the earlier ones left
// behind. The reply is ignored; only a crash or a hang makes a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::World world;
  static platform::Application app(world);
  static platform::AutomationSession* session = [] {
    world.RegisterScene("Fuzz", [](platform::World& w) {
      platform::GameObject* canvas = w.CreateObject("Canvas");
      canvas->AddComponent<platform::Canvas>();
      platform::GameObject* box = w.CreateObject("Box", canvas);
      platform::AddRectTransform(box)->SetSizeDelta({100, 50});
      box->AddComponent<platform::Image>();
    });
    world.LoadSceneNow("Fuzz");
    app.Open({.headless = true, .width = 320, .height = 180});
    // Never deleted: it serves every later call, alongside the static application it was given.
    auto* s = new platform::AutomationSession(app);
    // Empty handlers for these two names do nothing: no picture is written and the process isn't
    // ended.
    s->AddCommand("screenshot", [](const platform::AutomationArgs&, platform::OrderedJson&) {});
    s->AddCommand("quit", [](const platform::AutomationArgs&, platform::OrderedJson&) {});
    return s;
  }();
  (void)session->Handle(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
