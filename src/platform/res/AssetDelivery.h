#pragma once
// Whether the built-in resources asked for are on this device yet. The browser build loads what the
// first screen needs before the game starts, the resources every pack shares right after, a pack's
// own pictures when the pack is opened and a language's voices when it is spoken
// (AssetDeliveryWeb.cpp); a scene change waits for them behind the scene loader's curtain. On the desktop
// they are always there.
#include <string_view>

namespace platform {

// Asks for a pack's own resources; nothing when they are there or on their way, or when the pack
// has none built in (a downloaded pack).
void RequestPackAssets(std::string_view pack);
// Asks for a language's own resources (its spoken clips); nothing when they are there or on their
// way, or when the language has none of its own.
void RequestLanguageAssets(std::string_view lang);
// Whether every resource asked for so far (and the shared ones) has arrived, or has failed for good.
bool AssetsArrived();

}  // namespace platform
