/*
 * Starts the best-score system in a bare engine against a progress file prepared on disk, then
 * checks the score it reports and the exact text it leaves there. The file has to be in place
 * before StartEngine, because the system reads it while starting. The cases of a test share one
 * temp folder, so each clears away what the one before left.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "arcade/KArcShootSystem.h"
#include "core/KEngine.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

using Kibero::ArcadeShooting::KArcShootSystem;
using peeklet::test::ReadFile;
using peeklet::test::WriteFile;

namespace {

// An engine whose one system is the best-score keeper; creating it starts the system.
KArcShootSystem* StartEngine(platform::World& w) {
  Kibero::Core::KEngine* engine = nullptr;
  {
    // GetSystem is called only after this scope has closed, when the engine must already have
    // built its system from the template.
    platform::World::BuildScope scope(w);
    engine = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
    engine->SetSystemTemplates({[](platform::GameObject* p) {
      auto* go = p->world().CreateObject("Arcade", p);
      go->AddComponent<KArcShootSystem>();
      return go;
    }});
  }
  return engine->GetSystem<KArcShootSystem>();
}

class ArcShootSystem : public ::testing::Test {
 public:
  ArcShootSystem() : data("arcade-system") { platform::DataFolder::SetPath(data.Path()); }

  peeklet::test::TempFolder data;
};

TEST_F(ArcShootSystem, WritesTheFileAtStartKeepingAStoredBestScore) {
  struct Case {
    const char* stored;  // nullptr: no file
    int best;
  };
  for (Case c :
       {Case{nullptr, 0}, Case{R"({"highScore":42})", 42}, Case{R"({"other":1, "highScore":7})", 7}}) {
    SCOPED_TRACE(c.stored ? c.stored : "no file");
    std::filesystem::remove(KArcShootSystem::ProgressDataPath());
    if (c.stored) WriteFile(KArcShootSystem::ProgressDataPath(), c.stored);
    platform::World w;
    EXPECT_EQ(StartEngine(w)->HighScore(), c.best);
    EXPECT_EQ(ReadFile(KArcShootSystem::ProgressDataPath()),
              "{\"highScore\":" + std::to_string(c.best) + "}");
  }
}

TEST_F(ArcShootSystem, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreWritten) {
  // In turn: JSON cut short, a string for the number, a number beyond a 32-bit int (2147483647),
  // and an array instead of an object.
  for (const char* broken :
       {"{\"highScore\":", "{\"highScore\":\"many\"}", "{\"highScore\":99999999999}", "[]"}) {
    SCOPED_TRACE(broken);
    // Removes the copies set aside by earlier cases too; otherwise the count of 1 below would fail
    // from the second case on.
    for (auto& e : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(e.path());
    WriteFile(KArcShootSystem::ProgressDataPath(), broken);
    platform::World w;
    EXPECT_EQ(StartEngine(w)->HighScore(), 0);
    EXPECT_EQ(ReadFile(KArcShootSystem::ProgressDataPath()), R"({"highScore":0})");
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(data.Path()))
      if (e.path().filename() != "arcadesplat.json") {
        ++aside;
        EXPECT_EQ(ReadFile(e.path()), broken);
      }
    EXPECT_EQ(aside, 1);
  }
}

}  // namespace
