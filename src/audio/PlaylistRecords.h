#pragma once
// The playlists data file ("data/playlists"): a list of BgmsData records.
#include <string_view>
#include <vector>

#include "audio/KBgmManager.h"
#include "platform/json/JsonRecord.h"

namespace Kibero::Audio {

PEEKLET_JSON_RECORD(KBgmManager::BgmData, name, loopCount)
PEEKLET_JSON_RECORD(KBgmManager::BgmsData, isGlobal, sceneName, bgms)

// The playlists of a text resource; empty, with a log line, when it is missing or does not parse.
std::vector<KBgmManager::BgmsData> LoadPlaylists(std::string_view resource);

}  // namespace Kibero::Audio
