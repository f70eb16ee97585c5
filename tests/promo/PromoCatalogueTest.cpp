/*
 * Promo groups are built by hand to check how they order their links and how the editing calls
 * find an existing entry. Links() sorts the units of the group in place and then yields one link
 * per picture, so calling it changes the group. The editing calls compare trimmed ids without
 * regard to case, and their return value tells a new entry from a known one. Upload replies are
 * parsed from JSON text at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "promo/KPromoImages.h"
#include "promo/PromoAppModel.h"
#include "promo/SubFolder.h"
#include "promo/UploadResult.h"

using namespace Kibero::Promo;

namespace {

PromoGroupUnitModel Unit(const std::string& id, int priority, int images = 1) {
  PromoGroupUnitModel u;
  u.id = id;
  u.priority = priority;
  for (int i = 0; i < images; ++i) u.images.push_back(PromoImageModel{id + "/" + std::to_string(i) + ".png"});
  return u;
}

std::vector<std::string> LinkNames(PromoGroupModel& g) {
  std::vector<std::string> out;
  for (const PromoLinkModel& l : g.Links()) out.push_back(l.ImageModel.id);
  return out;
}

TEST(PromoCatalogue, LinksComeInPriorityOrderAndEqualPrioritiesKeepTheirOrder) {
  PromoGroupModel g;
  g.units = {Unit("five", 5), Unit("one", 1, 3), Unit("tieA", 2), Unit("tieB", 2), Unit("tieC", 2)};
  EXPECT_EQ(LinkNames(g), (std::vector<std::string>{"one/0.png", "one/1.png", "one/2.png", "tieA/0.png",
                                                    "tieB/0.png", "tieC/0.png", "five/0.png"}));
  // a second sort changes nothing (a sort that is not stable could swap the ties)
  EXPECT_EQ(LinkNames(g)[3], "tieA/0.png");
  // many ties: the catalogue order survives
  PromoGroupModel many;
  // Even numbers get priority 0 and odd ones 1, so after sorting the first hundred places must
  // hold u0, u2, u4 up to u198.
  for (int i = 0; i < 200; ++i) many.units.push_back(Unit("u" + std::to_string(i), i % 2));
  many.Links();
  // Ids are compared as numbers, since as text "u10" would come before "u2".
  for (int i = 1; i < 100; ++i)
    EXPECT_LT(std::stoi(many.units[i - 1].id.substr(1)), std::stoi(many.units[i].id.substr(1)));
}

TEST(PromoCatalogue, AuthoringOperationsMatchIdsTrimmedAndInAnyCase) {
  PromoModel app;
  app.id = "a";
  PromoImageModel thumb{"imgs/A.png"};
  thumb.type = "thumb";
  EXPECT_TRUE(app.AddImage(thumb));
  PromoImageModel again{" IMGS/a.png "};
  again.type = "icon";
  again.ver = 4;
  // The id matches the first picture, so its entry takes over the new type and version and the
  // list stays at one; false means nothing was added.
  EXPECT_FALSE(app.AddImage(again));
  ASSERT_EQ(app.images.size(), 1u);
  EXPECT_EQ(app.images[0].type, "icon");
  EXPECT_EQ(app.images[0].ver, 4);
  EXPECT_EQ(app.GetImageByType(" ICON"), &app.images[0]);
  // The only picture was a thumb until its type was replaced by icon.
  EXPECT_EQ(app.GetImageByType("thumb"), nullptr);

  PromoGroupModel g;
  EXPECT_TRUE(g.AddPromo(&app));
  PromoModel sameId;
  sameId.id = " A";
  // " A" is the same id as "a" once trimmed and compared without case; a null promo is refused
  // too.
  EXPECT_FALSE(g.AddPromo(&sameId));
  EXPECT_FALSE(g.AddPromo(nullptr));
  EXPECT_EQ(g.units.at(0).priority, 0);

  PromoModel newer = app;
  newer.title = "New";
  PromoModel other;
  other.id = "b";
  g.AddPromo(&other);
  // The unit with the same id takes the new title.
  g.Update({newer});  // "b" is not in the list: removed
  ASSERT_EQ(g.units.size(), 1u);
  EXPECT_EQ(g.units[0].title, "New");

  SubFolder folder{"icon", {}};
  EXPECT_TRUE(folder.AddImage(PromoImageModel{"x.png"}));
  // Unlike the picture list of a promo, a folder counts up its stored version, from the default 1
  // to 2, and takes none from the caller.
  EXPECT_FALSE(folder.AddImage(PromoImageModel{"X.PNG"}));
  EXPECT_EQ(folder.data[0].ver, 2);  // a new version of the same picture
  KPromoImages images{{folder, SubFolder{"thumb", {PromoImageModel{"y.png"}}}}};
  EXPECT_EQ(images.PromoModels().size(), 2u);
}

TEST(PromoCatalogue, UploadReplyWithAndWithoutData) {
  auto with =
      platform::ParseRecord<UploadResult>(R"({"success":true,"msg":"ok","data":{"url":"https://h/x.png"}})");
  ASSERT_TRUE(with);
  EXPECT_EQ(with->Url(), "https://h/x.png");
  // A reply without data still parses; it just has no address.
  auto without = platform::ParseRecord<UploadResult>(R"({"success":false,"msg":"too big"})");
  ASSERT_TRUE(without);
  EXPECT_FALSE(without->Url());
}

}  // namespace
