#pragma once
// Whether every built-in resource is on this device yet. The browser build loads what the first
// screen needs before the game starts and the rest (the packs' pictures and sounds) right after
// (AssetDeliveryWeb.cpp); a scene change waits for them behind the scene loader's curtain. On the
// desktop they are always there.
namespace platform {

bool AssetsArrived();

}  // namespace platform
