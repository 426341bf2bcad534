/*
 * Splits an archive into files, hands its sheets and picture index to a `PictureIndex` and mounts
 * the rest with the resources, so that they are found by path. While it is opened, files are mere
 * views into the archive's bytes; what outlives that is a `Stored`, which reads from the cache
 * file by offset or owns a copy. `BundleDownload` gets the bytes from the cache or the net, caches
 * fresh ones once they parse, and builds the `Bundle` from them.
 */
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
/// A bundle's files by path, as views into its bytes.
using Files = std::map<std::string, std::string_view>;

constexpr std::string_view kMagic = "VGBUNDLE";
constexpr std::string_view kTemplateExtension = ".yaml";
/// Enough of a picture's file to tell its size.
constexpr std::size_t kHeaderBytes = 64;

/// The magic, the number of files, then the path and the bytes of each, both after their 32-bit length.
class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

  Files readAll() {
    if (take(kMagic.size()) != kMagic) throw ContentError("not a bundle");
    Files files;
    for (std::size_t count = takeNumber(); count > 0; --count) {
      // The path needs a statement of its own: the right side of an assignment is evaluated first,
      // so in one expression the bytes would be taken before the path. Of two files at one path
      // the later stays.
      const std::string path(take(takeNumber()));
      files[path] = take(takeNumber());
    }
    return files;
  }

 private:
  std::string_view take(std::size_t count) {
    // Checked first because `substr` would throw `std::out_of_range`, which callers that catch
    // `ContentError` would miss.
    if (count > rest_.size()) throw ContentError("the bundle is cut short");
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  // The lowest byte comes first: 02 01 00 00 gives 2 + 1 * 256 = 258. The cast to an unsigned byte
  // keeps values from 128 up from turning negative and filling the upper bits.
  std::size_t takeNumber() {
    std::size_t number = 0;
    for (int shift = 0; const char byte : take(4))
      number |= std::size_t(std::uint8_t(byte)) << std::exchange(shift, shift + 8);
    return number;
  }

  std::string_view rest_;
};

/// Where the bytes of one file of a bundle are: in the bundle's file when it has one, else kept in memory.
class Stored {
 public:
  // `bytes` must be a view into `archive`, as the offset is the distance between their starts. The
  // header is copied, so that it can be had without reading the file and after the archive is
  // gone.
  Stored(std::string_view archive, std::string_view bytes, std::shared_ptr<const files::OpenFile> file)
      : file_(std::move(file)),
        offset_(static_cast<std::uint64_t>(bytes.data() - archive.data())),
        size_(bytes.size()),
        header_(bytes.substr(0, kHeaderBytes)) {
    if (!file_) bytes_ = std::make_shared<const std::string>(bytes);
  }

  std::string_view header() const { return header_; }
  /// Empty when the file can no longer be read.
  std::string read() const {
    if (!file_) return *bytes_;
    try {
      return file_->read(offset_, size_);
    } catch (const std::exception& failure) {
      log::warning("A bundle's file could not be read again: {}", failure.what());
      return {};
    }
  }

 private:
  std::shared_ptr<const files::OpenFile> file_;
  std::shared_ptr<const std::string> bytes_;
  std::uint64_t offset_;
  std::size_t size_;
  std::string header_;
};

/// Takes the index and its sheets out of `files`.
std::shared_ptr<PictureIndex> takePictures(std::string_view archive, Files& files,
                                           const std::shared_ptr<const files::OpenFile>& file) {
  std::map<std::string, Stored> sheets;
  for (auto at = files.begin(); at != files.end();) {
    // Steps on before the entry is erased, which would invalidate an iterator still standing on
    // it.
    const auto entry = at++;
    if (!entry->first.ends_with(".png")) continue;
    sheets.emplace(entry->first, Stored(archive, entry->second, file));
    files.erase(entry);
  }
  const auto index = files.extract("pictures.index");
  return std::make_shared<PictureIndex>(
      index ? std::string(index.mapped()) : "",
      [sheets = std::move(sheets)](const std::string& name) -> std::shared_ptr<Texture> {
        const auto found = sheets.find(name);
        if (found == sheets.end()) return nullptr;
        // The reader carries its own copy of the `Stored`, and so needs neither the bundle nor the
        // index to stay alive.
        return Texture::fromReader(found->second.header(), [sheet = found->second] { return sheet.read(); });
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

Bundle::Bundle(std::string_view archive, std::shared_ptr<const files::OpenFile> file)
    : mountName_(fmt::format("bundle {}", fmt::ptr(this))) {
  Files files = ArchiveReader(archive).readAll();
  // Before the readers are made, so that sheets and index are not mounted as files too.
  pictures_ = takePictures(archive, files, file);
  std::map<std::string, resources::Reader> readers;
  for (const auto& [path, bytes] : files) {
    files_.push_back(path);
    readers.emplace(path, [stored = Stored(archive, bytes, file)]() -> std::optional<std::string> {
      std::string read = stored.read();
      // `Stored::read` gives nothing when it fails. The header tells that apart from a file that
      // really is empty, which is returned as such.
      if (read.empty() && stored.header().size() > 0) return std::nullopt;
      return read;
    });
  }
  PictureIndex::publish(pictures_);
  resources::mount(mountName_, std::move(readers));
}

Bundle::~Bundle() { unload(false); }

void Bundle::unload(bool withTemplates) {
  // `pictures_` doubles as the mark of a loaded bundle, so a second call, such as the
  // destructor's, does nothing.
  if (!isLoaded()) return;
  for (const std::string& file : std::exchange(files_, {}))
    if (withTemplates && file.ends_with(kTemplateExtension))
      templates::unload(fs::path(file).replace_extension().string());
  resources::unmount(mountName_);
  pictures_ = nullptr;
}

std::optional<std::string> Bundle::pathOf(std::string_view name, std::string_view extension) const {
  // The slash makes the name match whole: "Door" finds "ui/Door.yaml" and returns "ui/Door", but
  // passes over "ui/BackDoor.yaml". It is also put before the file's path, for files outside any
  // folder. Of several matches the first in path order wins.
  const std::string ending = resources::foldCase(fmt::format("/{}{}", name, extension));
  for (const std::string& file : files_)
    if (resources::foldCase('/' + file).ends_with(ending)) return file.substr(0, file.size() - extension.size());
  return std::nullopt;
}

templates::Held Bundle::findTemplate(std::string_view name) const {
  const auto path = pathOf(name, kTemplateExtension);
  return path ? templates::hold(*path) : templates::Held();
}

Picture Bundle::findPicture(std::string_view name) const { return pictures_ ? pictures_->named(name) : Picture(); }

Shared<AudioClip> Bundle::findSound(std::string_view name) const {
  const auto path = pathOf(name, ".wav");
  return path ? AudioClip::load(*path) : nullptr;
}

Atlas Bundle::findAtlas(const std::string& folder) const {
  return pictures_ && pictures_->hasFolder(folder) ? Atlas(folder, pictures_) : Atlas();
}

// The cache is read right here, through `cacheFile_`, which must therefore be declared before
// `cached_`. A request exists only when the cache had nothing, which is why `isDone` takes its
// absence for done.
BundleDownload::BundleDownload(const std::string& url, int version)
    : cacheFile_(cacheFolder() / cacheKeyOf(url) / std::to_string(version)), cached_(files::read(cacheFile_)) {
  if (!cached_) request_ = WebRequest::get(url);
}

Shared<Bundle> BundleDownload::take() {
  const std::string& archive = cached_ ? *cached_ : request_->body();
  std::shared_ptr<const files::OpenFile> file;
  if (cached_) {
    file = files::OpenFile::open(cacheFile_);
  } else {
    // Failing to cache is no failure to open: `file` stays null, and the bundle keeps its bytes in
    // memory. Damaged content is passed on before the cache is touched.
    try {
      ArchiveReader(archive).readAll();          // a damaged one is not kept
      fs::remove_all(cacheFile_.parent_path());  // the other versions
      files::writeAtomically(cacheFile_, archive);
      file = files::OpenFile::open(cacheFile_);
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& failure) {
      log::warning("A bundle could not be cached: {}", failure.what());
    }
  }
  // The bundle reads its files from the cache only if that holds the very bytes opened here.
  if (file && file->size() != archive.size()) file = nullptr;
  try {
    Shared<Bundle> bundle = makeShared<Bundle>(archive, std::move(file));
    // Only now, since `archive` may refer to these bytes.
    cached_.reset();
    return bundle;
  } catch (const ContentError&) {
    // The picture index is first parsed by the `Bundle`, so even an archive that passed the check
    // above can fail here. With its file gone, the next download asks the net again.
    files::remove(cacheFile_);
    throw;
  }
}

void BundleDownload::clearCache() {
  std::error_code ignored;
  fs::remove_all(cacheFolder(), ignored);
}

}  // namespace engine
