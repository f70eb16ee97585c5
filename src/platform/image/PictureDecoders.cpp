#include "platform/image/PictureDecoders.h"

#include <png.h>
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/image/PictureProbe.h"
#include "platform/image/ZlibInflate.h"

namespace platform {

namespace {

std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Chunks that do not change how the pixels read.
bool IgnoredChunk(std::string_view type) {
  for (std::string_view t : {"bKGD", "pHYs", "tEXt", "zTXt", "iTXt", "tIME"})
    if (type == t) return true;
  return false;
}

// A PNG that needs nothing of libpng's colour handling (8-bit RGBA, not interlaced, no gamma,
// colour profile, significant bits or palette), its chunks checked whole with right CRCs already.
// Its data is inflated whole into out, one filter byte before each row (so out holds height bytes
// more than the pixels), then each row unfiltered into its place: a row's data sits y + 1 bytes past
// where its pixels go, so going forward never overwrites a byte still to be read. False when the
// picture is not such a one or its data does not inflate to exactly its rows: libpng decides then.
bool DecodePlainRgbaPng(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out,
                        std::size_t outBytes) {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  if (outBytes < static_cast<std::size_t>(height) * (stride + 1)) return false;
  std::vector<std::uint8_t> data;
  bool header = false, dataEnded = false;
  int dataChunks = 0;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = Be32(bytes.data() + at);
    const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    const std::uint8_t* body = bytes.data() + at + 8;
    if (type == "IEND") break;
    if (type == "IHDR") {
      if (length != 13 || Be32(body) != static_cast<std::uint32_t>(width) ||
          Be32(body + 4) != static_cast<std::uint32_t>(height) || body[8] != 8 || body[9] != 6 ||
          body[10] != 0 || body[11] != 0 || body[12] != 0)
        return false;
      header = true;
    } else if (type == "IDAT") {
      if (!header || dataEnded) return false;
      data.insert(data.end(), body, body + length);
      ++dataChunks;
    } else {
      if (!IgnoredChunk(type)) return false;
      dataEnded = dataChunks > 0;
    }
    at += 12 + static_cast<std::size_t>(length);
  }
  if (!header || !InflateWholeZlib(data, out, static_cast<std::size_t>(height) * (stride + 1))) return false;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = out + static_cast<std::size_t>(y) * (stride + 1);
    const std::uint8_t filter = row[0];
    const std::uint8_t* raw = row + 1;
    std::uint8_t* dst = out + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* prev = y > 0 ? dst - stride : nullptr;
    switch (filter) {
      case 0:
        std::memmove(dst, raw, stride);
        break;
      case 1:
        for (std::size_t i = 0; i < stride; ++i)
          dst[i] = static_cast<std::uint8_t>(raw[i] + (i >= 4 ? dst[i - 4] : 0));
        break;
      case 2:
        for (std::size_t i = 0; i < stride; ++i)
          dst[i] = static_cast<std::uint8_t>(raw[i] + (prev ? prev[i] : 0));
        break;
      case 3:
        for (std::size_t i = 0; i < stride; ++i)
          dst[i] = static_cast<std::uint8_t>(raw[i] + ((i >= 4 ? dst[i - 4] : 0) + (prev ? prev[i] : 0)) / 2);
        break;
      case 4:
        for (std::size_t i = 0; i < stride; ++i)
          dst[i] = static_cast<std::uint8_t>(
              raw[i] + Paeth(i >= 4 ? dst[i - 4] : 0, prev ? prev[i] : 0, prev && i >= 4 ? prev[i - 4] : 0));
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

DecodeResult DecodePngInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out,
                           std::size_t outBytes) {
  DecodeResult result;
  if (bytes.size() < 8) {
    result.message = "decode: too short for a PNG";
    return result;
  }
  if (std::string fault = PngChunkFault(bytes); !fault.empty()) {
    result.message = "damaged: " + fault;
    return result;
  }
  if (DecodePlainRgbaPng(bytes, width, height, out, outBytes)) {
    result.ok = true;
    return result;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    result.message = std::string("decode: ") + image.message;
    return result;
  }
  if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) {
    png_image_free(&image);
    result.message = "decoded size differs from the header";
    return result;
  }
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_finish_read(&image, nullptr, out, 0, nullptr)) {
    result.message = std::string("decode: ") + image.message;
    return result;
  }
  result.warnings = (image.warning_or_error & PNG_IMAGE_WARNING) ? 1 : 0;
  if (result.warnings > 0) result.message = std::string("damaged: ") + image.message;
  result.ok = true;
  return result;
}

namespace {

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  char warning[JMSG_LENGTH_MAX];  // the first warning
};

void OnJpegError(j_common_ptr info) {
  auto* e = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, e->message);
  std::longjmp(e->jump, 1);
}
// Warnings are counted in num_warnings; the first is kept, none is printed.
void OnJpegOutput(j_common_ptr info) {
  auto* e = reinterpret_cast<JpegError*>(info->err);
  if (e->warning[0] == '\0') (*info->err->format_message)(info, e->warning);
}

// Adobe CMYK JPEGs store their inks inverted.
void CmykToRgba(const std::uint8_t* in, std::uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 4, out += 4) {
    const unsigned k = in[3];
    out[0] = static_cast<std::uint8_t>(in[0] * k / 255);
    out[1] = static_cast<std::uint8_t>(in[1] * k / 255);
    out[2] = static_cast<std::uint8_t>(in[2] * k / 255);
    out[3] = 255;
  }
}
void RgbToRgba(const std::uint8_t* in, std::uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 3, out += 4) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
    out[3] = 255;
  }
}

// Holds nothing that needs destroying between setjmp and a longjmp from the decoder: row is the
// caller's.
bool DecodeJpeg(jpeg_decompress_struct& info, JpegError& error, std::span<const std::uint8_t> bytes,
                int width, int height, std::uint8_t* out, std::vector<std::uint8_t>& row) {
  if (setjmp(error.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
#ifdef JCS_EXTENSIONS
  const bool direct = !cmyk;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
#else
  const bool direct = false;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
#endif
  jpeg_calc_output_dimensions(&info);
  if (static_cast<int>(info.output_width) != width || static_cast<int>(info.output_height) != height) {
    std::strcpy(error.message, "decoded size differs from the header");
    return false;
  }
  if (!direct) row.resize(static_cast<std::size_t>(width) * info.output_components);
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  while (info.output_scanline < info.output_height) {
    std::uint8_t* dest = out + stride * info.output_scanline;
    JSAMPROW target = direct ? dest : row.data();
    if (jpeg_read_scanlines(&info, &target, 1) != 1) {
      std::strcpy(error.message, "the picture's data ends early");
      return false;
    }
    if (!direct) (cmyk ? CmykToRgba : RgbToRgba)(row.data(), dest, width);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

DecodeResult DecodeJpegInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out) {
  DecodeResult result;
  jpeg_decompress_struct info;
  JpegError error;
  std::memset(&info, 0, sizeof info);
  std::memset(&error, 0, sizeof error);
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = OnJpegOutput;
  std::vector<std::uint8_t> row;
  result.ok = DecodeJpeg(info, error, bytes, width, height, out, row);
  result.warnings = static_cast<int>(error.manager.num_warnings);
  if (!result.ok)
    result.message = std::string("decode: ") + error.message;
  else if (result.warnings > 0)
    result.message = std::string("damaged: ") + error.warning;
  jpeg_destroy_decompress(&info);
  return result;
}

}  // namespace platform
