#include "CdnServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace peeklet::cdn {

const char* const kUsage =
    "usage: peeklet-cdn [--root DIR] [--host ADDR] [--port N] [--latency SECONDS] [--fail FRACTION] "
    "[--quiet]\n"
    "  serves DIR (default cdn/) at http://127.0.0.1:8787/; --port 0 takes any free port;\n"
    "  --latency holds every answer back; --fail answers that fraction of requests (0..1) with 503.\n";

namespace {

bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

bool IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

std::string ContentType(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

bool Inside(const fs::path& root, const fs::path& p) {
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  return r == root.end();
}

}  // namespace

std::optional<CdnOptions> ParseArgs(const std::vector<std::string>& args, std::string& error) {
  CdnOptions o;
  error.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") return std::nullopt;
    if (a == "--quiet") {
      o.quiet = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected argument '" + a + "'";
      return std::nullopt;
    }
    const std::string& v = args[++i];
    double n = 0;
    if (a == "--root") {
      o.root = v;
    } else if (a == "--host") {
      if (!IsLoopback(v)) {
        error = "--host must be a loopback address (127.0.0.1, localhost or ::1)";
        return std::nullopt;
      }
      o.host = v;
    } else if (a == "--port") {
      if (!ParseNumber(v, n) || n < 0 || n > 65535 || n != std::floor(n)) {
        error = "--port needs a whole number from 0 to 65535";
        return std::nullopt;
      }
      o.port = static_cast<int>(n);
    } else if (a == "--latency") {
      if (!ParseNumber(v, n) || n < 0 || n > 600) {
        error = "--latency needs seconds from 0 to 600";
        return std::nullopt;
      }
      o.latencySeconds = n;
    } else if (a == "--fail") {
      if (!ParseNumber(v, n) || n < 0 || n > 1) {
        error = "--fail needs a fraction from 0 to 1";
        return std::nullopt;
      }
      o.failFraction = n;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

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
  const fs::path file = fs::canonical(base / rel, ec);
  if (ec || !Inside(base, file) || !fs::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

bool FailurePlan::NextFails() {
  std::lock_guard lock(m_mutex);
  const double before = std::floor(m_accumulated);
  m_accumulated += m_fraction;
  return std::floor(m_accumulated + 1e-9) > before;
}

CdnServer::CdnServer(CdnOptions options, LogSink log)
    : m_options(std::move(options)),
      m_log(std::move(log)),
      m_server(std::make_unique<httplib::Server>()),
      m_failures(m_options.failFraction) {
  m_server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    Log(req.method + " " + req.path + " " + std::to_string(res.status) + " " +
        std::to_string(res.body.size()) + " bytes");
  });
  m_server->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    if (m_options.latencySeconds > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(m_options.latencySeconds));
    }
    if (m_failures.NextFails()) {
      res.status = 503;
      res.set_content("failed on purpose (--fail)\n", "text/plain");
      return;
    }
    auto file = ResolveRequestPath(m_root, req.path);
    if (!file) {
      res.status = 404;
      res.set_content("not found\n", "text/plain");
      return;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      res.status = 500;
      res.set_content("cannot read the file\n", "text/plain");
      return;
    }
    res.set_content(std::move(body), ContentType(*file));
  });
}

CdnServer::~CdnServer() { Stop(); }

bool CdnServer::Bind() {
  std::error_code ec;
  m_root = fs::canonical(m_options.root, ec);
  if (ec || !fs::is_directory(m_root, ec)) {
    Log("peeklet-cdn: " + m_options.root.string() + " is not a folder");
    return false;
  }
  if (m_options.port == 0) {
    m_port = m_server->bind_to_any_port(m_options.host);
  } else {
    m_port = m_server->bind_to_port(m_options.host, m_options.port) ? m_options.port : -1;
  }
  if (m_port <= 0) {
    Log("peeklet-cdn: cannot listen on " + m_options.host + ":" + std::to_string(m_options.port));
    m_port = 0;
    return false;
  }
  return true;
}

std::string CdnServer::Url() const {
  const std::string host = m_options.host == "::1" ? "[::1]" : m_options.host;
  return "http://" + host + ":" + std::to_string(m_port);
}

void CdnServer::Run() { m_server->listen_after_bind(); }

void CdnServer::Start() {
  m_thread = std::thread([this] { Run(); });
  // Stop before the loop runs would be missed, so wait for it (the socket already accepts).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

void CdnServer::Stop() {
  m_server->stop();
  if (m_thread.joinable()) m_thread.join();
}

void CdnServer::Log(const std::string& line) {
  if (m_options.quiet && line.rfind("peeklet-cdn:", 0) != 0) return;
  std::lock_guard lock(m_logMutex);
  if (m_log) m_log(line);
}

}  // namespace peeklet::cdn
