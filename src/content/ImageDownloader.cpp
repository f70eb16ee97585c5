#include "content/ImageDownloader.h"

#include "content/DownloadGuard.h"
#include "platform/base/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileName.h"
#include "util/Print.h"

namespace Kibero {

namespace {

bool EndsWithJson(std::string_view name) {
  if (name.size() < 5) return false;
  std::string tail(name.substr(name.size() - 5));
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".json";
}

platform::TexturePtr DecodeCached(const std::string& name) {
  auto bytes = platform::DataFolder::ReadBytes(name);
  if (!bytes || bytes->empty()) return nullptr;
  return platform::Texture::Decode(bytes->data(), bytes->size(), name);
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
    if (result) result(DownloadResponse<platform::Texture>::Failure("unusable picture name: " + filename));
    co_return;
  }

  if (platform::DataFolder::Exists(*local)) {
    if (platform::TexturePtr cached = DecodeCached(*local)) {
      if (ifExists) ifExists(std::move(cached));
      co_return;
    }
    platform::Log::Warningf("cached picture {} does not decode; fetching it again", *local);
    platform::DataFolder::Delete(*local);
  }

  DownloadGuard busy(m_busy);
  platform::HttpRequest request = (m_client ? *m_client : platform::HttpClient::Default()).GetPicture(url);
  platform::HttpResponse r = co_await std::move(request);
  DownloadResponse<platform::Texture> response(nullptr, r);
  if (response.IsError || !r.picture || r.picture->Empty()) {
    Print::LogColor("yellow", "download error: " + r.error + ", url " + url);
    if (!response.IsError)
      response = DownloadResponse<platform::Texture>::Failure("no picture", response.ResponseCode);
    if (result) result(std::move(response));
    co_return;
  }

  std::string error;
  auto bytes = filename.find("png") != std::string::npos ? platform::EncodePng(*r.picture, &error)
                                                         : platform::EncodeJpeg(*r.picture, 75, &error);
  if (!bytes || !platform::DataFolder::WriteBytes(*local, *bytes)) {
    platform::Log::Warningf("picture {} could not be cached: {}", *local, bytes ? "write failed" : error);
  }
  response.Data = std::make_shared<platform::Texture>(std::move(*r.picture), *local);
  if (result) result(std::move(response));
}

}  // namespace Kibero
