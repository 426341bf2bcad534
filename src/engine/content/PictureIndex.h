// Where each baked picture lies on its sheet. `Picture::find` asks the built-in index, then those of the open bundles.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

class PictureIndex {
 public:
  using SheetLoader = std::function<std::shared_ptr<Texture>(const std::string& file)>;

  /// `text` is a "pictures.index" of the bake. A sheet is loaded when its first picture is asked for.
  PictureIndex(const std::string& text, SheetLoader loadSheet);
  PictureIndex(const PictureIndex&) = delete;

  static PictureIndex& builtIn();
  /// Lets `Picture::find` see an index for as long as it lives.
  static void publish(const std::shared_ptr<PictureIndex>& index);
  /// In any index, at exactly this path.
  static Picture findAtPath(std::string_view path);

  Picture atPath(std::string_view path);
  /// By the last part of its path. Of several, the first in the order of their paths.
  Picture named(std::string_view name);
  bool hasFolder(std::string_view folder) const;
  /// Lets go of the sheets of which nobody holds a picture.
  void releaseUnused();
  /// Lets go of the sheet that a picture lies on, in whichever index handed it out: the index forgets the sheet and
  /// the pictures of it that it made, so the sheet leaves memory as soon as the last picture of it that anybody holds
  /// goes, and the next ask reads it anew. For art that a closed screen alone showed.
  static void unload(const Picture& picture);

 private:
  struct Sheet {
    std::string file;
    Vec2 size{};
    bool repeats = false;
    std::shared_ptr<Texture> texture;
  };
  /// Of one picture, packed small: an index names thousands, of which a screen shows a few.
  struct Entry {
    std::uint32_t path = 0, pathLength = 0;  ///< In `paths_`.
    std::uint32_t sheet = 0;
    Rect texels;
    Vec2 size{};
    Insets border;
    std::uint32_t middle = 0;  ///< As "rrggbbaa" reads; 0 where the index does not tell it.
  };

  /// A picture's caption: the key of the string written over it, and whether it stands in the middle.
  struct Caption {
    std::string key;
    bool middle = false;
  };

  /// One line of the index, a sheet or a picture on the sheet above it. Throws where it is damaged.
  void readLine(std::string_view line);
  /// What ends a picture's line after its numbers, if anything: of the lines of one path, the last counts.
  void readCaption(std::string_view path, std::string_view caption);
  std::string_view pathOf(const Entry& entry) const {
    return std::string_view(paths_).substr(entry.path, entry.pathLength);
  }
  Picture pictureOf(std::size_t entry);
  void unloadSheetOf(const Picture& picture);

  SheetLoader loadSheet_;
  std::vector<Sheet> sheets_;
  std::string paths_;           ///< Every path, end to end.
  std::vector<Entry> entries_;  ///< In the order of their paths, one for each.
  /// Of the entries, by the last part of their paths, and of one name in the order of their paths.
  std::vector<std::uint32_t> byName_;
  std::unordered_map<std::uint32_t, Picture> made_;  ///< Of the entries, the pictures handed out.
  /// By path, of the few pictures that have one.
  std::map<std::string, Caption, std::less<>> captions_;
};

/// A folder of pictures, whose frames go by their bare names.
class Atlas {
 public:
  Atlas() = default;
  /// A folder of the built-in index, or of a bundle's, which the atlas then keeps alive.
  explicit Atlas(std::string folder, std::shared_ptr<PictureIndex> index = nullptr);

  explicit operator bool() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }
  Picture frame(std::string_view name) const;
  bool has(std::string_view name) const { return bool(frame(name)); }
  bool operator==(const Atlas&) const = default;

 private:
  std::string folder_;
  std::shared_ptr<PictureIndex> index_;
};

}  // namespace engine
