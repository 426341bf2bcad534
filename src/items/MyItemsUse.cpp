// Which handler an item goes to, and the handlers of plain supplies.
#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "economy/Resource.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "knights/GeneralSkillManager.h"
#include "mount/MountManager.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "troops/Barracks.h"
#include "troops/TroopRules.h"
#include "troops/Walls.h"

namespace vellgard {
namespace {

using namespace items;

// These ranges include both ends.
constexpr IdRange kRandomChests{501, 503}, kVolunteers{521, 524}, kPlainChests{10000, 19999};
constexpr IdRange kLevelChests{30001, 30100}, kPersonalBosses{81000, 81002}, kRallyBosses{81100, 81102};
constexpr IdRange kDoves{901, 904}, kKnightCommissions{2417, 2421}, kDefenceTypes{50, 100};
constexpr int kFirstMarchSkin = 90000, kCityDeed = 1202;

// Use returns silently for these ids, before the later tests can claim them.
bool hasNoUse(int id) { return IdRange{511, 514}.has(id) || IdRange{701, 899}.has(id); }

bool isCastleSkin(int id) {
  return IdRange{960, 995}.has(id) || IdRange{1111, 1201}.has(id) || IdRange{1211, 1235}.has(id);
}

// Reaching the cap exactly still fits. With a cap of 100, holding 90 and adding 10 is Fits, adding
// 11 is PassesCap, and holding 100 is AtCap whatever the deposit. The sum is made in double, so it
// cannot overflow 64 bits.
MyItems::UseStatus statusOf(std::int64_t held, std::int64_t deposit, std::int64_t cap) {
  if (held >= cap) return MyItems::AtCap;
  return double(held) + double(deposit) > double(cap) ? MyItems::PassesCap : MyItems::Fits;
}

// Just PassesCap offers the deposit, as the player may accept losing the excess. AtCap shows its
// message with an empty action, so nothing is sent. The callers below come here with a status
// other than Fits.
void warnOfCap(int useStatus, const char* passesKey, const char* fullKey, std::function<void()> deposit) {
  if (useStatus == MyItems::PassesCap) return ask(Datas::getArString(passesKey), std::move(deposit));
  ask(useStatus == MyItems::AtCap ? Datas::getArString(fullKey) : "", {});
}

/// `total` is the new count at home.
void storeTroops(const Hash& seed, int cityId, int type, std::int64_t total) {
  // The type alone picks the branch: in city 7, type 53 is "fort53" under fortifications.city7,
  // and type 3 is "unt3" under units.city7.
  const bool isDefence = kDefenceTypes.has(type);
  const Hash counts = seed.at(fmt::format("{}.city{}", isDefence ? "fortifications" : "units", cityId));
  // Without counts for this city there is nothing to refresh, so no list is updated and no
  // notification sent.
  if (!counts) return;
  counts.set(fmt::format("{}{}", isDefence ? "fort" : "unt", type), total);
  if (isDefence)
    Walls::instance().UpadateTroopList(type);
  else
    Barracks::instance().UpadateTroopList(type, cityId);
  notify(isDefence ? "WallUnitsCntUp" : "add_troop_item");
}

}  // namespace

// The first matching test wins, so the order is part of the rule. Put a new closed range above the
// open-ended tests further down, or they will take its ids.
void MyItems::Use(int id, bool floatMsg, int useNum, Action callback) {
  if (ItemIds::IsResourceBoost(id)) return UseBoostProduction(id, useNum, callback);
  if (ItemIds::IsGloryBoost(id)) return UseBoostGlory(id);
  if (ItemIds::IsCombatBoost(id)) return UseBoostCombat(id, false, useNum, callback);
  if (ItemIds::IsReduceDefenseBoost(id) || ItemIds::IsReduceAttackBoost(id))
    return UseBoostCombatDebuff(id, useNum, callback);
  if (ItemIds::IsFertilizePeople(id)) return Fertilize(id, useNum);
  if (ItemIds::IsTroopSizeBoost(id)) return UseBoostTroopSizeBuff(id);
  if (kRandomChests.has(id)) return UseRandomChest(id);
  if (hasNoUse(id)) return;
  if (kVolunteers.has(id)) return Volunteer(id);
  if (ItemIds::isIn(ItemIds::CastarBoosts, id)) return UseCastarProtectItem(id);
  if (isCastleSkin(id)) return UseCastleSkinItem(id);
  if (kPersonalBosses.has(id)) return UsePersonalBossItem(id);
  if (kRallyBosses.has(id)) return UseRallyBossItem(id);
  if (ItemIds::kCastarDeposits.has(id)) return UseAddCastarItem(id, useNum, callback);
  if (ItemIds::kCrates.has(id) || ItemIds::kAuraliteCrates.has(id)) return UseResource(id);
  // A chest is known by its fixed range or by the chest list. The list may name ids outside the
  // range, so both chest tests must stay above the open-ended ones.
  if (kPlainChests.has(id) || mysteryChests().IsMystryChest(id)) return UseItemChest(id, floatMsg);
  if (kLevelChests.has(id) || mysteryChests().IsLevelChest(id)) return UseItemLevelChest(id);
  // Takes each id from 90000 up that no earlier test claimed, so the troop test after it sees
  // smaller ids alone.
  if (id >= kFirstMarchSkin) return UseMarchSkinItem(id);
  if (id >= ItemIds::kTroops.first) return UseItemTroop(id);
  if (id == kCityDeed) return MenuMgr::Instance().PushMenu("Cities", {}, kPopUp);
  if (ItemIds::IsAddGem(id)) return UseAddGems(id, useNum, callback);
  if (ItemIds::IsAddWorldGem(id)) return UseItemAddWorldGems(id, useNum, callback);
  if (GetItemCategory(id) == Category::BuildingLvlItem) return useBuildingLvlup(id);
  if (GetItemCategory(id) == Category::KnowledgeCrystal) return useKnowledgeCrystal(id, useNum);
  if (ItemIds::IsMountBuyItem(id)) return MountManager::Instance().ReqUseMountItem(id);
  if (kDoves.has(id)) return UsePeaceDove(id);
  if (kKnightCommissions.has(id)) return useGeneralAdd(id);
  // What is left are handlers chosen by single ids; an id unknown there too does nothing.
  useOneOfAKind(id);
}

void MyItems::useOneOfAKind(int id) {
  switch (id) {
    case 910:
    case 912:
      return UseTeleport(id);
    case 911:
      return UseTeleportProvince(id);
    case 381:
    case 382:
      // The three key pairs differ just in the two flags: 381 and 382 set neither, 383 and 384 the
      // first, 385 and 386 the second.
      return UsePVEKey(id, false, false);
    case 383:
    case 384:
      return UsePVEKey(id, true, false);
    case 385:
    case 386:
      return UsePVEKey(id, false, true);
    case ItemIds::kHypnotize:
      return Hypnotize();
    case 599:
      // The token is kept for a game that this version may lack; its button says so too.
      MenuMgr::Instance().PushMenuForTap("GambleMenu");
      return;
    case ItemIds::kPlayerRename:
      return ChangeName();
    case ItemIds::kCityRename:
      return RenameCity();
    case 942:
      return UnpackFountainPack();
    case 1501:
    case 1502:
      return useGloryItem(id);
    case 2400:
    case 2401:
    case 2499:
      return useGeneralUnlock(id);
    case 3201:
    case 3202:
      return UseSRMap(id);
    default:
      return;
  }
}

// Whatever is neither a chest nor a troop item is sent as a resource, so callers must not pass
// other kinds of item here.
void MyItems::UseBulk(int id, int amount, Action callback) {
  if (IsChestCategory(id)) return BulkUseItemChest(id, false, amount);
  if (ItemIds::kTroops.has(id)) return UseItemTroop(id, amount, callback);
  // For items other than pearl crates the check gives Fits, so they go straight on to UseResource.
  if (const UseStatus status = CheckUserPearlItems(id, amount); status != Fits)
    return ShowTipsForUsePearItem(id, amount, callback, status);
  UseResource(id, amount, callback);
}

// Builds the success handler shared by most plain supplies. The answer's effect is applied first,
// then the item is subtracted, the toast shown and the callback run, so a callback sees the
// finished state. Both apply and callback may be empty. The count must match the one in the
// request, since it is what leaves the bag.
MyItems::Answered MyItems::consuming(int itemId, int count, Answered apply, Action callback) {
  return accepted([=, this](const Hash& answer) {
    if (apply) apply(answer);
    subtractItem(itemId, count);
    toastUsed();
    if (callback) callback();
  });
}

void MyItems::UseResource(int itemId) {
  // The pearl check sits here and in UseBulk, not in the overload below. The warning dialog calls
  // that overload once the player agrees; a check inside it would bring up the same question
  // again.
  if (const UseStatus status = CheckUserPearlItems(itemId, 1); status != Fits)
    return ShowTipsForUsePearItem(itemId, 1, {}, status);
  UseResource(itemId, 1, {});
}

void MyItems::UseResource(int itemId, int amount, Action callback) {
  if (!CheckID(itemId)) return;
  // Read once when the request is sent and captured, so the resources go to the city the item was
  // used for even if the player has moved to another before the answer comes.
  const int cityId = currentCity();
  const auto deliver = [cityId](const Hash& answer) {
    Resource::instance().addToSeed(answer["rtype"].toInt(), answer["amt"].toLong(), cityId);
    applySeedUpdate(answer);
  };
  LoomNet::UseResourceItem(itemId, cityId, amount, consuming(itemId, amount, deliver, [callback] {
                             notify("AddResource");
                             if (callback) callback();
                           }));
}

// The stored a1 is divided by 3600 to get the cap. With an a1 of 3600000 the cap is 1000: holding
// 400 and using two crates of 300 reaches 1000 and fits, while holding 500 would make 1100 and
// gives PassesCap. The division drops any remainder.
MyItems::UseStatus MyItems::CheckUserPearlItems(int id, int count) const {
  constexpr int kPearl = Constant::ResourceType::PEARL, kStoredPerUnit = 3600;
  if (!ItemIds::kPearlCrates.has(id)) return Fits;
  const int cityId = currentCity();
  const std::int64_t perCrate = seed_["pearl_items"].child(std::to_string(id)).toInt();
  const std::int64_t cap = seed_.at(fmt::format("resources.city{}.rec{}.a1", cityId, kPearl)).toLong() / kStoredPerUnit;
  return statusOf(Resource::instance().getCountForType(kPearl, cityId), perCrate * count, cap);
}

void MyItems::ShowTipsForUsePearItem(int id, int amount, Action callback, int useStatus) {
  warnOfCap(useStatus, "Reedmere.FullPearlItem", "Reedmere.CanNotUsePearlItem",
            guard([=, this] { UseResource(id, amount, callback); }));
}

void MyItems::UseItemTroop(int itemId, int cnt, Action callback) {
  if (!CheckID(itemId)) return;
  const int cityId = currentCity();
  // storeTroops comes after the seed update, so the count it writes is the one that stays and its
  // list refresh reads the new seed.
  const auto enlist = [this, cityId](const Hash& answer) {
    constexpr int kQuestChecks = 2;
    applySeedUpdate(answer);
    // Might is optional in the answer; without it the present value is kept.
    if (const Hash might = answer["might"]) troops::setMight(might.toLong());
    UpdateSeed::instance().followCheckQuest(kQuestChecks);
    storeTroops(seed_, cityId, answer["troopType"].toInt(), answer["amount"].toLong());
  };
  LoomNet::UseTroopItem(itemId, cityId, cnt, consuming(itemId, cnt, enlist, callback));
}

void MyItems::UseAddGems(int itemId, int useNum, Action callback) {
  if (!ItemIds::IsAddGem(itemId)) return;
  // The amount of gems comes from the answer; useNum just says how many items to send and
  // subtract.
  const auto deposit = [](const Hash& answer) { Payment::instance().AddGems(answer["gems"].toInt()); };
  LoomNet::UseItem2AddGems(itemId, consuming(itemId, useNum, deposit, callback), {}, useNum);
}

void MyItems::UseItemAddWorldGems(int itemId, int useNum, Action callback) {
  const auto deposit = [](const Hash& answer) { Resource::instance().updateWorldGems(answer["worldGems"].toLong()); };
  LoomNet::UseItemAddWorldGems(itemId, consuming(itemId, useNum, deposit, callback), {}, useNum);
}

void MyItems::UseAddCastarItem(int itemId, int useNum, Action callback) {
  // Built before the check so that the direct request and the one behind the warning end in the
  // same handler.
  const Answered done = consuming(itemId, useNum, storeCastarBalance, callback);
  if (const UseStatus status = CheckCastarItem(itemId, useNum); status != Fits)
    return ShowTipsForUseCastarItem(itemId, done, status, useNum);
  LoomNet::UseItemAddCastar(itemId, done, {}, useNum);
}

/// Every item of the use is weighed: the vault keeps no more than its cap, so a use that only its later items carry
/// past the cap would lose castar without the warning.
MyItems::UseStatus MyItems::CheckCastarItem(int itemId, int count) const {
  // The per-item value is held in 64 bits so the product with the count is too. With 900 held, a
  // cap of 1000 and 50 per item, two items reach 1000 and fit, but three make 1050 and give
  // PassesCap.
  const std::int64_t perItem = seed_["castar_items"].child(std::to_string(itemId)).toInt();
  return statusOf(seed_.at("castar.castarValue").toLong(), perItem * count, seed_.at("castar.cap").toLong());
}

void MyItems::ShowTipsForUseCastarItem(int id, Answered callback, int useStatus, int useNum) {
  // Sends the request directly instead of going back to UseAddCastarItem, which would weigh the
  // same items and ask again.
  warnOfCap(useStatus, "Steal.Logic_20", "Steal.Logic_18",
            [=] { LoomNet::UseItemAddCastar(id, callback, {}, useNum); });
}

void MyItems::Fertilize(int itemId, int useNum) {
  LoomNet::FertilizePeople(itemId, useNum, currentCity(), consuming(itemId, useNum, applySeedUpdate));
}

void MyItems::Volunteer(int itemId) {
  // Does not use consuming: the item is subtracted before the seed update, and no toast is shown
  // from here.
  LoomNet::Volunteer(itemId, currentCity(), accepted([this, itemId](const Hash& answer) {
                       subtractItem(itemId);
                       applySeedUpdate(answer);
                     }));
}

void MyItems::Hypnotize() { LoomNet::Hypnotize(currentCity(), consuming(ItemIds::kHypnotize, 1, applySeedUpdate)); }

// The empty apply means the answer's content is not read here; acceptance alone takes the item and
// shows the toast.
void MyItems::useGloryItem(int itemId) { LoomNet::UseGloryItem(itemId, consuming(itemId, 1, {})); }

void MyItems::useKnowledgeCrystal(int itemId, int useCnt) {
  LoomNet::useKnowledgeCrystal(itemId, useCnt, accepted([=, this](const Hash& answer) {
                                 subtractItem(itemId, useCnt);
                                 // The points are nested under "data" in this answer. The message
                                 // names the points gained, so it replaces the general toast that
                                 // consuming would show.
                                 const int points = answer.at("data.incPoint").toInt();
                                 GeneralSkillManager::instance().AddPoints(points);
                                 MenuMgr::Instance().PushMessage(Datas::getArString("KSkill.CrystalToaster", {points}));
                               }));
}

// The answer's "info" decides which building changes and to what level; nothing is raised before
// it arrives. After raise has run, consuming subtracts the one item.
void MyItems::useBuildingLvlup(int itemId) {
  const int cityId = currentCity();
  const auto raise = [cityId](const Hash& answer) {
    if (answer["updateseed"].hasValue()) GameMain::instance().invokeUpdateSeedInTime(1);
    const Hash info = answer["info"];
    const int slot = info["buildingPosition"].toInt(), type = info["buildingType"].toInt();
    const int level = info["buildingLevel"].toInt();
    Building::instance().AddLevelUpDecoration(slot);

    const auto running = BuildingQueueMgr::instance().first(cityId);
    // The item may hit the building that the city's first queue entry is already working on. A
    // missing entry, or one for another slot, counts as not under way.
    const bool isUnderWay = running && running->slotId == slot;
    UpdateSeed::noteOwnQueueWrite();
    // Setting the end time to 0 puts the entry past its end, and its level is brought in line with
    // the answer. A building under way therefore does not get the onBuildingFinish call below; one
    // without a matching entry needs it, as no queue entry stands for its upgrade.
    if (isUnderWay) {
      running->level = level;
      running->endTime = 0;
    }
    // Runs in both cases, and before onBuildingFinish, so the building already has its new level
    // when the finish is announced.
    Building::instance().changeBuildingLevel(slot, type, level, info["buildingId"].toInt());
    if (!isUnderWay) GameMain::instance().onBuildingFinish(slot, type, level, info["origbuildingLevel"].toInt());
  };
  LoomNet::BuildLevelUp(itemId, cityId, consuming(itemId, 1, raise));
}

}  // namespace vellgard
