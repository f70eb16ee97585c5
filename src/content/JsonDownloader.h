#pragma once
// Fetches a JSON document and reads it as a record of type T. A body that is not a T is an error
// response, and so is a document over kMaxDocumentBytes: its transfer stops there, before it is
// read. The body is parsed on a worker thread (RecordParse): frames only poll for it, and the
// result is called back on the frame thread.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "content/DownloadGuard.h"
#include "content/DownloadResponse.h"
#include "platform/json/RecordParse.h"
#include "platform/scene/Routine.h"

namespace Kibero {

template <typename T>
class JsonDownloader {
 public:
  using Result = std::function<void(DownloadResponse<T>)>;

  static constexpr std::size_t kMaxDocumentBytes = 4u * 1024u * 1024u;

  // The game's HTTP client unless one is given.
  explicit JsonDownloader(platform::HttpClient* client = nullptr) : m_client(client) {}

  // True from sending a request until its callback has run.
  bool Downloading() const { return *m_busy > 0; }

  // A whole-request time-out of this downloader's own, below the client's (0: the client's).
  void SetRequestTimeout(float seconds) { m_requestTimeout = seconds; }

  // Calls result exactly once when the request completes.
  platform::Routine Download(std::string url, Result result) {
    DownloadGuard busy(m_busy);
    platform::HttpClient& client = m_client ? *m_client : platform::HttpClient::Default();
    platform::HttpLimits limits = client.Limits();
    limits.maxBodyBytes = std::min(limits.maxBodyBytes, kMaxDocumentBytes);
    if (m_requestTimeout > 0 &&
        (limits.requestTimeoutSeconds <= 0 || m_requestTimeout < limits.requestTimeoutSeconds))
      limits.requestTimeoutSeconds = m_requestTimeout;
    platform::HttpRequest request = client.Get(url, limits);
    co_await request;
    platform::HttpResponse r = request.TakeResponse();
    DownloadResponse<T> response(nullptr, r);
    if (response.IsError) WebRequestExt::LogFailure(url, WebRequestExt::FailureKind(r), response.Error);
    if (!response.IsError) {
      platform::RecordParse<T> parse(std::move(r.body), {.maxBytes = kMaxDocumentBytes});
      co_await parse;
      std::string error;
      if (auto record = parse.Take(&error)) {
        response.Data = std::make_shared<T>(std::move(*record));
      } else {
        WebRequestExt::LogFailure(url, "bad document", error);
        response =
            DownloadResponse<T>::Failure("body is not a valid document: " + error, response.ResponseCode);
      }
    }
    if (result) result(std::move(response));
  }

 private:
  platform::HttpClient* m_client;
  float m_requestTimeout = 0;
  std::shared_ptr<int> m_busy = std::make_shared<int>(0);
};

}  // namespace Kibero
