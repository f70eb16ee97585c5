/*
 * Checks the command line at two depths: Parse looks at the fields the parser fills, while RunApp
 * goes through the whole AppMain and looks at exit codes and the screenshot left on disk. Both put
 * a program name in front of the arguments and pass pointers into their own local copy. The last
 * test compares the help text with the README.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppMain.h"
#include "app/Usage.h"
#include "platform/os/PlatformInfo.h"

namespace {

// argv for a command line; the strings must outlive it.
std::vector<char*> Argv(std::vector<std::string>& args) {
  // No null pointer closes the list as it would in a real main, so the count passed along is the
  // callee's only bound.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return argv;
}

peeklet::CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "peeklet");
  auto argv = Argv(args);
  return peeklet::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

int RunApp(std::vector<std::string> args) {
  args.insert(args.begin(), "peeklet");
  auto argv = Argv(args);
  int rc = peeklet::AppMain(static_cast<int>(argv.size()), argv.data());
  // Runs share one process, so platform state is put back before the next one starts.
  platform::PlatformInfo::Reset();
  return rc;
}

TEST(ShowcaseCommandLine, ParsesTheRunOptions) {
  auto c = Parse({"--scene", "Menu", "--headless", "--frames", "12", "--dt", "0.02", "--size", "1024x768",
                  "--screenshot", "out.png", "--automation"});
  EXPECT_TRUE(c.errors.empty());
  EXPECT_EQ(c.scene, "Menu");
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.frames, 12);
  EXPECT_FLOAT_EQ(c.dt, 0.02f);
  EXPECT_EQ(c.width, 1024);
  EXPECT_EQ(c.height, 768);
  EXPECT_EQ(c.screenshot, "out.png");
  // An option the parser doesn't know is collected here and is no error, as the empty errors list
  // above shows.
  EXPECT_EQ(c.unknown, std::vector<std::string>{"--automation"});

  auto level = Parse({"--pack", "farm", "--game", "normal", "--gameplay", "word", "--level", "3"});
  EXPECT_TRUE(level.errors.empty());
  EXPECT_EQ(level.level.pack, "farm");
  EXPECT_EQ(level.level.game, "normal");
  EXPECT_EQ(level.level.gameplay, "word");
  EXPECT_EQ(level.level.level, 3);
  EXPECT_FALSE(Parse({"--level", "x"}).errors.empty());

  const std::vector<std::vector<std::string>> bad{{"--size", "1024"}, {"--size", "0x0"}, {"--frames", "-3"},
                                                  {"--dt", "fast"},   {"--dt", "0"},     {"--scene"}};
  for (const auto& b : bad)
    EXPECT_FALSE(Parse(b).errors.empty()) << b[0] << " " << (b.size() > 1 ? b[1] : "");
}

TEST(ShowcaseCommandLine, HeadlessRunWritesTheLastFrame) {
  auto shot = std::filesystem::path(PEEKLET_BINARY_DIR) / "showcase_cli_320x180.png";
  // A picture left by an earlier run would let the checks below pass without anything being
  // written.
  std::filesystem::remove(shot);
  ASSERT_EQ(RunApp({"--scene", "Showcase", "--headless", "--frames", "3", "--size", "320x180", "--screenshot",
                    shot.string()}),
            0);
  SDL_Surface* s = IMG_Load(shot.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 320);
  EXPECT_EQ(s->h, 180);
  SDL_FreeSurface(s);

  EXPECT_EQ(RunApp({"--scene", "NoSuchScene", "--headless", "--frames", "1"}), 2);
  EXPECT_EQ(RunApp({"--help"}), 0);
  // Help wins over a bad value: the same size without -h ends in 2 on the next line.
  EXPECT_EQ(RunApp({"-h", "--size", "huge"}), 0);
  EXPECT_EQ(RunApp({"--headless", "--size", "huge"}), 2);
}

// The README lists the options as --help prints them: every line of the help text is in it.
TEST(ShowcaseCommandLine, ReadmeListsEveryOptionOfTheHelpText) {
  std::ifstream in(std::filesystem::path(PEEKLET_SOURCE_DIR) / "README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  std::istringstream usage(peeklet::kUsage);
  std::string line;
  std::getline(usage, line);  // "usage: ..."
  int lines = 0;
  while (std::getline(usage, line)) {
    ++lines;
    // The added newline makes the match run to the end of a README line, so a longer line that
    // merely contains the text doesn't count.
    EXPECT_NE(readme.str().find(line + "\n"), std::string::npos) << "README.md lacks: " << line;
  }
  EXPECT_GT(lines, 10);
}

}  // namespace
