/*
 * Checks that pictures survive encoding and decoding, and that bad input comes back as an error
 * value. Gradient builds a small RGBA picture whose pixels reveal their own coordinates; the
 * round-trip tests pass it through EncodePng or EncodeJpeg and compare what DecodePicture returns.
 * The refusal test sends stored fixtures and generated headers through DecodePicture, ProbePicture
 * and Texture::Decode alike. The pixel limit is shared by the whole process, so the test that
 * lowers it must put the old value back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/image/ImageCodec.h"
#include "platform/render/Texture.h"
#include "support/PictureBombs.h"

using namespace platform;

namespace {

// Red follows x and green follows y, so swapped axes or shifted rows show up in a comparison. The
// steps of 8 fit a byte up to 32 pixels a side; after that they wrap, as x = 32 gives 256, which
// is stored as 0.
Picture Gradient(int w, int h) {
  // Casting w first makes the whole product std::size_t arithmetic, so it cannot overflow int.
  Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stored one after the other with four bytes a pixel: at width 17, pixel (2, 1)
      // starts at byte (17 + 2) * 4 = 76.
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      px[0] = static_cast<std::uint8_t>(x * 8);
      px[1] = static_cast<std::uint8_t>(y * 8);
      px[2] = 128;
      // Alpha differs from column to column, so the exact PNG comparison also covers partly
      // transparent pixels.
      px[3] = static_cast<std::uint8_t>(255 - x);
    }
  return p;
}

TEST(ImageCodecTest, PngRoundTripsExactlyWithAlpha) {
  // Unequal sides make a swap of width and height visible.
  Picture p = Gradient(17, 9);
  auto png = EncodePng(p);
  ASSERT_TRUE(png);
  // A PNG signature is the byte 0x89 followed by the letters PNG.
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
  // A JPEG stream opens with the start-of-image marker FF D8.
  EXPECT_EQ((*jpg)[0], 0xFF);
  EXPECT_EQ((*jpg)[1], 0xD8);
  auto back = DecodePicture(*jpg);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 32);
  ASSERT_EQ(back->height, 16);
  // top-left vs bottom-right keep their colour roughly; alpha is opaque in JPEG
  EXPECT_NEAR(back->rgba[0], 0, 20);
  // 32 * 16 * 4 = 2048 bytes, so this is 2044, the red byte of pixel (31, 15), where Gradient
  // wrote red 248 and green 120.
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
  // The sides promise 4 * 4 * 4 = 64 bytes but the buffer has none, so the encoder has to check
  // the buffer before reading from it.
  EXPECT_FALSE(EncodeJpeg(Picture{4, 4, {}}));
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty vector, not an error; the refusal test asserts that
// its bytes are not empty so that a missing fixture cannot pass as a refused picture.
std::vector<std::uint8_t> Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(PEEKLET_SOURCE_DIR) / "tests/platform/fixtures" / name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// errorSays is a part of the expected message, not the whole of it.
struct Refused {
  std::string name;
  std::vector<std::uint8_t> bytes;
  const char* errorSays;
};

// Inputs that crashed, hung or took gigabytes in the decoders: each is refused before any decoder
// runs, as a value, at once.
TEST(ImageCodecTest, HostilePicturesAreRefusedBeforeDecoding) {
  // The claimed sizes matter because memory follows the header, not the file length: 30000x30000
  // at four bytes a pixel would be 3.6 GB. The 4097x4096 case has 16,781,312 pixels, only 4096
  // more than 4096x4096, so it holds the default limit closely from above.
  std::vector<Refused> cases = {
      {"XPM with an undefined colour", Fixture("image-xpm-undefined-colour.xpm"), "not a PNG or JPEG"},
      {"GIF overflowing its LZW buffer", Fixture("image-gif-lzw-heap-overflow.gif"), "not a PNG or JPEG"},
      {"GIF decoding differently", Fixture("image-gif-nondeterministic.gif"), "not a PNG or JPEG"},
      {"QOI of 100663298x1", Fixture("image-qoi-28b-100663298x1.qoi"), "not a PNG or JPEG"},
      {"XCF of 1x134217729", Fixture("image-xcf-81b-1x134217729.xcf"), "not a PNG or JPEG"},
      {"XCF of 1x0", Fixture("image-xcf-zero-height.xcf"), "not a PNG or JPEG"},
      {"XCF of 0 width", Fixture("image-xcf-zero-width-memcpy-null.xcf"), "not a PNG or JPEG"},
      {"XCF of 0 width (texture)", Fixture("image-xcf-zero-width-texture-decode.xcf"), "not a PNG or JPEG"},
      {"SVG of size 0", Fixture("image-svg-zero-size-leak.svg"), "not a PNG or JPEG"},
      {"PNG with a tRNS chunk claiming 16 MB", Fixture("image-png-hang-157b.png"), "claims"},
      {"PNG header of 20000x20000", Fixture("image-png-header-20000x20000.png"), "over the limit"},
      {"PNG header of 30000x30000", Bytes(testsupport::PngClaiming(30000, 30000)), "over the limit"},
      {"PNG of 12000x12000", Bytes(testsupport::PngClaiming(12000, 12000)), "over the limit"},
      {"PNG just over 4096x4096", Bytes(testsupport::PngClaiming(4097, 4096)), "over the limit"},
      {"PNG of 0x5", Bytes(testsupport::PngClaiming(0, 5)), "no pixels"},
      {"PNG without IEND", Bytes(testsupport::PngClaiming(8, 8, false)), "IEND"},
      {"JPEG header of 30000x30000", Bytes(testsupport::JpegClaiming(30000, 30000)), "over the limit"},
      {"JPEG of height 0", Bytes(testsupport::JpegClaiming(64, 0)), "no pixels"},
      {"JPEG whose decoder finds a 65296x65496 frame past stray bytes (found by fuzzing)",
       Fixture("image-jpeg-hidden-frame-65296x65496.jpg"), "over the limit"},
      {"JPEG without a frame header", Bytes(std::string("\xFF\xD8\xFF\xD9", 4)), "frame header"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_FALSE(DecodePicture(c.bytes, &error));
    // Matching the reason keeps a case from passing because some other check refused it first.
    EXPECT_NE(error.find(c.errorSays), std::string::npos) << error;
    EXPECT_FALSE(ProbePicture(c.bytes));
    EXPECT_EQ(Texture::Decode(c.bytes.data(), c.bytes.size()), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));  // bounds a hang
  }
}

TEST(ImageCodecTest, ProbeReadsFormatAndSizeAndTheLimitIsASetting) {
  auto png = EncodePng(Gradient(40, 30));
  auto jpg = EncodeJpeg(Gradient(24, 16));
  ASSERT_TRUE(png && jpg);
  auto p = ProbePicture(*png);
  auto j = ProbePicture(*jpg);
  ASSERT_TRUE(p && j);
  EXPECT_EQ(p->format, PictureFormat::Png);
  EXPECT_EQ(p->width, 40);
  EXPECT_EQ(p->height, 30);
  EXPECT_EQ(j->format, PictureFormat::Jpeg);
  EXPECT_EQ(j->width, 24);
  EXPECT_EQ(j->height, 16);

  const PictureLimits saved = DefaultPictureLimits();
  // 1000 lies between the two pictures: the PNG has 40 * 30 = 1200 pixels and is refused, the JPEG
  // has fewer and still decodes. Only EXPECT checks follow until the limits are restored, so a
  // failed one does not return early and leave the low limit to later tests.
  SetPictureLimits({.maxPixels = 1000});
  std::string error;
  EXPECT_FALSE(DecodePicture(*png, &error));
  EXPECT_NE(error.find("over the limit of 1000 pixels"), std::string::npos) << error;
  EXPECT_TRUE(DecodePicture(*jpg));  // 384 pixels
  SetPictureLimits(saved);
  // The same bytes decode again, so the limit alone caused the refusal.
  EXPECT_TRUE(DecodePicture(*png));
}

}  // namespace
