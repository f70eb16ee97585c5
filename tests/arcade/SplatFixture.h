/*
 * Builds the splat scene in code inside a World in the test's own process, and lets tests advance
 * it frame by frame. Start stores the lanes, registers Build as the builder of "Splat", loads that
 * scene and steps once; after that the public pointers lead to the live objects. Tests then move
 * time with Frames, RunCountdown or RunToEnd and touch the screen with Press. A later load of the
 * scene runs Build again and replaces the pointers, so a test should fetch lanes and objects anew
 * after a restart.
 */
#pragma once
// A small splat game on a 1920x1080 overlay canvas (one unit per screen pixel): the engine with
// the best-score system and a scene loader, the game controller with its HUD, countdown, splash
// and pause button, and lanes of objects that all use one model, so every run is the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/KArcShootObjectContainer.h"
#include "arcade/KArcShootSystem.h"
#include "arcade/PLSplatGame.h"
#include "arcade/PLSplatHudProgress.h"
#include "arcade/PLSplatObject.h"
#include "arcade/PLSplatPause.h"
#include "arcade/PLSplatSplash.h"
#include "arcade/PLSplatTxtCountdown.h"
#include "core/KEngine.h"
#include "core/KTaskQueue.h"
#include "core/SceneStarter.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/EventSystem.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"
#include "ui/KScreen.h"
#include "ui/KScreenManager.h"

namespace arcadetest {

using namespace platform;
using Kibero::ArcadeShooting::KArcShootObjectContainer;
using Kibero::ArcadeShooting::KArcShootObjectModel;
using Kibero::ArcadeShooting::KArcShootSystem;
using Kibero::ArcadeShooting::StartAppearance;
using Velgra::Peeklet::PLSplatGame;
using Velgra::Peeklet::PLSplatObject;

// Runs each batch at once: the scene loads on the next frame.
struct InstantQueue : Kibero::Tasks::KTaskQueue {
  void Load(std::vector<Task> tasks) override { AddTasks(std::move(tasks)); }
};

// y is the lane's offset from the middle of the canvas. distanceAppearance is how far inside the
// edge an object must be before the next one enters: with 400 and a width of 188 it first covers
// 588 units, which takes 1.96 s at speed 300. facing tells which way the picture is drawn, 1 for
// right and -1 for left.
struct LaneSpec {
  float y = 0;
  StartAppearance from = StartAppearance::Left;
  KArcShootObjectModel model;
  int maxObject = 5;
  float distanceAppearance = 400;
  int facing = 1;
};

// Fills the model by position, so the arguments must keep the order of the struct's fields. Tests
// that measure distances pass 0 for frequency and magnitude.
inline KArcShootObjectModel Model(int score, float speed, float frequency, float magnitude,
                                  std::string tag = "splat") {
  return {score, speed, frequency, magnitude, std::move(tag)};
}

class SplatFixture : public ::testing::Test {
 public:
  // The path is set before anything is built, so a test can write a best-score file ahead of Start
  // and have it read.
  SplatFixture() : data("arcade") { DataFolder::SetPath(data.Path()); }

  // Builds and starts the scene (the engine starts the best-score system, the starter the game).
  void Start(std::vector<LaneSpec> laneSpecs = {{0, StartAppearance::Left, Model(1, 300, 2.8f, 2.4f)}}) {
    lanes.clear();
    // Has to come before the load, because Build makes the lanes from specs.
    specs = std::move(laneSpecs);
    world.RegisterScene("Splat", [this](World& w) { Build(w); });
    // Gives the game's Back a scene to go to.
    world.RegisterScene("Menu", [](World& w) { w.CreateObject("MenuRoot"); });
    world.LoadSceneNow("Splat");
    // This step already uses up one frame of the 3 s countdown, so a test that counts frames
    // starts from 1.
    world.Step(kDt);  // the starter starts: the game is set up, the countdown armed
  }

  void Build(World& w) {
    lanes.clear();
    // Build can run more than once, but the engine is made only if there is none yet. A reload
    // thus keeps the best score held in its system.
    if (!KEngine()) {
      GameObject* eng = w.CreateObject("Engine");
      eng->AddComponent<Kibero::Core::KEngine>()->SetSystemTemplates(
          {[](GameObject* p) {
             GameObject* go = p->world().CreateObject("Arcade", p);
             go->AddComponent<KArcShootSystem>();
             return go;
           },
           [](GameObject* p) {
             GameObject* go = p->world().CreateObject("SceneLoader", p);
             go->AddComponent<InstantQueue>();
             return go;
           }});
    }
    GameObject* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();

    GameObject* gameObj = w.CreateObject("Game", canvas);
    AddRectTransform(gameObj)->Stretch();
    game = gameObj->AddComponent<PLSplatGame>();
    game->countdownSec = 3;
    game->playTimeSec = 60;
    game->rootObjects = {Ref<GameObject>(gameObj)};

    for (std::size_t i = 0; i < specs.size(); ++i) {
      // A copy, which the template below captures by value, because the template is still called
      // after this loop has ended.
      const LaneSpec spec = specs[i];
      GameObject* laneObj = w.CreateObject("Lane" + std::to_string(i), gameObj);
      auto* rt = AddRectTransform(laneObj);
      // Anchored to both sides with no extra width, the lane spans the whole 1920 units, so its
      // edges lie at -960 and 960. An object from the right waits one width outside, at 960 + 188
      // = 1148.
      rt->SetAnchors({0, 0.5f}, {1, 0.5f});
      rt->SetSizeDelta({0, 200});
      rt->SetAnchoredPosition({0, spec.y});
      auto* lane = laneObj->AddComponent<KArcShootObjectContainer>();
      lane->startAppearance = spec.from;
      lane->maxObject = spec.maxObject;
      lane->distanceAppearance = spec.distanceAppearance;
      lane->objectTemplate = [spec](GameObject* parent) {
        GameObject* go = parent->world().CreateObject("Object", parent);
        AddRectTransform(go)->SetSizeDelta({188, 188});
        go->AddComponent<Image>();
        auto* obj = go->AddComponent<PLSplatObject>();
        obj->models = {{"", spec.model, "splat", spec.facing, nullptr}};
        return go;
      };
      lanes.push_back(lane);
    }

    auto* hud = w.CreateObject("Hud", gameObj)->AddComponent<Velgra::Peeklet::PLSplatHudProgress>();
    curScore = Label(hud->gameObject(), "Score");
    best = Label(hud->gameObject(), "Best");
    timeLeft = Label(hud->gameObject(), "Time");
    hud->txtCurScore = curScore;
    hud->txtHighScore = best;
    hud->txtTime = timeLeft;

    countdown = Label(gameObj, "Countdown");
    countdown->gameObject()->AddComponent<Velgra::Peeklet::PLSplatTxtCountdown>();

    GameObject* splashObj = w.CreateObject("Splash", gameObj);
    AddRectTransform(splashObj);
    splashObj->AddComponent<Image>()->SetSprite(nullptr);
    splash = splashObj->AddComponent<Velgra::Peeklet::PLSplatSplash>();

    GameObject* overlay = w.CreateObject("Overlay", gameObj);
    AddRectTransform(overlay)->Stretch();
    overlayImg = overlay->AddComponent<Image>();
    GameObject* pauseObj = w.CreateObject("Pause", gameObj);
    AddRectTransform(pauseObj)->SetSizeDelta({160, 160});
    pauseObj->GetComponent<RectTransform>()->SetAnchoredPosition({860, 440});
    pauseBtn = pauseObj->AddComponent<Image>();
    // Sits on the game's object and not on the button, so hiding the button when the game ends
    // doesn't switch the component off.
    auto* pause = gameObj->AddComponent<Velgra::Peeklet::PLSplatPause>();
    pause->btnPause = pauseBtn;
    pause->imgOverlay = overlayImg;

    GameObject* screens = w.CreateObject("Screens", canvas);
    AddRectTransform(screens)->Stretch();
    game->screenManager = screens->AddComponent<Kibero::UI::KScreenManager>();
    GameObject* endObj = w.CreateObject("End", screens);
    AddRectTransform(endObj)->Stretch();
    endScreen = endObj->AddComponent<Kibero::UI::KScreen>();
    endScreen->id = "end";

    GameObject* starterObj = w.CreateObject("Starter");
    // Comes last, when all the references above are set; the game is started from here on the next
    // step.
    starterObj->AddComponent<Kibero::Core::SceneStarter>()->SetSceneControllerObjs({gameObj});
  }

  static Text* Label(GameObject* parent, const std::string& name) {
    GameObject* go = parent->world().CreateObject(name, parent);
    AddRectTransform(go)->SetSizeDelta({200, 80});
    return go->AddComponent<Text>();
  }

  static Kibero::Core::KEngine* KEngine() { return Kibero::Core::KEngine::Instance(); }
  // Needs a running engine, so call it only after Start.
  KArcShootSystem* System() const { return KEngine()->GetSystem<KArcShootSystem>(); }

  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Steps until the game plays (at most 10 s).
  void RunCountdown(float dt = kDt) {
    // The limit is in game time: about 600 steps at 1/60 s, 300 at 1/30 s. A game that already
    // plays isn't stepped at all.
    for (int i = 0; i < static_cast<int>(10 / dt) && !game->IsPlaying(); ++i) world.Step(dt);
    ASSERT_TRUE(game->IsPlaying());
  }
  void RunToEnd(float dt = kDt) {
    // 100 s covers the 3 s countdown and 60 s of play. A paused game never gets there and fails
    // the assertion.
    for (int i = 0; i < static_cast<int>(100 / dt) && !game->HasEnded(); ++i) world.Step(dt);
    ASSERT_TRUE(game->HasEnded());
  }
  // A finger press at the object's centre (world units are screen pixels here).
  void Press(const Kibero::ArcadeShooting::KArcShootObject* obj, int id = 0) {
    // Read once for both events, because a hit sends the object back to its starting place at
    // once. Going through the event system means the press takes the same way as a real touch.
    Vec2 p = obj->transform().Position().xy();
    input.PointerDown(id, p);
    input.PointerUp(id, p);
  }
  std::string SavedFile() const { return peeklet::test::ReadFile(KArcShootSystem::ProgressDataPath()); }

  static constexpr float kDt = 1.0f / 60.0f;
  // The order of these members matters: input refers to world, so it is made after it and
  // destroyed before it, and the folder outlasts both.
  peeklet::test::TempFolder data;
  World world;
  EventSystem input{world};
  std::vector<LaneSpec> specs;
  // The pointers from here on don't own anything: the objects belong to world, and the pointers
  // are null until Build has run.
  PLSplatGame* game = nullptr;
  std::vector<KArcShootObjectContainer*> lanes;
  Text *curScore = nullptr, *best = nullptr, *timeLeft = nullptr, *countdown = nullptr;
  Velgra::Peeklet::PLSplatSplash* splash = nullptr;
  Image *overlayImg = nullptr, *pauseBtn = nullptr;
  Kibero::UI::KScreen* endScreen = nullptr;
};

}  // namespace arcadetest
