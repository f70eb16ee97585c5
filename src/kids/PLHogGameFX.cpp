/*
 * Ties sounds to the controller's events. The first-time tips are guarded by flags in PLSystem,
 * set just before the tip is played, so without that system no tip is heard.
 */
#include "kids/PLHogGameFX.h"

#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "content/GameBarType.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "kids/Constants.h"
#include "kids/PLSystem.h"

namespace Velgra::Peeklet::Hog {

using Velgra::Hog::Consts;
using Velgra::Hog::GameObjectModel;
using Velgra::Hog::HogGameObject;

// _foundSfxNames is declared before _foundSfxs in the class, so it is filled by the time the
// randomizer is built from it.
PLHogGameFX::PLHogGameFX()
    : _foundSfxNames(Constants::SfxFoundItems.begin(), Constants::SfxFoundItems.end()),
      _foundSfxs(_foundSfxNames) {}

void PLHogGameFX::Play(const std::string& id) {
  if (_sfxManager) _sfxManager->PlaySound(id);
}

void PLHogGameFX::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  if (Kibero::Core::KEngine* engine = gc.Engine()) _system = engine->GetSystem<PLSystem>(false);
  _sfxManager = gc.SfxManager();

  Listen(gc.OnObjectFound, [this](HogGameObject&) { Play(_foundSfxs.Next()); });
  Listen(gc.IsZoomed, [this](const bool&) {
    Play(Consts::SfxZoom);
    if (_system && !_system->HasTapMagnify()) {
      _system->SetHasTapMagnify(true);
      Play(sfxFirstTapMagnify);
    }
  });
  Listen(gc.OnUseHint, [this](HogGameObject&) {
    if (_system && !_system->HasTapHints()) {
      _system->SetHasTapHints(true);
      Play(sfxFirstTapHint);
    }
  });
  // Checked once at init instead of on an event, so it needs _system and _sfxManager to be set
  // above.
  if (gc.GameBarConfig().Type == Velgra::Hog::GameBarType::Image && _system && !_system->HasTapImgItem()) {
    _system->SetHasTapImgItem(true);
    Play(sfxFirstTapImgItem);
  }
  // Progress is saved after a win and a loss alike.
  Listen(gc.OnGameOver, [this](bool, int) {
    if (_system) _system->SaveProgress();
  });
  Listen(gc.OnTapBarWord, [this](const GameObjectModel& model) {
    if (_sfxManager) _voice.Say(*_sfxManager, model.Name());
  });
}

}  // namespace Velgra::Peeklet::Hog
