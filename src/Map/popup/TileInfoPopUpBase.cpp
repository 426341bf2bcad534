/*
 * Gathers what a tile pop-up shows and decides whether a march may start from it. Display stores
 * the map record, looks up the mine and then calls getDetailInfo, which needs both. A mine's own
 * data takes precedence over the cached record of the ruler, and the relation to the player is
 * worked out last, from the ids that remain. The results stay in detailInfo, mineData and
 * tileUserInfo, which the checks and the derived pop-up read until the next Display.
 */
#include "Map/popup/TileInfoPopUpBase.h"

#include "Map/data/MapMemCache.h"
#include "Map/mines/MineMgr.h"
#include "Map/popup/TilePopUpManager.h"
#include "alliance/AllianceVO.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "march/Attack.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

using Detail = ITileInfoPopUp::DetailInfo;

// The first match wins, so one's own cities are recognised before alliances are compared. With
// cities 11 and 12 and 11 current, 11 gives OWNER_OWN_CUR and 12 gives OWNER_OWN_OTHER, even
// though both share the player's alliance.
Detail::Owner ownerOf(int allianceId, int cityId) {
  const Hash seed = GameMain::getSeed();
  if (cityId == GameMain::instance().getCurCityId()) return Detail::OWNER_OWN_CUR;
  for (const Hash& city : seed["cities"].values())
    if (city[0].toInt() == cityId) return Detail::OWNER_OWN_OTHER;

  const Hash diplomacy = seed["allianceDiplomacies"];
  // Alliance 0 means none. Leaving here keeps a ruler without an alliance from being matched with
  // anyone, and covers a player whose seed names no alliance.
  if (allianceId == 0 || !diplomacy.has("allianceId")) return Detail::OWNER_STRANGER;
  if (diplomacy["allianceId"].toInt() == allianceId) return Detail::OWNER_SAME_ALLIANCE;
  for (const Hash& ally : diplomacy["friendly"].values())
    if (ally["allianceId"].toInt() == allianceId) return Detail::OWNER_FRIENDLY_ALLIANCE;
  return Detail::OWNER_STRANGER;
}

}  // namespace

VG_DESCRIBE(TileInfoPopUpBase) {}

// Draw(bool) is virtual, so this call reaches the derived pop-up's drawing.
void TileInfoPopUpBase::Draw() {
  const GuiScope restore;
  if (!disabled) Draw(false);
}

void TileInfoPopUpBase::Draw(bool) {
  if (visible) Global::setGUIMatrix();
}

void TileInfoPopUpBase::Display(const Hash& record) {
  SetDisabled(false);
  slotInfo = record;
  mIsDisplaying = true;
  mineData = MineMgr::Instance().GetMineById(tileId());
  getDetailInfo();
}

void TileInfoPopUpBase::Dismiss() {
  visible = mIsDisplaying = false;
  if (listener) listener->onTileInfoPopUpDismiss();
}

// Looks again as long as no mine was found. Once found, the mine is kept until the next Display.
Shared<MineData> TileInfoPopUpBase::GetMineInfo() {
  if (!mineData) mineData = MineMgr::Instance().GetMineById(tileId());
  return mineData;
}

std::string TileInfoPopUpBase::GetTileName() const {
  const auto manager = GameMain::instance().GetTilePopupManager();
  return manager ? manager->tileName : "";
}

// The reset drops everything from the tile shown before. The neutral relation and the "none"
// alliance are defaults, which a tile without mine or known ruler keeps.
void TileInfoPopUpBase::getDetailInfo() {
  detailInfo.reset();
  detailInfo.tileUserId = slotInfo["tileUserId"].toText();
  detailInfo.tileLevel = slotInfo["tileLevel"].toText();
  detailInfo.x = slotInfo["xCoord"].toText();
  detailInfo.y = slotInfo["yCoord"].toText();
  detailInfo.province = Datas::getArString("provinceName.p" + slotInfo["tileProvinceId"].toText());
  detailInfo.allianceDip = Datas::getArString("Alliance.relationNeutral");
  detailInfo.allianceName = Datas::getArString("Alliance.None");
  detailInfo.tileCityId = slotInfo["tileCityId"].toInt();
  detailInfo.allianceId = slotInfo["tileAllianceId"].toInt();

  // Holder 57 is looked up as "u57". This happens before describeMiner can replace tileUserId, so
  // tileUserInfo belongs to the holder in the map record, not to the miner.
  tileUserInfo = MapMemCache::instance().getUserInfoData("u" + detailInfo.tileUserId);
  if (!mineData && !tileUserInfo) return;
  mineData ? describeMiner() : describeUser();
  allianceInfoProcess(detailInfo.allianceId, detailInfo.tileCityId);
}

// The id is written even when it is 0, which marks an unworked mine as held by nobody, whatever
// the map record said. The city and alliance ids from that record then stay in place.
void TileInfoPopUpBase::describeMiner() {
  detailInfo.tileUserId = std::to_string(mineData->uid);
  if (mineData->uid == 0) return;
  detailInfo.tileCityId = mineData->cityId;
  detailInfo.allianceId = mineData->allianceId;
  if (!mineData->alName.empty()) detailInfo.allianceName = mineData->alName;
  detailInfo.userName = mineData->uName;
  detailInfo.might = Global::NumFormat(mineData->uMight);
  detailInfo.userRace = mineData->uRace;
  detailInfo.glory = mineData->glory;
}

void TileInfoPopUpBase::describeUser() {
  detailInfo.userName = tileUserInfo["n"].toText();
  detailInfo.might = Global::NumFormat(tileUserInfo["m"].toLong());
  detailInfo.userLevel = tileUserInfo["t"].toText();
  detailInfo.userRace = tileUserInfo["r"].toInt();
  detailInfo.glory = tileUserInfo["g"].toText();
  detailInfo.allianceGlory = tileUserInfo["ag"].toText();
  for (const Hash& badge : tileUserInfo["c"].items()) detailInfo.gloryBadges.push_back(badge.toText());
  // Without an alliance, or when it is not in the cache, the default name stays. The alliance id
  // used for the relation still comes from the map record.
  if (tileUserInfo["a"].toInt() == 0) return;
  if (const Hash alliance = MapMemCache::instance().getAllianceInfoData("a" + tileUserInfo["a"].toText()))
    detailInfo.allianceName = alliance["allianceName"].toText();
}

// The two calls take their ids in opposite order, and both ids are plain ints, so a swap would
// compile unnoticed.
void TileInfoPopUpBase::allianceInfoProcess(int allianceId, int cityId) {
  detailInfo.owner = ownerOf(allianceId, cityId);
  detailInfo.allianceDip = AllianceVO::getAllianceDiplomacy(cityId, allianceId);
}

void TileInfoPopUpBase::showError(std::string_view key) { ErrorMgr::instance().PushError("", Datas::getArString(key)); }

// Shows the error itself and returns false, so callers only have to stop. The limit on marches is
// tested before the building.
bool TileInfoPopUpBase::checkMarch(int marchType) {
  namespace Type = Constant::MarchType;
  constexpr int kLargestRallySpot = 10;
  const auto levelOf = [](int building) {
    return Building::instance().getMaxLevelForType(building, GameMain::instance().getCurCityId());
  };
  if (!Attack::instance().checkOverMarch()) {
    // At rally spot level 10 the message says that the maximum is reached. At level 7, say, it is
    // the other one, as the building can still grow.
    const bool cannotGrow = levelOf(Constant::Building::RALLY_SPOT) == kLargestRallySpot;
    showError(cannotGrow ? "ModalAttack.MaxMarchLimit" : "ModalAttack.OverMarch");
    return false;
  }
  // Only these three types need the generals' quarters, at level 1 or more in the current city.
  const bool needsKnight = marchType == Type::ATTACK || marchType == Type::GUILD_PERSONAL_ATTACK ||
                           marchType == Type::GUILD_REINFORCE_CASTLE;
  if (!needsKnight || levelOf(Constant::Building::GENERALS_QUARTERS) > 0) return true;
  showError("March.Need_GeneralsQuarters");
  return false;
}

// Values 2 and 3 forbid the attack and any other value allows it. The answer rests on the cached
// ruler record, not on the mine's data.
bool TileInfoPopUpBase::couldBeAttack() const {
  constexpr int kNewcomer = 2, kAtPeace = 3;
  const int protection = tileUserInfo.child("w").toInt();
  return protection != kNewcomer && protection != kAtPeace;
}

}  // namespace vellgard
