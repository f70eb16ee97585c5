/*
 * Records each link asked for, then decides whether it goes out: a live gate pass comes first,
 * then the scheme check, then record-only mode, and last the opener. The passes, the request list
 * and the settings share one state object that lasts for the whole run. GatePass only counts
 * itself in and out of that state, and Open reads the count.
 */
#include "platform/os/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/base/Log.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/StoreWebPage.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

struct OpenerState {
  // A browser has no store apps: there a store link opens the store's web page, in a new tab.
  UrlOpener::Opener opener = [](const std::string& url) {
    // Read at each opening, so a platform set later by --platform counts too.
    const bool web = PlatformInfo::Get().platform == RuntimePlatform::Web;
    return SDL_OpenURL(web ? StoreWebPage(url).c_str() : url.c_str()) == 0;
  };
  std::vector<UrlOpener::Request> requests;
  bool recordOnly = false;
  // A count rather than a flag, so that passes may overlap: the gate stays open until the last one
  // is destroyed.
  int livePasses = 0;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

std::string ActiveSceneName() {
  World* world = World::Current();
  return world ? world->ActiveScene().name : std::string();
}

}  // namespace

UrlOpener::GatePass::GatePass() { ++State().livePasses; }
UrlOpener::GatePass::~GatePass() { --State().livePasses; }

bool UrlOpener::IsAllowed(std::string_view url) {
  static constexpr std::array<std::string_view, 6> kSchemes = {"http", "https",     "market",
                                                               "amzn", "itms-apps", "itms-appss"};
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || url.size() == colon + 1) return false;
  // Spaces and control characters refuse the whole link. The cast keeps bytes from 0x80 up, as in
  // UTF-8 text, from comparing as negative where char is signed.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

bool UrlOpener::Open(std::string_view url, const GatePass&) {
  OpenerState& state = State();
  // Added before the checks, so refused links are listed too, with opened left false.
  Request& request = state.requests.emplace_back();
  request.url = std::string(url);
  request.scene = ActiveSceneName();
  request.throughGate = state.livePasses > 0;
  if (!request.throughGate) {
    Log::Warningf("refused to open link '{}': no grown-up answered the gate", url);
    return false;
  }
  if (!IsAllowed(url)) {
    Log::Warningf("refused to open link '{}'", url);
    return false;
  }
  // Comes after both checks, so a script sees the same refusals as a player would.
  if (state.recordOnly) {
    Log::Infof("link '{}' recorded, not opened", url);
    request.opened = true;
    return true;
  }
  // An empty opener counts as a failure to open.
  request.opened = state.opener && state.opener(request.url);
  if (!request.opened) Log::Warningf("could not open link '{}': {}", url, SDL_GetError());
  return request.opened;
}

const std::vector<UrlOpener::Request>& UrlOpener::Requests() { return State().requests; }
void UrlOpener::ClearRequests() { State().requests.clear(); }
void UrlOpener::SetRecordOnly(bool recordOnly) { State().recordOnly = recordOnly; }
bool UrlOpener::RecordOnly() { return State().recordOnly; }

// Hands back the old opener so that a caller can restore it afterwards.
UrlOpener::Opener UrlOpener::SetOpener(Opener opener) {
  return std::exchange(State().opener, std::move(opener));
}

}  // namespace platform
