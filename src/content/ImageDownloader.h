#pragma once
// Fetches a picture and keeps a copy in the app's data folder under the plain base name of
// filename (a flat cache), so the next request for that name is answered from disk.
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/DownloadResponse.h"
#include "platform/render/Texture.h"
#include "platform/scene/Routine.h"

namespace Kibero {

class ImageDownloader {
 public:
  using Result = std::function<void(DownloadResponse<platform::Texture>)>;
  using IfExists = std::function<void(platform::TexturePtr)>;

  explicit ImageDownloader(platform::HttpClient* client = nullptr) : m_client(client) {}

  bool Downloading() const { return *m_busy > 0; }

  // Either ifExists runs (the picture was cached) or result runs (it was fetched), never both.
  // A cached file that does not decode is deleted and fetched again.
  platform::Routine Download(std::string url, std::string filename, Result result = {},
                             IfExists ifExists = {});

  // The cache file name for filename: its last segment without control characters; nullopt when
  // nothing usable is left or it would be one of the app's own ".json" files.
  static std::optional<std::string> CacheName(std::string_view filename);

 private:
  platform::HttpClient* m_client;
  std::shared_ptr<int> m_busy = std::make_shared<int>(0);
};

}  // namespace Kibero
