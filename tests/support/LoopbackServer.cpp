/*
 * Runs an httplib server on a thread of its own for tests and counts requests through the logger
 * hook. Start binds before it launches the thread, so the port is fixed by the time Url needs it,
 * and then waits up to five seconds for the server to report that it runs. Stop opens the gate
 * before it joins, because a handler still waiting there would hold up the join.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testsupport {

LoopbackServer::LoopbackServer() {
  // The logger is called from the server's worker threads, hence the atomic counter.
  m_server.set_logger([this](const httplib::Request&, const httplib::Response&) { ++m_requests; });
}

LoopbackServer::~LoopbackServer() { Stop(); }

bool LoopbackServer::Start() {
  m_port = m_server.bind_to_any_port("127.0.0.1");
  if (m_port <= 0) return false;
  m_thread = std::thread([this] { m_server.listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  return m_server.is_running();
}

void LoopbackServer::Stop() {
  OpenGate();
  m_server.stop();
  if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool LoopbackServer::WaitForGate(int maxMilliseconds) {
  std::unique_lock lock(m_gateMutex);
  return m_gateCv.wait_for(lock, std::chrono::milliseconds(maxMilliseconds), [this] { return m_gateOpen; });
}

void LoopbackServer::OpenGate() {
  {
    // The flag changes under the mutex so that a waiter between its check and its sleep cannot
    // miss the notify.
    std::lock_guard lock(m_gateMutex);
    m_gateOpen = true;
  }
  m_gateCv.notify_all();
}

std::string LoopbackServer::RefusedUrl(const std::string& path) {
  // Bind an ephemeral port without listening, read its number, then close it.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  int port = 9;  // discard: closed on test machines
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port = ntohs(addr.sin_port);
  }
  if (fd >= 0) ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace testsupport
