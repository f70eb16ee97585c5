/*
 * Turns a picture request into a texture, from the data folder when a usable copy lies there and
 * over HTTP otherwise. Download reduces the file name with CacheName, tries the cached file, then
 * fetches, decodes, stores a copy and hands over the texture. A name that cannot serve as a cache
 * name is refused before any request is made.
 */
#include "content/ImageDownloader.h"

#include "content/CachedPicture.h"
#include "content/DownloadGuard.h"
#include "content/WebRequestExt.h"
#include "platform/base/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileName.h"
#include "platform/render/TextureCache.h"
#include "util/Print.h"

namespace Kibero {

namespace {

bool EndsWithJson(std::string_view name) {
  if (name.size() < 5) return false;
  std::string tail(name.substr(name.size() - 5));
  // Passing a negative char to tolower is undefined, hence the cast. Lower case makes "save.JSON"
  // match too.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".json";
}

// Only a view: the string must stay alive and unchanged while the span is in use.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The bytes to cache: the download itself when it already is in the file's format, otherwise the
// decoded picture encoded in it.
std::optional<std::vector<std::uint8_t>> CacheBytes(const std::string& body, const platform::Picture& picture,
                                                    bool asPng, std::string& error) {
  const platform::PictureFormat wanted = asPng ? platform::PictureFormat::Png : platform::PictureFormat::Jpeg;
  // Keeping a matching body avoids a second lossy JPEG encoding. A PNG body wanted as JPEG is
  // encoded at quality 75.
  if (platform::DetectPictureFormat(Bytes(body)) == wanted)
    return std::vector<std::uint8_t>(body.begin(), body.end());
  return asPng ? platform::EncodePng(picture, &error) : platform::EncodeJpeg(picture, 75, &error);
}

}  // namespace

std::optional<std::string> ImageDownloader::CacheName(std::string_view filename) {
  std::string name = platform::PlainFileName(filename);
  if (name.empty() || EndsWithJson(name)) return std::nullopt;
  return name;
}

platform::Routine ImageDownloader::Download(std::string url, std::string filename, Result result,
                                            IfExists ifExists) {
  const std::optional<std::string> local = CacheName(filename);
  if (!local) {
    Print::LogColor("yellow", "download error: unusable picture name '" + filename + "', url " + url);
    WebRequestExt::LogFailure(url, "bad name", "unusable picture name '" + filename + "'");
    if (result) result(DownloadResponse<platform::Texture>::Failure("unusable picture name: " + filename));
    co_return;
  }

  if (platform::DataFolder::Exists(*local)) {
    // a bad cached file is removed (and logged) by the check, then fetched again
    if (platform::TexturePtr cached = CachedPicture::Open(*local)) {
      if (ifExists) ifExists(std::move(cached));
      co_return;
    }
  }

  // Created after the cache check, so a picture answered from disk does not count as a download in
  // Downloading().
  DownloadGuard busy(m_busy);
  platform::HttpRequest request = (m_client ? *m_client : platform::HttpClient::Default()).GetPicture(url);
  platform::HttpResponse r = co_await std::move(request);
  DownloadResponse<platform::Texture> response(nullptr, r);
  std::optional<platform::Picture> picture;
  std::string error = r.error;
  if (response.IsError) {
    WebRequestExt::LogFailure(url, WebRequestExt::FailureKind(r), response.Error);
  } else {
    picture = platform::DecodePicture(Bytes(r.body), &error);  // the one decode, for display
    if (!picture) {
      WebRequestExt::LogFailure(url, "bad picture", error);
      // The response code is carried over, so the caller can still see that the server answered
      // although the body was no picture.
      response = DownloadResponse<platform::Texture>::Failure("no picture: " + error, response.ResponseCode);
    }
  }
  if (!picture) {
    Print::LogColor("yellow", "download error: " + error + ", url " + url);
    if (result) result(std::move(response));
    co_return;
  }

  // The format follows the requested name, not the body: "cave.png" is stored as PNG, "cave.jpg"
  // as JPEG.
  auto bytes = CacheBytes(r.body, *picture, filename.find("png") != std::string::npos, error);
  // Failing to store the copy is no failure of the download: the texture is still handed over, and
  // a later request has to fetch again.
  if (!bytes || !platform::DataFolder::WriteBytes(*local, *bytes)) {
    platform::Log::Warningf("picture {} could not be cached: {}", *local, bytes ? "write failed" : error);
  }
  platform::TextureCache::EvictDataFile(*local);  // a copy decoded from the old file is stale now
  // Moves the picture away, so this has to stay after CacheBytes, which may still encode from it.
  response.Data = std::make_shared<platform::Texture>(std::move(*picture), *local);
  if (result) result(std::move(response));
}

}  // namespace Kibero
