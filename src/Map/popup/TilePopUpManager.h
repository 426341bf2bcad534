// Owns the world scene's pop-ups, and stands between the one that is showing and the map and menus.
#pragma once

#include "Map/popup/ITileInfoPopUp.h"

namespace vellgard {

class TilePopUpManager : public Component, public ITileInfoPopUp::TileInfoPopUpListener {
  VG_CLASS(TilePopUpManager, Component)

  /// Chooses the pop-up that suits the tile, and fills it.
  void Display(const Hash& record);
  /// For the city on the tile `tileID`.
  void DisplayAllianceCity();
  void DismissPopUp();
  void SetPopUpVisiable(bool visible);
  bool IsPopUpVisiable() const { return mCurShowPopup && mCurShowPopup->visible; }
  Ref<ITileInfoPopUp> GetOldTilePopUpCom() const { return oldTilePopUp; }
  Ref<ITileInfoPopUp> GetCurShowPopUp() const { return mCurShowPopup ? mCurShowPopup : oldTilePopUp; }
  Rect GetPopUpRect() const { return GetCurShowPopUp()->GetPopUpRect(); }
  Rect GetPopUpDrawRect() const { return GetCurShowPopUp()->GetPopUpDrawRect(); }
  void SetPopUpDrawPosition(float x, float y) { GetCurShowPopUp()->SetDrawPosition(x, y); }
  void Draw();
  /// True when the key was used.
  bool OnBackBtn();
  void onTileInfoPopUpDismiss() override;

  /// The map's controller, which lives as long as the scene that both stand in.
  ITileInfoPopUp::TileInfoPopUpListener* listener = nullptr;
  std::string tileName;
  int tileID = 0;

 private:
  void makeCurrent(Ref<ITileInfoPopUp> popUp);

  Ref<ITileInfoPopUp> oldTilePopUp, allianceCityPopUp, mCurShowPopup;
};

}  // namespace vellgard
