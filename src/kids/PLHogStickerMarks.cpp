/*
 * Keeps two menu displays in step with the sticker book by polling. Start finds the systems, then
 * each Update compares the current pack, level or count with the values last shown and touches the
 * interface only when one differs.
 */
#include "kids/PLHogStickerMarks.h"

#include <algorithm>
#include <string>

#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLStickerBook.h"
#include "platform/scene/GameObject.h"
#include "util/Texts.h"

namespace Velgra::Peeklet {

void PLHogPackStickerCount::Start() {
  if (auto* engine = Kibero::Core::KEngine::Instance()) _book = engine->GetSystem<PLStickerBook>(false);
}

void PLHogPackStickerCount::Update(float) {
  const auto* card = item.Get();
  const auto* book = _book.Get();
  const Velgra::Hog::HogModel* hog = card ? card->Model.get() : nullptr;
  const int count = hog && book ? book->CountOf(hog->id) : 0;
  // _shownCount starts at -1, so even a card without a pack, with count 0, gets past this once and
  // has its text cleared.
  if (hog == _shownHog && count == _shownCount) return;
  _shownHog = hog;
  _shownCount = count;
  // The count is capped at the pack's places: 6 stickers for 5 places read as 5.
  if (auto* t = txtCount.Get())
    t->SetText(hog ? Kibero::Texts::Format("stickers.count",
                                           {std::to_string(std::min(count, PLStickerBook::Places(*hog))),
                                            std::to_string(PLStickerBook::Places(*hog))})
                   : "");
}

void PLHogLevelStickerMark::Start() {
  if (auto* engine = Kibero::Core::KEngine::Instance()) {
    _content = engine->GetSystem<Velgra::Hog::HogSystem>(false);
    _book = engine->GetSystem<PLStickerBook>(false);
  }
  // Hidden here because Update returns early while a system is missing and would leave the mark as
  // the scene had it.
  if (auto* m = mark.Get()) m->SetActive(false);
}

void PLHogLevelStickerMark::Update(float) {
  const auto* content = _content.Get();
  const auto* book = _book.Get();
  if (!content || !book) return;
  const Velgra::Hog::HogModel* hog = content->SelectedHog().get();
  const int level = content->SelectedLevelIndex();
  // The number of stickers is compared too, so an award for the level already selected also
  // redraws the mark.
  if (hog == _shownHog && level == _shownLevel && book->Stickers().size() == _shownStickers) return;
  _shownHog = hog;
  _shownLevel = level;
  _shownStickers = book->Stickers().size();
  const PLStickerBook::StickerModel* sticker = hog ? book->Find(hog->id, level) : nullptr;
  if (auto* img = imgSticker.Get())
    img->SetSprite(sticker && content->hiddenObjectPool
                       ? content->hiddenObjectPool->GetSprite(sticker->name, sticker->img, false)
                       : nullptr);
  // Depends on the sticker alone: the mark shows even when no sprite could be fetched.
  if (auto* m = mark.Get()) m->SetActive(sticker != nullptr);
}

}  // namespace Velgra::Peeklet
