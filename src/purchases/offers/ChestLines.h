// How the offer screens show a chest or one line of what it holds: its name, its picture and the atlases of the
// offer grounds, which the realm names by sprite.
#pragma once

#include <optional>
#include <string>

#include "Views/Common/Panes.h"
#include "core/HashObject.h"
#include "gamedata/assets/TextureType.h"
#include "purchases/offers/OfferTool.h"

namespace vellgard::offers {

/// The name and picture of an item on offer. With `anyGear` an arm that no chooser's chest holds also shows as
/// an arm, as the buy-event rows have it; the reward-chest cells show only a chooser's arms so.
struct ContentLook {
  std::string name;
  std::string picture;
  bool gear = false;
};
ContentLook contentLookOf(int itemId, bool anyGear);
/// Sets the picture: an arm's from the gear atlas first, and then, for every item, whichever atlas holds the name,
/// or the plain chest.
void showContent(engine::PaneImage& icon, const ContentLook& look);

/// The sprite of the offer grounds when the "Offer_Bg" atlas holds it; else `fallback` of the offer-tool atlas, or
/// nothing when there is no fallback. Answers whether the ground's own sprite was used.
bool showOfferSprite(engine::PaneImage& sprite, const std::string& name, const std::string& fallback = {});

/// A chest's worth in golden digits: the gem first and up to three digits after it, or with four digits or more
/// the gem apart and the first four digits.
void showWorth(const std::string& worth, engine::PaneImage& gemIcon, engine::PaneImage* const (&digits)[4]);

/// "[ff0000]" while less than a day is left, "[780a00]" otherwise.
std::string countdownColour(std::int64_t remaining);

/// What an offer's countdown reads: the time left, in red while less than a day is left, or a red 0 once it has
/// ended. Nothing for an offer without an end.
struct Countdown {
  std::string text;
  bool ended = false;
};
std::optional<Countdown> countdownTo(std::int64_t end);

/// One line of what a buy event's chest holds: a group's title (a string key), or one item with "itemId" and "qty".
struct BuyEventLine {
  std::string titleKey;
  Hash item;
};
/// The lines of a buy event's "chestContain", grouped as its "chestType" says: a custom chest and a plain one list
/// every group, the "must" group under a title; a mystery chest titles each part of its "amust", "maybe1" and "maybe2"
/// groups and leaves out the rest; a chest of any other kind lists nothing.
std::vector<BuyEventLine> buyEventLines(const Hash& event);

/// The content lines of a box or chest node's "chestContain": "maybe" lines first, then "must".
void readContent(const Hash& contain, std::vector<Models::OfferTool::ChestInfo>& lines);

}  // namespace vellgard::offers
