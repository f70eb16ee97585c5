#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/PixelBuffers.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// Pictures in a fresh assets folder and a fresh data folder.
class TextureCacheTest : public ::testing::Test {
 protected:
  TextureCacheTest() : m_previousRoot(Resources::Root()), m_previousData(DataFolder::Path()) {
    std::filesystem::create_directories(m_assets.Path() / "sprites");
    Resources::SetRoot(m_assets.Path());
    DataFolder::SetPath(m_data.Path());
    TextureCache::Clear();
  }
  ~TextureCacheTest() override {
    TextureCache::Clear();
    Resources::SetRoot(m_previousRoot);
    DataFolder::SetPath(m_previousData);
  }

  static std::vector<std::uint8_t> Png(int w, int h) {
    Picture p{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4, 200)};
    return EncodePng(p).value();
  }
  void WriteAsset(const std::string& name, int w, int h) {
    auto png = Png(w, h);
    peeklet::test::WriteFile(m_assets.Path() / (name + ".png"), std::string(png.begin(), png.end()));
  }

  peeklet::test::TempFolder m_assets{"texcache-assets"}, m_data{"texcache-data"};
  std::filesystem::path m_previousRoot, m_previousData;
};

TEST_F(TextureCacheTest, DecodesAPictureOnceForEveryLoad) {
  WriteAsset("sprites/star", 8, 8);
  ASSERT_TRUE(DataFolder::WriteBytes("bg_park.png", Png(8, 4)));
  const auto before = Texture::DecodeCount();
  TexturePtr a = Texture::Load("sprites/star");
  TexturePtr b = TextureCache::Resource("sprites/star");
  SpritePtr s = Sprite::Load("sprites/star");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(s->GetTexture(), a);
  TexturePtr f1 = TextureCache::DataFile("bg_park.png"), f2 = TextureCache::DataFile("bg_park.png");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1, f2);
  EXPECT_EQ(f1->Width(), 8);
  EXPECT_EQ(Texture::DecodeCount() - before, 2u);
  // kept while recent even when nobody holds it
  a.reset(), b.reset(), s.reset();
  EXPECT_NE(TextureCache::Resource("sprites/star"), nullptr);
  EXPECT_EQ(Texture::DecodeCount() - before, 2u);
}

TEST_F(TextureCacheTest, EvictedPictureIsDecodedAgainFromTheNewFile) {
  ASSERT_TRUE(DataFolder::WriteBytes("bg_space.png", Png(8, 4)));
  TexturePtr old = TextureCache::DataFile("bg_space.png");
  ASSERT_TRUE(DataFolder::WriteBytes("bg_space.png", Png(16, 8)));  // downloaded again
  EXPECT_EQ(TextureCache::DataFile("bg_space.png"), old);
  EXPECT_TRUE(TextureCache::EvictDataFile("bg_space.png"));
  EXPECT_FALSE(TextureCache::EvictDataFile("bg_space.png"));
  const auto before = Texture::DecodeCount();
  TexturePtr fresh = TextureCache::DataFile("bg_space.png");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(fresh->Width(), 16);
  EXPECT_EQ(Texture::DecodeCount() - before, 1u);
  EXPECT_EQ(old->Width(), 8);  // whoever still shows the old one keeps it

  WriteAsset("sprites/dot", 4, 4);
  TexturePtr dot = Texture::Load("sprites/dot");
  EXPECT_TRUE(TextureCache::EvictResource("sprites/dot"));
  EXPECT_NE(Texture::Load("sprites/dot"), dot);
}

// Pictures nobody holds stay decoded while they are among the most recently used that fit the
// byte budget; the one used longest ago goes first; one still held is shared all the same and
// does not count. Small and full-screen pictures share the budget.
TEST_F(TextureCacheTest, IdlePicturesStayWithinTheBudgetUsedLongestAgoFirstOut) {
  const std::int64_t previousBudget = TextureCache::BudgetBytes();
  const auto png = Png(64, 64);
  const std::int64_t bytes = 64 * 64 * 4;
  const int fit = 3;
  TextureCache::SetBudgetBytes(fit * bytes);
  auto name = [](int i) { return "pic" + std::to_string(i) + ".png"; };
  for (int i = 0; i <= fit + 1; ++i) ASSERT_TRUE(DataFolder::WriteBytes(name(i), png));
  WriteAsset("sprites/dot", 64, 64);
  auto decodesFor = [](auto load) {
    const auto before = Texture::DecodeCount();
    EXPECT_NE(load(), nullptr);
    return Texture::DecodeCount() - before;
  };
  auto file = [&](int i) { return [&, i] { return TextureCache::DataFile(name(i)); }; };

  EXPECT_EQ(decodesFor(file(0)), 1u);
  EXPECT_EQ(decodesFor(file(0)), 0u);  // nobody holds it, it is recent: not decoded again
  TexturePtr held = TextureCache::DataFile(name(1));
  EXPECT_EQ(decodesFor([] { return Texture::Load("sprites/dot"); }), 1u);
  for (int i = 2; i <= fit + 1; ++i) EXPECT_EQ(decodesFor(file(i)), 1u);
  EXPECT_EQ(TextureCache::IdleBytes(), fit * bytes);
  EXPECT_EQ(decodesFor(file(fit + 1)), 0u);  // the newest stays
  // pic1 is idle no longer than it is held: shared, not decoded again
  const auto before = Texture::DecodeCount();
  EXPECT_EQ(TextureCache::DataFile(name(1)), held);
  EXPECT_EQ(Texture::DecodeCount(), before);
  EXPECT_EQ(decodesFor(file(0)), 1u);                                      // used longest ago: gone
  EXPECT_EQ(decodesFor([] { return Texture::Load("sprites/dot"); }), 1u);  // the next oldest
  held.reset();
  EXPECT_LE(TextureCache::IdleBytes(), fit * bytes);  // pic1, now idle, counts and pushes one out
  TextureCache::SetBudgetBytes(0);
  EXPECT_EQ(TextureCache::IdleBytes(), 0);
  EXPECT_EQ(TextureCache::Count(), 0u);
  TextureCache::SetBudgetBytes(previousBudget);
}

// Pictures that went idle together (a scene left) are trimmed before the next decode, not after it:
// the one pushed out hands its buffer to the new picture instead of both being in memory at once.
TEST_F(TextureCacheTest, PicturesGoneIdleAreTrimmedBeforeTheNextDecode) {
  const std::int64_t previousBudget = TextureCache::BudgetBytes();
  const int w = 1024, h = 512;  // large enough for its buffer to be kept for the next decode
  TextureCache::SetBudgetBytes(std::int64_t(w) * h * 4);
  for (const char* name : {"bg_a.png", "bg_b.png", "bg_c.png"})
    ASSERT_TRUE(DataFolder::WriteBytes(name, Png(w, h)));
  PixelBuffers::Clear();
  TexturePtr a = TextureCache::DataFile("bg_a.png"), b = TextureCache::DataFile("bg_b.png");
  ASSERT_TRUE(a && b);
  const std::uint8_t* aPixels = a->Pixels().rgba.data();
  std::weak_ptr<Texture> aSeen = a;
  a.reset();
  b.reset();  // both idle, twice the budget
  TexturePtr c = TextureCache::DataFile("bg_c.png");
  ASSERT_TRUE(c);
  EXPECT_TRUE(aSeen.expired());  // used longest ago: gone
  EXPECT_EQ(c->Pixels().rgba.data(), aPixels);
  EXPECT_EQ(TextureCache::IdleBytes(), std::int64_t(w) * h * 4);  // b stays
  c.reset();
  TextureCache::SetBudgetBytes(previousBudget);
}

TEST_F(TextureCacheTest, MissingPictureIsNullAndLoggedOncePerName) {
  std::vector<std::string> lines;
  auto previous = Log::SetSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  EXPECT_EQ(Texture::Load("sprites/nothing"), nullptr);
  EXPECT_EQ(Sprite::Load("sprites/nothing"), nullptr);
  EXPECT_EQ(TextureCache::DataFile("nothing.png"), nullptr);  // a download that has not arrived: no line
  Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "no picture 'sprites/nothing'");

  ASSERT_TRUE(DataFolder::WriteBytes("nothing.png", Png(2, 2)));  // it arrives
  EXPECT_NE(TextureCache::DataFile("nothing.png"), nullptr);
}

}  // namespace
