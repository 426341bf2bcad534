// The tiles that a player has marked, kept by tile.
#include "realm/Feature.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr std::size_t kMostBookmarks = 100;
constexpr std::size_t kLongestName = 20 * 3;  ///< In bytes.
constexpr int kListIsFull = 9173;
// The order matters: a request's flags are matched to these keys by position.
constexpr std::array kTags{"isFavorite", "isFriendly", "isHostile"};

// Turns a null entry into an empty object first, so that a player without bookmarks is listed as
// {} and not as null.
Json& marksOf(Call& call) {
  Json& marks = call.player().own("bookmarks");
  if (marks.is_null()) marks = Json::object();
  return marks;
}

/// Adds or changes one bookmark, or several.
Json save(Call& call) {
  // The flags come as one flat list, three to a tile: with two tiles, flags 0 to 2 belong to the
  // first and 3 to 5 to the second.
  const auto tileIds = call.form.amounts("tileId"), tags = call.form.amounts("type");
  auto names = split(call.form.text("bookmarkName"), ',');
  require(!tileIds.empty() && names.size() <= tileIds.size() && tags.size() == tileIds.size() * kTags.size(),
          "the lists differ in length", Refusal::Malformed);
  // Tiles left without a name at the end of the list get an empty one.
  names.resize(tileIds.size());

  Json& marks = marksOf(call);
  Amount lastId = 0;
  for (std::size_t i = 0; i < tileIds.size(); ++i) {
    // Checked before the id is narrowed to int below.
    require(tileIds[i] >= 1 && tileIds[i] <= Spot::kMapSide * Spot::kMapSide, "no such tile");
    require(names[i].size() <= kLongestName, "the name is too long");
    const Spot spot = Spot::ofId(static_cast<int>(tileIds[i]));
    Json& mark = marks[keyOf("t", spot.id())];
    // A tile marked already keeps its bookmarkId; only its name and flags change.
    if (mark.is_null())
      mark = {
          {"bookmarkId", call.world.nextId("bookmark")}, {"tileId", spot.id()}, {"xCoord", spot.x}, {"yCoord", spot.y}};
    mark["name"] = names[i];
    for (std::size_t tag = 0; tag < kTags.size(); ++tag) mark[kTags[tag]] = tags[i * kTags.size() + tag] ? "1" : "0";
    lastId = integer(mark, "bookmarkId");
  }
  // Counted after the loop because changing a mark adds none: a list of 100 can still be edited.
  require(marks.size() <= kMostBookmarks, "too many bookmarks", kListIsFull);
  return {{"bid", lastId}};
}

Json forget(Call& call) {
  const auto ids = call.form.amounts("bookmarkId");
  Json& marks = marksOf(call);
  // Marks are keyed by tile, so ids are sought by going through them all; unknown ids are ignored.
  // Erasing yields the next position, hence no increment here.
  for (auto mark = marks.begin(); mark != marks.end();)
    mark = std::ranges::count(ids, integer(*mark, "bookmarkId")) > 0 ? marks.erase(mark) : std::next(mark);
  return Json::object();
}

Json list(Call& call) { return {{"bookmarkInfo", marksOf(call)}}; }

const Feature bookmarks("bookmarks", [](Feature& feature) {
  feature.endpoint("tileBookmark.php", "requestType", "GET_BOOKMARK_INFO", list);
  feature.endpoint("tileBookmark.php", "requestType", "BOOKMARK_LOCATION", save);
  feature.endpoint("tileBookmark.php", "requestType", "REMOVE_BOOKMARK", forget);
});

}  // namespace
}  // namespace realm
