// The places that the player has marked on the world map, listed together with the player's cities. The server keeps
// them; tags and names are changed here and sent in one batch.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class Bookmark : public engine::Tracked {
 public:
  /// In their order on the wire.
  enum Tag { Favorite, Friendly, Hostile, TagCount };
  using Tags = std::array<bool, TagCount>;
  static constexpr int kLongestName = 20;

  struct BookmarkItemInfo : engine::Record {
    void ChangeTag(Tag tag, bool value) { changed |= std::exchange(tags[tag], value) != value; }
    void ChangeName(const std::string& text) { changed |= std::exchange(name, text) != text; }
    bool IsChanged() const { return changed; }
    void ResetChangeStatus() { changed = editing = false; }

    int id = 0;  ///< 0 for a city.
    std::string name, x, y, tileId;
    std::string attachInfo;  ///< The second line of a city.
    Tags tags{};
    bool permitDel = false;  ///< Cities can be neither changed nor deleted.
    bool selectedFlag = false, editing = false, changed = false;
  };
  using List = std::vector<Shared<BookmarkItemInfo>>;
  using Action = std::function<void()>;

  static Bookmark& instance() { return PerSession<Bookmark>::get(); }
  /// Tells the player what is wrong with a name, if anything.
  static bool acceptName(std::string_view name);
  /// The name that the form proposes for a place, "Raider Camp (Lv5)", made short enough to be taken: without its
  /// level, or cut, where a language names the place at greater length.
  static std::string fitName(std::string_view name);
  static const char* tagPicture(Tag tag, bool isSet);
  /// The frame behind a tag's button.
  static const char* tagFramePicture(bool isSet) {
    return isSet ? "Textures/UI/button/Type_selected" : "Textures/UI/button/Type_di";
  }

  void init(const Hash& playerSeed) { seed = playerSeed; }
  /// Calls back at once when the list is loaded already.
  void reqServerBookmarks(Action callback);
  /// Unless it `isSorted`, first puts the cities in front, and each kind in the order of its names.
  const List& getBookmarks(bool isSorted);
  void setLocation(const std::string& tileId, const std::string& name, const std::string& x, const std::string& y,
                   Tags tags, Action callback);
  /// The callback hears whether there was anything to save.
  void setLocationsChanged(const std::function<void(bool)>& callback,
                           std::function<void(const std::string& message, const std::string& code)> errorCallback);
  void deleteBookmark(const std::vector<int>& ids, Action callback);
  void moveCityTo(int /*x*/, int /*y*/) { infoArray.clear(); }
  void changeCityName() { infoArray.clear(); }

 private:
  void load(const Hash& answer);

  Hash seed;
  List infoArray;  ///< Empty until it is loaded: a player always has a city.
};

}  // namespace vellgard
