// The alliance castle pane: without a castle, whether the player may build one and what building needs; with one,
// its name, place, levels, experience and the needs of the next level, and the donations that raise it.
#pragma once

#include <optional>

#include "Views/Common/Panes.h"
#include "Views/Common/TabViewController.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "Views/Common/VistaSwitchers.h"
#include "Views/Common/VistaTweeners.h"
#include "alliance_war/castle/CastleBriefModel.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {

using namespace Views::Common;

struct AllianceCastleLevelInfo {
  int level = 0, wallHp = 0, attack = 0;
};

struct AllianceCastleViewObject {
  std::string cityName;
  int coordX = 0, coordY = 0, currentExp = 0, levelupExp = 0;
  bool qualified = false, allowToBuild = false;
  std::optional<AllianceCastleLevelInfo> currentCastleInfo, nextCastleInfo;
  Shared<UpgradeRequireViewObject> upgradeRequire = makeShared<UpgradeRequireViewObject>();
  std::vector<MapTileViewObject> mapTiles;
  int donateItemId = 0, donateItemCount = 0, donateBundleCount = 0, donateGainHp = 0;
};

/// One row of what the next level needs.
class UpgradeRequirementWidget : public VistaScrollViewItem {
  VG_CLASS(UpgradeRequirementWidget, VistaScrollViewItem)

 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

 private:
  /// The name of what is needed; a template key of its own cannot be "type".
  Ref<PaneLabel> typeName, require, current;
  Ref<PaneWidget> satisfy, notSatisfy;
};

class AllianceCastleLevelInfoWidget : public VistaItem {
  VG_CLASS(AllianceCastleLevelInfoWidget, VistaItem)

 public:
  void Init(const std::optional<AllianceCastleLevelInfo>& info);

 private:
  /// The figure stands a blank after its caption, however long the caption is in the player's language.
  void placeLevelAfterCaption();

  Ref<PaneLabel> levelCaption, level, attack, wallHp;
};

/// One wild on which the castle may stand.
class MapTileListItem : public VistaScrollViewItem {
  VG_CLASS(MapTileListItem, VistaScrollViewItem)

 public:
  static constexpr char TILE_NAME[] = "w_{0}_{1}_1", TILE_DESC[] = "{0} {1}{2}  ({3},{4})";
  static std::string getTexture(int type, int level);
  static std::string getDescription(const MapTileViewObject& tile);

  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void OnClick();
  std::function<void(const MapTileViewObject&)> onClicked;

 private:
  Ref<PaneImage> typeIcon;
  Ref<PaneLabel> description;
};

class BuildPopView : public VistaPaneBase {
  VG_CLASS(BuildPopView, VistaPaneBase)

 public:
  void Init() override;
  void SetHasMapTiles(bool has);
  void PushBuildPage();
  void PopBuildPage();
  void OnClose();
  void Start() override;

  MapTileViewObject selectMapTile;
  Ref<PaneInput> cityName;

 private:
  void hookClose();
  /// The frame takes the height of the name page while that is in, or of the word that there is no wild to build on,
  /// and its own again for the list of wilds.
  void fitFrameTo(Node& content);
  void restoreFrame();

  Ref<UiTweenMoveRect> tileSelect, buildPage;
  Ref<PaneWidget> noTileWidget, frame;
  FittedFrame fittedFrame;
  Ref<PaneLabel> charLimit;
};

class DonatePopView : public VistaPaneBase {
  VG_CLASS(DonatePopView, VistaPaneBase)

 public:
  static constexpr char COLOR_TEMPLETE[] = "[c][{0}]{1}[-][/c]";
  void Init(const AllianceCastleViewObject& vo);

 private:
  Ref<PaneLabel> itemNameLabel, itemDescLabel, itemCountLabel, buttonTextLabel;
  std::string gainHpStringKey;
  Ref<PaneButton> donateButton;
  Ref<PaneImage> iconSprite;
  Color itemOwnedColorInsufficient;
};

class AllianceCastleView : public engine::Component {
  VG_CLASS(AllianceCastleView, engine::Component)

 public:
  enum class CastleViewState { Build, Donate };
  enum class CastleSubViewState { Unqualified, Unauthorized, Unsatisfied, Ready, MaxLevel };
  static constexpr char CASTLE_ICON_SPRITE_NAME[] = "allianceCastle";

  void InitWithViewObject(const AllianceCastleViewObject& vo);
  void RefreshViewByState(CastleViewState state, CastleSubViewState subState);
  void RefreshCastleBasicInfo(const AllianceCastleViewObject& vo);
  void RefreshRequireScrollView(const Shared<UpgradeRequireViewObject>& require);
  static std::pair<CastleSubViewState, CastleViewState> GetViewState(const AllianceCastleViewObject& vo);
  static std::string GetCastleSpriteNameByLevel(int level);
  static std::string stateName(CastleViewState state, CastleSubViewState subState);

  void InitCastlePopup();
  void OnMapTileClick(const MapTileViewObject& tile);
  void PopCastlePopView() {}
  void RefreshDonatePopup();
  void PopDonatePopup();
  /// A pop-up goes once the castle as it now stands leaves it nothing to do: the build pop-up when the castle can no
  /// longer be built, the donate pop-up when it has reached its highest level.
  void PopPopupsThatNoLongerFit();
  void OpenBuildPopup();
  void OpenDonatePopup();
  /// A new list each time, so that it shows the marches as they stand now.
  void OpenReinforcements();

  Ref<BuildPopView> buildPopView;
  Ref<DonatePopView> donatePopView;

 private:
  AllianceCastleViewObject viewObject;
  /// A castle yet to be built has no level of its own: the level it will have stands in the first column.
  void placeNextLevel(bool inFirstColumn);

  Ref<VistaActiveObjectsByState> activeByState;
  std::vector<Ref<AllianceCastleLevelInfoWidget>> currentLevelInfo, nextLevelInfo;
  Ref<PaneLabel> castleName, castleCoordinate, expLabel, tabTitle, statusLabel, statusReadyLabel;
  Ref<PaneLabel> currentTitle, nextTitle;
  /// Where the template put the next level's heading and columns, beside this level's.
  std::vector<float> nextColumnX;
  Ref<PaneBar> expBar;
  Ref<PaneButton> buildButton, donateButton;
  Ref<VistaScrollView> requireScrollView, mapTileScrollView;
  Ref<PaneImage> castleIconSprite;
  Shared<UpgradeRequireViewObject> cachedUpgradeVO;
};

class AllianceCastleController : public VistaPaneBase {
  VG_CLASS(AllianceCastleController, VistaPaneBase)

 public:
  void Show() override;
  void OnLeaveScreen() override;
  void Init() override;
  /// The realm tells that the castle has changed: given to, built, raised or struck, or its needs met. The pane shows
  /// the figures that the notice names when they are all that changed; otherwise it asks for the castle again, once
  /// for all the notices that come within a moment, as when many members give at once.
  void OnCastleNews(const Hash& news);
  void RequestBuildCastle();
  void RequestDonateMarble();
  void OnBuildCastleOK(const MapTileData& tile);
  void OnBuildCastleFailed();
  void OnDonateCastleOK();
  void OnDonateCastleFailed();
  void JumpToMapViewTileCoordinate(int x, int y);
  void JumpToMapViewTile(const MapTileViewObject& tile) { JumpToMapViewTileCoordinate(tile.coordX, tile.coordY); }
  void JumpToMyCastle();
  void JumpToMapView();
  void PushInGameHelp();

  static AllianceCastleViewObject BuildViewObject(const ICastleBriefModel& model);
  static std::optional<AllianceCastleLevelInfo> BuildLevelInfo(const Shared<CastleLevelInfo>& info);
  /// The castle's name, place and marble, copied into a view object; nothing when either is missing.
  static void BuildCastleInfoData(const Shared<CastleInfoData>& castle, AllianceCastleViewObject* vo);

 private:
  void OnModelInitOK();
  void OnModelInitFailed();
  void RefreshView(const AllianceCastleViewObject& vo);
  /// Hides and cleans the castle's menu pane that holds this one; outside one, this pane alone.
  void closeMenuPane();
  /// While it is shown the pane hears the realm's news of the castle.
  void hearCastleNews();
  void stopHearingCastleNews();

  /// The notices heard within the moment: the last one, to take once this device's answers are in, and whether one
  /// of them asks for the castle at any rate.
  void gatheredNews();
  std::optional<int> newsTicket;
  Hash heldNews;
  bool newsAsks = false;

  Ref<CastleBriefModel> model;
  Ref<AllianceCastleView> view;
  bool isModelInitOK = false;
  AllianceCastleViewObject viewObject;
};

class AllianceCastleMenuPane : public VistaMenuPane {
  VG_CLASS(AllianceCastleMenuPane, VistaMenuPane)

 public:
  void Init() override;
  /// The back key does not close it.
  bool OnBackButton() override { return true; }

 private:
  Ref<AllianceCastleController> controller;
};

}  // namespace vellgard
