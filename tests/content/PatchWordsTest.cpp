#include <gtest/gtest.h>

#include <string>

#include "content/HogSystem.h"
#include "content/ReleaseModel.h"
#include "platform/json/JsonText.h"
#include "util/Texts.h"

using namespace Velgra::Hog;

namespace {

// A patch may carry words for its objects in other languages; a patch without them reads as before.
TEST(PatchWordsTest, WordsOfAPatchAreAddedToTheLanguagesTables) {
  Kibero::Texts::Reset();
  std::string error;
  auto release = platform::ParseRecord<ReleaseModel>(
      R"({"patches": [{"hogs": [], "words": {"fr": {"kazoo": "mirliton"}, "de": {"kazoo": "Kazoo"}, "tlh": {"kazoo": "x"}}},
                      {"hogs": []}]})",
      &error);
  ASSERT_TRUE(release) << error;
  HogSystem::AddPatchWords(*release);
  EXPECT_EQ(Kibero::Texts::WordIn("fr", "kazoo"), "mirliton");
  EXPECT_EQ(Kibero::Texts::WordIn("de", "kazoo"), "Kazoo");
  EXPECT_EQ(Kibero::Texts::WordIn("fr", "apple"), "pomme");  // the built-in table is still there
  EXPECT_FALSE(Kibero::Texts::IsLanguage("tlh"));
  Kibero::Texts::Reset();
}

}  // namespace
