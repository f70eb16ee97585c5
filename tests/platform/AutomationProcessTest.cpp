/*
 * Starts the built game as a separate process, feeds it a file of commands and checks the JSON
 * answers it prints. The test covers what the shell sees: the exit code, a clean standard output
 * and the screenshot file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The built game, driven through standard input and output as a script would.
TEST(AutomationProcessTest, GameAnswersEveryLineOnStdoutAndExitsOnQuit) {
  fs::path exe = fs::path(PEEKLET_BINARY_DIR) / "peeklet";
  ASSERT_TRUE(fs::exists(exe)) << "build the peeklet target first";
  peeklet::test::TempFolder temp("peeklet-automation-process");
  fs::path dir = temp.Path();
  fs::path shot = dir / "shot.png";
  {
    // The block closes the stream, so the commands are completely written before the game reads
    // them.
    std::ofstream in(dir / "in.txt");
    in << R"({"cmd":"scene"})"
       << "\n"
       << R"({"cmd":"step","frames":5})"
       << "\n"
       << "this is not json\n"
       << R"({"cmd":"tree"})"
       << "\n"
       << R"({"cmd":"screenshot","file":")" << shot.string() << "\"}\n"
       << R"({"cmd":"quit"})"
       << "\n"
       << R"({"cmd":"scene"})"
       << "\n";
  }
  // Errors go to a file of their own, because each line in out.txt has to parse as an answer.
  std::string command = exe.string() + " --headless --automation --size 320x180 --data-dir " +
                        (dir / "data").string() + " < " + (dir / "in.txt").string() + " > " +
                        (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::ifstream out(dir / "out.txt");
  std::vector<platform::OrderedJson> answers;
  for (std::string line; std::getline(out, line);) {
    auto a = platform::ParseJson(line);
    ASSERT_TRUE(a) << "not an answer: " << line;  // nothing but answers on stdout
    answers.push_back(*a);
  }
  // Seven lines go in and six answers come out: the broken line is answered with ok false, while
  // the command after quit gets none.
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_TRUE(answers[0]["scene"].is_string());
  EXPECT_EQ(answers[1]["frame"], 5);
  EXPECT_EQ(answers[2]["ok"], false);
  EXPECT_FALSE(answers[3]["roots"].empty());
  EXPECT_EQ(answers[4]["ok"], true);
  EXPECT_EQ(answers[5]["cmd"], "quit");
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
