/*
 * Answers the controller's found and hint events with an effect at the object's position, through
 * listeners that InitControllerObj sets up.
 */
#include "hog/VGHogGameFxs.h"

#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/scene/Transform.h"

namespace Velgra::Hog {

void VGHogGameFxs::InitControllerObj(HogGameController& gc) {
  _sfx = gc.SfxManager();
  if (animHint) animHint->InitAnim();
  if (animFound) animFound->InitAnim();
  Listen(gc.OnObjectFound, [this](HogGameObject& obj) {
    if (animFound) animFound->PlayFirstAnim(obj.transform().Position());
  });
  Listen(gc.OnUseHint, [this](HogGameObject& obj) {
    // Counts every hint used, even where no animation or sound is set.
    ++_hintCounter;
    if (animHint) animHint->PlayFirstAnim(obj.transform().Position());
    if (_sfx) _sfx->PlaySound(Consts::SfxHint);
  });
}

}  // namespace Velgra::Hog
