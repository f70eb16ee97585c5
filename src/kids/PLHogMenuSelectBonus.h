/*
 * Declares a screen that lays a list of thumbnails over a fixed set of grid items, with the start
 * index of the current page as its position in the list.
 */
#pragma once
// "select_bonus": a paged grid of the bonus game's levels.
#include <string>
#include <vector>

#include "effects/KParticlePool.h"
#include "kids/PLHogMenuScreenBase.h"
#include "platform/render/Sprite.h"
#include "ui/VGButton.h"

namespace Velgra::Peeklet {

class PLHogMenuBonusItem;

class PLHogMenuSelectBonus : public PLHogMenuScreenBase {
 public:
  // Scene data.
  std::vector<platform::SpritePtr> thumbnails;
  std::vector<platform::Ref<PLHogMenuBonusItem>> items;
  std::string particleAppear = "poof";
  platform::Ref<VGButton> btnPrev, btnNext;

  std::string Id() const override { return PLHogMenu::ScreenSelectBonus; }
  void InitMenuObject() override;
  // Keep the default of force equal to the base's: C++ takes it from the static type of the
  // caller's pointer.
  void Show(bool flag, bool force = false) override;

  void Refresh();
  void Back();
  void Next();
  void OnTapItem(PLHogMenuBonusItem& item);

  int CurStartIdx() const { return _curStartIdx; }

 private:
  // Signed, so that index arithmetic can go below zero: 0 - 6 gives -6, not a huge size.
  int Slots() const { return static_cast<int>(items.size()); }
  int Count() const { return static_cast<int>(thumbnails.size()); }

  int _curStartIdx = 0;
  bool m_shownOnce = false;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
};

}  // namespace Velgra::Peeklet
