#pragma once
// A real HTTP server on 127.0.0.1 and an ephemeral port, running on its own thread for the
// length of a test. Register handlers on Server() before Start().
//
//   LoopbackServer server;
//   server.Server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
//     res.set_content("hello", "text/plain");
//   });
//   server.Start();
//   auto req = client.Get(server.Url("/ok"));
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Server() { return m_server; }
  // Binds and starts serving; returns false when no port could be bound.
  bool Start();
  void Stop();
  int Port() const { return m_port; }
  std::string Url(const std::string& path) const;

  // Handlers that must hold their answer back (a slow server) wait on the gate; the test opens
  // it when it is done, and Stop() opens it too, so no handler outlives the test.
  // Returns false when the gate did not open within the wait.
  bool WaitForGate(int maxMilliseconds = 10000);
  void OpenGate();

  // Requests the server has received so far.
  int RequestCount() const { return m_requests.load(); }

  // A loopback URL on which nothing listens (connection refused).
  static std::string RefusedUrl(const std::string& path = "/");

 private:
  httplib::Server m_server;
  std::thread m_thread;
  int m_port = 0;
  std::atomic<int> m_requests{0};
  std::mutex m_gateMutex;
  std::condition_variable m_gateCv;
  bool m_gateOpen = false;
};

}  // namespace testsupport
