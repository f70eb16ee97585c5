/*
 * Listens for the end of a game and, after a win, hands the pack, level, mode and level items to
 * the sticker book.
 */
#include "kids/PLHogStickerGift.h"

#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "kids/PLStickerBook.h"

namespace Velgra::Peeklet::Hog {

void PLHogStickerGift::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  Listen(gc.OnGameOver, [&gc](bool win, int) {
    // Everything is looked up when the game ends, so the award follows the selection at that
    // moment.
    Kibero::Core::KEngine* engine = gc.Engine();
    auto* book = engine ? engine->GetSystem<PLStickerBook>(false) : nullptr;
    const Velgra::Hog::HogSystem* content = gc.HogSystem();
    if (!win || !book || !content || !content->SelectedHog() || !content->SelectedGameplay() ||
        !gc.CurLevel())
      return;
    book->Award(content->SelectedHog()->id, content->SelectedLevelIndex(), content->SelectedGameplay()->mode,
                gc.CurLevel()->items);
  });
}

}  // namespace Velgra::Peeklet::Hog
