#pragma once
// The game's engine (every system with its scene data) in a bare scene, headless, with links
// recorded instead of opened, and helpers that answer the parental gate through real taps.
#include <gtest/gtest.h>

#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalQuestion.h"
#include "kids/PLParentalSystem.h"
#include "platform/app/Application.h"
#include "platform/io/DataFolder.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/World.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Canvases.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace gatetest {

class GateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DataFolder::SetPath(data.Path());
    platform::UrlOpener::ClearRequests();
    platform::UrlOpener::SetRecordOnly(true);
    oldContentUrl = Velgra::Hog::Settings::ContentUrl();
    ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(testsupport::LoopbackServer::RefusedUrl("")));
    for (const char* name : {"Lobby", "Other"})
      world.RegisterScene(name, [](platform::World& w) {
        scenes::BuildEngine(w);
        scenes::kit::SceneCanvas(w, "Canvas");
      });
    ASSERT_TRUE(app.Open({true, 1920, 1080, "test"}));
    ASSERT_TRUE(world.LoadSceneNow("Lobby"));
    engine = Kibero::Core::KEngine::Instance();
    // start-up: the catalogue is in (the busy indicator is gone) before anything is tapped
    auto* content = engine->GetSystem<Velgra::Hog::HogSystem>();
    for (int i = 0; i < 6000 && !content->HasInit.Value(); ++i) world.Step(kShortDt);
    ASSERT_TRUE(content->HasInit.Value());
    gate = engine->GetSystem<Velgra::Peeklet::PLParentalSystem>();
    sfx = engine->GetSystem<Kibero::Audio::KAudioSystem>()->GetManager<Kibero::Audio::KSfxManager>();
    ASSERT_NE(gate, nullptr);
  }
  void TearDown() override {
    app.Close();
    platform::UrlOpener::SetRecordOnly(false);
    platform::UrlOpener::ClearRequests();
    Velgra::Hog::Settings::SetContentUrl(oldContentUrl);
  }

  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Half a second in frames of 1/60 s: any pulse or fade of the gate is over.
  void Settle() { Frames(30, 1.0f / 60.0f); }
  void TapObject(const platform::GameObject* go) {
    auto rect = app.ScreenRectOf(go);
    ASSERT_TRUE(rect.has_value());
    app.Tap(rect->Center());
  }
  // The key of the question on show that carries label, in the row asked now.
  Velgra::Peeklet::PLParentalAnswer* Key(bool correct) {
    auto* q = gate->CurrentQuestion();
    if (!q) return nullptr;
    for (auto* a : q->CurrentAnswers())
      if (a->isCorrect == correct) return a;
    return nullptr;
  }
  // Taps the right key of every row, one frame apart.
  void AnswerCorrectly() {
    auto* q = gate->CurrentQuestion();
    ASSERT_NE(q, nullptr);
    const int rows = std::max<int>(1, static_cast<int>(q->steps.size()));
    for (int i = 0; i < rows; ++i) {
      auto* key = Key(true);
      ASSERT_NE(key, nullptr);
      TapObject(key->gameObject());
      Frames(1, kShortDt);
    }
  }
  void TapWrongKey() {
    auto* key = Key(false);
    ASSERT_NE(key, nullptr);
    TapObject(key->gameObject());
  }
  bool Playing(const char* clip) const { return sfx->IsSoundPlaying(clip); }

  static constexpr float kDt = 0.05f;
  static constexpr float kShortDt = 0.01f;
  peeklet::test::TempFolder data{"peeklet-gate"};
  std::string oldContentUrl;
  platform::World world;
  platform::Application app{world};
  Kibero::Core::KEngine* engine = nullptr;
  Velgra::Peeklet::PLParentalSystem* gate = nullptr;
  Kibero::Audio::KSfxManager* sfx = nullptr;
};

}  // namespace gatetest
