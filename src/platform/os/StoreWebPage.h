#pragma once
// The store's web page for a store link (market:, amzn:, itms-apps:, itms-appss:), for a device
// with no store app: the browser build opens links through it. Any other link comes back as it is.
#include <string>
#include <string_view>

namespace platform {

std::string StoreWebPage(std::string_view url);

}  // namespace platform
