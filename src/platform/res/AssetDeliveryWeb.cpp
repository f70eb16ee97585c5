#include <emscripten/emscripten.h>

#include <string>

#include "platform/res/AssetDelivery.h"

namespace platform {

// pre.js fetches the packages and counts those still on their way (a page without it has every
// resource in place)
EM_JS(void, peeklet_request_pack, (const char* pack), {
  if (Module.peekletRequestPack) Module.peekletRequestPack(UTF8ToString(pack));
});
EM_JS(void, peeklet_request_language, (const char* lang), {
  if (Module.peekletRequestLanguage) Module.peekletRequestLanguage(UTF8ToString(lang));
});
EM_JS(int, peeklet_assets_pending, (),
      { return Module.peekletAssetsPending ? Module.peekletAssetsPending() | 0 : 0; });

void RequestPackAssets(std::string_view pack) { peeklet_request_pack(std::string(pack).c_str()); }

void RequestLanguageAssets(std::string_view lang) { peeklet_request_language(std::string(lang).c_str()); }

bool AssetsArrived() { return peeklet_assets_pending() == 0; }

}  // namespace platform
