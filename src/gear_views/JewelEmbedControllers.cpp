/*
 * Drives the screen that opens, fills and empties an arm's jewel sockets. A tap on a socket stores
 * its node in a state machine variable and sends an event; the states then run
 * JewelEmbedGetSocketStatus to branch, or JewelEmbedStep to show popups and call a controller
 * method by name. Requests go to the socket model, whose notices write the new sockets into the
 * shared GearViewObject, redraw them and send the event that moves the machine on. Controllers
 * must be initialised with the model and the arm before the steps can do anything. Emptying all
 * sockets for a price goes through a separate menu pane, which receives its figures in a Hash.
 */
#include "gear_views/JewelEmbedControllers.h"

#include <fmt/format.h>

#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaScrollView.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/constants/Gear.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelItemSelection.h"
#include "gear_views/JewelModelProvider.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

using Models::Gear::GearViewObject;
using State = JewelSocketWidget::SocketState;

VG_DESCRIBE(JewelPopupRemoveUnlock) {
  VG_FIELDS(state, tokenCost, tokenOwned, starsilverCost, message, tokenName, tokenDesc, tokenButton, starsilverButton,
            tokenIcon, tokenOwnedColor, tokenOwnedColorInsufficient);
}
VG_DESCRIBE(JewelPopupEmbed) { VG_FIELDS(labelName, labelCurrentEffect, warning, icon); }
VG_DESCRIBE(JewelEmbedView) {
  VG_FIELDS(gearView, skillView, gearTypeIcon, gearSockets, gearStarLevel, legendaryStarLevel);
}
VG_DESCRIBE(EmbedSocketsController) {
  VG_FIELDS(fsm, iconClickVariableName, buttonClickVariableName, iconClickEventName, buttonClickEventName,
            iconAgainEventName, operationOKEventName, operationFailedEventName, removePop, unlockPop, embedPop,
            detailPop);
}
VG_DESCRIBE(JewelEmbedViewController) { VG_FIELDS(view, socketController, TrueValue, FalseValue); }
VG_DESCRIBE(JewelEmbedGetSocketStatus) {
  VG_FIELDS(selectedItem, canUnlock, canEmbed, canRemove, canRemoveFree, canUnlockFree);
}
VG_DESCRIBE(JewelEmbedStep) { VG_FIELDS(call, useStarsilver, show, hide); }
VG_DESCRIBE(popJewelRemove) {
  VG_FIELDS(tokenCost, tokenOwned, starsilverCost, message, tokenName, tokenDesc, tokenButton, tokenIcon,
            tokenOwnedColor, tokenOwnedColorInsufficient);
  VG_MESSAGES(UseStarsilver, UseToken, CloseWindow);
}
VG_DESCRIBE(JewelEmbedEvents) {
  VG_FIELDS(fsm);
  VG_MESSAGES(PayToken, PayGems, Confirm, Close, RemoveAll, Combine, Details);
}

namespace {

EmbedSocketWidget* socketOf(Node* node) { return node ? node->getInTree<EmbedSocketWidget>() : nullptr; }

// The owned count is red when it falls short of the price and bold only when it is more than enough.
void showOwned(engine::PaneLabel* label, int owned, int cost, Color enough, Color shortOf) {
  label->text = Datas::getArString("Jewel.Owned", {Global::NumFormat(owned)});
  label->setTextColor(owned < cost ? shortOf : enough);
  label->style.text.weight = owned > cost ? engine::Weight::Bold : engine::Weight::Regular;
}

// Finds the jewel behind any node inside a list row, by way of the scroll item that the node
// belongs to. The pointer refers to the row's own data, so callers use it at once and don't keep
// it. Null for no node, no row, or a row that carries something else.
const JewelViewObject* jewelOf(Node* node) {
  auto* row = node ? node->getInTree<Views::Common::VistaScrollViewItem>() : nullptr;
  return row ? row->itemData().find<JewelViewObject>() : nullptr;
}

// Critical sockets are opened with a different token from the others. InitRemoveOrUnlockPopMenu
// makes the same distinction when it picks the owned count, and the two must agree, or the popup
// would show one token with the count of another.
int tokenFor(int socketIndex) {
  return JewelSocketsManager::IsCritSocket(socketIndex) ? Constant::JewelTokenId::CirDrill
                                                        : Constant::JewelTokenId::Drill;
}

}  // namespace

// Popups

void JewelPopupRemoveUnlock::Init(int slotIndex, int slotValue, int currentToken, const GearViewObject* gvo) {
  // The values are stored before the refresh because the refresh methods read them from the
  // fields. One class serves both popups, and state, which this code only reads, picks the job:
  // Locked shows the price of opening, Embed the price of emptying. Any other state, including the
  // default Invalid, stores the values and draws nothing.
  socketIndex = slotIndex;
  socketValue = slotValue;
  tokenCount = currentToken;
  gearViewObject = gvo;
  if (state == State::Locked) RefreshUnlockView();
  if (state == State::Embed) RefreshRemoveView();
}

void JewelPopupRemoveUnlock::RefreshUnlockView() {
  // The price of opening depends on which socket it is, so it is looked up by index, not by what
  // the socket holds.
  show(JewelCommonLogic::GetUnlockConsumerExpense(socketIndex), tokenCount,
       JewelCommonLogic::GetUnlockStarsilverExpense(socketIndex), tokenFor(socketIndex));
  // Indices start at 0 but the player counts from 1, so index 0 is asked about as socket 1.
  if (message) message->text = Datas::getArString("Jewel.UnlockAsk", {socketIndex + 1});
}

void JewelPopupRemoveUnlock::RefreshRemoveView() {
  // The price of emptying depends on the jewel. The value of a filled socket is the jewel's id, so
  // the same number gives the price here and the name in the message below.
  show(JewelCommonLogic::GetRemoveConsumerExpense(socketValue), tokenCount,
       JewelCommonLogic::GetRemoveStarsilverExpense(socketValue), Constant::JewelTokenId::Rune);
  if (message && gearViewObject)
    message->text =
        Datas::getArString("Jewel.RemoveAsk", {JewelCommonLogic::GetJewelName(socketValue), gearViewObject->name});
}

// Each widget is optional, so a popup laid out without some of them still works. The gem button
// disappears when there is no gem price, while the token button stays visible and is only
// disabled.
void JewelPopupRemoveUnlock::show(int cost, int owned, int starsilver, int token) {
  if (starsilverCost) starsilverCost->text = Global::NumFormat(starsilver);
  if (starsilverButton) starsilverButton->node().setActive(starsilver > 0);
  if (tokenOwned) showOwned(tokenOwned, owned, cost, tokenOwnedColor, tokenOwnedColorInsufficient);
  if (tokenIcon) tokenIcon->setPicture(fmt::format("i{}", token));
  if (tokenName) tokenName->text = Datas::getItemName(token);
  if (tokenDesc) tokenDesc->text = Datas::getItemDesc(token);
  if (tokenCost) tokenCost->text = timesCount("x {}", cost);
  // Owning exactly the price is enough: with a cost of 3, an owned count of 3 enables the button
  // and 2 disables it.
  if (tokenButton) tokenButton->setIsEnabled(owned >= cost);
}

void JewelPopupEmbed::InitWithJewelDataAndGearType(const JewelRow& jewel, int gearType) {
  if (!jewel) return;
  if (labelName) labelName->text = JewelCommonLogic::GetJewelName(jewel->id);
  if (labelCurrentEffect)
    labelCurrentEffect->text =
        JewelCommonLogic::GetEffectString(JewelCommonLogic::GetJewelEffectByWeaponType(gearType, jewel->id));
  if (icon) icon->Init(jewel->category, jewel->level);
  if (warning) {
    // This is the later price of taking the jewel out again, not a price of setting it. The
    // warning is hidden when removal takes no tokens, since there is then nothing to warn of.
    const int runes = JewelCommonLogic::GetRemoveConsumerExpense(jewel->id);
    warning->node().setActive(runes > 0);
    warning->text = Datas::getArString("Jewel.EmbedWarning", {runes});
  }
}

// The view

void JewelEmbedView::InitWithGearViewObject(GearViewObject* record) {
  // Stored even when null, so that later refreshes stop at their own checks and don't draw an arm
  // that was shown before. The record is not owned and must outlive its use here.
  gearViewObject = record;
  if (!record) return;
  RefreshBrief();
  RefreshSkill();
  RefreshJewelSockets();
}

void JewelEmbedView::RefreshBrief() {
  if (!gearViewObject) return;
  if (gearView) gearView->InitWithGearViewObject(gearViewObject);
  if (gearTypeIcon) gearTypeIcon->SetGearType(gearViewObject->gearType);
}

void JewelEmbedView::RefreshSkill() {
  if (!gearViewObject) return;
  const GearViewObject& gear = *gearViewObject;
  const auto& skills = gear.skillAttributes;
  if (skillView) {
    // The grid is appended to below, so without clearing it a second refresh would show each skill
    // twice.
    skillView->ClearGridItems();
    for (int i = 0; i < std::ssize(skills); ++i)
      skillView->AddGridItem(skills[std::size_t(i)].type, skills[std::size_t(i)].value, i <= gear.lastActiveSkillIndex);
  }
  if (gearStarLevel) {
    std::vector<std::string> stars;
    // starLevel is a count, whereas lastActiveSkillIndex above is an index that is itself
    // included. With four skills and a starLevel of 2 the states are 1, 1, 0, 0; a
    // lastActiveSkillIndex of 1 marks the same two skills active.
    for (int i = 0; i < std::ssize(skills); ++i) stars.push_back(i < gear.starLevel ? "1" : "0");
    gearStarLevel->SetStateValue(std::move(stars));
  }
  if (!legendaryStarLevel) return;
  // Another arm's stars are not left standing over one that has none.
  if (!gear.isLegend && gear.gearStar < 1) return legendaryStarLevel->SetStateValue({});
  // Past five the row starts again in red, and is filled from its far end.
  constexpr int kStars = Constant::LEGENDARY_GEAR_MAX_STAR;
  // Index 0 of the states is written last, as j counts from the far end. With five stars, level 3
  // gives 0, 0, 1, 1, 1. Level 7 is in the second round: j of 0 and 1 satisfy j + 5 < 7, which
  // gives 1, 1, 1, 2, 2. Level 5 exactly still belongs to the first round, with every star at 1.
  const bool second = gear.gearStarLevel > kStars;
  std::vector<std::string> stars(kStars);
  for (int j = 0; j < kStars; ++j)
    stars[std::size_t(kStars - 1 - j)] =
        second ? (j + kStars < gear.gearStarLevel ? "2" : "1") : (j < gear.gearStarLevel ? "1" : "0");
  legendaryStarLevel->SetStateValue(std::move(stars));
}

void JewelEmbedView::RefreshJewelSockets() {
  if (gearViewObject && gearSockets) gearSockets->socketsInfo(gearViewObject->jewelSlotsInfo);
}

// The sockets

void EmbedSocketsController::Init(IJewelSocketModel* jewelModel, GearViewObject* gvo) {
  // The model is a plain pointer that this controller doesn't own. The lifeline taken beside it
  // lets OnDestroy tell whether the model still exists before leaving it, so the two must be set
  // together.
  jewelSocketModel = jewelModel;
  modelLife = lifelineOf(jewelModel);
  gearViewObject = gvo;
  if (gvo) socketsInfo(gvo->jewelSlotsInfo);
  if (jewelModel) jewelModel->RegisterObserver(this);
}

engine::StateMachine* machineAbove(Node& from) {
  for (Node* node = &from; node; node = node->parent())
    if (auto* machine = node->get<engine::StateMachine>()) return machine;
  return nullptr;
}

void EmbedSocketsController::Start() {
  if (!fsm) fsm = machineAbove(node());
  // A widget's index is its place in the sockets list, and it is also the index into
  // jewelSlotsInfo and the one sent with requests. Reordering the list therefore changes which
  // socket a tap acts on.
  for (std::size_t i = 0; i < sockets.size(); ++i)
    if (auto* widget = socketOf(sockets[i])) {
      widget->socketIndex = int(i);
      widget->controller = this;
    }
}

void EmbedSocketsController::OnDestroy() {
  if (modelLife) jewelSocketModel->RemoveObserver(this);
}

void EmbedSocketsController::RefreshView() {
  // The base refresh runs first, because the loop below goes by the state that each widget has
  // afterwards.
  JewelSocketWidgetController::RefreshView();
  if (!gearViewObject) return;
  // Bounded by both lists, as there may be more widgets than slots or the reverse. The effect
  // depends on the arm's type as well as the jewel, which is why nothing is filled in without an
  // arm.
  for (std::size_t i = 0; i < sockets.size() && i < info.size(); ++i)
    if (auto* widget = socketOf(sockets[i]); widget && widget->socketState == State::Embed)
      widget->effect = JewelCommonLogic::GetJewelEffectByWeaponType(gearViewObject->gearType, info[i]);
}

void EmbedSocketsController::clicked(EmbedSocketWidget& socket, const std::string& variable, const std::string& event) {
  if (!fsm) return;
  // The node is stored before the event is sent, so that a state entered by the event finds the
  // socket just tapped. A variable that the machine doesn't declare is not created, but the event
  // still goes out.
  if (fsm->variables.contains(variable)) fsm->variables[variable] = &socket.node();
  fsm->sendEvent(event);
}

void EmbedSocketsController::OnSocketIconClicked(EmbedSocketWidget& socket) {
  // The comparison must come before the call to clicked, which overwrites the variable with this
  // very socket and would make every tap look like a repeat. While iconAgainEventName is empty, a
  // second tap on the same socket sends the ordinary icon event again.
  bool again = false;
  if (fsm && !iconAgainEventName.empty())
    if (const auto held = fsm->variables.find(iconClickVariableName); held != fsm->variables.end())
      again = held->second.find<Node>() == &socket.node();
  clicked(socket, iconClickVariableName, again ? iconAgainEventName : iconClickEventName);
}

void EmbedSocketsController::OnSocketButtonClicked(EmbedSocketWidget& socket) {
  clicked(socket, buttonClickVariableName, buttonClickEventName);
}

void EmbedSocketsController::Select(Node* selectedSocket) {
  // Every widget is told, so the earlier choice loses its mark in the same pass. Passing null
  // clears them all, which is how the Deselect step uses it.
  for (const auto& node : sockets)
    if (auto* widget = socketOf(node)) widget->SetSelectedStatus(node.get() == selectedSocket);
}

void EmbedSocketsController::InitRemoveOrUnlockPopMenu(Node* selectSocket) {
  auto* socket = socketOf(selectSocket);
  if (!socket || !jewelSocketModel) return;
  // The socket's present state decides which popup is filled. An empty socket matches neither
  // branch and leaves both as they were. Showing the popup is left to the step's own list of
  // nodes.
  if (socket->socketState == State::Locked && unlockPop) {
    const int tokens = JewelSocketsManager::IsCritSocket(socket->socketIndex)
                           ? jewelSocketModel->GetPlayerCirDrillCount()
                           : jewelSocketModel->GetPlayerDrillCount();
    unlockPop->Init(socket->socketIndex, socket->socketValue(), tokens, gearViewObject);
  } else if (socket->socketState == State::Embed && removePop) {
    removePop->Init(socket->socketIndex, socket->socketValue(), jewelSocketModel->GetPlayerRuneCount(), gearViewObject);
  }
}

void EmbedSocketsController::InitDetailPopMenu(Node* selectSocket) {
  if (auto* socket = socketOf(selectSocket); socket && detailPop)
    detailPop->InitWithJewelIdAndGearViewObject(socket->socketValue(), gearViewObject);
}

void EmbedSocketsController::InitItemSelectedDetailPopMenu(Node* selectJewel) {
  auto* row = selectJewel ? selectJewel->getInTree<Views::Common::VistaScrollViewItem>() : nullptr;
  if (row && detailPop) detailPop->InitWithScrollItemAndGearViewObject(row, gearViewObject);
}

void EmbedSocketsController::InitEmbedPopMenu(Node* selectJewel) {
  const auto* jewel = jewelOf(selectJewel);
  if (jewel && embedPop && gearViewObject)
    embedPop->InitWithJewelDataAndGearType(jewel->jewelData, gearViewObject->gearType);
}

void EmbedSocketsController::RequestEmbedJewel(Node* selectedSocket, Node* selectedJewel) {
  auto* socket = socketOf(selectedSocket);
  const auto* jewel = jewelOf(selectedJewel);
  if (!socket || !jewel || !jewel->jewelData || !gearViewObject || !jewelSocketModel) return;
  jewelSocketModel->EmbedJewelInSocket(gearViewObject->id, socket->socketIndex, jewel->jewelData->id);
}

void EmbedSocketsController::RequestRemoveJewel(Node* selectedSocket, bool useStarsilver) {
  auto* socket = socketOf(selectedSocket);
  if (socket && gearViewObject && jewelSocketModel)
    jewelSocketModel->RemoveJewelFromSocket(gearViewObject->id, socket->socketIndex, useStarsilver);
}

void EmbedSocketsController::RequestUnlockJewel(Node* selectedSocket, bool useStarsilver) {
  auto* socket = socketOf(selectedSocket);
  if (socket && gearViewObject && jewelSocketModel)
    jewelSocketModel->UnlockJewelSocket(gearViewObject->id, socket->socketIndex, useStarsilver);
}

void EmbedSocketsController::RequestRemoveAllJewel() {
  if (!gearViewObject || !jewelSocketModel) return;
  const int playerToken = jewelSocketModel->GetPlayerRuneCount();
  int totalStarsilver = 0, totalToken = 0;
  // Only the first four sockets enter the totals, and those without a jewel are skipped. For
  // example, two filled sockets priced at 100 and 250 starsilver and 1 and 2 tokens give 350 and
  // 3.
  for (std::size_t i = 0; i < 4 && i < gearViewObject->jewelSlotsInfo.size(); ++i) {
    const int value = gearViewObject->jewelSlotsInfo[i];
    if (!JewelCommonLogic::IsJewelSocketEmbeded(value)) continue;
    totalStarsilver += JewelCommonLogic::GetRemoveStarsilverExpense(value);
    totalToken += JewelCommonLogic::GetRemoveConsumerExpense(value);
  }
  // Without a starsilver price there is no choice of payment to offer, so the request goes out at
  // once with 0.
  if (totalStarsilver < 1) return jewelSocketModel->RemoveAllJewelFromSocket(gearViewObject->id, totalStarsilver);
  if (!removePop) return;
  // The pane is opened by name and can't see this controller, so everything it shows or sends
  // travels in this Hash. The keys must match those read in popJewelRemove::OnInitWithData.
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::popJewelRemove,
                                        Hash{{"totalStarsilver", totalStarsilver},
                                             {"totalToken", totalToken},
                                             {"playerToken", playerToken},
                                             {"gearId", gearViewObject->id},
                                             {"gearName", gearViewObject->name}});
}

void EmbedSocketsController::OnGearSocketInfoChanged(int gearId, const std::vector<int>& socketInfo) {
  // The model may report on any arm, so notices about others are dropped. The success event goes
  // last, so that a step it starts reads the new sockets from the record.
  if (!gearViewObject || gearId != gearViewObject->id) return;
  gearViewObject->jewelSlotsInfo = socketInfo;
  socketsInfo(socketInfo);
  send(operationOKEventName);
}

// The screen

GearViewObject* JewelEmbedViewController::GetGearViewObject() {
  return gearModel ? &gearModel->GetGearViewObject() : nullptr;
}

int JewelEmbedViewController::socketValue(int socketIndex) const {
  // Gives -1 when there is no arm or the index lies outside its slots: with four slots, index 4 or
  // -1 both give -1.
  if (!gearViewObject || socketIndex < 0 || socketIndex >= int(gearViewObject->jewelSlotsInfo.size())) return -1;
  return gearViewObject->jewelSlotsInfo[std::size_t(socketIndex)];
}

void JewelEmbedViewController::OnEmbedJewel(int socketIndex, Views::Common::VistaScrollViewItem* item) {
  auto* row = dynamic_cast<JewelEmbedScrollViewItem*>(item);
  if (!row) return;
  // The row's button goes back to normal before the jewel is checked, so it doesn't stay on Cancel
  // when no request can be made.
  row->SetButtonStatus(JewelEmbedScrollViewItem::ButtonStatus::Normal);
  const auto* jewel = row->viewObject();
  Global::Log(fmt::format("{} On Embed {}", socketIndex, jewel && jewel->jewelData ? jewel->jewelData->id : 0));
  if (jewel && jewel->jewelData && gearViewObject && jewelSocketModel)
    jewelSocketModel->EmbedJewelInSocket(gearViewObject->id, socketIndex, jewel->jewelData->id);
}

void JewelEmbedViewController::OnRemoveJewel(int socketIndex, bool useStarsilver) {
  Global::Log(fmt::format("{} On Remove {}", socketIndex, useStarsilver));
  // Asks the model only if the socket's value names a jewel in the data table, so an index whose
  // socket holds none ends here.
  const int value = socketValue(socketIndex);
  if (jewelSocketModel && JewelGDS::Instance().GetJewelData(value))
    jewelSocketModel->RemoveJewelFromSocket(gearViewObject->id, socketIndex, useStarsilver);
}

void JewelEmbedViewController::OnUnlockSocket(int socketIndex, bool useStarsilver) {
  Global::Log(fmt::format("{} On Unlock {}", socketIndex, useStarsilver));
  if (jewelSocketModel && socketValue(socketIndex) == Constant::JewelSocketState::Locked)
    jewelSocketModel->UnlockJewelSocket(gearViewObject->id, socketIndex, useStarsilver);
}

void JewelEmbedViewController::OnJewelSelect(Views::Common::VistaScrollViewItem* item) {
  if (auto* row = dynamic_cast<JewelEmbedScrollViewItem*>(item))
    row->SetButtonStatus(JewelEmbedScrollViewItem::ButtonStatus::Cancel);
}

void JewelEmbedViewController::OnJewelWillCancel(Views::Common::VistaScrollViewItem* item) {
  if (auto* row = dynamic_cast<JewelEmbedScrollViewItem*>(item))
    row->SetButtonStatus(JewelEmbedScrollViewItem::ButtonStatus::Normal);
}

bool JewelEmbedViewController::ClosePopup() {
  if (!socketController) return false;
  // The popup isn't hidden directly. Close is sent as an event, so the state machine leaves its
  // popup state too and doesn't fall out of step with what is shown. JewelEmbedEvents must sit on
  // this same node; without it the result is false even with a popup open.
  const Component* popups[] = {socketController->removePop.get(), socketController->unlockPop.get(),
                               socketController->embedPop.get(), socketController->detailPop.get()};
  const bool open =
      std::ranges::any_of(popups, [](const Component* popup) { return popup && popup->node().isActiveInScene(); });
  auto* events = node().get<JewelEmbedEvents>();
  if (!open || !events) return false;
  events->Close();
  return true;
}

void JewelEmbedViewController::OnCreate() {
  // The order matters: gearModel must be set before GetGearViewObject is called, and the arm must
  // be known before the view and the socket controller are initialised. Without a provider both
  // receive null and stay blank. This controller and the socket controller each register with the
  // same model as separate observers.
  modelProvider = JewelModelProviderBase::Find(node());
  if (modelProvider) {
    jewelSocketModel = modelProvider->GetJewelSocketModel();
    modelLife = lifelineOf(jewelSocketModel);
    if (jewelSocketModel) jewelSocketModel->RegisterObserver(this);
    gearModel = modelProvider->GetGearViewObjectModel();
  }
  gearViewObject = GetGearViewObject();
  if (view) view->InitWithGearViewObject(gearViewObject);
  if (socketController) socketController->Init(jewelSocketModel, gearViewObject);
}

void JewelEmbedViewController::OnEnable() {
  if (view && gearModel) view->InitWithGearViewObject(GetGearViewObject());
}

void JewelEmbedViewController::OnDestroy() {
  if (modelLife) jewelSocketModel->RemoveObserver(this);
}

void JewelEmbedViewController::OnGearSocketInfoChanged(int gearId, const std::vector<int>& socketInfo) {
  if (!gearViewObject || gearId != gearViewObject->id) return;
  // The record is updated before the view is refreshed, because the view draws from that same
  // record. Skills are not redrawn, as only the sockets have changed.
  gearViewObject->jewelSlotsInfo = socketInfo;
  if (view) {
    view->RefreshBrief();
    view->RefreshJewelSockets();
  }
}

// The steps

void JewelEmbedGetSocketStatus::enter() {
  // Marked finished first, so that every way out below, including those that send nothing, leaves
  // the action complete.
  finish();
  const auto found = machine().variables.find(selectedItem);
  auto* socket = found == machine().variables.end() ? nullptr : socketOf(found->second.find<Node>());
  if (!socket) return;
  switch (socket->socketState) {
    case State::Empty:
      return machine().sendEvent(canEmbed);
    case State::Locked:
      // Free is judged by the token price alone: a price of 0 sends canUnlockFree and a price of 2
      // sends canUnlock. Opening is priced by socket index and emptying by the jewel in the
      // socket, just as in the popups.
      return machine().sendEvent(JewelCommonLogic::GetUnlockConsumerExpense(socket->socketIndex) < 1 ? canUnlockFree
                                                                                                     : canUnlock);
    case State::Embed:
      return machine().sendEvent(JewelCommonLogic::GetRemoveConsumerExpense(socket->socketValue()) < 1 ? canRemoveFree
                                                                                                       : canRemove);
    default:
      return;
  }
}

void JewelEmbedStep::enter() {
  finish();
  // Hiding comes before showing, so a node named in both lists ends up visible. Both come before
  // the call, so a step can show a popup and fill it in one go.
  for (const auto& node : hide)
    if (node) node->setActive(false);
  for (const auto& node : show)
    if (node) node->setActive(true);
  auto& root = machine().node();
  const auto variable = [&](const char* name) {
    const auto found = machine().variables.find(name);
    return found == machine().variables.end() ? nullptr : found->second.find<Node>();
  };
  // These names are fixed here, while EmbedSocketsController takes its variable names from fields.
  // If those fields are changed, the steps no longer find the tapped socket.
  Node* socket = variable("selectedSocket");
  Node* jewel = variable("selectedJewel");
  auto* sockets = root.getInTree<EmbedSocketsController>();
  auto* list = root.getInTree<JewelItemSelectionController>();
  // A step without a call only shows and hides nodes. Otherwise the string must match a name below
  // exactly, so renaming one means changing the state data as well. A known name whose controller
  // isn't found also falls through to the log line at the end.
  if (call.empty()) return;
  if (call == "Select" && sockets) return sockets->Select(socket);
  if (call == "Deselect" && sockets) return sockets->Select(nullptr);
  if (call == "InitRemoveOrUnlockPopMenu" && sockets) return sockets->InitRemoveOrUnlockPopMenu(socket);
  if (call == "InitEmbedPopMenu" && sockets) return sockets->InitEmbedPopMenu(jewel);
  if (call == "InitDetailPopMenu" && sockets) return sockets->InitDetailPopMenu(socket);
  if (call == "InitItemSelectedDetailPopMenu" && sockets) return sockets->InitItemSelectedDetailPopMenu(jewel);
  if (call == "RequestEmbedJewel" && sockets) return sockets->RequestEmbedJewel(socket, jewel);
  if (call == "RequestRemoveJewel" && sockets) return sockets->RequestRemoveJewel(socket, useStarsilver);
  if (call == "RequestUnlockJewel" && sockets) return sockets->RequestUnlockJewel(socket, useStarsilver);
  if (call == "RequestRemoveAllJewel" && sockets) return sockets->RequestRemoveAllJewel();
  if (call == "ChangeJewelList" && list) return list->ChangeJewelList(socket);
  if (call == "RefreshScrollView" && list) return list->RefreshScrollView(socket);
  Global::Log(fmt::format("The jewel screen has no step {}", call));
}

// Removing all

void popJewelRemove::OnInitWithData(const Value& param) {
  const Hash data = param.as<Hash>();
  // These figures are a snapshot from when the pane was opened. The owned count doesn't follow
  // later changes in the bag.
  totalStarsilver = Global::INT32(data["totalStarsilver"]);
  totalToken = Global::INT32(data["totalToken"]);
  playerToken = Global::INT32(data["playerToken"]);
  gearId = Global::INT32(data["gearId"]);
  gearName = data["gearName"].toText();
  RefreshRemoveAllView();
}

void popJewelRemove::RefreshRemoveAllView() {
  if (starsilverCost) starsilverCost->text = Global::NumFormat(totalStarsilver);
  if (tokenOwned) showOwned(tokenOwned, playerToken, totalToken, tokenOwnedColor, tokenOwnedColorInsufficient);
  if (tokenIcon) tokenIcon->setPicture(fmt::format("i{}", int(Constant::JewelTokenId::Rune)));
  if (tokenName) tokenName->text = Datas::getItemName(int(Constant::JewelTokenId::Rune));
  if (tokenDesc) tokenDesc->text = Datas::getItemDesc(int(Constant::JewelTokenId::Rune));
  if (tokenCost) tokenCost->text = timesCount("x {}", totalToken);
  if (tokenButton) tokenButton->setIsEnabled(playerToken >= totalToken);
  if (message)
    message->text = Datas::getArString("Jewel.RemoveAsk", {Datas::getArString("jewelry.allbasegems"), gearName});
}

void popJewelRemove::UseStarsilver() {
  // The amount passed tells how the player pays: the starsilver total here, and 0 in UseToken.
  // Neither method closes the pane.
  JewelSocketsManager::Instance().RemoveAllJewelFromSocket(gearId, totalStarsilver);
}

void popJewelRemove::UseToken() {
  // The field is cleared along with the request, so a later RefreshRemoveAllView would show a
  // starsilver price of 0.
  totalStarsilver = 0;
  JewelSocketsManager::Instance().RemoveAllJewelFromSocket(gearId, 0);
}

void popJewelRemove::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard
