// One march on its way to the alliance's castle: who sends it, from where, how strong, when it arrives, and the
// researches and troops that it brings. Its two lists are as long as the march's, and the pane grows to fit them.
#pragma once

#include <functional>

#include "Views/Common/VistaItem.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard {

class ItemReseach : public Views::Common::VistaItem {
  VG_CLASS(ItemReseach, Views::Common::VistaItem)

 public:
  static constexpr std::string_view ResPath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/ComingAttack/ItemResearch";

  void Init(int researchId, int researchLev);

 private:
  Ref<engine::PaneImage> iconResearchSp;
  Ref<engine::PaneLabel> researchLevLab;
};

class ItemTroop : public Views::Common::VistaItem {
  VG_CLASS(ItemTroop, Views::Common::VistaItem)

 public:
  static constexpr std::string_view ResPath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/ComingAttack/ItemTroop";

  void AwakeInit() override;
  void Init(int troopId, int num, int raceId);

 private:
  Ref<engine::PaneLabel> troopNumLab;
  Ref<Node> troopIconPrefab;
  Ref<Views::GameCommonWidgets::TroopIconWidget> troopIconCom;
};

class ComingAttackDetailPane : public AllianceWarPaneBase {
  VG_CLASS(ComingAttackDetailPane, AllianceWarPaneBase)

 public:
  static constexpr std::string_view ResPath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/ComingAttack/ComingAttackDetailPane";
  /// Paper below the lowest widget.
  static constexpr float kColliderMargin = 14;
  /// How far the castle's level moves up when the alliance's line is not shown.
  static constexpr float kAllianceLineHeight = 36;

  std::function<void()> backBtnClick;
  std::int64_t ArrivalTime = 0;
  int MarchType = 0;

  void AwakeInit() override;
  void OnBackBtn();
  bool RegisterUIHandler() override;
  void HideAndClean() override;
  void CleanImmediately() override;

  void Init(const AlliWarDataClass::CommingAttackData& data);
  void OnUpdateSecond(std::int64_t gameTime);
  void InitResearch(const std::vector<AlliWarDataClass::ResearchData>& data);
  void InitTroop(const std::vector<AlliWarDataClass::TroopData>& data);
  void ResetContentTable();
  void ResizeCollider();
  void RecycleResearchItems();
  void RecycleTroopItems();

 private:
  engine::Task ResizeResearBg();
  engine::Task ResizeTroopBg();
  static void fitBackground(engine::PaneWidget& background, Node& grid);

  Ref<engine::PaneImage> siegeAttackerIcon, personAttackerIcon;
  Ref<engine::PaneLabel> attackerNameLab, arrivalTimeLab, targetInfoLab, armySizeLab, allianceNameLab,
      allianceNameContentLab, alliCastleLevLab, alliCastleLevContentLab;
  Ref<engine::PaneWidget> researchBgSp, troopsBgSp;
  Ref<engine::PaneGrid> researchGridTf, troopGridTf;
  Ref<engine::PaneTable> mUITable;
  Ref<engine::PaneButton> backBtn;
  /// The pane's touch and drag area.
  Ref<engine::PaneWidget> mCollider;
  /// Where the castle's level stands below the alliance's line, as the template has it.
  std::optional<float> mLevelY;
  /// The touch area's height in the template, the least it takes.
  std::optional<float> mColliderHeight;
};

}  // namespace vellgard
