// The marches that reinforce the alliance's castle: the knight, the sender, where he sent them from, what the march is
// doing; a player's own march also opens a page of its troops, from which it is called home.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaAutoClonePrefab.h"
#include "Views/Common/VistaPaneBase.h"
#include "Views/Common/VistaScrollView.h"
#include "Views/Common/VistaTweeners.h"
#include "alliance_war/castle/ReinforcementDetailModel.h"
#include "alliance_war/castle/WarViewObjects.h"

namespace vellgard {

using namespace Views::Common;

/// The knight's icon and the march's words, each after its caption.
class MarchDetailWidget : public engine::Component {
  VG_CLASS(MarchDetailWidget, engine::Component)

 public:
  /// Nothing for null.
  void Init(const MarchViewObject* march);

 private:
  /// The march's kind; a template key of its own cannot be "type".
  Ref<PaneLabel> heroName, playerName, fromLocation, status, typeName, tileType;
  Ref<VistaAutoClonePrefab> iconParent;
};

class AllianceMarchListItem : public VistaScrollViewItem {
  VG_CLASS(AllianceMarchListItem, VistaScrollViewItem)

 public:
  void OnDataChanged() override;
  /// The rows keep the order of the answer.
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void OnClick();

  WarEvent<const MarchViewObject*> onClicked;

 private:
  Ref<MarchDetailWidget> detailWidget;
  Ref<PaneWidget> detailButton, dragableCollider;
};

class AllianceReinforcementView : public engine::Component {
  VG_CLASS(AllianceReinforcementView, engine::Component)

 public:
  void InitWithViewObject(const std::vector<MarchViewObject>* marches);
  void OnItemSelect(const MarchViewObject* march);
  void PushDetailPage();
  void PopDetailPage();
  void SetNoItemActive();
  /// Calls the march on the detail page home.
  void RecallMarch();

  void OnCreate() override { SetNoItemActive(); }
  void OnDisable() override;

 private:
  Ref<VistaScrollView> reinforceScrollView, troopsScrollView;
  Ref<UiTweenMoveRect> troopSelect, troopDetailPage;
  Ref<MarchDetailWidget> marchDetail;
  Ref<PaneWidget> noItemWidget, frame;
  FittedFrame fittedFrame;
  int shownMarchId = 0;
};

class AllianceReinforceController : public VistaPaneBase {
  VG_CLASS(AllianceReinforceController, VistaPaneBase)

 public:
  static constexpr std::string_view ResPath = "Prefabs/Vista/AllianceWar/Castle/AllianceReinforcement";

  void AwakeInit() override;
  void Init() override;
  void OnInitOK(const Hash& answer);
  void BuildViewObject(const Hash& answer);
  std::shared_ptr<std::vector<Shared<TroopViewObject>>> BuildTroopViewObjects(const Hash& row) const;
  const std::vector<MarchViewObject>& marches() const { return viewObject; }

 private:
  Ref<ReinforcementDetailModel> model;
  Ref<AllianceReinforcementView> view;
  std::vector<MarchViewObject> viewObject;
};

}  // namespace vellgard
