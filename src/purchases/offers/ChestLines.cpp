/*
 * Turns item ids, sprite names, end times and chest nodes into what the offer screens show.
 * Pictures take two steps: a look is worked out from the item tables first and then drawn into an
 * icon. The content readers flatten nested nodes into plain lines that a list can take one by one.
 * Nothing is kept between calls, apart from one constant table of titles.
 */
#include "purchases/offers/ChestLines.h"

#include <map>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/panes/PaneWidget.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/MystryChestControl.h"
#include "gear/GearGDSCS.h"
#include "gear/GearTables.h"

namespace vellgard::offers {
namespace {

using QVR::DataTable::CustomChestControl;
using QVR::DataTable::MystryChestControl;
constexpr char kOfferGrounds[] = "Offer_Bg";
constexpr char kGem[] = "reward_gem_icon";
constexpr std::int64_t kDay = 24 * 3600;

}  // namespace

ContentLook contentLookOf(int itemId, bool anyGear) {
  const auto& custom = CustomChestControl::Instance();
  const auto& mystery = MystryChestControl::Instance();
  const GearGDSCS& gear = GearGDSCS::Instance();
  ContentLook look{.name = Datas::getItemName(itemId)};
  const bool chest = custom.IsCustomChest(itemId) || mystery.IsMystryChest(itemId);
  // A chooser's arm is an arm whatever `anyGear` says. The wider gear table counts only when asked
  // for and only for ids that are not chests, so a chest keeps its chest picture.
  if (custom.IsCustomChestGearItem(itemId) || (anyGear && !chest && gear.IsGearItem(itemId))) {
    look = {GearGDS::GetGearName(itemId), gear.GetPic(itemId), true};
  } else if (custom.IsCustomChest(itemId)) {
    look.picture = custom.GetChestImage(itemId);
  } else if (mystery.IsMystryChest(itemId)) {
    look.picture = mystery.GetChestImage(itemId);
  } else {
    look.picture = Datas::Instance().getImageName(itemId);
  }
  // An item without a picture name falls back on its id, so item 42 asks for "i42".
  if (look.picture.empty()) look.picture = fmt::format("i{}", itemId);
  return look;
}

void showContent(engine::PaneImage& icon, const ContentLook& look) {
  IconSpriteManager& icons = IconSpriteManager::Instance();
  if (look.gear) icons.SetGearIcon(icon, look.picture);
  icons.SetChestIcon(icon, look.picture);
}

// False comes back even when the fallback was drawn. With no fallback the sprite is left
// untouched, and the caller can draw something else into it.
bool showOfferSprite(engine::PaneImage& sprite, const std::string& name, const std::string& fallback) {
  IconSpriteManager& icons = IconSpriteManager::Instance();
  if (!name.empty() && icons.IsAtlasExist(kOfferGrounds, name)) {
    icons.SetIconSprite(sprite, TextureType::OFFER_BG, name);
    return true;
  }
  if (!fallback.empty()) icons.SetIconSprite(sprite, TextureType::OFFER_TOOL, fallback);
  return false;
}

void showWorth(const std::string& worth, engine::PaneImage& gemIcon, engine::PaneImage* const (&digits)[4]) {
  IconSpriteManager& icons = IconSpriteManager::Instance();
  // Everything is hidden first, because a shorter worth would otherwise leave digits of an earlier
  // one standing.
  gemIcon.node().setActive(false);
  for (engine::PaneImage* digit : digits) digit->node().setActive(false);
  const bool long_ = worth.size() >= 4;
  engine::PaneImage& gem = long_ ? gemIcon : *digits[0];
  icons.SetIconSprite(gem, TextureType::OFFER_TOOL, kGem);
  gem.node().setActive(true);
  // "250" puts the gem in the first slot and 2, 5, 0 in the other three. "12345" uses the separate
  // gem icon and shows 1234, as the loop stops at the last slot.
  const std::size_t first = long_ ? 0 : 1;
  for (std::size_t i = 0; i < worth.size() && first + i < std::size(digits); ++i) {
    engine::PaneImage& digit = *digits[first + i];
    icons.SetIconSprite(digit, TextureType::OFFER_TOOL, fmt::format("o{}", worth[i]));
    digit.node().setActive(true);
  }
}

std::string countdownColour(std::int64_t remaining) { return remaining < kDay ? "[ff0000]" : "[780a00]"; }

std::optional<Countdown> countdownTo(std::int64_t end) {
  // An end below 1 means that the offer has none, which differs from an offer whose end has
  // passed.
  if (end < 1) return std::nullopt;
  const std::string endsIn = Datas::getArString("Alliancewar.endsin");
  const std::int64_t remaining = end - GameMain::unixtime();
  if (remaining < 1) return Countdown{"[ff0000]" + endsIn + " 0[-]", true};
  return Countdown{countdownColour(remaining) + endsIn + " " + Global::timeFormatStr(remaining) + "[-]"};
}

// A line carries either a title or an item, and a title comes just before the items it heads.
// Groups follow the order of the node's keys.
std::vector<BuyEventLine> buyEventLines(const Hash& event) {
  static const std::map<std::string, std::string, std::less<>> kMysteryTitles{
      {"amust", "Buyevent.Title_Chestcontain"},
      {"maybe1", "Buyevent.Title_MysteryChest1"},
      {"maybe2", "Buyevent.Title_MysteryChest2"}};
  std::vector<BuyEventLine> lines;
  const auto items = [&lines](const Hash& group) {
    for (const Hash& item : group.values()) lines.push_back({.item = item});
  };
  const std::string kind = event.child("chestType").toText();
  const Hash contain = event.child("chestContain");
  for (const std::string& key : contain.keys()) {
    const Hash group = contain.child(key);
    if (kind == "customChest" || kind == "arChest") {
      if (key == "must")
        lines.push_back({kind == "customChest" ? "Buyevent.Title_Customechest" : "Buyevent.Title_Chestcontain"});
      items(group);
    } else if (kind == "mysteryChest") {
      const auto title = kMysteryTitles.find(key);
      if (title == kMysteryTitles.end()) continue;
      // A mystery group holds parts, which hold the items. The title is repeated for each part, so
      // "maybe1" with two parts gives two titled blocks.
      for (const Hash& part : group.values()) {
        lines.push_back({title->second});
        items(part);
      }
    }
  }
  return lines;
}

// Appends without clearing, so the caller passes an empty vector for a fresh chest. The type set
// here lets the detail panes sort the lines into their lists later.
void readContent(const Hash& contain, std::vector<Models::OfferTool::ChestInfo>& lines) {
  using Models::OfferTool::ChestInfo;
  for (const auto& [kind, type] : {std::pair{"maybe", ChestInfo::MAYBE}, std::pair{"must", ChestInfo::MUST}})
    for (const Hash& line : contain.child(kind).values())
      lines.push_back(
          {.id = Global::INT32(line.child("itemId")), .num = Global::INT32(line.child("qty")), .type = type});
}

}  // namespace vellgard::offers
