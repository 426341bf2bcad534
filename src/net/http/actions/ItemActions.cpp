/*
 * Posts the requests that buy, sell and use items. Nearly all methods take typed arguments and
 * name each field themselves, so the order of the C++ arguments need not match the form. The keys
 * are not uniform: an item id goes out as iid, itemid or itemId and a quantity as amount, itemCnt,
 * itemQty or batchCount, depending on the endpoint, so a key should not be copied from one method
 * to another. No method checks its values before posting.
 */
#include "net/http/actions/ItemActions.h"

#include "net/http/ActionForm.h"

namespace vellgard {

void ItemActions::GetInventoryList(const OkFunc& okFunc, const ErrorFunc& errorFunc, bool forceNoConnectMenu) {
  // The shop request needs no input from the caller; forceNoConnectMenu goes to post and not into
  // the form.
  ActionForm().lang().post("showShop.php", okFunc, errorFunc, forceNoConnectMenu);
}

void ItemActions::BuyInventory(int id, int amount, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("iid", id).add("amount", amount).post("buyItem.php", okFunc, errorFunc);
}

void ItemActions::BuyCastarInventory(int id, int amount, int castarItemIndex, const OkFunc& okFunc,
                                     const ErrorFunc& errorFunc) {
  // Besides id and amount this shop is sent castarItemIndex, under the key index, which
  // BuyInventory has no counterpart for.
  ActionForm()
      .add("iid", id)
      .add("amount", amount)
      .add("index", castarItemIndex)
      .post("castarShopBuy.php", okFunc, errorFunc);
}

void ItemActions::RefreshCastarShopItems(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("castarShopRefresh.php", okFunc, errorFunc);
}

void ItemActions::SellItems(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The one method here that takes a positional list: cid must come first and sellItems second.
  ActionForm(param).take({"cid", "sellItems"}).post("sellItem.php", okFunc, errorFunc);
}

void ItemActions::UseResourceItem(int itemId, int cityId, int amount, const OkFunc& okFunc,
                                  const ErrorFunc& errorFunc) {
  // Resource, troop and production items send the same three fields, so the endpoint alone decides
  // what the item is used for.
  ActionForm().add("iid", itemId).add("cid", cityId).add("amount", amount).post("resourceCrate.php", okFunc, errorFunc);
}

void ItemActions::UseTroopItem(int itemId, int cityId, int amount, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("iid", itemId).add("cid", cityId).add("amount", amount).post("addTroops.php", okFunc, errorFunc);
}

void ItemActions::BoostProduction(int itemId, int cityId, int amount, const OkFunc& okFunc,
                                  const ErrorFunc& errorFunc) {
  ActionForm()
      .add("iid", itemId)
      .add("cid", cityId)
      .add("amount", amount)
      .post("boostProduction.php", okFunc, errorFunc);
}

void ItemActions::BoostCombat(int itemId, int cityId, const OkFunc& okFunc, const ErrorFunc& errorFunc, int amount) {
  // amount comes after the callbacks in the argument list, so a caller who sets it has to pass
  // both callbacks as well.
  ActionForm().add("iid", itemId).add("cid", cityId).add("amount", amount).post("boostCombat.php", okFunc, errorFunc);
}

void ItemActions::BoostCombatDebuff(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc, int amount) {
  // No city is sent, in contrast to BoostCombat, and the request goes to boostPlayer.php.
  ActionForm().add("iid", itemId).add("amount", amount).post("boostPlayer.php", okFunc, errorFunc);
}

void ItemActions::UseItem2AddGems(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc, int amount) {
  // This and the next two methods send identical forms; gems, world gems and castar differ only in
  // the endpoint, so a mix-up between them would not show in the fields.
  ActionForm().add("iid", itemId).add("amount", amount).post("depositGems.php", okFunc, errorFunc);
}

void ItemActions::UseItemAddWorldGems(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc, int amount) {
  ActionForm().add("iid", itemId).add("amount", amount).post("depositWorldGems.php", okFunc, errorFunc);
}

void ItemActions::UseItemAddCastar(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc, int amount) {
  ActionForm().add("iid", itemId).add("amount", amount).post("depositCastar.php", okFunc, errorFunc);
}

void ItemActions::Volunteer(int itemId, int cityId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("iid", itemId).add("cid", cityId).post("volunteee.php", okFunc, errorFunc);
}

void ItemActions::FertilizePeople(int itemId, int itemCnt, int cityId, const OkFunc& okFunc,
                                  const ErrorFunc& errorFunc) {
  // This endpoint is given itemid, all in lower case, and itemCnt instead of the usual iid and
  // amount.
  ActionForm()
      .add("itemid", itemId)
      .add("itemCnt", itemCnt)
      .add("cid", cityId)
      .post("fertilizePeople.php", okFunc, errorFunc);
}

void ItemActions::Hypnotize(int cityId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("cid", cityId).post("hypnotize.php", okFunc, errorFunc);
}

void ItemActions::UseGloryItem(int itemId, const OkFunc& okFunc) {
  // There is no error callback to pass on, so a caller learns of the outcome through okFunc alone.
  ActionForm().add("iid", itemId).post("addGlory.php", okFunc);
}

void ItemActions::AddGeneral(int itemId, int cityId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("iid", itemId).add("cid", cityId).post("addKnight.php", okFunc, errorFunc);
}

void ItemActions::BuildLevelUp(int itemId, int cityId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The keys are itemId and cityId here, not the iid and cid of AddGeneral above, although the
  // arguments are the same.
  ActionForm().add("itemId", itemId).add("cityId", cityId).post("upgradeBuilding.php", okFunc, errorFunc);
}

void ItemActions::useKnowledgeCrystal(int itemId, int itemCnt, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The count goes out as itemQty, despite the argument's name.
  ActionForm().add("itemId", itemId).add("itemQty", itemCnt).post("useItems.php", okFunc, errorFunc);
}

void ItemActions::UseSRMap(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("itemId", itemId).post("useSRMap.php", okFunc, errorFunc);
}

void ItemActions::UseRandomChest(int itemId, int cityId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The fixed requestType picks the draw among the requests of medals.php; the caller supplies
  // just the item and the city.
  ActionForm()
      .add("iid", itemId)
      .add("cid", cityId)
      .add("requestType", "DRAW_ITEM")
      .post("medals.php", okFunc, errorFunc);
}

void ItemActions::UseItemChest(int itemId, int bForce, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // bForce is an int and is sent as given, not reduced to 0 or 1.
  ActionForm().add("iid", itemId).add("force", bForce).post("itemChest.php", okFunc, errorFunc);
}

void ItemActions::BulkUseItemChest(int itemId, int amount, int /*bForce*/, const OkFunc& okFunc,
                                   const ErrorFunc& errorFunc) {
  // The bulk request has its own endpoint, carries the amount as batchCount and sends no force
  // field, so passing a different third argument does not change the form.
  ActionForm().add("iid", itemId).add("batchCount", amount).post("batchItemChest.php", okFunc, errorFunc);
}

void ItemActions::UseCustomChest(int itemId, int count, const std::string& itemArrStr, const OkFunc& okFunc,
                                 const ErrorFunc& errorFunc) {
  // itemArrStr goes out as one field exactly as received, so the caller has to join the chosen
  // items beforehand.
  ActionForm()
      .add("iid", itemId)
      .add("batchCount", count)
      .add("selectItemList", itemArrStr)
      .post("useCustomChest.php", okFunc, errorFunc);
}

void ItemActions::UsePeaceDove(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("iid", itemId).post("doveOut.php", okFunc, errorFunc);
}

void ItemActions::ChangeItemCollectStaus(int itemId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The request names only the item and the action "collect", not the state wanted, so the caller
  // cannot say here whether the mark is to be set or removed.
  ActionForm().add("iid", itemId).add("_ac", "collect").post("itemList.php", okFunc, errorFunc);
}

void ItemActions::ChangeName(int itemId, int cityId, const std::string& newName, const OkFunc& okFunc,
                             const ErrorFunc& errorFunc) {
  ActionForm()
      .add("iid", itemId)
      .add("cid", cityId)
      .add("displayname", newName)
      .lang()
      .post("changename.php", okFunc, errorFunc);
}

void ItemActions::RnameCity(int itemId, int cid, const std::string& cityname, const OkFunc& okFunc,
                            const ErrorFunc& errorFunc) {
  ActionForm()
      .add("iid", itemId)
      .add("cid", cid)
      .add("cityname", cityname)
      .lang()
      .post("changeCityName.php", okFunc, errorFunc);
}

void ItemActions::Relocate(int itemId, int cid, int xcoord, int ycoord, const OkFunc& okFunc,
                           const ErrorFunc& errorFunc) {
  // Names an exact target by xcoord and ycoord. RadomRelocate posts to the same relocate.php.
  ActionForm()
      .add("iid", itemId)
      .add("cid", cid)
      .add("xcoord", xcoord)
      .add("ycoord", ycoord)
      .post("relocate.php", okFunc, errorFunc);
}

void ItemActions::RadomRelocate(int itemId, int cid, int pid, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Sends pid in place of the two coordinates; that difference in fields is all that separates
  // this request from Relocate, so the two sets should not be mixed in one form.
  ActionForm().add("iid", itemId).add("cid", cid).add("pid", pid).post("relocate.php", okFunc, errorFunc);
}

}  // namespace vellgard
