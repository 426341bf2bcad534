/*
 * Keeps the chest table as rows keyed by the text of their first column and answers questions
 * about a chest by its id. Both a download and a local load run ParseData and then
 * UpdateChestItemIDList, which gathers the item ids of the chests into two sets, one for rewards
 * and one for gear. The membership checks on items read those sets and not the rows, so code that
 * calls ParseData on its own must rebuild them afterwards. Questions about an unknown chest get an
 * empty, zero or false answer.
 */
#include "gamedata/tables/CustomChestControl.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "engine/runtime/Log.h"
#include "gamedata/TableFiles.h"

namespace vellgard::QVR::DataTable {

void CustomChestItemData::LoadFromText(const Columns& columns) {
  // Hands out the next column on each call, so the order of the statements below is the column
  // order of the table, and moving one shifts those after it. A row with too few columns makes
  // at() throw, which ends the table update.
  auto next = [&columns, index = std::size_t{0}]() mutable { return columns.at(index++); };
  ID = toInt(next());
  serverId = next();
  for (int* field :
       {&forSale, &startTime, &finishTime, &discountStartTime, &discountFinishTime, &price, &discountPrice})
    *field = toInt(next());
  icon = next();
  selectLimit = toInt(next());
  rewardList = next();
  gearDropList = next();
  buyTimes = toInt(next());
}

CustomChestControl& CustomChestControl::Instance() { return PerSession<CustomChestControl>::get(); }

bool CustomChestControl::saveGds(std::string_view bytes) {
  // Parsing comes before writing, so bytes that do not parse whole never replace the cached file.
  if (!ParseData(bytes)) return false;
  UpdateChestItemIDList();
  return Datas::WriteToEncryptedFile(bytes, Datas::Instance().worldFilePath(gdsName));
}

void CustomChestControl::loadDataFromLocal() {
  if (const auto text = tableFiles::read(Datas::Instance().worldFilePath(gdsName), gdsName)) ParseData(*text);
  // Runs even when the parse reports a fault, because the rows read before the faulty line are in
  // the table by then.
  UpdateChestItemIDList();
}

bool CustomChestControl::ParseData(std::string_view text) {
  // The key is the column's text as it stands: a row whose id is written "07" is not found by the
  // number 7.
  return chests_.UpdateItemsFromStringForOrder<CustomChestItemData>(text, {0});
}

void CustomChestControl::UpdateChestItemIDList() {
  std::set<std::string> rewards;
  std::set<std::string> gear;
  // The entry "501-3" adds "501" to the set; one without a "-" is added whole. A chest feeds just
  // one of the two sets, depending on holdsGear.
  for (const auto& chest : GetAllCustomChest())
    for (const std::string& entry : Text::split(chest->contents(), ';'))
      if (!entry.empty()) (chest->holdsGear() ? gear : rewards).insert(entry.substr(0, entry.find('-')));
  rewardItemIDList.set(std::move(rewards));
  gearItemIDList.set(std::move(gear));
}

engine::Shared<CustomChestItemData> CustomChestControl::GetCustomChestData(const Id& chestID) const {
  return chests_.GetOrderedItem<CustomChestItemData>({chestID.text});
}

std::vector<engine::Shared<CustomChestItemData>> CustomChestControl::GetAllCustomChest() const {
  return chests_.GetOrderedItems<CustomChestItemData>();
}

Hash CustomChestControl::GetCustomChestItem(const Id& chestID) const {
  const auto chest = GetCustomChestData(chestID);
  if (!chest) return Hash::make();
  return {{"ID", chest->ID},
          {"serverId", chest->serverId},
          {"forSale", chest->forSale},
          {"startTime", chest->startTime},
          {"finishTime", chest->finishTime},
          {"discountStartTime", chest->discountStartTime},
          {"discountFinishTime", chest->discountFinishTime},
          {"price", chest->price},
          {"discountPrice", chest->discountPrice},
          {"icon", chest->icon},
          {"selectLimit", chest->selectLimit},
          {"rewardList", chest->rewardList},
          {"gearDropList", chest->gearDropList},
          {"buyTimes", chest->buyTimes}};
}

// False can also mean that the chest is unknown; the warning in the log tells the two apart.
bool CustomChestControl::IsGearCustomChest(const Id& chestID) const {
  if (const auto chest = GetCustomChestData(chestID)) return chest->holdsGear();
  engine::log::warning("no have custom chest. id:{}", chestID.text);
  return false;
}

std::string CustomChestControl::GetChestImage(const Id& chestID) const {
  if (const auto chest = GetCustomChestData(chestID)) return chest->icon;
  engine::log::warning("custom chest icon name is empty. id:{}", chestID.text);
  return {};
}

int CustomChestControl::GetSelectLimitCount(const Id& chestID) const {
  const auto chest = GetCustomChestData(chestID);
  // Zero stands for an unknown chest as well as for a row whose limit is 0.
  return chest ? chest->selectLimit : 0;
}

Hash CustomChestControl::GetCustomChestRewardOrDropList(const Id& chestID) const {
  const Hash counts = Hash::make();
  const auto chest = GetCustomChestData(chestID);
  if (!chest) return counts;
  for (const std::string& entry : Text::split(chest->contents(), ';')) {
    const auto pieces = Text::split(entry, '-');
    // Skips an entry without a count, such as the empty piece after a closing ";".
    if (pieces.size() < 2) continue;
    const std::string& itemId = pieces[0];
    if (!counts.has(itemId)) {
      // The first count is stored as the table's text, unconverted; only a repeat of the item
      // turns it into a number.
      counts.set(itemId, pieces[1]);
      continue;
    }
    // Repeated items add up, so "501-2;501-3" gives 5 for item 501. Widening to 64 bits first
    // keeps the sum of two large counts from overflowing an int.
    counts.set(itemId, std::int64_t{counts[itemId].toInt()} + Global::INT32(pieces[1]));
    engine::log::warning("custom chest item data Key duplication . id:{}\t itemID:{}", chestID.text, itemId);
  }
  return counts;
}

}  // namespace vellgard::QVR::DataTable
