// The browser's fetch (emscripten_fetch) behind HttpClient. The browser follows redirects and
// inflates compressed bodies itself; the limits are applied here from its progress events: the
// whole-request and stall limits and the connect limit (no answer at all) on the frame's poll, the
// body cap as soon as the announced or received size passes it and again on the whole body.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"

namespace platform {

// emscripten_fetch_close does not stop the browser's request, whose later events would write into
// the freed fetch; abort it first (its abort event has no handler).
EM_JS(void, peeklet_abort_fetch, (unsigned id), {
  var xhr = Fetch.xhrs[id - 1];
  if (xhr) xhr.abort();
});

// node has no XMLHttpRequest, which emscripten_fetch needs
EM_JS(int, peeklet_can_fetch, (), { return typeof XMLHttpRequest != 'undefined'; });

namespace {

struct FetchTransfer : HttpTransfer {
  emscripten_fetch_t* fetch = nullptr;
  bool finished = false;  // the browser's request ended (success or error)
  bool answered = false;  // headers or bytes arrived
  bool overflow = false;
  bool outOfMemory = false;
  unsigned short status = 0;
};

double Now() { return emscripten_get_now() / 1000.0; }

FetchTransfer* Of(emscripten_fetch_t* f) { return static_cast<FetchTransfer*>(f->userData); }

void Close(FetchTransfer& t) {
  if (!t.fetch) return;
  t.fetch->userData = nullptr;
  if (t.fetch->readyState != 4) peeklet_abort_fetch(t.fetch->id);
  emscripten_fetch_close(t.fetch);
  t.fetch = nullptr;
}

// Success and error both end here: the body (also an error page's) is kept within the cap.
void Ended(emscripten_fetch_t* f) {
  FetchTransfer* t = Of(f);
  if (!t) return;  // closed by an abort
  t->finished = true;
  t->status = f->status;
  t->lastActivity = Now();
  const std::size_t n = static_cast<std::size_t>(f->numBytes);
  if (n > t->limits.maxBodyBytes) {
    t->overflow = true;
  } else if (n > 0 && f->data) {
    try {
      t->response.body.assign(f->data, n);
    } catch (const std::bad_alloc&) {
      t->outOfMemory = true;
    }
  }
  Close(*t);
}

void Progress(emscripten_fetch_t* f) {
  FetchTransfer* t = Of(f);
  if (!t) return;
  t->answered = true;
  t->lastActivity = Now();
  const std::uint64_t seen = std::max<std::uint64_t>(f->dataOffset + f->numBytes, f->totalBytes);
  if (seen > t->limits.maxBodyBytes) t->overflow = true;
}

void StateChanged(emscripten_fetch_t* f) {
  FetchTransfer* t = Of(f);
  if (!t || f->readyState < 2) return;  // 2: headers received
  t->answered = true;
  t->lastActivity = Now();
}

std::string Seconds(float s) { return fmt::format("{:g} s", s); }

}  // namespace

HttpClient::HttpClient(HttpLimits limits) : m_limits(limits) {}

HttpClient::~HttpClient() {
  for (auto& base : m_active) {
    auto& t = static_cast<FetchTransfer&>(*base);
    Close(t);
    t.client = nullptr;
    t.response.result = HttpResult::ConnectionError;
    t.response.error = "the HTTP client shut down";
  }
  m_active.clear();
}

HttpRequest HttpClient::Start(std::string url, bool picture, const HttpLimits& limits) {
  auto t = std::make_shared<FetchTransfer>();
  t->picture = picture;
  t->limits = limits;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    t->response.result = HttpResult::ProtocolError;
    t->response.error = "only http and https URLs are fetched";
    return HttpRequest(t);
  }
  if (!peeklet_can_fetch()) {
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "no HTTP here: this JavaScript host has no XMLHttpRequest";
    return HttpRequest(t);
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = Ended;
  attr.onerror = Ended;
  attr.onprogress = Progress;
  attr.onreadystatechange = StateChanged;
  attr.userData = t.get();
  // the whole-request limit is applied on the poll, with the same text as the desktop's
  t->started = t->lastActivity = Now();
  t->fetch = emscripten_fetch(&attr, url.c_str());
  if (!t->fetch) {
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "cannot start a transfer";
    return HttpRequest(t);
  }
  t->client = this;
  m_active.push_back(t);
  return HttpRequest(t);
}

void HttpClient::Remove(HttpTransfer& base) {
  auto& t = static_cast<FetchTransfer&>(base);
  Close(t);
  t.client = nullptr;
  std::erase_if(m_active, [&](const auto& p) { return p.get() == &t; });
}

// The browser runs transfers between frames; nothing to wait for here.
void HttpClient::WaitForActivity(double) {}

void HttpClient::Poll() {
  m_lastPollBytes = 0;
  if (m_active.empty()) return;
  const double now = Now();
  std::vector<std::shared_ptr<HttpTransfer>> active = m_active;
  for (auto& t : active) {
    if (t->client != this) continue;
    m_lastPollBytes += t->response.body.size();
    Advance(*t, now);
  }
}

void HttpClient::Advance(HttpTransfer& base, double now) {
  auto& t = static_cast<FetchTransfer&>(base);
  const HttpLimits& l = t.limits;
  if (t.overflow)
    return Fail(t, HttpResult::DataProcessingError, fmt::format("body larger than {} bytes", l.maxBodyBytes));
  if (t.outOfMemory) return Fail(t, HttpResult::DataProcessingError, "out of memory receiving the body");
  if (t.finished) {
    t.response.status = t.status;
    // status 0: no answer the page may read (refused, unreachable, dropped, or no CORS header);
    // the browser does not say which
    if (t.status == 0 || t.status == static_cast<unsigned short>(-1))
      return Fail(t, HttpResult::ConnectionError, "no answer from the server (or one the page may not read)");
    return Complete(t);
  }
  if (l.requestTimeoutSeconds > 0 && now - t.started > l.requestTimeoutSeconds)
    return Fail(t, HttpResult::TimedOut,
                fmt::format("timed out: the request took longer than {}", Seconds(l.requestTimeoutSeconds)));
  if (!t.answered && l.connectTimeoutSeconds > 0 && now - t.started > l.connectTimeoutSeconds)
    return Fail(t, HttpResult::TimedOut,
                fmt::format("timed out: no answer within {}", Seconds(l.connectTimeoutSeconds)));
  if (t.answered && l.stallSeconds > 0 && now - t.lastActivity > l.stallSeconds)
    return Fail(t, HttpResult::Stalled, fmt::format("stalled: no data for {}", Seconds(l.stallSeconds)));
}

void HttpClient::Fail(HttpTransfer& t, HttpResult result, std::string error) {
  Finish(t, result, std::move(error));
}

void HttpClient::Complete(HttpTransfer& t) { Finish(t); }

}  // namespace platform
