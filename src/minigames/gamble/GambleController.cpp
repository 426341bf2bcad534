/*
 * Reads the realm's answer about the advanced game into typed settings and passes the gamble's
 * requests on to LoomNet. The parsers fill the object they are called on: prizes and rewards are
 * appended and optional keys leave their field as it was, so a new answer wants a fresh object.
 * The request methods keep no state and hand the caller's callbacks on.
 */
#include "minigames/gamble/GambleController.h"

#include "app/Datas.h"
#include "core/Text.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemSupport.h"
#include "net/http/LoomNet.h"

namespace vellgard {

bool GambleReward::parser(const Hash& entry) {
  std::string text = entry.toText();
  // The id ends at a second 'i', if there is one: "i123" gives "123", and "i12i34" gives "12".
  if (text.starts_with('i')) {
    const std::size_t next = text.find('i', 1);
    text = text.substr(1, next == std::string::npos ? std::string::npos : next - 1);
  }
  const auto number = Text::parseInteger(text);
  // Tested before the narrowing to int, and before any field is set, so a refused entry leaves the
  // reward unchanged.
  if (!number || *number <= 0 || *number > INT32_MAX) return false;
  id = int(*number);
  picPath = items::mysteryChests().IsMystryChest(id)
                ? items::mysteryChests().GetChestImage(id)
                : TextureMgr::instance().LoadTileNameFromSetting(items::keyOf(id), TextureType::ICON_ITEM);
  return true;
}

void AdvanceGambleInfor::parser(const Hash& data) {
  const Hash prizes = data.child("prizeList");
  for (int i = 0; i < prizes.size(); ++i) prizeList.push_back(prizes.child(Hash::arrayKey(i)).toInt());
  // The prize list is read before this return, so the help pop has its lines without an event too.
  if (data.child("hasEvent").toInt() == 0) {
    hasActivity = false;
    return;
  }
  hasActivity = true;
  title.clear();
  description = Datas::getArString("PremiumChance.EventDesc");
  needToken = data.child("token").toInt();
  const Hash icons = data.child("icon");
  // Entries that yield no item are skipped, so a place in rewardsArr need not match the place in
  // "icon".
  for (int i = 0; i < icons.size(); ++i)
    if (GambleReward reward; reward.parser(icons.child(Hash::arrayKey(i)))) rewardsArr.push_back(reward);
  isSpecialEvent = data.has("itemid") && data.has("count");
  if (isSpecialEvent) {
    itemId_specEvent = data.child("itemid").toInt();
    itemCount_specEvent = data.child("count").toInt();
  }
  if (data.has("endTime")) endTime_shootGame = data.child("endTime").toLong();
  if (data.has("tokenCountFor10chains")) itemCount_specEvent_10chain = data.child("tokenCountFor10chains").toInt();
  themeCategory = data.child("holidayType").toInt();
  advancedStatus = data.child("advancedStatus").toInt();
}

void GambleController::GetAdvancedGambleInfo(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  LoomNet::GetAdvancedGambleInfo(okFunc, errorFunc);
}

void GambleController::GetResultForSelectChest(bool isAdvanced, int price, const OkFunc& okFunc,
                                               const ErrorFunc& errorFunc) {
  LoomNet::reqChooseMmbCard({isAdvanced ? 1 : 0, price}, okFunc, errorFunc);
}

void GambleController::GetResultForMultiReward(const OkFunc& okFunc) { LoomNet::reqMultiBonusShootGame({}, okFunc); }

bool GambleController::CheckHasPlayedAdvanceGame(const Hash& seed) {
  // Without the key the game counts as unplayed, as it does with a value of 2; the 1 that
  // GambleMenu::pickAnswered writes counts as played.
  return seed.has("hasAdvanced") && seed.child("hasAdvanced").toInt() != 2;
}

}  // namespace vellgard
