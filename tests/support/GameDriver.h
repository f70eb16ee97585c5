#pragma once
// The built game, headless under automation, driven as a player drives it: one command at a time,
// frames stepped, taps by scene path or at a point, and the waits the end-to-end tests share.
#include <functional>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "support/GameProcess.h"

namespace peeklet::test {

class GameDriver {
 public:
  // The game on dataDir with no content server (the built-in catalogue), then extra.
  static std::vector<std::string> Args(const std::string& dataDir, const std::vector<std::string>& extra = {},
                                       const std::string& size = "1920x1080");
  // build/peeklet with these arguments.
  explicit GameDriver(const std::vector<std::string>& args);

  // Sends a command; a failed answer fails the test.
  platform::OrderedJson Send(const platform::OrderedJson& cmd);
  // Sends a command whose failure the test expects or tolerates.
  platform::OrderedJson Try(const platform::OrderedJson& cmd) { return m_game.Send(cmd); }
  void Step(int frames);
  // Taps the object at path, then steps frames.
  void Tap(const std::string& path, int frames);
  // Taps the point of an automation record that has "x" and "y".
  void TapAt(const platform::OrderedJson& target);
  platform::OrderedJson State() { return Send({{"cmd", "state"}}); }
  // The automation "objects" list.
  platform::OrderedJson Objects() { return Send({{"cmd", "objects"}})["objects"]; }
  // The object at path, or null when there is none.
  platform::OrderedJson Find(const std::string& path);
  bool Active(const std::string& path);
  // Steps every `every` frames until done() holds, for at most maxFrames; whether it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames, int every = 10);
  // Until start-up and scene changes are over: the catalogue in, no scene change, nothing busy
  // (and, with noAd, no ad shown).
  bool WaitIdle(int maxFrames = 3000, bool noAd = false);
  // Until the scene is active and the curtain has lifted.
  bool WaitScene(const std::string& name);
  // The hidden objects still in the level's picture, with their screen rectangles.
  std::vector<platform::OrderedJson> PictureObjects();
  int Quit() { return m_game.Quit(); }
  GameProcess& Process() { return m_game; }

 private:
  GameProcess m_game;
};

}  // namespace peeklet::test
