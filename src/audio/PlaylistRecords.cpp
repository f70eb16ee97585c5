/*
 * Turns a JSON text resource into music playlists; a missing resource logs a warning and a parse
 * failure logs an error, and both return the same empty list as a file holding no playlists.
 */
#include "audio/PlaylistRecords.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/json/JsonText.h"
#include "platform/res/Resources.h"

namespace Kibero::Audio {

std::vector<KBgmManager::BgmsData> LoadPlaylists(std::string_view resource) {
  auto text = platform::Resources::LoadText(resource);
  if (!text) {
    platform::Log::Warningf("no playlists '{}'", resource);
    return {};
  }
  std::string error;
  auto playlists = platform::ParseRecord<std::vector<KBgmManager::BgmsData>>(*text, &error);
  if (!playlists) {
    platform::Log::Errorf("playlists '{}' do not parse: {}", resource, error);
    return {};
  }
  return std::move(*playlists);
}

}  // namespace Kibero::Audio
