// What drives the jewel combining screen besides its own operations: the board that explains the chosen jewel, the
// combine effects, the listener that tells the screen's state machine how a combine went, and the machine's steps.
#pragma once

#include <string>

#include "Views/Common/VistaScrollView.h"
#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"
#include "engine/tween/StateMachine.h"
#include "gear_views/JewelCombine.h"
#include "gear_views/JewelContainerModel.h"

namespace vellgard {

class JewelModelProviderBase;

class JewelCombineMessageBoard : public Component {
  VG_CLASS(JewelCombineMessageBoard, Component)

 public:
  enum class BoardState { NotSelect, Inavailable, Available, NoJewel };

  Ref<JewelDetailWidget> jewelDetail;
  Ref<engine::PaneLabel> messageLabel, bottomLabel;
  Ref<Views::Common::VistaScrollView> scrollView;

  BoardState boardState() const { return state; }
  void OnViewObjectChanged(Views::Common::VistaScrollViewItem* row);
  void SetBoardState(BoardState newState);
  void SetBoardStateToNoJewel() { SetBoardState(BoardState::NoJewel); }
  void RefreshMessageBoard();
  void HideAll();
  void Start() override { HideAll(); }
  void Update() override;

 private:
  void apply(bool visibility);
  std::vector<Value> parameters() const;

  BoardState state = BoardState::NotSelect;
  std::optional<JewelViewObject> jewelViewObject;
  bool firstUpdated = false;
};

class JewelCombineEffectsController : public Component {
  VG_CLASS(JewelCombineEffectsController, Component)

 public:
  Ref<JewelCombineSlotController> slotController;
  Ref<Node> effectsRootObject;
  bool hideInUpdate = false;

  void OnEnableAllEffectObject();
  void OnHideAllEffectObjects() { hideInUpdate = true; }
  void Update() override;
};

/// Hands the combine model's outcomes to a state machine, as variables and an event.
class CombineListenerForFsmk : public Component, public IJewelCombineModelObserver {
  VG_CLASS(CombineListenerForFsmk, Component)

 public:
  Ref<engine::StateMachine> fsm;
  Ref<JewelModelProviderBase> modelProvider;
  std::string fsmCombineSucceedEventName = "CombineSucceed", fsmCombineFailedEventName = "CombineFailed";
  std::string fsmCombineSourceJewelId = "sourceJewelId", fsmResultCountVarName = "resultCount";

  void Start() override;
  void OnDestroy() override;
  void OnJewelCombineSucceed(const JewelRow& source, int count) override;
  void OnJewelCombineFailed(const JewelRow& source, int count) override;
  void SendDataToFsm(const JewelRow& source, int count, const std::string& eventName);

 private:
  IJewelCombineModel* model = nullptr;
  engine::Lifeline modelLife;
};

/// The base of the combining screen's actions: they work on entering their state and finish at once.
class JewelCombineAction : public engine::StateAction {
  VG_CLASS(JewelCombineAction, engine::StateAction)

 protected:
  void enter() override {
    finish();
    work();
  }
  virtual void work() = 0;
  Node* node(const std::string& variable) const;
  JewelScrollViewItem* row(const std::string& variable) const;
  const JewelViewObject* jewel(const std::string& variable) const;
};

class JewelCanUpgradeAction : public JewelCombineAction {
  VG_CLASS(JewelCanUpgradeAction, JewelCombineAction)
 public:
  std::string selectedItem = "selectedItem", isTrue = "canCombine", isFalse = "cannotCombine";

 protected:
  void work() override;
};

class JewelCombineSetBoardStatusAction : public JewelCombineAction {
  VG_CLASS(JewelCombineSetBoardStatusAction, JewelCombineAction)
 public:
  Ref<JewelCombineMessageBoard> messageBoard;
  std::string selectedItem = "selectedItem";

 protected:
  void work() override;
};

class JewelRequestCombineAction : public JewelCombineAction {
  VG_CLASS(JewelRequestCombineAction, JewelCombineAction)
 public:
  std::string scrollViewItem = "selectedItem", combineCount = "combineCount";

 protected:
  void work() override;
};

class JewelUpdateCombineEffects : public JewelCombineAction {
  VG_CLASS(JewelUpdateCombineEffects, JewelCombineAction)
 public:
  std::string selectedItem = "selectedItem";
  Ref<JewelCombineSlotController> particlesController;

 protected:
  void work() override;
};

class JewelUpdateCombineResult : public JewelCombineAction {
  VG_CLASS(JewelUpdateCombineResult, JewelCombineAction)
 public:
  std::string sourceJewelId = "sourceJewelId", count = "resultCount";
  Ref<JewelCombineSlotController> slotsController;
  Ref<JewelIconWidget> resultIcon;
  Ref<engine::PaneLabel> resultText;

 protected:
  void work() override;
};

class JewelUpdateCombineSlots : public JewelCombineAction {
  VG_CLASS(JewelUpdateCombineSlots, JewelCombineAction)
 public:
  std::string selectedItem = "selectedItem";
  Ref<JewelCombineSlotController> slotsController;

 protected:
  void work() override;
};

/// The screen's own steps: the pop-up opened for the chosen row and its count taken, the combine shown with its
/// effects, the result and the effects hidden again.
class JewelCombineStep : public JewelCombineAction {
  VG_CLASS(JewelCombineStep, JewelCombineAction)
 public:
  std::string call;
  Ref<JewelPopupCombine> popup;
  Ref<JewelCombineView> view;
  Ref<JewelCombineEffectsController> effects;
  std::vector<Ref<Node>> show, hide;

 protected:
  void work() override;
};

/// Sets the "playingCombine" variable of a slot's own machine.
class JewelSlotPlaying : public engine::StateAction {
  VG_CLASS(JewelSlotPlaying, engine::StateAction)
 public:
  bool playing = false;
  void enter() override;
};

}  // namespace vellgard
