/*
 * Hides the sticker picture at game setup and shows the newest sticker with a pulse once the book
 * has grown. The count taken at setup is what later changes are measured against.
 */
#include "kids/PLHogStickerReveal.h"

#include "anim/AnimUtils.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "kids/PLStickerBook.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

void PLHogStickerReveal::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  if (auto* img = imgSticker.Get()) img->gameObject()->SetActive(false);
  Kibero::Core::KEngine* engine = gc.Engine();
  auto* book = engine ? engine->GetSystem<PLStickerBook>(false) : nullptr;
  if (!book) return;
  platform::Ref<Velgra::Hog::HogSystem> content = engine->GetSystem<Velgra::Hog::HogSystem>(false);
  // With 4 stickers at setup, a change that still leaves 4 shows nothing, and a fifth one is
  // revealed.
  const std::size_t before = book->Stickers().size();
  Listen(book->OnChanged, [this, book, content, before] {
    auto* img = imgSticker.Get();
    if (!img || book->Stickers().size() <= before || !content || !content->hiddenObjectPool) return;
    // The list cannot be empty here, since its size is greater than before.
    const PLStickerBook::StickerModel& sticker = book->Stickers().back();
    img->SetSprite(content->hiddenObjectPool->GetSprite(sticker.name, sticker.img, false));
    img->gameObject()->SetActive(img->GetSprite() != nullptr);
    // The new sequence needs its own listener each time; the constructor has already bound _pop
    // for ticking.
    _pop = Kibero::Anim::AnimUtils::Pulse(1.5f);
    Listen(_pop->OnLerp, [this](platform::Vec2 s) {
      if (auto* i = imgSticker.Get()) i->Rect()->SetLocalScale({s.x, s.y, 1});
    });
  });
}

}  // namespace Velgra::Peeklet::Hog
