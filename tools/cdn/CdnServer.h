#pragma once
// peeklet-cdn: serves one folder over HTTP on a loopback address, for development and tests (in
// production any static web server or CDN serves cdn/). One thread reads the request heads of
// every connection at once, with a deadline and size limits, so slow or idle clients hold no
// worker; complete requests go to a pool of workers that send the answers with a write time-out.
// Optional latency and faults (failures, stalls, truncated and garbage bodies) play a bad network.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "CdnOptions.h"
#include "RequestHead.h"

namespace peeklet::cdn {

// The file a request path names below root, or nullopt when the path would leave root (through
// "..", a backslash, a NUL or a link) or names no regular file.
std::optional<std::filesystem::path> ResolveRequestPath(const std::filesystem::path& root,
                                                        std::string_view urlPath);

// Decides which requests fail: exactly failFraction of them, spread evenly.
class FailurePlan {
 public:
  explicit FailurePlan(double fraction) : m_fraction(fraction) {}
  bool NextFails();

 private:
  double m_fraction;
  double m_accumulated = 0;
  std::mutex m_mutex;
};

class CdnServer {
 public:
  using LogSink = std::function<void(const std::string&)>;

  explicit CdnServer(CdnOptions options, LogSink log = {});
  ~CdnServer();
  CdnServer(const CdnServer&) = delete;
  CdnServer& operator=(const CdnServer&) = delete;

  // Binds and listens; false (with a logged reason) when the folder is missing or the port is taken.
  bool Bind();
  int Port() const { return m_port; }
  std::string Url() const;
  // Serves until Stop (on this thread), or on a thread of its own.
  void Run();
  void Start();
  void Stop();

 private:
  struct Pending {
    int fd;
    std::string received;
    double deadline;
  };
  struct Job {
    int fd;
    RequestHead head;
  };

  void Log(const std::string& line);
  void AcceptAll();
  // Reads what arrived; true when the connection is finished with (answered, handed on or closed).
  bool ReadHead(Pending& p, double now);
  void Answer(int fd, int status, std::string_view reason, std::string_view method = {},
              std::string_view path = {});
  void Work();
  void Serve(const Job& job);

  CdnOptions m_options;
  std::filesystem::path m_root;
  LogSink m_log;
  FailurePlan m_failures;
  int m_listenFd = -1;
  int m_wakeFds[2] = {-1, -1};
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_running{false};
  std::vector<Pending> m_pending;
  std::deque<Job> m_jobs;
  std::vector<int> m_serving;  // connections a worker is answering (shut down on Stop)
  std::mutex m_jobMutex;
  std::condition_variable m_jobCv;
  std::vector<std::thread> m_workers;
  std::thread m_thread;
  std::mutex m_logMutex;
};

}  // namespace peeklet::cdn
