/*
 * Keeps the known mines by tile id, links them to marches in both directions, and sells or spends
 * picks. A refresh rebuilds the mine map, while records of single marches update a known mine in
 * place or add a new one. The pick counts are a copy of what the seed holds: an answer is first
 * written into the seed and then read back by syncEnergySeed, so the two agree. The offer of a
 * pick passes from CheckAddMineEnergy through openBuyEnergy to useEnergyitem.
 */
#include "Map/mines/MineMgr.h"

#include "Map/data/MapMemCache.h"
#include "Map/data/TileCoord.h"
#include "Map/popup/TileInfoPopUp.h"
#include "Map/popup/TilePopUpManager.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Constant.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kUseOwned = -1;

/// Without a price, the pick is one that the player owns.
void layOutOffer(EventDoneDialog& dialog, std::optional<int> price) {
  dialog.setLayout(560, 540);
  // The dialog is shared with other uses, so its labels are switched off first and show() turns on
  // just those that this offer fills.
  dialog.DisableLabels();
  dialog.setextraLabeLayout(84, 28, 0, 48);
  dialog.setLine1Layout(40, 84, 0, 4);
  dialog.setMsgLayout(72, 92, 0, 110);
  dialog.setLine2Layout(40, 206, 0, 4);
  dialog.setextraLabe3Layout(10, 215, 0, 39);
  dialog.setIconLayout(225, 260, 110, 110);
  dialog.setextraLabe2Layout(276, 0, 70, 40);
  dialog.setextraLabe6Layout(230, 0, 80, 24);
  dialog.btnConfirm->rect = {140, 422, 280, 80};

  const auto show = [](Label& label, std::string text) {
    label.txt = std::move(text);
    label.SetVisible(true);
  };
  show(*dialog.extraLabe, Datas::getArString("TileConquest.Pick"));
  show(*dialog.extraLabe3, Datas::getItemName(4100));
  if (!price) return;
  show(*dialog.extraLabe2, std::to_string(*price));
  show(*dialog.extraLabe6, "");
  dialog.extraLabe6->image = Picture::load("icon_gem");
  dialog.btnConfirm->changeToGreen();
}

}  // namespace

void MineMgr::SyncSettings(const Hash& mineOption) {
  // An absent option block keeps the settings received earlier.
  if (!mineOption) return;
  levelToFreeScan = mineOption["scanUnlockOnTowerLevel"].toInt();
  sysLockState = mineOption["scanEnabled"].toInt() == 1;
  pDrain = mineOption.at("poor.almostDtrained").toInt();
  rDrain = mineOption.at("rich.almostDtrained").toInt();
}

void MineMgr::UpdateDatas(const Hash& answer) {
  // Empties the mines but not the march links, which the loop below still consults.
  Clear();
  for (const Hash& record : answer["data"].values()) {
    if (record["tileType"].toInt() != Constant::TileType::MINE) continue;
    const auto mine = makeShared<MineData>(record);
    // A mine is kept when a march is linked to its tile or when the map cache knows the tile;
    // others are dropped. If a tile comes twice, try_emplace keeps the first record.
    if (MineMarchIdsDic.contains(mine->tileId) || MapMemCache::instance().getTileInfoData(mine->xCoord, mine->yCoord))
      MineDic.try_emplace(mine->tileId, mine);
  }
  const auto popUps = GameMain::exists() ? GameMain::instance().GetTilePopupManager() : nullptr;
  if (!popUps || !popUps->node().active()) return;
  if (const auto popUp = popUps->GetOldTilePopUpCom().as<TileInfoPopUp>()) popUp->UpdateMineDisplay();
}

void MineMgr::UpdateMine(int tileId, const Hash& answer) {
  // A match puts a new object into the map, so whoever holds the old pointer must look the mine up
  // again by its id, as TileInfoPopUp::UpdateMineTime does.
  for (const Hash& record : answer["data"].values())
    if (record["tileId"].toInt() == tileId && record["tileType"].toInt() == Constant::TileType::MINE)
      MineDic[tileId] = makeShared<MineData>(record);
}

void MineMgr::UpdateMining(const Hash& cities) {
  // Two levels deep: the outer values are cities, the inner keys carry the march id.
  for (const Hash& marches : cities.values())
    for (const auto& [key, record] : marches) UpdateMineDataByMarchId(UpdateSeed::idInKey(key), record);
}

void MineMgr::UpdateMineDataByMarchId(int marchId, const Hash& record) {
  const int tileId = record["tileId"].toInt();
  // A known mine is changed in place, so holders of its pointer see the new figures, and fields
  // that the record leaves out survive.
  if (const auto known = GetMineById(tileId)) {
    if (!MarchMineIdsDic.contains(marchId)) AddMarchId(tileId, marchId);
    return known->UpdateData(record);
  }
  const auto mine = MineDic[tileId] = makeShared<MineData>(record);
  // A record that names no occupant in either form is taken as the player's own, since it came
  // with a march.
  if (!record.has("tileUserId") && !record.at("mi.i")) mine->uid = Datas::Instance().tvuid();
  AddMarchId(tileId, marchId);
}

void MineMgr::AddMarchId(int tileId, int marchId) {
  MineMarchIdsDic[tileId] = marchId;
  MarchMineIdsDic[marchId] = tileId;
}

void MineMgr::RmMarchId(int marchId) {
  MarchMineIdsDic.erase(marchId);
  // This map is keyed by tile, so the links of a march have to be searched by value.
  std::erase_if(MineMarchIdsDic, [marchId](const auto& link) { return link.second == marchId; });
}

Shared<MineData> MineMgr::GetMineById(int tileId) const {
  const auto found = MineDic.find(tileId);
  return found == MineDic.end() ? Shared<MineData>() : found->second;
}

Shared<MineData> MineMgr::GetMineByName(std::string_view tileName) const {
  // The map is ordered by id, so a name needs a walk through it. GetMineByCoor comes here too,
  // with the name that TileCoord builds, the same way MineData builds its own.
  for (const auto& [id, mine] : MineDic)
    if (mine->tileName == tileName) return mine;
  return {};
}

Shared<MineData> MineMgr::GetMineByCoor(int x, int y) const { return GetMineByName(TileCoord{x, y}.name()); }

std::int64_t MineMgr::miningEndOf(int tileId) const {
  const auto mine = GetMineById(tileId);
  return mine ? mine->mET : 0;
}

void MineMgr::syncEnergySeed() {
  const Hash picks = GameMain::getSeed().child("mineEnergy");
  if (const Hash config = picks.child("config")) {
    MAX_Energy = config["base"].toInt();
    baseItemId = config["itemId"].toInt();
    buyInfo = config["cost"];
  }
  // Tested apart from config, so that a seed with only one of the two parts leaves the other's
  // fields as they were.
  if (const Hash data = picks.child("data"); data.size() > 0) {
    _CurItemOrder = data["used"].toInt();
    _CurEnergy = data["energy"].toInt();
  }
}

void MineMgr::CheckAddMineEnergy() {
  if (_CurEnergy < MAX_Energy) MenuMgr::Instance().PushEventDoneDialog(openBuyEnergy());
}

int MineMgr::pickPrice() const {
  // Past the end of the list the last price goes on: with three prices and five picks taken,
  // min(5, 2) selects index 2.
  return buyInfo.child(Hash::arrayKey(std::min(_CurItemOrder, buyInfo.size() - 1))).toInt();
}

Hash MineMgr::openBuyEnergy() {
  const bool buys = MyItems::instance().countForItem(baseItemId) < 1;
  // The cost is settled when the offer is laid out and captured by the button, so the player pays
  // the price that was shown.
  const int cost = buys ? pickPrice() : kUseOwned;
  layOutOffer(*MenuMgr::Instance().getEventDoneDialog(), buys ? std::optional(cost) : std::nullopt);
  const ClickAction accept = guard([this, buys, cost] {
    // Checked before the menu is popped, so the offer stays open when the gems do not suffice.
    if (buys && !Payment::instance().CheckGems(cost)) return;
    MenuMgr::Instance().PopMenu();
    useEnergyitem(cost, baseItemId, [] { MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.BuySuccess")); });
  });
  return {{"Msg", Datas::getArString("TileConquest.UseAPick")},
          {"isShowCloseButton", true},
          {"isLineShown", true},
          {"btnHandler", accept.toValue()},
          {"btnTxt", Datas::getArString(buys ? "Common.BuyAndUse_button" : "Common.Use_button")},
          {"MainIcon", "i4100"}};
}

void MineMgr::useEnergyitem(int cost, int itemId, std::function<void()> callback) {
  // Gems or the item are taken off here, once the answer has come, and not when the request is
  // sent.
  const auto added = [=, this](const Hash& answer) {
    if (cost != kUseOwned)
      Payment::instance().SubtractGems(cost, !answer["isWorldGem"].toBool());
    else if (MyItems::instance().countForItem(itemId) > 0)
      MyItems::instance().subtractItem(itemId);
    const Hash data = GameMain::getSeed().ensure("mineEnergy").ensure("data");
    // Written to the seed before syncEnergySeed, which would otherwise read the old counts back.
    for (const char* key : {"used", "energy"}) data.setLeaf(key, answer["data"][key].value());
    UpdateSeed::instance().noteChangedHere("mineEnergy");
    syncEnergySeed();
    if (callback) callback();
  };
  LoomNet::reqAddMineEnergy({cost == kUseOwned ? "use" : "buyAndUse", itemId, _CurEnergy, cost}, guard(added));
}

}  // namespace vellgard
