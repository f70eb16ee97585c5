/*
 * Settles the store flags once, at construction; a missing billing mode leaves both false.
 */
#include "util/PlatformChecker.h"

#include "platform/os/PlatformInfo.h"

namespace Kibero {

PlatformChecker::PlatformChecker() {
  const auto& info = platform::PlatformInfo::Get();
  m_isIos = info.IsIos();
  if (m_isIos) return;
  if (info.billingMode) m_isGoogle = info.billingMode->find("GooglePlay") != std::string::npos;
}

}  // namespace Kibero
