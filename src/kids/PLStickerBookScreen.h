#pragma once
// The sticker book: a page per pack (the scene packs, then the bonus game), the pack's stickers in
// the order won and an empty outline for every level not won yet; arrows turn the pages.
#include <string>
#include <vector>

#include "content/HogModel.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "ui/KScreen.h"

namespace Velgra::Hog {
class HogSystem;
}

namespace Velgra::Peeklet {

class PLStickerBook;
class PLStickerSlot;

class PLStickerBookScreen : public Kibero::UI::KScreen {
 public:
  // Scene data.
  platform::Ref<platform::Image> imgThumb;
  platform::Ref<platform::Text> txtTitle, txtCount;
  platform::Ref<platform::RectTransform> slotRoot;
  platform::Template slotTemplate;  // builds an object carrying a PLStickerSlot
  platform::Ref<platform::GameObject> btnPrev, btnNext;

  void InitScreen(Kibero::Core::ISceneStarter* sceneStarter, Kibero::UI::KScreenManager& controller) override;

  void Prev();
  void Next();
  // Shows page `page` (clamped to the pages there are).
  void ShowPage(int page);

  int Page() const { return _page; }
  // The packs with a page, in page order.
  std::vector<Velgra::Hog::HogPtr> Pages() const;
  const std::vector<platform::Ref<PLStickerSlot>>& Slots() const { return _slots; }

 private:
  platform::Ref<Velgra::Hog::HogSystem> _content;
  platform::Ref<PLStickerBook> _book;
  std::vector<platform::Ref<PLStickerSlot>> _slots;
  int _page = 0;
};

}  // namespace Velgra::Peeklet
