#pragma once
// The sticker book seen from the level menu: a pack card's count of levels won ("3 of 5"), and the
// level browser's mark on a won level (its sticker). Both follow the book and the selection.
#include "content/HogModel.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Hog {
class HogSystem;
}

namespace Velgra::Peeklet {

class PLHogMenuHogItem;
class PLStickerBook;

class PLHogPackStickerCount : public platform::Component {
 public:
  // Scene data.
  platform::Ref<PLHogMenuHogItem> item;
  platform::Ref<platform::Text> txtCount;

  void Start() override;
  void Update(float dt) override;

 private:
  platform::Ref<PLStickerBook> _book;
  const Velgra::Hog::HogModel* _shownHog = nullptr;
  int _shownCount = -1;
};

class PLHogLevelStickerMark : public platform::Component {
 public:
  // Scene data: the mark, shown while the browser shows a won level, with its sticker.
  platform::Ref<platform::GameObject> mark;
  platform::Ref<platform::Image> imgSticker;

  void Start() override;
  void Update(float dt) override;

 private:
  platform::Ref<Velgra::Hog::HogSystem> _content;
  platform::Ref<PLStickerBook> _book;
  const Velgra::Hog::HogModel* _shownHog = nullptr;
  int _shownLevel = -1;
  std::size_t _shownStickers = 0;
};

}  // namespace Velgra::Peeklet
