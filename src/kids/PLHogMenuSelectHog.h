#pragma once
// The pack list of the level menu ("select_hog"): one item per scene pack of the default
// category, with its thumbnail (built in, on disk or downloaded) and its done mark.
#include <string>
#include <vector>

#include "kids/PLHogMenuScreenBase.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace Velgra::Peeklet {

class PLHogMenuHogItem;

class PLHogMenuSelectHog : public PLHogMenuScreenBase {
 public:
  // Scene data: the list's content rectangle and the item template (an object with a
  // PLHogMenuHogItem). Objects already under root stay after the built items.
  platform::Ref<platform::RectTransform> root;
  platform::Template itemTemplate;

  std::string Id() const override { return PLHogMenu::ScreenSelectHog; }
  void Show(bool flag, bool force = false) override;
  void InitMenuObject() override;
  void UpdateMenuObject(float dt) override;

  const std::vector<platform::Ref<PLHogMenuHogItem>>& Items() const { return _items; }

 private:
  void BuildList();
  // The pack thumbnail: built in, or downloaded earlier into the data folder; null when neither
  // (the list then asks for its download and shows it when it arrives).
  platform::SpritePtr Thumbnail(const std::string& name) const;

  // Looks again for the thumbnails still being downloaded.
  void CheckPendingThumbnails();

  std::vector<platform::Ref<PLHogMenuHogItem>> _items;
  // Items whose thumbnail is still downloading, with its name; looked for when a download ends and
  // twice a second, so a picture shows even when its arrival was announced without this list.
  std::vector<std::pair<platform::Ref<PLHogMenuHogItem>, std::string>> _pending;
  float m_pendingClock = 0;
};

}  // namespace Velgra::Peeklet
