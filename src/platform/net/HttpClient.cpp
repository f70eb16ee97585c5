/*
 * Owns requests, paces polling and settles the verdict on a finished response, without touching a
 * network library itself. Asking a request whether it is done drives the whole client: Done polls
 * through PollForFrame, and a transfer that ends passes through one of the Finish overloads, which
 * sets the result and then detaches it. Request and client share the transfer, so its response
 * stays readable after the client has let go of it.
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

#include "platform/image/PictureProbe.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/World.h"

namespace platform {

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress:
      return "InProgress";
    case HttpResult::Success:
      return "Success";
    case HttpResult::ConnectionError:
      return "ConnectionError";
    case HttpResult::ProtocolError:
      return "ProtocolError";
    case HttpResult::DataProcessingError:
      return "DataProcessingError";
    case HttpResult::TimedOut:
      return "TimedOut";
    case HttpResult::Stalled:
      return "Stalled";
  }
  return "?";
}

// ---- HttpRequest

HttpRequest::HttpRequest(HttpRequest&& o) noexcept : m_transfer(std::move(o.m_transfer)) {}
HttpRequest& HttpRequest::operator=(HttpRequest&& o) noexcept {
  // Without this check a self-assignment would abort the request's own transfer.
  if (this != &o) {
    Abort();
    m_transfer = std::move(o.m_transfer);
  }
  return *this;
}
HttpRequest::~HttpRequest() { Abort(); }

bool HttpRequest::Done() const {
  if (!m_transfer) return true;
  if (!m_transfer->response.Done() && m_transfer->client) m_transfer->client->PollForFrame();
  return m_transfer->response.Done();
}

const HttpResponse& HttpRequest::Response() const {
  static const HttpResponse empty;
  return m_transfer ? m_transfer->response : empty;
}

HttpResponse HttpRequest::TakeResponse() {
  if (!m_transfer) return {};
  HttpResponse r = std::move(m_transfer->response);
  // Result and status stay behind, so Done answers as before; only the error text and the body
  // leave.
  m_transfer->response = HttpResponse{r.result, r.status, {}, {}};
  return r;
}

void HttpRequest::Abort() {
  if (!m_transfer) return;
  if (m_transfer->client) m_transfer->client->Remove(*m_transfer);
  m_transfer.reset();
}

// ---- HttpClient

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

HttpRequest HttpClient::Get(std::string url) { return Start(std::move(url), false, m_limits); }
HttpRequest HttpClient::Get(std::string url, const HttpLimits& limits) {
  return Start(std::move(url), false, limits);
}
HttpRequest HttpClient::GetPicture(std::string url) { return Start(std::move(url), true, m_limits); }
HttpRequest HttpClient::GetPicture(std::string url, const HttpLimits& limits) {
  return Start(std::move(url), true, limits);
}

void HttpClient::PollForFrame() {
  World* w = World::Current();
  if (w) {
    // A second request asking in the same frame stops here. With no live world there is no frame
    // to count, so each call polls.
    if (w == m_lastWorld && w->FrameCount() == m_lastFrame) return;
    m_lastWorld = w;
    m_lastFrame = w->FrameCount();
  }
  Poll();
}

void HttpClient::Finish(HttpTransfer& t, HttpResult result, std::string error) {
  t.response.result = result;
  t.response.error = std::move(error);
  // A protocol error keeps whatever body arrived. Swapping with an empty string gives the buffer
  // back, where clear would keep its capacity.
  if (result != HttpResult::ProtocolError) std::string().swap(t.response.body);
  Remove(t);
}

void HttpClient::Finish(HttpTransfer& t) {
  HttpResponse& r = t.response;
  const long status = r.status;
  if (status >= 400) {
    r.result = HttpResult::ProtocolError;
    r.error = fmt::format("HTTP {}", status);
  } else {
    r.result = HttpResult::Success;
    std::string why;
    // An empty body, or a status such as 304, skips the probe and stays a Success.
    if (t.picture && status >= 200 && status < 300 && !r.body.empty() &&
        !ProbePicture(BodyBytes(r.body), &why)) {
      r.result = HttpResult::DataProcessingError;
      r.error = "not a picture the game decodes: " + why;
      std::string().swap(r.body);
    }
  }
  Remove(t);
}

}  // namespace platform
