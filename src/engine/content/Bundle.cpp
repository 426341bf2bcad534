#include "engine/content/Bundle.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Templates.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr std::string_view kMagic = "VGBUNDLE";
constexpr std::string_view kTemplateExtension = ".yaml";

/// The magic, the number of files, then the path and the bytes of each, both after their 32-bit length.
class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

  Files readAll() {
    if (take(kMagic.size()) != kMagic) throw ContentError("not a bundle");
    Files files;
    for (std::size_t count = takeNumber(); count > 0; --count) {
      const std::string path(take(takeNumber()));
      files[path] = take(takeNumber());
    }
    return files;
  }

 private:
  std::string_view take(std::size_t count) {
    if (count > rest_.size()) throw ContentError("the bundle is cut short");
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  std::size_t takeNumber() {
    std::size_t number = 0;
    for (int shift = 0; const char byte : take(4))
      number |= std::size_t(std::uint8_t(byte)) << std::exchange(shift, shift + 8);
    return number;
  }

  std::string_view rest_;
};

/// Takes the index and its sheets out of `files`.
std::shared_ptr<PictureIndex> takePictures(Files& files) {
  Files sheets;
  for (auto at = files.begin(); at != files.end();) {
    const auto file = at++;
    if (file->first.ends_with(".png")) sheets.insert(files.extract(file));
  }
  const auto index = files.extract("pictures.index");
  return std::make_shared<PictureIndex>(
      index ? index.mapped() : "", [sheets = std::move(sheets)](const std::string& file) -> std::shared_ptr<Texture> {
        const auto found = sheets.find(file);
        if (found == sheets.end()) return nullptr;
        return Texture::fromEncoded(
            {reinterpret_cast<const std::uint8_t*>(found->second.data()), found->second.size()});
      });
}

fs::path cacheFolder() { return device::cacheFolder() / "bundles"; }

/// The address less its port, which the practice realm draws anew at every start.
std::string cacheKeyOf(std::string url) {
  const std::size_t host = url.find("//") + 2;
  const std::size_t path = url.find('/', host);
  if (const std::size_t port = url.find(':', host); port < path) url.erase(port, path - port);
  return fmt::format("{:016x}", std::hash<std::string>()(url));
}

}  // namespace

Bundle::Bundle(std::string_view archive) : mountName_(fmt::format("bundle {}", fmt::ptr(this))) {
  Files files = ArchiveReader(archive).readAll();
  pictures_ = takePictures(files);
  for (const auto& [path, bytes] : files) files_.push_back(path);
  PictureIndex::publish(pictures_);
  resources::mount(mountName_, std::move(files));
}

Bundle::~Bundle() { unload(false); }

void Bundle::unload(bool withTemplates) {
  if (!isLoaded()) return;
  for (const std::string& file : std::exchange(files_, {}))
    if (withTemplates && file.ends_with(kTemplateExtension))
      templates::unload(fs::path(file).replace_extension().string());
  resources::unmount(mountName_);
  pictures_ = nullptr;
}

std::optional<std::string> Bundle::pathOf(std::string_view name, std::string_view extension) const {
  const std::string ending = resources::foldCase(fmt::format("/{}{}", name, extension));
  for (const std::string& file : files_)
    if (resources::foldCase('/' + file).ends_with(ending)) return file.substr(0, file.size() - extension.size());
  return std::nullopt;
}

Node* Bundle::findTemplate(std::string_view name) const {
  const auto path = pathOf(name, kTemplateExtension);
  return path ? templates::load(*path) : nullptr;
}

Picture Bundle::findPicture(std::string_view name) const { return pictures_ ? pictures_->named(name) : Picture(); }

Shared<AudioClip> Bundle::findSound(std::string_view name) const {
  const auto path = pathOf(name, ".wav");
  return path ? AudioClip::load(*path) : nullptr;
}

Atlas Bundle::findAtlas(const std::string& folder) const {
  return pictures_ && pictures_->hasFolder(folder) ? Atlas(folder, pictures_) : Atlas();
}

BundleDownload::BundleDownload(const std::string& url, int version)
    : cacheFile_(cacheFolder() / cacheKeyOf(url) / std::to_string(version)), cached_(files::read(cacheFile_)) {
  if (!cached_) request_ = WebRequest::get(url);
}

Shared<Bundle> BundleDownload::take() {
  const std::string& archive = cached_ ? *cached_ : request_->body();
  Shared<Bundle> bundle;
  try {
    bundle = makeShared<Bundle>(archive);
  } catch (const ContentError&) {
    files::remove(cacheFile_);
    throw;
  }
  if (cached_) return bundle;
  try {
    fs::remove_all(cacheFile_.parent_path());  // the other versions
    files::writeAtomically(cacheFile_, archive);
  } catch (const std::exception& failure) {
    log::warning("A bundle could not be cached: {}", failure.what());
  }
  return bundle;
}

void BundleDownload::clearCache() {
  std::error_code ignored;
  fs::remove_all(cacheFolder(), ignored);
}

}  // namespace engine
