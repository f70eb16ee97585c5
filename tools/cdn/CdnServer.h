#pragma once
// peeklet-cdn: serves one folder over HTTP on a loopback address, with optional added latency
// and a fraction of failed requests for demos and tests.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace peeklet::cdn {

struct CdnOptions {
  std::filesystem::path root = "cdn";
  std::string host = "127.0.0.1";
  int port = 8787;  // 0: any free port
  double latencySeconds = 0;
  double failFraction = 0;  // 0..1 of requests answered with 503
  bool quiet = false;
};

// Parses the command line (without the program name). nullopt with an error for bad arguments;
// nullopt with an empty error for --help.
std::optional<CdnOptions> ParseArgs(const std::vector<std::string>& args, std::string& error);
extern const char* const kUsage;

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

  // Binds; false (with a logged reason) when the folder is missing or the port is taken.
  bool Bind();
  int Port() const { return m_port; }
  std::string Url() const;
  // Serves until Stop (on this thread), or on a thread of its own.
  void Run();
  void Start();
  void Stop();

 private:
  void Log(const std::string& line);

  CdnOptions m_options;
  std::filesystem::path m_root;
  LogSink m_log;
  std::unique_ptr<httplib::Server> m_server;
  FailurePlan m_failures;
  int m_port = 0;
  std::thread m_thread;
  std::mutex m_logMutex;
};

}  // namespace peeklet::cdn
