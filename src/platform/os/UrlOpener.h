#pragma once
// Opens a link in the system browser or store. Links leave the app only through the parental
// gate: Open needs a GatePass, which only the gate's correct-answer handler can create. Only
// http, https and store schemes (market, amzn, itms-apps, itms-appss) are opened; anything else
// is refused and logged. Every request is recorded, in order, with the scene it came from.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velgra::Peeklet {
class PLParentalSystem;
}

namespace platform {

class UrlOpener {
 public:
  // Proof that a grown-up has just answered the gate. Lives on the stack of the gate's
  // correct-answer handler: it cannot be copied, moved or made anywhere else.
  class GatePass {
   public:
    GatePass(const GatePass&) = delete;
    GatePass& operator=(const GatePass&) = delete;
    ~GatePass();

   private:
    GatePass();
    friend class Velgra::Peeklet::PLParentalSystem;
  };

  struct Request {
    std::string url;
    std::string scene;         // the active scene when the link was asked for
    bool throughGate = false;  // a gate pass was live when it was asked for
    bool opened = false;       // allowed and handed to the system (or recorded only)
  };

  using Opener = std::function<bool(const std::string& url)>;

  static bool IsAllowed(std::string_view url);
  // Returns whether the link was handed to the system.
  static bool Open(std::string_view url, const GatePass& pass);

  // Every link asked for since the start (or the last ClearRequests), oldest first.
  static const std::vector<Request>& Requests();
  static void ClearRequests();
  // Record only: allowed links count as opened but no browser starts (automation, tests).
  static void SetRecordOnly(bool recordOnly);
  static bool RecordOnly();
  // Replaces how allowed links are opened (SDL_OpenURL by default). Returns the previous opener.
  static Opener SetOpener(Opener opener);
};

}  // namespace platform
