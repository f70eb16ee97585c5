/*
 * Runs the promo system in a real engine and world against a loopback server that hands out the
 * catalogue and the pictures and notes each request. StartApp builds a new world and subscribes to
 * the announced groups, RunToEnd steps frames until the system says it is finished, and the tests
 * then compare groups, requests and files in a temporary data folder. Because that folder outlives
 * a world, calling StartApp twice in a test plays a second launch with a filled cache. The
 * handlers run on the server's threads and share their state with the tests under one mutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "content/Settings.h"
#include "core/KEngine.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "promo/VGPromoSystem.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using Velgra::Promo::VGPromoSystem;
using namespace Kibero::Promo;
namespace fs = std::filesystem;

namespace {

std::string Png() {
  platform::Picture pic{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 200)};
  auto bytes = platform::EncodePng(pic);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// One app with its pictures: "<id>_thumb.png" and "<id>_icon.png".
std::string App(const std::string& id, int priority, const std::string& extraImage = "") {
  // The versions differ so that file names show them: app a is cached as 1_a_thumb.png and
  // 2_a_icon.png.
  return R"({"id":")" + id + R"(","title":"T )" + id + R"(","googleUrl":"https://example.com/)" + id +
         R"(","amazonUrl":"https://example.com/a/)" + id + R"(","iosUrl":"https://example.com/i/)" + id +
         R"(","images":[{"id":"imgs/)" + id + R"(_thumb.png","type":"thumb","ver":1},{"id":"imgs/)" + id +
         R"(_icon.png","type":"icon","ver":2})" + extraImage + R"(],"priority":)" + std::to_string(priority) +
         "}";
}

class PromoSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DataFolder::SetPath(temp.Path());
    // The address is process-wide, so TearDown needs the old one to put back.
    oldContentUrl = Velgra::Hog::Settings::ContentUrl();
    auto& s = server.Server();
    s.set_keep_alive_max_count(1);  // the game's client keeps connections; let the server go at once
    // Any app name matches, so a request for the wrong app is still answered and recorded, and the
    // path check can show it.
    s.Get(R"(/promo/([^/]+)/cp\.json)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      catalogueRequests.push_back(req);
      res.status = catalogueStatus;
      if (catalogueStatus == 200) res.set_content(CatalogueText(), "application/json");
    });
    s.Get(R"(/promo/app1/imgs/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      const std::string name = req.matches[1];
      pictureRequests.push_back(name);
      if (failingPictures.count(name))
        res.status = 404;
      else
        res.set_content(Png(), "image/png");
    });
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(server.Url("")));
  }
  void TearDown() override {
    // Dropped before the world, which owns the system whose event this subscription listens to.
    groupSub.Reset();
    world.reset();
    Velgra::Hog::Settings::SetContentUrl(oldContentUrl);
  }

  std::string CatalogueText() {
    if (!catalogue.empty()) return catalogue;
    return R"({"baseUrl":")" + server.Url("/promo/app1") + R"(","groups":[{"id":"main","units":[)" +
           App("b", 5) + "," + App("a", 1) + "," + App("c", 5) + R"(]},{"id":"second","units":[)" +
           App("d", 0) + "]}]}";
  }

  // A fresh start of the app: a new world whose first scene creates the engine.
  VGPromoSystem& StartApp() {
    // The old world goes first: assigning straight away would build the new one while the old
    // engine still exists.
    world.reset();
    world = std::make_unique<platform::World>();
    world->RegisterScene("Menu", [](platform::World& w) {
      auto* engine = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
      engine->SetSystemTemplates({[](platform::GameObject* parent) {
        auto* go = parent->world().CreateObject("Promo", parent);
        go->AddComponent<VGPromoSystem>()->appId = "app1";
        return go;
      }});
    });
    world->LoadSceneNow("Menu");
    auto* promo = Kibero::Core::KEngine::Instance()->GetSystem<VGPromoSystem>();
    // Cleared so that a second start counts its own groups; the subscription is in place before
    // RunToEnd steps the first frame.
    groups.clear();
    groupSub = promo->OnGroupDownloaded.Subscribe([this](PromoGroupModel& g) {
      std::vector<std::string> names;
      for (const PromoLinkModel& link : g.Links())
        names.push_back(link.Model.id + ":" + link.ImageModel.type);
      groups.push_back({g.id, names});
    });
    return *promo;
  }

  bool RunToEnd(VGPromoSystem& promo) {
    // Real time bounds the wait, since the downloads don't keep pace with simulated frames; on a
    // timeout the result is false and the test fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!promo.Finished() && std::chrono::steady_clock::now() < deadline) world->Step(1.0f / 60.0f);
    return promo.Finished();
  }
  std::vector<std::string> PictureRequests() {
    // Copied under the lock, as a handler may be adding a name at the same moment.
    std::lock_guard lock(mutex);
    return pictureRequests;
  }

  struct Group {
    std::string id;
    std::vector<std::string> links;
  };

  peeklet::test::TempFolder temp{"peeklet-promo"};
  testsupport::LoopbackServer server;
  std::string oldContentUrl;
  std::unique_ptr<platform::World> world;
  std::vector<Group> groups;
  platform::Subscription groupSub;

  // Handlers hold this while they touch the members below.
  std::mutex mutex;
  int catalogueStatus = 200;
  // Empty means the built-in catalogue of CatalogueText.
  std::string catalogue;
  std::vector<httplib::Request> catalogueRequests;
  std::vector<std::string> pictureRequests;
  std::set<std::string> failingPictures;
};

TEST_F(PromoSystemTest, GroupsArriveInOrderWithTheirPicturesCachedOnce) {
  VGPromoSystem& promo = StartApp();
  EXPECT_TRUE(groups.empty());  // nothing until the catalogue and its pictures are there
  ASSERT_TRUE(RunToEnd(promo));

  // The units enter as b (5), a (1), c (5) and come out as a, b, c: the lower number goes first.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].id, "main");
  // priority order; the two apps of priority 5 keep their catalogue order; images in list order
  EXPECT_EQ(groups[0].links,
            (std::vector<std::string>{"a:thumb", "a:icon", "b:thumb", "b:icon", "c:thumb", "c:icon"}));
  EXPECT_EQ(groups[1].links, (std::vector<std::string>{"d:thumb", "d:icon"}));
  // fetched one at a time, in the order of the links, each once
  EXPECT_EQ(PictureRequests(),
            (std::vector<std::string>{"a_thumb.png", "a_icon.png", "b_thumb.png", "b_icon.png", "c_thumb.png",
                                      "c_icon.png", "d_thumb.png", "d_icon.png"}));
  EXPECT_TRUE(peeklet::test::OnDisk(temp.Path() / "1_a_thumb.png"));
  EXPECT_TRUE(peeklet::test::OnDisk(temp.Path() / "2_a_icon.png"));  // "<ver>_<name>"
  PromoGroupModel main = promo.AppModel()->groups[0];
  const PromoLinkModel first = main.Links()[0];
  ASSERT_TRUE(first.Sprite());
  EXPECT_EQ(first.Link(), "https://example.com/a/a");  // desktop without a billing mode: the Amazon link

  // the request names only the app: its folder and the file, nothing about the player or device
  std::lock_guard lock(mutex);
  // The lock lasts to the end of the test, and the mutex isn't recursive, so PictureRequests()
  // must not be called from here on.
  ASSERT_EQ(catalogueRequests.size(), 1u);
  const httplib::Request& req = catalogueRequests[0];
  EXPECT_EQ(req.path, "/promo/app1/cp.json");
  EXPECT_TRUE(req.params.empty());
  EXPECT_FALSE(req.has_header("Cookie"));
  EXPECT_EQ(req.get_header_value("User-Agent"), "Peeklet");
}

TEST_F(PromoSystemTest, SecondStartFetchesTheCatalogueAgainButReadsPicturesFromDisk) {
  ASSERT_TRUE(RunToEnd(StartApp()));
  const std::size_t firstRun = PictureRequests().size();
  // The first system dies with its world in this call; only the new reference may be used.
  VGPromoSystem& again = StartApp();
  ASSERT_TRUE(RunToEnd(again));
  EXPECT_EQ(PictureRequests().size(), firstRun);
  EXPECT_EQ(groups.size(), 2u);
  std::lock_guard lock(mutex);
  EXPECT_EQ(catalogueRequests.size(), 2u);
}

TEST_F(PromoSystemTest, BadCatalogueAnnouncesNothing) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool refused;
  };
  const Case cases[] = {
      {"404", 404, "", false},
      {"garbage", 200, "<html>not json", false},
      {"wrong shape", 200, R"({"groups":"none"})", false},
      {"server down", 200, "", true},
  };
  for (const Case& c : cases) {
    catalogueStatus = c.status;
    catalogue = c.body;
    // This case has to stay last, because the refused address remains set until TearDown.
    if (c.refused) {
      ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(testsupport::LoopbackServer::RefusedUrl("")));
    }
    VGPromoSystem& promo = StartApp();
    ASSERT_TRUE(RunToEnd(promo)) << c.name;
    EXPECT_TRUE(groups.empty()) << c.name;
    EXPECT_EQ(promo.AppModel(), nullptr) << c.name;
  }
  EXPECT_TRUE(PictureRequests().empty());
}

TEST_F(PromoSystemTest, FailedPictureLeavesItsLinkWithoutSprite) {
  failingPictures = {"b_icon.png"};
  // a base that is no web address is the catalogue's folder
  catalogue = CatalogueText();
  // With the address cut out, pictures can arrive only if the system falls back to /promo/app1,
  // the folder cp.json came from.
  catalogue.replace(catalogue.find(server.Url("/promo/app1")), server.Url("/promo/app1").size(), "");
  VGPromoSystem& promo = StartApp();
  ASSERT_TRUE(RunToEnd(promo));
  ASSERT_EQ(groups.size(), 2u);
  // The failed picture still counts: a, b and c with two images each make 6 links.
  EXPECT_EQ(groups[0].links.size(), 6u);
  EXPECT_FALSE(peeklet::test::OnDisk(temp.Path() / "2_b_icon.png"));
  PromoGroupModel main = promo.AppModel()->groups[0];
  for (const PromoLinkModel& link : main.Links())
    EXPECT_EQ(link.Sprite() != nullptr, !(link.Model.id == "b" && link.ImageModel.type == "icon"))
        << link.Model.id;
}

// Promo pictures left damaged in the cache (cut short, random bytes, empty) are fetched again; the
// good ones are answered from disk.
TEST_F(PromoSystemTest, DamagedCachedPicturesAreFetchedAgain) {
  {
    VGPromoSystem& first = StartApp();
    ASSERT_TRUE(RunToEnd(first));
  }
  const std::string icon = peeklet::test::ReadFile(temp.Path() / "2_a_icon.png");
  // Guards the subtraction below: with fewer than 20 bytes the unsigned size would wrap and substr
  // would return the whole file.
  ASSERT_GT(icon.size(), 20u);
  // A PNG ends with a 12-byte closing chunk, so losing 20 bytes also damages the chunk before it,
  // while the signature at the front stays intact.
  peeklet::test::WriteFile(temp.Path() / "2_a_icon.png", icon.substr(0, icon.size() - 20));
  peeklet::test::WriteFile(temp.Path() / "1_b_thumb.png", "\x89PNG random bytes");
  peeklet::test::WriteFile(temp.Path() / "2_c_icon.png", "");
  {
    std::lock_guard lock(mutex);
    pictureRequests.clear();
  }
  VGPromoSystem& again = StartApp();
  ASSERT_TRUE(RunToEnd(again));
  EXPECT_EQ(PictureRequests(), (std::vector<std::string>{"a_icon.png", "b_thumb.png", "c_icon.png"}));
  EXPECT_EQ(peeklet::test::ReadFile(temp.Path() / "2_a_icon.png"), icon);
  PromoGroupModel main = again.AppModel()->groups[0];
  for (const PromoLinkModel& link : main.Links()) EXPECT_TRUE(link.Sprite()) << link.Model.id;
}

TEST_F(PromoSystemTest, LinksThatCannotBeOpenedAreDropped) {
  // The second piece uses the delimiter J because alert(1) followed by a quote would end a plain
  // raw string. Both units have no images, so being dropped depends on the links alone.
  catalogue =
      R"({"baseUrl":")" + server.Url("/promo/app1/") + R"(","groups":[{"id":"g","units":[)" +
      R"J({"id":"ok","amazonUrl":"amzn://apps/android?p=ok","googleUrl":"javascript:alert(1)","images":[]},)J" +
      R"({"id":"bad","amazonUrl":"file:///etc/passwd","images":[]}]}]})";
  VGPromoSystem& promo = StartApp();
  ASSERT_TRUE(RunToEnd(promo));
  const auto& units = promo.AppModel()->groups.at(0).units;
  ASSERT_EQ(units.size(), 1u);  // no usable link on this platform: not shown
  EXPECT_EQ(units[0].id, "ok");
  // A refused link is blanked by itself; the unit survives on its Amazon link.
  EXPECT_EQ(units[0].googleUrl, "");
  EXPECT_EQ(units[0].amazonUrl, "amzn://apps/android?p=ok");
}

TEST(PromoModelTest, FileNamesAndPictureAddresses) {
  PromoImageModel im{"a/b/c.png"};
  EXPECT_EQ(im.ver, 1);
  im.ver = 2;
  // Only the last path segment is kept, with the version in front.
  EXPECT_EQ(im.Filename(), "2_c.png");
  PromoAppModel app;
  app.baseUrl = "http://h/p";
  EXPECT_EQ(app.ImageUrl(im), "http://h/p/a/b/c.png");
  app.baseUrl = "http://h/p/";
  // The dot segments are dropped and the space is escaped, so the address stays below the base;
  // the trailing slash of the base isn't doubled.
  EXPECT_EQ(app.ImageUrl(PromoImageModel{"../x y/./z.png"}), "http://h/p/x%20y/z.png");
}

}  // namespace
