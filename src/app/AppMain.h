#pragma once

namespace peeklet {
// Parses the command line, boots the game and runs the frame loop. Returns the exit code.
int AppMain(int argc, char** argv);
}  // namespace peeklet
