// The jewel embedding screen: the arm with its sockets, the popups that open, fill and empty them, and the steps of
// its state machine. Outcomes reach the screen only through the socket model's notices.
#pragma once

#include <string>

#include "Views/Common/VistaMenuPane.h"
#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"
#include "engine/tween/StateMachine.h"
#include "gear/views/GearViewObject.h"
#include "gear/views/GearViewWidgets.h"
#include "gear/views/GearWidgets.h"
#include "gear_views/IJewelSocketModel.h"
#include "gear_views/JewelIconWidgets.h"
#include "gear_views/JewelSocketWidgets.h"

namespace vellgard {

class JewelModelProviderBase;
class JewelItemSelectionController;

/// The confirmation of opening or emptying one socket: what it costs in tokens or gems, and what the player has.
class JewelPopupRemoveUnlock : public Component {
  VG_CLASS(JewelPopupRemoveUnlock, Component)

 public:
  JewelSocketWidget::SocketState state = JewelSocketWidget::SocketState::Invalid;
  Ref<engine::PaneLabel> tokenCost, tokenOwned, starsilverCost, message, tokenName, tokenDesc;
  Ref<engine::PaneButton> tokenButton, starsilverButton;
  Ref<engine::PaneImage> tokenIcon;
  Color tokenOwnedColor = Color::white(), tokenOwnedColorInsufficient = Color::white();

  void Init(int slotIndex, int slotValue, int currentToken, const Models::Gear::GearViewObject* gvo);
  void RefreshRemoveView();
  void RefreshUnlockView();

 private:
  void show(int cost, int owned, int starsilver, int token);
  int socketIndex = 0, socketValue = 0, tokenCount = 0;
  const Models::Gear::GearViewObject* gearViewObject = nullptr;
};

/// The confirmation of setting a jewel: the jewel, what it gives this arm, and what taking it out would cost.
class JewelPopupEmbed : public Component {
  VG_CLASS(JewelPopupEmbed, Component)

 public:
  Ref<engine::PaneLabel> labelName, labelCurrentEffect, warning;
  Ref<JewelIconWidget> icon;

  void InitWithJewelDataAndGearType(const JewelRow& jewel, int gearType);
};

/// The arm's brief and skills, and the socket row.
class JewelEmbedView : public Component {
  VG_CLASS(JewelEmbedView, Component)

 public:
  Ref<GearBriefWidget> gearView;
  Ref<Views::Gear::Views::GearSkillWidget> skillView;
  /// The arm's category, on its picture.
  Ref<GearTypeIconWidget> gearTypeIcon;
  Ref<JewelSocketWidgetController> gearSockets;
  /// One star for each skill slot, lit for those the arm has opened.
  Ref<Views::Common::VistaFiniteStateIndicator> gearStarLevel;
  /// The stars of a legendary arm, turning red once all five are lit.
  Ref<Views::Common::VistaFiniteStateIndicator> legendaryStarLevel;

  void InitWithGearViewObject(Models::Gear::GearViewObject* record);
  void RefreshBrief();
  void RefreshSkill();
  void RefreshJewelSockets();

 private:
  Models::Gear::GearViewObject* gearViewObject = nullptr;
};

class EmbedSocketsController : public JewelSocketWidgetController, public IJewelSocketModelObserver {
  VG_CLASS(EmbedSocketsController, JewelSocketWidgetController)

 public:
  Ref<engine::StateMachine> fsm;
  std::string iconClickVariableName = "selectedSocket", buttonClickVariableName = "selectedSocket";
  std::string iconClickEventName = "SocketIcon", buttonClickEventName = "SocketButton";
  /// When set, sent instead of the icon's event for the socket that the machine holds already, to let it go.
  std::string iconAgainEventName;
  std::string operationOKEventName = "OperationOK", operationFailedEventName = "OperationFailed";
  Ref<JewelPopupRemoveUnlock> removePop, unlockPop;
  Ref<JewelPopupEmbed> embedPop;
  Ref<JewelPopupDetail> detailPop;

  void Init(IJewelSocketModel* jewelModel, Models::Gear::GearViewObject* gvo);
  void RefreshView() override;
  void OnSocketIconClicked(EmbedSocketWidget& socket);
  void OnSocketButtonClicked(EmbedSocketWidget& socket);

  void InitRemoveOrUnlockPopMenu(Node* selectSocket);
  void InitDetailPopMenu(Node* selectSocket);
  void InitItemSelectedDetailPopMenu(Node* selectJewel);
  void InitEmbedPopMenu(Node* selectJewel);
  void RequestEmbedJewel(Node* selectedSocket, Node* selectedJewel);
  void RequestRemoveJewel(Node* selectedSocket, bool useStarsilver);
  void RequestUnlockJewel(Node* selectedSocket, bool useStarsilver);
  void RequestRemoveAllJewel();
  /// Marks the chosen socket, or none.
  void Select(Node* selectedSocket);

  void Start() override;
  void OnDestroy() override;
  void OnGearSocketInfoChanged(int gearId, const std::vector<int>& socketInfo) override;
  void OnRemoveCanceled(int) override { send(operationFailedEventName); }
  void OnUnlockCanceled(int) override { send(operationFailedEventName); }
  void OnEmbedCanceled(int) override { send(operationFailedEventName); }

 private:
  void clicked(EmbedSocketWidget& socket, const std::string& variable, const std::string& event);
  void send(const std::string& event) {
    if (fsm) fsm->sendEvent(event);
  }

  IJewelSocketModel* jewelSocketModel = nullptr;
  engine::Lifeline modelLife;
  Models::Gear::GearViewObject* gearViewObject = nullptr;
};

class JewelEmbedViewController : public Component, public IJewelSocketModelObserver {
  VG_CLASS(JewelEmbedViewController, Component)

 public:
  Ref<JewelEmbedView> view;
  Ref<EmbedSocketsController> socketController;
  bool TrueValue = true, FalseValue = false;

  virtual Models::Gear::GearViewObject* GetGearViewObject();
  int playerRunesCount() const { return jewelSocketModel ? jewelSocketModel->GetPlayerRuneCount() : 0; }
  int playerDrillsCount() const { return jewelSocketModel ? jewelSocketModel->GetPlayerDrillCount() : 0; }

  /// The same operations by socket index, for a graph that holds no socket.
  void OnEmbedJewel(int socketIndex, Views::Common::VistaScrollViewItem* item);
  void OnRemoveJewel(int socketIndex, bool useStarsilver);
  void OnUnlockSocket(int socketIndex, bool useStarsilver);
  void OnJewelSelect(Views::Common::VistaScrollViewItem* item);
  void OnJewelWillCancel(Views::Common::VistaScrollViewItem* item);
  /// Closes the pop-up that stands open over the screen, as its close button does; false when none does.
  bool ClosePopup();

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnGearSocketInfoChanged(int gearId, const std::vector<int>& socketInfo) override;
  void OnRemoveCanceled(int) override { refreshSockets(); }
  void OnUnlockCanceled(int) override { refreshSockets(); }
  void OnEmbedCanceled(int) override { refreshSockets(); }

 private:
  void refreshSockets() {
    if (view) view->RefreshJewelSockets();
  }
  int socketValue(int socketIndex) const;

  JewelModelProviderBase* modelProvider = nullptr;
  IJewelSocketModel* jewelSocketModel = nullptr;
  engine::Lifeline modelLife;
  Models::Gear::IGearViewObjectModel* gearModel = nullptr;
  Models::Gear::GearViewObject* gearViewObject = nullptr;
};

/// Branches on the chosen socket: whether it is to be opened, filled or emptied, and whether that is free.
class JewelEmbedGetSocketStatus : public engine::StateAction {
  VG_CLASS(JewelEmbedGetSocketStatus, engine::StateAction)

 public:
  std::string selectedItem = "selectedSocket";
  std::string canUnlock = "canUnlock", canEmbed = "canEmbed", canRemove = "canRemove", canRemoveFree = "canRemoveFree",
              canUnlockFree = "canUnlockFree";

  void enter() override;
};

/// One step of the embedding screen, on entering its state: an operation of the screen's controllers with the
/// socket and jewel that the machine holds, and the popups to show and hide.
class JewelEmbedStep : public engine::StateAction {
  VG_CLASS(JewelEmbedStep, engine::StateAction)

 public:
  std::string call;
  bool useStarsilver = false;
  std::vector<Ref<Node>> show, hide;

  void enter() override;
};

/// The nearest state machine on this node or above it.
engine::StateMachine* machineAbove(Node& from);

/// Turns the taps of the screen's buttons into events of its state machine.
class JewelEmbedEvents : public Component {
  VG_CLASS(JewelEmbedEvents, Component)

 public:
  Ref<engine::StateMachine> fsm;
  void Start() override {
    if (!fsm) fsm = machineAbove(node());
  }
  void PayToken() { send("PayToken"); }
  void PayGems() { send("PayGems"); }
  void Confirm() { send("Confirm"); }
  void Close() { send("Close"); }
  void RemoveAll() { send("RemoveAll"); }
  void Combine() { send("Combine"); }
  void Details() { send("Details"); }

 private:
  void send(const std::string& event) {
    if (fsm) fsm->sendEvent(event);
  }
};

}  // namespace vellgard

namespace vellgard {

/// The pane that asks how to pay for taking every jewel out of an arm's four common sockets.
class popJewelRemove : public Views::Common::VistaMenuPane {
  VG_CLASS(popJewelRemove, Views::Common::VistaMenuPane)

 public:
  Ref<engine::PaneLabel> tokenCost, tokenOwned, starsilverCost, message, tokenName, tokenDesc;
  Ref<engine::PaneButton> tokenButton;
  Ref<engine::PaneImage> tokenIcon;
  Color tokenOwnedColor = Color::white(), tokenOwnedColorInsufficient = Color::white();

  void OnInitWithData(const Value& param) override;
  bool OnBackButton() override {
    CloseWindow();
    return true;
  }
  void RefreshRemoveAllView();
  void UseStarsilver();
  void UseToken();
  void CloseWindow();

 private:
  int totalStarsilver = 0, totalToken = 0, playerToken = 0, gearId = 0;
  std::string gearName;
};

}  // namespace vellgard
