// The pop-up of a tapped tile: what it is and who holds it, what can be done there, and the form that bookmarks it.
#pragma once

#include "Map/bookmarks/Bookmark.h"
#include "Map/popup/TileInfoPopUpBase.h"
#include "march/Attack.h"
#include "ui/menus/NavigatorController.h"

namespace vellgard {

class Button;
class City;
class ComposedUIObj;
class InputText;
class Label;
class PercentBar;

class TileInfoPopUp : public TileInfoPopUpBase {
  VG_CLASS(TileInfoPopUp, TileInfoPopUpBase)

  /// The parameter of "TileTroopMenu".
  struct TileTroopMenuParam : engine::Record {
    std::string title;
    Attack::TileTroops troopList;
  };

  void OnCreate() override;
  void FixedUpdate() override;
  using Super::Draw;
  void Draw(bool forceDraw) override;
  void DisplayOldData(const Hash& record) override;
  void Dismiss() override;
  bool OnBackBtn() override;
  void UpdateMineDisplay();
  INavigatorController* getmyNavigator() { return &nc; }

 private:
  using Handler = void (TileInfoPopUp::*)();
  enum TopRightUse { TOP_RIGHT_MAIL_BTN = 1, TOP_RIGHT_BUILDCITY_BTN };

  // The views.
  void resetFrame();
  void city();
  void myCity();
  void sameAllianceCity();
  void strangerCity();
  void barbarian(std::string_view powerTable);
  void mine();
  void terrain(int kind);
  void wild();
  void bog();
  void showLines(std::initializer_list<std::string> lines);
  void showStanding(const std::string& firstLine);
  void showHolder(const std::string& suffix, float width);
  void showGlory();
  void offer(Button& button, std::string_view captionKey, Handler handler);
  void offerHostilities(bool endsProtection);
  void setTopRightBtn(TopRightUse use);
  void bind(Button& button, Handler handler);
  std::string coordinatesLine() const;
  std::string powerOf(std::string_view table) const;

  // The second page.
  void onNextBtnClick();
  void onPreBtnClick() { nc.pop(); }
  void UpdateMineTime();

  // The actions.
  void onLabel1BtnClick();
  void onMailBtnClick();
  void onBuildCityBtnClick();
  void OnInviteBtn();
  void onScoutBtnClick();
  void onAttackBtnClick();
  void onReinforceBtnClick();
  void onTransportBtnClick();
  void onMyCityMarchBtnClick();
  void onViewTroopBtnClick();
  void onViewCityBtnClick();
  bool checkPicks() const;
  bool checkEnergy() const;
  void openMarch(int marchType, const Hash& options) const;
  Hash place() const;
  /// The other ruler who holds the tile, whom a march there would attack; empty for a camp, a free tile or one's own.
  std::string rival() const;

  // The bookmark form.
  bool isBookmarking() const;
  void onBookmarkBtnClick();
  void onBookmarkSaveBtnClick();
  void bookMarkTypeButtomsSetting();

  Ref<Label> bgLabel, title, topLine, bootomLine;
  Ref<Button> topRightBtn, inviteBtn, bookmarkBtn, bMarkBackBtn, bottomBtn1, bottomBtn2, bottomBtn3;
  std::vector<Ref<Label>> gloryBadges;

  Ref<ComposedUIObj> comUIObj1;
  Ref<Label> labelRace, label1, label2, label3, label4, label5, bogDescLabel, mineEnergy, glory, allianceGlory;
  Ref<Button> label1Btn, nextBtn, btnAddEnergy;

  Ref<ComposedUIObj> comUIObj2, comUIObjMining;
  Ref<Label> descLabel, loadLabel, arrow2Down, gainedLabel, mineTimeRemaining, mineRemaining, noUserTip;
  std::vector<Ref<Label>> rewardLables;
  Ref<PercentBar> successRateBar;
  Ref<Button> preBtn;

  Ref<ComposedUIObj> comUIObj3;
  Ref<Label> bookmarkTitle, labelPlayName, lblTypeTips;
  Ref<InputText> inputTextBookmarkName;
  std::vector<Ref<Label>> tagFrames;
  std::vector<Ref<Button>> tagButtons;

  NavigatorController nc;
  float bottomBtn2OrgX = 0;
  /// The frame's height as laid out, with room for the buttons under its lines.
  float frameHeight = 0;
  std::string originalBookMark;  ///< The tile's name.
  Bookmark::Tags tags{};
  Shared<City> waitingBuildCity;
  bool showCastarProTime = false;  ///< Whether the march dialog is to warn that an attack ends one's own protection.
};

}  // namespace vellgard
