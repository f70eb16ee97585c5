/*
 * Runs transfers on curl's multi interface, driven by Poll. Start configures an easy handle whose
 * callbacks, ReadHeader and WriteBody, fill the transfer while curl runs. Poll then collects
 * curl's completion messages and calls Advance, which inflates a slice, checks pictures and time
 * limits, and ends the transfer through Fail or Complete. Both lead to Remove, which releases the
 * handle. Per-poll counters and the paused flag tie receiving to inflating, so Poll resets them
 * before it lets curl run.
 */
#include <curl/curl.h>
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>

#include "platform/image/PictureProbe.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/World.h"

namespace platform {

// A transfer on curl's multi interface.
struct CurlTransfer : HttpTransfer {
  // Set while the transfer is registered with the client; Remove and the client's destructor clean
  // it up and null it, so a null handle marks a transfer curl no longer knows.
  CURL* easy = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Both counters cover one poll: they enforce the slices and are summed into m_lastPollBytes.
  std::size_t receivedThisPoll = 0;
  std::size_t inflatedThisPoll = 0;
  // Set when WriteBody refuses bytes because the slice is used up; Poll clears it when receiving
  // may go on.
  bool paused = false;
  bool overflow = false;
  bool failedInCallback = false;

  // Content-Encoding of the current response: raw bytes wait in `raw` and are inflated in slices.
  bool compressed = false;
  // The end marker of the compressed stream was seen. If curl finishes without it, the body was
  // cut short.
  bool inflateEnded = false;
  std::string unsupportedEncoding;
  std::string raw;
  // Bytes before this offset in raw are already inflated, so the backlog is raw.size() - rawUsed.
  std::size_t rawUsed = 0;
  z_stream zs{};
  bool zsOpen = false;

  // Curl has nothing more to deliver, but raw may still hold bytes that take further polls to
  // inflate.
  bool curlDone = false;
  CURLcode curlCode = CURLE_OK;

  ~CurlTransfer() override {
    if (zsOpen) inflateEnd(&zs);
  }
};

namespace {

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

// Seconds on a steady clock, so changing the system time cannot trigger or delay a time-out. Only
// differences between two readings mean anything.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// Headers of each response (redirects included): the status line resets what the previous one set.
std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlTransfer*>(user);
  const std::size_t n = size * count;
  // Curl's header data is not null-terminated, hence the view with an explicit length.
  std::string_view line(data, n);
  // Headers count as activity too, so a chain of redirects does not look like a stall.
  t->lastActivity = Now();
  if (line.rfind("HTTP/", 0) == 0) {
    t->compressed = false;
    t->unsupportedEncoding.clear();
    return n;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return n;
  if (Lower(std::string(line.substr(0, colon))) != "content-encoding") return n;
  // one coding is inflated; anything else (or a body compressed twice) is refused
  std::string_view list = line.substr(colon + 1);
  while (!list.empty()) {
    // For "gzip, gzip" the first value sets compressed and the second is recorded as "applied
    // twice". For "br" the name itself is recorded. Advance turns either into a failure.
    const auto comma = list.find(',');
    const std::string value = Lower(Trim(list.substr(0, comma)));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (value.empty() || value == "identity") continue;
    if ((value == "gzip" || value == "x-gzip" || value == "deflate") && !t->compressed) {
      t->compressed = true;
    } else if (t->unsupportedEncoding.empty()) {
      t->unsupportedEncoding =
          t->compressed && value.find("gzip") != std::string::npos ? "applied twice" : value;
    }
  }
  return n;
}

// Room for `more` bytes. Past the first MiB the whole limit is reserved at once: the pages are only
// touched as bytes arrive, whereas doubling would copy and fault in many MiB within one poll.
void MakeRoom(std::string& s, std::size_t more, std::size_t limit) {
  // With a 32 MiB limit, a need of 600 KiB on a 512 KiB buffer reserves 1 MiB by doubling, while a
  // need of 1.5 MiB reserves the full 32 MiB.
  const std::size_t need = s.size() + more;
  if (need <= s.capacity()) return;
  s.reserve(need > (1u << 20) ? std::max(need, limit) : std::max(need, s.capacity() * 2));
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlTransfer*>(user);
  const std::size_t n = size * count;
  // The test comes before the chunk is counted, so a poll can exceed its slice by part of one
  // chunk. Nothing may be stored on this path, because the same bytes come again.
  if (t->receivedThisPoll >= t->limits.receiveBytesPerPoll) {
    t->paused = true;
    return CURL_WRITEFUNC_PAUSE;  // curl keeps these bytes and hands them over again after unpausing
  }
  try {
    std::string& sink = t->compressed ? t->raw : t->response.body;
    // This bounds the bytes as received; for a compressed body InflateSlice applies the same limit
    // again to the inflated size.
    if (sink.size() + n > t->limits.maxBodyBytes) {
      t->overflow = true;
      return 0;  // makes curl stop with a write error
    }
    MakeRoom(sink, n, t->limits.maxBodyBytes);
    sink.append(data, n);
  } catch (const std::bad_alloc&) {
    // The exception must not travel through curl's C code, so it becomes a flag and a short count,
    // which curl reports as a write error.
    t->failedInCallback = true;
    return 0;
  }
  t->receivedThisPoll += n;
  t->lastActivity = Now();
  return n;
}

// Sorts curl's failure codes into the results callers see. A write error means WriteBody refused
// the data, so it counts as a processing failure; codes not listed are taken as connection
// trouble.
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
    case CURLE_OPERATION_TIMEDOUT:
      return HttpResult::TimedOut;
    default:
      return HttpResult::ConnectionError;
  }
}

std::string Seconds(float s) { return fmt::format("{:g} s", s); }

// Inflates at most budget body bytes from t.raw; false with an error text when the body is bad.
bool InflateSlice(CurlTransfer& t, std::size_t budget, std::string& error) {
  if (t.inflateEnded) {
    t.rawUsed = t.raw.size();  // bytes after the end of the stream are ignored
    return true;
  }
  // The stream is opened on the first slice and kept across polls, since inflating resumes where
  // the last slice stopped.
  if (!t.zsOpen) {
    if (inflateInit2(&t.zs, 15 + 32) != Z_OK) {  // gzip or zlib, detected from the header
      error = "cannot inflate the body";
      return false;
    }
    t.zsOpen = true;
  }
  unsigned char out[64 * 1024];
  std::size_t produced = 0;
  while (produced < budget && t.rawUsed < t.raw.size()) {
    // The input pointer is set anew each round because raw may have been reallocated or shifted
    // since the last call.
    t.zs.next_in = reinterpret_cast<Bytef*>(t.raw.data() + t.rawUsed);
    t.zs.avail_in = static_cast<uInt>(std::min<std::size_t>(t.raw.size() - t.rawUsed, 1u << 20));
    t.zs.next_out = out;
    // Capping the output at what is left of the budget keeps a highly compressible body from
    // exceeding its slice: with 10 KiB left, at most 10 KiB come out.
    t.zs.avail_out = static_cast<uInt>(std::min<std::size_t>(sizeof out, budget - produced));
    const uInt inBefore = t.zs.avail_in;
    const int rc = inflate(&t.zs, Z_NO_FLUSH);
    t.rawUsed += inBefore - t.zs.avail_in;
    const std::size_t got = static_cast<std::size_t>(t.zs.next_out - out);
    // Z_BUF_ERROR only says that no progress was possible with this input and output, so it is not
    // treated as damage.
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      error = "the compressed body does not inflate";
      return false;
    }
    if (t.response.body.size() + got > t.limits.maxBodyBytes) {
      // The error text stays empty here; Advance sees the overflow flag and words the message.
      t.overflow = true;
      return false;
    }
    MakeRoom(t.response.body, got, t.limits.maxBodyBytes);
    t.response.body.append(reinterpret_cast<const char*>(out), got);
    produced += got;
    t.inflatedThisPoll += got;
    if (rc == Z_STREAM_END) {
      t.inflateEnded = true;
      // Marking everything as consumed drops trailing bytes, so they do not count as pending input
      // in Advance.
      t.rawUsed = t.raw.size();
      break;
    }
    if (got == 0 && inBefore == t.zs.avail_in) break;  // needs more input
  }
  // keep the pending raw bytes small: drop what was consumed once it is most of the buffer
  if (t.rawUsed > 0 && t.rawUsed * 2 >= t.raw.size()) {
    // With 100 bytes held, erasing waits until at least 50 are consumed. Erasing after every small
    // step would move the remaining bytes again and again.
    t.raw.erase(0, t.rawUsed);
    t.rawUsed = 0;
  }
  return true;
}

// A PNG's size is known from its first 33 bytes: a false signature or a picture bomb stops early.
bool EarlyPictureCheck(CurlTransfer& t, std::string& error) {
  const std::string& b = t.response.body;
  // With fewer than 33 bytes the check waits for a later poll. A body that ends shorter than that
  // is judged by the probe in Finish.
  if (t.headerChecked || b.size() < 33) return true;
  t.headerChecked = true;
  const PictureFormat format = DetectPictureFormat(BodyBytes(b));
  if (format == PictureFormat::Unknown) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (format == PictureFormat::Png) {
    // signature (8), IHDR length (4) and type (4), then width and height
    auto be32 = [&](std::size_t at) {
      return (std::uint64_t(std::uint8_t(b[at])) << 24) | (std::uint64_t(std::uint8_t(b[at + 1])) << 16) |
             (std::uint64_t(std::uint8_t(b[at + 2])) << 8) | std::uint64_t(std::uint8_t(b[at + 3]));
    };
    const std::uint64_t w = be32(16), h = be32(20);
    // Both factors are below 2^32, so their 64-bit product cannot wrap and slip under the limit.
    if (w * h > DefaultPictureLimits().maxPixels) {
      error = fmt::format("PNG picture of {}x{} is over the limit of {} pixels", w, h,
                          DefaultPictureLimits().maxPixels);
      return false;
    }
  }
  return true;
}

}  // namespace

// ---- HttpClient

HttpClient::HttpClient(HttpLimits limits) : m_limits(limits) {
  // Curl's global setup has to run before any handle is made; the static makes it happen once,
  // however many clients exist.
  static const bool once = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)once;
  m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Requests may outlive the client. Nulling the client pointer keeps their Done and Abort from
  // calling into a destroyed object, and the final result lets a waiting routine resume.
  for (auto& base : m_active) {
    auto* t = static_cast<CurlTransfer*>(base.get());
    if (t->easy) {
      curl_multi_remove_handle(Multi(m_multi), t->easy);
      curl_easy_cleanup(t->easy);
    }
    t->easy = nullptr;
    t->client = nullptr;
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "the HTTP client shut down";
  }
  m_active.clear();
  // The multi handle goes after its easy handles have been removed, and the header list after the
  // transfers that point to it.
  if (m_multi) curl_multi_cleanup(Multi(m_multi));
  if (m_headers) curl_slist_free_all(static_cast<curl_slist*>(m_headers));
}

HttpRequest HttpClient::Start(std::string url, bool picture, const HttpLimits& limits) {
  auto t = std::make_shared<CurlTransfer>();
  t->picture = picture;
  t->limits = limits;
  // A slice of zero would make WriteBody pause on every chunk and InflateSlice produce nothing, so
  // no transfer would advance.
  t->limits.receiveBytesPerPoll = std::max<std::size_t>(t->limits.receiveBytesPerPoll, 1024);
  t->limits.inflateBytesPerPoll = std::max<std::size_t>(t->limits.inflateBytesPerPoll, 1024);
  t->easy = curl_easy_init();
  if (!t->easy || !m_multi) {
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "cannot start a transfer";
    if (t->easy) curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    // The request comes back already finished and was never added to m_active, so callers handle
    // this like any other failure.
    return HttpRequest(t);
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
  // Keeps curl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  if (limits.connectTimeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutSeconds * 1000));
  // Lets curl refuse a body whose announced length is too large before receiving it. The counting
  // in WriteBody covers responses that announce no length.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  // Compressed bodies are asked for but inflated here, in slices, not inside curl.
  curl_easy_setopt(e, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // Curl keeps a pointer to this list instead of copying it, so one list serves the transfers and
  // lives until the client's destructor.
  if (!m_headers) m_headers = curl_slist_append(nullptr, "Accept-Encoding: gzip, deflate");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(m_headers));
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, ReadHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  // Lets Poll get from a completion message, which names only the easy handle, back to the
  // transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Peeklet");
  if (curl_multi_add_handle(Multi(m_multi), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    t->easy = nullptr;
    t->response.result = HttpResult::ConnectionError;
    t->response.error = "cannot start a transfer";
    return HttpRequest(t);
  }
  // Both clocks start here, so time spent connecting counts towards the request and stall limits.
  t->started = t->lastActivity = Now();
  t->client = this;
  m_active.push_back(t);
  return HttpRequest(t);
}

// Detaches a transfer from curl and from the client, whether it finished or was aborted. A second
// call finds no handle and no list entry and changes nothing.
void HttpClient::Remove(HttpTransfer& base) {
  auto& t = static_cast<CurlTransfer&>(base);
  if (t.easy) {
    // Curl requires an easy handle to leave its multi handle before it is cleaned up.
    curl_multi_remove_handle(Multi(m_multi), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  t.client = nullptr;
  // Erasing comes last because the list may hold the final reference, after which t no longer
  // exists.
  std::erase_if(m_active, [&](const auto& p) { return p.get() == &t; });
}

void HttpClient::WaitForActivity(double maxSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!m_multi || m_active.empty() || !(maxSeconds > 0)) return;
  for (const auto& base : m_active) {
    const auto* t = static_cast<const CurlTransfer*>(base.get());
    if (t->curlDone || t->paused) return;  // work is waiting already: no reason to wait
  }
  int events = 0;
  // The wait is capped at one second and given in milliseconds: 0.016 becomes 16, and 5.0 becomes
  // 1000.
  curl_multi_poll(Multi(m_multi), nullptr, 0, static_cast<int>(std::min(maxSeconds, 1.0) * 1000), &events);
}

void HttpClient::Poll() {
  m_lastPollBytes = 0;
  if (!m_multi || m_active.empty()) return;
  // A transfer paused for its slice takes up receiving again, unless inflating lags behind.
  for (auto& base : m_active) {
    auto* t = static_cast<CurlTransfer*>(base.get());
    t->receivedThisPoll = 0;
    t->inflatedThisPoll = 0;
    // With a 256 KiB receive slice, a transfer holding 300 KiB of raw bytes stays paused until
    // inflating brings the backlog below 256 KiB. This bounds the memory a fast sender can fill.
    if (t->paused && !t->curlDone && t->raw.size() - t->rawUsed < t->limits.receiveBytesPerPoll) {
      // Cleared before unpausing, since WriteBody may run inside that call and set it again.
      t->paused = false;
      curl_easy_pause(t->easy, CURLPAUSE_CONT);  // may hand over the held bytes right away
    }
  }
  int running = 0;
  curl_multi_perform(Multi(m_multi), &running);
  int left = 0;
  // Completions are only noted here. Ending a transfer is left to Advance, because its last bytes
  // may still need inflating.
  while (CURLMsg* msg = curl_multi_info_read(Multi(m_multi), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CurlTransfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    t->curlDone = true;
    t->curlCode = msg->data.result;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.status);
  }
  const double now = Now();
  // Advance may complete (and remove) transfers, so walk a copy.
  std::vector<std::shared_ptr<HttpTransfer>> active = m_active;
  for (auto& base : active) {
    auto* t = static_cast<CurlTransfer*>(base.get());
    if (t->client != this) continue;
    try {
      Advance(*t, now);
    } catch (const std::exception& e) {  // out of memory, most likely: this request fails, the frame goes on
      Fail(*t, HttpResult::DataProcessingError,
           std::string("the response could not be handled: ") + e.what());
    }
    // The counters are still readable after the transfer was removed, because the copied list
    // keeps it alive.
    m_lastPollBytes += t->receivedThisPoll + t->inflatedThisPoll;
  }
}

// Takes one transfer a step further after curl has run. The order matters: curl's own failure
// comes first, then refused encodings, inflating, the picture check, completion, and last the time
// limits, so a response that is complete in this poll succeeds even if its time has just run out.
void HttpClient::Advance(HttpTransfer& base, double now) {
  auto& t = static_cast<CurlTransfer&>(base);
  std::string error;
  if (t.curlDone && t.curlCode != CURLE_OK) {
    const HttpResult kind = Classify(t.curlCode);
    // Overflow and lack of memory both reach curl as the same write error, so the flags are
    // consulted before curl's own text.
    if (t.overflow || t.curlCode == CURLE_FILESIZE_EXCEEDED)
      error = fmt::format("body larger than {} bytes", t.limits.maxBodyBytes);
    else if (t.failedInCallback)
      error = "out of memory receiving the body";
    else
      error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(t.curlCode);
    if (kind == HttpResult::TimedOut) error = "timed out: " + error;
    return Fail(t, kind, std::move(error));
  }
  if (!t.unsupportedEncoding.empty())
    return Fail(t, HttpResult::DataProcessingError, "unsupported content encoding " + t.unsupportedEncoding);
  if (t.compressed) {
    bool ok = false;
    try {
      ok = InflateSlice(t, t.limits.inflateBytesPerPoll, error);
    } catch (const std::bad_alloc&) {
      error = "out of memory inflating the body";
    }
    if (!ok) {
      if (t.overflow) error = fmt::format("body larger than {} bytes", t.limits.maxBodyBytes);
      return Fail(t, HttpResult::DataProcessingError, std::move(error));
    }
  }
  if (t.picture && !t.headerChecked) {
    long status = t.response.status;
    // The stored status is filled in only when curl finishes, so a running transfer asks curl
    // directly. Without a 2xx status the body may be an error page and is not checked as a
    // picture.
    if (!t.curlDone) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200 && status < 300 && !EarlyPictureCheck(t, error))
      return Fail(t, HttpResult::DataProcessingError, std::move(error));
  }
  const bool pendingRaw = t.compressed && t.rawUsed < t.raw.size();
  const HttpLimits& l = t.limits;
  // A large compressed body can get here several polls after curl finished, once its last slice is
  // inflated.
  if (t.curlDone && !pendingRaw) {
    // A response that announces gzip but carries no bytes never opened a stream, so it completes
    // with an empty body.
    if (t.compressed && !t.inflateEnded && (t.zsOpen || !t.raw.empty()))
      return Fail(t, HttpResult::DataProcessingError, "the compressed body ends early");
    return Complete(t);
  }
  // No more input can arrive, so a poll that inflates nothing would repeat unchanged until the
  // time-out.
  if (t.curlDone && t.inflatedThisPoll == 0)  // bytes left that inflate no further
    return Fail(t, HttpResult::DataProcessingError, "the compressed body does not inflate");
  // This limit also runs while a fully received body is still being inflated.
  if (l.requestTimeoutSeconds > 0 && now - t.started > l.requestTimeoutSeconds)
    return Fail(t, HttpResult::TimedOut,
                fmt::format("timed out: the request took longer than {}", Seconds(l.requestTimeoutSeconds)));
  // A paused transfer is silent because this side stopped reading, so the silence is not held
  // against the server.
  if (!t.curlDone && l.stallSeconds > 0 && !t.paused && now - t.lastActivity > l.stallSeconds)
    return Fail(t, HttpResult::Stalled, fmt::format("stalled: no data for {}", Seconds(l.stallSeconds)));
}

void HttpClient::Fail(HttpTransfer& base, HttpResult result, std::string error) {
  auto& t = static_cast<CurlTransfer&>(base);
  // The status has to be read before Finish, because Remove destroys the handle. After curl is
  // done, Poll has already stored it.
  if (t.easy && !t.curlDone) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
  std::string().swap(t.raw);
  Finish(t, result, std::move(error));
}

void HttpClient::Complete(HttpTransfer& base) {
  // The request may hold on to the transfer long after this, so the raw buffer is released now and
  // not with the transfer.
  std::string().swap(static_cast<CurlTransfer&>(base).raw);
  Finish(base);
}

}  // namespace platform
