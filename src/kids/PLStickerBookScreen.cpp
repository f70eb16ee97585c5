/*
 * Shows one pack per page: title, thumbnail, sticker count and a grid of slots. ShowPage does all
 * the drawing, from OnWillShow as well as from Prev and Next, and reads the packs and stickers
 * afresh each time, so stickers won since the last visit appear. The content and the book may both
 * be absent; the page then shows less instead of failing. Slots are created on demand and reused
 * between pages.
 */
#include "kids/PLStickerBookScreen.h"

#include <algorithm>

#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "kids/Constants.h"
#include "kids/PLStickerBook.h"
#include "kids/PLStickerSlot.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/scene/GameObject.h"
#include "util/Texts.h"

namespace Velgra::Peeklet {

void PLStickerBookScreen::InitScreen(Kibero::Core::ISceneStarter* sceneStarter,
                                     Kibero::UI::KScreenManager& controller) {
  KScreen::InitScreen(sceneStarter, controller);
  if (Kibero::Core::KEngine* engine = sceneStarter ? sceneStarter->Engine() : nullptr) {
    _content = engine->GetSystem<Velgra::Hog::HogSystem>(false);
    _book = engine->GetSystem<PLStickerBook>(false);
  }
  Listen(OnWillShow, [this] { ShowPage(_page); });
}

// Bonus packs follow the default ones in a single run of page numbers: after three default packs,
// page 3 is the first bonus pack.
std::vector<Velgra::Hog::HogPtr> PLStickerBookScreen::Pages() const {
  std::vector<Velgra::Hog::HogPtr> pages;
  if (const auto* content = _content.Get()) {
    pages = content->GetHogs(Constants::DefaultHogId);
    for (auto& hog : content->GetHogs("bonus")) pages.push_back(hog);
  }
  return pages;
}

// Stepping past either end is harmless, as ShowPage clamps the number.
void PLStickerBookScreen::Prev() { ShowPage(_page - 1); }
void PLStickerBookScreen::Next() { ShowPage(_page + 1); }

void PLStickerBookScreen::ShowPage(int page) {
  const std::vector<Velgra::Hog::HogPtr> pages = Pages();
  // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
  // allow; the inner max keeps it at 0.
  _page = std::clamp(page, 0, std::max(0, static_cast<int>(pages.size()) - 1));
  if (auto* b = btnPrev.Get()) b->SetActive(_page > 0);
  if (auto* b = btnNext.Get()) b->SetActive(_page + 1 < static_cast<int>(pages.size()));
  const Velgra::Hog::HogPtr hog = pages.empty() ? nullptr : pages[_page];
  const auto* content = _content.Get();

  if (auto* t = txtTitle.Get()) t->SetText(hog ? Kibero::Texts::GetOr("pack." + hog->id, hog->name) : "");
  if (auto* img = imgThumb.Get()) {
    img->SetSprite(hog && content ? content->GetThumbnail(hog->thumbnail) : nullptr);
    img->gameObject()->SetActive(img->GetSprite() != nullptr);
  }

  const int count = hog ? PLStickerBook::Places(*hog) : 0;
  std::vector<PLStickerBook::StickerModel> stickers;
  if (hog && _book) stickers = _book->StickersOf(hog->id);
  // The number won is capped at the places, so 7 stickers on a page of 5 places count as 5.
  if (auto* t = txtCount.Get())
    t->SetText(hog ? Kibero::Texts::Format(
                         "stickers.count",
                         {std::to_string(std::min<int>(stickers.size(), count)), std::to_string(count)})
                   : "");

  if (auto* root = slotRoot.Get())
    if (auto* grid = root->gameObject()->GetComponent<platform::GridLayoutGroup>())
      grid->SetConstraintCount(count <= 5 ? count : (count + 1) / 2);  // one row, or two even ones
  // Slots whose object is gone are removed first, because the last loop uses each slot without
  // testing it.
  std::erase_if(_slots, [](const platform::Ref<PLStickerSlot>& s) { return !s; });
  while (static_cast<int>(_slots.size()) < count && slotRoot && slotTemplate) {
    platform::GameObject* go = gameObject()->world().Instantiate(slotTemplate, slotRoot->gameObject());
    auto* slot = go ? go->GetComponent<PLStickerSlot>() : nullptr;
    // Without this exit the loop would never end, since the list does not grow when no slot is
    // made.
    if (!slot) break;
    go->SetName("Slot" + std::to_string(_slots.size()));  // Slot0, Slot1, ... for scripts
    _slots.emplace_back(slot);
  }
  for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
    PLStickerSlot* slot = _slots[i].Get();
    // Going from a page of 10 places to one of 6 switches slots 6 to 9 off and keeps them for
    // later.
    slot->gameObject()->SetActive(i < count);
    if (i >= count) continue;
    platform::SpritePtr sprite;
    // Stickers fill the slots in the order won, not by level; places beyond them get a null
    // sprite.
    if (i < static_cast<int>(stickers.size()) && content && content->hiddenObjectPool)
      sprite = content->hiddenObjectPool->GetSprite(stickers[i].name, stickers[i].img, false);
    slot->Set(std::move(sprite));
  }
}

}  // namespace Velgra::Peeklet
