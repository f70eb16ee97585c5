#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/LevelChoice.h"

namespace peeklet {

// The command line (the options kUsage lists).
struct CommandLine {
  std::string scene;  // empty: the game's start scene
  LevelChoice level;  // with the level scene: which level
  bool help = false;
  bool headless = false;
  bool onScreenLog = false;  // --on-screen-log: the on-screen log starts enabled
  int frames = -1;           // -1: until the window closes (60 when headless)
  float dt = 1.0f / 60.0f;
  int width = 1280, height = 720;
  std::string screenshot;
  std::string language;  // empty: the settings' or the device's
  std::vector<std::string> errors;
  std::vector<std::string> unknown;  // arguments left for other parts of the app
};
CommandLine ParseCommandLine(int argc, char** argv);

// Parses the command line, boots the game and runs the frame loop. Returns the exit code.
int AppMain(int argc, char** argv);
}  // namespace peeklet
