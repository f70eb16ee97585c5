/*
 * Requests do nothing here, and AssetsArrived is true from the start.
 */
#include "platform/res/AssetDelivery.h"

namespace platform {

void RequestPackAssets(std::string_view) {}

void RequestLanguageAssets(std::string_view) {}

bool AssetsArrived() { return true; }

}  // namespace platform
