#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/image/ImageCodec.h"
#include "platform/scene/World.h"

namespace platform {

struct HttpTransfer {
  HttpClient* client = nullptr;
  CURL* easy = nullptr;
  bool picture = false;
  bool overflow = false;
  std::size_t maxBody = 0;
  HttpResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  std::size_t n = size * count;
  if (t->response.body.size() + n > t->maxBody) {
    t->overflow = true;
    return 0;  // makes curl stop with a write error
  }
  t->response.body.append(data, n);
  return n;
}

HttpResult Classify(CURLcode code) {
  switch (code) {
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_BAD_CONTENT_ENCODING:
      return HttpResult::DataProcessingError;
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_HTTP2:
      return HttpResult::ProtocolError;
    default:
      return HttpResult::ConnectionError;
  }
}

}  // namespace

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

// ---- HttpRequest

HttpRequest::HttpRequest(HttpRequest&& o) noexcept : m_transfer(std::move(o.m_transfer)) {}
HttpRequest& HttpRequest::operator=(HttpRequest&& o) noexcept {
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
  m_transfer->response = HttpResponse{r.result, r.status, {}, {}, {}};
  return r;
}

void HttpRequest::Abort() {
  if (!m_transfer) return;
  if (m_transfer->client) m_transfer->client->Remove(*m_transfer);
  m_transfer.reset();
}

// ---- HttpClient

HttpClient::HttpClient(HttpLimits limits) : m_limits(limits) {
  static const bool once = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)once;
  m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& t : m_active) {
    curl_multi_remove_handle(Multi(m_multi), t->easy);
    curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    t->client = nullptr;
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "the HTTP client shut down";
  }
  m_active.clear();
  if (m_multi) curl_multi_cleanup(Multi(m_multi));
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

HttpRequest HttpClient::Get(std::string url) { return Start(std::move(url), false); }
HttpRequest HttpClient::GetPicture(std::string url) { return Start(std::move(url), true); }

HttpRequest HttpClient::Start(std::string url, bool picture) {
  auto t = std::make_shared<HttpTransfer>();
  t->picture = picture;
  t->maxBody = m_limits.maxBodyBytes;
  t->easy = curl_easy_init();
  if (!t->easy || !m_multi) {
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "cannot start a transfer";
    if (t->easy) curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    return HttpRequest(t);
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(m_limits.maxRedirects));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.connectTimeoutSeconds * 1000));
  if (m_limits.requestTimeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.requestTimeoutSeconds * 1000));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Peeklet");
  if (curl_multi_add_handle(Multi(m_multi), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    t->easy = nullptr;
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "cannot start a transfer";
    return HttpRequest(t);
  }
  t->client = this;
  m_active.push_back(t);
  return HttpRequest(t);
}

void HttpClient::Remove(HttpTransfer& t) {
  if (t.easy) {
    curl_multi_remove_handle(Multi(m_multi), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  t.client = nullptr;
  std::erase_if(m_active, [&](const auto& p) { return p.get() == &t; });
}

void HttpClient::PollForFrame() {
  World* w = World::Current();
  if (w) {
    if (w == m_lastWorld && w->FrameCount() == m_lastFrame) return;
    m_lastWorld = w;
    m_lastFrame = w->FrameCount();
  }
  Poll();
}

void HttpClient::Poll() {
  if (!m_multi || m_active.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(m_multi), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(m_multi), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpTransfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (t) Finish(*t, msg->data.result);
  }
}

void HttpClient::Finish(HttpTransfer& t, int curlCode) {
  HttpResponse& r = t.response;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  auto code = static_cast<CURLcode>(curlCode);
  if (code != CURLE_OK) {
    r.result = Classify(code);
    if (t.overflow || code == CURLE_FILESIZE_EXCEEDED)
      r.error = fmt::format("body larger than {} bytes", t.maxBody);
    else
      r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
  } else if (status >= 400) {
    r.result = HttpResult::ProtocolError;
    r.error = fmt::format("HTTP {}", status);
  } else {
    r.result = HttpResult::Success;
    if (t.picture && status >= 200 && status < 300 && !r.body.empty()) {
      std::string error;
      r.picture = DecodePicture(
          std::span(reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size()), &error);
      if (!r.picture) {
        r.result = HttpResult::DataProcessingError;
        r.error = "picture does not decode: " + error;
      }
    }
  }
  if (r.result == HttpResult::ConnectionError || r.result == HttpResult::DataProcessingError) r.body.clear();
  Remove(t);
}

}  // namespace platform
