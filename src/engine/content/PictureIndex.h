// Where each baked picture lies on its sheet. `Picture::find` asks the built-in index, then those of the open bundles.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>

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

 private:
  struct Sheet {
    std::string file;
    Vec2 size{};
    bool repeats = false;
    std::shared_ptr<Texture> texture;
  };
  struct Entry {
    std::size_t sheet = 0;
    Rect texels;
    Picture::Frame frame;
    Picture picture;
  };

  void readLine(const std::string& kind, const std::string& path, std::istream& numbers);
  Picture pictureOf(Entry& entry);

  SheetLoader loadSheet_;
  std::vector<Sheet> sheets_;
  std::map<std::string, Entry> byPath_;
  std::unordered_map<std::string, Entry*> byName_;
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
