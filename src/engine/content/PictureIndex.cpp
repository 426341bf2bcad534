/*
 * Reads a text that lists sheets and the pictures cut from them into sorted tables, and finds
 * pictures there by path or bare name with a binary search. A `Picture` is made when first asked
 * for, which also loads its sheet, and both are kept until `releaseUnused` or `unload` lets them
 * go. Searches across indexes try the built-in one first, then the published ones in the order
 * they came.
 */
#include "engine/content/PictureIndex.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/content/Resources.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Held weakly, so publishing keeps no index alive: it drops out of the searches when its last
// owner lets go.
std::vector<std::weak_ptr<PictureIndex>> published;

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which returns the whole path.
std::string_view lastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// The numbers that follow a line's path, apart by spaces.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : rest_(text) {}

  /// Whether each came next, whole.
  template <class... T>
  bool read(T&... values) {
    // Reads from left to right and stops at the first that fails; those before it have been
    // written by then.
    return (next(values) && ...);
  }

  /// What is left, as one hexadecimal number, if it is one.
  std::optional<std::uint32_t> hex() {
    const std::string_view word = trimmed(rest_);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    // Anything left over after the digits makes it no number at all.
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
  }

 private:
  template <class T>
  bool next(T& value) {
    const std::size_t start = rest_.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    rest_.remove_prefix(start);
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    // A number must end at a space or at the end of the text, so "12.5" read into an integer fails
    // instead of leaving ".5" for the next.
    if (error != std::errc() || (end != rest_.data() + rest_.size() && *end != ' ')) return false;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return true;
  }

  std::string_view rest_;
};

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
  // The built-in index has thousands of lines, and the first frame waits for it: each line is cut up in place.
  for (std::string_view rest = text; !rest.empty();) {
    // The last line may lack its line break; `end` is then the end of the text, and the bound two
    // lines down keeps the step past the break inside it.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = trimmed(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (!line.empty()) readLine(line);
  }
  // Of the lines of one path, the last counts.
  const auto byPath = [this](const Entry& a, const Entry& b) { return pathOf(a) < pathOf(b); };
  // The sort must be stable for that: lines b, a, b' become a, b, b', and the loop keeps an entry
  // only when the next has another path, leaving a and b'.
  std::stable_sort(entries_.begin(), entries_.end(), byPath);
  std::vector<Entry> kept;
  for (std::size_t at = 0; at < entries_.size(); ++at)
    if (at + 1 == entries_.size() || pathOf(entries_[at]) != pathOf(entries_[at + 1])) kept.push_back(entries_[at]);
  kept.shrink_to_fit();
  entries_ = std::move(kept);
  paths_.shrink_to_fit();
  // `byName_` holds positions in `entries_`, so it can only be built once that is final. Its sort
  // is stable too, so pictures of one name stay in path order.
  byName_.resize(entries_.size());
  for (std::uint32_t at = 0; at < byName_.size(); ++at) byName_[at] = at;
  std::stable_sort(byName_.begin(), byName_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return lastPart(pathOf(entries_[a])) < lastPart(pathOf(entries_[b]));
  });
}

// A line is a kind, a path and numbers, with tabs between. A "sheet" line gives width, height and
// 0 or 1 for repeating; a line of any other kind is a picture on the sheet last named, so the
// order of lines matters.
void PictureIndex::readLine(std::string_view line) {
  const std::size_t kindEnd = line.find('\t');
  const std::size_t pathEnd = kindEnd == std::string_view::npos ? kindEnd : line.find('\t', kindEnd + 1);
  // In a line without tabs `kindEnd + 1` wraps to 0, and the error names the whole line.
  const std::string_view path = line.substr(0, pathEnd).substr(std::min(kindEnd + 1, line.size()));
  const auto damaged = [&] { return ContentError(fmt::format("the picture index is damaged at {}", path)); };
  if (pathEnd == std::string_view::npos) throw damaged();
  const std::string_view kind = line.substr(0, kindEnd);
  // A picture's line may end with a tab and the key of the caption that the game writes over it.
  const std::string_view rest = line.substr(pathEnd + 1);
  const std::size_t captionAt = rest.find('\t');
  Numbers numbers(rest.substr(0, captionAt));
  if (kind == "sheet") {
    Sheet& sheet = sheets_.emplace_back(Sheet{std::string(path)});
    int repeats = 0;
    if (!numbers.read(sheet.size.x, sheet.size.y, repeats) || (repeats != 0 && repeats != 1)) throw damaged();
    sheet.repeats = repeats == 1;
  } else if (!sheets_.empty()) {
    Entry& entry = entries_.emplace_back();
    // All paths lie in one string, and an entry keeps just its offset and length, which saves an
    // allocation per picture.
    entry.path = static_cast<std::uint32_t>(paths_.size());
    entry.pathLength = static_cast<std::uint32_t>(path.size());
    paths_ += path;
    entry.sheet = static_cast<std::uint32_t>(sheets_.size() - 1);
    Insets& border = entry.border;
    if (!numbers.read(entry.texels.x, entry.texels.y, entry.texels.width, entry.texels.height, entry.size.x,
                      entry.size.y, border.left, border.top, border.right, border.bottom))
      throw damaged();
    // The colour of its middle ends the line where the bake wrote one.
    entry.middle = numbers.hex().value_or(0);
    readCaption(path, captionAt == std::string_view::npos ? std::string_view() : rest.substr(captionAt + 1));
  }
  // Also catches a picture that comes before any sheet. A sheet must measure at least 1 each way
  // because `pictureOf` divides by its size.
  if (sheets_.empty() || sheets_.back().size.x < 1 || sheets_.back().size.y < 1) throw damaged();
}

void PictureIndex::readCaption(std::string_view path, std::string_view caption) {
  while (!caption.empty() && std::isspace(static_cast<unsigned char>(caption.back()))) caption.remove_suffix(1);
  // A line without a caption takes away the one that an earlier line gave the same path, as the
  // last line counts for captions too.
  if (caption.empty()) {
    const auto found = captions_.find(path);
    if (found != captions_.end()) captions_.erase(found);
    return;
  }
  // The key, and "middle" after it for a caption that stands in the middle of the picture.
  constexpr std::string_view kMiddle = " middle";
  const bool middle = caption.ends_with(kMiddle);
  // "start middle" thus gives the key "start" and sets the flag.
  if (middle) caption.remove_suffix(kMiddle.size());
  captions_.insert_or_assign(std::string(path), Caption{std::string(caption), middle});
}

PictureIndex& PictureIndex::builtIn() {
  // Never deleted, so that it can still be used while other static objects are destroyed at exit.
  static auto& index =
      *new PictureIndex(resources::read("pictures", ".index").value_or(""),
                        [](const std::string& file) { return Texture::fromFile(resources::root() / file); });
  return index;
}

void PictureIndex::publish(const std::shared_ptr<PictureIndex>& index) {
  std::erase_if(published, [](const auto& weak) { return weak.expired(); });
  published.push_back(index);
}

// `at` is a position in `entries_`, and also the key under which the finished picture is kept.
Picture PictureIndex::pictureOf(std::size_t at) {
  const auto made = made_.find(static_cast<std::uint32_t>(at));
  if (made != made_.end()) return made->second;
  const Entry& entry = entries_[at];
  Sheet& sheet = sheets_[entry.sheet];
  if (!sheet.texture) sheet.texture = loadSheet_(sheet.file);
  // Nothing is remembered of a sheet that failed to load, so the next request tries again.
  if (!sheet.texture) return {};
  sheet.texture->setRepeat(sheet.repeats);
  const Rect& texels = entry.texels;
  // What has a sheet to itself is a backdrop, which is never shown small.
  sheet.texture->setMipmapped(sheet.repeats || texels.size() != sheet.size);
  sheet.texture->setHalvable(true);
  // `uv` is the cut as fractions of the sheet: 128 by 64 texels at 256, 0 on a sheet of 1024 by
  // 512 give 0.25, 0, 0.125, 0.125. The lowest byte of `middle` is passed as a fraction, 128 as
  // about 0.5, and the bits above it as the colour.
  Picture::Frame frame{.name = std::string(lastPart(pathOf(entry))),
                       .texture = sheet.texture,
                       .uv = {texels.x / sheet.size.x, texels.y / sheet.size.y, texels.width / sheet.size.x,
                              texels.height / sheet.size.y},
                       .size = entry.size,
                       .border = entry.border,
                       .middle = Color::rgb(entry.middle >> 8, float(entry.middle & 0xff) / 255)};
  if (const auto caption = captions_.find(pathOf(entry)); caption != captions_.end()) {
    frame.caption = caption->second.key;
    frame.captionInMiddle = caption->second.middle;
  }
  return made_.emplace(static_cast<std::uint32_t>(at), Picture(std::move(frame))).first->second;
}

Picture PictureIndex::atPath(std::string_view path) {
  // Only the sought path is folded here, so the index must list its paths in folded case already.
  const std::string sought = resources::foldCase(path);
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), sought,
                                      [this](const Entry& entry, std::string_view key) { return pathOf(entry) < key; });
  return found == entries_.end() || pathOf(*found) != sought ? Picture() : pictureOf(found - entries_.begin());
}

Picture PictureIndex::named(std::string_view name) {
  const std::string sought = resources::foldCase(name);
  const auto found =
      std::lower_bound(byName_.begin(), byName_.end(), sought,
                       [this](std::uint32_t at, std::string_view key) { return lastPart(pathOf(entries_[at])) < key; });
  // `lower_bound` stops at the first name not below the sought one, which may be another name. Of
  // several pictures with one name, the first by path is returned.
  return found == byName_.end() || lastPart(pathOf(entries_[*found])) != sought ? Picture() : pictureOf(*found);
}

bool PictureIndex::hasFolder(std::string_view folder) const {
  // The slash keeps "ui" from matching "uikit/a". In sorted order the paths under a prefix follow
  // it directly, so looking at one entry is enough.
  const std::string prefix = resources::foldCase(folder) + '/';
  const auto first = std::lower_bound(entries_.begin(), entries_.end(), prefix,
                                      [this](const Entry& entry, std::string_view key) { return pathOf(entry) < key; });
  return first != entries_.end() && pathOf(*first).starts_with(prefix);
}

void PictureIndex::releaseUnused() {
  // Must come first, since the pictures kept here hold their textures as well. After that a count
  // of 1 means that the sheet is the sole owner.
  made_.clear();
  for (Sheet& sheet : sheets_)
    if (sheet.texture.use_count() == 1) sheet.texture = nullptr;
}

void PictureIndex::unload(const Picture& picture) {
  if (!picture) return;
  builtIn().unloadSheetOf(picture);
  for (const auto& weak : published)
    if (const auto index = weak.lock()) index->unloadSheetOf(picture);
}

void PictureIndex::unloadSheetOf(const Picture& picture) {
  for (std::uint32_t at = 0; at < sheets_.size(); ++at) {
    Sheet& sheet = sheets_[at];
    if (!sheet.texture || sheet.texture != picture.texture()) continue;
    // Pictures made from the sheet go with it, or they would keep the texture alive and be handed
    // out again. The next request loads the sheet anew.
    std::erase_if(made_, [&](const auto& made) { return entries_[made.first].sheet == at; });
    sheet.texture = nullptr;
  }
}

Picture PictureIndex::findAtPath(std::string_view path) {
  return firstInAnyIndex([&](PictureIndex& index) { return index.atPath(path); });
}

/// A path that nothing lies at falls back on its bare name, so that a picture is drawn once however it is asked for.
Picture Picture::find(std::string_view pathOrName) {
  const std::string_view name = lastPart(pathOrName);
  // The lengths differ only if there was a slash. A bare name goes straight to the search by name.
  if (name.size() != pathOrName.size())
    if (Picture found = PictureIndex::findAtPath(pathOrName)) return found;
  return firstInAnyIndex([&](PictureIndex& index) { return index.named(name); });
}

Atlas::Atlas(std::string folder, std::shared_ptr<PictureIndex> index)
    : folder_(std::move(folder)), index_(std::move(index)) {}

// An atlas without an index of its own looks in the built-in one. Its frames are found by full
// path, with no falling back on the bare name.
Picture Atlas::frame(std::string_view name) const {
  return (index_ ? *index_ : PictureIndex::builtIn()).atPath(folder_ + '/' + std::string(name));
}

}  // namespace engine
