/*
 * Text and bytes are loaded, and folders listed, by names relative to a resource root and without
 * extension. The fixture fills a temporary folder and makes it the root. A last test stands
 * outside the fixture and looks at the default root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/res/Resources.h"
#include "support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = Resources::Root();
    temp = std::make_unique<peeklet::test::TempFolder>("peeklet-res");
    root = temp->Path();
    Put("data/patches/patches.json", "{\"v\":1}");
    Put("BillingMode.txt", "GooglePlay");
    Put("audio/sfx/pop.wav", "RIFF");
    Put("audio/sfx/tap.ogg", "OggS");
    Put("audio/sfx/readme.md", "x");
    Resources::SetRoot(root);
  }
  void TearDown() override {
    // The root is process-wide, so it is put back for later tests, and before the folder it
    // pointed to is let go.
    Resources::SetRoot(previous);
    temp.reset();
  }
  void Put(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written out before a
    // test reads it.
    std::ofstream(root / rel) << text;
  }
  std::unique_ptr<peeklet::test::TempFolder> temp;
  fs::path root, previous;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
  EXPECT_EQ(Resources::LoadText("data/patches/patches"), "{\"v\":1}");
  EXPECT_EQ(Resources::LoadText("BillingMode"), "GooglePlay");
  // There is no tap.wav, so the search goes on to the second extension.
  auto bytes = Resources::LoadBytes("audio/sfx/tap", {".wav", ".ogg"});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "OggS");
  EXPECT_EQ(Resources::List("audio/sfx", {".wav", ".ogg"}),
            (std::vector<std::string>{"audio/sfx/pop", "audio/sfx/tap"}));
}

// A name with ".." is refused even when it would end inside the root: data/../BillingMode leads to
// a file that exists.
TEST_F(ResourcesTest, MissingOrEscapingNamesAreEmpty) {
  for (const char* name :
       {"data/none", "", "../peeklet-res-test/BillingMode", "/etc/hostname", "data/../BillingMode"})
    EXPECT_FALSE(Resources::LoadText(name)) << name;
  EXPECT_TRUE(Resources::List("nothing/here", {".wav"}).empty());
  EXPECT_TRUE(Resources::List("..", {".txt"}).empty());
}

TEST(ResourcesRootTest, DefaultRootIsTheSourceAssetsFolder) {
  // Built-in fonts ship in assets/ of the source tree, found without --assets.
  EXPECT_TRUE(fs::exists(Resources::Root() / "fonts" / "main.ttf")) << Resources::Root();
}

}  // namespace
