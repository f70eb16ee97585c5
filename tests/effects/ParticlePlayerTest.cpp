/*
 * Sends a finger's press, drag and release through the event system and checks that the swipe
 * effect is taken from the particle pool at the finger's position. The scene wires a touch surface
 * to a KParticlePlayer, and a SceneStarter initialises the player and the pool on the first Step,
 * so input has to come after it.
 */
#include <gtest/gtest.h>

#include "core/SceneStarter.h"
#include "effects/KParticlePlayer.h"
#include "effects/KParticlePool.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"
#include "ui/KTouchSurface.h"

using namespace Kibero::TwoDee;
using platform::GameObject;

namespace {

TEST(KParticlePlayerTest, MovingFingerPlaysTheSwipeTrailFromThePool) {
  platform::World world;
  platform::EventSystem input(world);
  KParticlePool* pool = nullptr;
  KParticlePlayer* player = nullptr;
  world.RegisterScene("Play", [&](platform::World& w) {
    auto* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    auto* surfaceObj = w.CreateObject("Surface", canvas);
    surfaceObj->AddComponent<platform::RectTransform>()->SetSizeDelta({1920, 1080});
    surfaceObj->AddComponent<platform::Image>();
    auto* surface = surfaceObj->AddComponent<Kibero::UI::KTouchSurface>();

    auto* poolObj = w.CreateObject("Particles", canvas);
    pool = poolObj->AddComponent<KParticlePool>();
    // Two clones at the start with refilling allowed, so a third effect makes the pool grow by
    // another two.
    pool->templates = {{[&w](GameObject* p) {
                          auto* go = w.CreateObject("trail", p);
                          go->AddComponent<platform::ParticleEmitter>()->GetSettings().bursts = {{0, 3}};
                          return go;
                        },
                        "trail", 2, true}};
    auto* playerObj = w.CreateObject("Player");
    player = playerObj->AddComponent<KParticlePlayer>();
    player->touchSurface = surface;
    player->swipeParticleId = "trail";

    auto* starter = w.CreateObject("Starter")->AddComponent<Kibero::Core::SceneStarter>();
    starter->SetSceneControllerObjs({playerObj, poolObj});  // the player before its pool
  });
  world.LoadSceneNow("Play");
  world.Step(0.1f);
  // The player has found the pool although it was initialised first, so the lookup must not depend
  // on list order.
  ASSERT_EQ(player->ParticlePool(), pool);

  input.PointerDown(0, {200, 200});
  EXPECT_TRUE(pool->Pool().ActiveObjects().empty());  // a press alone draws nothing
  input.PointerMove(0, {400, 200});                   // begin drag and drag
  input.PointerMove(0, {600, 260});
  input.PointerUp(0, {600, 260});
  // The first move plays two effects, one for the drag's beginning and one for the drag itself,
  // and the second move plays one: 2 + 1 = 3. The release adds none. Three active effects exceed
  // the initial two clones, hence 2 + 2 = 4 objects in the pool.
  ASSERT_EQ(pool->Pool().ActiveObjects().size(), 3u);
  auto* last = static_cast<KParticleObject*>(pool->Pool().ActiveObjects().back());
  EXPECT_NEAR(last->Position().x, 600, 1e-3);  // overlay canvas: world units are pixels
  EXPECT_NEAR(last->Position().y, 260, 1e-3);
  EXPECT_EQ(pool->ObjectCount(), 4u);

  // An empty id means no effect is configured: nothing is played and the count stays at 3.
  player->PlayParticle("", platform::Vec2{10, 10});
  EXPECT_EQ(pool->Pool().ActiveObjects().size(), 3u);
}

}  // namespace
