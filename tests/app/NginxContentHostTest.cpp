// The production content host: the project's nginx site (deploy/nginx/peeklet-content.conf) on a
// loopback port, serving what `peeklet-content publish` wrote. Its headers are checked, a link
// planted in the root is not followed, and the real game starts up against it: the patch, the
// promo catalogue, a thumbnail and a background arrive byte for byte.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "platform/json/JsonText.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::OrderedJson;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = -1;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// nginx with the project's site on 127.0.0.1:port over root; stopped when destroyed.
class Nginx {
 public:
  Nginx(const fs::path& work, const fs::path& root, int port) : m_work(work) {
    std::string site = ReadFile(fs::path(PEEKLET_SOURCE_DIR) / "deploy/nginx/peeklet-content.conf");
    site = std::regex_replace(site, std::regex(R"(\n    listen [^;]*;)"),
                              "\n    listen 127.0.0.1:" + std::to_string(port) + ";");
    site = std::regex_replace(site, std::regex(R"(\n    root [^;]*;)"), "\n    root " + root.string() + ";");
    const std::string w = work.string();
    std::ofstream(work / "nginx.conf")
        << (::geteuid() == 0 ? "user root;\n" : "") << "worker_processes 1;\n"
        << "pid " << w << "/nginx.pid;\nerror_log " << w << "/error.log;\n"
        << "events { worker_connections 64; }\nhttp {\n"
        << "  include /etc/nginx/mime.types;\n  default_type application/octet-stream;\n"
        << "  access_log " << w << "/access.log;\n"
        << "  client_body_temp_path " << w << "/body;\n  proxy_temp_path " << w << "/proxy;\n"
        << "  fastcgi_temp_path " << w << "/fastcgi;\n  uwsgi_temp_path " << w << "/uwsgi;\n"
        << "  scgi_temp_path " << w << "/scgi;\n"
        << site << "}\n";
    // nginx returns once it listens (it goes on as a daemon)
    m_started = std::system(Command("").c_str()) == 0;
  }
  ~Nginx() {
    if (m_started) std::system(Command("-s stop").c_str());
  }
  bool Started() const { return m_started; }
  std::string ErrorLog() const { return ReadFile(m_work / "error.log"); }

 private:
  std::string Command(const std::string& extra) const {
    return "nginx -q -e " + Quoted(m_work / "error.log") + " -p " + Quoted(m_work) + " -c " +
           Quoted(m_work / "nginx.conf") + " " + extra + " 2>>" + Quoted(m_work / "error.log");
  }
  fs::path m_work;
  bool m_started = false;
};

class NginxContentHost : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v nginx >/dev/null 2>&1") != 0) GTEST_SKIP() << "nginx is not installed";
    const std::string publish = std::string(PEEKLET_BINARY_DIR) + "/peeklet-content publish --assets " +
                                Quoted(m_source / "assets") + " --cdn " + Quoted(m_source / "cdn") + " " +
                                Quoted(m_root) + " >/dev/null";
    ASSERT_EQ(std::system(publish.c_str()), 0) << publish;
    // a link out of the root, as a careless copy might leave one
    fs::create_symlink("/etc/passwd", m_root / "peeklet/patches/passwd.json");
    // a port found free may be taken by another test before nginx binds it: try a few
    for (int attempt = 0; attempt < 5 && !(m_nginx && m_nginx->Started()); ++attempt) {
      m_nginx.reset();
      m_port = FreePort();
      m_nginx = std::make_unique<Nginx>(m_work.Path(), m_root, m_port);
    }
    ASSERT_TRUE(m_nginx->Started()) << m_nginx->ErrorLog();
  }

  httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", m_port);
    client.set_decompress(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    return client.Get(path, headers);
  }

  peeklet::test::TempFolder m_work{"peeklet-nginx"};
  fs::path m_source = PEEKLET_SOURCE_DIR;
  fs::path m_root = m_work.Path() / "site";
  int m_port = -1;
  std::unique_ptr<Nginx> m_nginx;
};

TEST_F(NginxContentHost, ServesThePublishedFilesWithTheirHeadersAndFollowsNoLink) {
  const std::string origin = "http://127.0.0.1:8080";
  struct Case {
    std::string path;
    std::string cacheControl;
  } cases[] = {{"/peeklet/patches/patches.json", "no-cache"},
               {"/promo/peeklet/cp.json", "no-cache"},
               {"/peeklet/backgrounds/space_1.jpg", "max-age=604800"},
               {"/peeklet/thumbnails/thumb_space.jpg", "max-age=604800"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = Get(c.path, {{"Origin", origin}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, ReadFile(m_source / ("cdn" + c.path)));
    EXPECT_EQ(r->get_header_value("Cache-Control"), c.cacheControl);
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), origin);
  }
  // JSON goes out compressed to a client that takes gzip
  auto zipped = Get("/peeklet/patches/patches.json", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(zipped);
  EXPECT_EQ(zipped->get_header_value("Content-Encoding"), "gzip");
  EXPECT_EQ(zipped->body.substr(0, 2), "\x1f\x8b");
  // no CORS header for a page of another origin
  auto other = Get("/peeklet/patches/patches.json", {{"Origin", "https://elsewhere.example"}});
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
  // the planted link, a dot file, a folder listing and a path out of the root are not served
  for (const char* path :
       {"/peeklet/patches/passwd.json", "/peeklet/.hidden", "/peeklet/", "/../etc/passwd"}) {
    SCOPED_TRACE(path);
    auto r = Get(path);
    ASSERT_TRUE(r);
    EXPECT_NE(r->status, 200);
    EXPECT_EQ(r->body.find("root:"), std::string::npos);
  }
}

TEST_F(NginxContentHost, GameStartsUpAndDownloadsItsContentFromIt) {
  peeklet::test::TempFolder data("peeklet-nginx-data");
  peeklet::test::GameProcess game(
      std::string(PEEKLET_BINARY_DIR) + "/peeklet",
      {"--data-dir", data.Path().string(), "--content-url", "http://127.0.0.1:" + std::to_string(m_port)});
  ASSERT_TRUE(game.Running());
  game.SetAnswerTimeout(60);
  auto send = [&](const OrderedJson& cmd) {
    OrderedJson a = game.Send(cmd);
    EXPECT_TRUE(a.value("ok", false)) << cmd.dump() << " -> " << a.dump();
    return a;
  };
  auto stepUntil = [&](const std::function<bool(const OrderedJson&)>& done) {
    for (int frames = 0; frames < 3000; frames += 5) {
      if (done(send({{"cmd", "state"}}))) return true;
      send({{"cmd", "step"}, {"frames", 5}});
    }
    return false;
  };

  ASSERT_TRUE(stepUntil([](const OrderedJson& s) {
    return s["content"].value("hasInit", false) && s["promo"].is_object() &&
           s["promo"].value("finished", false);
  }));
  EXPECT_GT(send({{"cmd", "state"}})["promo"].value("sidebarItems", 0), 0) << "no promo catalogue";
  send({{"cmd", "load"}, {"scene", "MenuHiddenObjects"}});
  ASSERT_TRUE(stepUntil([](const OrderedJson& s) { return s["scene"] == "MenuHiddenObjects"; }));
  // the patch's pack is there, with its thumbnail
  EXPECT_TRUE(
      send({{"cmd", "find"}, {"path", std::string(scenes::hog_menu_path::kPackCards) + "/Pack_space"}})
          .value("found", false));
  EXPECT_TRUE(stepUntil([&](const OrderedJson&) { return fs::exists(data.Path() / "thumb_space.jpg"); }));
  EXPECT_EQ(ReadFile(data.Path() / "thumb_space.jpg"),
            ReadFile(m_source / "cdn/peeklet/thumbnails/thumb_space.jpg"));
  // a level of that pack downloads its background
  send({{"cmd", "select"}, {"pack", "space"}, {"gameplay", "word"}, {"level", 0}});
  ASSERT_TRUE(stepUntil([](const OrderedJson& s) {
    return s["scene"] == "GameHiddenObjects" && s["level"].is_object() &&
           s["level"].value("playable", false) && !s["showing"].value("busy", true);
  }));
  EXPECT_FALSE(send({{"cmd", "state"}})["showing"].value("alert", true));
  EXPECT_EQ(ReadFile(data.Path() / "space_1.jpg"),
            ReadFile(m_source / "cdn/peeklet/backgrounds/space_1.jpg"));
  EXPECT_EQ(send({{"cmd", "log"}, {"lines", 0}}).value("errors", -1), 0);
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
