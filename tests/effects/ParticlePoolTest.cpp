/*
 * Checks how KParticlePool clones effects, hands them out by id, grows when it may and takes
 * finished effects back. There is no scene starter in the world, so the fixture initialises the
 * pool itself and then updates it after each world step.
 */
#include <gtest/gtest.h>

#include "core/ISceneStarter.h"
#include "effects/KParticlePool.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/scene/World.h"

using namespace Kibero::TwoDee;
using platform::GameObject;
using platform::ParticleEmitter;

namespace {

// Stands in for a scene without an engine or other controllers, so the pool has to initialise
// without them.
struct NoStarter : Kibero::Core::ISceneStarter {
  Kibero::Core::KEngine* Engine() const override { return nullptr; }
  Kibero::Core::StartSceneController& OnStartSceneController() override { return onStart; }
  std::vector<Kibero::Core::ISceneController*> Controllers() const override { return {}; }
  Kibero::Core::StartSceneController onStart;
};

// An effect of one burst whose particles live 0.5 s.
platform::Template Burst(platform::World& world) {
  // Captures the world by reference, so the template must not be run after that world is gone. The
  // local z of 7 is there to be told apart from the z passed to Activate.
  return [&world](GameObject* parent) {
    auto* go = world.CreateObject("spark", parent);
    go->transform().SetLocalPosition({0, 0, 7});
    auto* e = go->AddComponent<ParticleEmitter>();
    ParticleEmitter::Settings s;
    // The burst is emitted at time 0 and its particles live 0.5 s, so they outlast the emitter's
    // 0.2 s duration. An effect released at the end of the duration would vanish too early.
    s.duration = 0.2f;
    s.bursts = {{0, 5}};
    s.lifetime = {0.5f, 0.5f};
    e->SetSettings(s);
    return go;
  };
}

struct ParticlePoolTest : ::testing::Test {
  platform::World world;
  NoStarter starter;
  KParticlePool* pool = nullptr;

  // Templates must be set before InitSceneController, which makes the clones from them.
  void Make(int initCount, bool cloneWhenEmpty) {
    auto* go = world.CreateObject("Particles");
    pool = go->AddComponent<KParticlePool>();
    pool->templates = {{Burst(world), "spark", initCount, cloneWhenEmpty}};
    pool->InitSceneController(starter);
  }
  // The world steps first so that the emitters have advanced when the pool looks for finished
  // ones.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Step(0.1f);
      pool->UpdateSceneController(0.1f);
    }
  }
};

TEST_F(ParticlePoolTest, ClonesAreHiddenUntilActivatedAndKeepTheirZ) {
  Make(2, false);
  ASSERT_EQ(pool->ObjectCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(pool->gameObject()->Child(i)->ActiveSelf());
  KParticleObject* fx = pool->Activate("spark", {30, 40, 99});
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->Particle()->gameObject()->ActiveSelf());
  EXPECT_TRUE(fx->IsPlaying());
  // x and y come from the call, z from the template: 7 is kept and 99 is ignored.
  EXPECT_EQ(fx->Position(), (platform::Vec3{30, 40, 7}));
  EXPECT_EQ(pool->Activate("unknown", {}), nullptr);
}

TEST_F(ParticlePoolTest, ThirdActivationClonesAnotherBatchWhenAllowed) {
  Make(2, true);
  auto* a = pool->Activate("spark", {});
  auto* b = pool->Activate("spark", {});
  auto* c = pool->Activate("spark", {});
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  // The empty queue adds a whole batch of initCount: 2 + 2 = 4 objects, of which three are active
  // and one is idle.
  EXPECT_EQ(pool->ObjectCount(), 4u);
  EXPECT_EQ(pool->Pool().IdleCount("spark"), 1u);
}

TEST_F(ParticlePoolTest, AllBusyWithoutRefillGivesNothing) {
  Make(1, false);
  ASSERT_NE(pool->Activate("spark", {}), nullptr);
  EXPECT_EQ(pool->Activate("spark", {}), nullptr);
  EXPECT_EQ(pool->ObjectCount(), 1u);
}

TEST_F(ParticlePoolTest, FinishedEffectReturnsToThePoolByItself) {
  Make(1, false);
  auto* fx = pool->Activate("spark", {});
  // 0.3 s have passed: beyond the duration of 0.2 s but within the lifetime of 0.5 s, so the
  // effect still counts as busy.
  Frames(3);
  EXPECT_TRUE(fx->Particle()->gameObject()->ActiveSelf());  // particles still alive
  EXPECT_EQ(pool->Activate("spark", {}), nullptr);
  // Nine frames make 0.9 s, well after the last particle died. The same object is then handed out
  // again, without a new clone.
  Frames(6);
  EXPECT_FALSE(fx->Particle()->gameObject()->ActiveSelf());
  EXPECT_TRUE(pool->Pool().ActiveObjects().empty());
  EXPECT_EQ(pool->Activate("spark", {}), fx);
}

TEST_F(ParticlePoolTest, StopReleasesByStandardisedId) {
  Make(1, false);
  auto* fx = pool->Activate("spark", {});
  EXPECT_FALSE(pool->Stop("other"));
  // The id is trimmed and compared without regard to case, and the effect is cut off while its
  // particles are alive.
  EXPECT_TRUE(pool->Stop(" SPARK "));
  EXPECT_FALSE(fx->Particle()->gameObject()->ActiveSelf());
  EXPECT_FALSE(fx->IsPlaying());
}

}  // namespace
