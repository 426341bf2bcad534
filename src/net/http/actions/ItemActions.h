/*
 * Declares static calls only, with no fields, so nothing has to be created first and a call's
 * input is just its arguments. Most calls take plain ids and counts, while the sale takes its
 * values as a `Params` list. The reply comes back through `okFunc` or `errorFunc`, both optional.
 * A default `{}` callback is a temporary that dies when the calling statement ends, so a
 * definition that answers later must hold its own copy.
 */
#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of items and the shop. Reached through `LoomNet`.
class ItemActions {
 public:
  // `forceNoConnectMenu` is off unless asked for, and stands after both callbacks, so a caller who
  // sets it must give these too.
  static void GetInventoryList(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                               bool forceNoConnectMenu = false);
  static void BuyInventory(int id, int amount, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // Takes one int more than `BuyInventory`, between the amount and the callbacks. All three are
  // plain ints, so the compiler doesn't notice when two are swapped.
  static void BuyCastarInventory(int id, int amount, int castarItemIndex, const OkFunc& okFunc = {},
                                 const ErrorFunc& errorFunc = {});
  static void RefreshCastarShopItems(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, sellItems.
  static void SellItems(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // City comes before amount here, as in the next two calls: (7, 3, 10) is item 7, city 3, ten
  // pieces.
  static void UseResourceItem(int itemId, int cityId, int amount, const OkFunc& okFunc = {},
                              const ErrorFunc& errorFunc = {});
  static void UseTroopItem(int itemId, int cityId, int amount, const OkFunc& okFunc = {},
                           const ErrorFunc& errorFunc = {});
  static void BoostProduction(int itemId, int cityId, int amount, const OkFunc& okFunc = {},
                              const ErrorFunc& errorFunc = {});
  // The amount stands last, behind the callbacks, and is 1 when left out. To use five at once a
  // caller writes both callbacks first: (item, city, ok, error, 5).
  static void BoostCombat(int itemId, int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                          int amount = 1);
  static void BoostCombatDebuff(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {}, int amount = 1);
  static void UseItem2AddGems(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {}, int amount = 1);
  static void UseItemAddWorldGems(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                                  int amount = 1);
  static void UseItemAddCastar(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {}, int amount = 1);
  static void Volunteer(int itemId, int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // The count comes before the city, the reverse of `UseResourceItem`. Copying a call from one to
  // the other without swapping the two ints still compiles.
  static void FertilizePeople(int itemId, int itemCnt, int cityId, const OkFunc& okFunc = {},
                              const ErrorFunc& errorFunc = {});
  static void Hypnotize(int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // Takes no error callback, so a caller can't learn of a failure through this call.
  static void UseGloryItem(int itemId, const OkFunc& okFunc = {});
  static void AddGeneral(int itemId, int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void BuildLevelUp(int itemId, int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void useKnowledgeCrystal(int itemId, int itemCnt, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UseSRMap(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UseRandomChest(int itemId, int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // `bForce` is an int, not a bool; a bool argument converts to 0 or 1.
  static void UseItemChest(int itemId, int bForce, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void BulkUseItemChest(int itemId, int amount, int bForce, const OkFunc& okFunc = {},
                               const ErrorFunc& errorFunc = {});
  /// `itemArrStr` is "key-count;key-count".
  static void UseCustomChest(int itemId, int count, const std::string& itemArrStr, const OkFunc& okFunc = {},
                             const ErrorFunc& errorFunc = {});
  static void UsePeaceDove(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // Only the item id is passed, without the state wanted.
  static void ChangeItemCollectStaus(int itemId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ChangeName(int itemId, int cityId, const std::string& newName, const OkFunc& okFunc = {},
                         const ErrorFunc& errorFunc = {});
  static void RnameCity(int itemId, int cid, const std::string& cityname, const OkFunc& okFunc = {},
                        const ErrorFunc& errorFunc = {});
  static void Relocate(int itemId, int cid, int xcoord, int ycoord, const OkFunc& okFunc = {},
                       const ErrorFunc& errorFunc = {});
  static void RadomRelocate(int itemId, int cid, int pid, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
