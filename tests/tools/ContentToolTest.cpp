/*
 * Checks the content tool's check, merge and publish commands by their exit codes and their text.
 * The tests call the tool's Run function in process and get its output and error text as strings,
 * except BuiltProgramExitCodes, which starts the built binary. check and merge read the fixture
 * files, whose contents the expected lines mirror, so a change to a fixture usually means a change
 * here. publish works on copies of the source tree's own cdn folder. Expected text is searched for
 * as a substring, so many entries carry their indentation and line end to pin down a whole line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ContentTool.h"
#include "platform/json/JsonText.h"

using namespace peeklet::content_tool;
namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(PEEKLET_SOURCE_DIR) / "tests/content/fixtures";

// The file need not exist: the error cases use this for "nothere.json" as well.
std::string F(const char* name) { return (kFixtures / name).string(); }

ToolResult RunTool(std::initializer_list<std::string> args) {
  return peeklet::content_tool::Run(std::vector<std::string>(args));
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// The patch brings in all the problems, as the built-in file alone is sound in the next test. The
// total of 10 is one invalid pack, one gameplay mode without rules, one level without objects and
// seven missing pictures; the coming-soon pack is listed but not counted.
TEST(ContentTool, CheckReportsSummaryAndProblems) {
  auto r = RunTool({"check", F("builtin.json"), F("patch.json"), "--assets", F("assets"), "--cdn", F("cdn")});
  EXPECT_EQ(r.exitCode, kExitProblems) << r.err;
  // Each line is looked for on its own, so their order in the report is not checked.
  for (const char* line : {
           "categories: 3 (normal, bonus, space)\n",
           "packs: 3\n",
           "  traditional \"Snowy Park\" [normal]: 2 game mode(s), 5 level(s), 5 object(s)\n",
           "  farm \"Happy Farm\" [normal]: 1 game mode(s), 0 level(s), 0 object(s)\n",
           "game modes: normal, bonus\n",
           "gameplay modes: word, picture, bonus, puzzle\n",
           "invalid packs: rocket (no thumbnail)\n",
           "coming-soon packs: farm\n",
           "gameplay modes without rules: puzzle\n",
           "levels without objects: rocket/normal/puzzle level 1 \"Empty\"\n",
           "missing pictures: 7\n",
           "  background \"park_3.jpg\" (traditional/normal/word level 3)\n",
           "  foreground \"park_3_fg.png\" (traditional/normal/word level 3)\n",
           "  object picture \"balloon.png\" (traditional/normal/word level 1 object \"hot air ballon\")\n",
           "10 problem(s) found\n",
       }) {
    EXPECT_TRUE(Has(r.out, line)) << "missing: " << line << "\nin:\n" << r.out;
  }
  // found in the cdn folder (with ".jpg" added) and in the assets folder (without extension)
  EXPECT_FALSE(Has(r.out, "thumb_farm"));
  EXPECT_FALSE(Has(r.out, "thumb_traditional"));
}

// The options stand before the file here and after the files in the test above, so both orders are
// covered.
TEST(ContentTool, SoundContentExitsZero) {
  auto r = RunTool({"check", "--assets", F("assets"), "--cdn", F("cdn"), F("builtin.json")});
  EXPECT_EQ(r.exitCode, kExitSound) << r.out << r.err;
  // One string for three lines, which also requires them to follow each other directly.
  EXPECT_TRUE(Has(r.out, "missing pictures: none\nwarnings: none\ncontent is sound\n")) << r.out;
}

// Content the game reads without complaint but that is almost surely a mistake: warnings that
// name the place, and a failing exit only with --strict.
TEST(ContentTool, CheckWarnsAboutSuspiciousContent) {
  // Shared start of the first seven entries, which all concern objects of the same level.
  const char* where = "pack \"p1\", game \"normal\", gameplay \"word\", level 1, object ";
  // The texts follow the fixture to the letter: "nromal" is the misspelling under test, and
  // correcting it would break the match. The two adjacent literals about object 9 form a single
  // entry.
  const std::string expected[] = {
      std::string(where) + "\"cat\": size -5x40 is not positive",
      std::string(where) + "\"dog\": size 0x0 is not positive",
      std::string(where) + "\"far\": at (5000, 0) it lies outside the 1920x1080 picture",
      std::string(where) + "\"low\": at (0, -900) it lies outside the 1920x1080 picture",
      std::string(where) + "\"spin\": turned 7200 degrees",
      std::string(where) + "\"123 !?\": the word clean-up leaves nothing to show",
      std::string(where) + "\"cup\": the same object twice (same picture and place)",
      "warnings.json patch 1, pack \"p1\", game \"normal\", gameplay \"word\", level 1, object 9: unknown "
      "key \"xx\"",
      "pack \"p1\", game \"nromal\": unknown game mode (the game knows \"normal\" and \"bonus\")",
      "pack \"p2\": unknown category \"space\"",
      "pack (no id) \"Nameless\": empty pack id",
      "warnings.json patch 1, pack \"p2\": pack id \"p2\" used again in this file",
      "nopatches.json: no patches",
  };
  auto r = RunTool({"check", F("warnings.json"), F("nopatches.json")});
  EXPECT_EQ(r.exitCode, kExitSound) << r.out;
  for (const std::string& w : expected)
    EXPECT_TRUE(Has(r.out, "  warning: " + w + "\n")) << "missing: " << w << "\nin:\n" << r.out;
  // The list above has 13 entries, so the exact total catches a warning that is not in it.
  EXPECT_TRUE(Has(r.out, "warnings: 13\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "13 warning(s)\n")) << r.out;
  // Warnings leave the exit code at kExitSound, yet the report must not claim that the content is
  // sound.
  EXPECT_FALSE(Has(r.out, "content is sound"));

  // The same files again: --strict turns the warnings into a failing exit.
  auto strict = RunTool({"check", "--strict", F("warnings.json"), F("nopatches.json")});
  EXPECT_EQ(strict.exitCode, kExitProblems);
  EXPECT_TRUE(Has(strict.out, "(--strict: failing)")) << strict.out;
  // sound content stays sound under --strict
  EXPECT_EQ(
      RunTool({"check", "--strict", "--assets", F("assets"), "--cdn", F("cdn"), F("builtin.json")}).exitCode,
      kExitSound);
}

TEST(ContentTool, BadFilesAndArgumentsGiveAMessage) {
  // A valid first file does not help when the second is broken. /dev/zero never ends when read, so
  // the tool has to look at the file's type before its contents. The last case passes no arguments
  // at all.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"check", F("nothere.json")}, "nothere.json: file not found"},
      {{"check", F("builtin.json"), F("notjson.json")}, "notjson.json: not JSON"},
      {{"check", F("empty.json")}, "empty.json: not JSON"},
      {{"check", F("notrelease.json")}, "notrelease.json: not a release"},
      {{"check", F("wrongtype.json")}, "wrongtype.json: not a release"},
      {{"check", kFixtures.string()}, "not a regular file"},
      {{"check", "/dev/zero"}, "not a regular file"},
      {{"merge", "--progress", F("builtin.json"), F("builtin.json")}, "not a progress file"},
      {{"merge", "--progress", F("nothere.json"), F("builtin.json")}, "file not found"},
      {{"check", F("builtin.json"), "--assets", F("nothere")}, "not a folder"},
      {{"check", "--assets"}, "--assets needs a value"},
      {{"check"}, "no release file given"},
      {{"merge", "--cdn", "x", F("builtin.json")}, "unknown option '--cdn'"},
      {{"publish"}, "no output folder given"},
      {{"publish", "a", "b"}, "publish takes one output folder"},
      {{"deploy"}, "unknown command"},
      {{}, "no command given"},
  };
  for (const auto& [args, message] : cases) {
    // The name is qualified because a test body is a member of a class derived from testing::Test,
    // whose own Run would be found first.
    auto r = peeklet::content_tool::Run(args);
    EXPECT_EQ(r.exitCode, kExitError) << message;
    EXPECT_TRUE(Has(r.err, message)) << r.err;
    // Nothing may reach the output on an error, not even a report on the files that were read
    // before the bad one.
    EXPECT_TRUE(r.out.empty()) << message;
  }
}

TEST(ContentTool, MergePrintsCatalogueAndProgress) {
  auto r = RunTool({"merge", "--progress", F("progress.json"), F("builtin.json"), F("patch.json")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The ordered JSON type keeps the keys as they were printed, which the begin().key() check and
  // the dump() comparisons below depend on.
  auto doc = std::optional(platform::OrderedJson::parse(r.out));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->size(), 2u);
  EXPECT_EQ(doc->begin().key(), "catalogue");
  const auto& cat = (*doc)["catalogue"];
  EXPECT_EQ(cat["categories"].size(), 3u);
  EXPECT_EQ(cat["categories"][0]["name"], "Normal");
  // First pack, first game, first gameplay: traditional/normal/word. It has two levels in the
  // built-in file and three once the patch is merged.
  const auto& word = cat["hogs"][0]["games"][0]["gamePlays"][0];
  EXPECT_EQ(word["levels"].size(), 3u);
  EXPECT_EQ(word["levels"][0]["name"], "Level 1");
  EXPECT_EQ(word["levels"][0]["bg"], "park_1b.jpg");
  // Comparing the dump fixes the order of the fields as well, and shows that an unset foreground
  // is still written as an empty string.
  EXPECT_EQ(
      word["levels"][0].dump(),
      R"({"name":"Level 1","bg":"park_1b.jpg","fg":"","items":[{"x":1,"y":2,"w":3,"h":4,"r":5,"name":"hot air ballon","img":"balloon.png"}]})");
  // The adjacent raw strings make up one JSON text. The third word level, which comes with the
  // patch, starts as false beside the two completed ones, and farm keeps its gameplay with an
  // empty list.
  EXPECT_EQ(
      (*doc)["progress"].dump(),
      R"({"progressHogs":[{"id":"traditional","games":[{"gameMode":"normal","gameplays":[{"gameMode":"word","levels":[true,true,false]},)"
      R"({"gameMode":"picture","levels":[false]}]},{"gameMode":"bonus","gameplays":[{"gameMode":"bonus","levels":[false]}]}]},)"
      R"({"id":"farm","games":[{"gameMode":"normal","gameplays":[{"gameMode":"word","levels":[]}]}]},)"
      R"({"id":"rocket","games":[{"gameMode":"normal","gameplays":[{"gameMode":"puzzle","levels":[false]}]}]}]})");

  // Without --progress no level counts as done, and with the built-in file alone there are just
  // two.
  auto fresh = RunTool({"merge", F("builtin.json")});
  auto freshDoc = std::optional(platform::OrderedJson::parse(fresh.out));
  ASSERT_TRUE(freshDoc);
  EXPECT_EQ((*freshDoc)["progress"]["progressHogs"][0]["games"][0]["gameplays"][0]["levels"].dump(),
            "[false,false]");
}

TEST(ContentTool, BuiltProgramExitCodes) {
  const std::string tool = std::string(PEEKLET_BINARY_DIR) + "/peeklet-content";
  // A program ended by a signal has no exit code; it gives -1, which cannot be mistaken for one,
  // as those range from 0 to 255.
  auto exitOf = [](const std::string& cmd) {
    int status = std::system((cmd + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(exitOf(tool + " check " + F("builtin.json")), kExitSound);
  EXPECT_EQ(exitOf(tool + " check " + F("builtin.json") + " " + F("patch.json")), kExitProblems);
  EXPECT_EQ(exitOf(tool + " check " + F("notjson.json")), kExitError);
}

// publish: the strict check first, then a copy of the server folder with no links and nothing from
// outside it; on any refusal the output folder is not written.
TEST(ContentTool, PublishWritesADeployableFolderOnlyForSoundContent) {
  const fs::path source(PEEKLET_SOURCE_DIR);
  // The process id keeps runs that go on at the same time apart; what an earlier process with the
  // same id left behind is removed first.
  const fs::path work = fs::temp_directory_path() / ("peeklet-publish-" + std::to_string(::getpid()));
  fs::remove_all(work);
  // Each scenario plants its link or edit in a copy of its own, so the source tree and the other
  // scenarios stay as they are.
  auto freshCdn = [&](const char* name) {
    const fs::path cdn = work / name;
    fs::create_directories(cdn);
    fs::copy(source / "cdn", cdn, fs::copy_options::recursive);
    return cdn;
  };
  auto publish = [&](const fs::path& cdn, const fs::path& out) {
    return RunTool(
        {"publish", "--assets", (source / "assets").string(), "--cdn", cdn.string(), out.string()});
  };

  // a link inside the folder is published as the file it names
  const fs::path good = freshCdn("good");
  // A relative target is resolved from the link's own folder, so this one names
  // good/peeklet/backgrounds/space_1.jpg and stays inside.
  fs::create_symlink("../backgrounds/space_1.jpg", good / "peeklet/thumbnails/alias.jpg");
  auto r = publish(good, work / "out");
  ASSERT_EQ(r.exitCode, kExitSound) << r.out << r.err;
  EXPECT_TRUE(Has(r.out, "content is sound\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "published ")) << r.out;
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(work / "out")) {
    // symlink_status() describes the entry itself; status() would follow a link and hide it.
    EXPECT_FALSE(fs::is_symlink(e.symlink_status())) << e.path();
    files += fs::is_regular_file(e.symlink_status());
  }
  int sourceFiles = 0;  // links counted as the files they name
  for (const auto& e : fs::recursive_directory_iterator(good)) sourceFiles += fs::is_regular_file(e.status());
  // The alias counts once on either side: as a link to a file in the source and as a real file in
  // the output.
  EXPECT_EQ(files, sourceFiles);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work / "out/peeklet/thumbnails/alias.jpg")));

  // refusals, none of which writes the output folder
  const fs::path leaking = freshCdn("leaking");
  // The target is a real file, so the refusal is about where it lies and not about a dangling
  // link.
  fs::create_symlink("/etc/passwd", leaking / "peeklet/patches/passwd.json");
  const fs::path warned = freshCdn("warned");
  {
    // The unknown key "xx" gives no more than a warning, which a plain check would let pass.
    std::FILE* f = std::fopen((warned / "peeklet/patches/patches.json").c_str(), "w");
    std::fputs(R"({"patches": [{"categories": [], "hogs": [], "xx": 1}]})", f);
    std::fclose(f);
  }
  fs::create_directories(work / "full");
  // This file makes the folder non-empty, and it must still be there at the end.
  std::fclose(std::fopen((work / "full/old.txt").c_str(), "w"));
  // The last two cases reuse the folder that was published above, so that only the place of the
  // output can be the reason for the refusal.
  struct Case {
    const char* name;
    fs::path cdn, out;
    const char* why;
  } refused[] = {{"link out of the folder", leaking, work / "out-leaking", "outside"},
                 {"a warning", warned, work / "out-warned", "problems or warnings"},
                 {"output inside the folder", good, good / "copy", "lies inside"},
                 {"output not empty", good, work / "full", "not an empty folder"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    auto x = publish(c.cdn, c.out);
    EXPECT_NE(x.exitCode, kExitSound);
    EXPECT_TRUE(Has(x.err, "not published")) << x.err;
    EXPECT_TRUE(Has(x.out + x.err, c.why)) << x.out << x.err;
    // The std::string makes this a comparison of text and not of pointers. This case is left out
    // because its folder exists beforehand; the check on old.txt covers it.
    if (c.name != std::string("output not empty")) {
      EXPECT_FALSE(fs::exists(c.out));
    }
  }
  EXPECT_TRUE(fs::exists(work / "full/old.txt"));
  fs::remove_all(work);
}
