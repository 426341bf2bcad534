// The player's inventory: the counts in the seed, their lists by category, and the use of every kind of item.
// A count changes only once the server has accepted the action.
#pragma once

#include <functional>
#include <string>

#include "app/ChangedHere.h"
#include "core/Constant.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "events/MoonDataPhase2.h"
#include "items/InventoryInfo.h"
#include "items/ItemIds.h"
#include "items/ShopData.h"

namespace vellgard {

struct ColorStruct;

class MyItems : public engine::Tracked {
 public:
  using Action = std::function<void()>;
  using UsedOk = std::function<void(int itemId)>;
  using Answered = std::function<void(const Hash&)>;
  /// Whether a deposit fits under its stock's cap.
  enum UseStatus { Fits = 1, PassesCap = 2, AtCap = 3 };

  static MyItems& instance() { return PerSession<MyItems>::get(); }

  // Counts and lists. Every change sends the notification "UpdateItem".
  void init(const Hash& seed);
  /// The game time of the seed that the counts were taken from: they hold every reward filed until then.
  std::int64_t countedAt() const { return countedAt_; }
  void InitItemList();
  std::int64_t countForItem(int id) const;
  /// The list that holds the category, sorted for display; `GetListReference` leaves the order alone.
  InventoryList& GetList(int category);
  InventoryList& GetListReference(int category);
  Shared<InventoryInfo> GetInventoryInfo(int id, int category);
  void AddItem(int id, int quant);
  void AddItem(int id);
  /// Returns how many are left.
  int subtractItem(int id);
  void subtractItem(int id, int count);
  void updateMyItemCount(int id, int newCount);
  void changeIteamStaus(int id, int collect);
  void UpdateItemCastarValue();
  void getInventoryData(Action callback = {});
  /// Notes a change of a count or of the castar purse, which the answer being read brings. False when that answer is
  /// older than the refresh whose counts the bag took last: those hold its change already.
  bool notesChange();
  /// The latest change made outside any answer so far, for `mayMissChanges`.
  std::uint64_t changesMadeHere() const { return counts_.madeHere(); }
  /// Whether the refresh whose answer is read now, asked for when `changesMadeHere` gave `madeBefore`, may not know of
  /// a change that the bag took since: one made outside any answer, or one that the answer to a later post brought.
  bool mayMissChanges(std::uint64_t madeBefore) const {
    return counts_.madeHere() != madeBefore || counts_.sinceAnswer();
  }
  /// Takes the bag as the realm holds it at its `moment`, with what another device of the ruler's used, sold, spent
  /// or gained; an item that the realm leaves out is used up. `heldHereOnly` tells how many of an item this device
  /// holds that the realm does not, as a tutorial's loans. True when a count changed.
  bool takeRealms(const Hash& realms, std::int64_t moment, const std::function<std::int64_t(int)>& heldHereOnly = {});
  void AddFteFakeItem(int id, int count, int fteId);
  void AddItemDropGear(int id, bool mayDropGear);
  static int CompareById(const InventoryInfo& a, const InventoryInfo& b);

  // Kinds and pictures
  static int GetItemCategory(int id) { return ShopData::GetItemCategory(id); }
  static std::string GetItemTileName(int id) { return ShopData::GetItemTileName(id); }
  static bool IsChestCategory(int id);
  static bool IsCategoryHaveDetail(int category);
  static bool IsItemHaveDetail(int category, int id);
  static bool IsItemHaveDetail(int id) { return IsItemHaveDetail(0, id); }
  /// Resource crates and troop items.
  static bool CheckID(int id);
  /// Used in quantity through `Use`, not `UseBulk`.
  static bool IsOtherBatchCategory(int id);
  static bool IsCustomChest(int id);
  static std::string LoadItemIconNameFromSetting(int id);
  static ColorStruct GetJewelColor(int id);

  // The way in for every use. The id alone chooses the handler; not all of them take a count or call back.
  void Use(int itemId, bool /*floatMsg*/ = true) { Use(itemId, true, 1, {}); }
  void Use(int itemId, bool floatMsg, int useNum, Action callback);
  void UseBulk(int id, int amount, Action callback = {});

  // Supplies
  void UseResource(int itemId);
  void UseResource(int itemId, int amount, Action callback);
  UseStatus CheckUserPearlItems(int id, int count) const;
  void ShowTipsForUsePearItem(int id, int amount, Action callback, int useStatus);
  void UseItemTroop(int itemId, int cnt = 1, Action callback = {});
  void UseAddGems(int itemId, int useNum, Action callback);
  void UseItemAddWorldGems(int itemId, int useNum, Action callback);
  void UseAddCastarItem(int itemId, int useNum = 1, Action callback = {});
  UseStatus CheckCastarItem(int itemId, int count = 1) const;
  void ShowTipsForUseCastarItem(int id, Answered callback, int useStatus, int useNum = 1);
  void Fertilize(int itemId, int useNum);
  void Volunteer(int itemId);
  void Hypnotize();
  void useGloryItem(int itemId);
  void useKnowledgeCrystal(int itemId, int useCnt);
  void useBuildingLvlup(int itemId);

  // Boosts. The forms that take a `UsedOk` leave the toast to it.
  void UseBoostProduction(int itemId, int useNum = 1, Action callback = {});
  void UseBoostCombat(int itemId, bool stayOpen, int useNum = 1, Action callback = {});
  void UseBoostCombat(int itemId, UsedOk usedOkFunc, int useNum = 1);
  void UseBoostCombatDebuff(int itemId, int useNum = 1, Action callback = {});
  void UseBoostCombatDebuff(int itemId, UsedOk usedOkFunc, int useNum);
  void UseBoostGlory(int itemId);
  void UseBoostGlory(int itemId, UsedOk usedOkFunc);
  void UseBoostTroopSizeBuff(int itemId);
  void UseBoostTroopSizeBuff(int itemId, UsedOk usedOkFunc);
  void UseCastarProtectItem(int itemId);

  // Chests
  void UseItemChest(int id, bool floatMsg = true);
  void UseItemLevelChest(int id);
  void BulkUseItemChest(int id, bool floatMsg, int amount);
  /// `selection` gives the quantity per chest by item id.
  void UseCustomChestBulk(int id, int multiCount, const Hash& selection, Action okCallback);
  void UseRandomChest(int id);
  void useChestGain(const Hash& items, bool floatMsg);
  void useChestGain(const Hash& items, int /*id*/) { useChestGain(items, true); }
  void useChestCollect(const Hash& itemsCollect);
  void priv_addGearItem(const Hash& gearDrop);
  /// Tells the player why, when the answer is no.
  bool HasEnoughGearStorage(int id, int openCnt);
  static void ShowChestDetailGearFull(int id);
  static Task DelayShowChestDetailGearFull(int id);
  static Shared<ShopData::Row> GetMystryChestData(int id);
  bool HasEnoughSkillStorage(int id) const;
  bool IsSkillUpgradeItem(int id) const;

  // Names, places, skins, summons and knights
  void UseTeleport(int itemId);
  void useTeleportDo(int itemId, int xcoord, int ycoord);
  void UseTeleportProvince(int itemId);
  void useTeleportProvinceDo(int itemId, int pId);
  void ChangeName();
  void changeNameDo(const std::string& newName);
  void changeNameBuyAndDo(const std::string& newName);
  void RenameCity();
  void setNewCityName(const std::string& newName, int cityId);
  /// Shows the city under the name that the realm gave it, as another device of the ruler's renamed it: the city's
  /// caption, its row in the profile and its tile on the map. Nothing for a city that this game does not know.
  void takeCityName(int cityId, const std::string& newName);
  /// Buys the city charter and renames, but only a name that the rename would take: a refused name costs nothing.
  void setNewCityNameBuyAndDo(const std::string& newName, int cityId);
  void UsePeaceDove(int itemId);
  void UseCastleSkinItem(int itemId);
  void UseMarchSkinItem(int itemId);
  void UsePersonalBossItem(int itemId);
  void UseRallyBossItem(int itemId);
  void UsePVEKey(int itemId, bool isElitePVE, bool isEpicPVE);
  void useGeneralUnlock(int itemId);
  void useGeneralAdd(int itemId);
  void UnpackFountainPack();
  void UseSRMap(int itemId);

  MoonDataPhase2 moonItemData;

 private:
  Shared<InventoryInfo> recordOf(int id) { return GetInventoryInfo(id, GetItemCategory(id)); }
  Shared<InventoryInfo> makeRecord(int id, int category) const;
  void readSellPrice(InventoryInfo& record) const;
  void gain(int id, int quant, int chestUseLimit);
  void setCount(int id, std::int64_t count);
  /// Wraps what is to happen once the server has said "ok".
  Answered accepted(Answered apply);
  /// The same, for a use that ends with `count` items gone, the toast and the callback.
  Answered consuming(int itemId, int count, Answered apply, Action callback = {});
  void useOneOfAKind(int itemId);
  /// The city's name everywhere that this game keeps it, and the screens told.
  void nameCity(int cityId, const std::string& newName);
  void takeChestGains(const Hash& answer, bool floatMsg);
  void writeExpiry(int itemId, Value expire) const;
  void finishBoost(const Hash& answer, int itemId, int count, int buffType, const UsedOk& usedOkFunc);
  void useTimedBoost(int itemId, int count, int buffType, UsedOk usedOkFunc);

  Hash seed_ = Hash::make();
  InventoryList generalList, speedList, attackList, productList, chestList, piecesList, jewelList, skillBookList;
  std::int64_t countedAt_ = 0;
  /// The counts and the castar purse, which the bag takes whole from the realm's answers.
  ChangedHere counts_;
};

}  // namespace vellgard
