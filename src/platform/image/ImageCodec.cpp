/*
 * Decodes and encodes pictures along two separate paths. Decoding probes the header first, takes a
 * buffer of the size it gives and lets the PNG or JPEG decoder fill it. Encoding wraps the
 * picture's pixels in an SDL surface and has SDL_image write it through an SDL_RWops whose target
 * is a vector.
 */
#include "platform/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "platform/image/PictureDecoders.h"
#include "platform/image/PixelBuffers.h"

namespace platform {
namespace {

// The local static makes the init run once, even when first calls come from several threads.
void EnsureInit() {
  static const bool once = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)once;
}

// Encode discards the false with a comma and returns nullopt, so failing takes one statement.
bool Fail(std::string* error, const char* what) {
  if (error) *error = std::string(what) + ": " + SDL_GetError();
  return false;
}

// A write-only SDL_RWops that appends to a vector.
Sint64 VecSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// data1 points to the vector; data2 holds the write position as an integer, not an address.
// Seeking past the end is allowed and leaves the vector as it is until the next write. A negative
// target returns -1 and keeps the old position.
Sint64 VecSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0
                : whence == RW_SEEK_CUR
                    ? static_cast<Sint64>(reinterpret_cast<std::intptr_t>(rw->hidden.unknown.data2))
                    : static_cast<Sint64>(v->size());
  Sint64 pos = base + offset;
  if (pos < 0) return -1;
  rw->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(pos));
  return pos;
}
size_t VecWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  auto pos = static_cast<std::size_t>(reinterpret_cast<std::intptr_t>(rw->hidden.unknown.data2));
  std::size_t n = size * num;
  // Grows only when the write passes the end, so writing after a seek back overwrites: with 10
  // bytes held, 4 written at position 8 make 12. A gap left by seeking past the end is filled with
  // zeros.
  if (v->size() < pos + n) v->resize(pos + n);
  std::memcpy(v->data() + pos, ptr, n);
  rw->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(pos + n));
  // SDL counts items here, not bytes.
  return num;
}
size_t VecRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the SDL_RWops only; the vector belongs to Encode, which still has to return it.
int VecClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// The writer keeps the address of out, so out must outlive it.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = VecSize;
  rw->seek = VecSeek;
  rw->read = VecRead;
  rw->write = VecWrite;
  rw->close = VecClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->hidden.unknown.data2 = nullptr;
  return rw;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// save must close the writer itself and return 0 on success.
template <typename Save>
std::optional<std::vector<std::uint8_t>> Encode(const Picture& picture, std::string* error, Save save) {
  EnsureInit();
  // SDL gets a bare pointer and would read past a short buffer. A 2x2 picture needs 16 bytes;
  // extra bytes are accepted and not encoded.
  if (picture.Empty() || picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
    if (error) *error = "empty picture";
    return std::nullopt;
  }
  // The surface borrows the pixels without copying, so freeing it leaves them to the picture.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                         picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return Fail(error, "surface"), std::nullopt;
  std::vector<std::uint8_t> out;
  SDL_RWops* rw = VectorWriter(out);
  if (!rw) return Fail(error, "writer"), std::nullopt;
  if (save(surface.get(), rw) != 0) return Fail(error, "encode"), std::nullopt;
  return out;
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes, std::string* error,
                                     const PictureLimits& limits) {
  // Probing comes first so that the size is within the limits before a buffer is taken for it.
  const std::optional<PictureHeader> header = ProbePicture(bytes, error, limits);
  if (!header) return std::nullopt;
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    if (error) *error = "picture file too large";
    return std::nullopt;
  }
  try {
    // the decoder writes its rows straight into the picture's buffer, which becomes the texture's
    Picture p;
    p.width = header->width;
    p.height = header->height;
    const std::size_t pixelBytes = static_cast<std::size_t>(p.width) * p.height * 4;
    const bool png = header->format == PictureFormat::Png;
    // room for a PNG's rows with their filter bytes, one a row, unfiltered into place (a JPEG gets
    // it too, so that a picture of either format reuses the other's buffer)
    p.rgba = PixelBuffers::Take(pixelBytes + static_cast<std::size_t>(p.height));
    // A picture of 2 by 3 has 24 bytes of pixels and 3 spare. Only the PNG decoder is told the
    // buffer's size, to see whether the filter bytes fit.
    const DecodeResult result = png ? DecodePngInto(bytes, p.width, p.height, p.rgba.data(), p.rgba.size())
                                    : DecodeJpegInto(bytes, p.width, p.height, p.rgba.data());
    // Cuts off the spare bytes, so that the picture holds exactly its pixels.
    p.rgba.resize(pixelBytes);
    // a picture the decoder worked past damage in (an early end, corrupt data) is no picture
    if (!result.ok || result.warnings > 0) {
      // A failed picture gives its buffer back for reuse; a good one takes it along.
      PixelBuffers::Return(std::move(p.rgba));
      if (error) *error = result.message;
      return std::nullopt;
    }
    return p;
  } catch (const std::bad_alloc&) {
    if (error) *error = "out of memory decoding the picture";
    return std::nullopt;
  }
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Picture& picture, std::string* error) {
  // The final 1 has SDL_image close the writer, so Encode must not.
  return Encode(picture, error, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Picture& picture, int quality, std::string* error) {
  return Encode(picture, error,
                [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

}  // namespace platform
