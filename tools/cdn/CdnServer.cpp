/*
 * Moves each connection through two stages: Run polls the listening socket and the clients still
 * sending their head, and ReadHead queues a complete head as a Job that a Work thread takes and
 * Serve answers. Bind must succeed before Run or Start. A client descriptor has one owner at a
 * time (m_pending, then m_jobs, then a worker), and m_jobMutex guards the queue and the list of
 * connections being served. Stop sets m_stop and writes a byte to the wake pipe that nobody reads,
 * so the pipe stays readable and ends every poll that watches it.
 */
#include "CdnServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace peeklet::cdn {

namespace {

// Uses the steady clock, so a change of the system time cannot shorten or stretch a deadline. The
// value has meaning only next to another result of Now.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string ContentType(const fs::path& file) {
  std::string ext = file.extension().string();
  // The parameter is unsigned because tolower is undefined for negative values other than EOF,
  // which a plain char can hold.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  if (ext == ".ogg") return "audio/ogg";
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js") return "text/javascript";
  if (ext == ".wasm") return "application/wasm";
  return "application/octet-stream";
}

// Compares whole path components, so a sibling folder "cdn-old" is not inside "cdn", as it would
// be with a text prefix. Both paths must be canonical already, or links could hide where p really
// lies.
bool Inside(const fs::path& root, const fs::path& p) {
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  return r == root.end();
}

void SetNonBlocking(int fd, bool on) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  ::fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

// Splits the seconds into two fields: 2.5 becomes 2 seconds and 500000 microseconds. The time-outs
// act only on blocking calls, so callers switch non-blocking mode off first.
void SetIoTimeout(int fd, double seconds) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(seconds);
  tv.tv_usec = static_cast<suseconds_t>((seconds - std::floor(seconds)) * 1e6);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Sends everything (each send bounded by the socket's write time-out) unless the deadline passes.
bool SendAll(int fd, std::string_view data, double deadline) {
  while (!data.empty()) {
    if (Now() > deadline) return false;
    // Small pieces let the deadline be checked between sends. MSG_NOSIGNAL turns a client that has
    // gone into an error result, where SIGPIPE would end the process by default.
    const ssize_t n = ::send(fd, data.data(), std::min<std::size_t>(data.size(), 64 * 1024), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string Garbage(std::size_t n) {
  std::string out(n, '\0');
  // A fixed start value makes the same length give the same bytes in every run. It must not be
  // zero, since shifting and xoring zero yields only zeros.
  std::uint32_t x = 2463534242u;
  for (char& c : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xFF);
  }
  return out;
}

}  // namespace

// Rebuilds the path from its segments, dropping empty ones and ".", so "/a//./b" becomes "a/b" and
// cannot turn into an absolute path. Any ".." is refused, even one that would stay below root.
std::optional<fs::path> ResolveRequestPath(const fs::path& root, std::string_view urlPath) {
  fs::path rel;
  std::size_t start = 0;
  while (start <= urlPath.size()) {
    std::size_t end = urlPath.find('/', start);
    if (end == std::string_view::npos) end = urlPath.size();
    std::string_view seg = urlPath.substr(start, end - start);
    if (seg == "..") return std::nullopt;
    if (seg.find('\\') != std::string_view::npos || seg.find('\0') != std::string_view::npos)
      return std::nullopt;
    if (!seg.empty() && seg != ".") rel /= std::string(seg);
    start = end + 1;
  }
  if (rel.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path base = fs::canonical(root, ec);
  if (ec) return std::nullopt;
  // canonical follows links and fails for a missing file, so Inside judges the place the file
  // really has. The error_code overloads report failure through ec and not by an exception.
  const fs::path file = fs::canonical(base / rel, ec);
  if (ec || !Inside(base, file) || !fs::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

// A request fails when the running sum passes a whole number. With 0.25 the sums are 0.25, 0.5,
// 0.75 and 1, so the fourth request fails. The lock is needed because several workers share one
// plan.
bool FailurePlan::NextFails() {
  std::lock_guard lock(m_mutex);
  const double before = std::floor(m_accumulated);
  m_accumulated += m_fraction;
  return std::floor(m_accumulated + 1e-9) > before;
}

// m_failures reads from m_options because the parameter has been moved from by then. This relies
// on m_options being declared before m_failures.
CdnServer::CdnServer(CdnOptions options, LogSink log)
    : m_options(std::move(options)), m_log(std::move(log)), m_failures(m_options.failFraction) {}

// Stop joins the thread that Start made before the descriptors are closed, so that thread and its
// workers no longer use them. A caller that runs Run on its own thread must let it return first.
CdnServer::~CdnServer() {
  Stop();
  if (m_listenFd >= 0) ::close(m_listenFd);
  for (int fd : m_wakeFds) {
    if (fd >= 0) ::close(fd);
  }
}

bool CdnServer::Bind() {
  std::error_code ec;
  m_root = fs::canonical(m_options.root, ec);
  if (ec || !fs::is_directory(m_root, ec)) {
    Log("peeklet-cdn: " + m_options.root.string() + " is not a folder");
    return false;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(m_options.port);
  if (::getaddrinfo(m_options.host.c_str(), port.c_str(), &hints, &found) == 0) {
    // The host may resolve to several IPv4 or IPv6 addresses; the first that can be bound and
    // listened on is kept.
    for (addrinfo* a = found; a && m_listenFd < 0; a = a->ai_next) {
      int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
      if (fd < 0) continue;
      const int yes = 1;
      ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, m_options.backlog) == 0) {
        m_listenFd = fd;
      } else {
        ::close(fd);
      }
    }
    ::freeaddrinfo(found);
  }
  // The pipe does not block, so a write in Stop cannot hang even if the pipe is full.
  if (m_listenFd < 0 || ::pipe2(m_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    Log("peeklet-cdn: cannot listen on " + m_options.host + ":" + port);
    return false;
  }
  // With port 0 the kernel picks the port, so the real number has to be read back for Port and
  // Url.
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
  m_port = ntohs(addr.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                            : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
  // AcceptAll accepts until nothing is waiting; on a blocking socket its last accept would hang
  // the polling thread.
  SetNonBlocking(m_listenFd, true);
  return true;
}

std::string CdnServer::Url() const {
  // An IPv6 address needs brackets in a URL, or its colons would run into the port.
  const std::string host = m_options.host == "::1" ? "[::1]" : m_options.host;
  return "http://" + host + ":" + std::to_string(m_port);
}

// Returns once Run has created its workers, or after ten seconds at the latest. Run leaves early
// without a listening socket and then never sets m_running, so Bind has to come first.
void CdnServer::Start() {
  m_thread = std::thread([this] { Run(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!m_running && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

// m_stop is set before the byte is written, so a thread woken by the pipe finds it true. Taking
// m_jobMutex before notify_all also matters: a worker that has just seen m_stop false holds that
// mutex until it really waits, so it cannot miss the notification. A second call does no harm, and
// the destructor relies on that.
void CdnServer::Stop() {
  m_stop = true;
  if (m_wakeFds[1] >= 0) (void)!::write(m_wakeFds[1], "x", 1);
  {
    std::lock_guard lock(m_jobMutex);
    for (int fd : m_serving) ::shutdown(fd, SHUT_RDWR);  // ends a worker waiting on a client
  }
  m_jobCv.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void CdnServer::Run() {
  if (m_listenFd < 0) return;
  for (int i = 0; i < m_options.workers; ++i) m_workers.emplace_back([this] { Work(); });
  m_running = true;
  std::vector<pollfd> fds;
  while (!m_stop) {
    fds.clear();
    // The slots are fixed: 0 is the wake pipe, 1 the listening socket, and i + 2 belongs to
    // m_pending[i].
    fds.push_back({m_wakeFds[0], POLLIN, 0});
    fds.push_back({m_listenFd, POLLIN, 0});
    for (const Pending& p : m_pending) fds.push_back({p.fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 100);
    if (m_stop) break;
    if (fds[1].revents & POLLIN) AcceptAll();
    const double now = Now();
    // the connections polled this round (new ones wait for the next)
    const std::size_t polled = fds.size() - 2;
    std::vector<Pending> keep;
    keep.reserve(m_pending.size());
    // AcceptAll only appends to m_pending, so the older entries still line up with their poll
    // slots.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
      Pending& p = m_pending[i];
      bool finished = false;
      if (i < polled && (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR))) {
        finished = ReadHead(p, now);
      } else if (now > p.deadline) {
        Answer(p.fd, 408, "Request Timeout");
        finished = true;
      }
      if (!finished) keep.push_back(std::move(p));
    }
    m_pending = std::move(keep);
  }
  // Workers are joined before the queue is emptied, so no worker can take a job whose descriptor
  // is being closed here. Jobs still queued at this point are closed without an answer.
  for (Pending& p : m_pending) ::close(p.fd);
  m_pending.clear();
  m_jobCv.notify_all();
  for (auto& w : m_workers) w.join();
  m_workers.clear();
  std::lock_guard lock(m_jobMutex);
  for (Job& j : m_jobs) ::close(j.fd);
  m_jobs.clear();
}

void CdnServer::AcceptAll() {
  while (true) {
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    // Over the limit a client is turned away at once, which bounds the memory held by unfinished
    // heads.
    if (static_cast<int>(m_pending.size()) >= m_options.maxPendingConnections) {
      Answer(fd, 503, "Service Unavailable");
      continue;
    }
    m_pending.push_back({fd, {}, Now() + m_options.headTimeoutSeconds});
  }
}

// Reads until the socket has nothing more. The whole text received so far is scanned again after
// each piece, since a head may be split anywhere. Returning true tells Run to forget the
// connection, because by then it is closed or belongs to the queue.
bool CdnServer::ReadHead(Pending& p, double now) {
  char buf[4096];
  while (true) {
    const ssize_t n = ::recv(p.fd, buf, sizeof buf, 0);
    if (n > 0) {
      p.received.append(buf, static_cast<std::size_t>(n));
      const HeadLimits limits{m_options.maxRequestLine, m_options.maxHeadBytes};
      switch (ScanHead(p.received, limits)) {
        case HeadState::Incomplete:
          // Goes on with the read loop, while the break under Complete leaves only the switch.
          continue;
        case HeadState::LineTooLong:
          Answer(p.fd, 414, "URI Too Long");
          return true;
        case HeadState::HeadersTooLarge:
          Answer(p.fd, 431, "Request Header Fields Too Large");
          return true;
        case HeadState::Malformed:
          Answer(p.fd, 400, "Bad Request");
          return true;
        case HeadState::Complete:
          break;
      }
      auto head = ParseHead(p.received);
      if (!head) {
        Answer(p.fd, 400, "Bad Request");
        return true;
      }
      {
        std::lock_guard lock(m_jobMutex);
        m_jobs.push_back({p.fd, std::move(*head)});
      }
      m_jobCv.notify_one();
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Run checks the deadline only for connections without new data. A client that keeps sending
      // a few bytes is always readable, so its time limit has to be applied here as well.
      if (now > p.deadline) {
        Answer(p.fd, 408, "Request Timeout");
        return true;
      }
      return false;
    }
    ::close(p.fd);  // the client went away
    return true;
  }
}

// Takes over fd and closes it. ReadHead, AcceptAll and Run call this on the polling thread, where
// a slow client would hold up everyone else, so each send may take 1 second and sending stops
// after about 2. Without a method nothing is logged.
void CdnServer::Answer(int fd, int status, std::string_view reason, std::string_view method,
                       std::string_view path) {
  const std::string body = std::string(reason) + "\n";
  const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
                           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n";
  SetNonBlocking(fd, false);
  SetIoTimeout(fd, 1);
  SendAll(fd, head + (method == "HEAD" ? std::string() : body), Now() + 2);
  // Read away what the client already sent, so closing sends an end rather than a reset that
  // could discard the answer on its way.
  ::shutdown(fd, SHUT_WR);
  char drain[4096];
  // At most 64 reads of 4096 bytes, 256 KiB in all, so a client that never stops sending cannot
  // keep this loop going.
  for (int i = 0; i < 64 && ::recv(fd, drain, sizeof drain, MSG_DONTWAIT) > 0; ++i) {
  }
  ::close(fd);
  if (!method.empty())
    Log(std::string(method) + " " + std::string(path) + " " + std::to_string(status) + " " +
        std::to_string(body.size()) + " bytes");
}

void CdnServer::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(m_jobMutex);
      m_jobCv.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
      // Stopping comes before waiting jobs; Run closes those after the join.
      if (m_stop) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
      // Done under the same lock as the pop, so Stop finds the connection in m_serving if the job
      // was taken before it got the lock.
      m_serving.push_back(job.fd);
    }
    Serve(job);
    // Removing and closing share one lock. Otherwise the kernel could give the number to a new
    // connection while it was still listed, and Stop would shut down the wrong one.
    std::lock_guard lock(m_jobMutex);
    std::erase(m_serving, job.fd);
    ::close(job.fd);
  }
}

// Sends one answer and leaves closing fd to Work, on every path. The checks run in a fixed order:
// method, latency, planned failures, file lookup, then body faults. A refused method is therefore
// answered without delay and does not count towards --fail.
void CdnServer::Serve(const Job& job) {
  const int fd = job.fd;
  const std::string& method = job.head.method;
  const std::string& path = job.head.path;
  SetNonBlocking(fd, false);
  SetIoTimeout(fd, m_options.ioTimeoutSeconds);
  // every answer to an allowed page carries the header, errors included, so the page sees them
  std::string cors;
  // Vary tells caches that the answer depends on the Origin header, so a copy made for one page is
  // not reused for another.
  if (const std::string allowed = m_options.AllowedOrigin(job.head.origin); !allowed.empty())
    cors = "\r\nAccess-Control-Allow-Origin: " + allowed + "\r\nVary: Origin";
  auto log = [&](int status, std::size_t bytes) {
    Log(method + " " + path + " " + std::to_string(status) + " " + std::to_string(bytes) + " bytes");
  };
  // announced and sent are separate so that a fault can promise more bytes than it delivers. HEAD
  // gets the same headers, with the length, but no body.
  auto reply = [&](int status, const char* reason, const std::string& type, const std::string& body,
                   std::size_t announced, std::size_t sent) {
    const std::string head =
        "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
        "\r\nContent-Length: " + std::to_string(announced) + cors + "\r\nConnection: close\r\n\r\n";
    // Bounds the whole answer, headers and body together: with the default 10 seconds, a client
    // that reads steadily but slowly is cut off after about 30.
    const double deadline = Now() + 3 * m_options.ioTimeoutSeconds;
    if (SendAll(fd, head, deadline) && method != "HEAD")
      SendAll(fd, std::string_view(body).substr(0, sent), deadline);
    log(status, body.size());
  };
  auto text = [&](int status, const char* reason, const std::string& body) {
    reply(status, reason, "text/plain", body, body.size(), body.size());
  };
  if (method != "GET" && method != "HEAD") return text(405, "Method Not Allowed", "only GET and HEAD\n");

  const double latency = m_options.LatencyFor(path);
  if (latency > 0) {
    // wait, but end early when the server stops
    pollfd p{m_wakeFds[0], POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(latency * 1000));
    // The connection is dropped without an answer here, since the server is ending.
    if (m_stop) return;
  }
  if (m_failures.NextFails()) return text(503, "Service Unavailable", "failed on purpose (--fail)\n");
  if (m_options.Matches(m_options.failPaths, path))
    return text(503, "Service Unavailable", "failed on purpose (--fail-path)\n");
  auto file = ResolveRequestPath(m_root, path);
  if (!file) return text(404, "Not Found", "not found\n");
  std::ifstream in(*file, std::ios::binary);
  // The whole file is held in memory, so its length is known before the headers go out. A file
  // that cannot be opened leaves the stream failed and gives 500; an empty one is a normal answer
  // of length 0.
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return text(500, "Internal Server Error", "cannot read the file\n");

  const std::string type = ContentType(*file);
  // The length stays the same, so only the content is wrong. The body can still be cut or stalled
  // below, and a path that matches both of those patterns is cut, because that check returns
  // first.
  if (m_options.Matches(m_options.garbagePaths, path)) body = Garbage(body.size());
  if (m_options.Matches(m_options.truncatePaths, path))
    return reply(200, "OK", type, body, body.size(), body.size() / 2);
  if (m_options.Matches(m_options.stallPaths, path)) {
    reply(200, "OK", type, body, body.size(), body.size() / 2);
    // hold the connection open and silent until the client gives up, the time is over or the
    // server stops
    const double until = Now() + m_options.stallSeconds;
    while (!m_stop && Now() < until) {
      // Watches the client and the wake pipe together, and wakes at least every 200 ms to look at
      // the time and m_stop again.
      pollfd p[2] = {{fd, POLLIN, 0}, {m_wakeFds[0], POLLIN, 0}};
      if (::poll(p, 2, 200) > 0 &&
          ((p[0].revents & (POLLIN | POLLHUP | POLLERR)) || (p[1].revents & POLLIN))) {
        char c;
        // Bytes from the client are read and dropped one at a time; a result of 0 or less means it
        // closed or failed. MSG_DONTWAIT is needed because the socket is in blocking mode.
        if (p[1].revents & POLLIN || ::recv(fd, &c, 1, MSG_DONTWAIT) <= 0) break;
      }
    }
    return;
  }
  reply(200, "OK", type, body, body.size(), body.size());
}

// Quiet mode drops the request lines but keeps those with this prefix, which Bind uses to say why
// it failed. The mutex lets only one thread at a time into the sink.
void CdnServer::Log(const std::string& line) {
  if (m_options.quiet && line.rfind("peeklet-cdn:", 0) != 0) return;
  std::lock_guard lock(m_logMutex);
  if (m_log) m_log(line);
}

}  // namespace peeklet::cdn
