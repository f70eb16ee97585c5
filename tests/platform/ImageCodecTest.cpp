/*
 * Round-trips pictures through the PNG and JPEG encoders and the decoder, and feeds the decoder
 * files built by hand, damaged on purpose or read from disk. The small builders at the top of each
 * group return whole files as bytes, so a test can choose colour type, filter bytes or chunk
 * layout that the encoders would not give it. Good input is compared with known pixels or with a
 * second decode, and bad input must give an empty result, usually with a fitting error text. Two
 * pieces of process-wide state are touched, the kept pixel buffers and the picture limits, so the
 * tests using them clear or restore them. Tests that read files find them under
 * PEEKLET_SOURCE_DIR.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include "platform/image/ImageCodec.h"
#include "platform/image/PictureDecoders.h"
#include "platform/image/PixelBuffers.h"
#include "platform/render/Texture.h"
#include "support/PictureBombs.h"

using namespace platform;

namespace {

// Red and green climb by 8 per pixel, so they stay a smooth ramp up to 32 pixels a side (31 * 8 =
// 248). In larger pictures they wrap, as x = 32 gives 0 again, which suits lossless comparisons
// but would put sharp edges into a JPEG.
Picture Gradient(int w, int h) {
  Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      px[0] = static_cast<std::uint8_t>(x * 8);
      px[1] = static_cast<std::uint8_t>(y * 8);
      px[2] = 128;
      // Alpha differs from column to column, so a PNG path that dropped or flattened it would fail
      // the exact comparison.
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
  // A JPEG stream opens with the start-of-image marker, FF D8.
  EXPECT_EQ((*jpg)[0], 0xFF);
  EXPECT_EQ((*jpg)[1], 0xD8);
  auto back = DecodePicture(*jpg);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 32);
  ASSERT_EQ(back->height, 16);
  // top-left vs bottom-right keep their colour roughly; alpha is opaque in JPEG
  EXPECT_NEAR(back->rgba[0], 0, 20);
  // Offset of the bottom right pixel: 32 * 16 * 4 - 4 = 2044, which is x = 31, y = 15. Its red was
  // 248 and its green 120 before the lossy encoding.
  std::size_t last = back->rgba.size() - 4;
  EXPECT_NEAR(back->rgba[last], 31 * 8, 24);
  EXPECT_NEAR(back->rgba[last + 1], 15 * 8, 24);
  EXPECT_EQ(back->rgba[3], 255);
}

// A PNG of one row, written by hand: IHDR, PLTE and tRNS when given, one IDAT, IEND.
std::vector<std::uint8_t> OneRowPng(int colourType, int width, std::vector<std::uint8_t> row,
                                    std::vector<std::uint8_t> palette = {},
                                    std::vector<std::uint8_t> trns = {}) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto put32 = [&](std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
  };
  // Appends one chunk: length, four-letter type, data, CRC. The CRC covers type and data but not
  // the length, so start is taken after the length has been written.
  auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
    put32(static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
  };
  // The 13 header bytes: width and height as big-endian 32-bit numbers, bit depth 8, colour type,
  // then compression, filter and interlace methods, all 0. Just the lowest width byte is filled
  // in, so width must stay below 256.
  std::vector<std::uint8_t> ihdr = {0, 0, 0, static_cast<std::uint8_t>(width),      0, 0,
                                    0, 1, 8, static_cast<std::uint8_t>(colourType), 0, 0,
                                    0};
  chunk("IHDR", ihdr);
  // PNG fixes this order: the palette comes before tRNS, and both before the image data.
  if (!palette.empty()) chunk("PLTE", palette);
  if (!trns.empty()) chunk("tRNS", trns);
  row.insert(row.begin(), 0);  // filter: none
  // compressBound gives the worst-case size. compress then overwrites packedSize with the real
  // length, and the buffer is cut to it so no padding lands in the IDAT chunk.
  std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(row.size())));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  compress(packed.data(), &packedSize, row.data(), static_cast<uLong>(row.size()));
  packed.resize(packedSize);
  chunk("IDAT", packed);
  chunk("IEND", {});
  return out;
}

// A JPEG of flat colour from samples in the given colour space (1, 3 or 4 components).
std::vector<std::uint8_t> FlatJpeg(J_COLOR_SPACE space, int components, std::vector<std::uint8_t> pixel) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The error manager has to be in place before jpeg_create_compress, which may already report
  // through it. The standard one ends the process on a fatal error, so there is no failure return
  // to check here.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // With a null buffer the memory destination allocates its own with malloc, which is why it is
  // released with free below. Both mem and size hold their final values once jpeg_finish_compress
  // has run.
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &mem, &size);
  info.image_width = 16;
  info.image_height = 8;
  info.input_components = components;
  info.in_color_space = space;
  // The defaults are derived from in_color_space, so that must be set first. The quality call
  // comes afterwards because the defaults would reset it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row;
  for (int x = 0; x < 16; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  // jpeg_write_scanlines advances next_scanline, which ends the loop after 8 rows. The same row
  // buffer serves for each of them.
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> out(mem, mem + size);
  std::free(mem);
  return out;
}

TEST(ImageCodecTest, EveryPngAndJpegColourKindDecodesToRgba) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> rgba;  // of the first two pixels (JPEG: the first, within 6)
  };
  const std::vector<std::uint8_t> palette = {10, 20, 30, 40, 50, 60};
  // Expected values follow from each format. Grey is copied into red, green and blue; a palette
  // index picks three bytes, so index 1 gives 40, 50, 60, and its alpha comes from the same place
  // in tRNS, here 0. For the CMYK case black is stored as 255, no black ink, so the three inverted
  // inks come out directly as red, green and blue.
  const Case cases[] = {
      {"grey", OneRowPng(0, 2, {0, 200}), {0, 0, 0, 255, 200, 200, 200, 255}},
      {"rgb", OneRowPng(2, 2, {1, 2, 3, 4, 5, 6}), {1, 2, 3, 255, 4, 5, 6, 255}},
      {"palette with transparency",
       OneRowPng(3, 2, {0, 1}, palette, {255, 0}),
       {10, 20, 30, 255, 40, 50, 60, 0}},
      {"grey and alpha", OneRowPng(4, 2, {100, 255, 7, 255}), {100, 100, 100, 255, 7, 7, 7, 255}},
      {"rgba", OneRowPng(6, 2, {1, 2, 3, 4, 5, 6, 7, 8}), {1, 2, 3, 4, 5, 6, 7, 8}},
      {"jpeg grey", FlatJpeg(JCS_GRAYSCALE, 1, {128}), {128, 128, 128, 255}},
      {"jpeg rgb", FlatJpeg(JCS_RGB, 3, {200, 40, 90}), {200, 40, 90, 255}},
      {"jpeg cmyk (inverted inks)", FlatJpeg(JCS_CMYK, 4, {255, 128, 0, 255}), {255, 128, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto p = DecodePicture(c.bytes, &error);
    ASSERT_TRUE(p) << error;
    ASSERT_GE(p->rgba.size(), c.rgba.size());
    // A PNG begins with 0x89 and a JPEG with 0xFF, so the first byte picks the tolerance: 6 for
    // the lossy format, exact equality for the other.
    const bool jpeg = c.bytes[0] == 0xFF;
    for (std::size_t i = 0; i < c.rgba.size(); ++i) EXPECT_NEAR(p->rgba[i], c.rgba[i], jpeg ? 6 : 0) << i;
  }
}

// A large picture's buffer is kept when its texture goes and the next decode of that size reuses
// it: every pixel is written anew, nothing of the last picture shows through.
TEST(ImageCodecTest, ReusedBuffersOfLargePicturesHoldOnlyTheNewPicture) {
  // Buffers kept by earlier tests in the same process would upset the exact byte counts below.
  PixelBuffers::Clear();
  Picture first = Gradient(1024, 512);
  Picture second = Gradient(1024, 512);
  // This pattern differs from the gradient in all four channels, alpha included, so leftovers of
  // the first picture would show up in the comparison.
  for (std::size_t i = 0; i < second.rgba.size(); ++i)
    second.rgba[i] = static_cast<std::uint8_t>(i * 7 % 253);
  auto firstPng = EncodePng(first), secondPng = EncodePng(second), jpeg = EncodeJpeg(second, 90);
  ASSERT_TRUE(firstPng && secondPng && jpeg);
  // Kept as an address to compare with later; it is not read through once its texture is gone.
  const std::uint8_t* firstBuffer = nullptr;
  {
    auto t = Texture::Decode(firstPng->data(), firstPng->size());
    ASSERT_TRUE(t);
    firstBuffer = t->Pixels().rgba.data();
  }
  EXPECT_EQ(PixelBuffers::KeptBytes(), 1024u * 512 * 4 + 512);  // and room for a PNG's filter bytes
  auto t = Texture::Decode(secondPng->data(), secondPng->size());
  ASSERT_TRUE(t);
  // The same address proves that the kept buffer was taken, and the count of 0 below that it left
  // the store.
  EXPECT_EQ(t->Pixels().rgba.data(), firstBuffer);
  EXPECT_EQ(t->Pixels().rgba, second.rgba);
  EXPECT_EQ(PixelBuffers::KeptBytes(), 0u);
  // Dropping the texture hands its buffer back, so the first JPEG decode can pick up memory still
  // full of the second picture. The store is then cleared before decoding again, and any byte the
  // first decode failed to write would differ between the two results.
  t.reset();
  auto fromJpeg = DecodePicture(*jpeg);
  ASSERT_TRUE(fromJpeg);
  PixelBuffers::Clear();
  auto fresh = DecodePicture(*jpeg);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fromJpeg->rgba, fresh->rgba);
}

// Covers both ways of calling the decoder, with and without an error string, and both encoders on
// pictures they cannot encode. The last one claims 4x4, which needs 64 bytes, but holds none.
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

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// check the size or let the decode fail.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture is good only when its decoder got to the end without a warning: a JPEG that ends
// early (half of a served background) or a PNG without IEND or with a wrong CRC is refused, with
// the reason.
TEST(ImageCodecTest, DamagedPicturesAreRefusedWithTheReason) {
  const auto space =
      FileBytes(std::filesystem::path(PEEKLET_SOURCE_DIR) / "cdn/peeklet/backgrounds/space_1.jpg");
  // Stops here if the file was not found: on an empty vector the size() - 2 below would wrap round
  // to a huge number.
  ASSERT_GT(space.size(), 1000u);
  const auto png = *EncodePng(Gradient(16, 16));
  // Both helpers take the bytes by value, so the good picture stays intact for the other cases.
  // XOR with a non-zero value is sure to change the byte.
  auto flip = [](std::vector<std::uint8_t> b, std::size_t at) {
    b[at] ^= 0x55;
    return b;
  };
  auto cut = [](std::vector<std::uint8_t> b, std::size_t size) {
    b.resize(size);
    return b;
  };
  // The offsets follow from the chunk layout. IEND is 12 bytes (length, type, CRC), so size - 12
  // removes exactly that, and size - 20 lies 4 data bytes before the CRC of the chunk ahead of it.
  // Byte 30 is in the IHDR's CRC: 8 signature + 4 length + 4 type + 13 data puts that CRC at 29 to
  // 32.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* errorSays;
  } cases[] = {
      {"half of space_1.jpg", cut(space, space.size() / 2), "Premature end"},
      {"JPEG without its last two bytes", cut(space, space.size() - 2), "Premature end"},
      {"JPEG with a marker inside its data",
       [&] {
         auto b = space;
         b[b.size() / 2] = 0xFF;
         b[b.size() / 2 + 1] = 0xD0;  // a restart marker where none belongs
         return b;
       }(),
       "damaged: "},
      {"PNG without IEND", cut(png, png.size() - 12), "before its IEND"},
      {"PNG cut inside a chunk", cut(png, png.size() - 20), "are present"},
      {"PNG with a flipped pixel byte", flip(png, png.size() - 20), "wrong CRC"},
      {"PNG with a flipped CRC byte", flip(png, 30), "chunk IHDR has a wrong CRC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(DecodePicture(c.bytes, &error));
    EXPECT_NE(error.find(c.errorSays), std::string::npos) << error;
  }
  // The undamaged originals must pass, which shows that the refusals above come from the damage
  // alone.
  EXPECT_TRUE(DecodePicture(space));
  EXPECT_TRUE(DecodePicture(png));
}

// A PNG of 8-bit RGBA written by hand from rows that carry their filter byte first: the data
// compressed in one stream, split over `parts` IDAT chunks, `extra` chunks (type, data) before it.
std::vector<std::uint8_t> RgbaPngOfRows(
    int width, int height, const std::vector<std::uint8_t>& rows, int parts = 1,
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> extra = {},
    std::function<void(std::vector<std::uint8_t>&)> spoil = {}) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto put32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
  };
  auto chunk = [&](const std::string& type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put32(out,
          static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
  };
  std::vector<std::uint8_t> ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace methods 0.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", ihdr);
  for (auto& [type, data] : extra) chunk(type, data);
  std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
  packed.resize(packedSize);
  // Spoiling happens before the chunks are written, so their CRCs match the spoiled bytes and the
  // fault can be noticed only in the compressed stream itself.
  if (spoil) spoil(packed);
  // Each part starts where the one before ended, so rounding loses nothing: 1000 bytes in 3 parts
  // give 0-333, 333-666 and 666-1000.
  for (int i = 0; i < parts; ++i)
    chunk("IDAT", std::vector<std::uint8_t>(packed.begin() + packed.size() * i / parts,
                                            packed.begin() + packed.size() * (i + 1) / parts));
  chunk("IEND", {});
  return out;
}

// Decodes with room for the rows' filter bytes (the one-call inflate) and without (libpng alone).
std::pair<DecodeResult, DecodeResult> DecodeBothWays(const std::vector<std::uint8_t>& png, int w, int h,
                                                     std::vector<std::uint8_t>& fast,
                                                     std::vector<std::uint8_t>& slow) {
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  // One extra byte per row: 37x11 needs 1628 bytes for pixels and 1639 with filter bytes. The two
  // buffers start with different fill values, so a pixel byte that both decodes left unwritten
  // would still compare unequal.
  fast.assign(bytes + h, 0x5A);
  slow.assign(bytes, 0xA5);
  auto a = DecodePngInto(png, w, h, fast.data(), fast.size());
  auto b = DecodePngInto(png, w, h, slow.data(), slow.size());
  // Drops the spare bytes at the end so that both vectors hold pixels only and can be compared
  // whole.
  fast.resize(bytes);
  return {a, b};
}

// The one-call inflate of plain RGBA PNGs gives libpng's pixels to the byte: every filter, data
// split over chunks, chunks it may pass over, every picture shipped or served; and what libpng
// refuses is refused.
TEST(ImageCodecTest, PlainRgbaPngsDecodeInOneCallAsLibpngDecodesThem) {
  // Eleven rows take each of the five filters at least twice.
  const int w = 37, h = 11;
  std::vector<std::uint8_t> rows;
  // A fixed seed makes the same bytes on every run; the unsigned arithmetic wraps by design. The
  // bytes are filtered data, not pixels, so no expected picture is written down and the slower
  // decode supplies it.
  std::uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    rows.push_back(static_cast<std::uint8_t>(y % 5));  // none, sub, up, average, Paeth
    for (int i = 0; i < w * 4; ++i)
      rows.push_back(static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16));
  }
  std::vector<std::uint8_t> fast, slow;
  const struct {
    const char* what;
    std::vector<std::uint8_t> png;
  } same[] = {
      {"every filter, one chunk", RgbaPngOfRows(w, h, rows)},
      {"data over three chunks, text before it", RgbaPngOfRows(w, h, rows, 3, {{"tEXt", {'a', 0, 'b'}}})},
      {"a gamma chunk (libpng's colour handling)",
       RgbaPngOfRows(w, h, rows, 1, {{"gAMA", {0, 0, 0xB1, 0x8F}}})},
  };
  for (const auto& c : same) {
    SCOPED_TRACE(c.what);
    auto [a, b] = DecodeBothWays(c.png, w, h, fast, slow);
    ASSERT_TRUE(a.ok && b.ok) << a.message << " / " << b.message;
    EXPECT_EQ(a.warnings + b.warnings, 0);
    EXPECT_EQ(fast, slow);
  }
  int pictures = 0;
  for (const char* folder : {"assets", "cdn"})
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(PEEKLET_SOURCE_DIR) / folder)) {
      if (e.path().extension() != ".png") continue;
      const auto png = FileBytes(e.path());
      // The probe supplies the size from which both output buffers are allocated.
      auto header = ProbePicture(png);
      ASSERT_TRUE(header) << e.path();
      SCOPED_TRACE(e.path().string());
      auto [a, b] = DecodeBothWays(png, header->width, header->height, fast, slow);
      ASSERT_TRUE(a.ok && b.ok);
      EXPECT_EQ(fast, slow);
      ++pictures;
    }
  // Without a minimum count, folders holding no pictures would let the loop pass having compared
  // nothing.
  EXPECT_GT(pictures, 50);

  // The first byte of the rows is row 0's filter type. PNG defines 0 to 4, so 7 has no meaning.
  std::vector<std::uint8_t> badFilter = rows;
  badFilter[0] = 7;
  // A row is 37 * 4 + 1 = 149 bytes, so the second case carries ten rows where the header promises
  // eleven. The last byte of a zlib stream belongs to its Adler-32 checksum, so flipping one bit
  // there leaves the pixel data itself whole.
  const struct {
    const char* what;
    std::vector<std::uint8_t> png;
  } refused[] = {
      {"a filter byte past Paeth", RgbaPngOfRows(w, h, badFilter)},
      {"rows missing at the end",
       RgbaPngOfRows(w, h, std::vector<std::uint8_t>(rows.begin(), rows.end() - w * 4 - 1))},
      {"the data's checksum wrong", RgbaPngOfRows(w, h, rows, 1, {}, [](auto& d) { d.back() ^= 1; })},
      {"data past the stream's end", RgbaPngOfRows(w, h, rows, 1, {}, [](auto& d) { d.push_back(0); })},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(DecodePicture(c.png, &error));
    EXPECT_FALSE(error.empty());
  }
}

// The strict rule refuses none of the pictures the game ships or its content server serves.
TEST(ImageCodecTest, EveryShippedAndServedPictureDecodesWithoutAWarning) {
  int pictures = 0;
  for (const char* folder : {"assets", "cdn"}) {
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(PEEKLET_SOURCE_DIR) / folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") continue;
      std::string error;
      // An EXPECT rather than an ASSERT, so one run lists all the pictures that fail, with their
      // paths.
      EXPECT_TRUE(DecodePicture(FileBytes(e.path()), &error)) << e.path() << ": " << error;
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 50);
}

}  // namespace

namespace {

// A missing fixture reads as an empty vector, which the loop over the cases rejects before
// decoding; otherwise it could be refused for the wrong reason.
std::vector<std::uint8_t> Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(PEEKLET_SOURCE_DIR) / "tests/platform/fixtures" / name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length comes from the string, so zero bytes inside the data survive.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// errorSays is a part of the expected message, which ties each refusal to its reason and not just
// to some failure.
struct Refused {
  std::string name;
  std::vector<std::uint8_t> bytes;
  const char* errorSays;
};

// Inputs that crashed, hung or took gigabytes in the decoders: each is refused before any decoder
// runs, as a value, at once.
TEST(ImageCodecTest, HostilePicturesAreRefusedBeforeDecoding) {
  // The size cases sit on both sides of reason: 4097x4096 is 16,781,312 pixels, only one column of
  // 4096 more than 4096x4096, while a zero width or height has to be reported as having no pixels.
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
    EXPECT_NE(error.find(c.errorSays), std::string::npos) << error;
    // Probing and texture decoding must refuse the same bytes as well, and the time limit below
    // covers all three calls together.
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

  // The limits are shared by the whole process, so they are saved here and put back below. The
  // checks in between are EXPECTs: a failed ASSERT would leave the test early and keep the tiny
  // limit for the tests that follow.
  const PictureLimits saved = DefaultPictureLimits();
  SetPictureLimits({.maxPixels = 1000});
  std::string error;
  // 40 * 30 = 1200 pixels is over the limit of 1000, though the same file was probed without
  // trouble under the earlier limits.
  EXPECT_FALSE(DecodePicture(*png, &error));
  EXPECT_NE(error.find("over the limit of 1000 pixels"), std::string::npos) << error;
  EXPECT_TRUE(DecodePicture(*jpg));  // 384 pixels
  SetPictureLimits(saved);
  // The same PNG decodes again, so the refusal came from the setting and restoring it took effect.
  EXPECT_TRUE(DecodePicture(*png));
}

}  // namespace
