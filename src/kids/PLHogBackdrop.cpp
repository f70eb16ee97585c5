#include "kids/PLHogBackdrop.h"

namespace Velgra::Peeklet::Hog {

void PLHogBackdrop::LateUpdate(float /*dt*/) {
  if (!source || !img || img->GetSprite() == source->GetSprite()) return;
  img->SetSprite(source->GetSprite());
  img->SetAlpha(source->GetSprite() ? 1.0f : 0.0f);
}

}  // namespace Velgra::Peeklet::Hog
