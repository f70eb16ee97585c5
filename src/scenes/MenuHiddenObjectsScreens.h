#pragma once
// The three screens of the level menu, each built under the screens' root.
namespace platform {
class GameObject;
}
namespace Velgra::Peeklet {
class PLHogMenu;
}

namespace scenes::menu_hog {

// "select_hog": the scrolling list of scene packs, with the bonus game at its end.
void SelectHogScreen(platform::GameObject* screens, Velgra::Peeklet::PLHogMenu* menu);
// "select_gameplay": the shown level's picture and banner, Prev / Next, and a card per gameplay mode.
void SelectGameplayScreen(platform::GameObject* screens, Velgra::Peeklet::PLHogMenu* menu);
// "select_bonus": a page of bonus levels with Prev / Next.
void SelectBonusScreen(platform::GameObject* screens, Velgra::Peeklet::PLHogMenu* menu);

}  // namespace scenes::menu_hog
