// The world map's pop-up for an alliance castle: the castle and its alliance, the chances to attack and to besiege,
// and what the player may do there: raise or reinforce his own castle, or attack, buy chances and besiege another's.
#pragma once

#include "Map/popup/TileInfoPopUpBase.h"
#include "alliance_war/AllianceCityMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {

class AllianceCityPopUp : public TileInfoPopUpBase {
  VG_CLASS(AllianceCityPopUp, TileInfoPopUpBase)

 public:
  enum class Type : int { mine = 0, enemy = 1, ally = 2, pending = 3 };
  static constexpr int kPersonalAttack = 14, kReinforceCastle = 15;

  /// The relation of an alliance to the player's, as his seed has it.
  static Type JudgeShowType(int allianceId);

  using Super::Draw;
  void Draw(bool forceDraw) override;
  void FixedUpdate() override;
  void DisplayAllianceCity(const Shared<AllianceCityData>& cityData) override;
  bool OnBackBtn() override { return false; }

  void OnAttackBtnClick();
  void OnBuyAttackCnt();
  void OnReinforceBtnClick();
  void OnCityDetailBtnClick();
  void OnStartSiege();
  Type type() const { return mType; }

 private:
  void layoutByRelation();
  void checkRepaired();
  void showCounts();
  void showWall();

  Ref<Label> backGround, cityNameLab, cityLevLab, allianceNameLab, mightLab, defendHeroLab, coordinateLab, diplomacyLab,
      castleWallLab, castleWallHPLab, cannotAttackHintLab, attackCntLab, attackCntAddTimeLab, siegeCntLab,
      siegeCntAddTimeLab, myCityDeco;
  Ref<PercentBar> cityWallPercentBar;
  Ref<Button> attackBtn, siegeBtn, buyAttackCntBtn;

  bool mIsAllyChairman = false, showActions = false, showAttackCounts = false, showSiegeCounts = false;
  Type mType = Type::enemy;
  int xCoord = 0, yCoord = 0;
  std::string mCityName, mAllianceName;
  Shared<AllianceCityData> mAlliCityData;
};

}  // namespace vellgard
