/*
 * Routes a tile's record to one of two pop-ups and keeps the chosen one as the current pop-up,
 * through which visibility, dismissal, drawing and the back key all pass. Once a pop-up reports
 * its dismissal to this manager, it is hidden first, and only then is the manager's own listener
 * told.
 */
#include "Map/popup/TilePopUpManager.h"

#include "alliance_war/AllianceCityMgr.h"
#include "app/GameMain.h"
#include "hud/MainChrom.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

VG_DESCRIBE(ITileInfoPopUp) {}
VG_DESCRIBE(TilePopUpManager) { VG_FIELDS(oldTilePopUp, allianceCityPopUp); }

void TilePopUpManager::Display(const Hash& record) {
  tileID = record["tileId"].toInt();
  if (allianceCityPopUp && AllianceCityMgr::Instance().IsAllianceCity(tileID)) return DisplayAllianceCity();
  makeCurrent(oldTilePopUp);
  oldTilePopUp->DisplayOldData(record);
}

void TilePopUpManager::DisplayAllianceCity() {
  makeCurrent(allianceCityPopUp);
  SetPopUpVisiable(true);
  allianceCityPopUp->DisplayAllianceCity(AllianceCityMgr::Instance().GetCityByTileId(tileID));
}

void TilePopUpManager::makeCurrent(Ref<ITileInfoPopUp> popUp) {
  // The old pop-up must be hidden while it is still current, since SetPopUpVisiable acts on the
  // current one alone. Choosing the same pop-up again leaves it showing.
  if (popUp != mCurShowPopup) SetPopUpVisiable(false);
  mCurShowPopup = std::move(popUp);
  mCurShowPopup->listener = this;
}

void TilePopUpManager::DismissPopUp() {
  if (mCurShowPopup) mCurShowPopup->Dismiss();
}

void TilePopUpManager::SetPopUpVisiable(bool visible) {
  if (!mCurShowPopup) return;
  if (visible != mCurShowPopup->visible && MenuMgr::exists()) MenuMgr::Instance().NoteScreenChange();
  mCurShowPopup->SetVisible(visible);
  if (const auto hud = GameMain::hud()) hud->UpadteMaskOfUIObjects(mCurShowPopup, visible);
}

void TilePopUpManager::Draw() { drawAll(mCurShowPopup); }

bool TilePopUpManager::OnBackBtn() {
  if (!IsPopUpVisiable()) return false;
  if (mCurShowPopup->OnBackBtn()) return true;
  // During the tutorial the key goes unused and the pop-up stays open.
  if (NewFteMgr::Instance().IsDoingFte()) return false;
  DismissPopUp();
  return true;
}

void TilePopUpManager::onTileInfoPopUpDismiss() {
  SetPopUpVisiable(false);
  if (listener) listener->onTileInfoPopUpDismiss();
}

}  // namespace vellgard
