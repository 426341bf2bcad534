/*
 * Builds the table of rune items by joining each record received with the item table and with the
 * player's inventory count. A sync replaces the whole table, so runes held from before it are no
 * longer the ones listed. It stores the start and end times but leaves the remaining time and the
 * two open flags at their defaults until CalculateTime is called on a rune.
 */
#include "events/MoonDataPhase2.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "events/MoonDataPhase1.h"
#include "items/MyItems.h"

namespace vellgard {

// Clears both flags as well, so CalculateTime has to run afterwards to set them again.
void MoonRuneItem::SyncBaseAttr(const Shared<InventoryInfo>& info) {
  if (!info) return;
  id = info->id;
  category = info->category;
  quant = info->quant;
  useInList = info->useInList;
  active = underTaking = false;
}

std::string MoonRuneItem::ParseDate(const std::string& date) {
  const auto dash = date.find('-');
  if (dash == std::string::npos || dash + 1 >= date.size()) return {};
  const auto colon = date.rfind(':');
  // Without a colon after the dash, everything behind the dash is kept: "2019-05-21" gives
  // "05-21".
  if (colon == std::string::npos || colon <= dash) return date.substr(dash + 1);
  return date.substr(dash + 1, colon - dash - 1);
}

void MoonRuneItem::ParsePath() {
  points.clear();
  std::size_t last = std::string::npos;
  for (std::size_t at = path.find(','); at != std::string::npos; at = path.find(',', at + 1)) {
    // Takes only the character just before the comma, so "12,3" gives 2 and 3; an entry that does
    // not end in a digit is skipped.
    if (at > 0 && std::isdigit(static_cast<unsigned char>(path[at - 1]))) points.push_back(path[at - 1] - '0');
    last = at;
  }
  // The last entry has no comma behind it and is read here. A path without any comma gives no
  // points.
  if (last != std::string::npos && last + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[last + 1])))
    points.push_back(path[last + 1] - '0');
}

void MoonRuneItem::CalculateTime() {
  const std::int64_t now = GameMain::unixtime();
  timeRemaining = std::max<std::int64_t>(0, endTime - now);
  underTaking = now >= staTime;
  active = underTaking && quant >= 1;
}

void MoonDataPhase2::SyncData(const Hash& data) {
  mItemDic.clear();
  if (!data) return;
  const Hash items = Datas::Instance().itemlist();
  for (const Hash& value : data.values()) {
    if (value.size() == 0) continue;
    const int itemId = value.child("itemType").toInt();
    // Item 12 is looked up as "i12"; an item that the table lacks, or that has another category,
    // is left out.
    const Hash row = items.at("i" + std::to_string(itemId));
    if (!row || !row.has("category") || row.child("category").toInt() != MoonRuneItem::kRuneCategory) continue;
    auto rune = makeShared<MoonRuneItem>();
    rune->id = itemId;
    rune->category = MoonRuneItem::kRuneCategory;
    // A count taken at this sync; later changes to the inventory do not reach it.
    rune->quant = int(MyItems::instance().countForItem(itemId));
    rune->eventId = value.child("eventId").toInt();
    rune->itemType = itemId;
    rune->staTime = value.child("staTime").toLong();
    rune->endTime = value.child("endTime").toLong();
    rune->colorName = value.child("color").toText();
    rune->staDate = MoonRuneItem::ParseDate(value.child("staDate").toText());
    rune->endDate = MoonRuneItem::ParseDate(value.child("endDate").toText());
    rune->image = value.child("image").toText();
    rune->SetPathString(value.child("path").toText());
    readMoonRewards(value.child("reward"), rune->reward, rune->rewardCount);
    // Keyed by event, so a later record with the same event id replaces the earlier one.
    mItemDic[rune->eventId] = std::move(rune);
  }
}

std::vector<Shared<MoonRuneItem>> MoonDataPhase2::GetItemList() const {
  std::vector<Shared<MoonRuneItem>> runes;
  // The map's order makes this list ascend by event id.
  for (const auto& [eventId, rune] : mItemDic) runes.push_back(rune);
  return runes;
}

}  // namespace vellgard
