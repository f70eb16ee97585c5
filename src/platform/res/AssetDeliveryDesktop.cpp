#include "platform/res/AssetDelivery.h"

namespace platform {

bool AssetsArrived() { return true; }

}  // namespace platform
