/*
 * Helpers for tests that drive the whole game: one collects what can be tapped, one plays frames
 * until the scene is quiet, and one puts the promo files on a loopback server. The settling helper
 * talks to the automation session in JSON text only, reading the state after each batch of frames
 * to decide whether to go on.
 */
#include "support/Tappables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/automation/AutomationSession.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace testsupport {

std::vector<platform::GameObject*> TappableObjects(platform::World& world) {
  std::vector<platform::GameObject*> out;
  auto add = [&](platform::Component* c) {
    platform::GameObject* go = c->gameObject();
    // An object with both handler kinds turns up in both loops and keeps the place its click
    // handler gave it.
    if (go->ActiveInHierarchy() && std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
  };
  for (platform::GameObject* root : world.Roots()) {
    for (auto* h : platform::FindComponents<platform::IPointerClickHandler>(root, false))
      add(dynamic_cast<platform::Component*>(h));
    for (auto* h : platform::FindComponents<platform::IPointerDownHandler>(root, false))
      add(dynamic_cast<platform::Component*>(h));
  }
  return out;
}

void SettleScene(platform::AutomationSession& session) {
  using Json = nlohmann::json;
  auto send = [&session](const Json& cmd) { return Json::parse(session.Handle(cmd.dump())); };
  // The limit is 100 rounds of 10 frames, so 1000 frames at most.
  for (int i = 0; i < 100; ++i) {
    send({{"cmd", "step"}, {"frames", 10}});
    const Json showing = send({{"cmd", "state"}})["showing"];
    if (showing["ad"].get<bool>()) {
      send({{"cmd", "tap"}, {"path", "AdNetwork/TestAd/BtnClose"}});
      // The state was read before the tap, so it is asked for afresh after more frames.
      continue;
    }
    if (!showing["sceneChange"].get<bool>()) return;
  }
  ADD_FAILURE() << "the game did not settle";
}

void ServePromoStore(LoopbackServer& server) {
  const std::filesystem::path store = std::filesystem::path(PEEKLET_SOURCE_DIR) / "cdn/promo/peeklet";
  auto& s = server.Server();
  // One request per connection, so a kept-alive client does not occupy a server thread while idle.
  s.set_keep_alive_max_count(1);
  s.Get("/promo/peeklet/cp.json", [store](const httplib::Request&, httplib::Response& res) {
    res.set_content(peeklet::test::ReadFile(store / "cp.json"), "application/json");
  });
  s.Get(R"(/promo/peeklet/imgs/(.+))", [store](const httplib::Request& req, httplib::Response& res) {
    res.set_content(peeklet::test::ReadFile(store / "imgs" / std::string(req.matches[1])), "image/png");
  });
}

}  // namespace testsupport
