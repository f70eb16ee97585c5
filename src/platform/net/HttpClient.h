#pragma once
// HTTP GET polled from the frame loop, no threads: libcurl's multi interface on the desktop
// (HttpClientDesktop.cpp), the browser's fetch in the web build (HttpClientWeb.cpp), with the same
// results, limits and checks.
//
//   Routine Fetch(std::string url) {
//     HttpRequest req = HttpClient::Default().Get(url);
//     const HttpResponse& r = co_await req;      // resumes on a later frame
//     if (r.result == HttpResult::Success && r.status == 200) Use(r.body);
//   }
//
// Destroying an HttpRequest aborts its transfer, so a request dies with the routine (and the
// component) that owns it. Only http and https URLs are fetched, redirects included.
//
// Every request ends: a whole-request time-out and a stall limit (no bytes for a while) apply to
// each one, with phone defaults in HttpLimits and per-request overrides (Get(url, limits)). A poll
// does a bounded amount of work: each transfer receives and inflates at most a slice per poll, so
// a frame never blocks long on the network however fast or compressible the body is.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

namespace platform {

enum class HttpResult {
  InProgress,
  Success,              // a response arrived (any status below 400)
  ConnectionError,      // no connection, DNS failure, connection dropped mid-body
  ProtocolError,        // the server answered with an error status (>= 400) or spoke bad HTTP
  DataProcessingError,  // body over the size limit, a body that does not inflate, or not a picture
  TimedOut,             // the connection or the whole request took longer than its limit
  Stalled,              // no bytes arrived for longer than the stall limit
};

const char* ToString(HttpResult result);

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  long status = 0;    // 0 when no response arrived
  std::string error;  // empty on success
  std::string body;

  bool Done() const { return result != HttpResult::InProgress; }
};

// Limits of one request; 0 turns a time limit off. The defaults suit a phone on a slow network.
struct HttpLimits {
  float connectTimeoutSeconds = 15.0f;
  float requestTimeoutSeconds = 30.0f;             // the whole request, from sending to the last byte
  float stallSeconds = 10.0f;                      // longest time without a received byte
  std::size_t maxBodyBytes = 32u * 1024u * 1024u;  // after inflating
  int maxRedirects = 5;
  std::size_t receiveBytesPerPoll = 256u * 1024u;   // raw bytes taken from the network per poll
  std::size_t inflateBytesPerPoll = 1024u * 1024u;  // body bytes inflated per poll
};

class HttpClient;
struct HttpTransfer;

class HttpRequest {
 public:
  HttpRequest() = default;
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  bool Valid() const { return static_cast<bool>(m_transfer); }
  // Polls the client (at most once per frame of the live world) and tells whether it finished.
  bool Done() const;
  const HttpResponse& Response() const;
  // Moves the response out (the request then reads as empty).
  HttpResponse TakeResponse();
  void Abort();

  template <bool Move>
  struct Awaiter : PolledAwaiter<Awaiter<Move>> {
    HttpRequest* request;
    bool Ready() const { return request->Done(); }
    auto await_resume() const {
      if constexpr (Move)
        return request->TakeResponse();
      else
        return std::cref(request->Response());
    }
  };
  // `co_await req` gives a const reference to the response; `co_await client.Get(url)` a copy.
  Awaiter<false> operator co_await() & { return {{}, this}; }
  Awaiter<true> operator co_await() && { return {{}, this}; }

 private:
  friend class HttpClient;
  explicit HttpRequest(std::shared_ptr<HttpTransfer> t) : m_transfer(std::move(t)) {}
  std::shared_ptr<HttpTransfer> m_transfer;
};

class HttpClient {
 public:
  explicit HttpClient(HttpLimits limits = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The game's client.
  static HttpClient& Default();

  const HttpLimits& Limits() const { return m_limits; }
  void SetLimits(const HttpLimits& limits) { m_limits = limits; }

  HttpRequest Get(std::string url);
  HttpRequest Get(std::string url, const HttpLimits& limits);
  // Like Get, but a body that is not a PNG or JPEG within the picture limits (ProbePicture) is a
  // DataProcessingError; a false signature or an oversized header ends the transfer as soon as it
  // arrives. The body is not decoded here: the caller decodes it once (DecodePicture).
  HttpRequest GetPicture(std::string url);
  HttpRequest GetPicture(std::string url, const HttpLimits& limits);

  // Advances every transfer and completes the finished ones. Requests poll through
  // PollForFrame, which polls at most once per frame of World::Current().
  void Poll();
  void PollForFrame();
  // Waits up to maxSeconds for network activity while transfers are in flight (returns at once
  // without any, or as soon as bytes arrive). Headless frames are not paced by a display; this
  // gives the network about the time a real frame would.
  void WaitForActivity(double maxSeconds);
  std::size_t ActiveCount() const { return m_active.size(); }
  // Bytes received plus bytes inflated by the last poll, over all transfers: at most about
  // receiveBytesPerPoll + inflateBytesPerPoll per transfer.
  std::size_t LastPollBytes() const { return m_lastPollBytes; }

 private:
  friend class HttpRequest;
  HttpRequest Start(std::string url, bool picture, const HttpLimits& limits);
  void Remove(HttpTransfer& t);
  // Inflates and checks what arrived, applies the time limits and completes a finished transfer.
  void Advance(HttpTransfer& t, double now);
  void Fail(HttpTransfer& t, HttpResult result, std::string error);
  void Complete(HttpTransfer& t);
  // Shared by the backends: ends a transfer with a failure, or with its whole response (the status
  // gives the result, a picture is probed).
  void Finish(HttpTransfer& t, HttpResult result, std::string error);
  void Finish(HttpTransfer& t);

  HttpLimits m_limits;
  void* m_multi = nullptr;    // curl's multi handle (desktop)
  void* m_headers = nullptr;  // the request headers every transfer sends (desktop)
  std::vector<std::shared_ptr<HttpTransfer>> m_active;
  std::size_t m_lastPollBytes = 0;
  std::uint64_t m_lastFrame = 0;
  const void* m_lastWorld = nullptr;
};

}  // namespace platform
