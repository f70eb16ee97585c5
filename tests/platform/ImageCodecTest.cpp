#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/image/ImageCodec.h"

using namespace platform;

namespace {

Picture Gradient(int w, int h) {
  Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      px[0] = static_cast<std::uint8_t>(x * 8);
      px[1] = static_cast<std::uint8_t>(y * 8);
      px[2] = 128;
      px[3] = static_cast<std::uint8_t>(255 - x);
    }
  return p;
}

TEST(ImageCodecTest, PngRoundTripsExactlyWithAlpha) {
  Picture p = Gradient(17, 9);
  auto png = EncodePng(p);
  ASSERT_TRUE(png);
  EXPECT_EQ((*png)[1], 'P');
  auto back = DecodePicture(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 17);
  EXPECT_EQ(back->height, 9);
  EXPECT_EQ(back->rgba, p.rgba);
}

TEST(ImageCodecTest, JpegRoundTripsApproximately) {
  Picture p = Gradient(32, 16);
  auto jpg = EncodeJpeg(p);
  ASSERT_TRUE(jpg);
  EXPECT_EQ((*jpg)[0], 0xFF);
  EXPECT_EQ((*jpg)[1], 0xD8);
  auto back = DecodePicture(*jpg);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 32);
  ASSERT_EQ(back->height, 16);
  // top-left vs bottom-right keep their colour roughly; alpha is opaque in JPEG
  EXPECT_NEAR(back->rgba[0], 0, 20);
  std::size_t last = back->rgba.size() - 4;
  EXPECT_NEAR(back->rgba[last], 31 * 8, 24);
  EXPECT_NEAR(back->rgba[last + 1], 15 * 8, 24);
  EXPECT_EQ(back->rgba[3], 255);
}

TEST(ImageCodecTest, UndecodableBytesAndEmptyPicturesAreErrors) {
  std::string error;
  std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(DecodePicture(junk, &error));
  EXPECT_FALSE(error.empty());
  auto png = EncodePng(Gradient(8, 8));
  ASSERT_TRUE(png);
  png->resize(png->size() / 2);  // truncated file
  EXPECT_FALSE(DecodePicture(*png));
  EXPECT_FALSE(DecodePicture({}));
  EXPECT_FALSE(EncodePng(Picture{}));
  EXPECT_FALSE(EncodeJpeg(Picture{4, 4, {}}));
}

}  // namespace
