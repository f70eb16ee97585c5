#include "scenes/engine/BuildEngine.h"

#include "kids/PLSystem.h"
#include "scenes/engine/SystemTemplates.h"

namespace scenes {

using Kibero::Core::KEngine;

std::vector<platform::Template> EngineSystemTemplates() {
  // One line per system, in this order; a system that is not written yet has its place marked.
  std::vector<platform::Template> t;
  t.push_back(BuildSceneLoaderSystem);                                       // scene loader (VGSceneLoader)
  t.push_back(BuildAlertSystem);                                             // alert box (VGAlertSystem)
  t.push_back(BuildLoaderSystem);                                            // busy indicator (VGLoader)
  t.push_back([](platform::GameObject* p) { return BuildAudioSystem(p); });  // audio (KAudioSystem)
  t.push_back(BuildAdSystem);                                                // ads (KAdSystem)
  t.push_back(BuildContentSystem);                                           // content (PLHogSystem)
  t.push_back(BuildAppSystem);                                               // app (PLSystem)
  t.push_back(BuildStickerSystem);                                           // sticker book (PLStickerBook)
  t.push_back(BuildParentalSystem);  // parental gate (PLParentalSystem)
  t.push_back(BuildPromoSystem);     // promo (VGPromoSystem)
  t.push_back(BuildRateUsSystem);    // rate-us (VGRateUs)
  t.push_back(BuildArcadeSystem);    // arcade best score (KArcShootSystem)
  t.push_back(BuildLoggerSystem);    // on-screen log (VGLogger)
  return t;
}

KEngine* BuildEngine(platform::World& world) {
  using Velgra::Peeklet::PLSystem;
  // A scene is built in one language: the one chosen when it starts.
  if (KEngine* engine = KEngine::Instance(); engine && &engine->world() == &world) {
    auto* app = engine->GetSystem<PLSystem>();
    PLSystem::ApplyLanguage(app ? app->Progress : PLSystem::LoadSavedProgress());
    return engine;
  }
  PLSystem::ApplyLanguage(PLSystem::LoadSavedProgress());
  platform::World::BuildScope scope(world);  // the engine wakes once its templates are set
  auto* engine = world.CreateObject("Engine")->AddComponent<KEngine>();
  engine->SetSystemTemplates(EngineSystemTemplates());
  return engine;
}

}  // namespace scenes
