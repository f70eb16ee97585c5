#include "kids/PLHogBackdrop.h"

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

void PLHogBackdrop::LateUpdate(float /*dt*/) {
  if (!source || !img) return;
  // Drawn only where the screen shows more than the picture (no full-screen quad hidden behind it).
  platform::RectTransform* canvas = img->Rect()->ParentRect();
  platform::Vec2 screen = canvas ? canvas->Size() : img->Rect()->Size(), picture = source->Rect()->Size();
  const bool bands = screen.x > picture.x + 1 || screen.y > picture.y + 1;
  if (img->gameObject()->ActiveSelf() != bands) img->gameObject()->SetActive(bands);
  if (img->GetSprite() == source->GetSprite()) return;
  img->SetSprite(source->GetSprite());
  img->SetAlpha(source->GetSprite() ? 1.0f : 0.0f);
}

}  // namespace Velgra::Peeklet::Hog
