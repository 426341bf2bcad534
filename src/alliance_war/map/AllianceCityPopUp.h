// The world map's pop-up for an alliance castle: the castle and its alliance, the chances to attack and to besiege,
// and what the player may do there: raise or reinforce his own castle, or attack, buy chances and besiege another's.
#pragma once

#include "Map/bookmarks/Bookmark.h"
#include "Map/popup/TileInfoPopUpBase.h"
#include "alliance_war/AllianceCityMgr.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/InputText.h"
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

  /// Two digit pictures for a count of 0 to 99; a larger one leaves them as they were.
  static void ShowDigits(Label& tens, Label& units, int count);

  void OnCreate() override;
  void Draw() override;
  void Draw(bool forceDraw) override;
  void FixedUpdate() override;
  void DisplayAllianceCity(const Shared<AllianceCityData>& cityData) override;
  bool OnBackBtn() override;
  void Dismiss() override;

  void OnAttackBtnClick();
  void OnBuyAttackCnt();
  void OnReinforceBtnClick();
  void OnCityDetailBtnClick();
  void OnSiegeBtnClick() { OnStartSiege(); }
  void OnStartSiege();
  void OnCancelSiege() { nc.pop(); }
  void OnBookMarkBtnClick();
  void OnBMarkBackBtnClick();
  void onBookmarkSaveBtnClick();
  /// Refuses a name with a separator or of more than 20 letters, and puts the proposal back.
  std::string BookMarkInputFunc(const std::string& text);
  void hostileTagClick() { toggleTag(Bookmark::Hostile); }
  void friendlyTagClick() { toggleTag(Bookmark::Friendly); }
  void favoriteTagClick() { toggleTag(Bookmark::Favorite); }
  Type type() const { return mType; }
  bool isBookmarking() const { return midNc.GetStackSize() > 1; }

 private:
  void layoutByRelation();
  /// What the actions hang on that turns with the clock: whether the war runs, and whether the alliance's siege does.
  int phaseNow() const;
  void prepareSiegeConfirm();
  void checkRepaired();
  void showCounts();
  void showSiegeConfirmCounts();
  void showWall();
  void toggleTag(Bookmark::Tag tag);
  void bookMarkTypeButtomsSetting();

  // The header.
  Ref<Label> backGround, decoCompose, cityNameLab, cityLevLab;
  Ref<ComposedUIObj> cityLevComp;
  Ref<Button> bookMardBtn, bMarkBackBtn;
  // The castle's facts.
  Ref<ComposedUIObj> baseInfoCompose, cityWallBarComp;
  Ref<Label> allianceNameLab, mightLab, defendHeroLab, coordinateLab, diplomacyLab, castleWallLab, castleWallHPLab,
      cityWallTitleLab, myCityDeco;
  Ref<PercentBar> cityWallPercentBar;
  // The actions, and the chances to attack and to besiege.
  Ref<ComposedUIObj> bottomAreaUI, bottomAreaBtnComp, attackCntInfoComp, buyAttackCntBtnComp, siegeCntInfoComp;
  Ref<Label> cannotAttackHintLab, attackCntInfoBg, pVehicleIcon, attackCntAddTimeLab, attackCntTensLab,
      attackCntUnitLab, siegeCntInfoBg, aVehicleIcon, siegeCntAddTimeLab, siegeCntTensLab, siegeCntUnitLab;
  Ref<Button> attackBtn, siegeBtn, buyAttackCntBtn;
  // The bookmark form.
  Ref<ComposedUIObj> bookMarkCompose, bookMarkBottomUI;
  Ref<InputText> inputTextBookmarkName;
  Ref<Label> labelAllianceName, lblTypeTips, lblbgHostile, lblbgFrendly, lblbgFavorite;
  Ref<Button> buttonHostile, buttonFriendly, buttonFavorite, bookMarkSaveBtn;
  // The siege's confirmation, kept up to date for a template that shows it.
  Ref<ComposedUIObj> siegeConfirmUI;
  Ref<Label> siegeConfirmMsg, siegeConfirmSymbol, siegeConfirmCntLab, siegeConfirmCntTens, siegeConfirmCntUnits,
      siegeConfirmCntTimeLab;
  Ref<Button> startSiegeBtn, cancelSiegeBtn;

  NavigatorController nc, midNc;
  bool bookIsFavorite = false, bookIsFriendly = false, bookIsHostile = false;
  std::string originalBookMark;
  bool mIsAllyChairman = false;
  Type mType = Type::enemy;
  int xCoord = 0, yCoord = 0;
  std::string mCityName, mAllianceName;
  Shared<AllianceCityData> mAlliCityData;
  /// The alliance that the player was in when the pop-up last heard of his alliance's castle; -1 before it has.
  int mCastleFactsAlliance = -1;
  int mLaidPhase = -1;           ///< The phase in which the actions were last laid out.
  std::optional<Color> wallInk;  ///< The wall's figures when it stands.
};

}  // namespace vellgard
