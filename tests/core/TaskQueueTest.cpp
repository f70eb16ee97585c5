/*
 * Drives KTaskQueue frame by frame and checks when callbacks run, which batches are accepted and
 * what progress is published. A task takes one update to set up, then a start delay, then an end
 * delay, and its callback runs when the second delay ends. While one batch is in hand, a further
 * one is discarded rather than queued. The later tests send scene changes through a queue created
 * by KEngine and step the world instead of the queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "core/KTaskQueue.h"
#include "platform/scene/World.h"

using namespace platform;
using namespace Kibero;
using Kibero::Tasks::KTaskQueue;

namespace {

// Load counts its calls and passes the batch to AddTasks, so a batch loaded while busy is dropped
// too.
struct TestQueue : KTaskQueue {
  int loads = 0;
  void Load(std::vector<Task> tasks) override {
    ++loads;
    AddTasks(std::move(tasks));
  }
};

struct QueueTest : ::testing::Test {
  QueueTest() { queue = world.CreateObject("Queue")->AddComponent<TestQueue>(); }
  std::vector<std::string> progress;
  void WatchProgress() {
    // Subscribing does not replay the current value: the first entry is the one the next batch
    // causes, such as 0/2.
    onProgress = queue->Progress().Subscribe([this](const CapacityData& p) {
      progress.push_back(std::to_string(p.Cur) + "/" + std::to_string(p.Max));
    });
  }
  // Members are destroyed in reverse order, so the subscription ends before the world that holds
  // the queue, and progress outlives both.
  World world;
  TestQueue* queue;
  Subscription onProgress;
};

TEST_F(QueueTest, TwoZeroDelayTasksRunInFramesTwoAndFive) {
  WatchProgress();
  std::vector<int> ran;
  int frame = 0;
  // The lambdas take frame by reference and so record the loop's value at call time. Each task
  // needs three updates: 0 to 2 for the first, 3 to 5 for the second.
  queue->AddTasks(
      {KTaskQueue::Task([&] { ran.push_back(frame); }), KTaskQueue::Task([&] { ran.push_back(frame); })});
  EXPECT_TRUE(queue->IsBusy());
  std::vector<bool> busy;
  for (frame = 0; frame <= 7; ++frame) {
    queue->UpdateSystem(0.016f);
    busy.push_back(queue->IsBusy());
  }
  EXPECT_EQ(ran, (std::vector<int>{2, 5}));
  EXPECT_EQ(progress, (std::vector<std::string>{"0/2", "1/2", "2/2"}));
  EXPECT_EQ(busy, (std::vector<bool>{true, true, true, true, true, false, false, false}));
  EXPECT_TRUE(queue->Progress().Value().IsFull());
}

TEST_F(QueueTest, DelaysRunOneAfterTheOtherAndZeroDtNeverEndsAPhase) {
  std::vector<int> ran;
  int frame = 0;
  // Frame 1 passes a zero dt, which adds nothing; with 0.1 there the callback would come at frame
  // 9.
  queue->AddTasks({KTaskQueue::Task([&] { ran.push_back(frame); }, 0.25f, 0.5f)});
  // frame 0 sets up; then 0.25 s start delay (ends on the frame that exceeds it), then 0.5 s
  for (frame = 0; frame < 20; ++frame) queue->UpdateSystem(frame == 1 ? 0.0f : 0.1f);
  // start: frames 2,3,4 -> 0.3 > 0.25 at frame 4; end: frames 5..10 -> 0.6 > 0.5 at frame 10
  EXPECT_EQ(ran, (std::vector<int>{10}));
}

TEST_F(QueueTest, ABatchOfferedWhileBusyIsDroppedEntirely) {
  WatchProgress();
  std::vector<std::string> ran;
  queue->AddTasks({KTaskQueue::Task([&] { ran.push_back("a"); })});
  queue->AddTasks(
      {KTaskQueue::Task([&] { ran.push_back("x"); }), KTaskQueue::Task([&] { ran.push_back("y"); })});
  // also from inside a running task's callback
  queue->AddTasks({});
  for (int i = 0; i < 10; ++i) queue->UpdateSystem(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  EXPECT_EQ(progress, (std::vector<std::string>{"0/1", "1/1"}));

  ran.clear();
  queue->AddTasks({KTaskQueue::Task([&] {
    ran.push_back("b");
    // The queue still counts as busy during the outer task's callback, so this batch is dropped as
    // well.
    queue->AddTasks({KTaskQueue::Task([&] { ran.push_back("inner"); })});
  })});
  for (int i = 0; i < 10; ++i) queue->UpdateSystem(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(queue->IsBusy());
}

TEST_F(QueueTest, EmptyBatchIsFullAtOnceAndLeavesTheQueueIdle) {
  WatchProgress();
  queue->AddTasks({});
  EXPECT_EQ(progress, (std::vector<std::string>{"0/0"}));
  EXPECT_TRUE(queue->Progress().Value().IsFull());
  EXPECT_FALSE(queue->IsBusy());
  queue->UpdateSystem(0.1f);
  // a task without a callback is skipped, not a crash
  queue->AddTasks({KTaskQueue::Task(nullptr)});
  for (int i = 0; i < 3; ++i) queue->UpdateSystem(0.1f);
  EXPECT_FALSE(queue->IsBusy());
  EXPECT_EQ(progress.back(), "1/1");
}

TEST_F(QueueTest, FullProgressHandlerMayStartTheNextBatch) {
  std::vector<std::string> ran;
  bool chained = false;
  auto onProgress = queue->Progress().Subscribe([&](const CapacityData& p) {
    // Full progress is published once the queue can take work again, so this AddTasks is accepted.
    // Without the flag, the second batch's own 1/1 would start yet another.
    if (p.IsFull() && !chained) {
      chained = true;
      queue->AddTasks({KTaskQueue::Task([&] { ran.push_back("second"); })});
    }
  });
  queue->AddTasks({KTaskQueue::Task([&] { ran.push_back("first"); })});
  for (int i = 0; i < 3; ++i) queue->UpdateSystem(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(queue->IsBusy());
  for (int i = 0; i < 3; ++i) queue->UpdateSystem(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(queue->IsBusy());
}

// --- scene changes through the queue, with the queue as an engine system ---

TestQueue* g_loader = nullptr;

struct SceneChangeTest : ::testing::Test {
  SceneChangeTest() {
    world.RegisterScene("Menu", [](World& w) {
      auto* engine = w.CreateObject("Engine")->AddComponent<Core::KEngine>();
      engine->SetSystemTemplates({[](GameObject* parent) {
        GameObject* go = parent->world().CreateObject("SceneLoader", parent);
        g_loader = go->AddComponent<TestQueue>();
        return go;
      }});
    });
    world.RegisterScene("Game", [](World& w) { w.CreateObject("Board"); });
    world.LoadSceneNow("Menu");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.1f);
  }
  // Declared before world so that it already captures while the constructor loads Menu and still
  // does while the world is torn down.
  LogCapture log;
  World world;
};

TEST_F(SceneChangeTest, LoadSceneRunsTheActionThenLoadsTheScene) {
  ASSERT_NE(g_loader, nullptr);
  Frames(1);
  std::vector<std::string> events;
  auto sub2 = Core::KEngine::Instance()->OnChangeScene.Subscribe(
      [&](const Core::KEngine::ChangeSceneEv& ev) { events.push_back("loaded:" + ev.Scene.name); });
  // The action must run while the old scene is still active, hence act:Menu ahead of loaded:Game.
  KCoreExt::LoadScene(g_loader, "Game", [&] { events.push_back("act:" + world.ActiveScene().name); });
  EXPECT_EQ(g_loader->loads, 1);
  Frames(8);
  EXPECT_EQ(events, (std::vector<std::string>{"act:Menu", "loaded:Game"}));
  EXPECT_EQ(world.ActiveScene().name, "Game");
  EXPECT_NE(world.Find("Board"), nullptr);
  EXPECT_FALSE(g_loader->IsBusy());

  // The loader made with Menu still works in Game. Restarting loads Game again and adds one loaded
  // event, with no action.
  KCoreExt::RestartScene(g_loader);
  Frames(8);
  EXPECT_EQ(events.back(), "loaded:Game");
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(SceneChangeTest, UnknownSceneIsLoggedAndTheGameGoesOn) {
  Frames(1);
  KCoreExt::LoadScene(g_loader, "Nowhere");
  Frames(8);
  EXPECT_TRUE(log.HasError("Nowhere"));
  EXPECT_EQ(world.ActiveScene().name, "Menu");
  EXPECT_FALSE(g_loader->IsBusy());
  // A null loader logs an error and changes nothing; the next load still goes through.
  KCoreExt::LoadScene(nullptr, "Game");
  EXPECT_TRUE(log.HasError("no task loader"));
  KCoreExt::LoadScene(g_loader, "Game");
  Frames(8);
  EXPECT_EQ(world.ActiveScene().name, "Game");
}

}  // namespace
