// What the pop-ups of tiles share: reading who holds a tile, and the checks before a march.
#pragma once

#include "Map/popup/ITileInfoPopUp.h"

namespace vellgard {

class MineData;

class TileInfoPopUpBase : public ITileInfoPopUp {
  VG_CLASS(TileInfoPopUpBase, ITileInfoPopUp)

  void Draw() override;
  /// Sets the GUI up; a derived pop-up draws after it. A tutorial draws the pop-up itself, with `forceDraw`.
  virtual void Draw(bool forceDraw);
  virtual void Display(const Hash& record);
  void Dismiss() override;
  Rect GetPopUpRect() const override { return rect; }
  Rect GetPopUpDrawRect() const override { return rect; }
  void SetDrawPosition(float x, float y) override { setXY(x, y); }

  bool IsDisable() const { return disabled; }
  bool IsDisplaying() const { return mIsDisplaying; }
  Shared<MineData> GetMineInfo();
  std::string GetTileName() const;
  /// Tells the player why not.
  static bool checkMarch(int marchType);
  bool couldBeAttack() const;
  bool couldBeScout() const { return couldBeAttack(); }

 protected:
  static void showError(std::string_view key);
  int tileId() const { return slotInfo.child("tileId").toInt(); }

  Hash slotInfo;
  Hash tileUserInfo;  ///< Empty for a tile without a user.
  Shared<MineData> mineData;
  DetailInfo detailInfo;

 private:
  void getDetailInfo();
  void describeMiner();
  void describeUser();
  void allianceInfoProcess(int allianceId, int cityId);

  bool mIsDisplaying = false;
};

}  // namespace vellgard
