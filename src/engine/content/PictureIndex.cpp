#include "engine/content/PictureIndex.h"

#include <sstream>

#include "engine/content/Resources.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::vector<std::weak_ptr<PictureIndex>> published;

std::string_view lastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

template <class LookUp>
Picture firstInAnyIndex(LookUp lookUp) {
  if (Picture found = lookUp(PictureIndex::builtIn())) return found;
  for (const auto& weak : published)
    if (const auto index = weak.lock())
      if (Picture found = lookUp(*index)) return found;
  return {};
}

}  // namespace

PictureIndex::PictureIndex(const std::string& text, SheetLoader loadSheet) : loadSheet_(std::move(loadSheet)) {
  std::istringstream lines(text);
  for (std::string kind, path; std::getline(lines >> std::ws, kind, '\t') && std::getline(lines, path, '\t');)
    readLine(kind, path, lines);
  for (auto& [path, entry] : byPath_) byName_.emplace(lastPart(path), &entry);
}

void PictureIndex::readLine(const std::string& kind, const std::string& path, std::istream& numbers) {
  if (kind == "sheet") {
    Sheet& sheet = sheets_.emplace_back(Sheet{path});
    numbers >> sheet.size.x >> sheet.size.y >> sheet.repeats;
  } else if (!sheets_.empty()) {
    Entry& entry = byPath_[path];
    entry.sheet = sheets_.size() - 1;
    entry.frame.name = lastPart(path);
    Insets& border = entry.frame.border;
    numbers >> entry.texels.x >> entry.texels.y >> entry.texels.width >> entry.texels.height >> entry.frame.size.x >>
        entry.frame.size.y >> border.left >> border.top >> border.right >> border.bottom;
  }
  if (!numbers || sheets_.empty() || sheets_.back().size.x < 1 || sheets_.back().size.y < 1)
    throw ContentError("the picture index is damaged at " + path);
}

PictureIndex& PictureIndex::builtIn() {
  static auto& index =
      *new PictureIndex(resources::read("pictures", ".index").value_or(""),
                        [](const std::string& file) { return Texture::fromFile(resources::root() / file); });
  return index;
}

void PictureIndex::publish(const std::shared_ptr<PictureIndex>& index) {
  std::erase_if(published, [](const auto& weak) { return weak.expired(); });
  published.push_back(index);
}

Picture PictureIndex::pictureOf(Entry& entry) {
  if (entry.picture) return entry.picture;
  Sheet& sheet = sheets_[entry.sheet];
  if (!sheet.texture) sheet.texture = loadSheet_(sheet.file);
  if (!sheet.texture) return {};
  sheet.texture->setRepeat(sheet.repeats);
  const Rect& texels = entry.texels;
  // What has a sheet to itself is a backdrop, which is never shown small.
  sheet.texture->setMipmapped(sheet.repeats || texels.size() != sheet.size);
  sheet.texture->setHalvable(true);
  Picture::Frame frame = entry.frame;
  frame.texture = sheet.texture;
  frame.uv = {texels.x / sheet.size.x, texels.y / sheet.size.y, texels.width / sheet.size.x,
              texels.height / sheet.size.y};
  return entry.picture = Picture(std::move(frame));
}

Picture PictureIndex::atPath(std::string_view path) {
  const auto found = byPath_.find(resources::foldCase(path));
  return found == byPath_.end() ? Picture() : pictureOf(found->second);
}

Picture PictureIndex::named(std::string_view name) {
  const auto found = byName_.find(resources::foldCase(name));
  return found == byName_.end() ? Picture() : pictureOf(*found->second);
}

bool PictureIndex::hasFolder(std::string_view folder) const {
  const std::string prefix = resources::foldCase(folder) + '/';
  const auto first = byPath_.lower_bound(prefix);
  return first != byPath_.end() && first->first.starts_with(prefix);
}

void PictureIndex::releaseUnused() {
  for (auto& [path, entry] : byPath_) entry.picture = {};
  for (Sheet& sheet : sheets_)
    if (sheet.texture.use_count() == 1) sheet.texture = nullptr;
}

Picture PictureIndex::findAtPath(std::string_view path) {
  return firstInAnyIndex([&](PictureIndex& index) { return index.atPath(path); });
}

/// A path that nothing lies at falls back on its bare name, so that a picture is drawn once however it is asked for.
Picture Picture::find(std::string_view pathOrName) {
  const std::string_view name = lastPart(pathOrName);
  if (name.size() != pathOrName.size())
    if (Picture found = PictureIndex::findAtPath(pathOrName)) return found;
  return firstInAnyIndex([&](PictureIndex& index) { return index.named(name); });
}

Atlas::Atlas(std::string folder, std::shared_ptr<PictureIndex> index)
    : folder_(std::move(folder)), index_(std::move(index)) {}

Picture Atlas::frame(std::string_view name) const {
  return (index_ ? *index_ : PictureIndex::builtIn()).atPath(folder_ + '/' + std::string(name));
}

}  // namespace engine
