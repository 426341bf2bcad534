// A downloaded archive of content. It holds data only, and its paths never touch the file system.
#pragma once

#include <optional>

#include "engine/content/PictureIndex.h"
#include "engine/device/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Templates.h"

namespace engine {

class AudioClip;
class Node;

/// While a bundle is loaded, its files and pictures are also found by path, like built-in ones.
class Bundle {
 public:
  /// Throws `ContentError` when the bytes are not a whole bundle. Given the file that holds these very bytes, the
  /// bundle keeps none of them: what is asked of it is read from the file.
  explicit Bundle(std::string_view archive, std::shared_ptr<const files::OpenFile> file = nullptr);
  Bundle(const Bundle&) = delete;
  ~Bundle();

  bool isLoaded() const { return pictures_ != nullptr; }
  /// What was taken from the bundle stays usable while it is held; with `withTemplates` its templates are forgotten,
  /// to be read anew by whoever asks for them next.
  void unload(bool withTemplates);

  // Assets go by their bare names. What the bundle lacks is null or empty.
  templates::Held findTemplate(std::string_view name) const;
  Picture findPicture(std::string_view name) const;
  Shared<AudioClip> findSound(std::string_view name) const;
  Atlas findAtlas(const std::string& folder) const;

 private:
  std::optional<std::string> pathOf(std::string_view name, std::string_view extension) const;

  std::string mountName_;
  std::vector<std::string> files_;
  std::shared_ptr<PictureIndex> pictures_;
};

/// Fetches a bundle, from the device's cache when that holds this address at this version. Dropping it abandons it.
class BundleDownload {
 public:
  BundleDownload(const std::string& url, int version);

  bool isDone() const { return !request_ || request_->isDone(); }
  float progress() const { return request_ ? request_->progress() : 1; }
  std::string error() const { return request_ ? request_->error() : ""; }
  /// Opens the bundle of a finished download and keeps it in the cache. A damaged one throws and is not kept.
  Shared<Bundle> take();

  static void clearCache();

 private:
  std::filesystem::path cacheFile_;
  std::optional<std::string> cached_;
  std::optional<WebRequest> request_;
};

}  // namespace engine
