#include <emscripten/emscripten.h>

#include "platform/res/AssetDelivery.h"

namespace platform {

// pre.js counts the asset packages still on their way
EM_JS(int, peeklet_assets_pending, (), { return Module.peekletAssetsPending | 0; });

bool AssetsArrived() { return peeklet_assets_pending() == 0; }

}  // namespace platform
