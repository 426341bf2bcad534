/*
 * Keeps one list, infoArray, of the player's own cities and the marks that the server stores.
 * reqServerBookmarks fills it, getBookmarks sorts it in place, and adding or deleting a mark
 * touches it only once the server has answered. An empty list means that nothing is loaded, so
 * clearing it is how a fresh fetch is brought about. Several changes travel in one request as
 * comma-joined columns, which is why names may hold no comma.
 */
#include "Map/bookmarks/Bookmark.h"

#include <fmt/ranges.h>
#include <unicode/coll.h>

#include "app/Datas.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

template <class Range>
std::string JoinToString(const Range& elements) {
  return fmt::to_string(fmt::join(elements, ","));
}

// The tags are written as numbers: the first and third set give "1,0,1".
std::string encode(const Bookmark::Tags& tags) { return fmt::format("{:d}", fmt::join(tags, ",")); }

/// By the alphabet of the device's language.
bool comesBefore(const std::string& left, const std::string& right) {
  UErrorCode status = U_ZERO_ERROR;
  // Made once, on the first comparison, and kept from then on. If ICU cannot supply one, names are
  // compared by their bytes.
  static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(status));
  return collator ? collator->compareUTF8(left, right, status) == UCOL_LESS : left < right;
}

}  // namespace

bool Bookmark::acceptName(std::string_view name) {
  // A name that is too long and also holds a separator gets the message about the separator.
  const bool hasSeparator = name.find_first_of(",'\"") != name.npos;
  if (!hasSeparator && Text::length(name) <= kLongestName) return true;
  ErrorMgr::instance().PushError(
      "", Datas::getArString(hasSeparator ? "bookmark.BookmarkName1" : "bookmark.BookmarkName2"));
  return false;
}

std::string Bookmark::fitName(std::string_view name) {
  if (Text::length(name) <= kLongestName) return std::string(name);
  // Only a name that is too long loses its bracketed ending, such as " (5)", so that the cut falls
  // on less of the name itself. The trim comes last because the cut may leave a space at the end.
  if (const auto level = name.rfind(" ("); level != std::string_view::npos && name.ends_with(')'))
    name = name.substr(0, level);
  return std::string(Text::trim(Text::substring(name, 0, kLongestName)));
}

const char* Bookmark::tagPicture(Tag tag, bool isSet) {
  static constexpr const char* kPictures[TagCount][2] = {
      {"Textures/UI/button/Type_xingdi", "Textures/UI/icon/icon_quest_recommend"},
      {"Textures/UI/button/Type_Peace", "Textures/UI/button/Type_Peace2"},
      {"Textures/UI/button/Type_Hostility", "Textures/UI/button/swords"}};
  return kPictures[tag][isSet];
}

void Bookmark::reqServerBookmarks(Action callback) {
  // With a list at hand the callback runs at once, before this call returns.
  if (!infoArray.empty()) return callback();
  LoomNet::reqBookmarkInfo({"GET_BOOKMARK_INFO"}, guard([this, callback](const Hash& answer) {
                             load(answer);
                             callback();
                           }));
}

void Bookmark::load(const Hash& answer) {
  infoArray.clear();
  // The cities come from the seed, not from the answer, and go in first. They make the list
  // non-empty even for a player without marks, so it still counts as loaded.
  for (const Hash& city : seed["cities"].values()) {
    BookmarkItemInfo& entry = *infoArray.emplace_back(makeShared<BookmarkItemInfo>());
    entry.name = city[1].toText();
    entry.x = city[2].toText();
    entry.y = city[3].toText();
    entry.attachInfo = Datas::getArString("bookmark.BookmarkYourCity");
  }
  for (const Hash& mark : answer["bookmarkInfo"].values()) {
    const auto isSet = [&mark](const char* key) { return mark[key].toText() == "1"; };
    BookmarkItemInfo& entry = *infoArray.emplace_back(makeShared<BookmarkItemInfo>());
    entry.id = mark["bookmarkId"].toInt();
    entry.name = mark["name"].toText();
    entry.x = mark["xCoord"].toText();
    entry.y = mark["yCoord"].toText();
    entry.tileId = mark["tileId"].toText();
    entry.tags = {isSet("isFavorite"), isSet("isFriendly"), isSet("isHostile")};
    entry.permitDel = true;
  }
}

const Bookmark::List& Bookmark::getBookmarks(bool isSorted) {
  // True leaves the order as it stands.
  if (isSorted) return infoArray;
  std::ranges::stable_sort(infoArray, [](const auto& left, const auto& right) {
    // Descending order puts the cities, which load gives a text here, ahead of the marks, which
    // get none.
    if (left->attachInfo != right->attachInfo) return left->attachInfo > right->attachInfo;
    return comesBefore(left->name, right->name);
  });
  return infoArray;
}

void Bookmark::setLocation(const std::string& tileId, const std::string& name, const std::string& x,
                           const std::string& y, Tags tags, Action callback) {
  // Coordinates are compared as text and only against the loaded list, cities included. When
  // nothing is loaded, no duplicate is found here.
  if (std::ranges::any_of(infoArray, [&](const auto& entry) { return entry->x == x && entry->y == y; }))
    return ErrorMgr::instance().PushError("", Datas::getArString("Error.err_405"));
  const auto entry = makeShared<BookmarkItemInfo>();
  entry->name = name;
  entry->x = x;
  entry->y = y;
  entry->tileId = tileId;
  entry->tags = tags;
  entry->permitDel = true;
  const auto saved = [this, entry, callback](const Hash& answer) {
    entry->id = answer["bid"].toInt();
    // An unloaded list must stay empty: with this one entry in it, reqServerBookmarks would take
    // it for complete and never fetch the rest.
    if (!infoArray.empty()) infoArray.push_back(entry);
    callback();
  };
  LoomNet::reqSetBookmarkLocation({"BOOKMARK_LOCATION", tileId, name, encode(tags)}, guard(saved));
}

void Bookmark::setLocationsChanged(const std::function<void(bool)>& callback, ErrorFunc errorCallback) {
  std::vector<std::string> tileIds, names, tags;
  for (const auto& entry : infoArray) {
    if (entry->IsChanged()) {
      tileIds.push_back(entry->tileId);
      names.push_back(entry->name);
      // The three columns run in step, with three tags to each entry: two marks give something
      // like "1,0,0,0,0,1".
      tags.push_back(encode(entry->tags));
    }
    // The marks of change are gone before the server answers, so a second call does not send the
    // same changes again.
    entry->ResetChangeStatus();
  }
  // With nothing changed no request is sent, and false tells the caller so.
  if (tileIds.empty()) return callback(false);
  const auto failed = [this, errorCallback](const std::string& message, const std::string& code) {
    infoArray.clear();
    errorCallback(message, code);
  };
  // Any failure drops the cache, so that the next opening reads what the realm kept: a lost answer needs no retry.
  LoomNet::reqSetBookmarkLocation({"BOOKMARK_LOCATION", JoinToString(tileIds), JoinToString(names), JoinToString(tags)},
                                  guard([callback](const Hash&) { callback(true); }),
                                  hearingLostAnswers(guard(failed)));
}

void Bookmark::deleteBookmark(const std::vector<int>& ids, Action callback) {
  const auto removed = [this, ids, callback](const Hash&) {
    // Entries go only after the server has confirmed. If the last one goes, the next
    // reqServerBookmarks fetches again.
    std::erase_if(infoArray, [&](const auto& entry) { return std::ranges::count(ids, entry->id) > 0; });
    callback();
  };
  LoomNet::reqDelBookmark({"REMOVE_BOOKMARK", JoinToString(ids)}, guard(removed));
}

}  // namespace vellgard
