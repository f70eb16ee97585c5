/*
 * Turns the steps of an end-to-end test into automation commands for the game process. Nearly
 * everything goes through Send, which reports a failed answer to GoogleTest, and the game moves on
 * only by the frames a command steps. The waits are all built on StepUntil, which alternates
 * between asking the game for its state and stepping it.
 */
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include "scenes/engine/SystemTemplates.h"

namespace peeklet::test {

using platform::OrderedJson;

std::vector<std::string> GameDriver::Args(const std::string& dataDir, const std::vector<std::string>& extra,
                                          const std::string& size) {
  std::vector<std::string> a{"--size", size, "--data-dir", dataDir, "--content-url", "http://127.0.0.1:9"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

GameDriver::GameDriver(const std::vector<std::string>& args)
    : m_game(std::string(PEEKLET_BINARY_DIR) + "/peeklet", args) {}

OrderedJson GameDriver::Send(const OrderedJson& cmd) {
  OrderedJson a = m_game.Send(cmd);
  // An answer without "ok" counts as a failure. The check is not fatal, so the answer still goes
  // back to the caller, and the message shows both command and answer.
  EXPECT_TRUE(a.value("ok", false)) << cmd.dump() << " -> " << a.dump();
  return a;
}

void GameDriver::Step(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }

void GameDriver::Tap(const std::string& path, int frames) {
  Send({{"cmd", "tap"}, {"path", path}});
  Step(frames);
}

// Steps no frames, unlike Tap, so the caller must step before looking for the effect.
void GameDriver::TapAt(const OrderedJson& target) {
  Send({{"cmd", "tap"}, {"x", target["x"]}, {"y", target["y"]}});
}

OrderedJson GameDriver::Find(const std::string& path) {
  OrderedJson f = Send({{"cmd", "find"}, {"path", path}});
  // An object that is not there is a valid answer with "found" false, not a failed command, which
  // lets tests ask whether something exists.
  return f.value("found", false) ? f["object"] : OrderedJson();
}

bool GameDriver::Active(const std::string& path) {
  const OrderedJson o = Find(path);
  return o.is_object() && o.value("active", false);
}

// The condition is tested before each step, so one that already holds costs no frames. A limit of
// 3000 with steps of 10 allows up to 300 tests.
bool GameDriver::StepUntil(const std::function<bool()>& done, int maxFrames, int every) {
  for (int f = 0; f < maxFrames; f += every) {
    if (done()) return true;
    Step(every);
  }
  return false;
}

bool GameDriver::WaitIdle(int maxFrames, bool noAd) {
  return StepUntil(
      [&] {
        // One answer supplies all the flags, so they describe the same moment.
        const OrderedJson s = State();
        return s["content"]["hasInit"] == true && s["showing"]["sceneChange"] == false &&
               s["showing"]["busy"] == false && (!noAd || s["showing"]["ad"] == false);
      },
      maxFrames);
}

bool GameDriver::WaitScene(const std::string& name) {
  return StepUntil(
      [&] {
        // The curtain is looked up only once the scene's name matches.
        return Send({{"cmd", "scene"}})["scene"] == name && !Active(scenes::engine_path::kCurtain);
      },
      1200);
}

std::vector<OrderedJson> GameDriver::PictureObjects() {
  std::vector<OrderedJson> out;
  const OrderedJson tree = Send({{"cmd", "tree"}});
  for (auto& root : tree["roots"]) {
    // Follows Canvas, Viewport, any panel, then the layer named Objects, whose children are the
    // pictures. Inactive ones are left out.
    if (root["name"] != "Canvas") continue;
    for (auto& a : root["children"])
      if (a["name"] == "Viewport")
        for (auto& panel : a["children"])
          for (auto& layer : panel["children"])
            if (layer["name"] == "Objects")
              for (auto& o : layer["children"])
                if (o.value("active", false)) out.push_back(o);
  }
  return out;
}

}  // namespace peeklet::test
